/*
 * Drives the CRT models through the installation window and compares the throw, diagram, rings and
 * messages with the calculation functions called directly. Items 0 and 4 are computed from fits,
 * items 1 and 2 from lens tables, and item 3 from a lens chosen by width. Most tests choose a
 * model, write a width into the shared state or type a distance, and let the recalculation run; a
 * refused value resets the screen and recalculates inside the first run, so the final state
 * belongs to the nested one. The last two tests cover the offset added for the installation hole.
 */
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/model_limits.h"
#include "engine/crt_fits.h"
#include "engine/crt_series3.h"
#include "engine/crt_table_throw.h"
#include "installation_fixture.h"

namespace lumetra::testing {
namespace {

const std::string dimension_message(dimension_text);
// The two angle messages differ only in the model name, which shows whose check did the refusing.
const std::string series0_angle_message =
    "Angle limit exceeded.  The Maximum Angle for the KRT-7909 is (+-)17.7 degrees.";
const std::string series4_angle_message =
    "Angle limit exceeded.  The Maximum Angle for the KRT-L04E is (+-)17.7 degrees.";
const std::string focus_message = "Focus Angle out of range.  \rScreen size will now be reset.";

// A CRT model on the installation window. The tip window is counted, not shown;
// the model limits can be set aside to reach the CRT checks' own limits.
class CrtThrow : public InstallationShown {
protected:
    int tips = 0;
    int throw_steps = 0;

    void SetUp() override
    {
        // The base set-up runs first because the hook is placed on the window it prepares.
        InstallationShown::SetUp();
        // The hook is asked before a step runs. Returning true stands in for the step, so the tip
        // window is counted without opening; an empty result lets the real step run.
        window().step_hook = [this](Step step) -> std::optional<bool> {
            if (step == Step::show_tip_window) {
                ++tips;
                return true;
            }
            if (step == Step::crt_series0_check || step == Step::crt_series4_check || step == Step::crt_table_check ||
                step == Step::crt_series3_throw)
                ++throw_steps;
            if (step == Step::check_model_limits && model_limits_off) return true;
            return std::nullopt;
        };
    }

    void choose(int item, std::int16_t position = position_top)
    {
        ASSERT_TRUE(click(window().series(item)));
        // position_mode is read after the model click, so the comparison uses whatever position
        // that click left.
        if (position != window().position_mode) {
            ASSERT_TRUE(click(window().position(position)));
        }
        // Drops the messages and counts caused by choosing, so that a test sees only what its own
        // action produces.
        forget();
    }
    void forget()
    {
        desktop.boxes.clear();
        tips = 0;
        throw_steps = 0;
    }
    // A screen as the calculator would leave it, then the installation recalculated.
    void recalc_with_width(float width)
    {
        // Writes the width straight into the state, without going through the size boxes. The old
        // messages are cleared before the press because the press itself produces the ones to be
        // checked.
        state().screen_width = width;
        forget();
        window().recalc.press();
    }
    void type_distance(const std::string& text)
    {
        forget();
        window().hdimbox.user_replace_text(text);
        press_enter(window().hdimbox);
    }
    // Unlike the two helpers above, this does not clear old messages, so a test that checks them
    // calls forget first. The answer is queued before the click because the click is what asks for
    // it.
    void special_angle(const std::string& angle)
    {
        desktop.answer_input(angle);
        ASSERT_TRUE(click(window().position(position_special)));
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const BoxRecord& box : desktop.messages()) texts.push_back(box.text);
        return texts;
    }
    float fit_throw(float width, std::int16_t position = position_top) const
    {
        // Takes no item because items 0 and 4 share the same fits. The result is dereferenced
        // unchecked, so the width must be one the fits cover at that position.
        return crt_fit_evaluate(width, crt_fit_angle(0, false, position))->throw_inches;
    }
};

TEST_F(CrtThrow, FitModelsRefuseWidthsOutsideTheirOwnLimits)
{
    struct Case {
        int item;
        float width;
        bool refused;
    };
    // The lower limits differ in kind: item 0 refuses 55 itself and accepts 55.001, while item 4
    // accepts 72 itself. The upper limit of 240 is accepted by both.
    const Case cases[] = {
        {0, 55, true},  {0, 55.001f, false}, {0, 240, false}, {0, 240.01f, true},
        {4, 72, false}, {4, 71.9f, true},    {4, 240, false}, {4, 240.01f, true},
    };
    model_limits_off = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "series(" << c.item << ") " << c.width);
        choose(c.item);
        recalc_with_width(c.width);
        if (c.refused) {
            EXPECT_EQ(messages(), std::vector<std::string>{dimension_message});
            EXPECT_EQ(state().screen_width, 80);
            EXPECT_FLOAT_EQ(window().projector_throw, fit_throw(80));  // from the nested recalculation
        } else {
            EXPECT_TRUE(messages().empty());
            EXPECT_EQ(window().projector_throw, fit_throw(c.width));
        }
    }
}

TEST_F(CrtThrow, TheResetScreenIsTakenFromItsWidth)
{
    // Re-applied from the height with a square aspect, the reset screen would be 60
    // inches wide, which the model refuses again, and again inside that.
    model_limits_off = true;
    state().expert_mode = flag_true;
    choose(4);
    state().aspect_ratio = 1.0f;
    state().update_request = update_from_height;
    // 60 is below the 72 that item 4 requires. The width then becomes 80 and the height follows
    // from it, 80 / 1.0 = 80, instead of the height setting the width.
    recalc_with_width(60);
    EXPECT_EQ(messages(), std::vector<std::string>{dimension_message});
    EXPECT_EQ(state().screen_width, 80);
    EXPECT_EQ(state().screen_height, 80);
}

TEST_F(CrtThrow, FitModelsPlaceTheirPicturesAtTheThrowAndSetTheRings)
{
    state().expert_mode = flag_true;
    choose(0);
    recalc_with_width(80);
    Throw& w = window();
    const FitAngle angle = crt_fit_angle(0, false, position_top);
    const FitEvaluation e = *crt_fit_evaluate(80, angle);
    EXPECT_EQ(w.projector_throw, e.throw_inches);
    // The diagram uses 20 units per inch, measured leftwards from 8280: a throw of 100 inches puts
    // the projector at 8280 - 2000 = 6280.
    EXPECT_EQ(w.projector_x, std::lround(8280 - 20 * e.throw_inches));
    EXPECT_EQ(w.line_TD.X1, w.projector_x);
    // The picture's right edge sits at projector_x, so its left edge is one picture width further
    // left.
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(w.ProjectorPictures("Lm_09")(i).Left, w.projector_x - w.ProjectorPictures("Lm_09")(i).Width);
    const FitRings rings = crt_fit_rings(e, angle);
    EXPECT_EQ(state().crt_key, rings.crt_key);
    // The settings are stored as red first, red second, green first, green second. nearbyint
    // rounds a half to the even number by default, so 2.5 would become 2, unlike lround above,
    // which would give 3.
    EXPECT_EQ(state().ring_settings,
              (std::array<std::int32_t, 4>{static_cast<std::int32_t>(std::nearbyint(rings.red->first)),
                                           static_cast<std::int32_t>(std::nearbyint(rings.red->second)),
                                           static_cast<std::int32_t>(std::nearbyint(rings.green->first)),
                                           static_cast<std::int32_t>(std::nearbyint(rings.green->second))}));
    EXPECT_EQ(tips, 0);  // expert mode

    choose(4);
    recalc_with_width(100);
    EXPECT_EQ(w.projector_x, std::lround(8280 - 20 * fit_throw(100)));
    EXPECT_EQ(w.ProjectorPictures("Lm_04")(1).Left, w.projector_x - w.ProjectorPictures("Lm_04")(1).Width);
}

TEST_F(CrtThrow, EveryRecalculationOfTheFirstModelOpensTheTipWindow)
{
    choose(0);
    recalc_with_width(80);
    EXPECT_EQ(tips, 1);
    choose(4);
    // Item 4 uses the same fits but opens no tip window, although expert mode is off here.
    recalc_with_width(80);
    EXPECT_EQ(tips, 0);
    model_limits_off = true;
    choose(0);
    // One and not two: the refused outer run must not open the window again after the nested run
    // has done so.
    recalc_with_width(30);  // refused: the nested recalculation of the reset screen opens it
    EXPECT_EQ(tips, 1);
}

TEST_F(CrtThrow, PlainPositionsSetTheModelsAngle)
{
    struct Case {
        int item;
        std::int16_t position;
        float angle;
    };
    const Case cases[] = {
        {0, position_top, 13.6f}, {0, position_bottom, 13.6f}, {0, position_center, 0}, {4, position_bottom, 13.6f},
        {4, position_center, 0},  {1, position_top, 15.2f},    {1, position_center, 0}, {2, position_bottom, 13.5f},
        {3, position_top, 12},    {3, position_center, 0},
    };
    state().expert_mode = flag_true;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "series(" << c.item << ") position " << c.position);
        // 5 is none of the expected angles, so a value left over from before cannot pass for one
        // that was set.
        state().throw_angle = 5;
        choose(c.item, c.position);
        window().recalc.press();
        EXPECT_EQ(state().throw_angle, c.angle);
    }
}

TEST_F(CrtThrow, TypedDistancesWithinTheLimitsSolveForTheWidth)
{
    struct Case {
        int item;
        std::int16_t position;
        const char* typed;
        double aimed;
        bool refused;
    };
    // The limits are tested on the distance as typed, and only then is it rounded to a whole inch.
    // So 78.9 is refused although it would round to 79, while 326.9 passes and is solved for 327,
    // a distance that is refused when typed. In refused rows the aimed value is not read.
    const Case cases[] = {
        {0, position_top, "78.9", 0, true},      {0, position_top, "79", 79, false},
        {0, position_top, "327", 0, true},       {0, position_center, "326.9", 327, false},
        {0, position_top, "100.4", 100, false},  {4, position_top, "98.9", 0, true},
        {4, position_bottom, "99", 99, false},
    };
    state().expert_mode = flag_true;
    model_limits_off = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "series(" << c.item << ") typed " << c.typed);
        choose(c.item, c.position);
        recalc_with_width(100);
        type_distance(c.typed);
        // The typed distance must be cleared in both outcomes, or the next recalculation would
        // start another solve.
        EXPECT_EQ(state().typed_throw_distance, 0);
        if (c.refused) {
            EXPECT_EQ(messages(), std::vector<std::string>{dimension_message});
            EXPECT_EQ(state().screen_width, 80);
        } else {
            EXPECT_TRUE(messages().empty());
            EXPECT_NE(state().screen_width, 100);
            EXPECT_NEAR(window().projector_throw, c.aimed, 0.1);  // the nested recalculation's throw
        }
    }
}

TEST_F(CrtThrow, ADistanceTheFitsCannotReachEndsInOneRefusal)
{
    state().expert_mode = flag_true;
    // A centre mounting throws at least about 79.5 inches.
    choose(0, position_center);
    recalc_with_width(100);
    // The same 79 is solved at a top mounting, so here it is the search for a width that fails,
    // and that must end in one message.
    type_distance("79");
    EXPECT_EQ(messages(), std::vector<std::string>{dimension_message});
    EXPECT_EQ(state().typed_throw_distance, 0);
    EXPECT_EQ(state().screen_width, 80);
    EXPECT_EQ(window().projector_throw, fit_throw(80, position_center));
}

TEST_F(CrtThrow, AnAngleBeyondTheFitsKeepsThePreviousThrow)
{
    state().expert_mode = flag_true;
    choose(4);
    recalc_with_width(100);
    const float before = window().projector_throw;
    forget();
    // 17.8 is just over the limit of 17.7. The click itself still succeeds and the state keeps the
    // new angle; only the throw stays as it was.
    special_angle("17.8");
    EXPECT_EQ(messages(), std::vector<std::string>{series4_angle_message});
    EXPECT_EQ(desktop.messages()[0].icon, MsgIcon::none);
    EXPECT_EQ(desktop.messages()[0].title, "Lumetra");
    EXPECT_EQ(window().projector_throw, before);
    EXPECT_EQ(state().throw_angle, 17.8f);

    // With a typed distance the angle is tested first: the distance is dropped, the width kept.
    type_distance("150");
    EXPECT_EQ(messages(), std::vector<std::string>{series4_angle_message});
    EXPECT_EQ(state().typed_throw_distance, 0);
    // Had the distance been handled first, a refusal would have reset the width to 80.
    EXPECT_EQ(state().screen_width, 100);
    EXPECT_EQ(window().projector_throw, before);
}

TEST_F(CrtThrow, AWidthStretchedPastTheLastBandCountsAsTheAngleLimit)
{
    state().expert_mode = flag_true;
    choose(0);
    recalc_with_width(238);
    const float before = window().projector_throw;
    const auto rings = state().ring_settings;
    forget();
    // 17 degrees is within the 17.7 limit and 238 within the 240 limit, but the angle stretches
    // the width to about 241.6, past the fits. The message therefore names the angle, and the
    // throw, the rings and the diagram all stay unchanged.
    special_angle("17");  // 238 × 1.0151 > 241
    EXPECT_EQ(messages(), std::vector<std::string>{series0_angle_message});
    EXPECT_EQ(window().projector_throw, before);
    EXPECT_EQ(state().ring_settings, rings);
    EXPECT_EQ(window().projector_x, std::lround(8280 - 20 * before));
}

TEST_F(CrtThrow, SmallNegativeCustomAnglesKeepTheirSign)
{
    state().expert_mode = flag_true;
    choose(0);
    recalc_with_width(100);
    special_angle("-1.5");
    // -1.5 is evaluated with its sign, while -2.5 below gives the same throw as +2.5.
    EXPECT_EQ(window().projector_throw, crt_fit_evaluate(100, crt_fit_angle(-1.5f, true, 1))->throw_inches);
    EXPECT_NE(window().projector_throw, crt_fit_evaluate(100, crt_fit_angle(1.5f, true, 1))->throw_inches);
    special_angle("-2.5");
    EXPECT_EQ(window().projector_throw, crt_fit_evaluate(100, crt_fit_angle(2.5f, true, 1))->throw_inches);
}

TEST_F(CrtThrow, TableModelsRefuseWidthsAndDistancesOutsideTheirRecords)
{
    struct Case {
        int item;
        float width;
        const char* typed;  // nullptr: none
        bool refused;
    };
    // Both width limits of item 1 are accepted values, 48 and 240. For item 2 a distance of 75 is
    // accepted, but 286 is already refused.
    const Case cases[] = {
        {1, 48, nullptr, false},    {1, 240, nullptr, false}, {1, 47.9f, nullptr, true}, {1, 240.1f, nullptr, true},
        {2, 200, nullptr, false},   {2, 200.1f, nullptr, true}, {2, 100, "74.9", true},  {2, 100, "286", true},
        {2, 100, "75", false},
    };
    state().expert_mode = flag_true;
    model_limits_off = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "series(" << c.item << ") " << c.width << " " << (c.typed ? c.typed : ""));
        choose(c.item);
        recalc_with_width(c.width);
        // Typing clears the messages first, so in these rows the count covers the typed distance
        // and not the width set before it.
        if (c.typed) type_distance(c.typed);
        EXPECT_EQ(messages().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(messages()[0], dimension_message);
        }
    }
}

TEST_F(CrtThrow, TableModelsShowTheWholeInchThrowInTheDisplayUnit)
{
    state().expert_mode = flag_true;
    Throw& w = window();
    choose(1);
    recalc_with_width(80);
    EXPECT_NEAR(w.projector_throw, 105.9, 0.05);
    // Only the box shows whole inches, 105.9 as 106; projector_throw keeps its fraction. In feet
    // the box shows one decimal, 106 / 12 = 8.83 as 8.8.
    EXPECT_EQ(w.hdimbox.Text(), "106");
    EXPECT_EQ(state().throw_angle, 15.2f);
    EXPECT_EQ(w.ProjectorPictures("lm_L24")(0).Left, w.projector_x - w.ProjectorPictures("lm_L24")(0).Width);
    click(w.MUnits(1));
    EXPECT_EQ(w.hdimbox.Text(), "8.8");
    click(w.MUnits(0));
    choose(1, position_center);
    recalc_with_width(80);
    EXPECT_NEAR(w.projector_throw, 110.9, 0.05);
    EXPECT_EQ(w.hdimbox.Text(), "111");
}

TEST_F(CrtThrow, AFocusAngleOutOfRangeResetsTheDiagonalTo100InchesInEveryUnit)
{
    struct Case {
        std::int16_t unit;
        const char* diagonal_text;
    };
    state().expert_mode = flag_true;
    // The state keeps the diagonal in inches whatever the unit, and only the text is converted:
    // 100 / 12 = 8.3 feet and 100 × 25.4 = 2540 millimetres.
    for (const Case& c : {Case{in_inches, "100"}, Case{in_feet, "8.3"}, Case{in_millimetres, "2540"}}) {
        SCOPED_TRACE(c.unit);
        click(window().MUnits(c.unit));
        choose(2);
        recalc_with_width(48);
        forget();
        special_angle("20");  // about -1.46 degrees of focus, below -1.3
        EXPECT_EQ(messages(), std::vector<std::string>{focus_message});
        EXPECT_EQ(state().screen_diagonal, 100);
        EXPECT_EQ(window().Text1(14).Text(), c.diagonal_text);
        // The reset goes through the diagonal, so the width is derived from it and ends above the
        // 48 set before.
        EXPECT_EQ(state().update_request, update_from_diagonal);
        EXPECT_GT(state().screen_width, 48);
    }
}

TEST_F(CrtThrow, AResetScreenStillOutOfFocusIsRefusedOnlyOnce)
{
    // A 100-inch diagonal at a custom 0.8:1 aspect is 62.5 inches wide: still out of
    // focus at 24 degrees, so the reset would start itself again without end (the
    // model's own limits set aside, which would refuse that width first).
    model_limits_off = true;
    state().expert_mode = flag_true;
    state().aspect_ratio = 0.8f;
    choose(2);
    recalc_with_width(48);
    forget();
    special_angle("24");
    EXPECT_EQ(messages(), std::vector<std::string>{focus_message});
    EXPECT_EQ(state().screen_diagonal, 100);
    EXPECT_NEAR(state().screen_width, 62.5, 0.05);
    // Confirms that the reset screen really is out of focus at this angle. Without that, a single
    // message would not show that the second refusal was held back.
    EXPECT_FALSE(crt_table_throw(built_lens_tables()[2], state().screen_width, 24).focus_in_range);
}

TEST_F(CrtThrow, AnAngleOutsideTheLensTableIsReadAtItsFirstRow)
{
    state().expert_mode = flag_true;
    choose(1);
    recalc_with_width(80);
    // Only a stored page can bring an angle the position handler refuses.
    window().position(position_special).Checked = true;
    state().throw_angle = 31;
    forget();
    window().recalc.press();
    EXPECT_EQ(messages(), std::vector<std::string>{"The data is out of range"});
    const LensTables tables = built_lens_tables();
    // After the message the calculation still goes on, using the table's row for 30 degrees.
    EXPECT_EQ(window().projector_throw, crt_table_throw(tables[1], 80, 30).throw_inches);
}

TEST_F(CrtThrow, TableModelsSolveTypedDistancesToTheWholeInch)
{
    state().expert_mode = flag_true;
    Throw& w = window();
    struct Case {
        int item;
        std::int16_t position;
        const char* typed;
        const char* shown;
    };
    // 150.5 ends at 150, not 151. The position varies as well, because the solve has to work with
    // the angle that each position sets.
    for (const Case& c : {Case{1, position_top, "120", "120"}, Case{2, position_bottom, "150.5", "150"},
                          Case{1, position_center, "200", "200"}}) {
        SCOPED_TRACE(c.typed);
        choose(c.item, c.position);
        recalc_with_width(80);
        type_distance(c.typed);
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(state().typed_throw_distance, 0);
        EXPECT_EQ(w.hdimbox.Text(), c.shown);
    }
}

TEST_F(CrtThrow, DistancesTheTablesCannotGiveEndInOneRefusal)
{
    state().expert_mode = flag_true;
    struct Case {
        int item;
        std::int16_t position;
        const char* typed;
    };
    // Below the shortest throw of the centre or of the table; just under the typed limit of item 2.
    for (const Case& c : {Case{1, position_center, "67"}, Case{2, position_top, "285.9"}, Case{1, position_top, "30"}}) {
        SCOPED_TRACE(c.typed);
        model_limits_off = true;
        choose(c.item, c.position);
        recalc_with_width(80);
        type_distance(c.typed);
        // Several widths may be tried during a solve, but the user must get one message for the
        // whole attempt.
        EXPECT_EQ(messages(), std::vector<std::string>{dimension_message});
        EXPECT_EQ(state().typed_throw_distance, 0);
        EXPECT_EQ(state().screen_width, 80);
    }
}

TEST_F(CrtThrow, AFocusRefusalInsideASolveEndsItWithOneRefusal)
{
    state().expert_mode = flag_true;
    choose(2);
    recalc_with_width(80);
    special_angle("20");
    forget();
    type_distance("78");  // about 51 inches wide, where the focus angle is below -1.3
    // Outside a solve this would give the focus message and a 100-inch diagonal. Inside one, the
    // solve reports the failure itself, with the dimension message and a width of 80.
    EXPECT_EQ(messages(), std::vector<std::string>{dimension_message});
    EXPECT_EQ(state().typed_throw_distance, 0);
    EXPECT_EQ(state().screen_width, 80);
}

TEST_F(CrtThrow, Series3TakesItsLensBySizeAndWritesTheNote)
{
    state().expert_mode = flag_true;
    Throw& w = window();
    struct Case {
        std::int16_t position;
        float width;
        const char* angle;
        const char* note;
    };
    // The width picks the lens: 64 and 80 inches both give ring position 100 but different angles,
    // and 120.01 already gives 200. A centre mounting keeps the ring position for its width and
    // changes the spacers and the angle.
    const Case cases[] = {
        // The layout shows a top angle negated.
        {position_top, 80, "-12", " Lens Ring Position = 100,  CRT Spacers = 100"},
        {position_top, 64, "-11", " Lens Ring Position = 100,  CRT Spacers = 100"},
        {position_bottom, 120.01f, "12", " Lens Ring Position = 200,  CRT Spacers = 200 and 0.2mm"},
        {position_center, 80, "0", " Lens Ring Position = 100,  CRT Spacers = 100 and 0.8mm"},
        {position_center, 130, "0", " Lens Ring Position = 200,  CRT Spacers = 200 and 0.8mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        choose(3, c.position);
        recalc_with_width(c.width);
        EXPECT_EQ(w.lblTA.Caption(), c.angle);
        EXPECT_EQ(w.Text1(19).Text(), c.note);
        Series3Lens lens = series3_lens_for_width(c.width);
        // The lens chosen by width brings its own angle, which a centre mounting replaces with 0.
        if (c.position == position_center) lens.angle = 0;
        EXPECT_EQ(w.projector_throw, series3_throw(c.width, lens));
        EXPECT_EQ(w.ProjectorPictures("Lm_74")(2).Left, w.projector_x - w.ProjectorPictures("Lm_74")(2).Width);
    }
    // The loop compares the window with the same function it uses, so this fixed number is what
    // ties the formula itself down.
    EXPECT_NEAR(series3_throw(80, {140, 12}), 129.4, 0.05);

    choose(3);
    recalc_with_width(80);
    type_distance("106");
    EXPECT_EQ(state().typed_throw_distance, 0);
    EXPECT_FLOAT_EQ(state().screen_width, series3_width(106, {141.2f, 12}));
}

TEST_F(CrtThrow, TheInstallationHoleAddsTheModelsOffsetForOneRecalculation)
{
    state().expert_mode = flag_true;
    Throw& w = window();
    choose(0);
    recalc_with_width(100);
    const float lens_front = w.projector_throw;
    const std::int32_t lens_front_x = w.projector_x;

    // As the page loader leaves it for its last recalculation.
    w.throw_point_changed = flag_true;
    w.throwpoint(0).Checked = false;
    w.throwpoint(1).Checked = true;
    w.recalc.press();
    EXPECT_FLOAT_EQ(w.projector_throw, static_cast<float>(lens_front + 10.7));
    // The picture moves by the row's own 215 twips rather than by 20 × 10.7 = 214.
    EXPECT_EQ(w.projector_x, lens_front_x - 215);
    EXPECT_EQ(w.line_TD.X1, lens_front_x);  // the throw line still starts at the lens front
    EXPECT_EQ(w.throw_point_changed, flag_false);
    EXPECT_TRUE(w.throwpoint(1).Checked);

    // With the flag cleared, a plain recalculation returns to the lens front and moves the check
    // mark back with it.
    w.recalc.press();
    EXPECT_EQ(w.projector_throw, lens_front);
    EXPECT_TRUE(w.throwpoint(0).Checked);
    EXPECT_FALSE(w.throwpoint(1).Checked);

    // A page stored with the lens front: the flag goes, nothing moves.
    w.throw_point_changed = flag_true;
    w.recalc.press();
    EXPECT_EQ(w.projector_throw, lens_front);
    EXPECT_EQ(w.projector_x, lens_front_x);
    EXPECT_EQ(w.throw_point_changed, flag_false);
}

TEST_F(CrtThrow, AFixedPanelModelOffsetsFromItsTableRow)
{
    Throw& w = window();
    answer_sxga(0);
    ASSERT_TRUE(select({"mxrgy744", 3}));
    const float near_throw = w.projector_throw, far_throw = state().far_throw;
    const std::int32_t x = w.projector_x;
    // The overlay draws the far line again afterwards: watch it around the step.
    float far_x1 = 0, far_x1_after = 0;
    // This replaces the fixture's hook, so tip windows are no longer counted or held back. The
    // line is read just before the throw point step and again before the diagram is annotated,
    // which brackets the change.
    w.step_hook = [&](Step step) -> std::optional<bool> {
        if (step == Step::apply_throw_point) far_x1 = w.lineFar.X1;
        if (step == Step::annotate_diagram) far_x1_after = w.lineFar.X1;
        return std::nullopt;
    };
    w.throw_point_changed = flag_true;
    w.throwpoint(0).Checked = false;
    w.throwpoint(1).Checked = true;
    w.recalc.press();
    const float half = w.ProjectorPictures("Image2")(0).Width / 2;
    // Both ends of the throw range get the same 11.3 inches, added in double and then narrowed to
    // float.
    EXPECT_FLOAT_EQ(w.projector_throw, static_cast<float>(near_throw + 11.3));
    EXPECT_FLOAT_EQ(state().far_throw, static_cast<float>(far_throw + 11.3));
    // This model has no fixed shift, so the picture moves left by half its own width, while the
    // far line's start moves right by the same half.
    EXPECT_EQ(w.projector_x, std::lround(x - half));
    EXPECT_EQ(far_x1_after, far_x1 + half);
}

}  // namespace
}  // namespace lumetra::testing
