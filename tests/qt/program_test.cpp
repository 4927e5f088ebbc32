/*
 * Drives the started program as a user would, with clicks, keys and the accessibility interface,
 * and checks both the Qt widgets and the program's own forms. The fixture builds a fresh program
 * in a temporary folder for each of its tests, so a test starts at the start window and clicks
 * "start" itself when it needs the calculator. Changes made straight on a form go through
 * desktop.deliver, while input goes to the widget. Modal boxes and menus hold up the call that
 * opens them, so a timer set beforehand has to answer them. The scale test at the end uses no
 * fixture and runs this same executable again as a child process.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

#include "app/credits.h"
#include "app/frm_help.h"
#include "app/init.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "installation/frm_sxga_choice.h"
#include "installation/throw_form.h"
#include "qt/form_window.h"
#include "qt/qt_convert.h"
#include "qt/qt_desktop.h"
#include "real_program.h"

namespace lumetra {
namespace {

// The real program on the real front end, offscreen.
class RealProgram : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests may use `real`
    // without checking it.
    void SetUp() override
    {
        // The program keeps its instance lock and its PDF output in this folder, so the folder has
        // to exist before the program is built.
        ASSERT_TRUE(folder.isValid());
        real = std::make_unique<lumetra::RealProgram>(folder.path());
    }

    // Qualifies the call because this member hides the free function of the same name. A missing
    // window or widget is recorded there as a non-fatal failure and comes back as null.
    template <typename W>
    W* find(Form& form, const char* name) const
    {
        return lumetra::find<W>(real->desktop, form, name);
    }

    // Answers every message box with OK while `run` goes on.
    void answering_boxes(const std::function<void()>& run)
    {
        // A modal box runs its own event loop inside run(), and this timer goes on firing in that
        // loop. It is local, so the answering ends when run() returns. Titles are added to
        // shown_titles and not cleared between calls.
        QTimer answerer;
        accept_boxes(answerer, &shown_titles);
        run();
    }

    // Declared before `real` and so destroyed after it: the program is gone before its folder is
    // removed.
    QTemporaryDir folder;
    std::unique_ptr<lumetra::RealProgram> real;
    std::vector<QString> shown_titles;
};

// Follows one size through both windows. A height of 72 gives a width of 72 * 16 / 9 = 128 and a
// diagonal of sqrt(72² + 128²) = 146.9, shown as 147; the installation window must then take over
// the same three numbers.
TEST_F(RealProgram, FromTheStartWindowThroughTheCalculatorToTheInstallationWindow)
{
    // The fixture has already run program.start(), so the start window is expected to exist
    // without further action.
    QWidget* start = real->desktop.window(real->program.init());
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start));
    EXPECT_EQ(find<QLabel>(real->program.init(), "lblVersion")->text(), QStringLiteral("Version 5.30"));

    QTest::mouseClick(find<QPushButton>(real->program.init(), "start"), Qt::LeftButton);
    Screens& calc = real->program.screens();
    QWidget* calculator = real->desktop.window(calc);
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->isVisible());
    EXPECT_FALSE(start->isVisible());

    auto* hite = find<QLineEdit>(calc, "hite");
    // A widget has focus only while its window is active, so the focus checks must wait for the
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(calculator));
    EXPECT_TRUE(hite->hasFocus());
    EXPECT_EQ(hite->selectedText(), QStringLiteral("45")) << "the first box's GotFocus ran as the window came up";
    // With the old text selected, the first key replaces the "45" instead of adding to it.
    real->desktop.deliver([&] { calc.hite.select_all(); });
    QTest::keyClicks(hite, "72");
    // The caption has to change on typing alone; Return, which commits the value, comes only
    // afterwards.
    EXPECT_EQ(find<QPushButton>(calc, "Calc")->text(), QStringLiteral("&ReCalculate"));
    QTest::keyClick(hite, Qt::Key_Return);
    EXPECT_EQ(calculator->focusWidget(), find<QPushButton>(calc, "Calc")) << "the committed box hands the focus to the button";
    EXPECT_EQ(find<QLineEdit>(calc, "Wid")->text(), QStringLiteral("128"));
    EXPECT_EQ(find<QLineEdit>(calc, "diag")->text(), QStringLiteral("147"));

    // The click does not return until the message box it raises is closed, so it has to run with
    // the answerer going.
    answering_boxes([&] { QTest::mouseClick(find<QPushButton>(calc, "Calc"), Qt::LeftButton); });
    // Fatal, because the next line reads the first title and needs it to be there.
    ASSERT_EQ(shown_titles.size(), 1u);
    EXPECT_EQ(shown_titles[0], QStringLiteral("Installer's Tip"));

    // The box numbers are those of the program's control array: 16 is the height, 13 the width and
    // 14 the diagonal.
    Throw& installation = real->program.throw_form();
    QWidget* window = real->desktop.window(installation);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Installation Dimensions"));
    EXPECT_EQ(find<QLineEdit>(installation, "Text1_16")->text(), QStringLiteral("72"));
    EXPECT_EQ(find<QLineEdit>(installation, "Text1_13")->text(), QStringLiteral("128"));
    EXPECT_EQ(find<QLineEdit>(installation, "Text1_14")->text(), QStringLiteral("147"));

    // Each window grabs as a picture of its own client size.
    for (Form* form : {static_cast<Form*>(&calc), static_cast<Form*>(&installation)}) {
        // The cast relies on the desktop making its form windows as FormWindow. Only the client
        // area is grabbed, since the form's Width and Height are compared with that and not with
        // the outer frame.
        auto* shown = static_cast<FormWindow*>(real->desktop.window(*form));
        const QPixmap picture = shown->client()->grab();
        EXPECT_FALSE(picture.isNull()) << form->name();
        // Form sizes are in twips: at 15 twips to a pixel, a Width of 9600 would be 640 pixels.
        // The picture's size is taken free of the device pixel ratio, so the comparison also holds
        // on a scaled screen.
        EXPECT_EQ(picture.deviceIndependentSize().toSize(),
                  QSize(qRound(form->Width / real->desktop.twips_per_pixel_x()), qRound(form->Height / real->desktop.twips_per_pixel_y())))
            << form->name();
    }
}

// The accessible name is the wording a user hears, while the description carries the control's
// name in the code, which lets a tool address a control whatever its caption says.
TEST_F(RealProgram, ScreenReadersFindTheCalculatorsControls)
{
    QTest::mouseClick(find<QPushButton>(real->program.init(), "start"), Qt::LeftButton);
    Screens& calc = real->program.screens();
    struct Expected {
        // A plain QObject, because the menu entry is an action and not a widget.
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
        {real->desktop.action(calc.mnuExit), "Exit", "mnuExit"},
        {real->desktop.window(calc), "Orvane Projector Calculator", "Screens"},
    };
    // The description is also the label of a failure, so it is clear which case broke. The two
    // null checks are fatal because the lines after them use the pointers.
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
    QTest::mouseClick(find<QPushButton>(real->program.init(), "start"), Qt::LeftButton);
    auto* unitz = find<QLabel>(real->program.screens(), "unitz");
    // Two different positions, so that a move within the label follows even if the first one only
    // brings the pointer onto it.
    QTest::mouseMove(unitz, QPoint(10, 5));
    QTest::mouseMove(unitz, QPoint(12, 6));
    EXPECT_TRUE(real->program.help_form().Visible());
    QWidget* tip = real->desktop.window(real->program.help_form());
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
}

// What a screen reader finds: the first control of that role and name under root.
QAccessibleInterface* accessible(QAccessibleInterface* root, QAccessible::Role role, const QString& name)
{
    // Stops at a null node, which lets callers pass on the result of window_of unchecked and
    // covers children that have no interface.
    if (!root) return nullptr;
    // Tests the node before its children, so the outermost match wins. Visibility plays no part: a
    // hidden control is found too, and callers who care must look at its state.
    if (root->role() == role && root->text(QAccessible::Name) == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* found = accessible(root->child(i), role, name)) return found;
    return nullptr;
}

// A form that has no window gives null here, since Qt answers a null object with a null interface.
QAccessibleInterface* window_of(const QtDesktop& desktop, const Form& form)
{
    return QAccessible::queryAccessibleInterface(desktop.window(form));
}

// The black box as a screen reader sees it: every step finds its control by role and name.
TEST_F(RealProgram, AScreenReaderFindsAndWorksTheControlsByName)
{
    // Pressing this button brings up the calculator, as the click on "start" does in the other
    // tests.
    QAccessibleInterface* ok = accessible(window_of(real->desktop, real->program.init()), QAccessible::Button, QStringLiteral("Ok"));
    ASSERT_NE(ok, nullptr);
    ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Screens& calc = real->program.screens();
    // The press is animated: it lands a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return calc.Visible(); }));
    QAccessibleInterface* calculator = window_of(real->desktop, calc);
    // The keys typed below go to a box in this window, which must be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(real->desktop.window(calc)));

    QAccessibleInterface* height = accessible(calculator, QAccessible::EditableText, QStringLiteral("Height"));
    ASSERT_NE(height, nullptr);
    for (const char* name : {"Width", "Diagonal"}) EXPECT_NE(accessible(calculator, QAccessible::EditableText, QLatin1String(name)), nullptr) << name;
    for (const char* name : {"Height up", "Height down", "Width up", "Diagonal down", "Layout"})
        EXPECT_NE(accessible(calculator, QAccessible::Button, QLatin1String(name)), nullptr) << name;
    // Goes from the interface back to its widget, so the keys reach the very box that was found by
    // name.
    auto* height_box = qobject_cast<QWidget*>(height->object());
    real->desktop.deliver([&] { calc.hite.select_all(); });
    QTest::keyClicks(height_box, "72");
    QTest::keyClick(height_box, Qt::Key_Return);
    EXPECT_EQ(accessible(calculator, QAccessible::EditableText, QStringLiteral("Width"))->text(QAccessible::Value), QStringLiteral("128"));
    // A control pressed only in code is no showing control.
    QAccessibleInterface* hidden = accessible(calculator, QAccessible::Button, QStringLiteral("updatescrn"));
    // The button must be in the tree and marked invisible; a reader that honours the state passes
    // over it.
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->state().invisible);

    // The press only takes effect a moment after doAction returns, so the wait has to stand inside
    // this call, while the answerer still runs to close the box. A failed ASSERT in the lambda
    // leaves only the lambda, which is why the window's visibility is asserted again below.
    answering_boxes([&] {
        accessible(calculator, QAccessible::Button, QStringLiteral("Layout"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return real->program.throw_form().Visible(); }));
    });
    QAccessibleInterface* installation = window_of(real->desktop, real->program.throw_form());
    ASSERT_TRUE(real->desktop.window(real->program.throw_form())->isVisible());
    const Throw& w = real->program.throw_form();
    // The date and the two throw distances are compared with the form's own text instead of fixed
    // values; for these the test proves that the reader hears what the form holds.
    const std::pair<const char*, std::string> boxes[] = {
        {"Height", "72"}, {"Width", "128"}, {"Diagonal", "147"}, {"Title", "Enter title here"}, {"By", "Author"},
        {"Date", w.Text1(9).Text()}, {"Approved by", ""}, {"Approved by (second)", ""},
        // The first model's placement overlay writes its note there.
        {"Notes", "Projector can be positioned anywhere along the lines indicated."}, {"Revision", ""},
        {"Current page", "1"}, {"Page count", "1"}, {"Throw distance", w.hdimbox.Text()}, {"Far throw distance", w.txtHTDFar.Text()}};
    for (const auto& [name, value] : boxes) {
        QAccessibleInterface* box = accessible(installation, QAccessible::EditableText, QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(QAccessible::Value), to_qstring(value)) << name;
        EXPECT_FALSE(box->state().invisible) << name;
    }
    // Being hidden does not take the label out of the tree, so it is looked up first and its state
    // checked after.
    QAccessibleInterface* angle = accessible(installation, QAccessible::StaticText, QStringLiteral("Throw Angle:"));
    ASSERT_NE(angle, nullptr);
    EXPECT_TRUE(angle->state().invisible) << "a fixed-panel model hides the CRT angle";
    EXPECT_NE(accessible(installation, QAccessible::ComboBox, QStringLiteral("Input")), nullptr);
    EXPECT_EQ(accessible(installation, QAccessible::EditableText, QStringLiteral("Notes"))->text(QAccessible::Description),
              QStringLiteral("Text1_19"));
}

// Tab order is read from Qt's focus chain without sending any Tab key, so the test does not depend
// on which window is active.
TEST_F(RealProgram, TabGoesThroughEachWindowInReadingOrder)
{
    QTest::mouseClick(find<QPushButton>(real->program.init(), "start"), Qt::LeftButton);
    // Shown directly and not through Calc, whose press would raise a message box.
    real->desktop.deliver([&] { real->program.throw_form().show(); });
    const std::pair<Form*, QStringList> windows[] = {
        {&real->program.screens(), {"hite", "diag", "Wid", "Calc"}},
        {&real->program.throw_form(),
         {"Text1_10", "Text1_8", "Text1_9", "Text1_16", "Text1_14", "Text1_13", "txtAspect", "Text1_17", "Text1_18",
          "Text1_19", "Text1_21", "txtPageNum_0", "txtPageNum_1"}},
    };
    for (const auto& [form, expected] : windows) {
        // The walk begins at the first expected control, since the chain is a ring with no start
        // of its own.
        QWidget* window = real->desktop.window(*form);
        QWidget* first = window->findChild<QWidget*>(expected.front());
        QStringList order;
        QWidget* w = first;
        // One turn round the ring. A control counts if it accepts Tab, is shown within its window,
        // is enabled and is in the expected list. The limit of 40 names ends the walk should the
        // chain pass listed controls again and again without returning to the first.
        do {
            // Other controls may come between; these keep their order.
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() && expected.contains(w->objectName()))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != first && order.size() < 40);
        // The size boxes' spin buttons and the unseen buttons take no Tab.
        EXPECT_EQ(order, expected) << form->name();
    }
}

// Opens the dialog twice, because the second showing is the one that could still remember where
// the focus was left.
TEST_F(RealProgram, TheChoiceDialogStartsOnItsFirstButtonEachTimeAndEscapeCancelsIt)
{
    QTest::mouseClick(find<QPushButton>(real->program.init(), "start"), Qt::LeftButton);
    Throw& installation = real->program.throw_form();
    real->desktop.deliver([&] { installation.show(); });
    frmSXGAChoice& dialog = real->program.sxga_choice_form();
    std::vector<QString> focused;
    for (int round = 0; round < 2; ++round) {
        // Queued before the click below, which does not return while the dialog is open; the
        // dialog's own event loop runs this. The window is looked up in here because the dialog is
        // unloaded after each round.
        QTimer::singleShot(0, [&] {
            QWidget* shown = real->desktop.window(dialog);
            if (!shown || !QTest::qWaitForWindowActive(shown)) return;
            // The window's focus control (offscreen, a window shown again over the
            // same platform window does not always count as activated again).
            QWidget* focus = shown->focusWidget();
            // An empty name is noted when nothing has focus, so that the comparison at the end
            // fails visibly.
            focused.push_back(focus ? focus->objectName() : QString());
            if (!focus) return;
            // Moved on, so that the next showing has something to forget.
            QTest::keyClick(focus, Qt::Key_Tab);
            // The focus control is asked for again, since Tab has just moved it.
            QTest::keyClick(shown->focusWidget(), Qt::Key_Escape);
        });
        // Reset in each round, so that the -1 checked below must come from this round's Escape.
        real->program.state.sxga_choice = 0;
        real->desktop.deliver([&] { installation.menu_item({"mxrgy744", 1}).user_click(); });
        EXPECT_FALSE(dialog.loaded()) << round;
        EXPECT_EQ(real->program.state.sxga_choice, -1) << "Escape is the dialog's Cancel";
    }
    // Two entries are required, so a round in which the dialog never became active also fails
    // here.
    EXPECT_EQ(focused, (std::vector<QString>{QStringLiteral("cmdAspectMode_0"), QStringLiteral("cmdAspectMode_0")}));
}

TEST_F(RealProgram, EscapeClosesTheAboutBox)
{
    credits& about = real->program.credits_form();
    real->desktop.deliver([&] { about.show(); });
    QWidget* window = real->desktop.window(about);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Sent to the window itself, so closing does not depend on a button having the focus.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(about.Visible());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RealProgram, ThePasteOfAFilteredBoxIsTypedThroughItsFilterAndFreeTextBoxesTakeAnyText)
{
    QTest::mouseClick(find<QPushButton>(real->program.init(), "start"), Qt::LeftButton);
    Throw& installation = real->program.throw_form();
    real->desktop.deliver([&] { installation.show(); });
    ASSERT_TRUE(QTest::qWaitForWindowActive(real->desktop.window(installation)));
    auto* height = find<QLineEdit>(installation, "Text1_16");
    height->setFocus();
    real->desktop.deliver([&] { installation.Text1(16).select_all(); });
    // Pasted like typing: 7 is taken, x refused, 2 taken, and neither the line break nor the 9
    // after it arrives, which leaves "72".
    QGuiApplication::clipboard()->setText(QStringLiteral("7x2\n9"));
    QTest::keyClick(height, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(installation.Text1(16).Text(), "72") << "what typing cannot bring in, pasting does not either";

    QGuiApplication::clipboard()->setText(QStringLiteral("Grüße & 5€"));
    // The revision box takes ten bytes, as from the keyboard.
    const std::pair<int, const char*> boxes[] = {{10, "Grüße & 5€"}, {8, "Grüße & 5€"}, {17, "Grüße & 5€"}, {19, "Grüße & 5€"}, {21, "Grüße & "}};
    // In UTF-8 "Grüße" is 7 bytes, as ü and ß take two each, and " & " makes 10. Box 21 is then
    // full, so the 5 and the € are left out, while the other boxes take the whole text.
    for (const auto& [box, expected] : boxes) {
        auto* w = find<QLineEdit>(installation, ("Text1_" + std::to_string(box)).c_str());
        w->setFocus();
        // The init-capture copies the number because before C++20 a lambda cannot capture a
        // structured binding.
        real->desktop.deliver([&, index = box] { installation.Text1(index).select_all(); });
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        // The form's text and the widget's text are checked separately, since a paste could reach
        // one and not the other.
        EXPECT_EQ(installation.Text1(box).Text(), expected) << box;
        EXPECT_EQ(w->text(), QString::fromUtf8(expected)) << box;
    }
    // Built by hand so that the event carries the text "é" itself. The paste left the caret at the
    // end of the box, so the letter is appended.
    QKeyEvent e_acute(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QApplication::sendEvent(find<QLineEdit>(installation, "Text1_10"), &e_acute);
    EXPECT_EQ(installation.Text1(10).Text(), "Grüße & 5€é") << "typed as well as pasted";

    // The context menu of a free-text box cuts and pastes.
    auto* notes = find<QLineEdit>(installation, "Text1_19");
    notes->setFocus();
    real->desktop.deliver([&] { installation.Text1(19).select_all(); });
    QStringList enabled;
    // The menu holds up sendEvent below until it closes, so its items are read by this timer from
    // within the menu's event loop. Choosing Cut by its access key also closes the menu. If no
    // menu is open the list stays empty and the comparison fails.
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                if (a->isEnabled() && !a->isSeparator()) enabled << a->text();
            QTest::keyClick(menu, Qt::Key_T);  // "Cu&t"
        }
    });
    QContextMenuEvent menu_event(QContextMenuEvent::Mouse, QPoint(5, 5), notes->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(notes, &menu_event);
    EXPECT_EQ(enabled, (QStringList{"Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"}));
    EXPECT_EQ(installation.Text1(19).Text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Grüße & 5€"));
}

// A tip goes with the window it was shown over, and when the pointer leaves the program.
TEST_F(RealProgram, TheTooltipGoesWhenItsWindowGoesOrThePointerLeaves)
{
    QTest::mouseClick(find<QPushButton>(real->program.init(), "start"), Qt::LeftButton);
    Screens& calc = real->program.screens();
    QWidget* calculator = real->desktop.window(calc);
    auto* unitz = find<QLabel>(calc, "unitz");
    // Hides the tip first, so a true result means that these moves brought it up and not that it
    // was still showing from before.
    auto show_tip = [&] {
        real->desktop.deliver([&] { real->program.help_form().hide(); });
        QTest::mouseMove(unitz, QPoint(10, 5));
        QTest::mouseMove(unitz, QPoint(12, 6));
        return real->program.help_form().Visible();
    };
    // Waits for the form and its window to agree that the tip is gone. The window must exist, so a
    // missing tip does not pass as a hidden one.
    auto tip_gone = [&] {
        return QTest::qWaitFor([&] {
            QWidget* tip = real->desktop.window(real->program.help_form());
            return !real->program.help_form().Visible() && tip && !tip->isVisible();
        });
    };

    ASSERT_TRUE(show_tip());
    // The pointer is really moved away as well, so that its position agrees with the Leave event
    // sent by hand.
    QCursor::setPos(calculator->mapToGlobal(QPoint(-500, -500)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(calculator, &leave);
    EXPECT_TRUE(tip_gone()) << "the pointer left the program";

    ASSERT_TRUE(show_tip());
    real->desktop.deliver([&] { calc.set_window_state(WindowState::minimized); });
    EXPECT_TRUE(tip_gone()) << "minimised";
    // Restored, because the next round needs the label on a normal window again.
    real->desktop.deliver([&] { calc.set_window_state(WindowState::normal); });

    ASSERT_TRUE(show_tip());
    // Comes last, as nothing after it needs the calculator on screen.
    real->desktop.deliver([&] { calc.hide(); });
    EXPECT_TRUE(tip_gone()) << "hidden";
}

// Each box a user types in or reads is told apart by its name, in every window.
TEST_F(RealProgram, EveryBoxHasANameOfItsOwn)
{
    QTest::mouseClick(find<QPushButton>(real->program.init(), "start"), Qt::LeftButton);
    real->desktop.deliver([&] { real->program.throw_form().show(); });
    for (Form* form : {static_cast<Form*>(&real->program.screens()), static_cast<Form*>(&real->program.throw_form())}) {
        QWidget* window = real->desktop.window(*form);
        ASSERT_NE(window, nullptr);
        // Starts afresh for each window: "Height" stands in both the calculator and the
        // installation window, and only a repeat within one window is an error.
        QStringList names;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w)) continue;
            const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
            EXPECT_FALSE(names.contains(name)) << name.toStdString() << " twice in " << form->name();
            names << name;
        }
        // Keeps the test from passing on a window in which no boxes were found at all.
        EXPECT_GE(names.size(), 3) << form->name();
    }
}

// The tip says its text as a tool tip, takes no focus and has a line all round it.
TEST_F(RealProgram, TheTipIsAToolTipWithABorderAllRound)
{
    QTest::mouseClick(find<QPushButton>(real->program.init(), "start"), Qt::LeftButton);
    Screens& calc = real->program.screens();
    auto* unitz = find<QLabel>(calc, "unitz");
    QTest::mouseMove(unitz, QPoint(10, 5));
    QTest::mouseMove(unitz, QPoint(12, 6));
    ASSERT_TRUE(real->program.help_form().Visible());
    auto* tip = static_cast<FormWindow*>(real->desktop.window(real->program.help_form()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tip));
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(tip);
    EXPECT_EQ(said->role(), QAccessible::ToolTip);
    // The words of the tip come from the label's Tag, so the two are compared and no text is fixed
    // here.
    EXPECT_EQ(said->text(QAccessible::Name), to_qstring(calc.unitz.Tag));
    EXPECT_FALSE(said->state().focusable);
    // Without this flag, showing the tip could take the focus from the box being typed in.
    EXPECT_TRUE(tip->windowFlags() & Qt::WindowDoesNotAcceptFocus);

    // The image is examined in device pixels, so the border must reach the outermost row and
    // column at a fractional scale too.
    QImage image = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    const int right = image.width() - 1, bottom = image.height() - 1;
    // Rows 0 and bottom here, then columns 0 and right below, so the corners are tested twice. A
    // grey of 0 means black to within rounding.
    for (int x = 0; x <= right; ++x)
        for (int y : {0, bottom}) EXPECT_EQ(qGray(image.pixel(x, y)), 0) << x << "," << y;
    for (int y = 0; y <= bottom; ++y)
        for (int x : {0, right}) EXPECT_EQ(qGray(image.pixel(x, y)), 0) << x << "," << y;
}

// Tools that read menus without opening them find every item, with its check.
TEST_F(RealProgram, EveryMenuIsWholeOnceTheWindowHasPainted)
{
    QTest::mouseClick(find<QPushButton>(real->program.init(), "start"), Qt::LeftButton);
    Throw& installation = real->program.throw_form();
    real->desktop.deliver([&] { installation.show(); });
    for (Form* form : {static_cast<Form*>(&real->program.screens()), static_cast<Form*>(&installation)}) {
        SCOPED_TRACE(form->name());
        QWidget* window = real->desktop.window(*form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        std::vector<MenuItem*> items;
        // A std::function because the lambda has to call itself. Each item goes into the list
        // before its children, submenus at every depth included.
        std::function<void(const std::vector<MenuItem*>&)> walk = [&](const std::vector<MenuItem*>& level) {
            for (MenuItem* m : level) {
                items.push_back(m);
                walk(m->children());
            }
        };
        walk(form->menu_bar());
        // Guards against an empty menu bar, with which the checks below would have nothing to
        // compare.
        ASSERT_GT(items.size(), 10u);
        // What the accessibility tree holds: each item's name and whether it is checked.
        std::map<QString, bool> seen;
        // Items are keyed by object name, so two items sharing a name would count once and the
        // wait below would come up short.
        std::function<void(QAccessibleInterface*)> read = [&](QAccessibleInterface* node) {
            if (!node) return;
            if ((node->role() == QAccessible::MenuItem || node->role() == QAccessible::Separator) && node->object())
                seen[node->object()->objectName()] = node->state().checked;
            for (int i = 0; i < node->childCount(); ++i) read(node->child(i));
        };
        // Repeated until the tree holds enough items. The map is cleared on every try, so that no
        // check mark from an earlier, half-built state remains.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            seen.clear();
            read(QAccessible::queryAccessibleInterface(window));
            return seen.size() >= items.size();
        }));
        for (const MenuItem* item : items) {
            const auto it = seen.find(to_qstring(item->object_name()));
            // Enough names does not mean the right ones, so each item is looked up. Fatal, because
            // the next line reads through the iterator.
            ASSERT_NE(it, seen.end()) << item->object_name();
            EXPECT_EQ(it->second, item->Checked) << item->object_name();
        }
    }
    // At least one item must be checked, or the comparison above could succeed with every mark
    // false.
    EXPECT_TRUE(installation.menu_item({"mxrfx744", -1}).Checked);
}

// Ctrl+C copies what a box holds selected; with nothing selected it is "&Center of Screen".
TEST_F(RealProgram, CtrlCCopiesASelectionElseMountsTheProjectorAtTheCentre)
{
    QTest::mouseClick(find<QPushButton>(real->program.init(), "start"), Qt::LeftButton);
    Throw& installation = real->program.throw_form();
    // Expert mode is set before the model is chosen; -1 is on and 0 is off, and it is with the
    // mode off that recalculating shows the tip.
    real->desktop.deliver([&] {
        real->program.state.expert_mode = -1;
        installation.show();
        installation.series(1).user_click();
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(real->desktop.window(installation)));
    // The position must start unchecked, or the check after the second Ctrl+C would prove nothing.
    ASSERT_FALSE(installation.position(1).Checked);
    auto* title = find<QLineEdit>(installation, "Text1_10");
    title->setFocus();
    real->desktop.deliver([&] { installation.Text1(10).select_all(); });
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(title, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Enter title here"));
    EXPECT_FALSE(installation.position(1).Checked);

    QGuiApplication::clipboard()->clear();
    // Drops the selection but leaves the focus in the box, so the same key in the same place now
    // has to act as the menu's shortcut.
    real->desktop.deliver([&] { installation.Text1(10).SelLength = 0; });
    QTest::keyClick(title, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(installation.position(1).Checked);
    EXPECT_EQ(installation.position_mode, 1);
    // The clipboard was emptied before this key, so finding it still empty shows that the shortcut
    // copied nothing.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

// Every label, button and frame caption of every window fits its box, five-digit
// millimetres fit the number boxes, and every box shows its whole frame, at the usual scales.
TEST(TextsAndBoxesFit, AtScalesOneOneAndAHalfAndTwo)
{
    // Qt reads QT_SCALE_FACTOR when the application starts, so each scale needs a process of its
    // own.
    for (const char* scale : {"1", "1.5", "2"}) {
        QTemporaryDir folder;
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--clipped-texts"), folder.path()});
        // False as well when the child could not be started, so neither that nor a hang of more
        // than 30 seconds passes unnoticed.
        ASSERT_TRUE(run.waitForFinished(30000)) << scale;
        EXPECT_EQ(run.exitCode(), 0) << scale;
        // Comparing the output with an empty text, instead of only testing for emptiness, puts
        // what the child printed into the failure message.
        EXPECT_EQ(QString::fromUtf8(run.readAllStandardOutput()), QString()) << "at scale " << scale;
    }
}

}  // namespace
}  // namespace lumetra
