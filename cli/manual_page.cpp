// SPDX-License-Identifier: MIT
// quorvex_manual_page FRAME OUTPUT: writes the scdoc source of quorvex35(7),
// the frame with its line "@NAMES@" replaced by every name of the notes,
// group by group, each with the line that quorvex --list gives for it.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "keyword_notes.h"

namespace {

using namespace quorvex_cli;

// scdoc reads * and _ as emphasis and \ as its escape.
std::string escaped(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '*' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// Appended piece by piece: "*" + string draws a false -Wrestrict from g++ 12.
std::string heading(const KeywordNote &note) {
    std::string text(1, '*');
    text += escaped(note.name);
    text += '*';
    if (note.argc != 0) {
        text += "(_";
        text += escaped(note.arguments);
        text += "_)";
    }
    return text;
}

void write_names(std::ostream &out) {
    const KeywordNotes &notes = keyword_notes();
    for (const KeywordGroup &group : notes.groups) {
        out << "## " << group.title << "\n\n";  // scdoc takes a heading as it stands
        // A reader looks a name up by its spelling, so each group is sorted.
        std::vector<const KeywordNote *> members;
        for (const KeywordNote &note : notes.notes)
            if (note.group == group.key)
                members.push_back(&note);
        std::sort(members.begin(), members.end(),
                  [](const KeywordNote *a, const KeywordNote *b) { return a->name < b->name; });
        for (const KeywordNote *note : members)
            out << heading(*note) << "\n\t" << escaped(note_line(*note)) << "\n\n";
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvex_manual_page FRAME OUTPUT\n");
        return 2;
    }
    if (!keyword_notes().error.empty()) {
        std::fprintf(stderr, "quorvex_manual_page: the notes: %s\n", keyword_notes().error.c_str());
        return 1;
    }
    std::ifstream frame(argv[1]);
    if (!frame) {
        std::fprintf(stderr, "quorvex_manual_page: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream page;
    bool placed = false;
    for (std::string line; std::getline(frame, line);) {
        if (line == "@NAMES@") {
            write_names(page);
            placed = true;
        } else {
            page << line << '\n';
        }
    }
    if (!placed) {
        std::fprintf(stderr, "quorvex_manual_page: no line @NAMES@ in %s\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << page.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "quorvex_manual_page: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
