/*
 * Works out where the screen and the projector pictures stand vertically in the side view. Tables
 * give each model its offset in inches and its placement rule, and the free functions look up the
 * first row that matches the checked item. Throw::place_vertically first stands the screen on the
 * floor, then follows a CRT path driven by the angle or a fixed-panel path driven by offset and
 * rule, either of which may raise the screen. The centre kept in st.screen_center_y links these
 * steps, so it must be current before pictures and dimension lines are derived from it. A false
 * result tells the caller that a picture reached too high for the scale.
 */
#include "diagram/vertical_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/program.h"
#include "diagram/side_view.h"
#include "installation/installation_types.h"
#include "installation/throw_form.h"

namespace lumetra {

namespace {

// Rows must stay in series order, since crt_picture_row uses the series as an index. The caps are
// absolute positions on the drawing: 4380 lies 300 twips above the floor line at 4680.
constexpr CrtPictureRow crt_rows[] = {
    {0, "Lm_09", 11, 220, 6.5, 135, 4, 4380, 80},
    {1, "lm_L24", 10.819, 225, 7.5, 153, 3.9, 4398, 78},
    {2, "lm_r84", 10, 184, 6.5, 131, 3.6, 4409, 70},
    {3, "Lm_74", 7.283, 150, 7.283, 145, 4.7, 4440, 94},
    {4, "Lm_04", 11.5, 220, 7.8, 150, 4, 4380, 80},
};

// Separates 4:3 (1.33) and 5:4 (1.25) screens from wide ones such as 16:10 (1.6).
bool aspect_below_1_4(const OffsetInput& in) { return in.aspect_ratio < 1.4f; }

// k of the tgnuy744 rows: a 5:4 choice or a cancelled one takes the second.
float uy744_k(const OffsetInput& in) { return in.sxga_choice == 0 ? 0.32f : 0.3f; }

using OffsetFormula = double (*)(double d, const OffsetInput& in, std::int16_t lens);

// One formula shared by up to three item sets. It receives the screen diagonal in inches and the
// checked lens index, and must return inches.
struct OffsetRow {
    std::array<ItemSet, 3> items;
    OffsetFormula offset;
};

// The sum is in millimetres and 25.4 turns it into inches. A diagonal of 100 gives (839.7 + 111) /
// 25.4, about 37.4 inches.
constexpr double common_offset(double d) { return (d / 1.31 * 11 + 111) / 25.4; }

// The first matching row wins. A family whose lenses differ has several rows with separate lens
// sets, as veskar does, so a new row must not overlap an earlier one. Constants such as 5.35f are
// widened from float, which keeps their single-precision value; writing them as double would
// change results slightly.
const OffsetRow offset_rows[] = {
    {{{{"mxr844", lens_range(0, 3)}, {"mxra844", lens_range(0, 2)}}}, [](double d, const OffsetInput&, std::int16_t) { return common_offset(d); }},
    {{{{"mxrf644", lens_range(0, 4)}}}, [](double, const OffsetInput&, std::int16_t) { return double(5.35f); }},
    {{{{"mxrgm84", lens_range(0, 3)}}}, [](double, const OffsetInput&, std::int16_t) { return double(4.13f); }},
    {{{{"mxra644", lens_range(0, 3)}}}, [](double, const OffsetInput&, std::int16_t) { return double(5.35f); }},
    {{{{"tgna7644", lens_range(0, 2)}}}, [](double, const OffsetInput&, std::int16_t) { return double(6.9f); }},
    {{{{"tgnuy744", lens_range(0, 3)}}},
     [](double, const OffsetInput& in, std::int16_t) {
         // With a diagonal of 100, a height of 60 and sxga_choice 0 this gives 32 - 30 + 8.625 =
         // 10.625 inches. The half height cancels out again in by_diagonal, which adds it back.
         const float d = in.screen_diagonal;
         return double(d) * double(uy744_k(in)) - double(in.screen_height) / 2 + 8.625;
     }},
    {{{{"mxrm9444", lens_range(0, 5)}, {"mxrgy744", lens_range(0, 7)}}}, [](double, const OffsetInput&, std::int16_t) { return double(6.1f); }},
    {{{{"mxrm344", lens_range(0, 3)}, {"mxrm7444", lens_range(0, 3)}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 1.31 * 9.5 + 83.3) / 25.4; }},
    {{{{"mxra044", lens_range(0, 3)}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 1.29 * 9.5 + 83.3) / 25.4; }},
    {{{{"mxra344", lens_range(0, 3)}}},
     [](double d, const OffsetInput& in, std::int16_t) {
         // Signals 2 and 3 have their own divisor; any other value, including the default -1,
         // takes 1.26. For a diagonal of 100 that is about 33.0 inches, against 31.8 for signal 3.
         const double q = in.input_signal == 2 ? 1.29 : in.input_signal == 3 ? 1.31 : 1.26;
         return (d / q * 9.5 + 83.3) / 25.4;
     }},
    {{{{"mxrzm94", lens_range(0, 3)}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 1.3102 * 9.984 + 89) / 25.4; }},
    {{{{"mxrzm14", lens_range(0, 3)}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 0.98268 * 7.488 + 87.2) / 25.4; }},
    {{{{"mxrtm64"}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 0.7874 * 4.667 + 61.8) / 25.4; }},
    {{{{"mxrtm24"}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 0.7874 * 4.667 + 47.2) / 25.4; }},
    {{{{"mxrya9"}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 0.6142 * 3.12 + 52.82) / 25.4; }},
    {{{{"mxrna84"}}}, [](double, const OffsetInput&, std::int16_t) { return double(2.95f); }},
    {{{{"mxrya7"}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 0.6142 * 3.12 + 52.82) / 25.4; }},
    {{{{"veskar", lens_set({0, 1})}}}, [](double, const OffsetInput&, std::int16_t) { return double(4.39f); }},
    {{{{"veskar", lens_set({2})}}}, [](double d, const OffsetInput&, std::int16_t) { return d / 5 * 3 / 4 + 4.39; }},
    {{{{"mxrtm94"}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 0.6299 * 3.2 + 36.85) / 25.4; }},
    {{{{"mxrfx744"}, {"mxrya5"}}}, [](double, const OffsetInput&, std::int16_t) { return 91 / 25.4; }},
    {{{{"mxrza74", lens_range(0, 2)}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 0.9055 * 6.912 + 83.4) / 25.4; }},
    {{{{"mxrta74"}, {"mxrta8"}, {"mxrtm8"}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 0.905512 * 6.9 + 53.5) / 25.4; }},
    {{{{"mxrta3tm3"}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 0.7087 * 4.2 + 38.2) / 25.4; }},
    {{{{"mxrtm74"}}}, [](double d, const OffsetInput&, std::int16_t) { return (d / 0.907087 * 6.9 + 53.5) / 25.4; }},
    {{{{"mxrfx74ni", lens_range(0, 2)}}},
     [](double d, const OffsetInput& in, std::int16_t lens) {
         // The aspect ratio makes the real difference, while lens 1 only shifts the last digits.
         // At a diagonal of 100 the result is about 33.9 inches below 1.4 and 28.4 otherwise.
         const double q = aspect_below_1_4(in) ? (lens == 1 ? 1.10866 : 1.1087) : (lens == 1 ? 1.35732 : 1.3573);
         return (d / q * 8.45 + 99.5) / 25.4;
     }},
    {{{{"mxrna74", lens_range(0, 2)}}},
     [](double d, const OffsetInput& in, std::int16_t) {
         // The smaller divisor for narrow aspect ratios gives the larger offset: about 33.7 inches
         // against 28.4 at a diagonal of 100.
         const double q = aspect_below_1_4(in) ? 0.724 : 0.8788;
         return (d / q * 5.516 + 93.3) / 25.4;
     }},
    {{{{"mxr144", lens_set({0})}}},
     [](double d, const OffsetInput& in, std::int16_t) {
         // These terms are already inches, so there is no division by 25.4. A diagonal of 100
         // gives 39.2 + 4.37, about 43.6 inches, below an aspect ratio of 1.4. Other lenses of
         // this family fall through to common_offset.
         return aspect_below_1_4(in) ? d / 28.045 * 11 + 4.37 : d / 34.323 * 11 + 4.37;
     }},
};

// Lens 2 of mxrf644 and mxra644 and lens 3 of mxrgm84 are left out because placement_rows centres
// those on the screen. Change both tables together.
constexpr ItemSet raised_screen_items[] = {
    {"mxrf644", lens_set({0, 1, 3, 4})}, {"mxra644", lens_set({0, 1, 3})}, {"tgna7644", lens_range(0, 2)},
    {"mxrm9444", lens_range(0, 4)},    {"mxrgy744", lens_range(0, 7)}, {"tgnuy744", lens_range(0, 3)},
    {"mxrgm84", lens_range(0, 2)},     {"mxrna84"},                    {"veskar", lens_range(0, 2)},
    {"mxrfx744"},
};

// How a family places its pictures; `centred` applies in the centre position (or for
// the listed lens), `otherwise` elsewhere.
enum class RuleChoice : std::uint8_t { always, centre_position, by_lens };

// With `always`, only `rule` is used. centre_height matters only for at_centre_height, and
// special_lens only for by_lens.
struct PlacementRow {
    std::array<ItemSet, 4> items;
    std::string_view pictures;
    RuleChoice choice;
    VerticalRule rule;            // always, or the centre position / listed lens
    VerticalRule otherwise = VerticalRule::from_centre;
    double centre_height = 0;
    std::int16_t special_lens = -1;  // by_lens
};

constexpr std::uint32_t four = lens_range(0, 3);

// The first match wins here too. A family may be split by lens: mxrm9444 is placed by diagonal for
// lenses 0 to 4 and by position for lens 5. Each picture name must exist in
// projector_picture_arrays, spelled the same way, or ProjectorPictures throws.
constexpr PlacementRow placement_rows[] = {
    {{{{"mxrf644", lens_range(0, 4)}, {"mxra644", four}}}, "lm_644", RuleChoice::by_lens, VerticalRule::screen_centred, VerticalRule::from_screen_top, 0, 2},
    {{{{"tgna7644", lens_range(0, 2)}}}, "lm_a7644", RuleChoice::always, VerticalRule::from_screen_top},
    {{{{"tgnuy744", four}}}, "lm_uy744", RuleChoice::always, VerticalRule::by_diagonal_uy744},
    {{{{"mxrm9444", lens_range(0, 4)}, {"mxrgy744", lens_range(0, 6)}}}, "lm_m9444", RuleChoice::always, VerticalRule::by_diagonal_m9444},
    {{{{"mxrm9444", lens_set({5})}, {"mxrgy744", lens_set({7})}}}, "lm_m9444", RuleChoice::centre_position, VerticalRule::screen_centred, VerticalRule::from_screen_top},
    {{{{"mxrm344", four}, {"mxra344", four}, {"mxrm7444", four}, {"mxra044", four}}}, "img344", RuleChoice::centre_position, VerticalRule::at_centre_height, VerticalRule::from_centre, 2.06},
    {{{{"mxrzm94", four}}}, "zm54", RuleChoice::centre_position, VerticalRule::at_centre_height, VerticalRule::from_centre, 2.06},
    {{{{"mxrzm14", four}}}, "zm14", RuleChoice::centre_position, VerticalRule::at_centre_height, VerticalRule::from_centre, 2.06},
    {{{{"mxrtm64"}}}, "tm64", RuleChoice::always, VerticalRule::from_centre},
    {{{{"mxrtm24"}}}, "tm24", RuleChoice::always, VerticalRule::from_centre},
    {{{{"mxrya9"}}}, "ya9", RuleChoice::always, VerticalRule::from_centre},
    {{{{"mxrza74", lens_range(0, 2)}}}, "za74", RuleChoice::always, VerticalRule::from_centre},
    {{{{"mxrna84"}}}, "na84", RuleChoice::always, VerticalRule::from_screen_top},
    {{{{"mxrya7"}}}, "ya7", RuleChoice::always, VerticalRule::from_centre},
    {{{{"veskar", lens_range(0, 2)}}}, "v441", RuleChoice::always, VerticalRule::from_screen_top},
    {{{{"mxrtm94"}}}, "tm94", RuleChoice::always, VerticalRule::from_centre},
    {{{{"mxrfx744"}}}, "fx744", RuleChoice::always, VerticalRule::from_screen_top},
    {{{{"mxrya5"}}}, "YA5", RuleChoice::always, VerticalRule::from_centre},
    {{{{"mxrgm84", four}}}, "lm_gm84", RuleChoice::by_lens, VerticalRule::screen_centred, VerticalRule::from_screen_top, 0, 3},
    {{{{"mxrta74"}, {"mxrtm74"}}}, "ta74", RuleChoice::centre_position, VerticalRule::at_centre_height, VerticalRule::from_centre, 1.05},
    {{{{"mxrta8"}, {"mxrtm8"}, {"mxrta3tm3"}}}, "tam8", RuleChoice::centre_position, VerticalRule::at_centre_height, VerticalRule::from_centre, 1.05},
    {{{{"mxrfx74ni", lens_range(0, 2)}}}, "fx74", RuleChoice::always, VerticalRule::from_centre},
    {{{{"mxrna74", lens_range(0, 2)}}}, "na74", RuleChoice::always, VerticalRule::from_centre},
    {{{{"mxrna9", lens_set({0, 1})}, {"mxrna5"}}}, "na9_5", RuleChoice::always, VerticalRule::from_centre},
};

}  // namespace

const CrtPictureRow& crt_picture_row(int series)
{
    // The clamp keeps the index inside the table, so -1 would quietly yield row 0. A caller has to
    // deal with "no model" before asking.
    return crt_rows[std::clamp(series, 0, 4)];
}

int checked_crt_series(const Throw& w)
{
    for (int i : {0, 4, 1, 2, 3})
        if (w.series(i).Checked) return i;
    return -1;
}

float vertical_offset(std::optional<ItemRef> checked, const OffsetInput& input)
{
    const double d = input.screen_diagonal;
    // -1 is no valid lens index, so formulas that test for a particular lens treat a missing
    // selection as none of them.
    const std::int16_t lens = checked ? checked->index : std::int16_t{-1};
    for (const OffsetRow& row : offset_rows)
        if (in_sets(row.items, checked)) return static_cast<float>(row.offset(d, input, lens));
    return static_cast<float>(common_offset(d));
}

bool raises_screen(std::optional<ItemRef> checked)
{
    return in_sets(raised_screen_items, checked);
}

VerticalPlacement vertical_placement(std::optional<ItemRef> checked, std::int16_t position)
{
    for (const PlacementRow& row : placement_rows) {
        if (!in_sets(row.items, checked)) continue;
        // Stays true for `always`, so such rows use their main rule whatever the position or lens.
        bool special = true;
        if (row.choice == RuleChoice::centre_position) special = position == position_center;
        // Reads the item without testing for its presence, which relies on in_sets matching only
        // when an item is checked. For mxrf644, lens 2 gives screen_centred and lens 0
        // from_screen_top.
        if (row.choice == RuleChoice::by_lens) special = checked->index == row.special_lens;
        return {row.pictures, special ? row.rule : row.otherwise, row.centre_height};
    }
    // Items without a row are hung from the screen centre with the pictures of "Image2".
    return {"Image2", VerticalRule::from_centre, 0};
}

namespace {

// NaN takes the top of the range here.
std::int32_t rounded(double value) { return std::isnan(value) ? INT32_MAX : to_int32_saturated(value); }

}  // namespace

// Every call lays the side view out afresh from the throw, the angle and the scale.
// A fixed-panel picture above fit_top_y answers false at once, so the recalculation
// halves the scale and calls again; at scale 1 the drawing is finished anyway.
bool Throw::place_vertically(double angle, float throw_distance, std::int16_t position_argument, std::int16_t scale)
{
    SharedState& st = program_.state;
    bool fits = true;
    const double s = scale;
    const double d = throw_distance;

    // The scale is twips per inch. At scale 30 a 60 inch screen is 1800 twips high, so it reaches
    // from 2880 to 4680 with its centre at 3780.
    screen_height_twips = rounded(static_cast<float>(static_cast<float>(scale) * st.screen_height));
    const double h = screen_height_twips;
    // Stays hidden until the positions are final. If the layout gives up for a smaller scale, the
    // unfinished screen is therefore not shown.
    screen_pic.Visible = false;
    screen_pic.Y2 = floor_y;
    screen_pic.Y1 = static_cast<float>(screen_pic.Y2 - h);
    st.screen_center_y = rounded(double(screen_pic.Y2 - screen_pic.Y1) / 2 + screen_pic.Y1);
    auto place_screen_at_centre = [&] {
        // Uses the centre currently stored, so screen_center_y has to be updated before this is
        // called. The height h stays the same.
        screen_pic.Y1 = static_cast<float>(st.screen_center_y - h / 2);
        screen_pic.Y2 = static_cast<float>(h / 2 + st.screen_center_y);
    };

    if (st.projector_class != projector_fixed_panel) {
        // Throw distance times t is the vertical distance, in inches, that the beam covers between
        // projector and screen.
        const double t = std::tan(angle * st.deg_to_rad);
        // A copy of the centre before any lift; the bottom position below needs this old value to
        // work out the new one.
        const double c = st.screen_center_y;
        lblTA.set_caption(shortest_float_text(static_cast<float>(angle)));
        const int series = checked_crt_series(*this);
        // With no CRT model checked, the bottom position borrows row 3. The other positions then
        // place no picture and only the screen and its dimensions are drawn.
        const int row_series = series < 0 && position_argument == position_bottom ? 3 : series;
        if (row_series >= 0 && position_argument >= position_top && position_argument <= position_bottom) {
            const CrtPictureRow& row = crt_picture_row(row_series);
            Image& picture = ProjectorPictures(row.pictures)(position_argument);
            const bool fourth = row_series == 3;
            if (position_argument == position_top) {
                // For the top position the angle is shown as negative whichever sign came in: 10
                // and -10 both read -10.
                if (angle > 0) lblTA.set_caption(shortest_float_text(static_cast<float>(-1 * angle)));
                // For all rows but row 3 both signs put the picture at the same height above the
                // centre. With scale 30, distance 100, top_k 11 and an angle of 10 or -10, it
                // rises 30 * (17.63 + 11) = 859 twips, from 3780 to 2921. Row 3 follows the sign,
                // so a negative angle lowers it.
                const double top = fourth || angle >= 0 ? c - s * (d * t + row.top_k) : c + s * (d * t - row.top_k);
                picture.Top = static_cast<float>(top);
                lineCeiling.Y1 = picture.Top;
                lineCeiling.Y2 = picture.Top;
                // The beam starts a fixed number of twips below the picture's top, because the
                // offset belongs to the drawing and not to the scale.
                line_TD.Y1 = static_cast<float>(picture.Top + row.top_lens);
            } else if (position_argument == position_center) {
                // A positive angle lowers the picture here, except for row 3, where it raises it.
                // At angle 0 both forms agree.
                const double top = fourth ? c - s * (d * t + row.centre_k) : c + s * (d * t - row.centre_k);
                picture.Top = static_cast<float>(top);
                line_TD.Y1 = static_cast<float>(picture.Top + row.centre_lens);
            } else {
                picture.Top = static_cast<float>(c + s * (d * t - row.bottom_k));
                // A projector below the cap lifts the screen by the excess.
                if (picture.Top > row.bottom_cap) {
                    // A top of 4500 against a cap of 4380 moves the screen up by 120 and puts the
                    // picture at 4380, which keeps the distance between them and thus the angle,
                    // apart from rounding.
                    st.screen_center_y = rounded(c - (picture.Top - row.bottom_cap));
                    place_screen_at_centre();
                    picture.Top = static_cast<float>(row.bottom_cap);
                }
                line_TD.Y1 = static_cast<float>(picture.Top + row.bottom_lens);
            }
        }
    } else {
        const std::optional<ItemRef> checked = checked_item();
        OffsetInput input{st.screen_diagonal, st.screen_height, st.aspect_ratio, st.input_signal, st.sxga_choice};
        // The qualifier is needed because the member vertical_offset hides the free function of
        // that name inside this method.
        vertical_offset = lumetra::vertical_offset(checked, input);
        const double offset = vertical_offset;
        if (raises_screen(checked)) {
            // Lifts the whole screen, so its lower edge ends up the offset above the floor. At
            // scale 30, 5.35 inches are about 160 twips.
            st.screen_center_y = rounded(st.screen_center_y - s * offset);
            place_screen_at_centre();
        } else if (position_mode != position_top && position_mode != position_center) {
            // For the remaining positions the projector stands low, so the screen centre itself is
            // set the offset above the floor. Top and centre mode leave the screen standing on the
            // floor.
            st.screen_center_y = rounded(static_cast<float>(floor_y - s * offset));
            place_screen_at_centre();
        }
        // Read only after the screen may have moved; the rules below measure from the final
        // centre.
        const double c = st.screen_center_y;

        const VerticalPlacement placement = vertical_placement(checked, position_argument);
        ControlArray<Image>& p = ProjectorPictures(placement.pictures);
        Image& near_ceiling = p(slot_near_ceiling);
        Image& near_floor = p(slot_near_floor);
        Image& far_ceiling = p(slot_far_ceiling);
        Image& far_floor = p(slot_far_floor);
        // Below scale 1 nothing can shrink further: the drawing is finished as it is.
        auto fails = [&](const Image& tested) {
            // The smaller the Top, the higher the picture. At scale 4 a Top of 900 ends the layout
            // for another try. At scale 1 the drawing continues, but the method still returns
            // false, so the caller must not go on halving on that result alone.
            if (tested.Top >= fit_top_y) return false;
            fits = false;
            return scale > 1;
        };
        auto ceiling_and_floor = [&](double ceiling_top) {
            // The ceiling picture is tested before the others are moved, since a failure makes
            // their positions pointless. The floor pictures stand with their lower edge on the
            // floor line: a height of 300 gives a Top of 4380.
            near_ceiling.Top = static_cast<float>(ceiling_top);
            if (fails(near_ceiling)) return false;
            far_ceiling.Top = near_ceiling.Top;
            near_floor.Top = floor_y - near_floor.Height;
            far_floor.Top = near_floor.Top;
            return true;
        };
        auto by_diagonal = [&](double ceiling_term, double floor_term, bool less_height) {
            near_ceiling.Top = static_cast<float>(c - s * ceiling_term - (less_height ? near_ceiling.Height : 0.0));
            if (fails(near_ceiling)) return false;
            far_ceiling.Top = near_ceiling.Top;
            // screen_height / 2 + offset is the height of the raised screen centre above the
            // floor, so floor_term is how far the picture's lower edge lies below that centre. For
            // tgnuy744 diagonal and height cancel out, leaving 8.625 - 217.1 / 25.4, about 0.08
            // inches above the floor.
            near_floor.Top = static_cast<float>(floor_y - s * ((st.screen_height / 2.0 + offset) - floor_term) - near_floor.Height);
            far_floor.Top = near_floor.Top;
            return true;
        };
        bool completed = true;
        switch (placement.rule) {
        case VerticalRule::from_centre: completed = ceiling_and_floor(c - s * offset); break;
        // Measures from the upper edge of the screen, including any lift applied above, where
        // from_centre starts at the middle.
        case VerticalRule::from_screen_top: completed = ceiling_and_floor(screen_pic.Y1 - s * offset); break;
        case VerticalRule::screen_centred: {
            const double y1 = screen_pic.Y1, y2 = screen_pic.Y2;
            // Puts the middle of the picture level with the middle of the screen: a screen from
            // 2880 to 4680 and a height of 300 give 3630. Only this slot is placed.
            near_floor.Top = static_cast<float>(y2 - (y2 - y1) / 2 - near_ceiling.Height / 2.0);
            completed = !fails(near_floor);
            break;
        }
        case VerticalRule::at_centre_height:
            // centre_height is in inches above the screen centre, so 2.06 at scale 30 is about 62
            // twips. This rule makes no fit test and cannot ask for a smaller scale.
            near_floor.Top = static_cast<float>(c - s * placement.centre_height);
            far_ceiling.Top = near_floor.Top;
            far_floor.Top = near_floor.Top;
            break;
        case VerticalRule::by_diagonal_uy744: {
            const double dk = double(static_cast<float>(input.screen_diagonal)) * double(uy744_k(input));
            // Ceiling pictures are positioned by their lower edge, hence the final argument that
            // also subtracts the picture height.
            completed = by_diagonal((dk * 25.4 - 199.7) / 25.4, (dk * 25.4 + 217.1) / 25.4, true);
            break;
        }
        case VerticalRule::by_diagonal_m9444: {
            const bool short_lens = item_checked({"mxrm9444", 4}) || item_checked({"mxrgy744", 6});
            // Lens 4 of mxrm9444 and lens 6 of mxrgy744 hang closer to the centre. With a diagonal
            // of 100 the ceiling term is about 25.0 inches for 9 and 33.7 for 13.
            const double m = short_lens ? 9 : 13;
            const double diagonal = st.screen_diagonal;
            completed = by_diagonal((diagonal / 1.814 * m + 139.6) / 25.4, (diagonal / 1.814 * m + 151) / 25.4, false);
            break;
        }
        }
        // Leaves before the dimension lines are touched, as the next call at a smaller scale sets
        // them all again.
        if (!completed) return false;
        set_visible({&line_flr_proj, &line_flr_ceiling, &line_TD, &lblflr_ceiling}, false);
    }

    // Reads the centre again because either path may have changed it since the start.
    const double c = st.screen_center_y;
    screen_pic.Visible = true;
    line_Vsize.Y2 = screen_pic.Y2;
    line_Vsize.Y1 = screen_pic.Y1;
    // Uses a lift of 105 in place of the default 115. From 2880 to 4680 the middle is 3780 and the
    // label's Top 3675.
    lblVsize.Top = height_label_top(line_Vsize.Y1, line_Vsize.Y2, 105);
    lblVsize.Left = line_Vsize.X1 - 170;
    lblVsize.set_caption(format_length(st.screen_height));
    line_TD.Y2 = static_cast<float>(c);
    line_Hcent.Y1 = static_cast<float>(c);
    line_Hcent.Y2 = floor_y;
    // Dividing by the scale turns twips back into inches: 900 twips at scale 30 are 30 inches. The
    // scale must therefore not be zero.
    lblHcent.set_caption(format_length(static_cast<float>((line_Hcent.Y2 - c) / s)));
    lblHcent.Top = height_label_top(line_Hcent.Y1, line_Hcent.Y2, 105);
    // Only the fixed-panel fit test clears this flag, so the CRT path always answers true.
    return fits;
}

}  // namespace lumetra
