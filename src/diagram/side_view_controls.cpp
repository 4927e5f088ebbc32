/*
 * Builds the throw form's side-view drawing and keeps its fixed parts. The layout step gives
 * lines, labels and boxes their design positions in twips, measured from screen_x and floor_y, and
 * finishes by creating one hidden control array per entry of the picture table. Those arrays sit
 * in projector_pictures_, where later code finds them by name, so the layout has to run before any
 * lookup. Before a new calculation the diagram can be cleared, which hides the variable parts, and
 * the ruler captions are rewritten for the current scale and display unit.
 */
#include <stdexcept>

#include "app/program.h"
#include "diagram/side_view.h"
#include "installation/throw_form.h"

namespace lumetra {

namespace {

constexpr Color grey = rgb(128, 128, 128);
constexpr Color dark_grey = rgb(64, 64, 64);

// Sets both ends, the colour and the style on every call, but leaves width and visibility alone.
// That is why callers set BorderWidth or Visible separately.
void place_line(Line& line, float x1, float y1, float x2, float y2, Color color, LineStyle style = LineStyle::solid)
{
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
    line.BorderColor = color;
    line.BorderStyle = style;
}

void dimension_label(Label& label, float left, float top, float width, float height, Color color)
{
    place(label, left, top, width, height);
    // A placeholder until a calculation writes the measured length; place_vertically does so for
    // lblVsize and lblHcent.
    label.set_caption("XX");
    label.alignment = Alignment::center;
    label.ForeColor = color;
    label.BackColor = colors::white;
    label.font = {"Arial", 8.25f};
}

}  // namespace

void Throw::lay_out_side_view()
{
    place_line(Line2, 8985, floor_y, 0, floor_y, colors::black, LineStyle::dash);
    place_line(screen_pic, 8295, 3375, 8295, 4575, dark_grey);
    screen_pic.BorderWidth = 3;
    place_line(Line3, 0, 5160, 8370, 5160, colors::black);
    place_line(Line1, 9000, 4800, 9000, 990, colors::black);

    // Distance ruler ticks every 600 twips left of the screen, height ruler ticks every
    // 600 twips up from the floor; the labels sit under and beside every second one.
    const int distance_ticks[] = {22, 14, 2, 15, 1, 16, 0, 17, 5, 18, 4, 19, 7, 21};
    for (int j = 0; j < 14; ++j) {
        // The tick controls are not numbered in drawing order, so the table maps the j-th tick
        // from the screen to its Line4 index. For j = 13, x is 8280 - 7800 = 480 and the control
        // is Line4(21).
        const float x = screen_x - 600.0f * static_cast<float>(j);
        place_line(Line4(distance_ticks[j]), x, 5160, x, 5280, colors::black);
    }
    const int height_ticks[] = {8, 9, 10, 11, 12, 13, 6};
    for (int j = 0; j < 7; ++j) {
        // y grows downwards, so higher ticks get smaller values: j = 6 gives 4680 - 3600 = 1080,
        // drawn with Line4(6).
        const float y = floor_y - 600.0f * static_cast<float>(j);
        place_line(Line4(height_ticks[j]), 9000, y, 9050, y, colors::black);
    }
    place_line(Line4(3), screen_x, 4800, screen_x, 5130, colors::black);
    place_line(Line4(20), 5760, 4800, 5760, 5130, colors::black);
    place_line(Line4(24), 3720, 4800, 3720, 5130, colors::black);
    Line4(24).Visible = false;

    // Common look of the whole array. It has to come before the settings for single items, because
    // items 14 and 15 get another font and colour further down.
    Label1.for_each([](int, Label& label) {
        label.ForeColor = colors::black;
        label.BackColor = colors::white;
        label.font = {"Arial", 7.5f};
    });
    place(Label1(0), 8250, 5280, 165, 255);
    const float distance_lefts[] = {6795, 5580, 4380, 3180, 1980, 780};
    for (int k = 1; k <= 6; ++k) {
        place(Label1(k), distance_lefts[k - 1], 5280, 615, 255);
        Label1(k).alignment = Alignment::center;
    }
    for (int j = 0; j <= 6; ++j) {
        Label& label = Label1(7 + j);
        // Labels 7 to 13 start 90 twips above their tick to sit beside it, for example 4680 - 600
        // - 90 = 3990 for the tick at 4080. The floor label is set 120 above instead.
        const float top = j == 0 ? 4560 : floor_y - 600.0f * static_cast<float>(j) - 90;
        place(label, 9060, top, 495, 255);
    }
    Label1(8).Width = 375;
    Label1(10).Height = 240;
    Label1(0).set_caption("0");
    Label1(7).set_caption("0");
    // The left edges repeat the x of the ticks Line4(20) and Line4(24) and the left ends of
    // lineNear and lineFar; move them together.
    for (const auto& [index, caption, left] : {std::tuple{14, "Min.", 5760.0f}, std::tuple{15, "Max.", 3720.0f}}) {
        Label& label = Label1(index);
        place(label, left, 4920, 375, 255);
        label.set_caption(caption);
        label.Visible = false;
        label.BackTransparent = true;
        label.ForeColor = colors::window_text;
        label.font = {"Arial", 8.25f};
    }

    place_line(lineNear, 5760, 4920, screen_x, 4920, colors::red);
    place(hdimbox, 6720, 4755, 855, 360);
    hdimbox.set_text("HTD");
    hdimbox.alignment = Alignment::center;
    hdimbox.MultiLine = true;
    hdimbox.ForeColor = colors::red;
    hdimbox.BackColor = colors::white;
    hdimbox.font = {"Arial", 9, true};
    hdimbox.Tag = "Enter new throw distance";
    hdimbox.AccessibleName = "Throw distance";
    place_line(lineFar, 3720, 4860, screen_x, 4860, colors::red);
    lineFar.Visible = false;
    place(txtHTDFar, 4560, 4740, 615, 285);
    txtHTDFar.Enabled = false;
    txtHTDFar.alignment = Alignment::center;
    txtHTDFar.MultiLine = true;
    txtHTDFar.AccessibleName = "Far throw distance";

    place_line(line_TD, 6060, 4590, screen_x, 3960, dark_grey, LineStyle::dash_dot);
    place_line(line_Vsize, 8745, 3210, 8745, 4530, colors::red);
    dimension_label(lblVsize, 8560, 3720, 405, 255, colors::red);
    place_line(line_Hcent, 8520, 3960, 8520, floor_y, colors::red);
    dimension_label(lblHcent, 8340, 4200, 405, 255, colors::red);
    place_line(lineCeiling, 0, 3000, 9000, 3000, grey, LineStyle::dot);
    place_line(line_flr_proj, 3750, 3390, 3750, floor_y, grey);
    dimension_label(lblflr_proj, 3600, 3840, 405, 240, grey);
    place_line(line_flr_ceiling, 3240, 3360, 3240, floor_y, grey);
    dimension_label(lblflr_ceiling, 3000, 4080, 405, 240, grey);
    place_line(lineHoriz_flr_proj, 480, 3720, 480, 4500, grey, LineStyle::dot);
    place_line(lineHoriz_flr_ceiling, 3960, 3720, 3960, 4380, grey, LineStyle::dot);
    lineHoriz_flr_ceiling.Visible = false;
    place_line(lineFlr_HTD, 2760, 3765, 3600, 3765, grey, LineStyle::dot);
    place_line(line_back_proj, 3240, 1680, 3240, 2460, grey, LineStyle::dot);
    line_back_proj.Visible = false;

    place(imgArrow, 3480, 2640, 1245, 120);
    imgArrow.Picture = "arrow_horizontal";
    imgArrow.Stretch = true;
    place(imgArrow_V, 5040, 1680, 435, 795);
    imgArrow_V.Picture = "arrow_vertical";
    imgArrow_V.Stretch = true;
    imgArrow_V.Visible = false;
    place(Image3, 8400, 5160, 1000, 300);
    Image3.Picture = "side_view_mark";
    Image3.Stretch = true;

    build_projector_pictures();
}

// Creates the controls in table order and appends them to projector_pictures_. Each array lives on
// the heap behind its own pointer, so references from ProjectorPictures stay valid while the list
// grows.
void Throw::build_projector_pictures()
{
    for (const PictureArrayRow& row : projector_picture_arrays()) {
        // A CRT array has items 0 to 2 for its mounting positions, a fixed-panel array 0 to 3 for
        // the picture slots. The loop below therefore never reads the fourth size of a CRT row.
        auto items = row.crt ? std::make_unique<ControlArray<Image>>(*this, std::string(row.name), std::initializer_list<int>{0, 1, 2})
                             : std::make_unique<ControlArray<Image>>(*this, std::string(row.name), std::initializer_list<int>{0, 1, 2, 3});
        items->for_each([&](int i, Image& picture) {
            picture.Picture = projector_picture_id(row.name, row.crt, i);
            picture.Stretch = true;
            picture.Visible = false;
            picture.Width = row.sizes[static_cast<std::size_t>(i)].width;
            picture.Height = row.sizes[static_cast<std::size_t>(i)].height;
        });
        projector_pictures_.emplace_back(row.name, std::move(items));
    }
}

// Compares names exactly, including case, as the table mixes spellings such as "Lm_09" and
// "lm_L24". An unknown name throws instead of returning an empty result, so callers can use the
// reference directly.
ControlArray<Image>& Throw::ProjectorPictures(std::string_view name) const
{
    for (const auto& [array_name, items] : projector_pictures_)
        if (array_name == name) return *items;
    throw std::out_of_range("no picture array " + std::string(name));
}

std::vector<std::string_view> Throw::projector_picture_names() const
{
    std::vector<std::string_view> names;
    for (const auto& [array_name, items] : projector_pictures_) names.push_back(array_name);
    return names;
}

// Hides what depends on the last calculation. The screen, its height dimension and the near throw
// line are not in the list and keep their state.
void Throw::clear_diagram()
{
    set_visible({&line_flr_ceiling, &lineHoriz_flr_proj, &lineFlr_HTD, &lineHoriz_flr_ceiling, &lblflr_proj,
                 &lblflr_ceiling, &lblHcent, &line_flr_proj, &line_Hcent, &line_TD, &lineFar, &Line4(24), &txtHTDFar,
                 &Label1(14), &Label1(15), &lineCeiling, &imgArrow, &imgArrow_V},
                false);
    // The notes keep their text: a recalculation that writes a note writes it afterwards.
    Text1(19).ForeColor = colors::black;
    // Item 3 exists only in fixed-panel arrays, so this test leaves the visibility of the CRT
    // pictures unchanged.
    for (const auto& [name, items] : projector_pictures_)
        if (items->contains(slot_far_floor)) items->for_each([](int, Image& picture) { picture.Visible = false; });
}

// Has to run again whenever the scale or the display unit changes. It stops at item 13 because 14
// and 15 carry the fixed "Min." and "Max." captions.
void Throw::label_rulers(std::int16_t scale)
{
    const std::array<std::string, 14> captions = ruler_label_captions(scale, program_.state.display_unit);
    for (int i = 0; i <= 13; ++i) Label1(i).set_caption(captions[static_cast<std::size_t>(i)]);
}

}  // namespace lumetra
