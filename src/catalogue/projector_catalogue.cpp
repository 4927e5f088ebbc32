/*
 * Describes a projector menu as compile-time tables and answers lookups on them. Groups own menus
 * and menus own items, linked by name strings and not by pointers, and the tables are stored in
 * menu order so that a group's menus and a menu's items are each one unbroken run. Static
 * assertions walk the tables and stop the build when that order is broken, because the range
 * lookups and the dereferencing helpers depend on it. A click on an item goes from the item to its
 * menu, from there to an ordered list of handler steps, and through the item's position rule to
 * the argument for the positioning step. Stored pages use a numeric code per item, which is
 * translated both ways by searching the item table. The tables are constant with static storage,
 * so the returned spans, pointers and references stay valid for the whole run.
 */
#include "catalogue/projector_catalogue.h"

#include <algorithm>

namespace lumetra {

namespace {

using enum HandlerStep;

// Fills the direct argument column of items whose rule runs the position handler;
// position_argument() does not read the column for them. Rows with a direct rule need a real value
// instead: the lens index in the menu arrays, 3 in the single items.
constexpr std::int16_t not_direct = -1;

// The order here is binding: menu_table must list its menus group by group in the same sequence,
// or menus_follow_groups() fails the build. The first string is the lookup key, the second is only
// the caption.
constexpr std::array<ProjectorGroup, 4> group_table{{
    {"crt", "CRT"},
    {"lcd", "LCD"},
    {"dlp", "DLP"},
    {"klym", "KLYM"},
}};

// Short names keep each menu row on one line. This `array` is a MenuKind value and does not clash
// with std::array, which is written with its namespace throughout.
constexpr auto array = MenuKind::menu_array;
constexpr auto single = MenuKind::single_item;
constexpr auto no_list = InputSignalList::none;
constexpr auto no_aspect = DefaultAspect::none;
// The two aspect values are preset indexes and not consecutive: 4:3 is 0 and 16:9 is 2.
constexpr auto aspect_4_3 = DefaultAspect::aspect_1_33;
constexpr auto aspect_16_9 = DefaultAspect::aspect_1_78;
// The class of each menu except `series`, which has projector_crt.
constexpr auto fixed = projector_fixed_panel;

// group, name, submenu, caption, kind, class, input list, 4:3/5:4 question, default aspect, order
constexpr std::array<ModelMenu, 36> menu_table{{
    {"crt", "series", "", "", array, projector_crt, no_list, false, no_aspect, HandlerOrder::crt},

    {"lcd", "mxr144", "x1", "MXR-X144V", array, fixed, no_list, false, aspect_16_9, HandlerOrder::fixed_panel},
    {"lcd", "mxr844", "f8", "MXR-F844V", array, fixed, no_list, false, no_aspect, HandlerOrder::fixed_panel},
    {"lcd", "mxra844", "a8", "MXR-A844E", array, fixed, InputSignalList::list_a, false, no_aspect, HandlerOrder::clear_and_check_first},
    {"lcd", "mxrm344", "m3", "MXR-M344E", array, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxra344", "a3", "MXR-A344E", array, fixed, InputSignalList::list_b, false, aspect_4_3, HandlerOrder::check_before_info},
    {"lcd", "mxrf644", "f6", "MXR-F644V", array, fixed, no_list, false, no_aspect, HandlerOrder::fixed_panel},
    {"lcd", "mxra644", "a6", "MXR-A644E", array, fixed, InputSignalList::list_c, false, no_aspect, HandlerOrder::clear_and_check_first},
    {"lcd", "mxra044", "a044", "MXR-A044E", array, fixed, no_list, false, aspect_4_3, HandlerOrder::check_before_info},
    {"lcd", "mxrm7444", "m7444", "MXR-M7444E", array, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrm9444", "m9444", "MXR-M9444/MXR-GM944", array, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrgy744", "gy744", "MXR-GY744E/GY774E", array, fixed, no_list, true, aspect_4_3, HandlerOrder::check_before_info},
    {"lcd", "mxrfx74ni", "fx74ni", "MXR-FX74NI/77NI/79NI", array, fixed, no_list, false, aspect_16_9, HandlerOrder::check_before_info},
    {"lcd", "mxrzm94", "zm94_54", "MXR-ZM94/ZM97/ZM54/ZM57/ZM59", array, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrta74", "", "MXR-TA74", single, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrtm74", "", "MXR-TM74", single, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrtm94", "", "MXR-TM94/TA94/TM94K/TA94K/TM97/TA97", single, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrta8", "", "MXR-TA8", single, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrtm8", "", "MXR-TM8/YM7", single, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrtm24", "", "MXR-TM24/TM27/TM28/TM23", single, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrtm64", "", "MXR-TM64/TM68/TM63/TM37/TM35", single, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrta3tm3", "", "MXR-TA3/TM3", single, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrya7", "", "MXR-YA7/RA744", single, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrya9", "", "MXR-YA9/TA2", single, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrya5", "", "MXR-YA5/YM5", single, fixed, no_list, false, aspect_4_3, HandlerOrder::hdimbox_before_recalc},
    {"lcd", "mxrgm84", "gm84", "MXR-GM84/GM87/GM89", array, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrza74", "zazm74", "MXR-ZA74/ZM77/ZM78", array, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrzm14", "zm14menu", "MXR-ZM58/ZM14/ZM17", array, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"lcd", "mxrna74", "na74menu", "MXR-NA74/NA94", array, fixed, no_list, false, aspect_16_9, HandlerOrder::check_before_info},
    {"lcd", "mxrna9", "na9menu", "MXR-NA9", array, fixed, no_list, false, aspect_16_9, HandlerOrder::fixed_panel},
    {"lcd", "mxrna5", "", "MXR-NA5", single, fixed, no_list, false, aspect_16_9, HandlerOrder::fixed_panel},
    {"lcd", "mxrna84", "", "MXR-NA84/NA87/NA87K/NA34", single, fixed, no_list, false, aspect_16_9, HandlerOrder::hdimbox_before_recalc},

    {"dlp", "tgna7644", "a7644", "TGN-A7644V", array, fixed, no_list, false, aspect_4_3, HandlerOrder::fixed_panel},
    {"dlp", "tgnuy744", "uy744", "TGN-UY744", array, fixed, no_list, true, aspect_4_3, HandlerOrder::fixed_panel},

    {"klym", "veskar", "veskar441menu", "V441-O7", array, fixed, no_list, false, aspect_16_9, HandlerOrder::fixed_panel},
    {"klym", "mxrfx744", "", "MXR-FX744", single, fixed, no_list, false, aspect_16_9, HandlerOrder::hdimbox_before_recalc},
}};

// ref, caption, shortcut, code, hidden, positions, direct argument, Center checked first, Special disabled
constexpr std::array<ProjectorItem, 102> item_table{{
    {{"series", 0}, "KRT-7909V", "F2", 0, false, positions_all, not_direct, false, false},
    {{"series", 1}, "KRT-L24V", "F3", 1, false, positions_all, not_direct, false, false},
    {{"series", 2}, "KRT-R84V/KRT-R84NIE", "F4", 2, false, positions_all, not_direct, false, false},
    {{"series", 3}, "KRT-74mm Series/KRT-F94E/F99B-Q", "F5", 3, false, positions_all, not_direct, false, true},
    {{"series", 4}, "KRT-L04E", "F6", 4, false, positions_all, not_direct, false, false},

    {{"mxr144", 0}, "Standard Zoom Lens", "F7", 10, false, positions_top_bottom, not_direct, false, false},
    {{"mxr144", 1}, "Optional Zoom Lens (MXRW-JQ744)", "", 11, false, positions_top_bottom, not_direct, false, false},
    {{"mxr144", 2}, "Optional Short Throw Lens (MXRW-GQ54)", "", 12, false, positions_top_bottom, not_direct, false, false},
    {{"mxr144", 3}, "Optional Long Throw Lens (MXRW-GQ744)", "", 13, false, positions_top_bottom, not_direct, false, false},

    {{"mxr844", 0}, "Standard Zoom Lens", "F8", 14, false, positions_top_bottom, not_direct, false, false},
    {{"mxr844", 1}, "Optional Zoom Lens (MXRW-JQ744)", "", 15, false, positions_top_bottom, not_direct, false, false},
    {{"mxr844", 2}, "Optional Short Throw Lens (MXRW-GQ54)", "", 16, false, positions_top_bottom, not_direct, false, false},
    {{"mxr844", 3}, "Optional Long Throw Lens (MXRW-GQ744)", "", 17, false, positions_top_bottom, not_direct, false, false},

    {{"mxra844", 0}, "Standard Zoom Lens", "F9", 18, false, positions_top_bottom, not_direct, false, false},
    {{"mxra844", 1}, "Optional Zoom Lens (MXRW-JQ744)", "", 19, false, positions_top_bottom, not_direct, false, false},
    {{"mxra844", 2}, "Optional Short Throw Lens (MXRW-GQ54)", "", 20, false, positions_top_bottom, not_direct, false, false},

    {{"mxrm344", 0}, "Standard Zoom Lens", "F11", 33, false, positions_top_center_bottom, not_direct, false, false},
    {{"mxrm344", 1}, "Optional Zoom Lens (MXRW-JQ744)", "", 34, false, positions_top_center_bottom, not_direct, false, false},
    {{"mxrm344", 2}, "Optional Short Throw Lens (MXRW-GQ94)", "", 35, false, positions_center, not_direct, false, false},
    {{"mxrm344", 3}, "Optional Short Throw Lens (MXRW-GQ54)", "", 36, false, positions_top_center_bottom, not_direct, false, false},

    {{"mxra344", 0}, "Standard Zoom Lens", "F12", 37, false, positions_top_center_bottom, not_direct, false, false},
    {{"mxra344", 1}, "Optional Zoom Lens (MXRW-JQ744)", "", 38, false, positions_top_center_bottom, not_direct, false, false},
    {{"mxra344", 2}, "Optional Short Throw Lens (MXRW-GQ94)", "", 39, false, positions_center, not_direct, false, false},
    {{"mxra344", 3}, "Optional Short Throw Lens (MXRW-GQ54)", "", 40, false, positions_top_center_bottom, not_direct, false, false},

    {{"mxrf644", 0}, "Standard Zoom Lens", "Ctrl+F1", 21, false, positions_special_direct, 0, false, false},
    {{"mxrf644", 1}, "Optional Zoom Lens (MXRW-JZ744)", "", 22, false, positions_special_direct, 1, false, false},
    {{"mxrf644", 2}, "Optional Short Throw Lens (MXRW-GQ94)", "", 23, false, positions_center_direct, 2, false, false},
    {{"mxrf644", 3}, "Optional Short Throw Lens (MXRW-GQ54)", "", 24, false, positions_special_direct, 3, false, false},
    {{"mxrf644", 4}, "Optional Long Throw Lens (MXRW-GQ744)", "", 25, false, positions_special_direct, 4, false, false},

    {{"mxra644", 0}, "Optional Zoom Lens (MXRW-JZ14)", "Ctrl+F2", 26, false, positions_special_direct, 0, false, false},
    {{"mxra644", 1}, "Optional Zoom Lens (MXRW-JZ744)", "", 27, false, positions_special_direct, 1, false, false},
    {{"mxra644", 2}, "Optional Short Throw Lens (MXRW-GQ94)", "", 28, false, positions_center_direct, 2, false, false},
    {{"mxra644", 3}, "Optional Short Throw Lens (MXRW-GQ54)", "", 29, false, positions_special_direct, 3, false, false},

    {{"mxra044", 0}, "Standard Zoom Lens", "Ctrl+F3", 51, false, positions_top_center_bottom, not_direct, false, false},
    {{"mxra044", 1}, "Optional 2x Zoom Lens (MXRW-JQ744)", "", 52, false, positions_top_center_bottom, not_direct, false, false},
    {{"mxra044", 2}, "Optional Short Throw Lens (MXRW-GQ94)", "", 53, false, positions_center, not_direct, false, false},
    {{"mxra044", 3}, "Optional Short Throw Lens (MXRW-GQ54)", "", 54, false, positions_top_center_bottom, not_direct, false, false},

    {{"mxrm7444", 0}, "Standard Zoom Lens", "Ctrl+F4", 47, false, positions_top_center_bottom, not_direct, false, false},
    {{"mxrm7444", 1}, "Optional 2x Zoom Lens (MXRW-JQ744)", "", 48, false, positions_top_center_bottom, not_direct, false, false},
    {{"mxrm7444", 2}, "Optional Short Throw Lens (MXRW-GQ94)", "", 49, false, positions_center, not_direct, false, false},
    {{"mxrm7444", 3}, "Optional Short Throw Lens (MXRW-GQ54)", "", 50, false, positions_top_center_bottom, not_direct, false, false},

    {{"mxrm9444", 0}, "Optional 1.3x Zoom Lens (MXRW-J9470)", "Ctrl+F5", 41, false, positions_special, not_direct, false, false},
    {{"mxrm9444", 1}, "Optional 1.6x Zoom Lens (MXRW-J9498)", "", 42, false, positions_special, not_direct, false, false},
    {{"mxrm9444", 2}, "Optional 1.5x Zoom Lens (MXRW-J9450)", "", 43, false, positions_special, not_direct, false, false},
    {{"mxrm9444", 3}, "Optional Long Throw Lens (MXRW-9428)", "", 44, false, positions_special, not_direct, false, false},
    {{"mxrm9444", 4}, "Optional Short Throw Lens (MXRW-9471)", "", 45, false, positions_special, not_direct, false, false},
    {{"mxrm9444", 5}, "Optional Short Throw Lens (MXRW-9440)", "", 46, false, positions_center, not_direct, true, false},

    {{"mxrgy744", 0}, "Optional 1.3x Zoom Lens (MXRW-J9470)", "", 56, true, positions_special, not_direct, false, false},
    {{"mxrgy744", 1}, "Optional 1.6x Zoom Lens (MXRW-J9498)", "", 57, false, positions_special, not_direct, false, false},
    {{"mxrgy744", 2}, "Optional 1.5x Zoom Lens (MXRW-J9450)", "", 58, false, positions_special, not_direct, false, false},
    {{"mxrgy744", 3}, "Optional 1.3x Zoom Lens (MXRW-J5494)", "Ctrl+F7", 59, false, positions_special, not_direct, false, false},
    {{"mxrgy744", 4}, "Optional Long Throw Lens (MXRW-9428)", "", 60, false, positions_special, not_direct, false, false},
    {{"mxrgy744", 5}, "Optional Long Throw Lens (MXRW-5484)", "", 61, false, positions_special, not_direct, false, false},
    {{"mxrgy744", 6}, "Optional Short Throw Lens (MXRW-9471)", "", 62, false, positions_special, not_direct, false, false},
    {{"mxrgy744", 7}, "Optional Short Throw Lens (MXRW-9440)", "", 63, false, positions_center, not_direct, true, false},

    {{"mxrfx74ni", 0}, "Standard Zoom Lens", "", 55, false, positions_top_bottom, not_direct, false, false},
    {{"mxrfx74ni", 1}, "Optional Zoom Lens (MXRW-JQ747)", "", 68, false, positions_top_bottom, not_direct, false, false},
    {{"mxrfx74ni", 2}, "Optional Zoom Lens (MXRW-JQ57)", "", 82, false, positions_top_bottom, not_direct, false, false},

    {{"mxrzm94", 0}, "Standard Zoom Lens", "", 64, false, positions_top_bottom, not_direct, false, false},
    {{"mxrzm94", 1}, "Optional Short Zoom Lens (MXRW-JQ57)", "", 65, false, positions_top_bottom_center_enabled, not_direct, false, false},
    {{"mxrzm94", 2}, "Optional Zoom Lens (MXR-JQ747)", "", 66, false, positions_top_bottom_center_enabled, not_direct, false, false},
    {{"mxrzm94", 3}, "Optional Short Throw Lens (MXRW-GQ97)", "", 67, false, positions_center, not_direct, false, false},

    {{"mxrta74", -1}, "MXR-TA74", "", 69, false, positions_top_bottom, not_direct, false, false},
    {{"mxrtm74", -1}, "MXR-TM74", "", 70, false, positions_top_bottom, not_direct, false, false},
    {{"mxrtm94", -1}, "MXR-TM94/TA94/TM94K/TA94K/TM97/TA97", "", 103, false, positions_bottom, not_direct, false, false},
    {{"mxrta8", -1}, "MXR-TA8", "", 86, false, positions_top_bottom, not_direct, false, false},
    {{"mxrtm8", -1}, "MXR-TM8/YM7", "", 87, false, positions_top_bottom, not_direct, false, false},
    {{"mxrtm24", -1}, "MXR-TM24/TM27/TM28/TM23", "", 97, false, positions_top_bottom, not_direct, false, false},
    {{"mxrtm64", -1}, "MXR-TM64/TM68/TM63/TM37/TM35", "", 95, false, positions_top_bottom, not_direct, false, false},
    {{"mxrta3tm3", -1}, "MXR-TA3/TM3", "", 88, false, positions_top_bottom, not_direct, false, false},
    {{"mxrya7", -1}, "MXR-YA7/RA744", "", 99, false, positions_top_bottom, not_direct, false, false},
    {{"mxrya9", -1}, "MXR-YA9/TA2", "", 96, false, positions_top_bottom, not_direct, false, false},
    {{"mxrya5", -1}, "MXR-YA5/YM5", "", 105, false, positions_special_direct, 3, false, false},

    {{"mxrgm84", 0}, "Standard Zoom Lens", "", 75, false, positions_special_direct, 0, false, false},
    {{"mxrgm84", 1}, "Optional Short Throw Lens (MXRW-JQ57)", "", 76, false, positions_special_direct, 1, false, false},
    {{"mxrgm84", 2}, "Optional Long Throw Lens (MXRW-JQ747)", "", 77, false, positions_special_direct, 2, false, false},
    {{"mxrgm84", 3}, "Optional Short Throw Lens (MXRW-GQ97)", "", 78, false, positions_center_direct, 3, false, false},

    {{"mxrza74", 0}, "Standard Zoom Lens", "", 79, false, positions_top_bottom, not_direct, false, false},
    {{"mxrza74", 1}, "MXRW-TI74", "", 80, false, positions_top_bottom, not_direct, false, false},
    {{"mxrza74", 2}, "MXRW-TX74", "", 81, false, positions_top_bottom, not_direct, false, false},

    // Lens 3 has code 106 of its own, so a page saved with it comes back with this lens.
    {{"mxrzm14", 0}, "Standard Zoom Lens", "", 83, false, positions_top_bottom, not_direct, false, false},
    {{"mxrzm14", 1}, "Optional Short Throw Lens (MXRW-GQ99)", "", 84, false, positions_center, not_direct, false, false},
    {{"mxrzm14", 2}, "Optional Long Zoom Lens (MXRW-JQ749)", "", 85, false, positions_top_bottom, not_direct, false, false},
    {{"mxrzm14", 3}, "Optional Long Zoom Lens(MXRW-JQ59)", "", 106, false, positions_top_bottom, not_direct, false, false},

    {{"mxrna74", 0}, "Standard Zoom Lens", "", 89, false, positions_top_bottom, not_direct, false, false},
    {{"mxrna74", 1}, "MXRW-TI74", "", 90, false, positions_top_bottom, not_direct, false, false},
    {{"mxrna74", 2}, "MXRW-TX74", "", 91, false, positions_top_bottom, not_direct, false, false},

    {{"mxrna9", 0}, "Standard Zoom Lens", "", 92, false, positions_top_bottom, not_direct, false, false},
    {{"mxrna9", 1}, "MXRW-TX94", "", 93, false, positions_top_bottom, not_direct, false, false},

    {{"mxrna5", -1}, "MXR-NA5", "", 94, false, positions_top_bottom, not_direct, false, false},
    {{"mxrna84", -1}, "MXR-NA84/NA87/NA87K/NA34", "", 98, false, positions_special_direct, 3, false, false},

    {{"tgna7644", 0}, "Optional Zoom Lens (TGNW-JZ84) ", "Ctrl+F6", 30, false, positions_special_direct, 0, false, false},
    {{"tgna7644", 1}, "Optional Zoom Lens (TGNW-JZ64)", "", 31, false, positions_special_direct, 1, false, false},
    {{"tgna7644", 2}, "Optional Short Throw Lens (TGNW-GZ54)", "", 32, false, positions_special_direct, 2, false, false},

    {{"tgnuy744", 0}, "Optional 1.3x Zoom Lens (TGNW-J7471)", "", 71, false, positions_special_direct, 0, false, false},
    {{"tgnuy744", 1}, "Optional 1.2x Zoom Lens (TGNW-J7470)", "", 72, false, positions_special_direct, 1, false, false},
    {{"tgnuy744", 2}, "Optional 1.6x Zoom Lens (TGNW-J7495)", "", 73, false, positions_special_direct, 2, false, false},
    {{"tgnuy744", 3}, "Optional 1.8x Zoom Lens (TGNW-J7452)", "", 74, false, positions_special_direct, 3, false, false},

    {{"veskar", 0}, "MXRW-JZ574", "", 100, false, positions_special_direct, 0, false, false},
    {{"veskar", 1}, "MXRW-JZ144", "", 101, false, positions_special_direct, 1, false, false},
    {{"veskar", 2}, "MXRW-JZ884", "", 102, false, positions_special_direct, 2, false, false},

    {{"mxrfx744", -1}, "MXR-FX744", "", 104, false, positions_special_direct, 3, false, false},
}};

// Turns a position mode into its bit in PositionRule::kept_modes: mode 0 gives 1, mode 2 gives 4.
// Only 0 to 7 fit. From 8 up the cast drops the bit, and a negative shift is undefined, so callers
// check the range first.
constexpr std::uint8_t mode_bit(int mode) { return static_cast<std::uint8_t>(1u << mode); }
// 1 | 4 = 5, so Top (0) and Bottom (2) pass through unchanged while Center (1) and Special (3) are
// replaced by the rule's `otherwise`.
constexpr std::uint8_t top_bottom_modes = mode_bit(0) | mode_bit(2);
// 1 | 2 | 4 = 7, which leaves out only Special among the four positions.
constexpr std::uint8_t top_center_bottom_modes = mode_bit(0) | mode_bit(1) | mode_bit(2);

// allowed, enabled (Top, Center, Bottom, Special), checked, run, kept modes, otherwise
constexpr std::array<PositionRule, 9> position_table{{
    {positions_top_bottom, {true, false, true, false}, -1, PositionRun::position_handler, top_bottom_modes, 0},
    {positions_top_center_bottom, {true, true, true, false}, -1, PositionRun::position_handler, top_center_bottom_modes, 0},
    {positions_center, {false, true, false, false}, -1, PositionRun::position_handler, 0, 1},
    {positions_bottom, {false, false, true, false}, -1, PositionRun::position_handler, 0, 2},
    {positions_special, {false, false, false, true}, 3, PositionRun::position_handler, 0, 3},
    {positions_special_direct, {false, false, false, true}, 3, PositionRun::recalculate_directly, 0, -1},
    {positions_center_direct, {false, true, false, false}, 1, PositionRun::recalculate_directly, 0, -1},
    {positions_all, {true, true, true, true}, -1, PositionRun::position_handler, keeps_any_mode, -1},
    {positions_top_bottom_center_enabled, {true, true, true, false}, -1, PositionRun::position_handler, top_bottom_modes, 0},
}};

// The lists differ in length, two entries here and three in list_b, which is why
// input_signal_list() hands them out as spans. The order of the strings is the order the caller
// receives them in.
constexpr std::array<std::string_view, 2> list_a_entries{"Standard Installation", "SVGA or Video"};
constexpr std::array<std::string_view, 3> list_b_entries{"Standard Installation", "XGA or SXGA", "Mac 16\" or HDTV"};
constexpr std::array<std::string_view, 2> list_c_entries{"Standard Installation", "SVGA"};

// set_up_positions has to come before disable_special: the `series` items use positions_all, which
// enables Special, so the reverse order would switch it back on for the one item that forbids it.
// No disable_positions is needed, as that rule enables all four positions anyway. This is the only
// order containing disable_special, so special_disabled has no effect on items of menus with
// another order.
constexpr std::array crt_steps{
    set_projector_class, show_projector_info, set_up_positions, clear_model_menus,
    check_item, disable_special, run_position, enable_hdimbox,
};
// The question comes first because Cancel ends the handler, and at that point no other step has
// changed anything. clear_model_menus must precede check_item, or the new check mark would be
// cleared again. disable_positions must precede set_up_positions, so that positions enabled for
// the previous model are gone before this item's own are enabled. Menus without a question, input
// list or default aspect can share this order, since those steps then do nothing.
constexpr std::array fixed_panel_steps{
    ask_sxga_choice, fill_input_signals, set_projector_class, clear_model_menus, show_projector_info,
    check_item, disable_positions, set_up_positions, run_position, disable_hdimbox, apply_default_aspect,
};
// The frame shows the input list and the 4:3/5:4 label only while the item is checked.
constexpr std::array check_before_info_steps{
    ask_sxga_choice, fill_input_signals, set_projector_class, clear_model_menus, check_item,
    show_projector_info, disable_positions, set_up_positions, run_position, disable_hdimbox, apply_default_aspect,
};
// Moves both clearing and checking ahead of the class, where check_before_info_steps sets the
// class first. The item is still checked before the frame is shown, which the two menus using this
// order, with list_a and list_c, need for their input list to appear.
constexpr std::array clear_and_check_first_steps{
    ask_sxga_choice, fill_input_signals, clear_model_menus, check_item, set_projector_class,
    show_projector_info, disable_positions, set_up_positions, run_position, disable_hdimbox, apply_default_aspect,
};
// Differs from fixed_panel_steps only in disabling hdimbox before run_position instead of after
// it. The menus using it are three single items whose rule is positions_special_direct, so
// run_position is a direct recalculation for them.
constexpr std::array hdimbox_before_recalc_steps{
    ask_sxga_choice, fill_input_signals, set_projector_class, clear_model_menus, show_projector_info,
    check_item, disable_positions, set_up_positions, disable_hdimbox, run_position, apply_default_aspect,
};

// Every menu's items follow each other in menu order, arrays numbered from 0 and a
// single item alone with index -1; the lookups below rely on it.
constexpr bool items_follow_menus()
{
    // Runs through item_table once and is not reset between menus, so each menu must begin exactly
    // where the previous one ended. `series` moves it from 0 to 5, then "mxr144" from 5 to 9.
    std::size_t next = 0;
    for (const ModelMenu& menu : menu_table) {
        // The index the next item must have. It counts up from 0 for an array, so a gap, a repeat
        // or a swapped pair of lenses is rejected.
        std::int16_t index = menu.kind == MenuKind::single_item ? -1 : 0;
        std::size_t count = 0;
        // The size test has to stand first, as `next` is one past the end once the last item is
        // consumed.
        while (next < item_table.size() && item_table[next].ref.menu == menu.name) {
            if (item_table[next].ref.index != index) return false;
            ++index;
            ++next;
            ++count;
        }
        // A menu without items fails here, which also catches a misspelled menu name or a menu out
        // of order. The count test for single items is needed because the index goes from -1 to 0:
        // a second item with index 0 would pass the index test above.
        if (count == 0 || (menu.kind == MenuKind::single_item && count != 1)) return false;
    }
    // Items left over after the last menu belong to no menu at this place in the table, so they
    // fail the check.
    return next == item_table.size();
}
// Adding a lens or a model therefore means editing both tables in step; a mismatch does not
// compile. Codes and shortcuts are not part of the check.
static_assert(items_follow_menus());

// The same walk one level up: `next` goes 1, 32, 34, 36 for the four groups. It assures menus_of()
// of one unbroken run per group and group_of() of a match for each menu in the table.
constexpr bool menus_follow_groups()
{
    std::size_t next = 0;
    for (const ProjectorGroup& group : group_table) {
        std::size_t count = 0;
        while (next < menu_table.size() && menu_table[next].group == group.name) {
            ++next;
            ++count;
        }
        // A group with no menus is refused, so menus_of() is never empty for a group from the
        // table.
        if (count == 0) return false;
    }
    // Also fails when the declared size of menu_table exceeds its rows, because the blank rows at
    // the end have an empty group name.
    return next == menu_table.size();
}
static_assert(menus_follow_groups());

// position_rule() uses the enum value as an index, so row i must describe enumerator i. A new
// AllowedPositions value needs its row at the matching place, not just at the end of the table.
constexpr bool rules_in_enum_order()
{
    for (std::size_t i = 0; i < position_table.size(); ++i)
        if (position_table[i].allowed != static_cast<AllowedPositions>(i)) return false;
    return true;
}
static_assert(rules_in_enum_order());

}  // namespace

// The unscoped enum converts to the index by itself. at() checks the bounds, so a value without a
// row throws std::out_of_range instead of reading past the table.
const PositionRule& position_rule(AllowedPositions allowed) { return position_table.at(allowed); }

// The span views the static arrays above, so it costs no copy and the caller owns nothing.
std::span<const std::string_view> input_signal_list(InputSignalList list)
{
    switch (list) {
    case InputSignalList::list_a: return list_a_entries;
    case InputSignalList::list_b: return list_b_entries;
    case InputSignalList::list_c: return list_c_entries;
    case InputSignalList::none: break;
    }
    // Reached for `none`, and for a value outside the enumerators. An empty span means there are
    // no entries to fill in.
    return {};
}

// Returns the steps in the order they are to be run. The sequence itself carries the dependencies
// between steps, so a caller must not sort or regroup them.
std::span<const HandlerStep> handler_steps(HandlerOrder order)
{
    switch (order) {
    case HandlerOrder::crt: return crt_steps;
    case HandlerOrder::fixed_panel: return fixed_panel_steps;
    case HandlerOrder::check_before_info: return check_before_info_steps;
    case HandlerOrder::clear_and_check_first: return clear_and_check_first_steps;
    case HandlerOrder::hdimbox_before_recalc: return hdimbox_before_recalc_steps;
    }
    // Each enumerator returns above, so this serves only a value cast from outside the enum. A new
    // order without its own case would also end up here and run as fixed_panel.
    return fixed_panel_steps;
}

// These three spans expose whole tables in menu order, so a menu can be built by walking them, or
// group by group through menus_of() and items_of().
std::span<const ProjectorGroup> projector_groups() { return group_table; }
std::span<const ModelMenu> model_menus() { return menu_table; }
std::span<const ProjectorItem> projector_catalogue() { return item_table; }

// Compares the key exactly: "crt" is found, while the caption "CRT" gives nullptr.
const ProjectorGroup* find_group(std::string_view name)
{
    auto it = std::ranges::find(group_table, name, &ProjectorGroup::name);
    return it == group_table.end() ? nullptr : &*it;
}

// Searches by the control name of the items, not by the submenu name: "mxr144" finds its row,
// while its submenu "x1" gives nullptr.
const ModelMenu* find_menu(std::string_view name)
{
    auto it = std::ranges::find(menu_table, name, &ModelMenu::name);
    return it == menu_table.end() ? nullptr : &*it;
}

// The reference must equal the stored one, so a single item is looked up with index -1, for
// example {"mxrta74", -1}. Without a match the result is nullptr.
const ProjectorItem* find_item(ItemRef ref)
{
    auto it = std::ranges::find(item_table, ref, &ProjectorItem::ref);
    return it == item_table.end() ? nullptr : &*it;
}

// Dereferences without a test. items_follow_menus() proves the menu exists for items in the table;
// an item built elsewhere must name a menu from menu_table.
const ModelMenu& menu_of(const ProjectorItem& item) { return *find_menu(item.ref.menu); }
// Has the same precondition as menu_of(), here covered by menus_follow_groups() for menus in the
// table.
const ProjectorGroup& group_of(const ModelMenu& menu) { return *find_group(menu.group); }

// Takes the run from the first menu of the group up to the first menu of another. For "dlp" that
// is the two rows at positions 32 and 33. A name not in the table makes both ends the table's end,
// and the span is empty.
std::span<const ModelMenu> menus_of(const ProjectorGroup& group)
{
    auto first = std::ranges::find(menu_table, group.name, &ModelMenu::group);
    auto last = std::find_if(first, menu_table.end(), [&](const ModelMenu& m) { return m.group != group.name; });
    return {first, last};
}

// Finds the run as menus_of() does: "mxr144" gives the four items at positions 5 to 8. A split run
// would be cut short at the first foreign item, which is what items_follow_menus() rules out.
std::span<const ProjectorItem> items_of(const ModelMenu& menu)
{
    // The key lies inside `ref`, which a single member pointer cannot reach, hence the lambda as
    // projection.
    auto first = std::ranges::find(item_table, menu.name, [](const ProjectorItem& i) { return i.ref.menu; });
    auto last = std::find_if(first, item_table.end(), [&](const ProjectorItem& i) { return i.ref.menu != menu.name; });
    return {first, last};
}

// Decides in three stages: a direct rule ignores the current mode, a rule that keeps the mode
// passes it on, and otherwise the rule's own value replaces it. With mode 1 (Center), "mxrm344"
// lens 0 returns 1 because 7 & 2 is not zero, while "mxrzm94" lens 1 returns 0 because 5 & 2 is
// zero, though Center is enabled there.
std::int16_t position_argument(const ProjectorItem& item, std::int16_t position_mode)
{
    const PositionRule& rule = position_rule(item.positions);
    // Must come first: the direct rows have kept_modes 0 and `otherwise` -1, so falling through
    // would return -1 instead of the item's argument.
    if (rule.run == PositionRun::recalculate_directly) return item.direct_argument;
    // Tested ahead of the range check because keeps_any_mode stands for any value, not just the
    // eight its bits could cover. Without this line a mode of 8 would come back as -1 for a
    // `series` item.
    if (rule.kept_modes == keeps_any_mode) return position_mode;
    // The range test protects the shift in mode_bit() and must stay to the left of it. A negative
    // mode, or one of 8 and above, counts as not kept.
    if (position_mode >= 0 && position_mode < 8 && (rule.kept_modes & mode_bit(position_mode)) != 0)
        return position_mode;
    // For rules that keep nothing this fixes the position: positions_center gives 1 and
    // positions_bottom gives 2, whatever the mode was.
    return rule.otherwise;
}

// The code is a stored number, not a position in the table: 106 stands between 85 and 89. Changing
// an item's code would make saved pages come back with another item or none, whereas moving rows
// leaves them intact. Hidden items are found too, such as code 56.
const ProjectorItem* ModelCodeTable::find(ModelCode code) const
{
    // The first match wins, so a new item needs a code not yet in use; with a repeated one, the
    // later item could not be reached by its code.
    auto it = std::ranges::find(item_table, code, &ProjectorItem::code);
    return it == item_table.end() ? nullptr : &*it;
}

// Returns the reference by value, for example 59 gives {"mxrgy744", 3}. An unassigned code such as
// 5 gives an empty optional, which the caller has to test before use.
std::optional<ItemRef> ModelCodeTable::item(ModelCode code) const
{
    if (const ProjectorItem* found = find(code)) return found->ref;
    return std::nullopt;
}

// The reverse of item(): {"mxrgy744", 3} gives 59. The optional is needed because 0 is a real
// code, that of {"series", 0}, and so cannot mean "not found".
std::optional<ModelCode> ModelCodeTable::code(ItemRef ref) const
{
    if (const ProjectorItem* found = find_item(ref)) return found->code;
    return std::nullopt;
}

}  // namespace lumetra
