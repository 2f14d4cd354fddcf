// SPDX-License-Identifier: MIT
#include "dialog/program.h"
#include "ui/application.h"

int main(int argc, char **argv) {
    return ui::Application::main(
        argc, argv,
        {"pelnor",
         "Pelnor draws the graph of one elementary function from the coefficients you type.", [] {
             auto program = std::make_shared<dialog::Program>();
             program->start();
             return program;
         }});
}
