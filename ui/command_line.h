// SPDX-License-Identifier: MIT
// The window programs' command line: --help and --version, --lang, and an
// unknown option named as an error.
#pragma once

#include "ui/language.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace ui {

struct ProgramDescription {
    // The command the program is installed as, which also names its
    // translations: <command>_en.qm.
    const char *command;
    // The line --help prints above the options.
    const char *description;
    // Opens the program's windows, once the command line has been answered
    // and the language installed; what it returns lives until the event loop
    // has ended.
    std::function<std::shared_ptr<void>()> openWindows;
};

// Answers the command line before any window system is touched, so that it
// works with no display: --help or --version (-h, -v, --help-all, -? on Windows, and
// runs of short options such as -hv) prints and exits with 0; an unknown
// option, an option without its value or a --lang that names no language of
// the programs prints a message and exits with 1. Qt's own options
// (-platform, -style and the rest) pass, for the application object to take.
// Returns when the windows are to open. Call it before the application object.
void answerCommandLine(int argc, char **argv, const ProgramDescription &program);

// Reads the command line that the application object has left (Qt takes its
// own options first): what is still unknown, such as an option of another
// window system than the one in use, ends the program with a message. Then
// installs the translations of the language --lang names, or else of the
// user's locale, for as long as the answer lives.
std::unique_ptr<Translations> startProgram(const ProgramDescription &program,
                                           const QStringList &arguments);

}  // namespace ui
