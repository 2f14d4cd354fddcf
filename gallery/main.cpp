// SPDX-License-Identifier: MIT
#include "gallery/gallery_window.h"
#include "ui/application.h"

int main(int argc, char **argv) {
    return ui::Application::main(
        argc, argv,
        {"quorvex-graph", "A gallery of twelve preset function graphs, one per button.", [] {
             auto form = std::make_shared<gallery::Form1>();
             form->show();
             return form;
         }});
}
