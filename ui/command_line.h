// SPDX-License-Identifier: MIT
// The window programs' command line: --help and --version, and an unknown
// option named as an error.
#pragma once

namespace ui {

struct ProgramInfo {
    const char *description;  // the line --help prints above the options
    const char *version;
};

// Answers --help or --version and exits with 0 when one of them is asked,
// before any window system is touched, so that both work with no display.
// Returns when neither is asked. Call it before the application object.
void answerHelpAndVersion(int argc, char **argv, const ProgramInfo &info);

// Reads the command line that the application object has left (Qt takes its
// own options first): an unknown option ends the program with a message.
void readCommandLine(const ProgramInfo &info);

}  // namespace ui
