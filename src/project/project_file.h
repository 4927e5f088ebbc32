#pragma once

namespace lumetra {

class Program;

// Asks for a project file and opens it on the installation window. Always true.
bool open_project(Program& program);

}  // namespace lumetra
