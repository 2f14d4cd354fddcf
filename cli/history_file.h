// SPDX-License-Identifier: MIT
// Where the interactive mode keeps its history, after the XDG base directory
// rules for state files, and how it reads and adds to it: the file is only
// ever appended to a whole line at a time or replaced whole, so that a
// session ended at any moment loses at most the line it was writing, and a
// file that is not plainly the user's own is left alone.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvex_cli {

// $XDG_STATE_HOME/quorvex/history, or $HOME/.local/state/quorvex/history
// when XDG_STATE_HOME is unset, empty or not absolute (such a value is to be
// ignored); empty when neither gives a place.
std::string history_path(const char *xdg_state_home, const char *home);

// Creates the folders above path that are missing, private to the user;
// returns 0 or the errno of the failure.
int make_parent_folders(const std::string &path);

// The entries kept, and the most read of the file: a longer one is refused.
constexpr std::size_t kHistoryEntries = 1000;
constexpr std::size_t kHistoryMaxBytes = std::size_t(1) << 20;
// The size past which an append has the file rewritten, so that appends
// have room below the bound; an entry longer than this is not kept in the
// file. A rewrite keeps half of it, and the newest entry whatever its size,
// so that the appends after it run for a while before the next rewrite.
constexpr std::size_t kHistoryTrimmedBytes = kHistoryMaxBytes / 2;

// One line per entry. A file in the line editor's older form (a first line
// "_HiStOrY_V2_", entries with their blanks and controls escaped) is read
// too, and replaced by the plain form on the first entry added.
class HistoryFile {
public:
    explicit HistoryFile(std::string path);

    // Reads the file, creating nothing. On success the last kHistoryEntries
    // entries, oldest first, are in entries(); otherwise problem() says why
    // the file is not to be used, and the session keeps no history.
    bool load();

    // Appends one entry, creating the folders and the file when missing and
    // trimming the file when it has grown; false with problem() set when
    // the file could not be written.
    bool add(const std::string &entry);

    const std::string &path() const { return path_; }
    const std::vector<std::string> &entries() const { return entries_; }
    const std::string &problem() const { return problem_; }

private:
    bool fail(const std::string &why);
    int open_to_append();
    bool rewrite();

    std::string path_;
    std::vector<std::string> entries_;
    std::string problem_;
    std::size_t lines_ = 0;  // in the file, as far as this session knows
    bool older_form_ = false;
    bool folders_made_ = false;  // by this session, for its first entry
};

}  // namespace quorvex_cli
