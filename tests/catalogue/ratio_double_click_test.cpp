/*
 * Checks what a double click on the aspect ratio does for a given menu item: swap between 4:3 and
 * 16:9, refuse with a message, or step to the next preset. aspect_double_click returns an action
 * that describes the change, the message and the buttons to press, and the tests compare that
 * action. The last test shows that the rule table covers each menu item exactly once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogue/ratio_double_click.h"
#include "menu_items.h"

namespace lumetra {
namespace {

TEST(AspectDoubleClick, ToggleModelsSwapFourThreeAndSixteenNine)
{
    struct Case {
        ItemRef item;
        float aspect;
        float becomes;
    };
    // Only an aspect strictly between 1.3 and 1.4 counts as 4:3 and becomes 16:9. All others go to
    // 4:3, including 1.3f and 1.4f themselves, so 1.35 gives 1.7777778 and 1.85 gives 1.3333334.
    const Case cases[] = {
        {{"mxrna84", -1}, 1.3333334f, 1.7777778f},
        {{"mxrna84", -1}, 1.7777778f, 1.3333334f},
        {{"mxrfx744", -1}, 1.35f, 1.7777778f},
        {{"series", 3}, std::nextafter(1.3f, 2.0f), 1.7777778f},
        {{"mxrgy744", 6}, std::nextafter(1.4f, 0.0f), 1.7777778f},
        {{"mxrzm14", 2}, 1.3f, 1.3333334f},
        {{"mxrfx74ni", 0}, 1.4f, 1.3333334f},
        {{"tgnuy744", 1}, 1.85f, 1.3333334f},
        {{"veskar", 0}, 2.35f, 1.3333334f},
        {{"mxrm9444", 5}, 1.6666666f, 1.3333334f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item.menu) + " " + std::to_string(c.aspect));
        const AspectClickAction a = aspect_double_click(c.item, c.aspect);
        EXPECT_EQ(a.rule, AspectClickRule::aspect_click_toggle);
        EXPECT_EQ(a.aspect_ratio, c.becomes);
        EXPECT_EQ(a.update_request, std::optional<std::int16_t>(5));
        EXPECT_TRUE(a.press_updatescrn);
        EXPECT_FALSE(a.press_aspect_change);
        EXPECT_FALSE(a.message.has_value());
    }
}

// The refusal comes even when the aspect is 4:3 already, as it is here.
TEST(AspectDoubleClick, FourThreeOnlyModelsRefuseWithTheirOwnText)
{
    struct Case {
        ItemRef item;
        const char* text;
    };
    const Case cases[] = {
        {{"mxr844", 3}, "MXR-F844V projectors support\nthe 1.33 aspect ratio only"},
        {{"mxra844", 0}, "MXR-A844E projectors support\nthe 1.33 aspect ratio only"},
        {{"mxrf644", 2}, "MXR-F644V projectors support\nthe 1.33 aspect ratio only"},
        {{"mxra644", 3}, "MXR-A644E projectors support\nthe 1.33 aspect ratio only"},
    };
    for (const Case& c : cases) {
        const AspectClickAction a = aspect_double_click(c.item, 1.3333334f);
        // Starts from a default action and sets only what must differ, so the comparison also
        // proves that no new aspect, request or button press comes with the message.
        AspectClickAction expected;
        expected.rule = AspectClickRule::aspect_click_refuse;
        expected.message = RefusalMessage{c.text, "Notice:", MsgIcon::critical, MsgButtons::ok};
        EXPECT_EQ(a, expected) << c.item.menu;
    }
}

TEST(AspectDoubleClick, OtherItemsStepToTheNextPresetWithTheRequestAsLeft)
{
    // nullopt stands for no item chosen, which must behave like the cycling models.
    const std::optional<ItemRef> items[] = {
        ItemRef{"series", 0}, ItemRef{"series", 1}, ItemRef{"series", 4}, ItemRef{"mxrgy744", 7},
        ItemRef{"mxrzm14", 3}, std::nullopt,
    };
    for (const auto& item : items) {
        const AspectClickAction a = aspect_double_click(item, 1.3333334f);
        AspectClickAction expected;
        expected.rule = AspectClickRule::aspect_click_cycle;
        // The action leaves its aspect and update request at their defaults; the new value comes
        // from the aspect change button, which is pressed along with updatescrn.
        expected.press_aspect_change = true;
        expected.press_updatescrn = true;
        EXPECT_EQ(a, expected) << (item ? item->menu : "none");
    }
}

TEST(AspectClickTable, EveryItemHasExactlyOneRule)
{
    std::vector<ItemRef> cycling;
    for (const ItemRef& item : test::all_menu_items()) {
        int rows = 0;
        for (const AspectClickRow& row : aspect_click_rules) rows += row.items.covers(item) ? 1 : 0;
        // Exactly one, where the limit table allows none: cycling items need a row too.
        EXPECT_EQ(rows, 1) << item.menu << " " << item.index;
        if (aspect_click_row(item).rule == AspectClickRule::aspect_click_cycle) cycling.push_back(item);
    }
    EXPECT_EQ(cycling, (std::vector<ItemRef>{{"series", 0}, {"series", 1}, {"series", 2}, {"series", 4},
                                             {"mxrgy744", 7}, {"mxrzm14", 3}}));
}

}  // namespace
}  // namespace lumetra
