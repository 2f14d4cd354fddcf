// SPDX-License-Identifier: MIT
// Where the interactive mode keeps its history, after the XDG base directory
// rules for state files.
#pragma once

#include <string>

namespace quorvex_cli {

// $XDG_STATE_HOME/quorvex/history, or $HOME/.local/state/quorvex/history
// when XDG_STATE_HOME is unset, empty or not absolute (such a value is to be
// ignored); empty when neither gives a place.
std::string history_path(const char *xdg_state_home, const char *home);

// Creates the folders above path that are missing, private to the user;
// returns 0 or the errno of the failure.
int make_parent_folders(const std::string &path);

}  // namespace quorvex_cli
