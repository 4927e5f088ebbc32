/*
 * Builds the Projector menu from the model tables and carries out the selection of a model. The
 * form's constructor calls build_projector_menu, which creates the items, gives them click
 * handlers and fills the name index the lookup functions search. Menu clicks and the named Click
 * functions meet in run_model_handler, which walks the menu's steps and changes the checks, the
 * position items, the input list and SharedState. The checks on the items are themselves the
 * record of the current model: the recalculation and show_projector_info read them back through
 * series, any_item_checked and checked_item.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/program.h"
#include "calculator/screens.h"
#include "installation/frm_sxga_choice.h"
#include "installation/installation_types.h"
#include "installation/throw_form.h"

namespace lumetra {

// A single-item menu answers to index -1 alone and returns items[0]; a menu with three items
// accepts 0 to 2. Other indexes throw before a reference is formed.
MenuItem& ModelMenuItems::operator()(int index) const
{
    const bool single = menu->kind == MenuKind::single_item;
    if (single ? index != -1 : (index < 0 || index >= static_cast<int>(items.size())))
        throw std::out_of_range(std::string(menu->name) + " has no item " + std::to_string(index));
    return *items[single ? 0 : static_cast<std::size_t>(index)];
}

void Throw::build_projector_menu()
{
    auto add = [this](MenuItem& parent, std::string_view name, int index, std::string_view caption,
                      std::string_view shortcut = {}) -> MenuItem& {
        // projector_menu_ owns the item through a unique_ptr, so the returned reference stays
        // valid when the vector grows; later items use it as their parent.
        projector_menu_.push_back(
            std::make_unique<MenuItem>(parent, std::string(name), index, std::string(caption), std::string(shortcut)));
        return *projector_menu_.back();
    };
    model_menus_.reserve(model_menus().size());
    for (const ProjectorGroup& group : projector_groups()) {
        MenuItem& group_menu = add(mnuProjector, group.name, -1, group.caption);
        for (const ModelMenu& menu : menus_of(group)) {
            ModelMenuItems entry;
            entry.menu = &menu;
            MenuItem* parent = &group_menu;
            // Without a submenu name the items hang directly under the group, and entry.submenu is
            // not set.
            if (!menu.submenu.empty()) {
                entry.submenu = &add(group_menu, menu.submenu, -1, menu.caption);
                parent = entry.submenu;
            }
            for (const ProjectorItem& item : items_of(menu)) {
                MenuItem& m = add(*parent, item.ref.menu, item.ref.index, item.caption, item.shortcut);
                // A hidden item still gets its place in entry.items. Leaving it out would shift
                // the items after it, and ModelMenuItems looks them up by place.
                m.Visible = !item.hidden;
                entry.items.push_back(&m);
            }
            model_menus_.push_back(std::move(entry));
        }
    }
    // The name index and the click handlers keep the addresses of model_menus_ elements, so this
    // pass waits until the vector is complete. Adding a menu later could move the elements and
    // leave those addresses dangling.
    for (const ModelMenuItems& array : model_menus_) {
        menus_by_name_.emplace_back(array.menu->name, &array);
        for (MenuItem* item : array.items) {
            // The item's own index comes back through array(index), so the rows of a menu must
            // stand in index order from 0 for a click to check the item it came from.
            const std::int16_t index = static_cast<std::int16_t>(item->index());
            item->on_click = [this, &array, index] {
                // Captured values are const inside the lambda, while the handler takes a non-const
                // reference; each click therefore passes a fresh copy.
                std::int16_t lens = index;
                run_model_handler(array, lens);
            };
        }
    }
    // find_model_menu searches by halving, which works only on names in sorted order.
    std::ranges::sort(menus_by_name_, {}, &std::pair<std::string_view, const ModelMenuItems*>::first);
    // The tables must hold a menu named "series", because series() and series_Click() use this
    // pointer directly.
    series_ = find_model_menu("series");
}

const ModelMenuItems* Throw::find_model_menu(std::string_view name) const
{
    // lower_bound stops at the first name not less than the one asked for, which may be the next
    // menu's, hence the comparison before the pointer is returned.
    auto it = std::ranges::lower_bound(menus_by_name_, name, {}, &std::pair<std::string_view, const ModelMenuItems*>::first);
    return it != menus_by_name_.end() && it->first == name ? it->second : nullptr;
}

// The throwing counterpart of find_model_menu, for callers that need the menu to exist.
const ModelMenuItems& Throw::model_menu(std::string_view name) const
{
    if (const ModelMenuItems* found = find_model_menu(name)) return *found;
    throw std::out_of_range("the projector menu has no model menu " + std::string(name));
}

MenuItem& Throw::series(int index) const
{
    return (*series_)(index);
}

MenuItem& Throw::menu_item(const ItemRef& item) const
{
    return model_menu(item.menu)(item.index);
}

// Answers false for an unknown menu or an index out of range, where menu_item would throw.
bool Throw::item_checked(const ItemRef& item) const
{
    const ModelMenuItems* array = find_model_menu(item.menu);
    if (!array) return false;
    if (array->menu->kind == MenuKind::single_item) return item.index == -1 && array->items[0]->Checked;
    if (item.index < 0 || item.index >= static_cast<int>(array->items.size())) return false;
    return array->items[static_cast<std::size_t>(item.index)]->Checked;
}

bool Throw::any_item_checked(std::string_view menu) const
{
    const ModelMenuItems* array = find_model_menu(menu);
    return array && std::ranges::any_of(array->items, &MenuItem::Checked);
}

// Takes the first checked item in the order the menus were built; nullopt means no model is
// checked.
std::optional<ItemRef> Throw::checked_item() const
{
    for (const ModelMenuItems& array : model_menus_)
        for (const MenuItem* item : array.items)
            if (item->Checked) return ItemRef{array.menu->name, static_cast<std::int16_t>(item->index())};
    return std::nullopt;
}

void Throw::model_Click(std::string_view menu, std::int16_t& index)
{
    run_model_handler(model_menu(menu), index);
}

void Throw::model_Click(const ItemRef& item)
{
    std::int16_t index = item.index;
    model_Click(item.menu, index);
}

void Throw::series_Click(std::int16_t& index)
{
    run_model_handler(*series_, index);
}

void Throw::tgnuy744_Click(std::int16_t& index)
{
    model_Click("tgnuy744", index);
}

void Throw::mxrfx744_Click()
{
    std::int16_t single = -1;
    model_Click("mxrfx744", single);
}

void Throw::uncheck_menu_array(const ModelMenuItems& array)
{
    for (MenuItem* item : array.items) item->Checked = false;
}

// Enables the four positions as well, since the previous model may have disabled some; their
// checks are left alone.
void Throw::clear_model_menus()
{
    for (int i = 0; i <= 3; ++i) position(i).Enabled = true;
    for (const ModelMenuItems& array : model_menus_) uncheck_menu_array(array);
}

void Throw::disable_positions()
{
    for (int i = 0; i <= 3; ++i) {
        position(i).Checked = false;
        position(i).Enabled = false;
    }
}

// One model selection, in the step order of the menu's row: which step comes before
// which is what the user sees (the input list's Click recalculates with the previous
// model; the frame shows the list or the 4:3/5:4 label only once the item is checked).
void Throw::run_model_handler(const ModelMenuItems& array, std::int16_t& index)
{
    SharedState& s = program_.state;
    const ModelMenu& menu = *array.menu;
    // An index the menu does not have throws here, before the selection has changed anything.
    MenuItem& chosen = array(index);
    const ProjectorItem& item = *find_item({menu.name, static_cast<std::int16_t>(chosen.index())});
    const PositionRule& rule = position_rule(item.positions);

    for (HandlerStep step : handler_steps(menu.order)) {
        switch (step) {
        case HandlerStep::ask_sxga_choice:
            // While a page loads, its stored sxga_choice stands and the question is skipped. The
            // break leaves the switch, so the next step still runs.
            if (!menu.asks_sxga_choice || s.loading_page != 0) break;
            program_.sxga_choice_form().show_modal();
            // Cancelling drops the remaining steps; whatever earlier steps did stays done.
            if (s.sxga_choice == sxga_cancelled) return;
            break;
        case HandlerStep::fill_input_signals: {
            const auto entries = input_signal_list(menu.input_signals);
            if (entries.empty()) break;
            cmbInputSignal.clear();
            for (std::string_view entry : entries) cmbInputSignal.add_item(std::string(entry));
            // input_signal counts from 1 and the list from 0: on a page load, a stored 2 in a list
            // of three selects entry 1, a stored 5 selects entry 0. Outside a load the first entry
            // is taken.
            int selected = 0;
            // A stored entry the list does not have falls back to the first one.
            if (s.loading_page != 0 && s.input_signal >= 1 && s.input_signal <= static_cast<int>(entries.size()))
                selected = s.input_signal - 1;
            cmbInputSignal.set_list_index(selected);  // its Click recalculates, still with the previous model
            break;
        }
        case HandlerStep::set_projector_class: s.projector_class = menu.projector_class; break;
        case HandlerStep::clear_model_menus: clear_model_menus(); break;
        case HandlerStep::show_projector_info: show_projector_info(menu.projector_class); break;
        case HandlerStep::check_item: chosen.Checked = true; break;
        case HandlerStep::disable_positions: disable_positions(); break;
        case HandlerStep::set_up_positions:
            // This only enables; a position the rule leaves out keeps the state earlier steps gave
            // it.
            for (int i = 0; i <= 3; ++i)
                if (rule.enabled[static_cast<std::size_t>(i)]) position(i).Enabled = true;
            if (item.center_checked_first) position(position_center).Checked = true;
            if (rule.checked >= 0) position(rule.checked).Checked = true;
            break;
        case HandlerStep::disable_special:
            if (item.special_disabled) position(position_special).Enabled = false;
            break;
        case HandlerStep::run_position: {
            std::int16_t argument = position_argument(item, position_mode);
            // The direct route bypasses position_Click, which would store the argument in
            // position_mode and reset custom_angle_active.
            if (rule.run == PositionRun::recalculate_directly) recalculate_installation(argument);
            else if (rule.kept_modes == keeps_any_mode) position_Click(position_mode);  // a CRT band is written back
            else position_Click(argument);
            break;
        }
        case HandlerStep::disable_hdimbox: hdimbox.Enabled = false; break;
        case HandlerStep::enable_hdimbox: hdimbox.Enabled = true; break;
        case HandlerStep::apply_default_aspect: {
            if (menu.default_aspect == DefaultAspect::none) break;
            // The enum's value is itself the preset index for size_click.
            std::int16_t preset = static_cast<std::int16_t>(menu.default_aspect);
            program_.screens().size_click(preset);
            // While initial_model_set is 0 the press is skipped and the flag set to -1, so the
            // next model with a default aspect does press updatescrn.
            if (initial_model_set != 0) program_.screens().updatescrn.press();
            else initial_model_set = -1;
            break;
        }
        }
    }
}

}  // namespace lumetra
