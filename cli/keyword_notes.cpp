// SPDX-License-Identifier: MIT
#include "keyword_notes.h"

#include <algorithm>
#include <charconv>

#include "name_spelling.h"

namespace quorvex_cli {
namespace {

constexpr char kNotesText[] =
#include "keyword_notes_text.inc"
    ;

constexpr std::string_view kSeparator = " | ";

std::vector<std::string> split_fields(std::string_view line) {
    std::vector<std::string> fields;
    for (;;) {
        std::size_t at = line.find(kSeparator);
        fields.emplace_back(line.substr(0, at));
        if (at == std::string_view::npos)
            return fields;
        line.remove_prefix(at + kSeparator.size());
    }
}

// The first error of the line, empty when it is well formed.
std::string read_note(const std::vector<std::string> &fields, KeywordNote *note) {
    if (fields.size() < 3)
        return "too few fields";
    note->group = fields[0];
    note->name = fields[1];
    const std::string &arity = fields[2];
    auto [end, error] = std::from_chars(arity.data(), arity.data() + arity.size(), note->argc);
    if (error != std::errc() || end != arity.data() + arity.size())
        return "arity is not a number";
    if (note->argc == 0) {
        if (fields.size() != 6)
            return "a constant has 6 fields";
        note->value = fields[3];
        note->unit = fields[4];
        note->meaning = fields[5];
    } else {
        if (fields.size() != 7)
            return "a function has 7 fields";
        note->arguments = fields[3];
        note->meaning = fields[4];
        note->domain = fields[5];
        note->codes = fields[6];
    }
    for (const std::string &field : fields)
        if (field.empty())
            return "an empty field";
    return {};
}

}  // namespace

KeywordNotes parse_keyword_notes(std::string_view text) {
    KeywordNotes result;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        std::string problem;
        if (line.starts_with("== ")) {
            std::vector<std::string> fields = split_fields(line.substr(3));
            if (fields.size() == 2 && !fields[0].empty() && !fields[1].empty())
                result.groups.push_back({fields[0], fields[1]});
            else
                problem = "a group is \"== key | title\"";
        } else {
            KeywordNote note;
            problem = read_note(split_fields(line), &note);
            if (problem.empty() &&
                std::none_of(result.groups.begin(), result.groups.end(),
                             [&](const KeywordGroup &group) { return group.key == note.group; }))
                problem = "no group \"" + note.group + "\"";
            if (problem.empty())
                result.notes.push_back(std::move(note));
        }
        if (!problem.empty() && result.error.empty())
            result.error = "line " + std::to_string(number) + ": " + problem;
    }
    return result;
}

const KeywordNotes &keyword_notes() {
    static const KeywordNotes notes = parse_keyword_notes(kNotesText);
    return notes;
}

std::string note_heading(const KeywordNote &note) {
    if (note.argc == 0)
        return note.name;
    return note.name + "(" + note.arguments + ")";
}

std::string note_line(const KeywordNote &note) {
    if (note.argc != 0)
        return note_heading(note) + ": " + note.meaning + ". Domain: " + note.domain +
               ". Codes: " + note.codes + ".";
    std::string line = note.name;
    if (note.value != "-") {
        line += " = " + note.value;
        if (note.unit != "-")
            line += " " + note.unit;
    }
    return line + ": " + note.meaning + ".";
}

const KeywordNote *find_note(std::string_view name) {
    for (const KeywordNote &note : keyword_notes().notes)
        if (same_name(note.name, name))
            return &note;
    return nullptr;
}

std::vector<const KeywordNote *> notes_beginning(std::string_view prefix) {
    std::vector<const KeywordNote *> found;
    for (const KeywordNote &note : keyword_notes().notes)
        if (name_begins(note.name, prefix))
            found.push_back(&note);
    return found;
}

}  // namespace quorvex_cli
