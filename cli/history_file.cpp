#include "history_file.h"

#include <sys/stat.h>

#include <cerrno>

namespace quorvex_cli {

std::string history_path(const char *xdg_state_home, const char *home) {
    std::string base;
    if (xdg_state_home && xdg_state_home[0] == '/')
        base = xdg_state_home;
    else if (home && home[0] == '/')
        base = std::string(home) + "/.local/state";
    else
        return {};
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    if (base == "/")
        base.clear();
    return base + "/quorvex/history";
}

int make_parent_folders(const std::string &path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

}  // namespace quorvex_cli
