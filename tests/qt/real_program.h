#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

#include "app/program.h"
#include "engine/tip.h"
#include "installation/throw_form.h"
#include "platform/form.h"
#include "qt/form_window.h"
#include "qt/qt_convert.h"
#include "qt/qt_desktop.h"

namespace lumetra {

// The single-instance lock in the folder, and printing only to out.pdf there.
inline QtDesktop::Options options_in(const QString& folder)
{
    QtDesktop::Options options;
    options.instance_folder = to_std(folder);
    options.pdf_path = to_std(QDir(folder).filePath(QStringLiteral("out.pdf")));
    options.print_to_pdf_only = true;
    return options;
}

// The real program on the real front end, started.
struct RealProgram {
    QtDesktop desktop;
    Program program;

    explicit RealProgram(const QString& folder) : RealProgram(options_in(folder)) {}
    explicit RealProgram(QtDesktop::Options options) : desktop(std::move(options)), program(desktop)
    {
        desktop.adopt(program.forms());
        desktop.deliver([this] { program.start(); });
    }
};

// The installer's tip. Not program.tip_form(): that loads the tip now, before the
// model that decides its text is chosen.
inline tip* find_tip(Program& program)
{
    for (Form* form : program.forms())
        if (form->name() == "tip") return static_cast<tip*>(form);
    return nullptr;
}

// Recalculates series item 0 with expert mode off, which shows the tip until it is stepped to its end.
inline void recalculate_showing_the_tip(RealProgram& real)
{
    real.desktop.deliver([&real] {
        SharedState& s = real.program.state;
        s.expert_mode = -1;
        real.program.throw_form().series(0).user_click();
        s.expert_mode = 0;
        s.screen_width = 80;
        real.program.throw_form().recalc.press();
    });
}

// The widget of the form's control with this name.
template <typename W>
W* find(QtDesktop& desktop, Form& form, const char* name)
{
    QWidget* window = desktop.window(form);
    EXPECT_NE(window, nullptr) << form.name();
    W* w = window ? window->findChild<W*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Answers every message box with OK while the timer runs, noting its title if asked.
inline void accept_boxes(QTimer& answerer, std::vector<QString>* titles = nullptr)
{
    QObject::connect(&answerer, &QTimer::timeout, [titles] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (titles) titles->push_back(box->windowTitle());
            box->accept();
        }
    });
    answerer.start(10);
}

}  // namespace lumetra
