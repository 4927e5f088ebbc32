/*
 * Places the dimension lines and their labels in the side view and decides which of them a CRT
 * projector shows. The work starts from the X1 and Y1 that show_projector_picture leaves in
 * line_flr_proj and line_flr_ceiling, so those must be set first.
 */
#include "app/program.h"
#include "diagram/side_view.h"
#include "diagram/vertical_layout.h"
#include "installation/installation_types.h"
#include "installation/throw_form.h"

namespace lumetra {

// Y grows downwards, so Line2.Y2, taken as the floor, limits how low the label may reach.
void Throw::place_height_label(const Line& line, Label& label, int lift)
{
    label.Left = line.X1 - 180;
    label.Top = kept_above_floor(height_label_top(line.Y1, line.Y2, lift), label.Height, Line2.Y2);
}

void Throw::annotate_diagram()
{
    auto dimension = [&](Line& line, Label& label, int lift) {
        // Making the line vertical lets Y2 - Y1 alone give its length in drawing units.
        line.X2 = line.X1;
        place_height_label(line, label, lift);
        label.set_caption(format_length((line.Y2 - line.Y1) / static_cast<float>(drawing_scale)));
    };
    dimension(line_flr_proj, lblflr_proj, 115);
    dimension(line_flr_ceiling, lblflr_ceiling, 125);

    lineHoriz_flr_proj.X1 = line_flr_proj.X1 - 35;
    lineHoriz_flr_proj.X2 = lineHoriz_flr_proj.X1 + 450;
    lineHoriz_flr_proj.Y1 = line_flr_proj.Y1;
    lineHoriz_flr_proj.Y2 = line_flr_proj.Y1;
    lineHoriz_flr_ceiling.X1 = line_flr_ceiling.X1 - 35;
    lineHoriz_flr_ceiling.X2 = lineHoriz_flr_ceiling.X1 + 600;
    lineHoriz_flr_ceiling.Y1 = line_flr_ceiling.Y1;
    lineHoriz_flr_ceiling.Y2 = line_flr_ceiling.Y1;

    hdimbox.set_text(format_length(projector_throw));
    // Takes the midpoint between projector and screen, then shifts left by 308: screen_x 5000 and
    // projector_x 3000 give 4000 - 308 = 3692.
    hdimbox.Left = static_cast<float>(screen_x - (screen_x - static_cast<double>(projector_x)) / 2 - 308);

    const auto x = static_cast<float>(projector_x);
    lineNear.X1 = x;
    lineFlr_HTD.X1 = x;
    lineFlr_HTD.X2 = x;
    // Reads lineHoriz_flr_proj.Y1, so it must follow the block that sets it.
    lineFlr_HTD.Y1 = lineHoriz_flr_proj.Y1;
    Line4(20).X1 = x;
    Line4(20).X2 = x;
    line_back_proj.Visible = false;
}

void Throw::show_crt_dimensions()
{
    set_visible({&line_TD, &lineHoriz_flr_ceiling, &line_Hcent, &lblHcent}, true);
    lineFlr_HTD.Y2 = Line4(20).Y1 - 30;
    // In other positions the height lines and their labels keep the visibility they had.
    if (position_mode != position_top && position_mode != position_center) return;

    set_visible({&line_flr_ceiling, &line_flr_proj, &lineHoriz_flr_proj, &lineFlr_HTD, &lblflr_ceiling, &lblflr_proj}, true);
    if (position_mode != position_top) return;
    lineCeiling.Visible = true;
    const int checked = checked_crt_series(*this);
    // With no series checked, the pictures of series 3 stand in.
    const std::string_view array = crt_picture_row(checked < 0 ? 3 : checked).pictures;
    // A projector whose top lies below the screen's top edge hangs from no ceiling line.
    if (ProjectorPictures(array)(0).Top > screen_pic.Y1) {
        lineCeiling.Visible = false;
        line_Hcent.Visible = false;
        lblHcent.Visible = false;
    }
}

}  // namespace lumetra
