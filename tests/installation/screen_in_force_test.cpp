/*
 * Checks which screen size is left after a model or a typed size is refused, and that the
 * calculator and the installation window show the same one. Input goes in through either window,
 * the outcome is read from the shared state, and then the size boxes of both windows are compared.
 * Box colours are checked as well, because a reset can put the sizes back without repainting the
 * boxes.
 */
#include "installation_fixture.h"

namespace lumetra::testing {
namespace {

constexpr Color black = colors::black, red = colors::red;

// After a refusal or a reset, both windows show the one screen in force.
class ScreenInForce : public InstallationShown {
protected:
    // Takes the texts in the order height, width, diagonal. The installation window holds them in
    // Text1 items 16, 13 and 14, which do not follow that order.
    void expect_both_windows_show(const char* height, const char* width, const char* diagonal)
    {
        EXPECT_EQ(screens().hite.Text(), height);
        EXPECT_EQ(screens().Wid.Text(), width);
        EXPECT_EQ(screens().diag.Text(), diagonal);
        EXPECT_EQ(window().Text1(16).Text(), height);
        EXPECT_EQ(window().Text1(13).Text(), width);
        EXPECT_EQ(window().Text1(14).Text(), diagonal);
    }
};

TEST_F(ScreenInForce, AFourThreeOnlyModelPickedAtStartUpTakesTheFourThreeScreen)
{
    // Makes sure no size change has been requested yet, so the model pick is the first thing to
    // act on the start-up screen.
    ASSERT_EQ(state().update_request, update_none);
    select({"mxr844", 0});

    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "MXR-F844V projectors support\nthe 1.33 aspect ratio only");
    EXPECT_EQ(state().aspect_ratio, 4.0f / 3);
    // 60 x 80 is the 4:3 screen whose diagonal is exactly 100, as 3600 + 6400 = 10000.
    EXPECT_FLOAT_EQ(state().screen_height, 60);
    EXPECT_FLOAT_EQ(state().screen_width, 80);
    EXPECT_EQ(state().screen_diagonal, 100);
    EXPECT_TRUE(screens().size(0).Checked);
    EXPECT_EQ(screens().Aspct.Caption(), "1.33:1");
    EXPECT_EQ(window().txtAspect.Text(), "1.33");
    expect_both_windows_show("60", "80", "100");
}

TEST_F(ScreenInForce, ADimensionResetThatSnapsNothingIsShownByTheCalculator)
{
    select({"mxrfx74ni", 0});  // diagonals 40..300 at any aspect
    click(screens().size(5));
    // Drops messages from picking the model and the ratio, so the count below covers only the
    // typed 310.
    desktop.boxes.clear();
    type_and_enter(window().Text1(14), "310");

    ASSERT_EQ(desktop.messages().size(), 1u);
    // Compares the first 30 characters, which end with the space after "the", and leaves the rest
    // of the wording open.
    EXPECT_EQ(desktop.messages()[0].text.substr(0, 30), "This dimension is outside the ");
    // The ratio stays at 2.35 although the sizes return to 60 x 80: this model takes its diagonals
    // at any aspect, so the reset has no ratio to snap.
    EXPECT_EQ(state().aspect_ratio, 2.35f);
    EXPECT_EQ(state().screen_diagonal, 100);
    EXPECT_EQ(screens().Aspct.Caption(), "2.35:1");
    expect_both_windows_show("60", "80", "100");
    EXPECT_EQ(screens().diag.ForeColor, black);  // 310 was red
}

struct TooLargeCase {
    bool in_installation_window;
    int box;  // 0 height, 1 width, 2 diagonal
    bool from_red_boxes;  // else from the start-up screen, all black
    // Colours expected after the reset, in the order in which the check visits the boxes.
    Color hite, Wid, diag;
};

// Builds names such as calculator_width_from_start. Two cases equal in window, box and starting
// colour would get the same name, which GoogleTest does not accept.
std::string too_large_case_name(const ::testing::TestParamInfo<TooLargeCase>& info)
{
    const char* boxes[] = {"height", "width", "diagonal"};
    return std::string(info.param.in_installation_window ? "installation_" : "calculator_") + boxes[info.param.box] +
           (info.param.from_red_boxes ? "_from_red" : "_from_start");
}

class TooLargeToHold : public ScreenInForce, public ::testing::WithParamInterface<TooLargeCase> {};

// The screen check goes through the sizes as recomputed from 40000 and stops at the
// first it cannot hold: that box and those after it keep their colours.
TEST_P(TooLargeToHold, TakesTheScreenCheckResetInBothWindows)
{
    const TooLargeCase& c = GetParam();
    Screens& calc = screens();
    if (c.from_red_boxes) {
        calc.hite.select_all();
        type_and_enter(calc.hite, "200");  // 200 x 356, diagonal 408: all red
        ASSERT_EQ(calc.diag.ForeColor, red);
    }
    // Both arrays follow the numbering of TooLargeCase::box, so one index picks the matching box
    // in either window.
    TextBox* calculator_boxes[] = {&calc.hite, &calc.Wid, &calc.diag};
    TextBox* installation_boxes[] = {&window().Text1(16), &window().Text1(13), &window().Text1(14)};
    TextBox& box = c.in_installation_window ? *installation_boxes[c.box] : *calculator_boxes[c.box];
    box.select_all();
    type_and_enter(box, "40000");
    // In the installation window Enter alone hands the size over; the calculator gets a click on
    // Calc as well.
    if (!c.in_installation_window) click(calc.Calc);

    // This reset is silent, unlike the refusal of a size outside a model's range, which opens a
    // message box.
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_FLOAT_EQ(state().screen_height, 60);
    EXPECT_FLOAT_EQ(state().screen_width, 80);
    EXPECT_EQ(state().screen_diagonal, 100);
    expect_both_windows_show("60", "80", "100");
    EXPECT_EQ(calc.hite.ForeColor, c.hite);
    EXPECT_EQ(calc.Wid.ForeColor, c.Wid);
    EXPECT_EQ(calc.diag.ForeColor, c.diag);
}

// The first six cases start with three red boxes, so they end red wherever the check stops,
// although the sizes shown are 60, 80 and 100 again. The last two start black and reveal the
// stopping point. For the diagonal of 40000 the height comes to about 19611, which is painted red
// before the width ends the check.
INSTANTIATE_TEST_SUITE_P(EachSizeBox, TooLargeToHold, ::testing::Values(
    TooLargeCase{false, 0, true, red, red, red}, TooLargeCase{false, 1, true, red, red, red},
    TooLargeCase{false, 2, true, red, red, red}, TooLargeCase{true, 0, true, red, red, red},
    TooLargeCase{true, 1, true, red, red, red}, TooLargeCase{true, 2, true, red, red, red},
    // From 45 x 80: a width of 40000 gives a height of 22500, painted red before the
    // width stops the check; a diagonal of 40000 at 16:9 stops it at a width of 34863.
    TooLargeCase{false, 1, false, red, black, black}, TooLargeCase{true, 2, false, red, black, black}),
    too_large_case_name);

TEST_F(ScreenInForce, ARefusedDetermineAspectRatioPairIsPaintedForTheScreenPutBack)
{
    Screens& calc = screens();
    calc.hite.select_all();
    type_and_enter(calc.hite, "200");
    click(calc.FigureAspect);
    // The boxes turn black here, so the red expected at the end must come from a new painting and
    // cannot be left over from the 200.
    ASSERT_EQ(calc.hite.ForeColor, black);
    calc.Wid.select_all();
    // Typed without Enter, so the pair 50 and 0 is taken together when Calc is clicked.
    type(calc.Wid, "0");
    calc.hite.select_all();
    type(calc.hite, "50");
    click(calc.Calc);

    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Please enter a number.");
    // The height from before the refused pair is back. It belongs to the 200 x 356 screen with
    // diagonal 408, whose three sizes were red when it was entered.
    EXPECT_EQ(calc.hite.Text(), "200");
    for (const TextBox* box : {&calc.hite, &calc.Wid, &calc.diag}) EXPECT_EQ(box->ForeColor, red) << box->name();
}

}  // namespace
}  // namespace lumetra::testing
