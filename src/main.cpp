#include <QApplication>

#include "app/program.h"
#include "qt/qt_desktop.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumetra"));
    lumetra::QtDesktop desktop;
    lumetra::Program program(desktop);
    desktop.adopt(program.forms());
    desktop.deliver([&program] { program.start(); });
    return desktop.exec();
}
