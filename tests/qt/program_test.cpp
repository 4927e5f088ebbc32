#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/frm_help.h"
#include "app/init.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "installation/throw_form.h"
#include "qt/form_window.h"
#include "qt/qt_convert.h"
#include "qt/qt_desktop.h"

namespace lumetra {
namespace {

// The real program on the real front end, offscreen.
class RealProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QtDesktop::Options options;
        options.instance_folder = to_std(folder.path());
        options.pdf_path = to_std(folder.filePath(QStringLiteral("out.pdf")));
        options.print_to_pdf_only = true;
        desktop = std::make_unique<QtDesktop>(options);
        program = std::make_unique<Program>(*desktop);
        desktop->adopt(program->forms());
        desktop->deliver([this] { program->start(); });
    }

    template <typename W>
    W* find(Form& form, const char* name) const
    {
        QWidget* window = desktop->window(form);
        EXPECT_NE(window, nullptr) << form.name();
        W* w = window ? window->findChild<W*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Answers every message box with OK while `run` goes on.
    void answering_boxes(const std::function<void()>& run)
    {
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown_titles.push_back(box->windowTitle());
                box->accept();
            }
        });
        answerer.start(10);
        run();
    }

    QTemporaryDir folder;
    std::unique_ptr<QtDesktop> desktop;
    std::unique_ptr<Program> program;
    std::vector<QString> shown_titles;
};

TEST_F(RealProgram, FromTheStartWindowThroughTheCalculatorToTheInstallationWindow)
{
    QWidget* start = desktop->window(program->init());
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start));
    EXPECT_EQ(find<QLabel>(program->init(), "lblVersion")->text(), QStringLiteral("Version 5.30"));

    QTest::mouseClick(find<QPushButton>(program->init(), "start"), Qt::LeftButton);
    Screens& calc = program->screens();
    QWidget* calculator = desktop->window(calc);
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->isVisible());
    EXPECT_FALSE(start->isVisible());

    auto* hite = find<QLineEdit>(calc, "hite");
    ASSERT_TRUE(QTest::qWaitForWindowActive(calculator));
    EXPECT_TRUE(hite->hasFocus());
    EXPECT_EQ(hite->selectedText(), QStringLiteral("45")) << "the first box's GotFocus ran as the window came up";
    desktop->deliver([&] { calc.hite.select_all(); });
    QTest::keyClicks(hite, "72");
    EXPECT_EQ(find<QPushButton>(calc, "Calc")->text(), QStringLiteral("&ReCalculate"));
    QTest::keyClick(hite, Qt::Key_Return);
    EXPECT_EQ(calculator->focusWidget(), find<QPushButton>(calc, "Calc")) << "the committed box hands the focus to the button";
    EXPECT_EQ(find<QLineEdit>(calc, "Wid")->text(), QStringLiteral("128"));
    EXPECT_EQ(find<QLineEdit>(calc, "diag")->text(), QStringLiteral("147"));

    answering_boxes([&] { QTest::mouseClick(find<QPushButton>(calc, "Calc"), Qt::LeftButton); });
    ASSERT_EQ(shown_titles.size(), 1u);
    EXPECT_EQ(shown_titles[0], QStringLiteral("Installer's Tip"));

    Throw& installation = program->throw_form();
    QWidget* window = desktop->window(installation);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Installation Dimensions"));
    EXPECT_EQ(find<QLineEdit>(installation, "Text1_16")->text(), QStringLiteral("72"));
    EXPECT_EQ(find<QLineEdit>(installation, "Text1_13")->text(), QStringLiteral("128"));
    EXPECT_EQ(find<QLineEdit>(installation, "Text1_14")->text(), QStringLiteral("147"));

    // Each window grabs as a picture of its own client size.
    for (Form* form : {static_cast<Form*>(&calc), static_cast<Form*>(&installation)}) {
        auto* shown = static_cast<FormWindow*>(desktop->window(*form));
        const QPixmap picture = shown->client()->grab();
        EXPECT_FALSE(picture.isNull()) << form->name();
        EXPECT_EQ(picture.deviceIndependentSize().toSize(),
                  QSize(qRound(form->Width / desktop->twips_per_pixel_x()), qRound(form->Height / desktop->twips_per_pixel_y())))
            << form->name();
    }
}

TEST_F(RealProgram, ScreenReadersFindTheCalculatorsControls)
{
    QTest::mouseClick(find<QPushButton>(program->init(), "start"), Qt::LeftButton);
    Screens& calc = program->screens();
    struct Expected {
        QObject* object;
        const char* name;
        const char* description;
    };
    const Expected cases[] = {
        {find<QLineEdit>(calc, "hite"), "Height", "hite"},
        {find<QLineEdit>(calc, "Wid"), "Width", "Wid"},
        {find<QLineEdit>(calc, "diag"), "Diagonal", "diag"},
        {find<QLabel>(calc, "unitz"), "Units:  Inches", "unitz"},
        {find<QPushButton>(calc, "Calc"), "Layout", "Calc"},
        {desktop->action(calc.mnuExit), "Exit", "mnuExit"},
        {desktop->window(calc), "Orvane Projector Calculator", "Screens"},
    };
    for (const Expected& e : cases) {
        ASSERT_NE(e.object, nullptr) << e.description;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(e.object);
        ASSERT_NE(iface, nullptr) << e.description;
        EXPECT_EQ(iface->text(QAccessible::Name), QLatin1String(e.name)) << e.description;
        EXPECT_EQ(iface->text(QAccessible::Description), QLatin1String(e.description));
    }
    // Each caption label gives its own box the access key, the one under another box's label too.
    for (const auto& [label, box] : {std::pair{"Label_1", "hite"}, std::pair{"Label_2", "Wid"}, std::pair{"Label_3", "diag"}})
        EXPECT_EQ(find<QLabel>(calc, label)->buddy(), find<QLineEdit>(calc, box)) << label;
}

// Moving over a label reaches the label alone, not the panel under it that hides tips.
TEST_F(RealProgram, TooltipShowsOverTheUnitLabel)
{
    QTest::mouseClick(find<QPushButton>(program->init(), "start"), Qt::LeftButton);
    auto* unitz = find<QLabel>(program->screens(), "unitz");
    QTest::mouseMove(unitz, QPoint(10, 5));
    QTest::mouseMove(unitz, QPoint(12, 6));
    EXPECT_TRUE(program->help_form().Visible());
    QWidget* tip = desktop->window(program->help_form());
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
}

}  // namespace
}  // namespace lumetra
