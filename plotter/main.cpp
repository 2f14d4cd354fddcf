// SPDX-License-Identifier: MIT
#include "plotter/plotter_window.h"
#include "plotter/preferences.h"
#include "ui/application.h"
#include "ui/program_folder.h"

int main(int argc, char **argv) {
    return ui::Application::main(
        argc, argv,
        {"ostrevin",
         "Ostrevin plots up to four expressions of x, evaluated by the Quorvex35 engine.", [] {
             ui::enterProgramFolder();
             plotter::rememberPreferences(true);
             auto window = std::make_shared<plotter::Sample4>();
             window->show();  // its first resize draws the first plot
             return window;
         }});
}
