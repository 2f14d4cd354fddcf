#include "gallery/gallery_window.h"
#include "ui/application.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv);
    gallery::Form1 form;
    form.show();
    return app.exec();
}
