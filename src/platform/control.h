#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/basic.h"

namespace lumetra {

class Form;
class Container;

enum class ControlKind {
    label, text_box, command_button, command_button_3d, frame, panel_3d, line, shape, image,
    combo_box, h_scroll_bar, spin_button, timer,
};

enum class Alignment : std::int16_t { left = 0, right = 1, center = 2 };

struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.25f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// Mouse buttons and shift state as the handlers receive them.
namespace mouse {
inline constexpr std::int16_t left = 1, right = 2, middle = 4;
}
namespace shift_keys {
inline constexpr std::int16_t shift = 1, ctrl = 2, alt = 4;
}
namespace keys {
inline constexpr std::int16_t backspace = 8, tab = 9, enter = 13, escape = 27;
}

// A retained control: the properties the program reads and writes, and its event
// handlers. Geometry is in twips, relative to the container (the form or a frame).
class Control {
public:
    Control(Form& form, ControlKind kind, std::string name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return *form_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    // The name a widget carries: "hite", or "Text1_19" for an array item.
    std::string object_name() const;

    Container* container() const { return container_; }
    void set_container(Container* container);

    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Enabled = true;
    std::string Tag;
    // What a screen reader calls the control where no caption label beside it says
    // (empty: its caption label's text).
    std::string AccessibleName;
    Color ForeColor = colors::window_text;
    Color BackColor = colors::window_background;
    Font font;
    int TabIndex = 0;

    // Events shared by most kinds.
    std::function<void()> on_click;
    std::function<void()> on_dbl_click;
    std::function<void(std::int16_t button, std::int16_t shift, float x, float y)> on_mouse_down;
    std::function<void(std::int16_t button, std::int16_t shift, float x, float y)> on_mouse_move;
    std::function<void()> on_got_focus;

    // Runs the Click at once, whatever the control's state: a press in code.
    void press();

    // User actions: nothing happens on a control that is hidden or disabled
    // (or inside a hidden or disabled container).
    bool user_can_act() const;
    // Visible, and so is every container it lies in.
    bool shown() const;
    void user_click();
    void user_dbl_click();
    void user_mouse_down(std::int16_t button, std::int16_t shift, float x = 0, float y = 0);
    void user_mouse_move(std::int16_t button = 0, std::int16_t shift = 0, float x = 0, float y = 0);
    void user_focus();
    // The program moves the focus here; GotFocus runs as when the user does it.
    void set_focus();

    // Position of the control's top-left on the form's client area, twips.
    float form_left() const;
    float form_top() const;

private:
    friend class Container;
    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Container* container_ = nullptr;
};

// Shows or hides each of the controls.
inline void set_visible(std::initializer_list<Control*> controls, bool visible)
{
    for (Control* c : controls) c->Visible = visible;
}

// Sets a control's Left, Top, Width and Height in one call.
inline void place(Control& c, float left, float top, float width, float height)
{
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
}

class Label : public Control {
public:
    Label(Form& form, std::string name, int index = -1);
    const std::string& Caption() const { return caption_; }
    // An auto-sized label takes the size of its text as the desktop measures it.
    void set_caption(std::string caption);
    bool AutoSize = false;
    Alignment alignment = Alignment::left;
    bool BorderStyle = false;  // a fixed single border
    bool BackTransparent = false;
    bool WordWrap = false;
    // The access key of "&Height" is H; "&&" is a literal ampersand.
    static std::string strip_access_key(const std::string& caption);
    void fit_to_caption();

private:
    std::string caption_;
};

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int index = -1);

    const std::string& Text() const { return text_; }
    // Setting the text in code runs Change when it differs; max length does not cut it.
    void set_text(std::string text);

    int SelStart = 0;
    int SelLength = 0;
    Alignment alignment = Alignment::left;
    int MaxLength = 0;  // 0: no limit; applies to typing only
    bool MultiLine = false;
    bool Locked = false;
    bool BorderStyle = true;

    std::function<void(std::int16_t& key_ascii)> on_key_press;
    std::function<void()> on_change;

    // A character typed by the user: the key press sees it first and may discard it
    // (set it to 0); otherwise it replaces the selection. Beyond ASCII the key code
    // is the character's code point (up to 32767).
    void user_type(std::int16_t key_ascii);
    // Text the user types or pastes, character by character: ASCII goes through the
    // key press, Backspace and Enter included; a character beyond it does too where
    // there is a key press and its code fits a key code, and goes in without one
    // where there is none. False when no character was left to type.
    bool user_type_text(const std::string& text);
    // Text that reaches the box without a key press (a paste, a cut): it replaces the
    // selection, cut to the max length without splitting a character.
    void user_insert_text(const std::string& text);
    // Enter, as the user presses it: a key press of code 13, never inserted.
    void user_press_enter();
    // Pasting or editing that bypasses the key press (as a paste does).
    void user_replace_text(std::string text);
    void select_all();

private:
    std::string text_;
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, int index = -1, bool three_d = false);
    std::string Caption;
    bool Default = false;
    bool Cancel = false;
};

// A frame or 3-D panel: a captioned container whose children are placed inside it.
class Container : public Control {
public:
    Container(Form& form, ControlKind kind, std::string name, int index = -1);
    // Children can outlive their container (members are destroyed in reverse order).
    ~Container() override;
    std::string Caption;
    Alignment alignment = Alignment::left;
    const std::vector<Control*>& children() const { return children_; }

private:
    friend class Control;
    std::vector<Control*> children_;
};

class Frame : public Container {
public:
    Frame(Form& form, std::string name, int index = -1);
};

class Panel3D : public Container {
public:
    Panel3D(Form& form, std::string name, int index = -1);
    std::int16_t BevelOuter = 2;  // raised
    std::int16_t BevelInner = 0;
    std::int16_t BevelWidth = 1;
};

enum class LineStyle : std::int16_t { transparent = 0, solid = 1, dash = 2, dot = 3, dash_dot = 4, dash_dot_dot = 5, inside_solid = 6 };

class Line : public Control {
public:
    Line(Form& form, std::string name, int index = -1);
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Color BorderColor = colors::black;
    LineStyle BorderStyle = LineStyle::solid;
    std::int16_t BorderWidth = 1;  // pixels
};

enum class ShapeKind : std::int16_t { rectangle = 0, square = 1, oval = 2, circle = 3, rounded_rectangle = 4, rounded_square = 5 };
enum class FillStyle : std::int16_t { solid = 0, transparent = 1 };

class Shape : public Control {
public:
    Shape(Form& form, std::string name, int index = -1);
    ShapeKind shape = ShapeKind::rectangle;
    Color BorderColor = colors::black;
    LineStyle BorderStyle = LineStyle::solid;
    std::int16_t BorderWidth = 1;
    Color FillColor = colors::black;
    FillStyle fill_style = FillStyle::transparent;
    bool BackTransparent = true;
};

// A picture named by the id of one of the program's own resources.
class Image : public Control {
public:
    Image(Form& form, std::string name, int index = -1);
    std::string Picture;
    bool Stretch = false;
};

class ComboBox : public Control {
public:
    ComboBox(Form& form, std::string name, int index = -1);

    std::vector<std::string> items;
    void add_item(std::string item) { items.push_back(std::move(item)); }
    void clear();
    int ListIndex() const { return list_index_; }
    // Setting the index in code runs Click, as a selection does (also when unchanged).
    void set_list_index(int index);
    std::string Text() const;
    void user_select(int index);

private:
    int list_index_ = -1;
};

class ScrollBar : public Control {
public:
    ScrollBar(Form& form, std::string name, int index = -1);
    int Min = 0, Max = 32767, SmallChange = 1, LargeChange = 1;
    int Value() const { return value_; }
    // Runs Change only when the value changes; a Change that sets it again runs nested.
    void set_value(int value);
    std::function<void()> on_change;
    void user_scroll(int value);

private:
    int value_ = 0;
};

class SpinButton : public Control {
public:
    SpinButton(Form& form, std::string name, int index = -1);
    std::function<void()> on_spin_up;
    std::function<void()> on_spin_down;
    void user_spin_up();
    void user_spin_down();
};

class Timer : public Control {
public:
    Timer(Form& form, std::string name, int index = -1);
    int Interval = 0;  // ms
    std::function<void()> on_timer;
    // One tick, as the platform delivers it while enabled with a non-zero interval.
    void tick();
};

// A control array: an indexed collection of one kind. Indexes can be sparse; an
// index that does not exist is a programming error.
template <typename T>
class ControlArray {
public:
    // The owner is the form, or for a menu array the parent menu item.
    template <typename Owner, typename... Args>
    ControlArray(Owner& owner, const std::string& name, std::initializer_list<int> indexes, Args&&... args)
    {
        for (int i : indexes) items_.emplace(i, std::make_unique<T>(owner, name, i, args...));
    }

    T& operator()(int index) const
    {
        auto it = items_.find(index);
        if (it == items_.end()) throw std::out_of_range("control array has no item " + std::to_string(index));
        return *it->second;
    }
    bool contains(int index) const { return items_.count(index) != 0; }
    std::vector<int> indexes() const
    {
        std::vector<int> out;
        for (auto& [i, _] : items_) out.push_back(i);
        return out;
    }
    template <typename F>
    void for_each(F&& f) const
    {
        for (auto& [i, item] : items_) f(i, *item);
    }

private:
    std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace lumetra
