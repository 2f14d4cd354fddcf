// SPDX-License-Identifier: MIT
#include "calculator_line.h"

#include <cctype>

namespace quorvex_cli {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Characters that continue a name or a number: next to one of them "ans"
// is part of a longer token, not the word.
bool is_token_char(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '.' || u >= 0x80;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::size_t skip_blanks(std::string_view text, std::size_t at) {
    while (at < text.size() && is_blank(text[at]))
        ++at;
    return at;
}

// The register named by the head of "L = ..." or "[L] = ...", and where the
// expression starts; -1 when the line has another form. A bare L is upper
// case, so that "x = 1" stays the engine's comparison of the variable x.
int assignment_head(std::string_view text, std::size_t *expression_start) {
    int target = -1;
    std::size_t at = 0;
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
        target = text[0] - 'A';
        at = 1;
    } else if (text.size() >= 3 && text[0] == '[' && text[2] == ']' && upper(text[1]) >= 'A' &&
               upper(text[1]) <= 'Z') {
        target = upper(text[1]) - 'A';
        at = 3;
    } else {
        return -1;
    }
    at = skip_blanks(text, at);
    if (at >= text.size() || text[at] != '=')
        return -1;
    ++at;
    // "=<", "=>" (even with blanks between) and "==" are comparisons.
    std::size_t next = skip_blanks(text, at);
    if (next < text.size() && (text[next] == '<' || text[next] == '>' || text[next] == '='))
        return -1;
    *expression_start = at;
    return target;
}

}  // namespace

std::string_view trimmed(std::string_view line) {
    std::size_t first = skip_blanks(line, 0);
    std::size_t last = line.size();
    while (last > first && is_blank(line[last - 1]))
        --last;
    return line.substr(first, last - first);
}

CalculatorLine read_calculator_line(std::string_view line) {
    // No name or number of the engine holds a '#', so a comment can never
    // cut a valid expression short.
    std::string_view text = trimmed(line.substr(0, line.find('#')));
    CalculatorLine result;
    if (text.empty())
        return result;
    std::size_t start = 0;
    result.target = assignment_head(text, &start);
    if (result.target >= 0) {
        result.form = CalculatorLine::Form::kAssignment;
        result.expression = std::string(trimmed(text.substr(start)));
    } else {
        result.form = CalculatorLine::Form::kExpression;
        result.expression = std::string(text);
    }
    return result;
}

std::string replace_ans(std::string_view expression, std::string_view value) {
    std::string result;
    std::size_t at = 0;
    while (at < expression.size()) {
        bool word = at + 3 <= expression.size() && upper(expression[at]) == 'A' &&
                    upper(expression[at + 1]) == 'N' && upper(expression[at + 2]) == 'S' &&
                    (at == 0 || !is_token_char(expression[at - 1])) &&
                    (at + 3 == expression.size() || !is_token_char(expression[at + 3]));
        if (word) {
            result += '(';
            result += value;
            result += ')';
            at += 3;
        } else {
            result += expression[at++];
        }
    }
    return result;
}

}  // namespace quorvex_cli
