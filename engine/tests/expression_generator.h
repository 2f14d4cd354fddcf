// SPDX-License-Identifier: MIT
// Random texts for differential tests: mostly well-formed expressions of the
// whole language (every name of the keyword table, every operator spelling,
// every number form, registers, braces, blanks inside tokens), broken at
// random places often enough that every error path is taken too, and byte
// mutations of given texts.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "keywords.h"
#include "operators.h"

namespace qv::test {

class ExpressionGenerator {
public:
    explicit ExpressionGenerator(uint64_t seed) : random_(seed) {
        for_each_keyword([this](const Keyword &row) { names_.push_back({row.name, row.argc}); });
        for (const OperatorEntry *entry = kOperatorTable; entry->spelling; ++entry)
            operators_.push_back(entry->spelling);
    }

    std::string expression() {
        std::string text;
        budget_ = chance(1, 10) ? pick(20, 120) : pick(1, 25);
        expression_into(&text, 0);
        if (chance(1, 12))
            garble(&text);
        return text;
    }

    // One to four byte edits of text: insert, delete, replace, or copy a piece.
    std::string mutation(std::string text) {
        for (int edits = pick(1, 4); edits > 0; --edits) {
            const size_t at =
                text.empty() ? 0 : static_cast<size_t>(pick(0, static_cast<int>(text.size())));
            switch (pick(0, 4)) {
            case 0:
                text.insert(at, 1, language_byte());
                break;
            case 1:
                text.insert(at, 1, any_byte());
                break;
            case 2:
                if (at < text.size())
                    text.erase(at, static_cast<size_t>(pick(1, 3)));
                break;
            case 3:
                if (at < text.size())
                    text[at] = chance(1, 2) ? language_byte() : any_byte();
                break;
            default:
                if (!text.empty()) {
                    size_t from = static_cast<size_t>(pick(0, static_cast<int>(text.size()) - 1));
                    text.insert(at, text.substr(from, static_cast<size_t>(pick(1, 8))));
                }
                break;
            }
        }
        return text;
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int in, int of) { return pick(1, of) <= in; }
    std::mt19937_64 &random() { return random_; }

private:
    struct Name {
        const char *name;
        int argc;
    };

    std::mt19937_64 random_;
    std::vector<Name> names_;
    std::vector<const char *> operators_;
    int budget_ = 0;  // operands left for the text being made: keeps its size in hand

    static constexpr int kMaxDepth = 6;

    char any_byte() { return static_cast<char>(pick(1, 255)); }

    char language_byte() {
        static constexpr char kAlphabet[] =
            "0123456789.eEbBoOdDhH+-*/%^&|~!<>=(){},[]xXyYaAzZsinpqw \t\n";
        return kAlphabet[pick(0, static_cast<int>(sizeof kAlphabet) - 2)];
    }

    void blank(std::string *text) {
        static constexpr char kBlanks[] = " \t\n\v\f\r";
        if (chance(1, 4))
            text->push_back(kBlanks[chance(3, 4) ? 0 : pick(0, 5)]);
    }

    // A word copied with blanks or case changes inside, which the reader ignores.
    void word(std::string *text, const std::string &word) {
        for (char c : word) {
            if (chance(1, 25))
                text->push_back(' ');
            text->push_back(chance(1, 6) && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A')
                                                                 : c);
        }
    }

    std::string digits(int count, const char *alphabet) {
        std::string out;
        int size = static_cast<int>(std::char_traits<char>::length(alphabet));
        for (int i = 0; i < count; ++i)
            out.push_back(alphabet[pick(0, size - 1)]);
        return out;
    }

    std::string number() {
        switch (pick(0, 11)) {
        case 0:
            return digits(pick(1, 3), "0123456789");
        case 1:
            return digits(pick(1, 4), "0123456789") + "." + digits(pick(0, 4), "0123456789");
        case 2:
            return std::string(".").append(digits(pick(0, 3), "0123456789"));
        case 3: {
            static constexpr const char *kExponents[] = {"0",   "1",   "3",   "12",  "300",
                                                         "308", "309", "324", "325", "400"};
            std::string mantissa = digits(pick(1, 2), "0123456789");
            if (chance(1, 2))
                mantissa.append(".").append(digits(pick(0, 2), "0123456789"));
            std::string sign = chance(1, 8) ? "" : chance(1, 2) ? "+" : "-";
            std::string gap = chance(1, 6) ? " " : "";
            return mantissa + (chance(1, 2) ? "e" : "E") + gap + sign + gap +
                   kExponents[pick(0, 9)];
        }
        case 4:
            return digits(pick(1, 12), chance(1, 16) ? "012" : "01") + (chance(1, 2) ? "b" : "B");
        case 5:
            return digits(pick(1, 6), chance(1, 16) ? "0789" : "01234567") +
                   (chance(1, 2) ? "o" : "O");
        case 6:
            return digits(pick(1, 11), "0123456789") + (chance(1, 2) ? "d" : "D");
        case 7:
            return digits(1, "0123456789") +
                   digits(pick(0, 9),
                          chance(1, 16) ? "0123456789ABCDEFG" : "0123456789ABCDEFabcdef") +
                   (chance(1, 2) ? "h" : "H");
        case 8:
            return digits(chance(1, 2) ? 33 : 34, "0123456789");
        case 9:
            return chance(1, 2) ? "2E+308" : "1e-320";
        case 10:
            return digits(pick(1, 2), "0123456789") + (chance(1, 2) ? "e" : "E") +
                   digits(pick(1, 2), "0123456789x");
        default:
            return std::to_string(pick(0, 100000));
        }
    }

    void register_reference(std::string *text) {
        switch (pick(0, 7)) {
        case 0:
            *text += "[A]";
            break;
        case 1:
            *text += "[z]";
            break;
        case 2:
            *text += chance(1, 2) ? "[AB]" : "[1]";
            break;
        case 3:
            *text += chance(1, 2) ? "A]" : "[B";
            break;
        default: {
            char letter = static_cast<char>((chance(1, 2) ? 'A' : 'a') + pick(0, 25));
            *text += "[";
            *text += letter;
            *text += "]";
        }
        }
    }

    void call(std::string *text, const Name &name, int depth) {
        word(text, name.name);
        blank(text);
        if (name.argc == 0)
            return;
        if (chance(1, 30))
            return;  // a function without its parentheses
        int count = name.argc < 0 ? 1 : name.argc;
        if (chance(1, 15))
            count += chance(1, 2) ? 1 : -1;
        *text += "(";
        for (int k = 0; k < count; ++k) {
            if (k > 0)
                *text += chance(1, 40) ? ";" : ",";
            // Small whole numbers keep counts, seeds and dates in their domains.
            if (chance(1, 3))
                *text += std::to_string(pick(-2, 6));
            else if (!chance(1, 20))
                expression_into(text, depth + 1);
        }
        if (!chance(1, 30))
            *text += ")";
    }

    void fold(std::string *text, int depth) {
        static constexpr char kFolds[] = "+-*/%^&|~<!=";
        *text += "{";
        blank(text);
        text->push_back(kFolds[pick(0, chance(1, 10) ? 11 : 8)]);
        blank(text);
        if (!chance(1, 30))
            *text += ",";
        for (int k = pick(0, 4); k > 0; --k) {
            expression_into(text, depth + 1);
            if (k > 1)
                *text += ",";
        }
        if (!chance(1, 20))
            *text += "}";
    }

    void primary(std::string *text, int depth) {
        int deepest = depth >= kMaxDepth || --budget_ <= 0 ? 3 : 9;
        switch (pick(0, deepest)) {
        case 0:
            *text += number();
            break;
        case 1:
            word(text, chance(1, 2) ? "x" : "y");
            break;
        case 2:
            register_reference(text);
            break;
        case 3: {
            const Name &name =
                names_[static_cast<size_t>(pick(0, static_cast<int>(names_.size()) - 1))];
            if (name.argc == 0)
                word(text, name.name);
            else if (deepest > 3)
                call(text, name, depth);
            else
                *text += number();
            break;
        }
        case 4:
        case 5:
        case 6: {
            const Name &name =
                names_[static_cast<size_t>(pick(0, static_cast<int>(names_.size()) - 1))];
            call(text, name, depth);
            break;
        }
        case 7:
        case 8:
            *text += "(";
            expression_into(text, depth + 1);
            if (!chance(1, 25))
                *text += ")";
            break;
        default:
            fold(text, depth);
            break;
        }
    }

    void prefix(std::string *text) {
        static constexpr const char *kPrefixes[] = {"-", "+", "!", "-!", "+!", "!-", "--", "!!"};
        if (chance(1, 4))
            *text += kPrefixes[pick(0, chance(1, 20) ? 7 : 4)];
    }

    void binary_operator(std::string *text) {
        const char *spelling =
            operators_[static_cast<size_t>(pick(0, static_cast<int>(operators_.size()) - 1))];
        // A '!' between two operands is always an error: rarely, then.
        while (spelling[0] == '!' && spelling[1] == '\0' && !chance(1, 10))
            spelling =
                operators_[static_cast<size_t>(pick(0, static_cast<int>(operators_.size()) - 1))];
        for (const char *c = spelling; *c; ++c) {
            if (c != spelling && chance(1, 10))
                *text += ' ';
            text->push_back(*c);
        }
    }

    void expression_into(std::string *text, int depth) {
        if (chance(1, 20))
            return;  // an empty level
        int operands = chance(1, 40)  ? pick(28, 32)
                       : budget_ <= 0 ? 1
                                      : pick(1, depth == 0 ? 5 : 3);
        for (int i = 0; i < operands; ++i) {
            if (i > 0) {
                blank(text);
                binary_operator(text);
                blank(text);
            }
            prefix(text);
            primary(text, depth);
        }
        if (chance(1, 50))
            binary_operator(text);  // a trailing operator
    }

    // Now and then something a generator of valid texts would never write.
    void garble(std::string *text) {
        switch (pick(0, 4)) {
        case 0:
            text->insert(static_cast<size_t>(pick(0, static_cast<int>(text->size()))), 1,
                         any_byte());
            break;
        case 1:
            *text = std::string(static_cast<size_t>(pick(200, 300)), '(') + *text;
            break;
        case 2:
            *text += std::string(static_cast<size_t>(pick(1, 3)), chance(1, 2) ? ')' : '}');
            break;
        case 3:
            *text = "{+," + *text;
            break;
        default:
            *text += ',';
            break;
        }
    }
};

}  // namespace qv::test
