#pragma once

namespace lumetra {

class Program;

// Prints every page of the project on the chosen printer, in as many copies as
// chosen, each copy one document of landscape monochrome sheets.
void print_project(Program& program);

}  // namespace lumetra
