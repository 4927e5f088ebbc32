/*
 * Takes a form through loading, showing, hiding and unloading, running the program's handlers and
 * telling the desktop what changed. Showing and hiding both load the form first. A handler can
 * change the form while it runs, so the flags are tested again after the load.
 */
#include "platform/form.h"

#include <functional>

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/menu.h"

namespace lumetra {

Form::Form(Desktop& desktop, std::string name) : desktop_(&desktop), name_(std::move(name)) {}

Form::~Form() = default;

void Form::set_window_state(WindowState state)
{
    if (state == window_state_) return;
    window_state_ = state;
    if (on_resize) on_resize();
}

void Form::load()
{
    if (loaded_) return;
    loaded_ = true;
    ++load_count_;
    if (ever_loaded_) restore_design();
    // Set before the handler runs, so a Load that unloads the form and loads it again gets the
    // design values back.
    ever_loaded_ = true;
    if (on_load) on_load();
}

void Form::show()
{
    load();
    // Load may have unloaded the form, which then stays unshown.
    if (!loaded_) return;
    visible_ = true;
    desktop_->show_form(*this);
    activate();
}

void Form::show_modal()
{
    load();
    if (!loaded_) return;
    visible_ = true;
    modal_ = true;
    activate();
    try {
        desktop_->run_modal(*this);
    } catch (...) {
        // ProgramEnd and raised errors leave the modal loop this way; without this the form would
        // still count as modal.
        modal_ = false;
        throw;
    }
    modal_ = false;
}

void Form::hide()
{
    // Hiding a form that is not loaded still runs its Load.
    load();
    if (!visible_) return;
    visible_ = false;
    desktop_->hide_form(*this);
}

void Form::show_without_activating()
{
    load();
    if (!loaded_) return;
    visible_ = true;
    desktop_->show_without_activating(*this);
}

void Form::set_topmost(bool topmost)
{
    Topmost = topmost;
    desktop_->set_topmost(*this, topmost);
}

bool Form::unload(UnloadReason reason)
{
    if (!loaded_) return true;
    // Both handlers share this variable: nonzero from QueryUnload skips Unload, and nonzero from
    // either keeps the form loaded.
    std::int16_t cancel = 0;
    if (on_query_unload) on_query_unload(cancel, reason);
    if (cancel != 0) return false;
    if (on_unload) on_unload(cancel);
    if (cancel != 0) return false;
    const bool was_visible = visible_;
    // The flags drop before the desktop is told, so hide_form sees a form already unloaded.
    visible_ = false;
    loaded_ = false;
    if (was_visible) desktop_->hide_form(*this);
    return true;
}

bool Form::user_close()
{
    return unload(UnloadReason::user_close);
}

void Form::activate()
{
    if (on_activate) on_activate();
}

Control* Form::find_control(const std::string& object_name) const
{
    for (Control* c : controls_)
        if (c->object_name() == object_name) return c;
    return nullptr;
}

MenuItem* Form::find_menu(const std::string& object_name) const
{
    // A std::function, because the lambda calls itself. An item is compared before its children,
    // and the first match in menu order wins.
    std::function<MenuItem*(const std::vector<MenuItem*>&)> walk = [&](const std::vector<MenuItem*>& items) -> MenuItem* {
        for (MenuItem* m : items) {
            if (m->object_name() == object_name) return m;
            if (MenuItem* found = walk(m->children())) return found;
        }
        return nullptr;
    };
    return walk(menu_bar_);
}

void Form::center_on_screen()
{
    const SizeTwips screen = desktop_->screen_size();
    // A screen 12000 wide and a form 4800 wide give 3600; a form wider than the screen gets a
    // negative Left.
    Left = (screen.width - Width) / 2;
    Top = (screen.height - Height) / 2;
}

}  // namespace lumetra
