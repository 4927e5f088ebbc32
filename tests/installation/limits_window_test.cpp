/*
 * Enters sizes, distances and aspects that the selected projector refuses, and checks both the
 * messages shown and the screen state left behind. Input goes through the calculator form or the
 * window's own boxes, and the limit check answers during the recalculation this starts. Boxes
 * raised by a setup click are cleared before messages are counted, because the message list keeps
 * growing within a test.
 */
#include "catalogue/model_limits.h"
#include "installation_fixture.h"

namespace lumetra::testing {
namespace {

class ModelLimitsInWindow : public InstallationShown {
protected:
    // The recalculations in the order they start and end, from the recorded steps.
    std::string nesting() const
    {
        // A run opens its bracket at the limit check and closes it when the overlay is drawn. A
        // run started inside another therefore gives "(())", while two runs in sequence would give
        // "()()".
        std::string trace;
        for (Step step : steps) {
            if (step == Step::check_model_limits) trace += "(";
            if (step == Step::draw_placement_overlay) trace += ")";
        }
        return trace;
    }
};

TEST_F(ModelLimitsInWindow, RefusedDiagonalResetsTheScreenInANestedRecalculation)
{
    record_steps();
    screens().diag.select_all();
    type_and_enter(screens().diag, "301");
    click(screens().Calc);

    const auto messages = desktop.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "This dimension is outside the \n  capabilities of this projector\n\nScreen will be reset to 100 inch diag.");
    EXPECT_EQ(messages[0].title, "Lumetra");
    EXPECT_EQ(messages[0].icon, MsgIcon::critical);
    // The reset screen snaps to the 16:9 preset, and the nested run draws it first.
    EXPECT_EQ(state().update_request, update_aspect);
    // 80 by 45 has a diagonal of sqrt(6400 + 2025) = 91.8, held as 92, so the 100 of the message
    // does not survive the snap to 16:9.
    EXPECT_FLOAT_EQ(state().screen_height, 45);
    EXPECT_FLOAT_EQ(state().screen_width, 80);
    EXPECT_EQ(state().screen_diagonal, 92);
    EXPECT_EQ(nesting(), "(())");
    EXPECT_EQ(window().drawing_scale, 20);
    EXPECT_EQ(window().Text1(13).Text(), "80");
    EXPECT_EQ(screens().diag.Text(), "92");
}

TEST_F(ModelLimitsInWindow, AspectAndScreenRefusedTogetherShowTheAspectFirst)
{
    select({"mxr844", 0});
    click(screens().size(2));  // the calculator alone recalculates nothing
    desktop.boxes.clear();
    record_steps();
    screens().Wid.select_all();
    type_and_enter(screens().Wid, "300");
    click(screens().Calc);

    const auto messages = desktop.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "MXR-F844V projectors support\nthe 1.33 aspect ratio only");
    EXPECT_EQ(messages[0].title, "Notice:");
    // Only the first 30 characters are compared, up to the space after "the".
    EXPECT_EQ(messages[1].text.substr(0, 30), "This dimension is outside the ");
    EXPECT_EQ(state().aspect_ratio, 4.0f / 3);
    // At 4:3 a width of 80 gives a height of 60 and a diagonal of exactly 100.
    EXPECT_FLOAT_EQ(state().screen_width, 80);
    EXPECT_FLOAT_EQ(state().screen_height, 60);
    EXPECT_EQ(state().screen_diagonal, 100);
    EXPECT_TRUE(screens().size(0).Checked);
}

TEST_F(ModelLimitsInWindow, TypedDistanceOfACrtModelIsBoundedAtBothEnds)
{
    click(window().series(1));
    desktop.boxes.clear();
    // The values straddle both limits: 66 and 308 are still accepted, 65 and 309 are refused.
    const std::pair<const char*, bool> cases[] = {{"65", true}, {"66", false}, {"308", false}, {"309", true}};
    for (const auto& [typed, refused] : cases) {
        // Messages of earlier cases stay in the list, so a refusal shows as growth of the list and
        // not as its total.
        const std::size_t before = desktop.messages().size();
        window().hdimbox.user_replace_text(typed);
        press_enter(window().hdimbox);
        EXPECT_EQ(desktop.messages().size() > before, refused) << typed;
    }
}

TEST_F(ModelLimitsInWindow, AspectBoxDoubleClickTogglesRefusesOrCycles)
{
    Throw& w = window();
    double_click(w.txtAspect);  // mxrfx744 toggles 16:9 to 4:3
    EXPECT_EQ(state().aspect_ratio, 4.0f / 3);
    EXPECT_TRUE(screens().size(0).Checked);
    EXPECT_EQ(state().aspect_change_pending, -1);
    double_click(w.txtAspect);
    EXPECT_EQ(state().aspect_ratio, 16.0f / 9);

    select({"mxr844", 0});
    desktop.boxes.clear();
    double_click(w.txtAspect);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].title, "Notice:");
    EXPECT_EQ(desktop.messages()[0].text, "MXR-F844V projectors support\nthe 1.33 aspect ratio only");

    select({"series", 0});
    click(screens().size(0));
    double_click(w.txtAspect);  // the next preset: 1.66
    EXPECT_TRUE(screens().size(1).Checked);
    EXPECT_EQ(state().aspect_ratio, 5.0f / 3);
}

}  // namespace
}  // namespace lumetra::testing
