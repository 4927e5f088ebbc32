#pragma once

namespace lumetra {

class Program;

// Paints the calculator's size boxes and aspect caption black or red by how
// plausible they are for the checked projector; resets a screen outside 1..32000.
void check_screen_limits(Program& program);

}  // namespace lumetra
