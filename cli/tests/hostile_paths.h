// SPDX-License-Identifier: MIT
// What a hostile user or an accident can leave where the history file
// belongs, for the tests of the history and of the interactive mode.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace quorvex_test {

inline void spill(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct Hostile {
    const char *name;
    // Makes it at path; other is a file of the user's that it may point at.
    void (*make)(const std::string &path, const std::string &other);
    const char *problem;  // why the history refuses it
};

inline const Hostile kHostile[] = {
    {"LinkToDevZero",
     [](const std::string &path, const std::string &) { symlink("/dev/zero", path.c_str()); },
     "it is a symbolic link"},
    {"LinkToAnotherFile",
     [](const std::string &path, const std::string &other) {
         symlink(other.c_str(), path.c_str());
     },
     "it is a symbolic link"},
    {"Fifo", [](const std::string &path, const std::string &) { mkfifo(path.c_str(), 0600); },
     "it is not a regular file"},
    {"Folder", [](const std::string &path, const std::string &) { mkdir(path.c_str(), 0700); },
     "it is not a regular file"},
    {"GroupWritable",
     [](const std::string &path, const std::string &) {
         spill(path, "1+2\n");
         chmod(path.c_str(), 0620);
     },
     "it is writable by group or others"},
    {"OthersWritable",
     [](const std::string &path, const std::string &) {
         spill(path, "1+2\n");
         chmod(path.c_str(), 0602);
     },
     "it is writable by group or others"},
    {"HundredMegabytes",
     [](const std::string &path, const std::string &) {
         spill(path, "1+2\n");
         truncate(path.c_str(), 100 << 20);
     },
     "it is larger than 1 MiB"},
};

}  // namespace quorvex_test
