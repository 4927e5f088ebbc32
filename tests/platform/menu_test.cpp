#include <gtest/gtest.h>

#include <string>

#include "platform/form.h"
#include "platform/menu.h"
#include "platform/scripted_desktop.h"

namespace lumetra {
namespace {

struct MenuCase {
    const char* what;
    bool item_enabled, item_visible, parent_enabled, parent_visible;
    const char* caption;
};

class BlockedMenuItem : public ::testing::TestWithParam<MenuCase> {};

TEST_P(BlockedMenuItem, IgnoresTheUserButRunsWhenCodeClicksIt)
{
    const MenuCase& c = GetParam();
    ScriptedDesktop desktop;
    Form form{desktop, "Throw"};
    MenuItem projector{form, "mnuProjector", -1, "&Projector"};
    MenuItem item{projector, "series", 1, c.caption};
    item.Enabled = c.item_enabled;
    item.Visible = c.item_visible;
    projector.Enabled = c.parent_enabled;
    projector.Visible = c.parent_visible;
    int clicks = 0;
    item.on_click = [&] { ++clicks; };
    form.show();

    EXPECT_FALSE(item.user_click());
    EXPECT_EQ(clicks, 0);
    item.click();
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(States, BlockedMenuItem,
                         ::testing::Values(MenuCase{"disabled", false, true, true, true, "CRT"},
                                           MenuCase{"hidden", true, false, true, true, "CRT"},
                                           MenuCase{"under_disabled_parent", true, true, false, true, "CRT"},
                                           MenuCase{"under_hidden_parent", true, true, true, false, "CRT"},
                                           MenuCase{"separator", true, true, true, true, "-"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(MenuItem, UserClickRunsAnActiveItemOfAShownFormOnly)
{
    ScriptedDesktop desktop;
    Form form{desktop, "Throw"};
    MenuItem file{form, "mnuFile", -1, "&File"};
    MenuItem separator{file, "sep1", -1, "-"};
    MenuItem exit{file, "mnuExit", -1, "E&xit"};
    int clicks = 0;
    exit.on_click = [&] { ++clicks; };

    EXPECT_FALSE(exit.user_click());  // the form is not shown
    form.show();
    EXPECT_TRUE(exit.user_click());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(separator.is_separator());
    EXPECT_FALSE(exit.is_separator());
    EXPECT_EQ(form.find_menu("mnuExit"), &exit);
    EXPECT_EQ(file.children(), (std::vector<MenuItem*>{&separator, &exit}));
}

}  // namespace
}  // namespace lumetra
