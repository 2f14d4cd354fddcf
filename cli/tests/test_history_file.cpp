// SPDX-License-Identifier: MIT
// Where the history file lives, from the environment, and how it is read,
// added to and trimmed, and refused when it is not plainly the user's own.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "history_file.h"
#include "hostile_paths.h"

namespace quorvex_cli {
namespace {

using quorvex_test::spill;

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

std::string slurp(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string lines_of(const std::vector<std::string> &entries) {
    std::string text;
    for (const std::string &entry : entries)
        text += entry + "\n";
    return text;
}

std::vector<std::string> numbered(const std::string &stem, int from, int to) {
    std::vector<std::string> entries;
    for (int i = from; i < to; ++i)
        entries.push_back(stem + std::to_string(i));
    return entries;
}

std::vector<std::string> folder_names(const std::string &folder) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR *)> listing(opendir(folder.c_str()), closedir);
    while (listing)
        if (const dirent *entry = readdir(listing.get())) {
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        } else {
            break;
        }
    std::sort(names.begin(), names.end());
    return names;
}

// A private state folder with the history's place in it.
class HistoryStore : public ::testing::Test {
protected:
    void SetUp() override {
        char directory[] = "/tmp/quorvex_store_XXXXXX";
        ASSERT_TRUE(mkdtemp(directory));
        base_ = directory;
        folder_ = base_ + "/quorvex";
        path_ = folder_ + "/history";
    }
    void TearDown() override { std::system(("rm -rf '" + base_ + "'").c_str()); }
    void make_folder() { ASSERT_EQ(mkdir(folder_.c_str(), 0700), 0); }

    std::string base_, folder_, path_;
};

TEST_F(HistoryStore, AddsEachEntryAsALineOfAPrivateFile) {
    HistoryFile first(path_);
    ASSERT_TRUE(first.load()) << first.problem();  // no file yet: nothing to read
    EXPECT_TRUE(first.entries().empty());
    EXPECT_TRUE(folder_names(base_).empty()) << "loading creates nothing";
    for (const char *entry : {"1+2", "sin(x) \\ 1", "A = 4", "caf\xC3\xA9"})
        ASSERT_TRUE(first.add(entry)) << first.problem();
    EXPECT_EQ(slurp(path_), "1+2\nsin(x) \\ 1\nA = 4\ncaf\xC3\xA9\n");
    struct stat info {};
    ASSERT_EQ(stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ASSERT_EQ(stat(folder_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);

    HistoryFile second(path_);
    ASSERT_TRUE(second.load()) << second.problem();
    EXPECT_EQ(second.entries(),
              (std::vector<std::string>{"1+2", "sin(x) \\ 1", "A = 4", "caf\xC3\xA9"}));
}

// The folders are made for the first entry; taken away during the session,
// they are made again for the next, private as before.
TEST_F(HistoryStore, MakesTheFoldersAgainWhenTheyHaveGone) {
    HistoryFile history(path_);
    ASSERT_TRUE(history.load()) << history.problem();
    ASSERT_TRUE(history.add("1")) << history.problem();
    ASSERT_TRUE(history.add("2")) << history.problem();
    ASSERT_EQ(std::system(("rm -rf '" + folder_ + "'").c_str()), 0);
    ASSERT_TRUE(history.add("3")) << history.problem();
    EXPECT_EQ(slurp(path_), "3\n");
    struct stat info {};
    ASSERT_EQ(stat(folder_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    // A file where the folder was is refused, and stays as it was.
    ASSERT_EQ(std::system(("rm -rf '" + folder_ + "'").c_str()), 0);
    std::ofstream(folder_) << "x";
    EXPECT_FALSE(history.add("4"));
    EXPECT_NE(history.problem(), "");
    EXPECT_EQ(slurp(folder_), "x");
}

// A long file is read whole up to the bound, in pieces.
TEST_F(HistoryStore, ReadsAFileOfManyPiecesWhole) {
    make_folder();
    const std::vector<std::string> entries = numbered(std::string(90, 'e'), 0, 990);
    std::ofstream(path_) << lines_of(entries);
    HistoryFile history(path_);
    ASSERT_TRUE(history.load()) << history.problem();
    EXPECT_EQ(history.entries(), entries);
}

TEST_F(HistoryStore, ALineCutShortIsKeptAndTheNextStartsOnItsOwnLine) {
    make_folder();
    spill(path_, "1+2\n\n3*4\nsqrt(");  // an empty line, and a last one without newline
    HistoryFile history(path_);
    ASSERT_TRUE(history.load()) << history.problem();
    EXPECT_EQ(history.entries(), (std::vector<std::string>{"1+2", "3*4", "sqrt("}));
    ASSERT_TRUE(history.add("5-6")) << history.problem();
    EXPECT_EQ(slurp(path_), "1+2\n\n3*4\nsqrt(\n5-6\n");
}

TEST_F(HistoryStore, ReadsOnlyTheLastThousandEntries) {
    make_folder();
    spill(path_, lines_of(numbered("1+", 0, 1500)));
    HistoryFile history(path_);
    ASSERT_TRUE(history.load()) << history.problem();
    EXPECT_EQ(history.entries(), numbered("1+", 500, 1500));
}

TEST_F(HistoryStore, TrimsThroughANewFileRenamedIntoPlace) {
    make_folder();
    // One line short of where a trim is due.
    const std::vector<std::string> earlier = numbered("1+", 0, 2 * int(kHistoryEntries) - 1);
    spill(path_, lines_of(earlier));
    struct stat before {};
    ASSERT_EQ(stat(path_.c_str(), &before), 0);
    HistoryFile history(path_);
    ASSERT_TRUE(history.load()) << history.problem();
    ASSERT_TRUE(history.add("2+0")) << history.problem();
    struct stat after {};
    ASSERT_EQ(stat(path_.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "no trim yet";
    ASSERT_TRUE(history.add("2+1")) << history.problem();
    std::vector<std::string> kept = numbered("1+", int(kHistoryEntries) + 1, int(earlier.size()));
    kept.push_back("2+0");
    kept.push_back("2+1");
    EXPECT_EQ(slurp(path_), lines_of(kept));
    ASSERT_EQ(stat(path_.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not rewritten in place";
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    EXPECT_EQ(folder_names(folder_), std::vector<std::string>{"history"})
        << "no temporary file left";
    // Appends go on into the new file.
    ASSERT_TRUE(history.add("2+2")) << history.problem();
    kept.push_back("2+2");
    EXPECT_EQ(slurp(path_), lines_of(kept));
}

TEST_F(HistoryStore, KeepsTheFileWithinItsByteBound) {
    make_folder();
    HistoryFile history(path_);
    ASSERT_TRUE(history.load()) << history.problem();
    const std::string big(100000, '1');
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(history.add(big + "+" + std::to_string(i))) << history.problem();
    struct stat info {};
    ASSERT_EQ(stat(path_.c_str(), &info), 0);
    EXPECT_LE(std::size_t(info.st_size), kHistoryTrimmedBytes);
    // An entry that would take the file past its budget alone stays out of it.
    ASSERT_TRUE(history.add(std::string(kHistoryTrimmedBytes, '2'))) << history.problem();
    const std::string text = slurp(path_);
    EXPECT_EQ(text.find('2' + std::string(1000, '2')), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "+11\n");
    HistoryFile next(path_);
    ASSERT_TRUE(next.load()) << next.problem();
    ASSERT_FALSE(next.entries().empty());
    EXPECT_EQ(next.entries().back(), big + "+11");
}

// A file trimmed for its size is left room for more than one line: a rewrite
// is due again only after many appends, not after each one.
TEST_F(HistoryStore, ATrimForSizeLeavesRoomForTheNextLines) {
    make_folder();
    const std::string line(999, '1');
    // Two lines short of where a trim is due.
    const std::vector<std::string> earlier(kHistoryTrimmedBytes / (line.size() + 1) - 1, line);
    spill(path_, lines_of(earlier));
    HistoryFile history(path_);
    ASSERT_TRUE(history.load()) << history.problem();
    struct stat before {};
    ASSERT_EQ(stat(path_.c_str(), &before), 0);
    ASSERT_TRUE(history.add(std::string(999, '2'))) << history.problem();
    ASSERT_TRUE(history.add(std::string(999, '3'))) << history.problem();
    struct stat cut {};
    ASSERT_EQ(stat(path_.c_str(), &cut), 0);
    ASSERT_NE(cut.st_ino, before.st_ino) << "trimmed by now";
    EXPECT_LE(std::size_t(cut.st_size), kHistoryTrimmedBytes);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(history.add(std::string(999, '4') + std::to_string(i))) << history.problem();
        struct stat after {};
        ASSERT_EQ(stat(path_.c_str(), &after), 0);
        ASSERT_EQ(after.st_ino, cut.st_ino) << "appended to, not rewritten again, at " << i;
    }
    const std::string text = slurp(path_);
    EXPECT_EQ(text.substr(text.size() - 3), "49\n");
    EXPECT_NE(text.find(std::string(999, '3') + "\n"), std::string::npos);
}

TEST_F(HistoryStore, ReadsTheLineEditorsOlderFormAndReplacesIt) {
    make_folder();
    spill(path_, "_HiStOrY_V2_\n1\\040+\\0402\nsin(x)\\011\\134\\0401\n\\M-C\\M-)\n");
    HistoryFile history(path_);
    ASSERT_TRUE(history.load()) << history.problem();
    EXPECT_EQ(history.entries(), (std::vector<std::string>{"1 + 2", "sin(x)\t\\ 1", "\xC3\xA9"}));
    ASSERT_TRUE(history.add("3 * 4")) << history.problem();
    EXPECT_EQ(slurp(path_), "1 + 2\nsin(x)\t\\ 1\n\xC3\xA9\n3 * 4\n");
    EXPECT_EQ(folder_names(folder_), std::vector<std::string>{"history"});
}

class HostileHistory : public HistoryStore,
                       public ::testing::WithParamInterface<quorvex_test::Hostile> {};

TEST_P(HostileHistory, IsRefusedAndLeftAsItWas) {
    make_folder();
    const std::string other = base_ + "/other";
    spill(other, "the other file\n");
    GetParam().make(path_, other);
    struct stat before {};
    ASSERT_EQ(lstat(path_.c_str(), &before), 0);
    HistoryFile history(path_);
    EXPECT_FALSE(history.load());
    EXPECT_EQ(history.problem(), GetParam().problem);
    EXPECT_TRUE(history.entries().empty());
    // Adding refuses it too, should a caller go on.
    EXPECT_FALSE(history.add("1+2"));
    EXPECT_EQ(history.problem(), GetParam().problem);
    struct stat after {};
    ASSERT_EQ(lstat(path_.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(slurp(other), "the other file\n");
    EXPECT_EQ(folder_names(folder_), std::vector<std::string>{"history"});
}

INSTANTIATE_TEST_SUITE_P(HistoryFile, HostileHistory, ::testing::ValuesIn(quorvex_test::kHostile),
                         [](const ::testing::TestParamInfo<quorvex_test::Hostile> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(HistoryStore, RefusesAFolderOthersMayWrite) {
    make_folder();
    spill(path_, "1+2\n");
    ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
    HistoryFile history(path_);
    EXPECT_FALSE(history.load());
    EXPECT_EQ(history.problem(), "its folder " + folder_ + " is writable by group or others");
    EXPECT_FALSE(history.add("3+4"));
    EXPECT_EQ(slurp(path_), "1+2\n");
}

TEST_F(HistoryStore, RefusesAFileOfAnotherUser) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    make_folder();
    spill(path_, "1+2\n");
    ASSERT_EQ(chmod(path_.c_str(), 0600), 0);
    ASSERT_EQ(chown(path_.c_str(), 65534, 65534), 0);
    HistoryFile history(path_);
    EXPECT_FALSE(history.load());
    EXPECT_EQ(history.problem(), "it is owned by another user");
    EXPECT_FALSE(history.add("3+4"));
    EXPECT_EQ(slurp(path_), "1+2\n");
}

}  // namespace
}  // namespace quorvex_cli
