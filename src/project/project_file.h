#pragma once

#include <cstdint>

namespace lumetra {

class Program;
struct SharedState;

// The screen width (inches) and aspect a project starts with.
inline constexpr float start_screen_width = 80;
inline constexpr float start_aspect_ratio = 4.0f / 3.0f;

enum SaveMode : std::int16_t { save_current = 1, save_as = 2 };

// Asks for a project file in the installation window's dialog and opens it there.
// False only when the chosen file could not be read (after its warning box).
bool open_project(Program& program);

// The program's first project, and New's: one never-stored page, the screen 60 by
// 80 inches at 4:3 (its diagonal 120 until recomputed), the installer's tips on.
void start_one_page_project(SharedState& s);

// "&Open Project" of either window: open_project, and its own box when that fails.
void open_project_command(Program& program);

}  // namespace lumetra
