#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/basic.h"

namespace lumetra {

class Program;
class Throw;
class Printer;

// What a row of the page sets on the printer before its controls are printed.
struct PrintSettings {
    std::optional<std::int16_t> DrawWidth = {};
    std::optional<std::int16_t> FillStyle = {};
    std::optional<std::int16_t> DrawStyle = {};
    std::optional<Color> FillColor = {};
    std::optional<Color> ForeColor = {};
    const char* FontName = nullptr;
    std::optional<float> FontSize = {};
    std::optional<bool> FontTransparent = {};
    std::optional<std::int16_t> background_mode = {};
};

// How the controls of a row go onto the sheet.
enum class PrintedAs : std::uint8_t {
    box,              // print_control_box with the control's own text
    label,            // print_label
    line,             // print_line
    line_and_label,   // pairs: the line, then its label centred on it
    metafile,         // print_metafile
    enh_metafile,     // print_enh_metafile
    slot_pictures,    // per slot 0 to 3, the first array in order whose item is visible
    border,           // the outline of the window's client area
};

enum class PrintedWhen : std::uint8_t {
    always,
    each_when_visible,  // each control (a pair: its line) by its own Visible
    when_visible_of,    // all of the row when the named control is Visible
};

// One row of a printed page.
struct PageRow {
    int number = 0;
    PrintSettings settings = {};
    PrintedAs how = PrintedAs::box;
    // The controls in order by name: "Text1(10)", a range "Line4(0..22)"; for
    // slot_pictures the names of the arrays.
    const char* controls = "";
    PrintedWhen when = PrintedWhen::always;
    const char* visible_of = nullptr;
    // The frame whose Left and Top are the offset.
    const char* frame = nullptr;
    float dy = 0;
    // The settings are made only when the row prints something.
    bool settings_only_when_printed = false;
    // For slot_pictures: the arrays whose pictures carry their own window.
    const char* metafile_arrays = "";
};

// The rows of every printed page, in order.
std::span<const PageRow> page_rows();

// Prints every page of the project on the chosen printer, in as many copies as
// chosen, each copy one document of landscape monochrome sheets.
void print_project(Program& program);

}  // namespace lumetra
