/*
 * Tests how lengths are turned into text and back to inches, then works the installation window as
 * a user would: its layout, menus, unit switching, size and throw-distance boxes, tooltips and
 * closing. Typed values are converted from the display unit and kept in the shared state in
 * inches; both windows then show them again in the unit chosen. Expected texts therefore depend on
 * the current unit, while expected state values do not.
 */
#include <cmath>
#include <limits>

#include "app/credits.h"
#include "app/frm_help.h"
#include "installation_fixture.h"
#include "installation/length_units.h"

namespace lumetra::testing {
namespace {

struct LengthCase {
    float inches;
    std::int16_t unit;
    const char* text;
};

TEST(FormatLength, RoundsInchesToEvenAndMasksFeetAndMillimetres)
{
    // Whole inches round halves to even, so 80.5 gives 80 and 81.5 gives 82. Feet keep one decimal
    // and round the half up: 15 / 12 = 1.25 gives 1.3. Millimetres are whole: 0.5 x 25.4 = 12.7
    // gives 13. An unknown unit or a NaN yields an empty text.
    const LengthCase cases[] = {
        {80.5f, in_inches, "80"},    {81.5f, in_inches, "82"},      {66, in_feet, "5.5"},
        {15, in_feet, "1.3"},        {80, in_millimetres, "2032"},  {0.5f, in_millimetres, "13"},
        {40000, in_inches, "40000"}, {80, 3, ""},
        {std::numeric_limits<float>::quiet_NaN(), in_inches, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(format_length(c.inches, c.unit), c.text) << c.inches << " unit " << c.unit;
}

TEST(ToInches, ConvertsFromTheDisplayUnit)
{
    EXPECT_EQ(to_inches(60, in_inches), 60);
    EXPECT_EQ(to_inches(60, in_feet), 720);
    // Compared with a tolerance because 25.4 has no exact binary form; the factors 1 and 12 are
    // exact.
    EXPECT_DOUBLE_EQ(to_inches(2032, in_millimetres), 80);
    // An unknown unit gives 0 rather than the number unchanged.
    EXPECT_EQ(to_inches(60, 7), 0);
}

class ThrowWindow : public InstallationShown {};

TEST_F(ThrowWindow, IsLaidOutInItsFrames)
{
    Throw& w = window();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption, "Installation Dimensions");
    EXPECT_FLOAT_EQ(w.Width, 9495);
    EXPECT_FLOAT_EQ(w.Height, 6465);
    EXPECT_FALSE(w.MaxButton);

    struct FrameCase { int index; const char* caption; float left, top; };
    for (const FrameCase& f : {FrameCase{0, "Screen Details", 6600, 0}, FrameCase{2, "File Information", 0, 0},
                               FrameCase{3, "", 0, 5520}, FrameCase{5, "Page", 7920, 5520}}) {
        EXPECT_EQ(w.fraThrow(f.index).Caption, f.caption);
        EXPECT_FLOAT_EQ(w.fraThrow(f.index).Left, f.left);
        EXPECT_FLOAT_EQ(w.fraThrow(f.index).Top, f.top);
    }
    EXPECT_EQ(w.Text1(16).container(), &w.fraThrow(0));
    // form_left adds the frame's position to the box's own: a box at 750 inside the frame at 6600
    // stands at 7350 on the form.
    EXPECT_FLOAT_EQ(w.Text1(16).form_left(), 6600 + 750);
    EXPECT_EQ(w.Label2(14).Caption(), "Height:");
    EXPECT_EQ(w.Text1(19).container(), &w.fraThrow(3));
    EXPECT_EQ(w.txtPageNum(0).container(), &w.fraThrow(5));

    // The load's own writes, and the first hand-over's refresh.
    EXPECT_EQ(w.Text1(9).Text(), "12-26-2026");
    EXPECT_EQ(w.Text1(10).Text(), "Enter title here");
    EXPECT_EQ(w.txtPageNum(0).Text(), "1");
    EXPECT_EQ(w.txtPageNum(1).Text(), "1");
    // The start-up screen is 45 x 80: the diagonal is 91.8, shown as 92, and 80 / 45 is shown as
    // 1.78.
    EXPECT_EQ(w.Text1(16).Text(), "45");
    EXPECT_EQ(w.Text1(13).Text(), "80");
    EXPECT_EQ(w.Text1(14).Text(), "92");
    EXPECT_EQ(w.txtAspect.Text(), "1.78");
    EXPECT_EQ(w.lblMeasurement.Caption(), "Units = in.");
    EXPECT_EQ(w.tmrToolTips.Interval, 1);
    // The button is hidden from the user, yet code can still press it, as the recalculation tests
    // do.
    EXPECT_FALSE(w.recalc.Visible);
    EXPECT_FALSE(w.hdimbox.Enabled);  // a fixed-panel model is checked
    EXPECT_EQ(w.hdimbox.ForeColor, colors::red);
}

TEST_F(ThrowWindow, MenuBarHoldsTheFileOptionsAndHelpItems)
{
    Throw& w = window();
    std::vector<std::string> bar;
    for (const MenuItem* m : w.menu_bar()) bar.push_back(m->Caption);
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Options", "&Projector", "Po&sition", "&Help"}));

    std::vector<std::string> file;
    // The shortcut is joined on after a space only where there is one, so "&Print Ctrl+P" checks
    // caption and shortcut together. A caption of "-" is a separator line.
    for (const MenuItem* m : w.mnuFile.children()) file.push_back(m->Caption + (m->Shortcut.empty() ? "" : " " + m->Shortcut));
    EXPECT_EQ(file, (std::vector<std::string>{"&New Project", "&Open Project", "&Save Project", "Save &As Project", "-",
                                              "&Print Ctrl+P", "-", "E&xit"}));

    EXPECT_FALSE(w.mnuFileUtilities.Visible);
    EXPECT_FALSE(w.tp.Visible);
    EXPECT_TRUE(w.throwpoint(0).Checked);
    EXPECT_FALSE(click(w.throwpoint(1)));  // under the hidden menu
    EXPECT_EQ(w.MUnits(2).Caption, "Millimeters");
    EXPECT_EQ(w.MUnits(2).Shortcut, "Ctrl+M");
    EXPECT_EQ(w.position(1).Shortcut, "Ctrl+C");
}

TEST_F(ThrowWindow, UnitsMenuRelabelsBothWindows)
{
    Throw& w = window();
    click(w.MUnits(1));
    EXPECT_EQ(state().display_unit, in_feet);
    EXPECT_EQ(w.lblMeasurement.Caption(), "Units = ft.");
    // 80 / 12 = 6.67 shows as 6.7, and 45 / 12 = 3.75 as 3.8.
    EXPECT_EQ(w.Text1(13).Text(), "6.7");
    EXPECT_EQ(w.Text1(16).Text(), "3.8");
    EXPECT_EQ(screens().Wid.Text(), "6.7");
    EXPECT_EQ(state().update_request, update_units);
    EXPECT_TRUE(w.MUnits(1).Checked);
    EXPECT_FALSE(w.MUnits(0).Checked);
}

TEST_F(ThrowWindow, DoubleClickOnTheUnitLabelCyclesTheUnits)
{
    Throw& w = window();
    // The cycle runs from inches through feet and millimetres back to inches, so the third double
    // click restores the starting unit.
    const char* captions[] = {"Units = ft.", "Units = mm.", "Units = in."};
    for (int i = 0; i < 3; ++i) {
        double_click(w.lblMeasurement);
        EXPECT_EQ(w.lblMeasurement.Caption(), captions[i]);
        int checked = 0;
        for (int u = 0; u <= 2; ++u) checked += w.MUnits(u).Checked ? 1 : 0;
        EXPECT_EQ(checked, 1);
        // The unit's value is also the index of its menu item, which is why the state can pick the
        // item that must be checked.
        EXPECT_TRUE(w.MUnits(state().display_unit).Checked);
    }
    EXPECT_EQ(state().display_unit, in_inches);
    EXPECT_EQ(w.Text1(14).Text(), "92");
}

TEST_F(ThrowWindow, SizeBoxKeysDisableTheOtherBoxesUntilEnter)
{
    Throw& w = window();
    TextBox &height = w.Text1(16), &width = w.Text1(13), &diagonal = w.Text1(14);
    type(width, "x");
    // A refused key changes neither the text nor the other boxes.
    EXPECT_EQ(width.Text(), "80");
    EXPECT_TRUE(height.Enabled && diagonal.Enabled);
    type(width, "9");
    // The first accepted key locks the other two sizes, so only one dimension can be in the middle
    // of an edit. Enter releases them.
    EXPECT_FALSE(height.Enabled || diagonal.Enabled);
    EXPECT_TRUE(width.Enabled);
    press_enter(width);
    EXPECT_TRUE(height.Enabled && diagonal.Enabled);

    // Backspace edits the text too, so it has to lock the other boxes just as a digit does.
    type(diagonal, std::string(1, static_cast<char>(keys::backspace)));
    EXPECT_FALSE(height.Enabled || width.Enabled);
    press_enter(diagonal);
    EXPECT_TRUE(height.Enabled && width.Enabled);

    // The other text boxes take any key.
    type(w.Text1(8), "Kim");
    EXPECT_EQ(w.Text1(8).Text(), "Kim");
    EXPECT_TRUE(height.Enabled);
}

TEST_F(ThrowWindow, EnterInASizeBoxHandsOverToTheCalculator)
{
    Throw& w = window();
    type_and_enter(w.Text1(13), "160");
    EXPECT_FLOAT_EQ(state().screen_width, 160);
    // The request records which size was typed, and the other two follow from it: a width of 160
    // gives 160 x 9 / 16 = 90.
    EXPECT_EQ(state().update_request, update_from_width);
    EXPECT_FLOAT_EQ(state().screen_height, 90);  // 16:9 kept
    EXPECT_EQ(w.Text1(16).Text(), "90");
    EXPECT_EQ(screens().hite.Text(), "90");

    type_and_enter(w.Text1(14), "100");
    EXPECT_EQ(state().screen_diagonal, 100);
    EXPECT_EQ(state().update_request, update_from_diagonal);
}

TEST_F(ThrowWindow, AHeightInFeetIsShownAsTheFloatReadsInBothWindows)
{
    Throw& w = window();
    click(w.MUnits(1));
    // 3.65 feet is 43.8 inches, which a float holds slightly too low; divided by 12 it falls just
    // under 3.65, and rounding that exact value would show 3.6. The expected 3.7 comes from
    // rounding the value as it reads in decimal.
    type_and_enter(w.Text1(16), "3.65");
    EXPECT_EQ(w.Text1(16).Text(), "3.7");
    EXPECT_EQ(screens().hite.Text(), "3.7");
}

TEST_F(ThrowWindow, AnEmptySizeBoxTakesItsDefaultInTheDisplayUnit)
{
    Throw& w = window();
    without_model_limits();
    click(w.MUnits(1));
    w.Text1(16).user_focus();
    w.Text1(16).user_replace_text("");
    press_enter(w.Text1(16));
    // The default is 60 in the display unit, not 60 inches: in feet it becomes 60 x 12 = 720. The
    // model limits were lifted beforehand.
    EXPECT_FLOAT_EQ(state().screen_height, 720);
    EXPECT_EQ(state().update_request, update_from_height);
}

TEST_F(ThrowWindow, ASizeThatIsNoNumberIsRefusedAndTheSizeKept)
{
    Throw& w = window();
    // The slash passes the key filter, so the refusal comes only when Enter asks for a number.
    type_and_enter(w.Text1(13), "1/2");
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Please enter a number.");
    EXPECT_FLOAT_EQ(state().screen_width, 80);
    EXPECT_EQ(w.Text1(13).Text(), "80");
    // A refusal has to release the other boxes as well, or the window would stay locked after the
    // message.
    EXPECT_TRUE(w.Text1(16).Enabled && w.Text1(14).Enabled);
}

TEST_F(ThrowWindow, ThrowDistanceBoxStoresATypedDistanceAndRecalculates)
{
    Throw& w = window();
    record_steps();
    without_model_limits();
    click(w.series(1));  // a CRT model lets the box take typing
    ASSERT_TRUE(w.hdimbox.Enabled);
    // The box's own part: the distance stays typed while the throw step that solves it stands aside.
    auto recorder = w.step_hook;
    // The recorder is captured by value because this assignment replaces the hook it was copied
    // from. The table check returns before reaching it and so is not recorded; other steps are
    // passed on.
    w.step_hook = [recorder](Step step) -> std::optional<bool> {
        if (step == Step::crt_table_check) return true;
        return recorder(step);
    };
    // Cleared after the model click, so that what is counted below comes from the box alone.
    steps.clear();
    limit_checks.clear();

    type(w.hdimbox, "a");
    EXPECT_TRUE(w.Text1(13).Enabled);
    w.hdimbox.user_replace_text("");
    type(w.hdimbox, ".");
    // A decimal point counts as an accepted key and locks the three size boxes; the letter before
    // it did not.
    EXPECT_FALSE(w.Text1(13).Enabled || w.Text1(14).Enabled || w.Text1(16).Enabled);
    w.hdimbox.user_replace_text("");
    press_enter(w.hdimbox);
    // An empty box takes 109 in the display unit. The same default in feet is stored further down
    // as 109 x 12 = 1308.
    EXPECT_EQ(state().typed_throw_distance, 109);
    EXPECT_EQ(recalculations(), 1);
    EXPECT_TRUE(w.Text1(13).Enabled && w.Text1(14).Enabled && w.Text1(16).Enabled);

    click(w.MUnits(1));
    w.hdimbox.user_replace_text("");
    press_enter(w.hdimbox);
    EXPECT_EQ(state().typed_throw_distance, 1308);
}

TEST_F(ThrowWindow, TooltipsShowTheTagsOfTheBoxes)
{
    Throw& w = window();
    frmHelp& tip = program->help_form();
    click(w.series(1));  // the throw-distance box takes the mouse only while enabled
    w.hdimbox.user_mouse_move();
    ASSERT_TRUE(tip.Visible());
    EXPECT_EQ(tip.Label1.Caption(), "Enter new throw distance");
    w.Text1(8).user_mouse_move();  // no tag: hides
    EXPECT_FALSE(tip.Visible());
    w.Text1(21).user_mouse_move();
    EXPECT_EQ(tip.Label1.Caption(), "Enter new revision number.");
    // Moving over the form itself, away from the boxes, hides the tip.
    w.on_mouse_move(0, 0, 0, 0);
    EXPECT_FALSE(tip.Visible());
    w.txtAspect.user_mouse_move();
    EXPECT_EQ(tip.Label1.Caption(), "Double click to cycle through aspect ratios.");
    w.on_mouse_move(0, 0, 0, 0);
    w.lblMeasurement.user_mouse_move();
    EXPECT_EQ(tip.Label1.Caption(), "Double click to cycle through measurement units.");

    click(w.mnuToolTips);
    EXPECT_EQ(state().tooltips_on, 0);
    EXPECT_FALSE(w.mnuToolTips.Checked);
    EXPECT_FALSE(w.tmrToolTips.Enabled);
    w.hdimbox.user_mouse_move();
    w.txtAspect.user_mouse_move();
    EXPECT_FALSE(tip.Visible());

    screens().show();
    // Both menus switch the same setting. This click turns it back on, and showing the
    // installation window again brings its own check mark into line.
    click(screens().mnuToolTips);  // the calculator's own menu
    w.show();
    EXPECT_TRUE(w.mnuToolTips.Checked);
    // The first click switches tooltips off and the second on again, which starts the timer. One
    // tick then stops it.
    click(w.mnuToolTips);
    click(w.mnuToolTips);
    EXPECT_TRUE(w.tmrToolTips.Enabled);
    w.tmrToolTips.tick();
    EXPECT_FALSE(w.tmrToolTips.Enabled);
}

TEST_F(ThrowWindow, CloseBoxHidesAndEndsExpertModeWhileExitOnlyHides)
{
    Throw& w = window();
    state().expert_mode = flag_true;
    click(w.mnuClose);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(state().expert_mode, flag_true);

    w.show();
    // False means the close was turned down: the window is hidden but stays loaded, so it can be
    // shown again. Unlike the menu item above, this route also ends expert mode.
    EXPECT_FALSE(w.user_close());
    EXPECT_TRUE(w.loaded());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(state().expert_mode, flag_false);
}

TEST_F(ThrowWindow, AboutShowsTheAboutBox)
{
    click(window().about);
    EXPECT_TRUE(program->credits_form().Visible());
    EXPECT_FALSE(program->credits_form().is_modal());
}

}  // namespace
}  // namespace lumetra::testing
