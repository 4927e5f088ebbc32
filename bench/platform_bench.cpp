/*
 * Times CommandButton::press on a scripted desktop with a click handler that only counts; the form
 * and button are built outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/scripted_desktop.h"

namespace {

void BM_PressButton(benchmark::State& state)
{
    lumetra::ScriptedDesktop desktop;
    lumetra::Form form(desktop, "Bench");
    lumetra::CommandButton button(form, "recalc");
    int clicks = 0;
    button.on_click = [&] { ++clicks; };
    for (auto _ : state) {
        button.press();
        benchmark::DoNotOptimize(clicks);
    }
}
BENCHMARK(BM_PressButton);

}  // namespace
