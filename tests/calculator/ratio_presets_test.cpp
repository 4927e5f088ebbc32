/*
 * Checks how the aspect ratio is chosen: from the preset menu, by double-clicking the caption, by
 * typing a custom value, or by an update request left in the shared state. Each way must leave one
 * preset checked with its matching shape visible, set the aspect and caption, and recompute the
 * height and diagonal from the unchanged width. A custom value is answered through the desktop, so
 * the answer is queued before the click that opens the input box.
 */
#include "support/user_driver.h"

namespace lumetra::testing {
namespace {

class AspectPresets : public StartedProgram {
protected:
    // Returns the checked preset, or -1 for none, and fails the test if two are checked or if a
    // shape other than the matching one is visible.
    int checked_preset()
    {
        int found = -1;
        for (int i = 0; i <= 6; ++i)
            if (screens().size(i).Checked) {
                EXPECT_EQ(found, -1) << "two presets checked";
                found = i;
            }
        for (int i = 0; i <= 6; ++i) EXPECT_EQ(screens().Screen(i).Visible, i == found) << "shape " << i;
        return found;
    }
};

// The width stays at 80, so 4:3 gives a height of 60 and a diagonal of 100. The vid and film
// commands change how the caption is written, not the aspect: 37:20 and 1.85:1 are the same ratio.
TEST_F(AspectPresets, MenuChoiceSetsAspectCaptionAndRecomputesFromWidth)
{
    click(screens().size(0));
    EXPECT_EQ(state().aspect_ratio, 4.0f / 3);
    EXPECT_EQ(screens().Aspct.Caption(), "1.33:1");
    EXPECT_FLOAT_EQ(state().screen_height, 60);
    EXPECT_EQ(state().screen_diagonal, 100);
    EXPECT_EQ(checked_preset(), 0);
    click(screens().vid);
    EXPECT_EQ(screens().Aspct.Caption(), "4:3");
    click(screens().size(3));
    EXPECT_EQ(screens().Aspct.Caption(), "37:20");
    click(screens().film);
    EXPECT_EQ(screens().Aspct.Caption(), "1.85:1");
}

struct CustomCase {
    const char* answer;
    float aspect;
    const char* caption;
    float shape_height;
    float shape_top;
};

// The float nearest to 2.675 lies slightly below it, so rounding the raw value would give 2.67.
// Both windows must round the decimal number that the float reads as, which gives 2.68.
TEST_F(AspectPresets, CustomValueIsShownAsTheFloatReads)
{
    click(screens().Calc);
    ASSERT_TRUE(click(installation().menu_item({"mxrfx74ni", 0})));  // a model that takes any aspect
    desktop.answer_input("2.675");
    click(screens().size(6));
    EXPECT_EQ(screens().Aspct.Caption(), "2.68:1");
    click(screens().Calc);
    EXPECT_EQ(installation().txtAspect.Text(), "2.68");
}

TEST_F(AspectPresets, CustomValueShapesThePreview)
{
    // The typed 1.33 is stored as the exact 4:3, whereas 2.4 is kept as it is. The wide shape has
    // a fixed width of 2370, hence the height 2370 / 2.4 = 987.5.
    const CustomCase cases[] = {
        {"2.4", 2.4f, "2.40:1", 987.5f, 994.25f},
        {"1.33", 4.0f / 3, "1.33:1", 1335, 825},
    };
    for (const auto& c : cases) {
        desktop.answer_input(c.answer);
        click(screens().size(6));
        EXPECT_EQ(state().aspect_ratio, c.aspect) << c.answer;
        EXPECT_EQ(screens().Aspct.Caption(), c.caption) << c.answer;
        EXPECT_FLOAT_EQ(screens().Screen(6).Height, c.shape_height) << c.answer;
        EXPECT_FLOAT_EQ(screens().Screen(6).Top, c.shape_top) << c.answer;
        EXPECT_EQ(checked_preset(), 6);
    }
    const BoxRecord& box = *desktop.last_box();
    EXPECT_EQ(box.text, "Please enter aspect ratio:");
    EXPECT_EQ(box.title, "Custom aspect ratio");
    EXPECT_EQ(box.default_text, "1.33333333");
}

TEST_F(AspectPresets, EmptyCustomFromTheMenuKeepsThePreviousPreset)
{
    desktop.answer_input("");
    click(screens().size(6));
    EXPECT_EQ(checked_preset(), 2);
    EXPECT_EQ(state().aspect_ratio, 16.0f / 9);
    EXPECT_EQ(screens().Aspct.Caption(), "1.78:1");
}

TEST_F(AspectPresets, StepsThroughEveryPresetAndAnEmptyCustomStaysCustom)
{
    const int expected[] = {3, 4, 5};
    for (int k : expected) {
        double_click(screens().Aspct);
        EXPECT_EQ(checked_preset(), k);
    }
    EXPECT_EQ(state().aspect_ratio, 2.35f);
    // No answer at all, as when the input box is cancelled. Unlike the menu, stepping stays on the
    // custom preset with the old 2.35; falling back to preset 5 would keep the next double click
    // from ever reaching preset 0.
    desktop.answer_input(std::nullopt);
    double_click(screens().Aspct);
    EXPECT_EQ(checked_preset(), 6);
    EXPECT_EQ(state().aspect_ratio, 2.35f);
    EXPECT_EQ(screens().Aspct.Caption(), "2.35:1");
    EXPECT_EQ(state().aspect_change_pending, 0);
    double_click(screens().Aspct);
    EXPECT_EQ(checked_preset(), 0);
    EXPECT_EQ(state().aspect_ratio, 4.0f / 3);
}

TEST_F(AspectPresets, CustomThatIsNoPositiveNumberIsRefused)
{
    // Signs and exponents are refused along with plain text, and the last entry is too large for a
    // float. After every refusal the preset, aspect and height are those from before.
    for (const char* bad : {"abc", "0", "1/2", "-2", "1e5", "1000000000000000000000000000000000000000000000"}) {
        desktop.answer_input(bad);
        click(screens().size(6));
        ASSERT_NE(desktop.last_box(), nullptr);
        EXPECT_EQ(desktop.last_box()->text, "Please enter a number.") << bad;
        EXPECT_EQ(desktop.last_box()->icon, MsgIcon::critical);
        EXPECT_EQ(desktop.last_box()->title, "Lumetra");
        EXPECT_EQ(checked_preset(), 2) << bad;
        EXPECT_EQ(state().aspect_ratio, 16.0f / 9) << bad;
        EXPECT_FLOAT_EQ(state().screen_height, 45) << bad;
    }
}

TEST_F(AspectPresets, UpdateAspectSnapsOnlyStrictlyInsideItsWindows)
{
    std::int16_t lens = 0;
    installation().model_Click("mxrfx74ni", lens);  // a model that takes any aspect
    // The windows are 1.3 to 1.4 for preset 0 and 1.7 to 1.8 for preset 2, ends excluded. The
    // limits have to be compared as floats: 1.4f is slightly below 1.4 and 1.7f slightly above
    // 1.7, so against double limits both would snap.
    const std::pair<float, int> cases[] = {{1.35f, 0}, {1.75f, 2}, {1.4f, -1}, {1.3f, -1}, {1.7f, -1}, {1.8f, -1}};
    for (const auto& [aspect, preset] : cases) {
        // Starts from a preset that neither window leads to, so an aspect that does not snap shows
        // as preset 4 still checked.
        click(screens().size(4));
        state().aspect_ratio = aspect;
        state().update_request = update_aspect;
        screens().updatescrn.press();
        EXPECT_EQ(checked_preset(), preset < 0 ? 4 : preset) << aspect;
        if (preset < 0) {
            EXPECT_EQ(state().aspect_ratio, aspect);
        }
    }
}

// The request is not cleared once handled. The second press, with just the width changed,
// recomputes again: 100 * 9 / 16 = 56.25, then 160 * 9 / 16 = 90.
TEST_F(AspectPresets, UpdateRequestIsReappliedOnEveryPress)
{
    state().screen_width = 100;
    state().update_request = update_from_width;
    screens().updatescrn.press();
    EXPECT_FLOAT_EQ(state().screen_height, 56.25f);
    state().screen_width = 160;
    screens().updatescrn.press();
    EXPECT_FLOAT_EQ(state().screen_height, 90);
    EXPECT_EQ(state().update_request, update_from_width);
    EXPECT_TRUE(installation().Visible());
}

TEST_F(AspectPresets, NarrowAspectAdviceOnlyWithTooltips)
{
    desktop.answer_input("1.0");
    click(screens().size(6));
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_NE(desktop.messages()[0].text.find("less than 4:3, please base"), std::string::npos);
    EXPECT_NE(desktop.messages()[0].text.find("ratio.\rFor example, if a 100\" H x 100\" W"), std::string::npos);
    EXPECT_EQ(desktop.messages()[0].title, "Lumetra");
    // Turning the tooltips off silences this advice too, so the same answer adds no second
    // message.
    click(screens().mnuToolTips);
    desktop.answer_input("1.0");
    click(screens().size(6));
    EXPECT_EQ(desktop.messages().size(), 1u);
}

TEST_F(AspectPresets, FourThreeResetButton)
{
    screens().cmdTest.press();
    EXPECT_EQ(checked_preset(), 0);
    EXPECT_FLOAT_EQ(state().screen_height, 60);
}

}  // namespace
}  // namespace lumetra::testing
