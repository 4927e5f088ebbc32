#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/item_ref.h"

namespace lumetra {

// Family of the checked model, held by `projector_class`.
using ProjectorClass = std::int16_t;
inline constexpr ProjectorClass projector_fixed_panel = 1;
inline constexpr ProjectorClass projector_crt = 2;

// The number a stored page keeps for the checked item.
using ModelCode = std::int16_t;

// Which position items a model handler enables and how it then positions the
// projector. Position items: 0 Top, 1 Center, 2 Bottom, 3 Special.
enum AllowedPositions : std::uint8_t {
    positions_top_bottom,
    positions_top_center_bottom,
    positions_center,
    positions_bottom,
    positions_special,
    positions_special_direct,
    positions_center_direct,
    positions_all,
    // Top, Center and Bottom enabled, yet a Center in force falls back to Top.
    positions_top_bottom_center_enabled,
};

enum class PositionRun : std::uint8_t {
    position_handler,      // the position handler with position_argument()
    recalculate_directly,  // recalculate_installation with the item's direct_argument;
                           // position_mode and custom_angle_active keep their values
};

inline constexpr std::uint8_t keeps_any_mode = 0xFF;

struct PositionRule {
    AllowedPositions allowed;
    std::array<bool, 4> enabled;  // Top, Center, Bottom, Special
    std::int16_t checked;         // the position item the handler checks itself, -1 none
    PositionRun run;
    std::uint8_t kept_modes;      // bit p set: a position_mode of p is passed on unchanged
    std::int16_t otherwise;       // the argument when position_mode is not kept
};

const PositionRule& position_rule(AllowedPositions allowed);

enum class InputSignalList : std::uint8_t { none, list_a, list_b, list_c };

// The entries `cmbInputSignal` is filled with; empty for InputSignalList::none.
std::span<const std::string_view> input_signal_list(InputSignalList list);

// The calculator's AspectPreset index a handler passes to size_click.
enum class DefaultAspect : std::int16_t { none = -1, aspect_1_33 = 0, aspect_1_78 = 2 };

// One step of a model's Click handler. A step that the model's row does not call
// for (no 4:3/5:4 question, no input list, no default aspect, Special left
// enabled) does nothing.
enum class HandlerStep : std::uint8_t {
    ask_sxga_choice,       // frmSXGAChoice unless loading_page; Cancel ends the handler
    fill_input_signals,    // refill cmbInputSignal and select an entry (its Click recalculates)
    set_projector_class,   // projector_class = the menu's class
    clear_model_menus,
    show_projector_info,   // with the menu's class
    check_item,
    disable_positions,
    set_up_positions,      // enable the rule's items; check the rule's item, and Center for center_checked_first
    disable_special,       // position(3) disabled for an item with special_disabled
    run_position,          // the position handler or recalculate_installation, as the rule says
    disable_hdimbox,
    enable_hdimbox,
    apply_default_aspect,  // size_click, then updatescrn or the first-selection mark
};

enum class HandlerOrder : std::uint8_t {
    crt,
    fixed_panel,
    check_before_info,      // the item is checked before the frame is set up
    clear_and_check_first,  // clear the menus and check the item before class and frame
    hdimbox_before_recalc,  // hdimbox disabled before the direct recalculation
};

std::span<const HandlerStep> handler_steps(HandlerOrder order);

struct ProjectorGroup {
    std::string_view name;     // "crt"
    std::string_view caption;  // "CRT"
};

enum class MenuKind : std::uint8_t { menu_array, single_item };

struct ModelMenu {
    std::string_view group;    // the ProjectorGroup's name
    std::string_view name;     // control name of the items: the array ("mxr144") or the single item ("mxrta74")
    std::string_view submenu;  // the submenu's own control name ("x1"); empty for `series` and single items
    std::string_view caption;  // the submenu's or the single item's caption; empty for `series`
    MenuKind kind;
    ProjectorClass projector_class;
    InputSignalList input_signals;
    bool asks_sxga_choice;
    DefaultAspect default_aspect;
    HandlerOrder order;
};

struct ProjectorItem {
    ItemRef ref;                   // {menu name, lens index}, index -1 for a single item
    std::string_view caption;      // exactly as the menu shows it
    std::string_view shortcut;     // "F2", "Ctrl+F1", empty for none
    ModelCode code;
    bool hidden;
    AllowedPositions positions;
    std::int16_t direct_argument;  // recalculate_installation's argument for the direct variants, else -1
    bool center_checked_first;
    bool special_disabled;
};

// The tables, in menu order.
std::span<const ProjectorGroup> projector_groups();
std::span<const ModelMenu> model_menus();
std::span<const ProjectorItem> projector_catalogue();

const ProjectorGroup* find_group(std::string_view name);
const ModelMenu* find_menu(std::string_view name);
const ProjectorItem* find_item(ItemRef ref);

const ModelMenu& menu_of(const ProjectorItem& item);
const ProjectorGroup& group_of(const ModelMenu& menu);
std::span<const ModelMenu> menus_of(const ProjectorGroup& group);
std::span<const ProjectorItem> items_of(const ModelMenu& menu);

// The argument the run_position step passes: the item's direct argument for the
// direct variants, else position_mode when the rule keeps it, else the rule's own.
std::int16_t position_argument(const ProjectorItem& item, std::int16_t position_mode);

// Stored model codes, both ways.
struct ModelCodeTable {
    std::optional<ItemRef> item(ModelCode code) const;
    std::optional<ModelCode> code(ItemRef ref) const;
    const ProjectorItem* find(ModelCode code) const;
};
inline constexpr ModelCodeTable model_codes{};

}  // namespace lumetra
