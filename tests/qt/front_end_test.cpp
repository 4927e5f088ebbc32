/*
 * Works real Qt widgets with simulated keys and clicks and compares them with the controls behind
 * them, in both directions: input has to reach the handlers, and changes made by the program have
 * to show on the widgets. The fixture opens a DemoForm on a QtDesktop, and code changes go through
 * desktop.deliver, after which the widgets can be checked. Where a click opens a modal form or a
 * message box, the answer is queued first, because that click returns only once the box is closed.
 * Tests without the fixture build their own desktop in a temporary folder, for a second copy,
 * printing and accessible names.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <QTest>
#include <QTimer>

#include <ostream>

#include "demo_form.h"
#include "real_program.h"
#include "qt/form_window.h"
#include "qt/qt_convert.h"
#include "qt/qt_desktop.h"

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand where QString
// is declared, which these macros open if Qt was built in a namespace of its own. With it, a
// failed comparison prints the text readably.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace lumetra {
namespace {

// An about box in the program's style: a button that hides it.
class CloseBox : public Form {
public:
    explicit CloseBox(Desktop& desktop) : Form(desktop, "credits")
    {
        border_style = BorderStyle::fixed_dialog;
        Width = 3000;
        Height = 1200;
        Command6.Caption = "&Close";
        DemoForm::place(Command6, 900, 600, 1200, 400);
        // Hiding is what lets a show_modal on this form return; the form stays loaded.
        Command6.on_click = [this] { hide(); };
    }
    CommandButton Command6{*this, "Command6"};
};

// Calls back when any widget is about to be shown.
class ShowWatch : public QObject {
public:
    // Installed on the application, the filter sees an event before the widget it is meant for
    // does. The destructor takes it out again, so no event reaches a callback whose captured
    // variables are gone.
    explicit ShowWatch(std::function<void(QWidget*)> seen) : seen_(std::move(seen)) { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type check guards the cast, since a QWindow gets Show events as well.
        if (event->type() == QEvent::Show && watched->isWidgetType()) seen_(static_cast<QWidget*>(watched));
        // False lets the event travel on; true would swallow it and disturb the showing that is
        // being watched.
        return false;
    }

private:
    std::function<void(QWidget*)> seen_;
};

class FrontEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        desktop.app.title = "Lumetra";
        desktop.deliver([this] { form.show(); });
        // Looked up after the form has been shown, then waited for, because clicks, grabs and
        // focus need a window that is really on the screen.
        window = desktop.window(form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    template <typename W>
    W* find(const char* name) const
    {
        // Widgets carry their control's name, with the index joined on where there is one: Text1
        // with 19 becomes Text1_19. A miss is reported under that name, but null is still returned
        // and the test goes on.
        W* w = window->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // At 96 dots to the inch a pixel is 1440 / 96 = 15 twips, so 5820 gives 388. The horizontal
    // ratio serves for heights too, which takes for granted that both directions have the same
    // scale.
    int px(float twips) { return qRound(twips / desktop.twips_per_pixel_x()); }

    // Each member leans on those above it, and destruction runs in reverse: the forms go before
    // their desktop, and the desktop before its folder.
    QTemporaryDir folder;
    QtDesktop desktop{options_in(folder.path())};
    DemoForm form{desktop};
    CloseBox about{desktop};
    FormWindow* window = nullptr;
};

TEST_F(FrontEnd, WidgetsCarryTheControlsNamesTextsAndPlaces)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Demo Calculator"));
    EXPECT_EQ(window->client()->size(), QSize(px(5820), px(2565)));

    auto* hite = find<QLineEdit>("hite");
    EXPECT_EQ(hite->text(), QStringLiteral("45"));
    EXPECT_EQ(hite->geometry(), QRect(px(240), px(825), px(915), px(405)));
    EXPECT_TRUE(hite->alignment() & Qt::AlignRight);
    // QFontInfo tells which font is really used, while font() holds the one asked for. The Arial
    // of the form is expected to come out as this family.
    EXPECT_EQ(QFontInfo(hite->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(hite->font().bold());

    auto* caption = find<QLabel>("Label_1");
    EXPECT_EQ(caption->text(), QStringLiteral("&Height"));
    // As the label's buddy the box takes the focus on Alt+H, the letter that the ampersand marks.
    EXPECT_EQ(caption->buddy(), hite);
    EXPECT_EQ(find<QLabel>("unitz")->text(), QStringLiteral("Units:  Inches"));
    EXPECT_EQ(find<QPushButton>("Calc")->text(), QStringLiteral("&Layout"));

    auto* frame = find<QGroupBox>("fraThrow_3");
    EXPECT_EQ(frame->title(), QStringLiteral("Notes"));
    auto* notes = find<QLineEdit>("Text1_19");
    EXPECT_EQ(notes->parentWidget(), frame);
    EXPECT_EQ(notes->pos(), QPoint(px(120), px(300)));

    // An auto-sized label is measured as the widget draws it: nothing is cut off.
    desktop.deliver([this] {
        form.unitz.AutoSize = true;
        form.unitz.set_caption("Units:  Millimeters");
    });
    auto* unitz = find<QLabel>("unitz");
    EXPECT_GE(unitz->width(), unitz->sizeHint().width());
    EXPECT_GE(unitz->height(), unitz->sizeHint().height());

    // The window's icon is the form's picture, changed as the form changes it.
    const qint64 program_icon = window->windowIcon().cacheKey();
    desktop.deliver([this] { form.Icon = "test_block"; });
    EXPECT_FALSE(window->windowIcon().isNull());
    // The key changes with the icon's content, so this proves a replacement, which a check for
    // null alone would not.
    EXPECT_NE(window->windowIcon().cacheKey(), program_icon);

    // Lines, shapes, pictures and timers are no widgets of their own.
    for (const char* painted : {"Line2", "Shape1", "Image1", "Timer3"})
        EXPECT_EQ(window->findChild<QWidget*>(QLatin1String(painted)), nullptr) << painted;
}

TEST_F(FrontEnd, TypedKeysGoThroughTheKeyPressFilter)
{
    auto* hite = find<QLineEdit>("hite");
    // The box holds 45 with the caret at its end: the 7 is appended, the a is dropped and the
    // point passes.
    QTest::keyClicks(hite, "7a.");
    EXPECT_EQ(form.hite.Text(), "457.");
    EXPECT_EQ(hite->text(), QStringLiteral("457."));

    // "457." has four characters, so the 1 is the fifth and last, and the 2 is refused.
    QTest::keyClicks(hite, "12");  // the box takes five characters from the keyboard
    EXPECT_EQ(form.hite.Text(), "457.1");

    QTest::keyClick(hite, Qt::Key_Backspace);
    EXPECT_EQ(hite->text(), QStringLiteral("457."));

    // A paste is typed through the filter: the letter goes, the box's length holds,
    // and the line break neither commits nor goes in.
    QGuiApplication::clipboard()->setText(QStringLiteral("x9\n5"));
    // The 9 is the fifth character again, so there is no room for the 5 after the line break. A
    // break passed on as Enter would show in enters.
    QTest::keyClick(hite, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.hite.Text(), "457.9");
    EXPECT_EQ(form.enters, 0);

    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    auto* notes = find<QLineEdit>("Text1_19");
    QTest::keyClicks(notes, "ok ");
    QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.notes.Text(), "ok 99");
    EXPECT_EQ(notes->text(), QStringLiteral("ok 99"));

    QTest::keyClick(hite, Qt::Key_Return);
    EXPECT_EQ(form.enters, 1);
    EXPECT_EQ(form.hite.Text(), "457.9");

    // Selecting with the keyboard is the widget's; the control learns of it.
    QTest::keyClick(hite, Qt::Key_Home);
    // Selects the leading 4 of 457.9, which the 8 typed next replaces to give 857.9.
    QTest::keyClick(hite, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(form.hite.SelStart, 0);
    EXPECT_EQ(form.hite.SelLength, 1);
    QTest::keyClick(hite, Qt::Key_8);
    EXPECT_EQ(form.hite.Text(), "857.9");
}

TEST_F(FrontEnd, AClickKeepsWhatGotFocusSelectedAndABoxWithoutTheFocusHidesItsSelection)
{
    desktop.deliver([this] { form.Wid.set_text("80"); });
    // The focus arrives before the click has done its own work, and placing a caret then would
    // undo this selection at once.
    form.Wid.on_got_focus = [this] { form.Wid.select_all(); };
    // A widget reports the focus only in an active window, so the checks below need this and the
    // wait.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* wid = find<QLineEdit>("Wid");
    // Three pixels from the left edge: a click that places the caret puts it at 0 there, which is
    // easily told from a text still selected as a whole.
    const QPoint left_end(3, wid->height() / 2);
    QTest::mouseClick(wid, Qt::LeftButton, {}, left_end);
    ASSERT_TRUE(wid->hasFocus());
    EXPECT_EQ(wid->selectedText(), QStringLiteral("80")) << "the click that brought the focus places no caret";
    // The 9 replaces the selected 80, which leaves one character; that is the length of 1 the
    // control still reports at the end.
    QTest::keyClicks(wid, "9");
    EXPECT_EQ(form.Wid.Text(), "9");
    QTest::mouseClick(wid, Qt::LeftButton, {}, left_end);
    EXPECT_EQ(form.Wid.SelStart, 0) << "with the focus there, a click places the caret";
    EXPECT_EQ(form.Wid.SelLength, 0);

    desktop.deliver([this] { form.Wid.select_all(); });
    EXPECT_TRUE(wid->hasSelectedText());
    QTest::mouseClick(find<QLineEdit>("hite"), Qt::LeftButton);
    EXPECT_FALSE(wid->hasSelectedText()) << "a selection shows only with the focus";
    EXPECT_EQ(form.Wid.SelLength, 1) << "and the control keeps it";
}

TEST_F(FrontEnd, AMultiLineBoxShowsItsLineCentredWithoutScrollBarsAndFeelsTheMouse)
{
    auto* box = find<QPlainTextEdit>("hdimbox");
    EXPECT_EQ(box->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    // A cursor at the end of the text stands where the line ends. Its rectangle is in the
    // viewport's coordinates, so it can be held directly against the viewport's own area.
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect(end))) << "the whole line is in view";
    EXPECT_EQ(box->viewport()->width(), box->contentsRect().width()) << "no scroll bar takes room";
    // In a scrolling widget the viewport gets the mouse, not the box around it, so the moves are
    // sent there.
    QTest::mouseMove(box->viewport(), QPoint(10, 5));
    QTest::mouseMove(box->viewport(), QPoint(12, 6));
    EXPECT_GT(form.box_moves, 0) << "the mouse over the box reaches its control";
}

TEST_F(FrontEnd, AMenuShortcutComesBeforeABoxsEditingKeyButCopyOfASelection)
{
    desktop.deliver([this] {
        // Ctrl+C goes to the item that counts exits and Ctrl+A to the one that counts unit_clicks,
        // so the counters tell whether the menu or the box got a key.
        form.exit_item.Shortcut = "Ctrl+C";
        form.units_inches.Shortcut = "Ctrl+A";
        form.notes.set_text("ok");
    });
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* notes = find<QLineEdit>("Text1_19");
    notes->setFocus();
    desktop.deliver([this] { form.notes.SelLength = 0; });
    // Emptied first, so that an empty clipboard after the key proves that the box copied nothing.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(notes, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(form.exits, 1) << "nothing selected: the menu item";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());

    desktop.deliver([this] { form.notes.select_all(); });
    QTest::keyClick(notes, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(form.exits, 1) << "a selection: copied instead";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ok"));
    QTest::keyClick(notes, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form.unit_clicks, 1) << "another editing key still picks its menu item";

    QGuiApplication::clipboard()->clear();
    desktop.deliver([this] {
        // Only the parent menu is disabled; the item's own Enabled stays true, yet it must not
        // take the key.
        form.file_menu.Enabled = false;
        form.notes.SelLength = 0;
    });
    QTest::keyClick(notes, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(form.exits, 1) << "an item that cannot act leaves the key to the box";
}

TEST_F(FrontEnd, AFrameIsDrawnInItsOwnColourWithTheCaptionOnItsBorder)
{
    const QImage image = window->client()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // A grab is in device pixels while the places are in widget pixels: at a ratio of 2, the point
    // (10, 5) is read at (20, 10).
    auto pixel = [&](int x, int y) { return image.pixelColor(QPoint(x, y) * ratio); };
    // The row at 1300 + 900 is the first one below the frame, so the frame's last row is one less.
    const int left = px(120), top = px(1300), bottom = px(1300 + 900) - 1;
    const QColor face = qt_color(colors::button_face);
    // This point is also within the form's blue shape, which spans 1700 to 2300 across and 900 to
    // 1500 down. A frame that let the drawing behind it through would be blue here.
    EXPECT_EQ(pixel(px(2000), px(1450)), face) << "no shaded field inside the frame";
    EXPECT_NE(pixel(left, (top + bottom) / 2), face) << "the border runs down the frame's left edge";
    EXPECT_NE(pixel(px(2000), bottom - 1), face) << "and along its bottom";
    // The top border passes behind the caption, half a line down.
    const int caption_middle = top + QFontMetrics(find<QGroupBox>("fraThrow_3")->font()).height() / 2;
    EXPECT_NE(pixel(px(2000), caption_middle), face);
    // The frame's topmost row lies above the border and in front of the blue shape as well, so the
    // plain face colour is again the proof that the frame covers it.
    EXPECT_EQ(pixel(px(2000), top), face);
}

TEST_F(FrontEnd, AButtonClickRunsItsHandlerAndEveryWidgetFollows)
{
    QTest::mouseClick(find<QPushButton>("Calc"), Qt::LeftButton);
    EXPECT_EQ(form.calc_clicks, 1);
    EXPECT_EQ(find<QLabel>("unitz")->text(), QStringLiteral("Units:  Feet"));
    // Eight characters stand in a box whose MaxLength is 5, so the limit must not be applied when
    // the widget is brought up to date.
    EXPECT_EQ(find<QLineEdit>("hite")->text(), QStringLiteral("12345678")) << "a text set by code is never cut";

    QTest::mousePress(find<QLineEdit>("hite"), Qt::LeftButton, Qt::ShiftModifier);
    // An assertion, because the next two lines read the first element, which an empty vector does
    // not have.
    ASSERT_EQ(form.mouse_downs.size(), 1u);
    EXPECT_EQ(form.mouse_downs[0].button, mouse::left);
    EXPECT_EQ(form.mouse_downs[0].shift, shift_keys::shift);

    // A disabled control ignores the user, and shows it.
    desktop.deliver([this] { form.Calc.Enabled = false; });
    EXPECT_FALSE(find<QPushButton>("Calc")->isEnabled());
    QTest::mouseClick(find<QPushButton>("Calc"), Qt::LeftButton);
    EXPECT_EQ(form.calc_clicks, 1);
}

TEST_F(FrontEnd, ListsScrollBarsAndSpinButtonsReportTheUsersChoice)
{
    auto* series = find<QComboBox>("series");
    ASSERT_EQ(series->count(), 2);
    EXPECT_EQ(series->currentIndex(), -1);
    // From -1, no choice, Down goes to the first entry, and its index 0 is what the handler
    // records.
    QTest::keyClick(series, Qt::Key_Down);
    EXPECT_EQ(form.picks, std::vector<int>{0});
    desktop.deliver([this] { form.series.set_list_index(1); });
    EXPECT_EQ(series->currentText(), QStringLiteral("MXR-FX744"));
    // The list drops down in the box's font, whether that changed before the list
    // first opened or after.
    desktop.deliver([this] { form.series.font.size = 12; });
    series->showPopup();
    ASSERT_TRUE(series->view()->isVisible());
    EXPECT_EQ(series->view()->model()->rowCount(), 2);
    EXPECT_EQ(series->view()->font().pointSizeF(), series->font().pointSizeF());
    series->hidePopup();
    desktop.deliver([this] { form.series.font.bold = true; });
    EXPECT_TRUE(series->view()->font().bold());

    auto* pages = find<QScrollBar>("HScroll1");
    EXPECT_EQ(pages->value(), 1);
    // Moves the bar by a single step as its arrow does, from 1 to 2, and reports the change as the
    // user's.
    pages->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form.page_changes, std::vector<int>{2});
    // From here the handler itself moves the bar: the step from 2 to 3 makes it set 9. The widget
    // has to end on 9 and not fall back to the 3 that the user's step was bringing.
    form.pages.on_change = [this] {
        form.page_changes.push_back(form.pages.Value());
        if (form.pages.Value() == 3) form.pages.set_value(9);  // the handler has the last word
    };
    pages->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(pages->value(), 9);

    // One control is shown as a widget with two buttons, which are told apart by their object
    // names.
    auto* spin = find<QWidget>("ScreenSpinner_0");
    // One click up and two down, so that swapped handlers would give different counts.
    QTest::mouseClick(spin->findChild<QToolButton*>(QStringLiteral("up")), Qt::LeftButton);
    QTest::mouseClick(spin->findChild<QToolButton*>(QStringLiteral("down")), Qt::LeftButton);
    QTest::mouseClick(spin->findChild<QToolButton*>(QStringLiteral("down")), Qt::LeftButton);
    EXPECT_EQ(form.spins_up, 1);
    EXPECT_EQ(form.spins_down, 2);
}

TEST_F(FrontEnd, ATopmostWindowStaysInPlaceAndATipStaysUp)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QPoint place = window->pos();
    // Changing the flags of a Qt window hides it, and showing it again may move it, hence the
    // checks on visibility and place.
    desktop.set_topmost(form, true);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), place);

    // Shown without activation, a window is still shown (which window gets the
    // focus is the window system's, and the offscreen one activates every window).
    desktop.deliver([this] { about.load(); });
    desktop.show_without_activating(about);
    EXPECT_TRUE(desktop.window(about)->isVisible());
    EXPECT_EQ(desktop.window(about)->windowHandle()->transientParent(), window->windowHandle())
        << "the tip stays above the window it was shown over";
    // Bringing the widgets in line with their forms must not hide this window, although the form's
    // own Visible is not set when the desktop shows it directly.
    desktop.sync_all();
    EXPECT_TRUE(desktop.window(about)->isVisible()) << "the form does not count itself visible, yet the window stays";
}

TEST_F(FrontEnd, TheWindowPaintsItsGraphicsInTwips)
{
    const QImage image = window->client()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size() / ratio, QSize(px(5820), px(2565)));
    // Takes a place in the form's twips, so points can be compared with the numbers in DemoForm.
    auto pixel = [&](float x_twips, float y_twips) { return image.pixelColor(QPoint(px(x_twips), px(y_twips)) * ratio); };
    // The points lie well inside what is drawn: the line runs from 100 to 5000 at a height of
    // 2300, the square spans 1700 to 2300 by 900 to 1500, and (3200, 1200) is the middle of the
    // picture.
    EXPECT_EQ(pixel(2000, 2300), QColor(255, 0, 0)) << "the floor line";
    EXPECT_EQ(pixel(2000, 1200), QColor(0, 0, 255)) << "the filled shape";
    EXPECT_EQ(pixel(3200, 1200), QColor(0, 192, 0)) << "the stretched picture";

    desktop.deliver([this] { form.floor_line.Visible = false; });
    // The first image is a snapshot and does not change, so the hidden line needs a new grab.
    const QImage after = window->client()->grab().toImage();
    EXPECT_NE(after.pixelColor(QPoint(px(2000), px(2300)) * ratio), QColor(255, 0, 0));
}

TEST_F(FrontEnd, MenusShowChecksShortcutsAndEnabledItems)
{
    QAction* inches = desktop.action(form.units_inches);
    QAction* feet = desktop.action(form.units_feet);
    ASSERT_TRUE(inches && feet);
    EXPECT_EQ(inches->objectName(), QStringLiteral("units_0"));
    EXPECT_EQ(inches->text(), QStringLiteral("&Inches"));
    EXPECT_EQ(inches->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_TRUE(inches->isChecked());
    EXPECT_FALSE(feet->isEnabled());
    EXPECT_TRUE(desktop.action(form.separator)->isSeparator());
    EXPECT_EQ(find<QMenu>("mnuFile")->title(), QStringLiteral("&File"));

    // The check mark is the program's to set; a click only reaches the handler.
    inches->trigger();
    EXPECT_EQ(form.unit_clicks, 1);
    // Qt flips the mark of a checkable action when it is triggered. This one was set and the
    // handler leaves Checked alone, so the flip has to be undone.
    EXPECT_TRUE(inches->isChecked());
    desktop.deliver([this] {
        form.units_inches.Checked = false;
        form.units_feet.Checked = true;
        form.units_feet.Enabled = true;
    });
    EXPECT_FALSE(inches->isChecked());
    EXPECT_TRUE(feet->isChecked() && feet->isEnabled());

    // A shortcut is matched only in the active window, so the Ctrl+Q below depends on this.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(form.exits, 1);

    desktop.deliver([this] { form.file_menu.Enabled = false; });
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(form.exits, 1) << "an item under a disabled menu does nothing";
}

TEST_F(FrontEnd, ScreenReadersReadCaptionsAndNames)
{
    // The name is what is read aloud, without the ampersand of the caption. The description is the
    // control's own name, which is given out only while LUMETRA_ACCESSIBLE_IDS is set, so this
    // test needs that variable in its environment.
    struct Expected {
        QObject* object;
        const char* name;
        const char* description;
    };
    const Expected cases[] = {
        {find<QLineEdit>("hite"), "Height", "hite"},
        {find<QLineEdit>("Wid"), "Width", "Wid"},
        {find<QLabel>("unitz"), "Units:  Inches", "unitz"},
        {find<QPushButton>("Calc"), "Layout", "Calc"},
        {find<QLineEdit>("Text1_19"), "Notes", "Text1_19"},  // a box alone in a frame goes by the frame's caption
        {find<QWidget>("ScreenSpinner_0")->findChild<QToolButton*>(QStringLiteral("up")), "Height up", "ScreenSpinner_0"},
        {find<QWidget>("ScreenSpinner_0")->findChild<QToolButton*>(QStringLiteral("down")), "Height down", "ScreenSpinner_0"},
        {desktop.action(form.exit_item), "Exit", "mnuExit"},
        {window, "Demo Calculator", "Demo"},
    };
    for (const Expected& e : cases) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(e.object);
        ASSERT_NE(iface, nullptr) << e.description;
        EXPECT_EQ(iface->text(QAccessible::Name), QLatin1String(e.name)) << e.description;
        EXPECT_EQ(iface->text(QAccessible::Description), QLatin1String(e.description));
    }
    // The caption label's new text is what the box is called from then on.
    desktop.deliver([this] { form.captions(1).set_caption("&Height: Ft"); });
    // The interface is queried afresh, and the text is the box's, not the label's: a new caption
    // has to be carried over to the box it names.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(find<QLineEdit>("hite"))->text(QAccessible::Name),
              QStringLiteral("Height: Ft"));
}

// Without the variable a screen reader hears captions only, never a program name.
TEST(ScreenReaderNames, ProgramNamesStayInternalUnlessAsked)
{
    const QByteArray before = qgetenv("LUMETRA_ACCESSIBLE_IDS");
    // Taken away before the desktop and the form are made, so they cannot find it at any point of
    // their lives.
    qunsetenv("LUMETRA_ACCESSIBLE_IDS");
    {
        // The inner block ends the form and the desktop before the variable is put back.
        QTemporaryDir folder;
        QtDesktop desktop(options_in(folder.path()));
        DemoForm form(desktop);
        desktop.deliver([&] {
            form.captions(2).set_caption("");
            form.show();
        });
        QWidget* window = desktop.window(form);
        for (const char* name : {"hite", "Label_2", "Calc", "fraThrow_3"}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(QLatin1String(name)));
            ASSERT_NE(iface, nullptr) << name;
            EXPECT_EQ(iface->text(QAccessible::Description), QString()) << name;
        }
        EXPECT_EQ(QAccessible::queryAccessibleInterface(desktop.action(form.exit_item))->text(QAccessible::Description), QString());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(QStringLiteral("Label_2")))->text(QAccessible::Name),
                  QString())
            << "an empty label is not announced by its name";
    }
    qputenv("LUMETRA_ACCESSIBLE_IDS", before);
}

TEST_F(FrontEnd, AModalFormRunsUntilItIsHidden)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    bool returned = false, modal_seen = false, owned = false;
    // Replaces the form's counting handler. The call to show_modal holds this handler until the
    // box is hidden, so the last two lines run only after that.
    form.Calc.on_click = [&] {
        about.show_modal();
        returned = true;
        form.unitz.set_caption("back");
    };
    // Queued before the click that opens the box: that click is still waiting when this runs,
    // inside the event loop of the modal form.
    QTimer::singleShot(0, [&] {
        QWidget* box = desktop.window(about);
        // That returned is still false shows the caller being held, and not merely a window left
        // open behind it.
        modal_seen = box && box->isVisible() && box->windowModality() == Qt::ApplicationModal && !returned;
        // A dialog of the window it was opened from, which the window system keeps above it.
        owned = box && box->windowType() == Qt::Dialog && box->windowHandle()->transientParent() == window->windowHandle();
        // The close button hides its form, which ends the modal run and lets the outer click
        // return.
        QTest::mouseClick(desktop.widget(about.Command6), Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>("Calc"), Qt::LeftButton);
    EXPECT_TRUE(modal_seen);
    EXPECT_TRUE(owned);
    EXPECT_TRUE(returned);
    EXPECT_FALSE(desktop.window(about)->isVisible());
    EXPECT_EQ(find<QLabel>("unitz")->text(), QStringLiteral("back"));
}

TEST_F(FrontEnd, MessageBoxesShowTheProgramsTextButtonsAndTitle)
{
    // Starts as an answer the test does not expect, so a result that is never assigned fails the
    // check.
    MsgResult answer = MsgResult::ok;
    QString title, text, label_meanwhile;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    form.Calc.on_click = [&] {
        form.unitz.set_caption("asking");
        // With an empty title the box takes the program's, which SetUp set to Lumetra. The line
        // break of two characters comes out as a single newline.
        answer = desktop.message_box("First line\r\nSecond line", MsgButtons::yes_no, MsgIcon::question, "");
    };
    // What the window shows at the moment the box appears, before anything else runs.
    ShowWatch watch([&](QWidget* shown) {
        // Only the first message box counts. The handler has not returned yet, so the new caption
        // can be on the label only if message_box updated the widgets itself.
        if (qobject_cast<QMessageBox*>(shown) && label_meanwhile.isEmpty()) label_meanwhile = find<QLabel>("unitz")->text();
    });
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Pressing the box's own button ends its loop and makes the answer no.
        box->button(QMessageBox::No)->click();
    });
    QTest::mouseClick(find<QPushButton>("Calc"), Qt::LeftButton);
    EXPECT_EQ(answer, MsgResult::no);
    EXPECT_EQ(title, QStringLiteral("Lumetra"));
    EXPECT_EQ(text, QStringLiteral("First line\nSecond line"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(label_meanwhile, QStringLiteral("asking")) << "widgets are brought up to date before a box opens";
}

TEST_F(FrontEnd, EndingTheProgramUnwindsEveryNestedRun)
{
    bool after_modal = false;
    // The program ends two runs deep, in the loop of the modal form that this handler opened. The
    // rest of the handler must not run, so after_modal has to stay false.
    form.Calc.on_click = [&] {
        about.show_modal();
        after_modal = true;
    };
    // Takes the place of the handler that hides the form, so only the end of the program can close
    // it.
    about.Command6.on_click = [&] { end_program(desktop); };
    QTimer::singleShot(0, [&] { QTest::mouseClick(desktop.widget(about.Command6), Qt::LeftButton); });
    QTest::mouseClick(find<QPushButton>("Calc"), Qt::LeftButton);
    EXPECT_TRUE(desktop.ended());
    EXPECT_FALSE(after_modal);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(desktop.window(about)->isVisible());
    // Ending in this way is not a failure, so no error may be recorded for it.
    EXPECT_EQ(desktop.last_error(), "");
}

TEST_F(FrontEnd, TimersTickWhileEnabledWithAnInterval)
{
    // Six intervals of 10 ms go by without a tick, as the timer has an interval but is not
    // enabled.
    EXPECT_FALSE(QTest::qWaitFor([&] { return form.ticks > 0; }, 60));
    desktop.deliver([this] { form.ticker.Enabled = true; });
    // The wait ends with the third tick; the five seconds are only a limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.ticks >= 3; }, 5000));
    desktop.deliver([this] { form.ticker.Enabled = false; });
    // Read after the timer was turned off, so ticks that came before do not count against it.
    const int ticks = form.ticks;
    QTest::qWait(60);
    EXPECT_EQ(form.ticks, ticks);
}

// ---------------------------------------------------------------------------

int run_second_copy(const QString& folder, const QString& mode = QStringLiteral("--second-copy"))
{
    // Starts this same test program again with a mode and the shared folder as arguments and
    // returns its exit code. A copy that is still running after 20 seconds is killed and gives -1,
    // and one that crashed gives -2.
    QProcess copy;
    copy.start(QCoreApplication::applicationFilePath(), {mode, folder});
    // Our own events go on meanwhile: the first copy has to answer.
    if (!QTest::qWaitFor([&] { return copy.state() == QProcess::NotRunning; }, 20000)) {
        copy.kill();
        copy.waitForFinished();
        return -1;
    }
    return copy.exitStatus() == QProcess::NormalExit ? copy.exitCode() : -2;
}

TEST(SingleInstance, ASecondStartRestoresTheFirstCopysWindowAndEnds)
{
    QTemporaryDir folder;
    QtDesktop desktop(options_in(folder.path()));
    DemoForm form(desktop);
    ASSERT_FALSE(desktop.previous_instance());
    desktop.deliver([&] { form.show(); });
    desktop.deliver([&] { form.set_window_state(WindowState::minimized); });
    ASSERT_TRUE(desktop.window(form)->isMinimized());
    // Read once the window is minimized, so only a resize that comes with the restoring can raise
    // the count.
    const int resizes = form.resizes;

    EXPECT_EQ(run_second_copy(folder.path()), 0) << "the second copy found the first and was answered";
    EXPECT_FALSE(desktop.window(form)->isMinimized());
    EXPECT_EQ(form.window_state(), WindowState::normal);
    EXPECT_GT(form.resizes, resizes);
}

TEST(SingleInstance, ALockAndSocketLeftByACrashDoNotBlockTheNextStart)
{
    QTemporaryDir folder;
    // The -2 says the copy really crashed instead of leaving in order. The two assertions after it
    // make sure that its files are still there, without which the rest would prove nothing.
    EXPECT_EQ(run_second_copy(folder.path(), QStringLiteral("--crash-holding-lock")), -2);
    ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("lumetra.lock"))));
    ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("lumetra.socket"))));

    QtDesktop desktop(options_in(folder.path()));
    EXPECT_FALSE(desktop.previous_instance()) << "the crashed copy's lock is free again";
    // Answering means that the new first copy could take over the socket although the old file was
    // in its way.
    EXPECT_EQ(run_second_copy(folder.path()), 0) << "and the new first copy answers on the socket";
}

TEST(Printing, EachPageOfADocumentGoesToThePdf)
{
    QTemporaryDir folder;
    QtDesktop desktop(options_in(folder.path()));
    Printer& printer = desktop.printer();
    printer.set_Orientation(orientations::landscape);
    printer.set_ColorMode(color_modes::monochrome);
    EXPECT_GT(printer.ScaleWidth(), printer.ScaleHeight());
    // From here the page measures 9000 by 6000 in units of its own, so the line below runs from
    // corner to corner whatever the paper.
    printer.set_ScaleWidth(9000);
    printer.set_ScaleHeight(6000);
    printer.DrawStyle = draw_styles::dash;
    printer.Line(0, 0, 9000, 6000);
    printer.CurrentX = 100;
    printer.CurrentY = 100;
    printer.Print("Page one");
    printer.set_viewport_extent(400, 200);
    printer.play_picture("test_block");
    // Closes the first page; the box goes on the second, and EndDoc finishes the file, which is
    // therefore read only after it.
    printer.NewPage();
    printer.Box(100, 100, 4000, 3000);
    printer.EndDoc();

    QFile pdf(folder.filePath(QStringLiteral("out.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The newline belongs to the pattern: the page tree is of type /Pages and would be counted as
    // a third match without it.
    EXPECT_EQ(bytes.count("/Type /Page\n"), 2);
}

TEST(FileDialogFilters, PairsBecomeNameFilters)
{
    struct Case {
        const char* filter;
        QStringList expected;
    };
    // Descriptions and patterns take turns between the bars, and semicolons between patterns
    // become the spaces Qt wants. Patterns that the description already shows in brackets are not
    // added twice, a lone pattern stands as it is, and an empty filter gives an empty list.
    const Case cases[] = {
        {"Project files (*.lmt)|*.lmt", {"Project files (*.lmt)"}},
        {"Projects|*.lmt|All files|*.*", {"Projects (*.lmt)", "All files (*.*)"}},
        {"Pictures|*.svg;*.png", {"Pictures (*.svg *.png)"}},
        {"*.lmt", {"*.lmt"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(qt_name_filters(c.filter), c.expected) << c.filter;
}

}  // namespace
}  // namespace lumetra

namespace lumetra {
namespace {

// Two buttons and no timer: nothing brings its window up to date while it is hidden.
class TwoButtons : public Form {
public:
    explicit TwoButtons(Desktop& desktop) : Form(desktop, "tip")
    {
        DemoForm::place(ok, 200, 600, 1200, 400);
        DemoForm::place(more, 1600, 600, 1200, 400);
    }
    // Declared before the other button and placed left of it: this is the control a freshly loaded
    // form is expected to start on.
    CommandButton ok{*this, "ok"};
    CommandButton more{*this, "more"};
};

// A tip's OK hides it and its caller unloads it afterwards: shown again, the form
// starts on its first control. A form only hidden keeps its focus.
TEST_F(FrontEnd, AFormLoadedAgainStartsOnItsFirstControl)
{
    TwoButtons tip(desktop);
    // Shows the form, moves the focus to the second button, takes the form away in the given
    // manner and shows it again, then returns the name of the widget that has the focus.
    auto focus_after = [&](const std::function<void()>& away) {
        desktop.deliver([&] { tip.show(); });
        QWidget* shown = desktop.window(tip);
        shown->findChild<QPushButton*>(QStringLiteral("more"))->setFocus(Qt::TabFocusReason);
        desktop.deliver(away);
        desktop.deliver([&] { tip.show(); });
        // The window remembers its focus widget even while it is not active, so the result does
        // not depend on activation as hasFocus would.
        const QWidget* focus = shown->focusWidget();
        return focus ? focus->objectName() : QString();
    };
    EXPECT_EQ(focus_after([&] { tip.hide(); }), QStringLiteral("more"));
    // Hidden first and unloaded second, in the order a tip and its caller do it; the unloading
    // alone makes the difference to the case above.
    EXPECT_EQ(focus_after([&] {
                  tip.hide();
                  tip.unload();
              }),
              QStringLiteral("ok"));
}

// The program hiding a window goes on with its handler before the tip over that
// window goes with it.
TEST_F(FrontEnd, ATipGoesWithItsWindowAfterTheHandlerThatHidItReturns)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The form's window is active at this moment, which makes it the one the tip is shown over and
    // has to go with.
    desktop.deliver([this] { about.show_without_activating(); });
    ASSERT_TRUE(desktop.window(about)->isVisible());
    bool tip_up_in_handler = false;
    desktop.deliver([&] {
        form.hide();
        // Read in the same delivery, straight after the hiding: the tip may be taken down only
        // once this handler has returned.
        tip_up_in_handler = about.Visible();
    });
    EXPECT_TRUE(tip_up_in_handler);
    // The tip goes at some later event, so it is waited for. Both sides are checked, since a
    // window closed on its own would leave the form counting itself visible.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !about.Visible() && !desktop.window(about)->isVisible(); }));
}

}  // namespace
}  // namespace lumetra
