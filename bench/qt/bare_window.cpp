// The bare Qt program the front end is measured against: one window with 14
// labels, 14 line edits and 12 buttons, and the same probe as the program.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "qt/bench_probe.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const auto probe = lumetra::BenchProbe::from_environment();
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* grid = new QGridLayout(&window);
    for (int row = 0; row < 14; ++row) {
        grid->addWidget(new QLabel(QStringLiteral("Label %1:").arg(row + 1), &window), row, 0);
        auto* edit = new QLineEdit(QStringLiteral("45"), &window);
        edit->setObjectName(QStringLiteral("edit%1").arg(row));
        grid->addWidget(edit, row, 1);
    }
    for (int row = 0; row < 12; ++row) grid->addWidget(new QPushButton(QStringLiteral("Button %1").arg(row + 1), &window), row, 2);
    window.show();
    return QApplication::exec();
}
