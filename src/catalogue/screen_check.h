#pragma once

namespace lumetra {

class Program;
struct WideScreenSize;

// Paints the calculator's size boxes and aspect caption black or red by how
// plausible they are for the checked projector; resets a screen outside 1..32000.
void check_screen_limits(Program& program);
// The same check of a screen as a recompute made it when it cannot be held (a size
// beyond a float, a diagonal beyond 16 bits): it paints up to the first size beyond
// 1..32000, which such a screen always has, and resets the screen there.
void check_screen_limits(Program& program, const WideScreenSize& screen);

}  // namespace lumetra
