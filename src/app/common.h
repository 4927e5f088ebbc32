#pragma once

#include <string>

namespace lumetra {

class Control;
class Form;
class Program;

// Centres a window on the screen.
void center_form(Form& form);

// An exclamation box with an OK button, titled with the application title.
void warn_box(Program& program, const std::string& text);

// Shows the tooltip window just below the mouse cursor without activating it; an
// empty text hides it.
void show_tip(Program& program, const std::string& text);

// Mouse-move handler of every control with a tooltip; show false only hides the tip.
void tip_on_move(Program& program, const Control& control, bool show);

}  // namespace lumetra
