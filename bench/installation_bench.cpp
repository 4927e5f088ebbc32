#include <benchmark/benchmark.h>

#include <optional>

#include "shown_installation.h"

namespace {

using namespace lumetra;

// A user's click on another model: its handler's recalculation, the new default
// aspect and the hand-over through the calculator, which recalculates again.
void BM_ModelChange(benchmark::State& state)
{
    ShownInstallation app;
    MenuItem* items[] = {&app.window().menu_item({"mxr144", 0}), &app.window().menu_item({"mxrm344", 0})};
    std::size_t next = 0;
    for (auto _ : state) {
        items[next]->user_click();
        next ^= 1;
    }
    benchmark::DoNotOptimize(app.program.state.screen_height);
}
BENCHMARK(BM_ModelChange);

void BM_RecalcPress(benchmark::State& state)
{
    ShownInstallation app;
    CommandButton& recalc = app.window().recalc;
    for (auto _ : state) recalc.press();
    benchmark::DoNotOptimize(app.window().Text1(16).Text());
}
BENCHMARK(BM_RecalcPress);

// A CRT recalculation of the first model with expert mode on: the width fits, the
// ring settings and the side view, without the modal tip window.
void BM_CrtRecalcPress(benchmark::State& state)
{
    ShownInstallation app;
    app.program.state.expert_mode = flag_true;
    app.window().series(0).user_click();
    CommandButton& recalc = app.window().recalc;
    for (auto _ : state) recalc.press();
    benchmark::DoNotOptimize(app.window().projector_throw);
}
BENCHMARK(BM_CrtRecalcPress);

// A throw distance typed for a CRT model: the solve for the width, the calculator's
// update and the nested recalculation. Item 0 solves by the fits, item 1 by the tables.
void BM_CrtTypedDistance(benchmark::State& state)
{
    ShownInstallation app;
    app.program.state.expert_mode = flag_true;
    Throw& w = app.window();
    w.series(static_cast<int>(state.range(0))).user_click();
    const char* distances[] = {"150", "180"};
    std::size_t next = 0;
    for (auto _ : state) {
        w.hdimbox.user_replace_text(distances[next]);
        w.hdimbox.user_press_enter();
        next ^= 1;
    }
    benchmark::DoNotOptimize(app.program.state.screen_width);
}
BENCHMARK(BM_CrtTypedDistance)->Arg(0)->Arg(1);

// The recalculation of a fixed-panel model, ending in its placement overlay: a two-row
// range, a one-row range and a lens-shift placement.
void BM_PanelRecalcWithOverlay(benchmark::State& state)
{
    ShownInstallation app;
    Throw& w = app.window();
    const ItemRef models[] = {{"mxrfx744"}, {"mxrtm64"}, {"mxrm9444", 3}};
    w.menu_item(models[state.range(0)]).user_click();
    for (auto _ : state) w.recalculate_installation(w.position_mode);
    if (!w.line_Hcent.Visible) state.SkipWithError("the overlay did not run");
    benchmark::DoNotOptimize(w.Text1(19).Text());
}
BENCHMARK(BM_PanelRecalcWithOverlay)->DenseRange(0, 2);

// A screen far beyond any model's limits: the fit loop halves the scale down to 1.
void BM_RecalcFitToScaleOne(benchmark::State& state)
{
    ShownInstallation app;
    Throw& w = app.window();
    w.step_hook = [](Throw::Step step) -> std::optional<bool> {
        if (step == Throw::Step::check_model_limits) return true;
        return std::nullopt;
    };
    SharedState& s = app.program.state;
    s.screen_height = 3000;
    s.screen_width = 4000;
    s.screen_diagonal = 5000;
    s.aspect_ratio = 4.0f / 3;
    for (auto _ : state) w.recalc.press();
    if (w.drawing_scale != 1) state.SkipWithError("the drawing did not reach scale 1");
    benchmark::DoNotOptimize(w.Text1(16).Text());
}
BENCHMARK(BM_RecalcFitToScaleOne);

}  // namespace
