#include "plotter/plotter_window.h"
#include "ui/application.h"
#include "ui/platform.h"

int main(int argc, char **argv) {
    ui::Application application(argc, argv);
    ui::enterProgramFolder();
    plotter::Sample4 window;
    window.show();  // its first resize draws the first plot
    return application.exec();
}
