#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/menu.h"

namespace lumetra {

class Printer;
class Program;

// A ring value in tenths through the pattern "###.#": no leading zero, the point
// always, the tenths only when not zero ("12.3", "-4.", ".5").
std::string ring_text(std::int32_t tenths);

// The six values of the ring grid (Ringlbl 0..5: R/L, R/C, G/L, G/C, B/L, B/C) from
// ring_settings: the red pair puts the smaller magnitude on ring "L", blue is red
// with the signs changed.
std::array<std::int32_t, 6> ring_grid(const std::array<std::int32_t, 4>& ring_settings);

// The installer's tip: the guide through the lens-ring adjustment of the first CRT
// series, or the warning that an angle is too large for the others. Loaded for each
// modal showing and unloaded after it.
class tip : public Form {
public:
    explicit tip(Program& program);

    Panel3D Panel3D1;
    Panel3D Panel3D2;
    Label Label1;
    Panel3D Panel3D5;
    Panel3D Panel3D9;
    ControlArray<Label> Label2;
    ControlArray<Label> Ringlbl;
    Panel3D Panel3D6;
    Panel3D Panel3D7;
    Panel3D Panel3D8;
    Panel3D Panel3D3;
    Panel3D Panel3D4;
    ControlArray<Image> Image1;
    CommandButton ok;
    MenuItem mnuPrint;

    // -1 small-screen warning, 0 opening text, 1 and 2 the first two steps, 5 the
    // last step or the angle warning.
    std::int16_t wizard_step = 0;

    void Form_Load();
    void ok_Click();
    void mnuPrint_Click();

protected:
    void restore_design() override;

private:
    Program& program_;
    // A press that advanced the guide; the Click of the same press is not a second step.
    bool press_advanced_ = false;

    void design();
    void show_step();
    void fill_ring_grid();
    void forward_mouse_events(Control& control, bool panel);
    void print_on(Printer& printer) const;
};

}  // namespace lumetra
