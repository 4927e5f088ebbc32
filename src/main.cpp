/*
 * Sets up the Qt application first, then the desktop and the program that refers to it, so they
 * are destroyed in reverse order, the application last.
 */
#include <QApplication>

#include "app/program.h"
#include "qt/bench_probe.h"
#include "qt/qt_desktop.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumetra"));
    // Only when the benchmark's environment asks for it.
    const auto probe = lumetra::BenchProbe::from_environment();
    lumetra::QtDesktop desktop;
    lumetra::Program program(desktop);
    desktop.adopt(program.forms());
    desktop.deliver([&program] { program.start(); });
    return desktop.exec();
}
