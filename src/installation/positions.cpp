/*
 * Turns a mounting position into position_mode and a recalculation, and shows the throw details
 * that suit the checked model. The position menu, the throw-angle label and the input list lead to
 * position_Click, as do most model selections. For a CRT it first settles the angle in SharedState
 * and replaces the argument with the band that angle falls in. show_projector_info reads the menu
 * checks, so it depends on the model already being checked.
 */
#include "app/program.h"
#include "installation/crt_angles.h"
#include "installation/installation_types.h"
#include "installation/throw_form.h"

namespace lumetra {

namespace {

const std::string angle_prompt = "Please enter the projector angle in degrees off center axis:" + std::string(6, '\r') +
                                 "(Use negative number for angles above center of screen)";

}  // namespace

void Throw::position_Click(std::int16_t& position_argument)
{
    SharedState& s = program_.state;
    std::int16_t& p = position_argument;
    for (int i = 0; i <= 3; ++i) position(i).Checked = false;
    // The stored-angle argument 4 has no item of its own and checks item 3; a negative argument
    // checks none.
    if (p > position_special) position(position_special).Checked = true;
    else if (p >= position_top) position(p).Checked = true;
    // Cleared ahead of the early returns below, so a cancelled or refused angle leaves it off.
    custom_angle_active = flag_false;

    // Special on a CRT asks for an angle, while the stored-angle argument uses throw_angle as it
    // is. Special on a fixed panel skips this block and stays 3.
    if ((p == position_special && s.projector_class == projector_crt) || p == position_stored_angle) {
        if (p == position_special) {
            const auto answer = desktop().input_box(angle_prompt, "Custom Projector Placement", "14");
            // Cancel and an empty answer leave position_mode, throw_angle and the diagram as they
            // were.
            if (!answer || answer->empty()) return;
            const auto angle = parse_angle(*answer);
            if (!angle) {
                desktop().message_box("Angle must be a valid NUMBER", MsgButtons::ok, MsgIcon::critical, "Input Error");
                return;
            }
            s.throw_angle = *angle;
        }
        for (const CrtAngleRule& rule : crt_angle_rules()) {
            if (!series(rule.series_item).Checked) continue;
            const CrtAngleResult result = classify_crt_angle(rule, s.throw_angle);
            if (result.refused) {
                // "&Special" stays checked and the refused angle stays in throw_angle.
                if (rule.critical_refusal)
                    desktop().message_box("This angle is too large for this projector", MsgButtons::ok,
                                          MsgIcon::critical, "Input Error");
                else
                    desktop().message_box("This angle is too large for this projector.", MsgButtons::ok, MsgIcon::none,
                                          desktop().app.title);
                return;
            }
            // Writes through the reference, so the caller's variable, and position_mode below, end
            // up with the band instead of 3 or 4.
            p = result.band;
            if (result.opens_tip && s.expert_mode == 0 && !stood_in(Step::show_tip_window)) show_tip_window();
            break;
        }
        custom_angle_active = flag_true;
    }

    position_mode = p;
    recalculate_installation(p);
    // Comes after the recalculation, which may write its red tilt note into the same box; the
    // colour is therefore set again too.
    if (any_item_checked("mxra344") && p == position_center) {
        Text1(19).ForeColor = colors::black;
        Text1(19).set_text("Removal of lens spacers is required for this throw angle.");
    }
}

void Throw::lblTA_Click()
{
    position_Click(std::int16_t{position_special});
}

void Throw::show_projector_info(ProjectorClass projector_class)
{
    cmbInputSignal.Visible = false;
    lblAspectRatio.Visible = false;
    if (projector_class != projector_fixed_panel) {
        Label2(0).Visible = false;
        Label2(2).Visible = false;
        lblLens.Visible = false;
        Label2(1).Visible = true;
        lblTA.Visible = true;
        lblTA.set_caption("-15.2");
        return;
    }
    if (any_item_checked("mxra844") || any_item_checked("mxra344") || any_item_checked("mxra644"))
        cmbInputSignal.Visible = true;
    for (std::string_view menu : {"mxrgy744", "tgnuy744"}) {
        if (!any_item_checked(menu)) continue;
        lblAspectRatio.Visible = true;
        lblAspectRatio.set_caption(program_.state.sxga_choice == sxga_4_3_image ? "4:3 on 4:3 screen" : "5:4 on 4:3 screen");
    }
    // The "Input:" caption follows the list it names, so it is settled after the model tests
    // above.
    Label2(0).Visible = cmbInputSignal.Visible;
    Label2(1).Visible = false;
    lblTA.Visible = false;
    Label2(2).Top = Label2(1).Top;
    Label2(2).Visible = true;
    lblLens.Visible = true;
}

void Throw::cmbInputSignal_Click()
{
    // The list counts from 0 and input_signal from 1: the first entry is stored as 1.
    program_.state.input_signal = static_cast<std::int16_t>(cmbInputSignal.ListIndex() + 1);
    position_Click(position_mode);
}

}  // namespace lumetra
