/*
 * Moves the projector between its positions and checks the mode, the custom angle flag, the notes
 * and the tip windows that follow. A special angle comes from a prompt, from the angle label or
 * from the stored state; an accepted one is sorted into the Top, Center or Bottom band of the CRT
 * model, while the menu goes on showing Special. Refused or cancelled angles leave the mode as it
 * was and start no recalculation. The step hook counts tip windows on top of the fixture's
 * recording.
 */
#include <cmath>

#include "installation/crt_angles.h"
#include "installation_fixture.h"

namespace lumetra::testing {
namespace {

class Positions : public InstallationShown {
protected:
    int tips = 0;

    void SetUp() override
    {
        InstallationShown::SetUp();
        record_steps();
        // The recorder is copied before the hook is replaced, and the new hook passes each step on
        // to it. Without that, limit_checks would stay empty and every count of recalculations
        // would be 0.
        auto recorder = window().step_hook;
        window().step_hook = [this, recorder](Step step) {
            if (step == Step::show_tip_window) ++tips;
            return recorder(step);
        };
    }

    // The user's "&Special" with this answer to the angle prompt.
    void special_angle(std::optional<std::string> answer)
    {
        // Boxes, limit checks and tips are reset first, so whatever a test counts afterwards
        // belongs to this one prompt.
        desktop.boxes.clear();
        limit_checks.clear();
        tips = 0;
        desktop.answer_input(std::move(answer));
        ASSERT_TRUE(click(window().position(position_special)));
    }
};

// One angle typed for one CRT model. In refused rows the band is a filler that is not compared,
// because the mode must then stay as it was.
struct AngleCase {
    std::int16_t series_item;
    const char* angle;
    bool refused;
    std::int16_t band;
    bool tip;  // opened by the position handler
};

// The width fits of series 0 and 4 end in their own message beyond 17.7 degrees.
bool beyond_fit_limit(const AngleCase& c)
{
    // The sign is dropped before comparing, so series 0 at -22 ends in the fit message just as 22
    // does.
    return (c.series_item == 0 || c.series_item == 4) && std::fabs(std::stof(c.angle)) > 17.7f;
}

TEST_F(Positions, CrtAnglesTakeTheirBandsAndTipsAtTheBoundaries)
{
    // Rows are paired around the limits of each model. For series 0, -2 is still Center and -2.01
    // is Top, 10.9 is Center and 11 is Bottom, and 22 is accepted where 23 is refused. Series 2
    // differs at the upper end of Top, where -2 already belongs to it.
    const AngleCase cases[] = {
        {0, "22", false, 2, false},    {0, "-22", false, 0, false},  {0, "-2", false, 1, false},
        {0, "-2.01", false, 0, false}, {0, "11", false, 2, false},   {0, "10.9", false, 1, false},
        {0, "23", true, 0, false},     {0, "-23", true, 0, false},
        {1, "-2", false, 1, false},    {1, "20", false, 2, true},    {1, "15.2", false, 2, false},
        {1, "-15.2", false, 0, false}, {1, "-16", false, 0, true},   {1, "30", false, 2, true},
        {1, "-30", false, 0, true},    {1, "31", true, 0, false},    {1, "-30.5", true, 0, false},
        {2, "-2", false, 0, false},    {2, "-1.9", false, 1, false}, {2, "11", false, 2, false},
        {2, "10.9", false, 1, false},  {2, "17", false, 2, false},   {2, "17.5", false, 2, true},
        {2, "-17", false, 0, false},   {2, "-17.5", false, 0, true}, {2, "24", false, 2, true},
        {2, "24.5", true, 0, false},   {2, "-25", true, 0, false},
        {4, "23", false, 2, true},     {4, "22", false, 2, false},   {4, "-22.5", false, 0, true},
        {4, "31", true, 0, false},
    };
    Throw& w = window();
    for (const AngleCase& c : cases) {
        SCOPED_TRACE("series(" + std::to_string(c.series_item) + ") at " + c.angle);
        ASSERT_TRUE(click(w.series(c.series_item)));
        // Read after the model is selected, because the selection itself may change the mode.
        const std::int16_t mode_before = w.position_mode;
        special_angle(c.angle);
        EXPECT_EQ(state().throw_angle, std::stof(c.angle));  // kept even when refused
        EXPECT_TRUE(w.position(position_special).Checked);
        // Series 0's own check opens the tip window in every recalculation as well.
        const int check_tips = c.series_item == 0 && !c.refused ? 1 : 0;
        // The two sources add up: series 1 at 20 gives 1 + 0, series 0 at 22 gives 0 + 1, and a
        // refused angle gives none.
        EXPECT_EQ(tips, (c.tip ? 1 : 0) + check_tips);
        if (c.refused) {
            ASSERT_EQ(desktop.messages().size(), 1u);
            const BoxRecord box = desktop.messages()[0];
            EXPECT_EQ(box.text, c.series_item == 0 ? "This angle is too large for this projector"
                                                   : "This angle is too large for this projector.");
            EXPECT_EQ(box.icon, c.series_item == 0 ? MsgIcon::critical : MsgIcon::none);
            EXPECT_EQ(box.title, c.series_item == 0 ? "Input Error" : "Lumetra");
            EXPECT_EQ(w.position_mode, mode_before);
            EXPECT_EQ(w.custom_angle_active, flag_false);
            // A refusal ends the handler before the drawing is touched.
            EXPECT_EQ(recalculations(), 0);
        } else {
            if (beyond_fit_limit(c)) {
                ASSERT_EQ(desktop.messages().size(), 1u);
                EXPECT_EQ(desktop.messages()[0].text.substr(0, 22), "Angle limit exceeded. ");
            } else {
                EXPECT_TRUE(desktop.messages().empty());
            }
            EXPECT_EQ(w.position_mode, c.band);
            EXPECT_EQ(w.custom_angle_active, flag_true);
            EXPECT_EQ(recalculations(), 1);
            EXPECT_EQ(w.Text1(19).Text(), " NOTE: Projector Tilt shown may not be correct.");
            EXPECT_EQ(w.Text1(19).ForeColor, colors::red);
        }
    }
}

TEST_F(Positions, ExpertModeOpensNoTipWindow)
{
    ASSERT_TRUE(click(window().series(1)));
    // The same angle on the same model opens one tip window in the table above, so a count of 0
    // here is the effect of this flag.
    state().expert_mode = flag_true;
    special_angle("20");
    EXPECT_EQ(tips, 0);
    EXPECT_EQ(window().position_mode, 2);
}

TEST_F(Positions, AnglePromptAsksAndRefusesWhatIsNoNumber)
{
    Throw& w = window();
    ASSERT_TRUE(click(w.series(0)));
    const std::int16_t mode_before = w.position_mode;

    special_angle(std::nullopt);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].kind, BoxRecord::Kind::input);
    EXPECT_EQ(desktop.boxes[0].text, "Please enter the projector angle in degrees off center axis:\r\r\r\r\r\r"
                                     "(Use negative number for angles above center of screen)");
    EXPECT_EQ(desktop.boxes[0].title, "Custom Projector Placement");
    EXPECT_EQ(desktop.boxes[0].default_text, "14");
    EXPECT_TRUE(w.position(position_special).Checked);
    // After a cancel the menu and the mode disagree: Special carries the check mark while
    // position_mode still holds the earlier position.
    EXPECT_FALSE(w.position(mode_before).Checked);
    EXPECT_EQ(w.position_mode, mode_before);
    EXPECT_EQ(recalculations(), 0);

    // An empty answer is treated like a cancel, without a message, whereas the blanks in the list
    // below are refused as no number.
    special_angle("");
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_EQ(recalculations(), 0);

    // Besides plain words, the list holds values a lenient parser might take: the names of
    // non-finite numbers, a value too large for a float, hexadecimal, a decimal comma and trailing
    // text.
    for (const char* no_number : {"abc", "nan", "inf", "-inf", "1e39", "--5", "1,5", "  ", "0x10", "12a"}) {
        special_angle(no_number);
        ASSERT_EQ(desktop.messages().size(), 1u) << no_number;
        EXPECT_EQ(desktop.messages()[0].text, "Angle must be a valid NUMBER");
        EXPECT_EQ(desktop.messages()[0].icon, MsgIcon::critical);
        EXPECT_EQ(desktop.messages()[0].title, "Input Error");
        EXPECT_EQ(recalculations(), 0) << no_number;
        EXPECT_EQ(w.custom_angle_active, flag_false);
    }

    struct Accepted { const char* text; float angle; std::int16_t band; };
    // Exponents, a leading plus, a missing leading zero and surrounding blanks are accepted. The
    // bands are those of series 0, so 10 is Center and 12 is Bottom.
    for (const Accepted& a : {Accepted{"1e1", 10, 1}, Accepted{" -5 ", -5, 0}, Accepted{"+12", 12, 2}, Accepted{".5", 0.5f, 1}}) {
        special_angle(a.text);
        EXPECT_EQ(state().throw_angle, a.angle) << a.text;
        EXPECT_EQ(w.position_mode, a.band) << a.text;
    }
}

TEST(ParseAngle, TakesSignedDecimalsThatFitAFloat)
{
    EXPECT_EQ(parse_angle("15.2"), 15.2f);
    EXPECT_EQ(parse_angle("-3e1"), -30.0f);
    // The largest float is about 3.403e38, so 3.4e38 still fits and 3.5e38 does not; 1e400 is too
    // large even for a double.
    EXPECT_EQ(parse_angle("3.4e38"), 3.4e38f);
    EXPECT_FALSE(parse_angle("3.5e38"));
    EXPECT_FALSE(parse_angle("1e400"));
    EXPECT_FALSE(parse_angle("+"));
    EXPECT_FALSE(parse_angle("infinity"));
}

TEST_F(Positions, FourthCrtModelTakesAnyAngleThroughTheAngleLabel)
{
    Throw& w = window();
    ASSERT_TRUE(click(w.series(3)));
    EXPECT_FALSE(w.position(position_special).Enabled);
    // The menu item is disabled for this model and the click is not delivered, so the angle label
    // is the way in that is used below.
    EXPECT_FALSE(click(w.position(position_special)));
    desktop.answer_input("80");
    click(w.lblTA);
    // The series takes no custom angle: its own computation puts its angle back.
    EXPECT_EQ(state().throw_angle, 12);
    EXPECT_EQ(w.lblTA.Caption(), "12");
    // No band is assigned for this model, so the mode stays at Special itself.
    EXPECT_EQ(w.position_mode, position_special);
    EXPECT_EQ(w.custom_angle_active, flag_true);
    EXPECT_TRUE(w.position(position_special).Checked);
    EXPECT_EQ(tips, 0);
}

TEST_F(Positions, FixedPanelSpecialAsksNothing)
{
    Throw& w = window();
    ASSERT_TRUE(click(w.menu_item({"mxrm9444", 0})));
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(w.position_mode, position_special);
    // Special is a regular position of this model, not a typed angle, so the custom angle flag
    // stays off.
    EXPECT_EQ(w.custom_angle_active, flag_false);
    EXPECT_TRUE(w.position(position_special).Checked);
}

TEST_F(Positions, StoredAngleIsAppliedWithoutAsking)
{
    Throw& w = window();
    ASSERT_TRUE(click(w.series(1)));
    state().throw_angle = 25;
    w.position_Click(std::int16_t{position_stored_angle});
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(w.position_mode, 2);
    EXPECT_EQ(w.custom_angle_active, flag_true);
    EXPECT_TRUE(w.position(position_special).Checked);
    // 25 degrees opens a tip window for series 1. The counter is not reset in this test, so the
    // later value of 2 includes this one.
    EXPECT_EQ(tips, 1);

    // The model handler hands position_mode itself over, so the band replaces the 4.
    state().throw_angle = -20;
    w.position_mode = position_stored_angle;
    std::int16_t item = 2;
    w.series_Click(item);
    // For series 2, -20 lies in the Top band and beyond the 17 degrees that pass without a tip,
    // which gives the second tip window.
    EXPECT_EQ(w.position_mode, 0);
    EXPECT_EQ(tips, 2);

    ASSERT_TRUE(click(w.series(3)));
    w.position_Click(std::int16_t{position_stored_angle});
    // With no bands for this model, nothing replaces the stored-angle mode and it remains in
    // force.
    EXPECT_EQ(w.position_mode, position_stored_angle);
    EXPECT_EQ(w.custom_angle_active, flag_true);
}

TEST_F(Positions, LensSpacerNoteForTheCentredMxra344)
{
    Throw& w = window();
    ASSERT_TRUE(click(w.menu_item({"mxra344", 2})));  // Center forced
    EXPECT_EQ(w.Text1(19).Text(), "Removal of lens spacers is required for this throw angle.");
    EXPECT_EQ(w.Text1(19).ForeColor, colors::black);

    ASSERT_TRUE(click(w.menu_item({"mxr144", 0})));  // Top
    // The note is emptied so that the text checked next must come from the new selection and
    // cannot be left over.
    w.Text1(19).set_text("");
    ASSERT_TRUE(click(w.menu_item({"mxra344", 0})));
    EXPECT_EQ(w.Text1(19).Text(), "Projector can be positioned anywhere along the line indicated.");
    ASSERT_TRUE(click(w.position(position_center)));
    EXPECT_EQ(w.Text1(19).Text(), "Removal of lens spacers is required for this throw angle.");

    w.Text1(19).set_text("");
    ASSERT_TRUE(click(w.menu_item({"mxrm344", 2})));  // Center, but another model
    // The note was emptied before the selection, so an empty text shows that Center alone does not
    // bring the spacer note.
    EXPECT_EQ(w.Text1(19).Text(), "");
}

TEST_F(Positions, EveryPositionChangeClearsTheCustomAngle)
{
    Throw& w = window();
    ASSERT_TRUE(click(w.series(2)));
    // For series 2, 5 degrees lies in the Center band, so the click on Bottom below changes the
    // mode as well as the flag.
    special_angle("5");
    ASSERT_EQ(w.custom_angle_active, flag_true);
    ASSERT_TRUE(click(w.position(position_bottom)));
    EXPECT_EQ(w.custom_angle_active, flag_false);
    EXPECT_EQ(w.position_mode, position_bottom);
    EXPECT_TRUE(w.position(position_bottom).Checked);
    EXPECT_FALSE(w.position(position_special).Checked);
}

}  // namespace
}  // namespace lumetra::testing
