#include "installation/throw_form.h"

#include "app/common.h"
#include "app/program.h"
#include "calculator/screens.h"

namespace lumetra {

Throw::Throw(Program& program)
    : Form(program.desktop(), "Throw"),
      recalc(*this, "recalc"),
      mnuProjector(*this, "mnuProjector", -1, "&Projector"),
      mnuKlym(mnuProjector, "klym", -1, "KLYM"),
      mxrfx744(mnuKlym, "mxrfx744", -1, "MXR-FX744"),
      mnuPosition(*this, "mnuPosition", -1, "P&osition"),
      position(mnuPosition, "position", {0, 1, 2, 3}),
      program_(program)
{
    Caption = "Installation Dimensions";
    border_style = BorderStyle::fixed_single;
    MaxButton = false;
    Width = 11880;
    Height = 6840;
    Icon = "app_icon";
    recalc.Caption = "recalc";
    recalc.Visible = false;
    const char* position_captions[] = {"&Top of Screen", "&Center of Screen", "&Bottom of Screen", "&Special"};
    for (int i = 0; i <= 3; ++i) position(i).Caption = position_captions[i];
    catalogue_items_.push_back({{"mxrfx744", -1}, &mxrfx744});

    on_load = [this] { Form_Load(); };
    recalc.on_click = [this] { recalc_Click(); };
    mxrfx744.on_click = [this] { mxrfx744_Click(); };
    on_query_unload = [this](std::int16_t& cancel, UnloadReason reason) {
        if (reason == UnloadReason::user_close) {
            cancel = 1;
            program_.state.expert_mode = flag_false;
            hide();
        }
    };
}

bool Throw::item_checked(const ItemRef& item) const
{
    for (const auto& [ref, menu] : catalogue_items_)
        if (ref == item) return menu->Checked;
    return false;
}

void Throw::Form_Load()
{
    center_form(*this);
    program_.state.projector_class = projector_fixed_panel;
    program_.state.typed_throw_distance = 0;
    mxrfx744_Click();
}

void Throw::recalc_Click()
{
    recalculate_installation(position_mode);
}

void Throw::mxrfx744_Click()
{
    program_.state.projector_class = projector_fixed_panel;
    for (const auto& [ref, menu] : catalogue_items_) menu->Checked = false;
    mxrfx744.Checked = true;
    for (int i = 0; i <= 3; ++i) position(i).Enabled = false;
    position(3).Enabled = true;
    position(3).Checked = true;
    recalculate_installation(3);
    program_.screens().size_click(aspect_1_78);
    if (initial_model_set != 0) program_.screens().updatescrn.press();
    initial_model_set = 1;
}

void Throw::recalculate_installation(std::int16_t) {}

}  // namespace lumetra
