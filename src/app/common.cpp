/*
 * Small window helpers: centring, a warning box and the tooltip. Tips share the program's one help
 * form, so show_tip hides whatever is up before it refills, places and shows the form again, while
 * tip_on_move decides whether a mouse move should lead there or just hide the tip.
 */
#include "app/common.h"

#include "app/frm_help.h"
#include "app/program.h"
#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace lumetra {

void center_form(Form& form)
{
    form.center_on_screen();
}

void warn_box(Program& program, const std::string& text)
{
    Desktop& desktop = program.desktop();
    desktop.message_box(text, MsgButtons::ok, MsgIcon::exclamation, desktop.app.title);
}

void show_tip(Program& program, const std::string& text)
{
    frmHelp& tip = program.help_form();
    if (text.empty()) {
        tip.hide();
        return;
    }
    tip.hide();
    tip.Label1.set_caption(text);
    Desktop& desktop = program.desktop();
    const PointPx cursor = desktop.cursor_position();
    const float tx = desktop.twips_per_pixel_x(), ty = desktop.twips_per_pixel_y();
    // Pixels become twips here: with 15 twips to a pixel, a cursor at y = 100 puts the top at 118
    // * 15 = 1770.
    tip.Top = static_cast<float>((cursor.y + 18) * static_cast<double>(ty));
    tip.Left = static_cast<float>((cursor.x - 2) * static_cast<double>(tx));
    tip.Width = static_cast<float>(tip.Label1.Width + 4.0 * tx);
    tip.Height = static_cast<float>(tip.Label1.Height + 2.0 * ty);
    const SizeTwips screen = desktop.screen_size();
    // Near the right or bottom edge the tip is pushed back until it just fits.
    if (tip.Left + tip.Width > screen.width) tip.Left = screen.width - tip.Width;
    if (tip.Top + tip.Height > screen.height) tip.Top = screen.height - tip.Height;
    tip.show_without_activating();
}

void tip_on_move(Program& program, const Control& control, bool show)
{
    if (show && program.state.tooltips_on != 0) {
        if (program.help_form().Visible()) return;  // the tip that is up stays up
        show_tip(program, control.Tag);
        return;
    }
    program.help_form().hide();
}

}  // namespace lumetra
