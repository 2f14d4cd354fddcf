// SPDX-License-Identifier: MIT
// quorvex_list_keywords OUTPUT: writes the names of the engine's keyword
// table, in its order, as the elements of a C++ array of strings. It is
// linked with the engine's objects and asks the table itself, so the
// calculator knows exactly the names the engine it is built with knows.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "keywords.h"

namespace {

// A name goes into a string literal as it stands: only lower-case letters
// and digits, as the table writes every name.
bool plain_name(const char *name) {
    if (!*name)
        return false;
    for (const char *c = name; *c; ++c)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9')))
            return false;
    return true;
}

std::string file_text(const char *path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvex_list_keywords OUTPUT\n");
        return 2;
    }
    std::ostringstream list;
    list << "// Written by quorvex_list_keywords from the engine's keyword table.\n";
    bool plain = true;
    qv::for_each_keyword([&](const qv::Keyword &row) {
        if (!plain_name(row.name)) {
            std::fprintf(stderr, "quorvex_list_keywords: a name that is not plain: %s\n", row.name);
            plain = false;
        }
        list << '"' << row.name << "\",\n";
    });
    if (!plain)
        return 1;
    // Left as it is when nothing changed, so that nothing is compiled again.
    if (file_text(argv[1]) == list.str())
        return 0;
    std::ofstream out(argv[1], std::ios::binary);
    out << list.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "quorvex_list_keywords: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
