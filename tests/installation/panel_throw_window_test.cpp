/*
 * Checks how throw distances reach the window: the zoom range in the state, the projector's place
 * in the drawing and the size of its pictures. A recalculation computes the throws, picks a
 * drawing scale and places the pictures from both, so expected positions are derived from the
 * scale the window has chosen.
 */
#include <cmath>

#include "installation_fixture.h"

namespace lumetra::testing {
namespace {

class PanelThrowInWindow : public InstallationShown {};

TEST_F(PanelThrowInWindow, ZoomRangeOfTheDefaultModelReachesTheWindowAndItsPictures)
{
    screens().diag.select_all();
    type_and_enter(screens().diag, "100");
    click(screens().Calc);
    const Throw& w = window();
    EXPECT_FLOAT_EQ(state().near_throw, 122.118111f);
    EXPECT_FLOAT_EQ(state().far_throw, 209.964569f);
    EXPECT_EQ(w.projector_throw, state().near_throw);
    ASSERT_GE(w.drawing_scale, 1);
    // The product is taken in double and rounded once at the end. At a scale of 20 it would be
    // 8280 - 2442.36 = 5837.64, so 5838.
    EXPECT_EQ(w.projector_x, std::lround(8280 - static_cast<double>(static_cast<float>(w.drawing_scale)) * state().near_throw));
    const ControlArray<Image>& fx744 = w.ProjectorPictures("fx744");
    const float width_at_scale = static_cast<float>(574 / 25.4 * 20 * w.drawing_scale / 20);
    EXPECT_NEAR(fx744(0).Width, width_at_scale, 0.01);
    // The second picture ends 15 units to the left of the projector's x.
    EXPECT_NEAR(fx744(1).Left, static_cast<float>(w.projector_x - fx744(1).Width - 15), 0.01);
}

TEST_F(PanelThrowInWindow, AFixedLensWritesItsThrowAloneAndKeepsTheZoomRange)
{
    click(window().menu_item({"mxrgm84", 0}));
    const float near = state().near_throw, far = state().far_throw;
    ASSERT_GT(far, near);
    click(window().menu_item({"mxrgm84", 3}));  // the fixed short-throw lens
    EXPECT_EQ(state().near_throw, near);
    EXPECT_EQ(state().far_throw, far);
    EXPECT_GT(window().projector_throw, 0);
    // The fixed lens is shorter than the zoom range, so its throw falls below the near end that is
    // still stored.
    EXPECT_LT(window().projector_throw, near);
}

// With no model checked the pass still sizes the near Image2 slots for its scale,
// and a fit pass still halves that scale.
TEST_F(PanelThrowInWindow, WithNoModelCheckedThePassSizesImage2AndHalvesOnFit)
{
    Throw& w = window();
    w.menu_item({"mxrfx744", -1}).Checked = false;
    ASSERT_FALSE(w.checked_item().has_value());
    ControlArray<Image>& image2 = w.ProjectorPictures("Image2");
    // A size of 1 marks the slots, so those that the pass does not touch can be told apart
    // afterwards.
    image2.for_each([](int, Image& slot) { slot.Width = slot.Height = 1; });
    int layouts = 0;
    w.step_hook = [&layouts](Step step) -> std::optional<bool> {
        // The first layout reports false and the second true, so the pass repeats once, and the
        // scale goes from 20 to 10.
        if (step == Step::place_vertically) return ++layouts > 1;  // the first layout does not fit
        return std::nullopt;
    };
    w.recalc.press();
    EXPECT_EQ(layouts, 2);
    EXPECT_EQ(w.drawing_scale, 10);
    for (int i : {0, 1}) {
        EXPECT_EQ(image2(i).Width, 165) << i;
        EXPECT_EQ(image2(i).Height, 70) << i;
    }
    EXPECT_EQ(image2(2).Width, 1);
    EXPECT_EQ(image2(3).Height, 1);
}

}  // namespace
}  // namespace lumetra::testing
