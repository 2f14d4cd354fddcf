// SPDX-License-Identifier: MIT
// Where the history file lives, from the environment.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "history_file.h"

namespace quorvex_cli {
namespace {

TEST(HistoryFile, FollowsTheStateDirectoryRules) {
    struct Row {
        const char *xdg_state_home;
        const char *home;
        const char *path;
    };
    const Row rows[] = {
        {"/state", "/home/u", "/state/quorvex/history"},
        {"/state/", "/home/u", "/state/quorvex/history"},
        {nullptr, "/home/u", "/home/u/.local/state/quorvex/history"},
        {"", "/home/u", "/home/u/.local/state/quorvex/history"},
        {"relative/state", "/home/u", "/home/u/.local/state/quorvex/history"},
        {nullptr, "/home/u/", "/home/u/.local/state/quorvex/history"},
        {"/", nullptr, "/quorvex/history"},
        {"/state", nullptr, "/state/quorvex/history"},
        {nullptr, nullptr, ""},
        {"", "", ""},
        {nullptr, "home", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(history_path(row.xdg_state_home, row.home), row.path)
            << (row.xdg_state_home ? row.xdg_state_home : "(unset)") << " "
            << (row.home ? row.home : "(unset)");
}

TEST(HistoryFile, MakesTheMissingFoldersPrivate) {
    char directory[] = "/tmp/quorvex_history_XXXXXX";
    ASSERT_TRUE(mkdtemp(directory));
    const std::string base = directory;
    EXPECT_EQ(make_parent_folders(base + "/a/b/history"), 0);
    EXPECT_EQ(make_parent_folders(base + "/a/b/history"), 0) << "existing folders are fine";
    struct stat info {};
    ASSERT_EQ(stat((base + "/a/b").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0077, 0u);
    std::ofstream(base + "/file") << "x";
    EXPECT_NE(make_parent_folders(base + "/file/history"), 0) << "a file where a folder should be";
    std::remove((base + "/file").c_str());
    rmdir((base + "/a/b").c_str());
    rmdir((base + "/a").c_str());
    rmdir(directory);
}

}  // namespace
}  // namespace quorvex_cli
