/*
 * Starts the program on a test desktop and checks what a user meets first: the default state, the
 * command-line switches, a second copy, the ways to end, the about box and the tooltips. Each test
 * sets the desktop's inputs, such as a running copy or the cursor, then drives the forms and reads
 * back the shared state and the controls. The end of the program arrives as a thrown ProgramEnd,
 * so the steps that cause it sit inside EXPECT_THROW.
 */
#include "support/user_driver.h"

#include "app/credits.h"
#include "app/frm_help.h"

namespace lumetra::testing {
namespace {

using StartUp = FreshProgram;

// The installation and credits forms are loaded but stay hidden behind the start window. The sizes
// must agree: 45 x 80 inches is 16:9, and sqrt(45*45 + 80*80) = 91.79 is kept as the whole number
// 92.
TEST_F(StartUp, EndsWithTheDefaultScreenAndModel)
{
    start_program();
    const SharedState& s = state();
    EXPECT_TRUE(program->init().Visible());
    EXPECT_FALSE(screens().Visible());
    EXPECT_TRUE(installation().loaded());
    EXPECT_FALSE(installation().Visible());
    EXPECT_TRUE(program->credits_form().loaded());
    EXPECT_FALSE(program->credits_form().Visible());

    EXPECT_FLOAT_EQ(s.screen_height, 45);
    EXPECT_FLOAT_EQ(s.screen_width, 80);
    EXPECT_EQ(s.screen_diagonal, 92);
    EXPECT_EQ(s.aspect_ratio, 16.0f / 9.0f);
    EXPECT_EQ(s.update_request, 0);
    EXPECT_EQ(s.tooltips_on, -1);
    EXPECT_EQ(s.expert_mode, 0);
    EXPECT_EQ(s.loading_page, 0);
    EXPECT_EQ(s.aspect_change_pending, 0);
    EXPECT_EQ(s.projector_class, 1);
    EXPECT_EQ(s.input_signal, -1);
    EXPECT_EQ(s.sxga_choice, 0);
    EXPECT_EQ(s.typed_throw_distance, 0);
    EXPECT_EQ(s.throw_angle, 15.2f);
    // The constant uses pi cut to nine decimals. EXPECT_DOUBLE_EQ allows four units in the last
    // place, so a full-precision pi would fail here.
    EXPECT_DOUBLE_EQ(s.deg_to_rad, 3.141592654 / 180);
    EXPECT_EQ(s.page_count, 1);
    EXPECT_EQ(s.current_page, 1);
    EXPECT_EQ(s.pages.size(), 2u);
    for (std::int16_t unit : {s.display_unit, s.height_unit, s.width_unit, s.diagonal_unit}) EXPECT_EQ(unit, in_inches);

    Screens& calc = screens();
    EXPECT_EQ(calc.hite.Text(), "45");
    EXPECT_EQ(calc.Wid.Text(), "80");
    EXPECT_EQ(calc.diag.Text(), "92");
    EXPECT_TRUE(calc.size(2).Checked);
    for (int i : {0, 1, 3, 4, 5, 6}) EXPECT_FALSE(calc.size(i).Checked) << i;
    EXPECT_EQ(calc.Aspct.Caption(), "1.78:1");
    EXPECT_TRUE(calc.Screen(2).Visible);
    EXPECT_TRUE(calc.mnuToolTips.Checked);
    EXPECT_TRUE(installation().menu_item({"mxrfx744"}).Checked);
    EXPECT_TRUE(installation().position(3).Checked);
    EXPECT_EQ(program->init().lblVersion.Caption(), "Version 5.30");
    EXPECT_EQ(program->credits_form().lblVersion.Caption(), "Version 5.30");
    EXPECT_TRUE(desktop.boxes.empty());
}

// One command line with the state it must lead to. Flags are 0 for off and -1 for on.
struct SwitchCase {
    const char* command_line;
    std::int16_t unit;
    Flag tooltips;
    Flag expert;
    const char* height_text;
};

TEST_F(StartUp, ReadsTheCommandLineSwitches)
{
    // Switches are case-sensitive: /mf, /t and /x act, while /MF, /T and /X leave the defaults. An
    // unknown or missing letter after /m leaves inches. The 45 inch height reads 45 / 12 = 3.75,
    // shown as 3.8, in feet and 45 * 25.4 = 1143 in millimetres.
    const SwitchCase cases[] = {
        {"/mf /t /x", in_feet, 0, -1, "3.8"},
        {"/MF", in_inches, -1, 0, "45"},
        {"/mm", in_millimetres, -1, 0, "1143"},
        {"x/mIy", in_inches, -1, 0, "45"},
        {"/mq", in_inches, -1, 0, "45"},
        {"/m", in_inches, -1, 0, "45"},
        {"/T /X", in_inches, -1, 0, "45"},
    };
    for (const auto& c : cases) {
        // Each row starts the program anew, so the flags changed by the first row must not reach
        // the second.
        start_program(c.command_line);
        const SharedState& s = state();
        EXPECT_EQ(s.display_unit, c.unit) << c.command_line;
        EXPECT_EQ(s.height_unit, c.unit) << c.command_line;
        EXPECT_EQ(s.diagonal_unit, c.unit) << c.command_line;
        EXPECT_EQ(s.tooltips_on, c.tooltips) << c.command_line;
        EXPECT_EQ(s.expert_mode, c.expert) << c.command_line;
        EXPECT_EQ(screens().hite.Text(), c.height_text) << c.command_line;
        EXPECT_TRUE(screens().units(c.unit).Checked) << c.command_line;
    }
}

TEST_F(StartUp, FeetSwitchShowsEveryBoxInFeet)
{
    start_program("/mf");
    EXPECT_EQ(screens().hite.Text(), "3.8");
    EXPECT_EQ(screens().Wid.Text(), "6.7");
    EXPECT_EQ(screens().diag.Text(), "7.7");
    EXPECT_EQ(screens().unitz.Caption(), "Units:  Feet");
}

TEST_F(StartUp, SecondCopyHandsOverAndEnds)
{
    // Must be set before start(), which finds the running copy, hands over to it once and then
    // throws.
    desktop.running_copy = true;
    program = std::make_unique<Program>(desktop);
    EXPECT_THROW(program->start(), ProgramEnd);
    EXPECT_TRUE(desktop.ended);
    EXPECT_EQ(desktop.hand_overs, 1);
    EXPECT_FALSE(program->forms()[1]->loaded());  // the calculator never loaded
    EXPECT_EQ(program->forms()[0]->Caption, "... duplicate instance.");
}

TEST_F(StartUp, OkShowsTheCalculatorOnceAndHidesTheStartWindow)
{
    start_program();
    click(program->init().start);
    EXPECT_TRUE(screens().Visible());
    EXPECT_FALSE(program->init().Visible());
    EXPECT_EQ(state().screens_shown, 1);
    screens().hide();
    // The second press must not bring the hidden calculator back: the start button shows it a
    // single time.
    program->init().start.press();
    EXPECT_FALSE(screens().Visible());
}

TEST_F(StartUp, ClosingTheStartWindowOrCalculatorEndsTheProgram)
{
    start_program();
    EXPECT_THROW(program->init().user_close(), ProgramEnd);
    EXPECT_TRUE(desktop.ended);
    // The desktop outlives the first program, so the flag is cleared; otherwise the last check
    // would pass on the old value.
    desktop.ended = false;
    start_program();
    click(program->init().start);
    EXPECT_THROW(click(screens().mnuExit), ProgramEnd);
    EXPECT_TRUE(desktop.ended);
}

TEST_F(StartUp, AboutBoxShowsAndCloses)
{
    start_program();
    click(program->init().start);
    click(screens().about);
    EXPECT_TRUE(program->credits_form().Visible());
    click(program->credits_form().Command6);
    EXPECT_FALSE(program->credits_form().Visible());
}

class Tooltips : public StartedProgram {};

TEST_F(Tooltips, ShowBelowTheCursorAndStayUntilHidden)
{
    Screens& calc = screens();
    desktop.cursor = {100, 200};
    calc.unitz.user_mouse_move();
    frmHelp& tip = program->help_form();
    ASSERT_TRUE(tip.Visible());
    EXPECT_EQ(tip.Label1.Caption(), "Double click to cycle through units");
    // The tip sits 18 below and 2 left of the cursor, and 15 form units make one cursor unit: top
    // 3270, left 1470.
    EXPECT_FLOAT_EQ(tip.Top, (200 + 18) * 15);
    EXPECT_FLOAT_EQ(tip.Left, (100 - 2) * 15);
    EXPECT_FLOAT_EQ(tip.Width, tip.Label1.Width + 60);

    calc.Aspct.user_mouse_move();  // a visible tip is not refreshed
    EXPECT_EQ(tip.Label1.Caption(), "Double click to cycle through units");
    calc.Panel3D5.user_mouse_move();
    EXPECT_FALSE(tip.Visible());
    calc.Aspct.user_mouse_move();
    EXPECT_EQ(tip.Label1.Caption(), "Double click to cycle through aspect ratios");
}

TEST_F(Tooltips, KeepOnTheScreenAndHideWhenSwitchedOff)
{
    Screens& calc = screens();
    // Unclamped, the tip's top would be (760 + 18) * 15 = 11670, already past the bottom edge at
    // 11520. It is moved until its right and bottom edges meet those of the 1024 x 768 screen.
    desktop.cursor = {1020, 760};
    calc.unitz.user_mouse_move();
    frmHelp& tip = program->help_form();
    EXPECT_FLOAT_EQ(tip.Left + tip.Width, 1024 * 15);
    EXPECT_FLOAT_EQ(tip.Top + tip.Height, 768 * 15);

    // The tip is still up at this point, so the last check also proves that the old one goes away.
    click(calc.mnuToolTips);
    EXPECT_EQ(state().tooltips_on, 0);
    calc.unitz.user_mouse_move();
    EXPECT_FALSE(tip.Visible());
}

}  // namespace
}  // namespace lumetra::testing
