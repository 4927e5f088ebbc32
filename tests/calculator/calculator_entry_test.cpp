/*
 * Drives the calculator's size boxes, units, spinners and buttons as a user would and checks the
 * sizes, captions and messages that result. Typing puts one box into editing and disables the
 * other two; Enter or the Calc button commits it, converts it to inches and recomputes the other
 * sizes from the aspect ratio. Determine Aspect Ratio mode works the other way round: two sizes
 * are entered and the aspect and third size follow. The tests share the started program's state,
 * so rows of a table run one after another on the same screen.
 */
#include "support/user_driver.h"

namespace lumetra::testing {
namespace {

class Entry : public StartedProgram {
protected:
    // The cast is unchecked, so the name must belong to a text box.
    TextBox& box(const std::string& name) { return static_cast<TextBox&>(*screens().find_control(name)); }
};

// The Calc caption tells which action the button will take: ReCalculate while a box is being
// edited, Layout once it is committed. From 72 inches at 16:9 the width is 72 * 16 / 9 = 128 and
// the diagonal 146.86, kept as 147.
TEST_F(Entry, TypingStartsEditingAndEnterCommits)
{
    Screens& calc = screens();
    type(calc.hite, "72");
    EXPECT_EQ(calc.Calc.Caption, "&ReCalculate");
    EXPECT_FALSE(calc.Wid.Enabled);
    EXPECT_FALSE(calc.diag.Enabled);
    press_enter(calc.hite);
    EXPECT_EQ(calc.Calc.Caption, "&Layout");
    EXPECT_EQ(desktop.focused, &calc.Calc);
    EXPECT_TRUE(calc.Wid.Enabled && calc.diag.Enabled);
    EXPECT_FLOAT_EQ(state().screen_width, 128);
    EXPECT_EQ(state().screen_diagonal, 147);
    EXPECT_EQ(calc.hite.Text(), "72");
    EXPECT_EQ(calc.Wid.Text(), "128");
    EXPECT_EQ(calc.diag.Text(), "147");
}

TEST_F(Entry, KeyFilterDropsEverythingButDigitsPointSlashAndBackspace)
{
    Screens& calc = screens();
    calc.hite.select_all();
    // The letters, the minus sign and the space are dropped one key at a time, so 7 and 2 end up
    // side by side.
    type(calc.hite, "a7-2 x");
    EXPECT_EQ(calc.hite.Text(), "72");
    calc.hite.user_type(keys::backspace);
    EXPECT_EQ(calc.hite.Text(), "7");
}

// The box, the unit it is set to and the text typed, with the sizes expected in inches whatever
// the unit.
struct CommitCase {
    const char* box;
    std::int16_t unit;
    const char* text;
    float height, width;
    std::int16_t diagonal;
};

TEST_F(Entry, CommitReadsTheBoxInItsOwnUnit)
{
    // 6.5 feet is 78 inches, which gives a height of 78 * 9 / 16 = 43.875 and a diagonal of 89.49,
    // kept as 89. An empty box is not an error: it commits a default of 60 for the height, 80 for
    // the width or 100 for the diagonal.
    const CommitCase cases[] = {
        {"Wid", in_feet, "6.5", 43.875f, 78, 89},
        {"hite", in_millimetres, "1143", 45, 80, 92},
        {"diag", in_inches, "", 49.026f, 87.157f, 100},
        {"hite", in_inches, "", 60, 106.6667f, 122},
        {"Wid", in_inches, "", 45, 80, 92},
        {"diag", in_feet, "10", 58.8314f, 104.5891f, 120},
    };
    for (const auto& c : cases) {
        // Returns to the 16:9 preset before each row, as the expected sizes all rest on that
        // aspect.
        click(screens().size(2));
        // The box units are written straight into the state, so the display unit stays as it was;
        // the commit has to go by the unit of the box.
        state().height_unit = state().width_unit = state().diagonal_unit = c.unit;
        TextBox& b = box(c.box);
        b.set_text("");
        type_and_enter(b, c.text);
        EXPECT_NEAR(state().screen_height, c.height, 1e-3) << c.box << " " << c.text;
        EXPECT_NEAR(state().screen_width, c.width, 1e-3) << c.box << " " << c.text;
        EXPECT_EQ(state().screen_diagonal, c.diagonal) << c.box << " " << c.text;
    }
}

TEST_F(Entry, TextThatIsNoNumberIsRefusedAndNothingChanges)
{
    Screens& calc = screens();
    calc.hite.select_all();
    // The key filter lets the slash through, so it is the commit that refuses this text. It then
    // puts the old 45 back in the box and leaves editing.
    type(calc.hite, "1/2");
    press_enter(calc.hite);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Please enter a number.");
    EXPECT_EQ(desktop.messages()[0].icon, MsgIcon::critical);
    EXPECT_EQ(desktop.messages()[0].title, "Lumetra");
    EXPECT_FLOAT_EQ(state().screen_height, 45);
    EXPECT_EQ(calc.hite.Text(), "45");
    EXPECT_EQ(calc.Calc.Caption, "&Layout");
    EXPECT_TRUE(calc.Wid.Enabled && calc.diag.Enabled);
}

// A unit code outside the three (as a stored page may carry) stores nothing on Enter,
// and the Determine Aspect Ratio mode reads the box's number unconverted.
TEST_F(Entry, ABoxInAnUnknownUnitKeepsItsSize)
{
    Screens& calc = screens();
    state().width_unit = 7;
    calc.Wid.select_all();
    type_and_enter(calc.Wid, "160");
    EXPECT_FLOAT_EQ(state().screen_width, 80);
    EXPECT_FLOAT_EQ(state().screen_height, 45);
    EXPECT_EQ(calc.Calc.Caption, "&Layout");
    EXPECT_TRUE(calc.hite.Enabled && calc.diag.Enabled);

    click(calc.FigureAspect);
    calc.Wid.select_all();
    type(calc.Wid, "100");
    calc.hite.select_all();
    type(calc.hite, "50");
    click(calc.Calc);
    EXPECT_EQ(state().aspect_ratio, 2.0f);
}

// Sizes are held in inches, so a feet entry is multiplied by 12 and divided again for display.
// 2.25 feet is exactly 27 inches and its half rounds up to 2.3. 3.65 feet becomes 43.8, whose
// nearest float lies slightly below it, yet the box must still show 3.7.
TEST_F(Entry, FeetBoxesShowTheFloatTheyHoldAsItReads)
{
    Screens& calc = screens();
    click(calc.units(1));
    const std::pair<const char*, const char*> cases[] = {{"3.65", "3.7"}, {"2.25", "2.3"}};
    for (const auto& [typed, shown] : cases) {
        for (TextBox* box : {&calc.hite, &calc.Wid}) {
            box->select_all();
            type_and_enter(*box, typed);
            EXPECT_EQ(box->Text(), shown) << box->name() << " " << typed;
        }
    }
}

// The diagonal is a 16-bit integer with a maximum of 32767. A larger one resets the screen to 60 x
// 80 with diagonal 100, not to the sizes held before, and shows no message.
TEST_F(Entry, ADiagonalBeyondSixteenBitsResetsTheScreen)
{
    Screens& calc = screens();
    calc.diag.select_all();
    type_and_enter(calc.diag, "40000");
    EXPECT_FLOAT_EQ(state().screen_height, 60);
    EXPECT_FLOAT_EQ(state().screen_width, 80);
    EXPECT_EQ(state().screen_diagonal, 100);
    EXPECT_EQ(calc.diag.Text(), "100");
    calc.hite.select_all();
    // This number is beyond the largest float, about 3.4e38, and must be absorbed just as quietly.
    type_and_enter(calc.hite, "99999999999999999999999999999999999999999999");
    EXPECT_EQ(state().screen_diagonal, 100);
    EXPECT_TRUE(desktop.messages().empty());
}

// While a box is being edited the button only commits it: 160 * 9 / 16 = 90. The installation
// window stays closed until a press under the Layout caption.
TEST_F(Entry, CalcButtonCommitsTheBoxBeingEdited)
{
    Screens& calc = screens();
    calc.Wid.select_all();
    type(calc.Wid, "160");
    click(calc.Calc);
    EXPECT_FLOAT_EQ(state().screen_height, 90);
    EXPECT_EQ(calc.Calc.Caption, "&Layout");
    EXPECT_FALSE(installation().Visible());
}

TEST_F(Entry, ShiftClickCyclesOneBoxUnit)
{
    Screens& calc = screens();
    // The order is inches, feet, millimetres and back to inches. The label names the unit while
    // the box has been given one of its own.
    const std::pair<const char*, const char*> steps[] = {{"3.8", "&Height: Ft"}, {"1143", "&Height: mm"}, {"45", "&Height: Inch"}};
    for (const auto& [text, caption] : steps) {
        shift_click(calc.hite);
        EXPECT_EQ(calc.hite.Text(), text);
        EXPECT_EQ(calc.Label(1).Caption(), caption);
    }
    shift_click(calc.Wid);
    EXPECT_EQ(state().width_unit, in_feet);
    EXPECT_EQ(state().height_unit, in_inches);
    EXPECT_EQ(state().display_unit, in_inches);
    // Shift together with Ctrl does not count as a shift click, so the unit stays.
    calc.hite.user_mouse_down(mouse::left, shift_keys::shift | shift_keys::ctrl);
    EXPECT_EQ(state().height_unit, in_inches);
}

TEST_F(Entry, UnitsMenuAndDoubleClickSetEveryUnit)
{
    Screens& calc = screens();
    // Gives the height box its own unit first, to show that the menu choice overrides it and that
    // the label loses its unit suffix.
    shift_click(calc.hite);
    click(calc.units(2));
    EXPECT_EQ(calc.unitz.Caption(), "Units:  Millimeters");
    EXPECT_EQ(calc.Label(1).Caption(), "&Height");
    EXPECT_EQ(calc.hite.Text(), "1143");
    double_click(calc.unitz);
    EXPECT_TRUE(calc.units(0).Checked);
    EXPECT_EQ(state().display_unit, in_inches);
    EXPECT_EQ(calc.hite.Text(), "45");
}

TEST_F(Entry, SpinnersStepOneInch)
{
    // The 4:3 preset keeps the width of 80 and makes the height 60, the starting point for the
    // steps below.
    click(screens().size(0));
    screens().ScreenSpinner(0).user_spin_up();
    // 61 * 4 / 3 = 81.33, multiplied in double and narrowed to float once, at the end. The
    // diagonal is 101.67, kept as 102, and spinner 2 then takes it down to 101.
    EXPECT_FLOAT_EQ(state().screen_width, static_cast<float>(61 * static_cast<double>(4.0f / 3)));
    EXPECT_EQ(screens().Wid.Text(), "81");
    EXPECT_EQ(state().screen_diagonal, 102);
    screens().ScreenSpinner(2).user_spin_down();
    EXPECT_EQ(state().screen_diagonal, 101);
}

TEST_F(Entry, WidestScreenTipOncePerRun)
{
    click(screens().Calc);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].title, "Installer's Tip");
    EXPECT_EQ(desktop.messages()[0].text, "     Projector throw distance should be \ndetermined with the WIDEST screen used.");
    EXPECT_EQ(desktop.messages()[0].icon, MsgIcon::information);
    EXPECT_TRUE(installation().Visible());
    // The count stays at one: a second hand-over to the installation window must not repeat the
    // tip.
    click(screens().Calc);
    EXPECT_EQ(desktop.messages().size(), 1u);
}

// The first hand-over uses up the tip even when expert mode keeps it from showing. Back in normal
// mode the next one stays silent, so the two messages are the mode changes alone.
TEST_F(Entry, NoWidestTipInARunWhoseFirstHandOverIsInExpertMode)
{
    click(screens().Image1);
    EXPECT_EQ(desktop.messages().back().text, "           Expert Mode \nInstaller's tips will not appear.");
    click(screens().Calc);
    click(screens().Image1);
    EXPECT_EQ(desktop.messages().back().text, "       Normal Mode \nInstaller's tips will appear.");
    click(screens().Calc);
    EXPECT_EQ(desktop.messages().size(), 2u);
}

// Opens every test in Determine Aspect Ratio mode. The base SetUp has to run first, because the
// click needs its calculator.
class DetermineAspect : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        click(screens().FigureAspect);
    }
    // Types without Enter, since Enter acts at once: with a single box filled it cancels the mode.
    void enter(TextBox& b, const std::string& text)
    {
        b.select_all();
        type(b, text);
    }
};

// Filling a second box disables the third and turns Cancel into Calculate. 100 / 50 gives an
// aspect of 2.0, wide enough for the preview to take its full width of 2370.
TEST_F(DetermineAspect, WidthAndHeightGiveACustomAspect)
{
    Screens& calc = screens();
    EXPECT_EQ(calc.Calc.Caption, "&Cancel");
    EXPECT_TRUE(calc.Panel3D4.Visible);
    EXPECT_FALSE(calc.ScreenSpinner(0).Visible);
    EXPECT_EQ(calc.hite.Text(), "???");
    enter(calc.Wid, "100");
    enter(calc.hite, "50");
    EXPECT_EQ(calc.Calc.Caption, "&Calculate");
    EXPECT_FALSE(calc.diag.Enabled);
    click(calc.Calc);
    EXPECT_EQ(state().aspect_ratio, 2.0f);
    EXPECT_EQ(calc.Aspct.Caption(), "2.00:1");
    EXPECT_TRUE(calc.size(6).Checked);
    EXPECT_FLOAT_EQ(calc.Screen(6).Width, 2370);
    EXPECT_EQ(calc.Calc.Caption, "&Layout");
    EXPECT_FALSE(calc.Panel3D4.Visible);
    EXPECT_TRUE(calc.diag.Enabled);
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(DetermineAspect, OneBoxThenEnterCancels)
{
    Screens& calc = screens();
    enter(calc.Wid, "100");
    press_enter(calc.Wid);
    EXPECT_FLOAT_EQ(state().screen_width, 80);
    EXPECT_FLOAT_EQ(state().screen_height, 45);
    EXPECT_EQ(state().aspect_ratio, 16.0f / 9);
    // Cancelling restores the sizes and the aspect, but the custom preset stays checked.
    EXPECT_TRUE(calc.size(6).Checked);
    EXPECT_EQ(calc.Calc.Caption, "&Layout");
}

// The width comes from Pythagoras: sqrt(100*100 - 80*80) = 60. The aspect 60 / 80 = 0.75 is below
// 4:3, which brings up the advice message.
TEST_F(DetermineAspect, HeightAndDiagonalWithNarrowAdvice)
{
    Screens& calc = screens();
    enter(calc.hite, "80");
    enter(calc.diag, "100");
    EXPECT_FALSE(calc.Wid.Enabled);
    click(calc.Calc);
    EXPECT_FLOAT_EQ(state().screen_width, 60);
    EXPECT_EQ(state().aspect_ratio, 0.75f);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_NE(desktop.messages()[0].text.find("less than 4:3"), std::string::npos);
}

// The diagonal goes in before the width here, so the order of entry must not matter. The height is
// 60 and the aspect exactly 4:3, which draws no advice.
TEST_F(DetermineAspect, WidthAndDiagonalGiveTheHeight)
{
    Screens& calc = screens();
    enter(calc.diag, "100");
    enter(calc.Wid, "80");
    EXPECT_FALSE(calc.hite.Enabled);
    EXPECT_EQ(calc.Calc.Caption, "&Calculate");
    click(calc.Calc);
    EXPECT_FLOAT_EQ(state().screen_height, 60);
    EXPECT_EQ(state().aspect_ratio, 4.0f / 3);
    EXPECT_EQ(calc.Aspct.Caption(), "1.33:1");
    EXPECT_EQ(calc.hite.Text(), "60");
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(DetermineAspect, SideNotSmallerThanDiagonalStartsAfresh)
{
    Screens& calc = screens();
    const struct {
        TextBox& side;
        const char* message;
    } cases[] = {{calc.hite, "Height must be smaller than diagonal."}, {calc.Wid, "Width must be smaller than diagonal."}};
    for (const auto& c : cases) {
        enter(c.side, "100");
        enter(calc.diag, "100");
        click(calc.Calc);
        ASSERT_NE(desktop.last_box(), nullptr);
        EXPECT_EQ(desktop.last_box()->text, c.message);
        EXPECT_EQ(desktop.last_box()->title, "Input Value Error");
        EXPECT_EQ(desktop.last_box()->icon, MsgIcon::critical);
        EXPECT_EQ(calc.Calc.Caption, "&Cancel");
        EXPECT_EQ(calc.diag.Text(), "???");
        EXPECT_FLOAT_EQ(state().screen_width, 80);
    }
}

// A zero height would mean dividing by zero. Unlike a side that is too long, it ends the mode and
// brings back the earlier preset and sizes.
TEST_F(DetermineAspect, ZeroSizeIsRefusedAndNothingChanges)
{
    Screens& calc = screens();
    enter(calc.Wid, "100");
    enter(calc.hite, "0");
    click(calc.Calc);
    ASSERT_NE(desktop.last_box(), nullptr);
    EXPECT_EQ(desktop.last_box()->text, "Please enter a number.");
    EXPECT_EQ(state().aspect_ratio, 16.0f / 9);
    EXPECT_TRUE(calc.size(2).Checked);
    EXPECT_EQ(calc.hite.Text(), "45");
    EXPECT_EQ(calc.Calc.Caption, "&Layout");
    EXPECT_EQ(calc.determine_mode, 0);
}

class ScreenCheck : public StartedProgram {};

// Each box is judged on its own limits, so a height of 180.9 stays black while the width computed
// from it turns red. The width limit lies between 240.9 and 241. There are lower limits as well: a
// diagonal of 33 gives a height of about 16.2, and both turn red. The second row also proves that
// red goes back to black.
TEST_F(ScreenCheck, PaintsOutOfRangeValuesRed)
{
    Screens& calc = screens();
    const struct {
        TextBox& b;
        const char* text;
        Color height_colour, width_colour, diagonal_colour;
    } cases[] = {
        {calc.hite, "180.9", colors::black, colors::red, colors::red},  // width 321.6, diagonal 369
        {calc.Wid, "240.9", colors::black, colors::black, colors::black},
        {calc.Wid, "241", colors::black, colors::red, colors::black},
        {calc.diag, "33", colors::red, colors::black, colors::red},
    };
    for (const auto& c : cases) {
        c.b.select_all();
        type_and_enter(c.b, c.text);
        EXPECT_EQ(calc.hite.ForeColor, c.height_colour) << c.text;
        EXPECT_EQ(calc.Wid.ForeColor, c.width_colour) << c.text;
        EXPECT_EQ(calc.diag.ForeColor, c.diagonal_colour) << c.text;
    }
}

// A height that is too small gets the same silent reset to 60 x 80 x 100 as a diagonal that is too
// large.
TEST_F(ScreenCheck, AHeightBelowOneResetsWithoutAMessage)
{
    Screens& calc = screens();
    calc.hite.select_all();
    type_and_enter(calc.hite, "0.5");
    EXPECT_FLOAT_EQ(state().screen_height, 60);
    EXPECT_FLOAT_EQ(state().screen_width, 80);
    EXPECT_EQ(state().screen_diagonal, 100);
    EXPECT_EQ(calc.hite.Text(), "60");
    EXPECT_TRUE(desktop.boxes.empty());
}

// Both ends of the range are allowed: 1.0 and 2.51 stay black, 0.99 and 2.52 turn red.
TEST_F(ScreenCheck, AspectCaptionRedOutsideOneToTwoPointFiveOne)
{
    const std::pair<float, Color> cases[] = {{0.99f, colors::red}, {2.51f, colors::black}, {2.52f, colors::red}, {1.0f, colors::black}};
    for (const auto& [aspect, colour] : cases) {
        // to_string writes six decimals, so 0.99 becomes 0.990000 and its first four characters
        // are the text to type. The answer must be waiting before the click that asks for it.
        desktop.answer_input(std::to_string(aspect).substr(0, 4));
        click(screens().size(6));
        EXPECT_EQ(screens().Aspct.ForeColor, colour) << aspect;
    }
}

}  // namespace
}  // namespace lumetra::testing

namespace lumetra::testing {
namespace {

class WindowCommands : public StartedProgram {};

TEST_F(WindowCommands, MinimisedIconAnimatesAndKeepsItsStep)
{
    Screens& calc = screens();
    calc.set_window_state(WindowState::minimized);
    ASSERT_TRUE(calc.Timer3.Enabled);
    // The three pictures repeat in a cycle, so the fourth tick shows the first one again and the
    // fifth, after a restore, shows the second.
    const std::string frames[] = {calc.lm1.Picture, calc.lm2.Picture, calc.lm3.Picture, calc.lm1.Picture};
    for (const std::string& frame : frames) {
        calc.Timer3.tick();
        EXPECT_EQ(calc.Icon, frame);
    }
    calc.set_window_state(WindowState::normal);
    EXPECT_FALSE(calc.Timer3.Enabled);
    calc.set_window_state(WindowState::minimized);
    calc.Timer3.tick();
    EXPECT_EQ(calc.Icon, calc.lm2.Picture) << "the step carries over to the next minimisation";
}

TEST_F(WindowCommands, AlwaysOnTopTogglesWithoutMovingTheWindow)
{
    Screens& calc = screens();
    const float left = calc.Left, top = calc.Top;
    click(calc.Ontop);
    EXPECT_TRUE(calc.Ontop.Checked);
    EXPECT_TRUE(calc.Topmost);
    click(calc.Ontop);
    EXPECT_FALSE(calc.Topmost);
    // One entry for each click: the window is told of a change once, with no repeated calls.
    EXPECT_EQ(desktop.topmost_log, (std::vector<std::string>{"Screens topmost", "Screens not topmost"}));
    EXPECT_EQ(calc.Left, left);
    EXPECT_EQ(calc.Top, top);
}

}  // namespace
}  // namespace lumetra::testing
