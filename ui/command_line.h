// SPDX-License-Identifier: MIT
// The window programs' command line: --help and --version, --lang, and an
// unknown option named as an error.
#pragma once

#include "ui/language.h"

#include <QStringList>
#include <memory>

namespace ui {

struct ProgramInfo {
    const char *description;  // the line --help prints above the options
    const char *version;
    const char *catalog;  // the name of the program's translations: <catalog>_en.qm
};

// Answers --help or --version and exits with 0 when one of them is asked,
// before any window system is touched, so that both work with no display.
// Returns when neither is asked. Call it before the application object.
void answerHelpAndVersion(int argc, char **argv, const ProgramInfo &info);

// Reads the command line that the application object has left (Qt takes its
// own options first): an unknown option, or a --lang that names no language
// of the programs, ends the program with a message. Then installs the
// translations of the language --lang names, or else of the user's locale,
// for as long as the answer lives. The arguments are the application's
// unless given.
std::unique_ptr<Translations> startProgram(const ProgramInfo &info);
std::unique_ptr<Translations> startProgram(const ProgramInfo &info, const QStringList &arguments);

}  // namespace ui
