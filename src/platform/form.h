#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/basic.h"

namespace lumetra {

class Control;
class Desktop;
class MenuItem;

enum class BorderStyle : std::int16_t { none = 0, fixed_single = 1, sizable = 2, fixed_dialog = 3, fixed_tool_window = 4 };
enum class WindowState : std::int16_t { normal = 0, minimized = 1, maximized = 2 };
// Why a form is asked to unload.
enum class UnloadReason : std::int16_t { user_close = 0, code = 1, program_end = 2 };

// A window of the program: its properties, its controls and menus, and its
// life cycle. Width and Height are the client area, in twips.
class Form {
public:
    Form(Desktop& desktop, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Desktop& desktop() const { return *desktop_; }
    const std::string& name() const { return name_; }

    std::string Caption;
    BorderStyle border_style = BorderStyle::sizable;
    bool MinButton = true;
    bool MaxButton = true;
    bool ControlBox = true;
    float Left = 0, Top = 0, Width = 4800, Height = 3600;
    Color BackColor = colors::button_face;
    std::string Icon;  // resource id
    bool Topmost = false;

    bool loaded() const { return loaded_; }
    // Grows with each load: tells a form loaded again from one only shown again.
    int load_count() const { return load_count_; }
    bool Visible() const { return visible_; }
    bool is_modal() const { return modal_; }
    WindowState window_state() const { return window_state_; }
    // Minimising or restoring runs Resize.
    void set_window_state(WindowState state);

    // Loads the form on first reference: it counts as loaded before its Load runs,
    // so a reference from inside its own Load does not load it again.
    void load();
    void show();
    // Runs until the form is hidden or unloaded.
    void show_modal();
    void hide();
    // Shows the form on top of the others without taking the focus from the active one.
    void show_without_activating();
    // Keeps the form above all other windows, without moving or sizing it.
    void set_topmost(bool topmost);
    // Asks QueryUnload and Unload; false when a handler cancelled. The form can be
    // loaded again later.
    bool unload(UnloadReason reason = UnloadReason::code);
    // The user's close box.
    bool user_close();
    // The form became the active window.
    void activate();

    std::function<void()> on_load;
    std::function<void(std::int16_t& cancel, UnloadReason reason)> on_query_unload;
    std::function<void(std::int16_t& cancel)> on_unload;
    std::function<void()> on_activate;
    std::function<void()> on_resize;
    std::function<void(std::int16_t button, std::int16_t shift, float x, float y)> on_mouse_move;

    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<MenuItem*>& menu_bar() const { return menu_bar_; }
    Control* find_control(const std::string& object_name) const;
    MenuItem* find_menu(const std::string& object_name) const;

    void center_on_screen();

protected:
    // Puts the design-time values back; runs before Load on every load after an unload.
    virtual void restore_design() {}

private:
    friend class Control;
    friend class MenuItem;
    Desktop* desktop_;
    std::string name_;
    bool loaded_ = false;
    bool ever_loaded_ = false;
    int load_count_ = 0;
    bool visible_ = false;
    bool modal_ = false;
    WindowState window_state_ = WindowState::normal;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menu_bar_;
};

// Ending the program stops every handler at once: it unwinds to the event loop.
struct ProgramEnd {};

}  // namespace lumetra
