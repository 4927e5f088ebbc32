/*
 * Keeps the state of a form's controls and decides which user actions reach their handlers. A
 * control registers with its form when built and may also sit in a container; position, visibility
 * and the right to act are worked out by walking up that container chain. The user_ methods test
 * that right first and then run the handler or the setter that code uses too, so Change and Click
 * fire the same way for both. Text positions and lengths are counted in bytes of UTF-8.
 */
#include "platform/control.h"

#include <algorithm>

#include "platform/basic.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace lumetra {

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index)
{
    // The form holds a plain pointer and does not own the control; the destructor takes it out
    // again, so the form's list must still exist then.
    form.controls_.push_back(this);
}

Control::~Control()
{
    auto& list = form_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (container_) {
        auto& kids = container_->children_;
        kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
    }
}

// A negative index marks a control outside any array, so index 0 still gets a suffix: "Text1" with
// 0 becomes "Text1_0".
std::string Control::object_name() const
{
    return index_ < 0 ? name_ : name_ + "_" + std::to_string(index_);
}

// Keeps both sides of the link in step: the old container forgets the control before the new one
// lists it. Null puts it directly on the form.
void Control::set_container(Container* container)
{
    if (container_) {
        auto& kids = container_->children_;
        kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
    }
    container_ = container;
    if (container_) container_->children_.push_back(this);
}

void Control::press()
{
    // An empty std::function throws when called, so each event is tested before it runs.
    if (on_click) on_click();
}

bool Control::user_can_act() const
{
    for (const Control* c = this; c; c = c->container_)
        if (!c->Visible || !c->Enabled) return false;
    // The form counts too: nothing on a hidden form can be acted on, while shown() ignores the
    // form.
    return form_->Visible();
}

bool Control::shown() const
{
    for (const Control* c = this; c; c = c->container_)
        if (!c->Visible) return false;
    return true;
}

void Control::user_click()
{
    if (user_can_act() && on_click) on_click();
}

void Control::user_dbl_click()
{
    if (user_can_act() && on_dbl_click) on_dbl_click();
}

void Control::user_mouse_down(std::int16_t button, std::int16_t shift, float x, float y)
{
    if (user_can_act() && on_mouse_down) on_mouse_down(button, shift, x, y);
}

void Control::user_mouse_move(std::int16_t button, std::int16_t shift, float x, float y)
{
    if (user_can_act() && on_mouse_move) on_mouse_move(button, shift, x, y);
}

void Control::user_focus()
{
    if (user_can_act() && on_got_focus) on_got_focus();
}

void Control::set_focus()
{
    if (!user_can_act()) return;
    // The desktop moves the focus before the handler runs, so a handler that moves it again has
    // the last word.
    form_->desktop().set_focus(*this);
    if (on_got_focus) on_got_focus();
}

// Each container's Left is relative to its own container, so the offsets add up: 100 in a frame at
// 500 in a panel at 1000 gives 1600.
float Control::form_left() const
{
    float x = Left;
    for (const Container* c = container_; c; c = c->container()) x += c->Left;
    return x;
}

float Control::form_top() const
{
    float y = Top;
    for (const Container* c = container_; c; c = c->container()) y += c->Top;
    return y;
}

Label::Label(Form& form, std::string name, int index) : Control(form, ControlKind::label, std::move(name), index)
{
    BackColor = colors::button_face;
}

std::string Label::strip_access_key(const std::string& caption)
{
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // The second ampersand is skipped along with the first, so "A && B" gives "A & B"; a
            // single one, even at the end, is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

void Label::set_caption(std::string caption)
{
    caption_ = std::move(caption);
    if (AutoSize) fit_to_caption();
}

void Label::fit_to_caption()
{
    const SizeTwips size = form().desktop().measure_text(strip_access_key(caption_), font);
    Width = size.width;
    Height = size.height;
}

TextBox::TextBox(Form& form, std::string name, int index) : Control(form, ControlKind::text_box, std::move(name), index)
{
    alignment = Alignment::left;
}

void TextBox::set_text(std::string text)
{
    // Equal text ends here without Change, which also stops a Change handler that writes the same
    // text back.
    if (text == text_) return;
    text_ = std::move(text);
    SelStart = std::min<int>(SelStart, static_cast<int>(text_.size()));
    SelLength = 0;
    if (on_change) on_change();
}

void TextBox::select_all()
{
    SelStart = 0;
    SelLength = static_cast<int>(text_.size());
}

void TextBox::user_type(std::int16_t key_ascii)
{
    if (!user_can_act()) return;
    if (on_key_press) on_key_press(key_ascii);
    if (key_ascii == 0 || Locked) return;
    // Copied only after the key press has run, so any change its handler made to the text is kept.
    std::string next = text_;
    // SelStart and SelLength are public and may lie outside the text; clamping start first keeps
    // start + length within it.
    const int start = std::clamp(SelStart, 0, static_cast<int>(next.size()));
    const int length = std::clamp(SelLength, 0, static_cast<int>(next.size()) - start);
    if (key_ascii == keys::backspace) {
        int caret = start;
        if (length > 0) {
            next.erase(start, length);
        } else if (start > 0) {
            // The whole character before the caret, however many bytes it takes.
            caret = start - 1;
            while (caret > 0 && (static_cast<unsigned char>(next[caret]) & 0xC0) == 0x80) --caret;
            next.erase(caret, start - caret);
        }
        text_.swap(next);
        SelStart = caret;
        SelLength = 0;
        // After the swap, next holds the old text, so Backspace at the very start runs no Change.
        if (text_ != next && on_change) on_change();
        return;
    }
    if (key_ascii < 32) return;  // Enter and other control keys are never inserted
    // Key codes beyond ASCII are the character's code point, kept in UTF-8.
    std::string typed;
    append_utf8(typed, static_cast<char32_t>(static_cast<std::uint16_t>(key_ascii)));
    next.replace(start, length, typed);
    // A character that does not fit is dropped whole, and the selection it would have replaced
    // stays.
    if (MaxLength > 0 && static_cast<int>(next.size()) > MaxLength) return;
    text_.swap(next);
    SelStart = start + static_cast<int>(typed.size());
    SelLength = 0;
    if (on_change) on_change();
}

namespace {

// The largest character code a key press can carry.
constexpr char32_t max_key_code = 32767;

// The character of UTF-8 text that starts at `at`; `at` moves on to the next one.
char32_t next_character(const std::string& text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three bytes
    // to follow. E2 82 AC gives 2, then 130, then 8364, the euro sign.
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    for (; more > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; --more, ++at)
        c = (c << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
    return c;
}

// At most max_bytes of text, never cutting a character in two.
std::string utf8_prefix(const std::string& text, std::size_t max_bytes)
{
    std::size_t end = 0;
    for (std::size_t next = 0; next < text.size();) {
        next_character(text, next);
        // With a limit of 2, "aé" stops here because é ends at byte 3, and only "a" is returned.
        if (next > max_bytes) break;
        end = next;
    }
    return text.substr(0, end);
}

}  // namespace

bool TextBox::user_type_text(const std::string& text)
{
    const bool filtered = static_cast<bool>(on_key_press);
    bool typed = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = next_character(text, at);
        // Both conditions keep c at 32767 or below, so the cast to a signed 16-bit key code loses
        // nothing.
        if (c < 128 || (filtered && c <= max_key_code)) user_type(static_cast<std::int16_t>(c));
        else if (!filtered) user_insert_text(text.substr(start, at - start));
        else continue;  // a key press could not see it, so it cannot pass
        // Means the character was handed on, not that the text changed: the key press, Locked or
        // MaxLength can still stop it.
        typed = true;
    }
    return typed;
}

void TextBox::user_insert_text(const std::string& text)
{
    const int size = static_cast<int>(text_.size());
    const int start = std::clamp(SelStart, 0, size);
    const int length = std::clamp(SelLength, 0, size - start);
    std::string insert = text;
    // The selection's bytes count as free: limit 10, size 8 and selection 3 leave room for 5. Text
    // set in code may already exceed the limit, hence the floor of 0.
    if (MaxLength > 0) insert = utf8_prefix(insert, static_cast<std::size_t>(std::max(0, MaxLength - (size - length))));
    // Empty text over a selection carries on and deletes it, which is how a cut works.
    if (insert.empty() && length == 0) return;
    std::string next = text_;
    next.replace(start, length, insert);
    user_replace_text(next);
    // Differs when the box refused the edit or a Change handler rewrote the text; the caret is
    // then left alone. Otherwise it moves from the end of the text to just after the insert.
    if (text_ == next) {
        SelStart = start + static_cast<int>(insert.size());
        SelLength = 0;
    }
}

void TextBox::user_press_enter()
{
    user_type(keys::enter);
}

void TextBox::user_replace_text(std::string text)
{
    if (!user_can_act() || Locked) return;
    set_text(std::move(text));
    SelStart = static_cast<int>(text_.size());
}

CommandButton::CommandButton(Form& form, std::string name, int index, bool three_d)
    : Control(form, three_d ? ControlKind::command_button_3d : ControlKind::command_button, std::move(name), index)
{
    BackColor = colors::button_face;
    ForeColor = colors::button_text;
}

Container::Container(Form& form, ControlKind kind, std::string name, int index) : Control(form, kind, std::move(name), index)
{
    BackColor = colors::button_face;
}

Container::~Container()
{
    // Children that live on must not reach back into this container from their own destructor or
    // when walking up the chain.
    for (Control* child : children_) child->container_ = nullptr;
}

Frame::Frame(Form& form, std::string name, int index) : Container(form, ControlKind::frame, std::move(name), index) {}

Panel3D::Panel3D(Form& form, std::string name, int index) : Container(form, ControlKind::panel_3d, std::move(name), index)
{
    alignment = Alignment::center;  // a 3-D panel centres its caption unless told otherwise
}

Line::Line(Form& form, std::string name, int index) : Control(form, ControlKind::line, std::move(name), index) {}

Shape::Shape(Form& form, std::string name, int index) : Control(form, ControlKind::shape, std::move(name), index) {}

Image::Image(Form& form, std::string name, int index) : Control(form, ControlKind::image, std::move(name), index) {}

ComboBox::ComboBox(Form& form, std::string name, int index) : Control(form, ControlKind::combo_box, std::move(name), index)
{
    BackColor = colors::window_background;
}

void ComboBox::clear()
{
    items.clear();
    // Set directly, so emptying the list runs no Click, and Text() returns an empty string instead
    // of indexing the empty list.
    list_index_ = -1;
}

void ComboBox::set_list_index(int index)
{
    // -1 is accepted and means no selection; user_select refuses it, so only code can clear the
    // choice.
    if (index < -1 || index >= static_cast<int>(items.size()))
        throw std::out_of_range("list index " + std::to_string(index) + " is outside the list " + object_name());
    list_index_ = index;
    if (on_click) on_click();
}

std::string ComboBox::Text() const
{
    return list_index_ >= 0 ? items[list_index_] : std::string{};
}

void ComboBox::user_select(int index)
{
    if (user_can_act() && index >= 0 && index < static_cast<int>(items.size())) set_list_index(index);
}

ScrollBar::ScrollBar(Form& form, std::string name, int index) : Control(form, ControlKind::h_scroll_bar, std::move(name), index) {}

void ScrollBar::set_value(int value)
{
    // Min may be larger than Max for a reversed bar, so the bounds are sorted before use.
    const int lo = std::min(Min, Max), hi = std::max(Min, Max);
    if (value < lo || value > hi)
        throw std::out_of_range("scroll bar value " + std::to_string(value) + " is outside " + object_name() + "'s range");
    if (value == value_) return;
    // Stored before Change runs, so a handler reads the new value and a nested call with the same
    // value ends at the test above.
    value_ = value;
    if (on_change) on_change();
}

void ScrollBar::user_scroll(int value)
{
    if (!user_can_act()) return;
    const int lo = std::min(Min, Max), hi = std::max(Min, Max);
    // A user's drag is pulled into range where code would get an exception: with Min 10 and Max 0,
    // 14 becomes 10.
    set_value(std::clamp(value, lo, hi));
}

SpinButton::SpinButton(Form& form, std::string name, int index) : Control(form, ControlKind::spin_button, std::move(name), index) {}

void SpinButton::user_spin_up()
{
    if (user_can_act() && on_spin_up) on_spin_up();
}

void SpinButton::user_spin_down()
{
    if (user_can_act() && on_spin_down) on_spin_down();
}

Timer::Timer(Form& form, std::string name, int index) : Control(form, ControlKind::timer, std::move(name), index)
{
    Enabled = false;
    // A timer has nothing to show, and tick() ignores Visible; it needs Enabled and a positive
    // Interval to run the handler.
    Visible = false;
}

void Timer::tick()
{
    if (Enabled && Interval > 0 && on_timer) on_timer();
}

}  // namespace lumetra
