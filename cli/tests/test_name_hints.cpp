// SPDX-License-Identifier: MIT
// What an error line adds, and the lines of --list and help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyword_names.h"
#include "keyword_notes.h"
#include "name_hints.h"
#include "name_list.h"
#include "quorvex35.h"

namespace quorvex_cli {
namespace {

std::string repeated(const std::string &text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

TEST(NameHints, NameTheUnknownWordAndTheNearestNames) {
    struct Row {
        const char *text;
        int32_t code;
        const char *hint;
    };
    const Row rows[] = {
        // Misspellings: one or two edits away, the nearest only.
        {"sqr(2)", CALC_ERR_SYNTAX, ": unknown name \"sqr\"; did you mean \"sqrt\"?"},
        {"SQR(2)", CALC_ERR_SYNTAX, ": unknown name \"SQR\"; did you mean \"sqrt\"?"},
        {"sqtr(2)", CALC_ERR_SYNTAX, ": unknown name \"sqtr\"; did you mean \"sqrt\"?"},
        {"1 + bessel(1, 2)", CALC_ERR_SYNTAX,
         ": unknown name \"bessel\"; did you mean \"bessel1\" or \"bessel2\"?"},
        {"kilos*3", CALC_ERR_SYNTAX, ": unknown name \"kilos\"; did you mean \"kilo\"?"},
        {"2*usgalon", CALC_ERR_SYNTAX, ": unknown name \"usgalon\"; did you mean \"usgallon\"?"},
        {"atn(1)", CALC_ERR_SYNTAX, ": unknown name \"atn\"; did you mean \"atan\" or \"tan\"?"},
        {"dn(1)", CALC_ERR_SYNTAX,
         ": unknown name \"dn\"; did you mean \"dnl\", \"dnu\" or \"ln\"?"},
        {"sine(1)", CALC_ERR_SYNTAX, ": unknown name \"sine\"; did you mean \"sin\" or \"sinh\"?"},
        {"tanhh(1) + sinus(2)", CALC_ERR_SYNTAX,
         ": unknown name \"tanhh\"; did you mean \"tanh\"?"},
        // The engine drops blanks inside a word, and so does the hint.
        {"sin x", CALC_ERR_SYNTAX, ": unknown name \"sinx\"; did you mean \"sin\" or \"sinh\"?"},
        {"s q r t(4) + fo o", CALC_ERR_SYNTAX, ": unknown name \"foo\"; did you mean \"foot\"?"},
        // Unknown words with no name near them.
        {"zzzz(1)", CALC_ERR_SYNTAX, ": unknown name \"zzzz\""},
        {"qq", CALC_ERR_SYNTAX, ": unknown name \"qq\""},
        {"q", CALC_ERR_SYNTAX, ": unknown name \"q\""},
        {"max(1, zz9, 2)", CALC_ERR_ARGS, ": unknown name \"zz9\""},
        // The first unknown word of several.
        {"foo + barr", CALC_ERR_SYNTAX, ": unknown name \"foo\"; did you mean \"foot\"?"},
        // Names that are right but misused, numbers and registers: no word to name.
        {"sin", CALC_ERR_ARGS, ""},
        {"atan2(1)", CALC_ERR_ARGS, ""},
        {"2 3 pi", CALC_ERR_SYNTAX, ""},
        {"1e5", CALC_ERR_SYNTAX, ""},
        {"3kilo", CALC_ERR_SYNTAX, ""},
        {"ffh + 1.2.3", CALC_ERR_SYNTAX, ""},
        {"0x1F", CALC_ERR_SYNTAX, ""},
        {"[A] 2", CALC_ERR_SYNTAX, ""},
        {"x y", CALC_ERR_SYNTAX, ": unknown name \"xy\"; did you mean \"x\" or \"y\"?"},
        // Other codes never get a hint, whatever the words.
        {"foo/0", CALC_ERR_DIV_ZERO, ""},
        {"(foo", CALC_ERR_PAREN, ""},
        {"[AB]", CALC_ERR_MEMORY, ""},
        // A word that is not plain text is not quoted back to the terminal.
        {"s\x1b[2Jq(1)", CALC_ERR_SYNTAX, ""},
        {"caf\xc3\xa9", CALC_ERR_SYNTAX, ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(name_hint(row.text, row.code), row.hint) << row.text;
}

// The engine agrees that each word the hint names is unknown to it.
TEST(NameHints, TheWordsNamedAreUnknownToTheEngine) {
    for (const char *text : {"sqr(2)", "sin x", "kilos*3", "zzzz(1)", "foo + barr"}) {
        double value = 0.0;
        EXPECT_EQ(bQuorvex(text, nullptr, 0.0, 0.0, &value), CALC_ERR_SYNTAX) << text;
        EXPECT_NE(unknown_name(text), "") << text;
    }
    for (const char *text : {"sqrt(2)", "2*kilo", "ffh", "x + y", "[A]"})
        EXPECT_EQ(unknown_name(text), "") << text;
}

// Texts of any size are read once, holding no more than one short word: a
// long text costs its length, and a word the engine refuses as too long is
// never quoted back.
TEST(NameHints, ReadLongTextsInOnePass) {
    const std::string list = "{+" + repeated(",1", 4 << 20) + "} + sqr(2)";
    EXPECT_EQ(unknown_name(list), "sqr");
    const std::string word(8 << 20, 'q');
    EXPECT_EQ(list_names(word).error, "no name begins with \"" + std::string(40, 'q') + "...\"");
    EXPECT_EQ(name_hint(word + " + 1", CALC_ERR_TOO_LONG), "");
    EXPECT_EQ(name_hint(word + " + sqr(2)", CALC_ERR_SYNTAX),
              ": unknown name \"sqr\"; did you mean \"sqrt\"?");
    EXPECT_EQ(unknown_name(std::string(33, 'q')), std::string(33, 'q'));
    EXPECT_EQ(unknown_name(std::string(34, 'q')), "");
    EXPECT_TRUE(nearest_names(word).empty());
}

TEST(NameHints, TellNestingBeyondTheLimitFromUnbalance) {
    struct Row {
        std::string text;
        bool too_deep;
    };
    const Row rows[] = {
        {repeated("(", 256) + "1" + repeated(")", 256), false},
        {repeated("(", 257) + "1" + repeated(")", 257), true},
        {repeated("(", 300) + "1", true},
        {repeated("{+,", 257) + "1" + repeated("}", 257), true},
        {repeated("abs(", 200) + repeated("(", 57) + "1", true},
        {"(1", false},
        {"1)" + repeated("(", 300), false},  // the stray ")" comes first
        {"", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(nests_too_deep(row.text), row.too_deep) << row.text.substr(0, 40);
}

TEST(NameHints, ChangeOnlyWhatTheErrorLineAdds) {
    struct Row {
        std::string input;
        std::string text;
        int32_t code;
        std::string line;
    };
    const std::string deep = repeated("(", 300) + "1" + repeated(")", 300);
    const Row rows[] = {
        {"sqr(2)", "sqr(2)", CALC_ERR_SYNTAX,
         "quorvex: sqr(2): syntax error (error -1): unknown name \"sqr\"; did you mean "
         "\"sqrt\"?"},
        // A calculator line: the hint reads the engine's text, not the assignment's head.
        {"B = sqr(2) # root", "sqr(2)", CALC_ERR_SYNTAX,
         "quorvex: B = sqr(2) # root: syntax error (error -1): unknown name \"sqr\"; did you "
         "mean \"sqrt\"?"},
        {deep, deep, CALC_ERR_PAREN,
         "quorvex: " + repeated("(", 57) + "...: nests deeper than 256 levels (error -3)"},
        {"(1", "(1", CALC_ERR_PAREN, "quorvex: (1: unbalanced parentheses (error -3)"},
        {"1/0", "1/0", CALC_ERR_DIV_ZERO, "quorvex: 1/0: division by zero (error -2)"},
        {"sin", "sin", CALC_ERR_ARGS,
         "quorvex: sin: wrong or missing arguments of a function (error -8)"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(explained_error_line(row.input, row.text, row.code), row.line)
            << row.input.substr(0, 40);
}

TEST(NameList, ListsTheLinesOfTheNotes) {
    struct Row {
        const char *prefix;
        std::vector<std::string> lines;
        const char *error;
    };
    const Row rows[] = {
        {"sqrt", {"sqrt(x): square root of x. Domain: x >= 0. Codes: -9 for x < 0."}, ""},
        {"SQ",
         {"squaremile = 2589990 m^2: the square mile.",
          "sqrt(x): square root of x. Domain: x >= 0. Codes: -9 for x < 0."},
         ""},
        {"usg",
         {"usgallon = 3.78543 l: the US gallon, in litres (liter is in cubic metres: "
          "usgallon/liter is 3785.43)."},
         ""},
        {"x", {"x: the variable x of the call."}, ""},
        {"qq", {}, "no name begins with \"qq\""},
        {"sqrx", {}, "no name begins with \"sqrx\"; did you mean \"sqrt\"?"},
        {"s\x1bq", {}, "no such name"},
    };
    for (const Row &row : rows) {
        Listing listing = list_names(row.prefix);
        EXPECT_EQ(listing.lines, row.lines) << row.prefix;
        EXPECT_EQ(listing.error, row.error) << row.prefix;
    }
    EXPECT_EQ(list_names("").lines.size(), keyword_notes().notes.size());
}

TEST(NameList, HelpGivesTheNameAloneOrThoseItBegins) {
    EXPECT_EQ(help_for("sin").lines,
              std::vector<std::string>{"sin(x): sine of x. Domain: every x. Codes: none."});
    EXPECT_EQ(help_for("SIN").lines, help_for("sin").lines);
    EXPECT_EQ(help_for("sin").lines.size(), 1u) << "not sinh too";
    EXPECT_EQ(help_for("bessel").lines.size(), 2u);
    EXPECT_EQ(help_for("sqr").error, "");
    EXPECT_EQ(help_for("").lines.size(), keyword_notes().notes.size());
    EXPECT_EQ(help_for("sinus").error,
              "no name begins with \"sinus\"; did you mean \"sin\" or \"sinh\"?");
}

// The word of "no name begins with" and of the command's own error lines:
// each byte one visible character, at most 40 of them.
TEST(NameList, ShowsAWordByteByByteInPlainCharacters) {
    struct Row {
        std::string word;
        std::string shown;
    };
    const Row rows[] = {
        {"sqrt", "sqrt"},
        {"a b", "a?b"},
        {"a\tb", "a?b"},
        {"caf\xC3\xA9", "caf??"},
        {"\x1B[2J", "?[2J"},
        {"\x7F\xC2\x9B", "???"},
        {std::string(40, 'q'), std::string(40, 'q')},
        {std::string(41, 'q'), std::string(40, 'q') + "..."},
        {std::string(39, 'q') + "\n\n", std::string(39, 'q') + "?..."},
        {"", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(shown_word(row.word), row.shown) << ::testing::PrintToString(row.word);
}

TEST(NameList, TellsAHelpLineFromAnExpression) {
    struct Row {
        const char *line;
        bool help;
        const char *topic;
    };
    const Row rows[] = {
        {"help", true, ""},          {"  help  ", true, ""},
        {"help sqrt", true, "sqrt"}, {"help\tSQRT ", true, "SQRT"},
        {"helpx", false, ""},        {"help a b", false, ""},
        {"hypot(3, 4)", false, ""},  {"2*help", false, ""},
    };
    for (const Row &row : rows) {
        std::optional<std::string> topic = help_topic(row.line);
        EXPECT_EQ(topic.has_value(), row.help) << row.line;
        if (topic) {
            EXPECT_EQ(*topic, row.topic) << row.line;
        }
    }
}

}  // namespace
}  // namespace quorvex_cli
