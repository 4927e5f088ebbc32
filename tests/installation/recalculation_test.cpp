/*
 * Drives recalculations of the installation window and compares the order and number of steps they
 * pass through. The window reports a step to step_hook before carrying it out: a returned true or
 * false stands in for the step's result, while nullopt leaves the real step to run. The tests use
 * this to record steps, to force a scale or a layout that does not fit, and to start one
 * recalculation inside another.
 */
#include <algorithm>

#include "installation_fixture.h"
#include "platform/basic.h"

namespace lumetra::testing {
namespace {

class Recalculation : public InstallationShown {};

TEST_F(Recalculation, FixedPanelStepsRunInOrderAndRecalcRelabelsOnceMore)
{
    record_steps();
    window().recalc.press();
    // The recalculation itself ends with the first label_rulers; the second comes from the
    // button's own handler. A direct call of recalculate_installation, as in the next test,
    // relabels once.
    EXPECT_EQ(steps, (std::vector<Step>{Step::check_model_limits, Step::clear_diagram, Step::panel_throw_range,
                                        Step::place_vertically, Step::show_projector_picture, Step::apply_throw_point,
                                        Step::annotate_diagram, Step::draw_placement_overlay, Step::label_rulers,
                                        Step::label_rulers}));
    EXPECT_EQ(window().drawing_scale, 20);
}

TEST_F(Recalculation, CrtModelsRunTheirOwnThrowStepAndDimensions)
{
    // Indexed by the series item. Items 1 and 2 share the table check.
    const Step throw_steps[] = {Step::crt_series0_check, Step::crt_table_check, Step::crt_table_check,
                                Step::crt_series3_throw, Step::crt_series4_check};
    for (int item = 0; item <= 4; ++item) {
        ASSERT_TRUE(click(window().series(item)));
        record_steps();
        // The recorder is still installed when the next item is clicked, so that click may add
        // steps of its own. Clearing leaves only those of the direct call below.
        steps.clear();
        std::int16_t top = position_top;
        window().recalculate_installation(top);
        std::vector<Step> expected{Step::check_model_limits, Step::clear_diagram, throw_steps[item]};
        if (item == 0) expected.push_back(Step::show_tip_window);  // the first model's check opens it
        for (Step step : {Step::place_vertically, Step::show_projector_picture, Step::apply_throw_point,
                          Step::annotate_diagram, Step::show_crt_dimensions, Step::label_rulers})
            expected.push_back(step);
        EXPECT_EQ(steps, expected) << "series(" << item << ")";
    }
}

TEST_F(Recalculation, NoFinishStepWithoutACrtItemOrTheFixedPanelClass)
{
    record_steps();
    // With no CRT item checked and the class no longer that of a fixed panel, neither finish step
    // applies and the run goes straight from annotating to the rulers.
    state().projector_class = 0;
    window().recalc.press();
    EXPECT_EQ(std::ranges::count(steps, Step::draw_placement_overlay), 0);
    EXPECT_EQ(std::ranges::count(steps, Step::show_crt_dimensions), 0);
    EXPECT_EQ(steps.back(), Step::label_rulers);
}

struct FitCase {
    std::int16_t first_pass_scale;  // what the horizontal fit leaves
    int fits_at;                    // the layout that fits, counted from 0; -1 never
    // False leaves the scale as it was, to show that the loop also ends when a fit pass makes no
    // progress.
    bool fit_pass_lowers;
    std::vector<std::int16_t> layouts;  // the scale of each layout tried
    // Expected number of panel_throw_range_fit steps, one between two layouts, except where the
    // pass lowers nothing and no further layout follows.
    int fit_passes;
};

TEST_F(Recalculation, FitLoopHalvesUntilTheLayoutFitsOrTheScaleIsOne)
{
    // Halves round to even: 45 gives 22.5 and so 22, then 11, then 5.5 and so 6, then 3, then 1.5
    // and so 2, then 1. A scale of 1 ends the loop without another fit pass, even though the
    // layout still does not fit.
    const FitCase cases[] = {
        {20, 0, true, {20}, 0},
        {20, 1, true, {20, 10}, 1},
        {20, -1, true, {20, 10, 5, 2, 1}, 4},
        {45, -1, true, {45, 22, 11, 6, 3, 2, 1}, 6},
        {1, -1, true, {1}, 0},
        {20, -1, false, {20}, 1},  // a fit pass that lowers nothing cannot keep the loop going
    };
    Throw& w = window();
    for (const FitCase& c : cases) {
        std::vector<std::int16_t> layouts;
        int fit_passes = 0;
        // Set anew for each case, because the hook refers to that case's own layouts and counter.
        w.step_hook = [&](Step step) -> std::optional<bool> {
            switch (step) {
            case Step::panel_throw_range: w.drawing_scale = c.first_pass_scale; return true;
            case Step::place_vertically:
                layouts.push_back(w.drawing_scale);
                // The index of the layout just recorded is compared with fits_at. False asks for a
                // smaller scale; with fits_at at -1 no index can match.
                return static_cast<int>(layouts.size()) - 1 == c.fits_at;
            case Step::panel_throw_range_fit:
                ++fit_passes;
                // The floor of 1 matters for the last halving, where 0.5 would round to 0.
                if (c.fit_pass_lowers) w.drawing_scale = std::max<std::int16_t>(1, to_int16_checked(w.drawing_scale / 2.0));
                return true;
            default: return std::nullopt;
            }
        };
        w.recalc.press();
        EXPECT_EQ(layouts, c.layouts) << "from " << c.first_pass_scale;
        EXPECT_EQ(fit_passes, c.fit_passes) << "from " << c.first_pass_scale;
    }
}

TEST_F(Recalculation, CrtLayoutIsTriedOnce)
{
    ASSERT_TRUE(click(window().series(2)));
    int layouts = 0;
    window().step_hook = [&](Step step) -> std::optional<bool> {
        // Counts and then returns nullopt, so the real layout step decides whether it fits.
        if (step == Step::place_vertically) ++layouts;
        return std::nullopt;
    };
    window().recalc.press();
    EXPECT_EQ(layouts, 1);
}

TEST_F(Recalculation, RefusalRunsANestedRecalculationBeforeTheOuterGoesOn)
{
    Throw& w = window();
    std::vector<std::pair<Step, std::int16_t>> seen;  // with the scale in force
    bool refused = false;
    w.step_hook = [&](Step step) -> std::optional<bool> {
        // The scale is noted before the hook changes it, so an entry holds the value the step
        // starts with, not the one it leaves.
        seen.emplace_back(step, w.drawing_scale);
        if (step == Step::panel_throw_range) {
            w.drawing_scale = 45;
            return true;
        }
        // Only the first limit check goes on to the refusal. The flag has to be set before
        // updatescrn is pressed, since that press enters this hook again with the nested
        // recalculation's check, which would otherwise refuse without end.
        if (step != Step::check_model_limits || refused) return std::nullopt;
        // A stand-in for the limit check refusing the screen.
        refused = true;
        desktop.message_box("This dimension is outside the range", MsgButtons::ok, MsgIcon::critical, "Notice:");
        state().screen_height = 60;
        state().screen_width = 80;
        state().screen_diagonal = 100;
        state().update_request = update_aspect;
        screens().updatescrn.press();
        return true;
    };
    state().screen_width = 500;
    w.recalc.press();

    const std::vector<Step> drawing{Step::clear_diagram,  Step::panel_throw_range,      Step::place_vertically,
                                    Step::show_projector_picture, Step::apply_throw_point, Step::annotate_diagram,
                                    Step::draw_placement_overlay, Step::label_rulers};
    // The two checks stand side by side because the outer one is still inside the hook when the
    // nested run begins. The nested run then fills indexes 2 to 10, and the outer drawing starts
    // at 11.
    std::vector<Step> expected{Step::check_model_limits, Step::check_model_limits};
    expected.insert(expected.end(), drawing.begin(), drawing.end());
    expected.push_back(Step::label_rulers);  // the nested recalc's own relabelling
    expected.insert(expected.end(), drawing.begin(), drawing.end());
    expected.push_back(Step::label_rulers);
    std::vector<Step> order;
    for (const auto& [step, scale] : seen) order.push_back(step);
    EXPECT_EQ(order, expected);

    // The outer call starts its drawing from 20 again, after the nested one left 45.
    EXPECT_EQ(seen[2], std::make_pair(Step::clear_diagram, std::int16_t{20}));
    EXPECT_EQ(seen[11], std::make_pair(Step::clear_diagram, std::int16_t{20}));
    // Index 12 is the outer panel_throw_range, noted at 20 just before the hook sets 45; index 13,
    // the layout after it, already sees 45.
    EXPECT_EQ(seen[12].second, 20);
    EXPECT_EQ(seen[13].second, 45);
    EXPECT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(w.Text1(13).Text(), "80");
    EXPECT_EQ(w.Text1(16).Text(), "45");  // the aspect snapped back to 16:9
}

TEST_F(Recalculation, TiltNoteIsWrittenWhileACustomAngleIsInForce)
{
    Throw& w = window();
    // The placement overlay would replace the note with its own.
    w.step_hook = [](Step step) -> std::optional<bool> {
        if (step == Step::draw_placement_overlay) return true;
        return std::nullopt;
    };
    w.custom_angle_active = flag_true;
    w.recalc.press();
    EXPECT_EQ(w.Text1(19).Text(), " NOTE: Projector Tilt shown may not be correct.");
    EXPECT_EQ(w.Text1(19).ForeColor, colors::red);
}

}  // namespace
}  // namespace lumetra::testing
