#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "app/program.h"
#include "calculator/screens.h"
#include "installation/installation_types.h"
#include "installation/throw_form.h"
#include "platform/basic.h"
#include "project/project_file.h"

namespace lumetra {

namespace {

// The text box each PageText slot mirrors.
constexpr std::array<int, 9> page_text_boxes{8, 9, 10, 13, 16, 17, 18, 19, 21};

// The order store_page tests the items in: the CRT items in menu order, then the
// fixed-panel codes, the lens without a code of its own in its menu's place.
constexpr auto model_test_order = [] {
    std::array<ModelCode, 102> order{0, 4, 1, 2, 3};
    std::size_t next = 5;
    for (ModelCode code = 10; code <= 105; ++code) {
        order[next++] = code;
        if (code == 85) order[next++] = 106;
    }
    return order;
}();

// Expert mode stays on while a page changes, so no tip opens.
ValueHeld<Flag> expert_mode_held(Flag& expert_mode) { return {expert_mode, flag_true}; }

// A stored value the window has no meaning for is shown as its default.
std::int16_t shown_unit(std::int16_t unit) { return unit >= in_inches && unit <= in_millimetres ? unit : std::int16_t{in_inches}; }
PositionMode shown_position(PositionMode mode)
{
    return mode >= position_top && mode <= position_stored_angle ? mode : position_top;
}
// No lens table, angle check or side view can take an angle that is not finite.
float shown_angle(float angle) { return std::isfinite(angle) ? angle : 0.0f; }
// Not every model's limits look at the width or the aspect, and no screen has one
// that is not a finite positive number.
float shown_size(float value, float start_value) { return std::isfinite(value) && value > 0 ? value : start_value; }

}  // namespace

void Throw::store_page()
{
    SharedState& s = program_.state;
    PageRecord& r = s.pages.at(static_cast<std::size_t>(s.current_page));
    for (std::size_t i = 0; i < page_text_boxes.size(); ++i) r.texts[i] = Text1(page_text_boxes[i]).Text();
    r.screen_width = s.screen_width;
    r.aspect_ratio = s.aspect_ratio;
    r.input_signal = s.input_signal;
    r.width_unit = s.width_unit;
    r.height_unit = s.height_unit;
    r.diagonal_unit = s.diagonal_unit;
    r.display_unit = s.display_unit;
    r.sxga_choice = s.sxga_choice;
    r.throw_point = throwpoint(0).Checked ? throw_point_lens_front : throw_point_install_hole;
    // No checked item keeps the code the page had.
    for (ModelCode code : model_test_order) {
        if (item_checked(*model_codes.item(code))) {
            r.model_code = code;
            break;
        }
    }
    r.position_mode = custom_angle_active != 0 ? position_stored_angle : position_mode;
    r.throw_angle = store_float(s.throw_angle);
}

void Throw::show_page()
{
    SharedState& s = program_.state;
    const PageRecord r = s.pages.at(static_cast<std::size_t>(s.current_page));
    for (std::size_t i = 0; i < page_text_boxes.size(); ++i) Text1(page_text_boxes[i]).set_text(r.texts[i]);
    s.screen_width = shown_size(r.screen_width, start_screen_width);
    s.aspect_ratio = shown_size(r.aspect_ratio, start_aspect_ratio);
    position_mode = shown_position(r.position_mode);
    custom_angle_active = to_flag(position_mode == position_stored_angle);
    s.throw_angle = shown_angle(r.throw_angle);
    s.diagonal_unit = shown_unit(r.diagonal_unit);
    s.width_unit = shown_unit(r.width_unit);
    s.height_unit = shown_unit(r.height_unit);
    s.display_unit = shown_unit(r.display_unit);
    // The window's unit menu checks the unit its label names.
    for (int i = 0; i <= 2; ++i) MUnits(i).Checked = i == s.display_unit;
    s.input_signal = r.input_signal;
    s.sxga_choice = r.sxga_choice;
    for (int i = 0; i <= 4; ++i) series(i).Checked = false;

    // The stored model is selected as the user selects it; a code that names no
    // item selects nothing.
    s.loading_page = flag_true;
    if (const auto item = model_codes.item(r.model_code)) {
        menu_item(*item).Checked = true;
        model_Click(*item);
    }
    s.loading_page = flag_false;

    s.update_request = update_from_width;
    program_.screens().updatescrn.press();
    // This last recalculation applies the page's throw point.
    throw_point_changed = flag_true;
    throwpoint(0).Checked = r.throw_point == throw_point_lens_front;
    throwpoint(1).Checked = r.throw_point != throw_point_lens_front;
    recalc.press();
}

void Throw::cmdPage_Click(std::int16_t index)
{
    SharedState& s = program_.state;
    const auto held = expert_mode_held(s.expert_mode);
    store_page();
    const int next = s.current_page + (index == 0 ? -1 : 1);
    if (next < 1 || next > max_pages) return;
    txtPageNum(0).set_text(std::to_string(next));
    if (s.page_count >= next) {
        s.current_page = static_cast<std::int16_t>(next);
        show_page();
    } else {
        append_page();
    }
}

void Throw::HScroll1_Change()
{
    SharedState& s = program_.state;
    const auto held = expert_mode_held(s.expert_mode);
    const int v = HScroll1.Value();
    if (v == max_pages) {
        // Shows the page on the window again; the reset of the bar runs this nested.
        show_page();
        scroll_reset_pending = flag_true;
        HScroll1.set_value(1);
        return;
    }
    if (scroll_reset_pending != 0) {
        scroll_reset_pending = flag_false;
        txtPageNum(0).set_text(std::to_string(s.current_page));
        return;
    }
    go_to_page(static_cast<std::int16_t>(v));
}

void Throw::show_page_number(std::int16_t k)
{
    SharedState& s = program_.state;
    if (k < 1 || k > s.page_count) return;
    // Through the bar where it can take the value, so it holds the page jumped to.
    if (k < max_pages && HScroll1.Value() != k) {
        HScroll1.set_value(k);
        return;
    }
    const auto held = expert_mode_held(s.expert_mode);
    go_to_page(k);
}

void Throw::go_to_page(std::int16_t page)
{
    SharedState& s = program_.state;
    const bool exists = s.page_count >= page;
    store_page();
    if (exists) {
        s.current_page = page;
        show_page();
    } else {
        append_page();
    }
    txtPageNum(0).set_text(std::to_string(s.current_page));
}

// The new page starts as the window's content of the page just left.
void Throw::append_page()
{
    SharedState& s = program_.state;
    ++s.page_count;
    s.pages.resize(static_cast<std::size_t>(s.page_count) + 1);
    s.current_page = s.page_count;
    txtPageNum(1).set_text(std::to_string(s.page_count));
    Text1(19).set_text(" New Page");
}

}  // namespace lumetra
