// SPDX-License-Identifier: MIT
#include "history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Only strunvis is used, which both of libbsd's vis flavours have alike.
#define LIBBSD_NETBSD_VIS
#include <bsd/vis.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quorvex_cli {

std::string history_path(const char *xdg_state_home, const char *home) {
    std::string base;
    if (xdg_state_home && xdg_state_home[0] == '/')
        base = xdg_state_home;
    else if (home && home[0] == '/')
        base = home;
    else
        return {};
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    if (!(xdg_state_home && xdg_state_home[0] == '/'))
        base += "/.local/state";
    return base + "/quorvex/history";
}

int make_parent_folders(const std::string &path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) == 0)
            continue;
        if (errno != EEXIST)
            return errno;
        struct stat info {};
        if (stat(folder.c_str(), &info) != 0)
            return errno;
        if (!S_ISDIR(info.st_mode))
            return ENOTDIR;
    }
    return 0;
}

namespace {

constexpr char kOlderFormHeader[] = "_HiStOrY_V2_";

std::string folder_of(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Why a file or folder that is open or stat'ed is not plainly the user's
// own: anyone else who may write it could plant entries or swap the file.
std::string not_own(const struct stat &info) {
    if (info.st_uid != geteuid())
        return "owned by another user";
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return "writable by group or others";
    return {};
}

// Why the folder of the history may not hold it, or empty (also when it is
// not there yet: it will be made private).
std::string folder_refusal(const std::string &path) {
    const std::string folder = folder_of(path);
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0)
        return errno == ENOENT ? std::string() : "its folder: " + std::string(std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        return "its folder " + folder + " is not a folder";
    const std::string why = not_own(info);
    return why.empty() ? why : "its folder " + folder + " is " + why;
}

std::string file_refusal(int fd, struct stat *info) {
    if (fstat(fd, info) != 0)
        return std::strerror(errno);
    if (!S_ISREG(info->st_mode))
        return "it is not a regular file";
    const std::string why = not_own(*info);
    return why.empty() ? why : "it is " + why;
}

// Said of what stands at the path when it could not be opened: a link
// (which O_NOFOLLOW refuses), or a folder, FIFO or device file.
std::string open_failure(const std::string &path, int error) {
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode))
            return "it is a symbolic link";
        if (!S_ISREG(info.st_mode))
            return "it is not a regular file";
    }
    return std::strerror(error);
}

struct FileLines {
    std::vector<std::string> lines;  // without their newlines, empty ones left out
    std::size_t count = 0;           // lines in the part read, the empty ones too
};

// The lines of the history file, read through one descriptor that never
// follows a link and never waits. With tail, a file over the bound gives its
// last kHistoryMaxBytes (from the first whole line in them) instead of a
// refusal. An entry cut short by an interruption is its last line, without
// a newline, and is kept as it stands.
bool read_lines(const std::string &path, bool tail, FileLines *read, std::string *why) {
    *read = {};
    *why = folder_refusal(path);
    if (!why->empty())
        return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;  // a first session: no file yet
        *why = open_failure(path, errno);
        return false;
    }
    struct stat info {};
    *why = file_refusal(fd, &info);
    off_t start = 0;
    if (why->empty() && std::size_t(info.st_size) > kHistoryMaxBytes) {
        if (tail)
            start = info.st_size - off_t(kHistoryMaxBytes);
        else
            *why = "it is larger than 1 MiB";
    }
    std::string text;
    if (why->empty()) {
        // Never more than the bound, even from a file that grows meanwhile;
        // room for what the file held, so that a short history costs its size.
        text.reserve(std::min(kHistoryMaxBytes, std::size_t(info.st_size - start)));
        char piece[16384];
        while (text.size() < kHistoryMaxBytes) {
            const std::size_t want = std::min(sizeof piece, kHistoryMaxBytes - text.size());
            const ssize_t count = pread(fd, piece, want, start + off_t(text.size()));
            if (count > 0)
                text.append(piece, std::size_t(count));
            else if (count == 0)
                break;
            else if (errno != EINTR) {
                *why = std::strerror(errno);
                break;
            }
        }
    }
    close(fd);
    if (!why->empty())
        return false;
    std::size_t at = 0;
    if (start > 0) {
        const std::size_t first = text.find('\n');
        at = first == std::string::npos ? text.size() : first + 1;
    }
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        ++read->count;
        if (end > at)
            read->lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return true;
}

// The last entries that fit the count and the byte budget of a rewrite, and
// the newest one in any case. A budget as large as the size that calls for
// the rewrite would leave the file one entry short of it, and have every
// append that follows rewrite it again.
std::vector<std::string> trimmed(const std::vector<std::string> &entries) {
    std::size_t bytes = 0, first = entries.size();
    while (first > 0 && entries.size() - first < kHistoryEntries) {
        const std::size_t line = entries[first - 1].size() + 1;
        if (first < entries.size() && bytes + line > kHistoryTrimmedBytes / 2)
            break;
        bytes += line;
        --first;
    }
    return {entries.begin() + std::ptrdiff_t(first), entries.end()};
}

}  // namespace

HistoryFile::HistoryFile(std::string path) : path_(std::move(path)) {}

bool HistoryFile::fail(const std::string &why) {
    problem_ = why;
    return false;
}

bool HistoryFile::load() {
    entries_.clear();
    FileLines read;
    std::string why;
    if (!read_lines(path_, false, &read, &why))
        return fail(why);
    lines_ = read.count;
    older_form_ = !read.lines.empty() && read.lines.front() == kOlderFormHeader;
    if (older_form_) {
        read.lines.erase(read.lines.begin());
        for (std::string &line : read.lines) {
            std::string plain(line.size() + 1, '\0');
            const int length = strunvis(plain.data(), line.c_str());
            if (length >= 0) {
                plain.resize(std::size_t(length));
                line = plain;
            }
        }
    }
    const std::size_t drop =
        read.lines.size() > kHistoryEntries ? read.lines.size() - kHistoryEntries : 0;
    entries_.assign(read.lines.begin() + std::ptrdiff_t(drop), read.lines.end());
    return true;
}

bool HistoryFile::add(const std::string &entry) {
    if (entry.empty() || entry.find('\n') != std::string::npos ||
        entry.size() + 1 > kHistoryTrimmedBytes)
        return true;  // for this session only: the file keeps whole, short lines
    entries_.push_back(entry);
    if (entries_.size() > kHistoryEntries)
        entries_.erase(entries_.begin());
    if (older_form_)
        return rewrite();
    const int fd = open_to_append();
    if (fd < 0)
        return false;
    struct stat info {};
    std::string why = file_refusal(fd, &info);
    if (why.empty() && std::size_t(info.st_size) > kHistoryMaxBytes)
        why = "it is larger than 1 MiB";  // never made by a session: left alone
    if (!why.empty()) {
        close(fd);
        return fail(why);
    }
    // The line goes in one write, after a newline for a line that an
    // interruption left without one (the descriptor reads too for that).
    std::string text;
    char last = '\n';
    if (info.st_size > 0 && pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n')
        text = "\n";
    text += entry;
    text += '\n';
    ssize_t written;
    do
        written = write(fd, text.data(), text.size());
    while (written < 0 && errno == EINTR);
    const int error = written < 0 ? errno : ENOSPC;
    close(fd);
    if (written != ssize_t(text.size()))
        return fail(std::strerror(error));
    ++lines_;
    if (lines_ > 2 * kHistoryEntries ||
        std::size_t(info.st_size) + text.size() > kHistoryTrimmedBytes)
        return rewrite();
    return true;
}

// The file opened to append to, created private when missing: the history
// may hold what the user would not share. The folders above it are made for
// the first entry of a session, and again only when they have gone since.
int HistoryFile::open_to_append() {
    for (int attempt = 0;; ++attempt) {
        std::string why;
        if (!folders_made_) {
            if (const int error = make_parent_folders(path_))
                why = std::strerror(error);
            folders_made_ = why.empty();
        }
        if (why.empty())
            why = folder_refusal(path_);
        if (!why.empty()) {
            fail(why);
            return -1;
        }
        const int fd = open(
            path_.c_str(),
            O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
        if (fd >= 0)
            return fd;
        if (errno != ENOENT || attempt > 0) {
            fail(open_failure(path_, errno));
            return -1;
        }
        folders_made_ = false;  // gone since: made once more
    }
}

// The file replaced whole by its last entries: written to a new file in the
// same folder, flushed to the disk and renamed over it, so that the history
// is the old one or the new one whenever the session ends.
bool HistoryFile::rewrite() {
    std::vector<std::string> kept;
    if (older_form_) {
        kept = trimmed(entries_);
    } else {
        FileLines read;
        std::string why;
        if (!read_lines(path_, true, &read, &why))
            return fail(why);
        kept = trimmed(read.lines);
    }
    if (const int error = make_parent_folders(path_))
        return fail(std::strerror(error));
    if (std::string why = folder_refusal(path_); !why.empty())
        return fail(why);
    const std::string folder = folder_of(path_);
    std::string temporary = folder + "/." + path_.substr(path_.rfind('/') + 1) + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(std::strerror(errno));
    std::string text;
    for (const std::string &entry : kept) {
        text += entry;
        text += '\n';
    }
    int error = 0;
    for (std::size_t done = 0; error == 0 && done < text.size();) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written > 0)
            done += std::size_t(written);
        else if (written == 0)
            error = ENOSPC;
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temporary.c_str(), path_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return fail(std::strerror(error));
    }
    const int folder_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd >= 0) {
        fsync(folder_fd);
        close(folder_fd);
    }
    lines_ = kept.size();
    older_form_ = false;
    return true;
}

}  // namespace quorvex_cli
