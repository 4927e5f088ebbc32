#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/init.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "installation/throw_form.h"
#include "platform/control.h"
#include "platform/menu.h"
#include "platform/scripted_desktop.h"

namespace lumetra::testing {

// Acting as the user does: through the user-action calls of the control layer.
inline void type(TextBox& box, const std::string& text)
{
    box.user_focus();
    box.user_type_text(text);
}
inline void press_enter(TextBox& box) { box.user_press_enter(); }
inline void type_and_enter(TextBox& box, const std::string& text)
{
    type(box, text);
    press_enter(box);
}
inline void click(Control& control) { control.user_click(); }
inline void double_click(Control& control) { control.user_dbl_click(); }
inline void shift_click(Control& control) { control.user_mouse_down(mouse::left, shift_keys::shift); }
inline bool click(MenuItem& item) { return item.user_click(); }

// A program on the scripted desktop, freshly started, with nothing left over from
// another test. Set `command_line` before `start_program()` to pass switches.
class FreshProgram : public ::testing::Test {
protected:
    ScriptedDesktop desktop;
    std::unique_ptr<Program> program;

    void start_program(const std::string& command_line = {})
    {
        desktop.app.command_line = command_line;
        program = std::make_unique<Program>(desktop);
        desktop.app.command_line = command_line;
        program->start();
    }
    SharedState& state() { return program->state; }
    Screens& screens() { return program->screens(); }
    Throw& installation() { return program->throw_form(); }
};

// Started, with the calculator shown by "&Ok" and the start-up's boxes forgotten.
class StartedProgram : public FreshProgram {
protected:
    void SetUp() override
    {
        start_program();
        click(program->init().start);
        desktop.boxes.clear();
    }
};

}  // namespace lumetra::testing
