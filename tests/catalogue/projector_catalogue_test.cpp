/*
 * Pins the content of the projector catalogue: the tree of groups, menus and items, the model
 * codes, and the shortcuts, positions and handler step orders that belong to them. The tree tests
 * walk from the groups down to the items and compare addresses with the flat list, which shows
 * that both lead to the same objects. The other tests fetch single entries through item() or
 * find_menu, or filter the whole catalogue and compare what is left with a list in menu order.
 */
#include "catalogue/projector_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace lumetra {
namespace {

// Looks up an item and always returns a usable reference. A missing item is recorded as a failure
// and an empty static one is returned, so the caller's next lines fail on their values instead of
// dereferencing null. ASSERT would not compile here, as it needs a void function. The default
// index of -1 is for menus that are a single item, such as mxrfx744.
const ProjectorItem& item(std::string_view menu, std::int16_t index = -1)
{
    const ProjectorItem* found = find_item({menu, index});
    EXPECT_NE(found, nullptr) << menu << "(" << index << ")";
    static const ProjectorItem none{};
    return found ? *found : none;
}

TEST(ProjectorCatalogue, MenuTreeHasFourGroups36MenusAnd102Items)
{
    std::vector<std::string> groups;
    for (const ProjectorGroup& group : projector_groups())
        groups.push_back(std::string(group.name) + " " + std::string(group.caption));
    EXPECT_EQ(groups, (std::vector<std::string>{"crt CRT", "lcd LCD", "dlp DLP", "klym KLYM"}));

    // The totals agree with the counts per group below: 1 + 31 + 2 + 2 = 36 menus and 5 + 86 + 7 +
    // 4 = 102 items.
    EXPECT_EQ(model_menus().size(), 36u);
    EXPECT_EQ(projector_catalogue().size(), 102u);
    auto arrays = std::ranges::count(model_menus(), MenuKind::menu_array, &ModelMenu::kind);
    EXPECT_EQ(arrays, 22);

    std::vector<std::size_t> menus_per_group, items_per_group;
    std::size_t items_walked = 0;
    for (const ProjectorGroup& group : projector_groups()) {
        menus_per_group.push_back(menus_of(group).size());
        std::size_t items = 0;
        for (const ModelMenu& menu : menus_of(group)) {
            // Addresses are compared, not values, so the way up from a menu has to reach the very
            // group it was found in and not an equal copy.
            EXPECT_EQ(&group_of(menu), &group);
            for (const ProjectorItem& i : items_of(menu)) {
                EXPECT_EQ(&menu_of(i), &menu);
                // items_walked runs on across groups, so the nth item met in the tree must be the
                // nth in the flat list. Together with the total of 102 this rules out items that
                // are skipped, repeated or out of order.
                EXPECT_EQ(&i, &projector_catalogue()[items_walked]) << "menu order broken at " << i.ref.menu;
                ++items_walked;
                ++items;
            }
        }
        items_per_group.push_back(items);
    }
    EXPECT_EQ(menus_per_group, (std::vector<std::size_t>{1, 31, 2, 2}));
    EXPECT_EQ(items_per_group, (std::vector<std::size_t>{5, 86, 7, 4}));
}

// The codes have a gap: 0 to 4 and 10 to 106, which makes 5 + 97 = 102, one for each item. Each
// code must lead to its item and back.
TEST(ModelCodes, AreExactlyTheStoredRangeAndRoundTripForEveryItem)
{
    std::set<ModelCode> codes;
    for (const ProjectorItem& i : projector_catalogue()) {
        EXPECT_TRUE(codes.insert(i.code).second) << "duplicate code " << i.code;
        // ASSERT ends the test at the first mismatch, since one shifted code would otherwise
        // repeat the failure for every item after it.
        ASSERT_EQ(model_codes.code(i.ref), i.code) << i.ref.menu << "(" << i.ref.index << ")";
        ASSERT_EQ(model_codes.item(i.code), i.ref) << "code " << i.code;
        EXPECT_EQ(model_codes.find(i.code), &i);
    }
    std::set<ModelCode> expected{0, 1, 2, 3, 4};
    for (ModelCode c = 10; c <= 106; ++c) expected.insert(c);
    EXPECT_EQ(codes, expected);

    // Takes both edges of the gap, 5 and 9, the first number past the end, and values far outside.
    // None of them may give an item.
    for (ModelCode unassigned : {-1, 5, 9, 107, 32767}) EXPECT_FALSE(model_codes.item(unassigned)) << unassigned;
    // An index the menu does not have, an index on a single-item menu, and x1, which is the
    // submenu name of mxr144 and not a key for lookups.
    EXPECT_FALSE(model_codes.code({"mxr144", 4}));
    EXPECT_FALSE(model_codes.code({"mxrfx744", 0}));
    EXPECT_FALSE(model_codes.code({"x1", 0}));
}

// A hidden item still counts among the 102 and keeps its code, so lookups by code go on finding
// it.
TEST(ProjectorCatalogue, OnlyTheFirstGy744LensIsHidden)
{
    std::vector<ItemRef> hidden;
    for (const ProjectorItem& i : projector_catalogue())
        if (i.hidden) hidden.push_back(i.ref);
    EXPECT_EQ(hidden, (std::vector<ItemRef>{{"mxrgy744", 0}}));
}

TEST(ProjectorCatalogue, ShortcutsAreUniqueAndOnTheirItems)
{
    std::set<std::string_view> seen;
    for (const ProjectorItem& i : projector_catalogue()) {
        // Most items have no shortcut. Without this test the second empty one would count as a
        // duplicate.
        if (!i.shortcut.empty()) {
            EXPECT_TRUE(seen.insert(i.shortcut).second) << i.shortcut;
        }
    }
    EXPECT_EQ(seen.size(), 17u);

    struct Case { std::string_view menu; std::int16_t index; std::string_view shortcut; };
    // For mxrgy744 the shortcut sits on index 3, because its first lens is the hidden one and has
    // none.
    for (const Case& c : {Case{"series", 0, "F2"}, Case{"series", 4, "F6"}, Case{"mxr144", 0, "F7"},
                          Case{"mxrm344", 0, "F11"}, Case{"mxrf644", 0, "Ctrl+F1"}, Case{"tgna7644", 0, "Ctrl+F6"},
                          Case{"mxrgy744", 3, "Ctrl+F7"}, Case{"mxrgy744", 0, ""}})
        EXPECT_EQ(item(c.menu, c.index).shortcut, c.shortcut) << c.menu << "(" << c.index << ")";
}

TEST(ProjectorCatalogue, RowsKeepTheirCaptionsAndCodes)
{
    // The space at the end belongs to the caption, so it must not be trimmed here or in the
    // catalogue.
    EXPECT_EQ(item("tgna7644", 0).caption, "Optional Zoom Lens (TGNW-JZ84) ");
    EXPECT_EQ(item("tgna7644", 0).code, 30);
    EXPECT_EQ(item("mxrzm14", 3).caption, "Optional Long Zoom Lens(MXRW-JQ59)");
    EXPECT_EQ(item("mxrzm14", 3).code, 106);
    EXPECT_EQ(item("series", 3).caption, "KRT-74mm Series/KRT-F94E/F99B-Q");
    EXPECT_EQ(item("mxrm9444", 5).code, 46);
    EXPECT_EQ(item("mxrtm94").code, 103);

    const ModelMenu* x1 = find_menu("mxr144");
    ASSERT_NE(x1, nullptr);
    EXPECT_EQ(x1->submenu, "x1");
    EXPECT_EQ(x1->caption, "MXR-X144V");
    EXPECT_EQ(x1->kind, MenuKind::menu_array);

    const ProjectorItem& fx744 = item("mxrfx744");
    const ModelMenu& fx744_menu = menu_of(fx744);
    EXPECT_EQ(fx744.code, 104);
    EXPECT_EQ(fx744.caption, "MXR-FX744");
    EXPECT_EQ(fx744_menu.kind, MenuKind::single_item);
    EXPECT_EQ(fx744_menu.group, "klym");
    EXPECT_EQ(fx744_menu.default_aspect, DefaultAspect::aspect_1_78);
    EXPECT_EQ(fx744.positions, positions_special_direct);
    // This is the argument that position_argument must hand back for mxrfx744, whatever position
    // was in force before; the position test below checks it with mode 0.
    EXPECT_EQ(fx744.direct_argument, 3);
}

TEST(ProjectorCatalogue, ClassesAspectsListsAndQuestions)
{
    for (const ModelMenu& menu : model_menus())
        EXPECT_EQ(menu.projector_class, menu.name == "series" ? projector_crt : projector_fixed_panel) << menu.name;

    // Filled in one walk through the menus, so each expected list below has to be in menu order.
    std::vector<std::string_view> without_aspect, with_list, asking;
    for (const ModelMenu& menu : model_menus()) {
        if (menu.default_aspect == DefaultAspect::none) without_aspect.push_back(menu.name);
        if (menu.input_signals != InputSignalList::none) with_list.push_back(menu.name);
        if (menu.asks_sxga_choice) asking.push_back(menu.name);
    }
    EXPECT_EQ(without_aspect, (std::vector<std::string_view>{"series", "mxr844", "mxra844", "mxrf644", "mxra644"}));
    EXPECT_EQ(with_list, (std::vector<std::string_view>{"mxra844", "mxra344", "mxra644"}));
    EXPECT_EQ(asking, (std::vector<std::string_view>{"mxrgy744", "tgnuy744"}));

    // Copies the list into a vector so that it can be compared and printed. The menu name has to
    // exist, as the pointer from find_menu is used unchecked.
    auto entries = [](std::string_view menu) {
        auto list = input_signal_list(find_menu(menu)->input_signals);
        return std::vector<std::string_view>(list.begin(), list.end());
    };
    EXPECT_EQ(entries("mxra844"), (std::vector<std::string_view>{"Standard Installation", "SVGA or Video"}));
    EXPECT_EQ(entries("mxra344"),
              (std::vector<std::string_view>{"Standard Installation", "XGA or SXGA", "Mac 16\" or HDTV"}));
    EXPECT_EQ(entries("mxra644"), (std::vector<std::string_view>{"Standard Installation", "SVGA"}));
    EXPECT_TRUE(entries("mxrfx744").empty());
}

// position_mode is the position in force before the item is chosen, argument is what the handler
// must then be given. 0 to 3 stand for Top, Center, Bottom and Special, and 4 for a stored angle.
struct PositionCase {
    std::string_view menu;
    std::int16_t index;
    std::int16_t position_mode;
    std::int16_t argument;
};

TEST(PositionArgument, FollowsTheItemsAllowedPositions)
{
    // A position the item allows is usually kept, another one gives way to the item's own default:
    // mxr144 keeps Bottom (2) but turns Center (1) and Special (3) into Top (0). The items marked
    // direct ignore the mode, so mxrf644 with index 4 gives 4 although the mode is 1.
    for (const PositionCase& c : {
             PositionCase{"mxr144", 0, 1, 0},    // Center in force gives Top
             PositionCase{"mxr144", 0, 2, 2},    // Bottom is kept
             PositionCase{"mxr144", 0, 3, 0},
             PositionCase{"mxrzm94", 1, 1, 0},   // Center enabled, yet not kept
             PositionCase{"mxrzm94", 2, 2, 2},
             PositionCase{"mxrm344", 0, 1, 1},
             PositionCase{"mxrm344", 0, 3, 0},
             PositionCase{"mxrm344", 2, 0, 1},   // short throw lens: Center only
             PositionCase{"mxrtm94", -1, 0, 2},
             PositionCase{"mxrm9444", 0, 1, 3},
             PositionCase{"series", 2, 3, 3},    // a kept Special asks for the angle again
             PositionCase{"series", 0, 4, 4},    // a stored angle
             PositionCase{"mxrf644", 4, 1, 4},   // direct: the lens index
             PositionCase{"mxrgm84", 3, 0, 3},
             PositionCase{"mxrfx744", -1, 0, 3},
         }) {
        EXPECT_EQ(position_argument(item(c.menu, c.index), c.position_mode), c.argument)
            << c.menu << "(" << c.index << ") with position_mode " << c.position_mode;
    }
}

TEST(PositionRule, EnablesAndChecksTheNamedItems)
{
    using Enabled = std::array<bool, 4>;
    // The four flags are Top, Center, Bottom and Special, in the order of the position numbers.
    EXPECT_EQ(position_rule(positions_top_bottom).enabled, (Enabled{true, false, true, false}));
    EXPECT_EQ(position_rule(positions_top_bottom_center_enabled).enabled, (Enabled{true, true, true, false}));
    EXPECT_EQ(position_rule(positions_all).enabled, (Enabled{true, true, true, true}));
    EXPECT_EQ(position_rule(positions_special_direct).checked, 3);
    EXPECT_EQ(position_rule(positions_special_direct).run, PositionRun::recalculate_directly);
    EXPECT_EQ(position_rule(positions_center_direct).checked, 1);
    EXPECT_EQ(position_rule(positions_special).run, PositionRun::position_handler);

    std::vector<ItemRef> center_first, special_disabled;
    for (const ProjectorItem& i : projector_catalogue()) {
        if (i.center_checked_first) center_first.push_back(i.ref);
        if (i.special_disabled) special_disabled.push_back(i.ref);
    }
    // These two lists are flags on single items, not part of a position rule, so items that share
    // a rule can still differ in them.
    EXPECT_EQ(center_first, (std::vector<ItemRef>{{"mxrm9444", 5}, {"mxrgy744", 7}}));
    EXPECT_EQ(special_disabled, (std::vector<ItemRef>{{"series", 3}}));
}

// Returns the index of the step's first occurrence in the menu's handler. An absent step gives -1,
// which is lower than any real index.
std::ptrdiff_t step_at(std::string_view menu, HandlerStep step)
{
    auto steps = handler_steps(find_menu(menu)->order);
    auto it = std::ranges::find(steps, step);
    return it == steps.end() ? -1 : it - steps.begin();
}

TEST(HandlerSteps, VariantsKeepTheirOrder)
{
    using enum HandlerStep;
    // Menus differ in whether the item is checked before or after the projector info is shown, and
    // both orders have to stay as they are.
    for (std::string_view m : {"mxrgy744", "mxrfx74ni", "mxrna74", "mxra044", "mxra344"})
        EXPECT_LT(step_at(m, check_item), step_at(m, show_projector_info)) << m;
    for (std::string_view m : {"tgnuy744", "mxr144", "mxrm9444", "veskar"})
        EXPECT_GT(step_at(m, check_item), step_at(m, show_projector_info)) << m;

    // Takes four steps from index 2 on. They must follow each other directly, which the pairwise
    // comparisons elsewhere in this test do not demand.
    auto steps = handler_steps(find_menu("mxra644")->order);
    EXPECT_TRUE(std::ranges::equal(steps.subspan(2, 4), std::array{clear_model_menus, check_item,
                                                                    set_projector_class, show_projector_info}));

    // For these menus hdimbox is disabled before the position runs; for the group below it happens
    // afterwards.
    for (std::string_view m : {"mxrna84", "mxrfx744", "mxrya5"})
        EXPECT_LT(step_at(m, disable_hdimbox), step_at(m, run_position)) << m;
    for (std::string_view m : {"mxrf644", "tgna7644", "mxr144"})
        EXPECT_GT(step_at(m, disable_hdimbox), step_at(m, run_position)) << m;

    // The CRT handler never sets an aspect and gives hdimbox back last.
    auto crt = handler_steps(find_menu("series")->order);
    EXPECT_EQ(std::ranges::count(crt, apply_default_aspect), 0);
    EXPECT_EQ(crt.back(), enable_hdimbox);
    EXPECT_LT(step_at("series", set_up_positions), step_at("series", clear_model_menus));
    // Special is disabled between checking the item and running the position, so the position
    // handler already sees it disabled. Series 3 is the item that carries this flag.
    EXPECT_LT(step_at("series", check_item), step_at("series", disable_special));
    EXPECT_LT(step_at("series", disable_special), step_at("series", run_position));
}

}  // namespace
}  // namespace lumetra
