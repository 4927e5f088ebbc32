/*
 * Builds the start window and runs the start-up sequence when it loads. Form_Load either hands
 * over to a running copy and ends, or fills in shared state, loads the main and about windows and
 * builds the lens tables. The start button then reveals the main window and hides this one.
 */
#include "app/init.h"

#include "app/common.h"
#include "app/credits.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "engine/crt_units.h"
#include "engine/lens_tables.h"

namespace lumetra {

Init::Init(Program& program)
    : Form(program.desktop(), "Init"),
      Panel3D1(*this, "Panel3D1"),
      imgSplash(*this, "imgSplash"),
      imgLogo(*this, "imgLogo"),
      lblVersion(*this, "lblVersion"),
      start(*this, "start", -1, true),
      program_(program)
{
    Caption = "Orvane Projector Calculator";
    border_style = BorderStyle::fixed_dialog;
    MinButton = false;
    MaxButton = false;
    Width = 6885;
    Height = 3300;
    Icon = "app_icon";

    place(Panel3D1, 0, 0, 6885, 3300);
    for (Control* c : std::initializer_list<Control*>{&imgSplash, &imgLogo, &lblVersion, &start}) c->set_container(&Panel3D1);
    imgSplash.Picture = "splash";
    imgSplash.Stretch = true;
    place(imgSplash, 240, 840, 4095, 2175);
    imgLogo.Picture = "logo";
    imgLogo.Stretch = true;
    place(imgLogo, 240, 180, 2520, 576);
    place(lblVersion, 4560, 1560, 2055, 285);
    lblVersion.alignment = Alignment::center;
    lblVersion.BackTransparent = true;
    lblVersion.font = {"Arial", 10, true};
    start.Caption = "&Ok";
    place(start, 4920, 2400, 1335, 495);

    on_load = [this] { Form_Load(); };
    start.on_click = [this] { start_Click(); };
    // Only a close by the user ends the program here; start_Click merely hides the window, so the
    // process lives on.
    on_query_unload = [this](std::int16_t&, UnloadReason reason) {
        if (reason == UnloadReason::user_close) end_program(desktop());
    };
}

void Init::Form_Load()
{
    SharedState& s = program_.state;
    Desktop& d = desktop();
    if (d.previous_instance()) {
        d.app.title = "... duplicate instance.";
        Caption = "... duplicate instance.";
        d.hand_over_to_previous_instance();
        // Ending the program leaves by exception, so a duplicate does none of the set-up below.
        end_program(d);
    }
    s.tooltips_on = flag_true;
    s.input_signal = -1;
    s.deg_to_rad = lumetra::deg_to_rad;
    lblVersion.set_caption(program_.version_text());
    center_form(*this);
    // Loading the main window runs its own Form_Load, which replaces the tooltips flag set above
    // according to the command line.
    program_.screens();
    program_.credits_form();
    build_lens_tables(program_);
}

void Init::start_Click()
{
    // The main window is shown on the first click only; later clicks just hide this window.
    if (program_.state.screens_shown != 1) {
        program_.screens().show();
        program_.state.screens_shown = 1;
    }
    hide();
}

}  // namespace lumetra
