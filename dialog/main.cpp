#include "dialog/program.h"
#include "ui/application.h"

int main(int argc, char **argv)
{
    ui::Application application(argc, argv);
    pelnor::Program program;
    program.start();
    return application.exec();
}
