// SPDX-License-Identifier: MIT
#include "history_file.h"

#include <sys/stat.h>

#include <cerrno>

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

}  // namespace quorvex_cli
