/*
 * Checks what draw_placement_overlay leaves on the installation window: which of a model's four
 * pictures show, where the lines, labels and arrows stand, and which note is written. The tests
 * choose a model, place its pictures and throw range by hand, draw, and read the controls back, so
 * expected coordinates follow from a few round inputs. Window and state() carry over between the
 * draws of one test, so the order of choosing, placing and drawing matters. The last test instead
 * drives the menu and position buttons and compares each drawing with the overlay family tables.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "catalogue/projector_catalogue.h"
#include "installation/installation_fixture.h"
#include "overlay/overlay_families.h"

namespace lumetra::testing {
namespace {

// The pictures' bottoms are at 3090 and 4590. The vertical arrow therefore spans 4590 - 3000 =
// 1590 over both rows, or 4500 - 3090 = 1410 when it only fills the space between them.
constexpr float upper_top = 3000;
constexpr float lower_top = 4500;
// Most projector_x values below follow from this width: a near picture at 6040 ends at 6265, and
// with a gap of 15 the projector line stands at 6280.
constexpr float picture_width = 225;
constexpr float picture_height = 90;

// The installation window with a model chosen from the menu and the side view set up
// as the recalculation leaves it for the overlay: the pictures sized and placed, the
// throw range, the scale and the near end of the throw-distance line.
class Overlay : public InstallationShown {
protected:
    // Writes position_mode directly, so no position button has to be enabled and no click handler
    // runs. It also switches the installation hole off, so a test that wants the hole must ask for
    // it after this call. A failed ASSERT leaves only this helper; the calling test goes on.
    void choose(const ItemRef& item, PositionMode position)
    {
        ASSERT_TRUE(select(item)) << item_name(item);
        window().position_mode = position;
        use_installation_hole(false);
    }

    // Sets both buttons, so that exactly one is checked. With the hole in use some families add an
    // offset to near_throw and start the far line at the middle of the far picture instead of
    // beyond its right edge.
    void use_installation_hole(bool hole)
    {
        window().throwpoint(0).Checked = !hole;
        window().throwpoint(1).Checked = hole;
    }

    // Near pictures at near_left, far ones at far_left; the ceiling row at upper_top,
    // the floor row at lower_top.
    void place_pictures(std::string_view name, float near_left, float far_left)
    {
        ControlArray<Image>& p = window().ProjectorPictures(name);
        for (int slot = slot_near_ceiling; slot <= slot_far_floor; ++slot) {
            const bool near = slot == slot_near_ceiling || slot == slot_near_floor;
            const bool upper = slot == slot_near_ceiling || slot == slot_far_ceiling;
            place(p(slot), near ? near_left : far_left, upper ? upper_top : lower_top, picture_width, picture_height);
        }
    }

    // Drawing with the installation hole can raise state().near_throw in place, so call this again
    // before the next draw; otherwise the offset would be added to an already raised value.
    // lineNear.X1 must agree with projector_x, because both describe the near end of the throw
    // line.
    void place_range(std::int32_t projector_x, std::int16_t scale, float near_throw, float far_throw)
    {
        Throw& w = window();
        w.projector_x = projector_x;
        w.drawing_scale = scale;
        state().near_throw = near_throw;
        state().far_throw = far_throw;
        w.lineNear.X1 = static_cast<float>(projector_x);
        w.line_flr_proj.Y2 = floor_y;
        w.line_flr_ceiling.Y1 = 2400;
        w.line_flr_ceiling.Y2 = floor_y;
    }

    // The tail of a recalculation: cleared, the back line hidden as the annotation leaves it, the overlay.
    void draw()
    {
        // With the back line hidden first, a visible line_back_proj after the call can only come
        // from the overlay, which is what the EXPECT_FALSE and EXPECT_TRUE checks on it rely on.
        Throw& w = window();
        w.clear_diagram();
        w.line_back_proj.Visible = false;
        w.draw_placement_overlay();
    }

    // In slot order: near ceiling, near floor, far ceiling, far floor. The upper row alone
    // therefore reads true, false, true, false, and the floor row false, true, false, true.
    std::array<bool, 4> shown(std::string_view name)
    {
        const ControlArray<Image>& p = window().ProjectorPictures(name);
        return {p(0).Visible, p(1).Visible, p(2).Visible, p(3).Visible};
    }

    // The far line, its extension line, the distance box and two labels are expected to go on and
    // off together; comparing them as one array catches a control left behind.
    std::array<bool, 5> far_range_shown()
    {
        Throw& w = window();
        return {w.lineFar.Visible, w.Line4(24).Visible, w.txtHTDFar.Visible, w.Label1(14).Visible, w.Label1(15).Visible};
    }

    // The height dimension as one group: the two vertical lines, their horizontal witness lines,
    // the line along the floor and the two captions.
    std::array<bool, 7> floor_controls_shown()
    {
        Throw& w = window();
        return {w.line_flr_proj.Visible,      w.line_flr_ceiling.Visible, w.lineHoriz_flr_proj.Visible,
                w.lineHoriz_flr_ceiling.Visible, w.lineFlr_HTD.Visible, w.lblflr_proj.Visible,
                w.lblflr_ceiling.Visible};
    }
};

constexpr std::array<bool, 5> far_range_on{true, true, true, true, true};
// Empty braces value-initialise every element to false.
constexpr std::array<bool, 5> far_range_off{};
constexpr std::array<bool, 7> floor_on{true, true, true, true, true, true, true};
constexpr std::array<bool, 7> floor_off{};

TEST_F(Overlay, OneRowInTopDrawsTheUpperRowWithItsFarDistance)
{
    Throw& w = window();
    choose({"mxrtm64"}, position_top);
    place_pictures("tm64", 6040, 5440);
    place_range(6280, 20, 100, 130);
    // Written before the draw so that the check on the text below proves this style replaces a
    // user's note; a single picture keeps it.
    w.Text1(19).set_text("my own note");
    draw();

    EXPECT_EQ(shown("tm64"), (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(far_range_shown(), far_range_on);
    EXPECT_EQ(w.lineFar.X1, 5680);  // 5440 + 225 + 15
    EXPECT_EQ(w.Line4(24).X1, 5680);
    EXPECT_EQ(w.Line4(24).X2, 5680);
    // Both labels stand 40 to the right of their lines: 5680 + 40 for the far one and 6280 + 40
    // for the near one.
    EXPECT_EQ(w.Label1(15).Left, 5720);
    EXPECT_EQ(w.Label1(14).Left, 6320);
    EXPECT_EQ(w.txtHTDFar.Text(), "130");
    EXPECT_EQ(w.txtHTDFar.Left, 5730);  // 6280 - (10 x 30 + 250)
    EXPECT_TRUE(w.imgArrow.Visible);
    // The arrow fills the gap between the pictures: it starts at the far one's right edge, 5440 +
    // 225 = 5665, and is 6040 - 5665 = 375 wide.
    EXPECT_EQ(w.imgArrow.Left, 5665);
    EXPECT_EQ(w.imgArrow.Width, 375);
    EXPECT_EQ(w.imgArrow.Top, upper_top);
    EXPECT_EQ(w.imgArrow.Height, picture_height);
    EXPECT_TRUE(w.line_back_proj.Visible);
    EXPECT_EQ(w.line_back_proj.X1, 5680);
    EXPECT_EQ(w.line_back_proj.Y1, upper_top + picture_height + 40);
    EXPECT_EQ(w.line_back_proj.Y2, 4820);
    EXPECT_EQ(w.lineHoriz_flr_proj.X1, 6040 + picture_width + 15);
    EXPECT_EQ(w.lineHoriz_flr_proj.Y1, upper_top + picture_height);
    EXPECT_EQ(w.lineHoriz_flr_proj.X2, w.line_flr_ceiling.X1);
    EXPECT_EQ(w.lineFlr_HTD.X1, 5440);
    // 6280 + 700 stands right of the projector, moved on by the label shift.
    EXPECT_EQ(w.line_flr_proj.X1, 7080);
    EXPECT_EQ(w.lineFlr_HTD.X2, 7080);
    EXPECT_EQ(w.lblflr_proj.Left, 6980 - 180 + 100);
    EXPECT_EQ(w.Text1(19).Text(), "Projector can be positioned anywhere along the line indicated.");
    EXPECT_EQ(w.Text1(19).ForeColor, colors::blue);
    EXPECT_EQ(floor_controls_shown(), floor_on);
    EXPECT_TRUE(w.line_Hcent.Visible);
    EXPECT_TRUE(w.lblHcent.Visible);
}

// One drawing of the same model and range. near_after is near_throw as the draw leaves it,
// far_line_x the x of the far line, and box_left and box_text the place and content of the
// far-distance box.
struct OneRowCase {
    std::int16_t scale;
    bool hole;
    std::int16_t unit;
    float near_after;
    float far_line_x;
    float box_left;
    const char* box_text;
};

TEST_F(Overlay, OneRowFarDistanceByScaleUnitAndThrowPoint)
{
    // The box moves left by half the scale for each unit of range, plus 250. Scale 15 gives 6280 -
    // (7.5 x 30 + 250) = 5805; with the hole the range is 130 - 106.7, rounded to 23, so 6280 -
    // (10 x 23 + 250) = 5800. The display unit changes only the text: 130 / 12 = 10.8 and 130 x
    // 25.4 = 3302, while the box stays at 5730.
    const OneRowCase cases[] = {
        {15, false, in_inches, 100, 5680, 5805, "130"},
        // 100 + 6.7 before f: f = 23; the far line starts at the middle of the far floor picture.
        {20, true, in_inches, 106.7f, 5552.5f, 5800, "130"},
        {20, false, in_feet, 100, 5680, 5730, "10.8"},
        {20, false, in_millimetres, 100, 5680, 5730, "3302"},
    };
    Throw& w = window();
    choose({"mxrtm64"}, position_top);
    for (const OneRowCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " hole " << c.hole << " unit " << c.unit);
        state().display_unit = c.unit;
        use_installation_hole(c.hole);
        place_pictures("tm64", 6040, 5440);
        // Needed in every pass: the hole case leaves near_throw at 106.7, and the case after it
        // expects to start from 100 again.
        place_range(6280, c.scale, 100, 130);
        draw();
        EXPECT_EQ(state().near_throw, c.near_after);
        EXPECT_EQ(w.lineFar.X1, c.far_line_x);
        EXPECT_EQ(w.Line4(24).X1, c.far_line_x);
        EXPECT_EQ(w.txtHTDFar.Left, c.box_left);
        EXPECT_EQ(w.txtHTDFar.Text(), c.box_text);
    }
}

// Bottom and center both show the floor row, yet differ in the rest: bottom leaves out the back
// line and the height dimension, center draws both.
TEST_F(Overlay, OneRowInBottomAndCenter)
{
    Throw& w = window();
    choose({"mxrtm64"}, position_bottom);
    place_pictures("tm64", 6040, 5440);
    place_range(6280, 20, 100, 130);
    draw();
    EXPECT_EQ(shown("tm64"), (std::array<bool, 4>{false, true, false, true}));
    EXPECT_FALSE(w.line_back_proj.Visible);
    EXPECT_EQ(w.imgArrow.Top, lower_top);
    EXPECT_EQ(floor_controls_shown(), floor_off);

    // Center: the witness lines at the near floor picture, measured along from the upper ones.
    choose({"mxrzm94", 1}, position_center);
    place_pictures("zm54", 6040, 5440);
    place_range(6280, 20, 100, 130);
    draw();
    EXPECT_EQ(shown("zm54"), (std::array<bool, 4>{false, true, false, true}));
    EXPECT_TRUE(w.line_back_proj.Visible);
    EXPECT_EQ(w.lineHoriz_flr_proj.Y1, lower_top + picture_height);
    EXPECT_EQ(w.line_back_proj.Y1, lower_top + picture_height + 40);
    EXPECT_EQ(w.lineHoriz_flr_proj.X1, 6040 + picture_width + 15);
    EXPECT_EQ(floor_controls_shown(), floor_on);
}

// Two items of one model share the picture set, but only the second has a far range. The first
// still gets the back line and the note about the line, so these do not depend on the far range.
TEST_F(Overlay, FixedLensOfAOneRowModelHasNoFarDistance)
{
    Throw& w = window();
    choose({"mxrna74", 1}, position_top);
    place_pictures("na74", 6040, 6040);  // one x for all four
    place_range(6280, 20, 100, 130);
    draw();
    EXPECT_EQ(far_range_shown(), far_range_off);
    EXPECT_FALSE(w.imgArrow.Visible);
    EXPECT_TRUE(w.line_back_proj.Visible);
    EXPECT_EQ(w.Text1(19).Text(), "Projector can be positioned anywhere along the line indicated.");

    choose({"mxrna74", 2}, position_top);
    place_pictures("na74", 6040, 5440);
    // The range is not placed again because only visibility is checked here, not coordinates.
    draw();
    EXPECT_EQ(far_range_shown(), far_range_on);
}

TEST_F(Overlay, HeightDimensionSideAndLabels)
{
    // A single picture with no label shift shows prepare_overlay's placement as it is.
    struct Case { std::int32_t projector_x; float picture_top; float line_x, ceiling_x, ceiling_left, label_top, ceiling_top; const char* caption; };
    const Case cases[] = {
        {7345, 3000.5f, 8045, 7695, 7495, 3725, 3975, "84"},
        {7346, 3001.5f, 5946, 6296, 6096, 3726, 3976, "84"},
        // A label that would reach below the floor ends on it; so does the ceiling label under it.
        {7345, 4600, 8045, 7695, 7495, 4440, 4440, "4"},
    };
    Throw& w = window();
    choose({"mxrgm84", 3}, position_bottom);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projector_x);
        place_pictures("lm_gm84", 6040, 6040);
        // The near floor picture is the one this model shows, and its top is the upper end of the
        // height line. The caption is that height over the scale: a top of 4600 leaves 80 units to
        // the floor, and 80 / 20 = 4.
        w.ProjectorPictures("lm_gm84")(slot_near_floor).Top = c.picture_top;
        place_range(c.projector_x, 20, 100, 130);
        draw();
        EXPECT_EQ(w.line_flr_proj.X1, c.line_x);
        EXPECT_EQ(w.line_flr_proj.X2, c.line_x);
        EXPECT_EQ(w.line_flr_ceiling.X1, c.ceiling_x);
        EXPECT_EQ(w.lblflr_ceiling.Left, c.ceiling_left);
        EXPECT_EQ(w.line_flr_proj.Y1, c.picture_top);
        EXPECT_EQ(w.lineFlr_HTD.Y1, c.picture_top);
        EXPECT_EQ(w.lblflr_proj.Left, c.line_x - 180);
        EXPECT_EQ(w.lblflr_proj.Top, c.label_top);
        EXPECT_EQ(w.lblflr_ceiling.Top, c.ceiling_top);
        EXPECT_EQ(w.lblflr_proj.Caption(), c.caption);
        EXPECT_EQ(w.lineHoriz_flr_ceiling.X1, static_cast<float>(c.projector_x));
        EXPECT_EQ(w.lineHoriz_flr_ceiling.Y1, c.picture_top + picture_height + 40);
        EXPECT_EQ(w.lineHoriz_flr_ceiling.Y2, w.lineNear.Y1 - 40);
    }
}

TEST_F(Overlay, TwoRowsShowAllFourPicturesAndBothArrows)
{
    Throw& w = window();
    choose({"mxrfx744"}, position_top);
    place_pictures("fx744", 5600, 5000);
    place_range(5840, 20, 100, 150);
    w.imgArrow.Height = 90;  // what an earlier one-row drawing left
    w.Text1(19).ForeColor = colors::red;
    w.Text1(19).set_text(" NOTE: Projector Tilt shown may not be correct.");
    // Called without draw(), so that nothing is cleared in between and the overlay meets the arrow
    // height, the red colour and the old note just set.
    w.draw_placement_overlay();

    EXPECT_EQ(shown("fx744"), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(far_range_shown(), far_range_on);
    EXPECT_EQ(w.lineFar.X1, 5000 + picture_width + 30);
    EXPECT_EQ(w.Label1(15).Left, 5295);
    EXPECT_EQ(w.txtHTDFar.Left, 5840 - (10 * 50 + 250));
    EXPECT_TRUE(w.line_back_proj.Visible);
    EXPECT_EQ(w.line_back_proj.Y1, upper_top + picture_height + 40);
    EXPECT_EQ(w.line_back_proj.Y2, 4820);
    EXPECT_EQ(w.lineHoriz_flr_proj.X1, 5600 + picture_width);
    EXPECT_EQ(w.lineHoriz_flr_proj.Y1, upper_top + picture_height);
    // Across the near pictures, centred on both rows, with the height it had.
    EXPECT_TRUE(w.imgArrow.Visible);
    EXPECT_EQ(w.imgArrow.Left, 5225);
    // From the far pictures' right edge, 5225, to the near pictures' right edge, 5825, so unlike
    // the one-row arrow it runs across the near pictures.
    EXPECT_EQ(w.imgArrow.Width, 600);
    EXPECT_EQ(w.imgArrow.Height, 90);
    EXPECT_EQ(w.imgArrow.Top, 3000 + (4590 - 3000) / 2.0f - 45);
    // Half-way between the right edges it would reach into the near pictures: re-centred in the gap.
    EXPECT_TRUE(w.imgArrow_V.Visible);
    // Half-way between the right edges is 5525, and an arrow 435 wide centred there would end at
    // 5742.5, past the near pictures' left edge at 5600. The middle of the gap, 5412.5, gives a
    // left of 5195.
    EXPECT_EQ(w.imgArrow_V.Left, 5225 + (5600 - 5225) / 2.0f - 217.5f);
    EXPECT_EQ(w.imgArrow_V.Top, upper_top);
    EXPECT_EQ(w.imgArrow_V.Height, 1590);
    EXPECT_EQ(w.imgArrow_V.Width, 435);
    EXPECT_EQ(w.Text1(19).Text(), "Projector can be positioned anywhere along the lines indicated.");
    EXPECT_EQ(w.Text1(19).ForeColor, colors::blue);
    EXPECT_EQ(floor_controls_shown(), floor_on);
}

TEST_F(Overlay, TwoRowsAreTheSameInEveryPositionButTheFloorControlsFollowPositionMode)
{
    Throw& w = window();
    // The answer has to be in place before choose selects the model.
    answer_sxga(0);
    choose({"tgnuy744", 0}, position_bottom);
    place_pictures("lm_uy744", 7000, 5000);
    place_range(7225, 20, 100, 150);
    use_installation_hole(true);
    draw();
    EXPECT_EQ(shown("lm_uy744"), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_TRUE(w.imgArrow_V.Visible);
    // The same rule with a wide gap: the middle of the right edges is 6225, the arrow ends at
    // 6442.5, short of the near pictures at 7000, and so it stays.
    EXPECT_EQ(w.imgArrow_V.Left, 5225 + (7225 - 5225) / 2.0f - 217.5f);  // not re-centred
    EXPECT_EQ(state().near_throw, 111.3f);
    EXPECT_EQ(w.lineFar.X1, 5000 + picture_width / 2);
    EXPECT_EQ(w.txtHTDFar.Left, 7225 - (10 * 39 + 250));  // 150 - 111.3 = 38.7 rounds to 39
    EXPECT_EQ(w.line_flr_proj.X1, 7225 + 700 + 100);
    EXPECT_EQ(floor_controls_shown(), floor_off);

    // A lens-shift-and-zoom model of the first list keeps them in every position.
    choose({"mxrm9444", 0}, position_special);
    place_pictures("lm_m9444", 7000, 5000);
    place_range(7225, 20, 100, 150);
    draw();
    EXPECT_EQ(floor_controls_shown(), floor_on);
    EXPECT_EQ(w.lineFar.X1, 5000 + picture_width);  // no far gap
    EXPECT_EQ(w.lineHoriz_flr_proj.Y1, lower_top + picture_height);
    EXPECT_EQ(w.lblflr_ceiling.Top, floor_y - w.lblflr_ceiling.Height);
}

// The horizontal arrow would run from the far right edge at 5225 to the near one at 5125, a width
// of -100, so it is hidden. The vertical arrow and all four pictures do not depend on that width.
TEST_F(Overlay, NearPicturesLeftOfTheFarOnesHideTheHorizontalArrow)
{
    Throw& w = window();
    choose({"mxrna84"}, position_top);
    place_pictures("na84", 4900, 5000);
    place_range(5125, 20, 100, 90);
    draw();
    EXPECT_FALSE(w.imgArrow.Visible);
    EXPECT_TRUE(w.imgArrow_V.Visible);
    EXPECT_EQ(shown("na84"), (std::array<bool, 4>{true, true, true, true}));
}

// This family shows the floor row even in the top position and ignores the installation hole:
// near_throw stays 100 and the far line keeps its place beyond the right edge, 5440 + 225 + 15 =
// 5680.
TEST_F(Overlay, FloorRowInEveryPositionWithoutHoleOffset)
{
    Throw& w = window();
    choose({"mxrtm94"}, position_top);
    use_installation_hole(true);
    place_pictures("tm94", 6040, 5440);
    place_range(6280, 20, 100, 130);
    draw();
    EXPECT_EQ(shown("tm94"), (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(state().near_throw, 100);
    EXPECT_EQ(w.lineFar.X1, 5680);
    EXPECT_EQ(w.txtHTDFar.Left, 5730);
    EXPECT_EQ(far_range_shown(), far_range_on);
    EXPECT_FALSE(w.line_back_proj.Visible);
    EXPECT_FALSE(w.imgArrow_V.Visible);
    EXPECT_EQ(w.imgArrow.Top, lower_top);
    EXPECT_EQ(w.imgArrow.Width, 375);
    EXPECT_EQ(w.lineHoriz_flr_proj.Y1, upper_top + picture_height);  // from the hidden upper picture
    EXPECT_EQ(floor_controls_shown(), floor_on);

    w.position_mode = position_bottom;
    // The far pictures end exactly where the near ones start, 5440 + 225 = 5665, so the arrow
    // would have no width and is hidden. The far range stays, as it does not depend on the gap.
    place_pictures("tm94", 5665, 5440);  // touching
    draw();
    EXPECT_FALSE(w.imgArrow.Visible);
    EXPECT_EQ(far_range_shown(), far_range_on);
    EXPECT_EQ(floor_controls_shown(), floor_off);
}

TEST_F(Overlay, SinglePictureKeepsTheNotes)
{
    struct Case { ItemRef item; PositionMode position; std::string_view pictures; std::array<bool, 4> shown; float witness_top, witness_start; std::array<bool, 7> floor; };
    // witness_top names the row whose picture the horizontal witness line starts from, which need
    // not be the row shown: img344 in the bottom position shows the floor picture but measures
    // from the upper one. witness_start is the gap between the picture's right edge and that line.
    // The mxrgm84 row keeps the height dimension even in the bottom position.
    const Case cases[] = {
        {{"mxrm344", 3}, position_bottom, "img344", {false, true, false, false}, upper_top, 15, floor_off},
        {{"mxrm344", 3}, position_top, "img344", {true, false, false, false}, upper_top, 15, floor_on},
        {{"mxrm344", 3}, position_center, "img344", {false, true, false, false}, lower_top, 15, floor_on},
        {{"mxrm9444", 5}, position_center, "lm_m9444", {false, true, false, false}, lower_top, 0, floor_on},
        {{"mxrm9444", 5}, position_bottom, "lm_m9444", {false, true, false, false}, lower_top, 0, floor_off},
        {{"mxrf644", 2}, position_top, "lm_644", {false, true, false, false}, lower_top, 30, floor_on},
        {{"mxrgm84", 3}, position_bottom, "lm_gm84", {false, true, false, false}, lower_top, 30, floor_on},
        // The fixed lenses of the Image2 models, drawn by the preparation itself.
        {{"mxr144", 2}, position_bottom, "Image2", {false, true, false, false}, upper_top, 15, floor_off},
        {{"mxra844", 2}, position_top, "Image2", {true, false, false, false}, upper_top, 15, floor_on},
    };
    Throw& w = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(item_name(c.item) + " position " + std::to_string(c.position));
        choose(c.item, c.position);
        place_pictures(c.pictures, 6040, 6040);
        place_range(6280, 20, 100, 130);
        // Set after choosing the model and just before drawing, so that only the drawing could
        // replace it.
        w.Text1(19).set_text("my own note");
        draw();
        EXPECT_EQ(shown(c.pictures), c.shown);
        EXPECT_EQ(w.lineHoriz_flr_proj.Y1, c.witness_top + picture_height);
        EXPECT_EQ(w.lineHoriz_flr_proj.X1, 6040 + picture_width + c.witness_start);
        EXPECT_EQ(w.lineFlr_HTD.X1, 6040);
        EXPECT_EQ(w.lineFlr_HTD.X2, w.line_flr_proj.X1);
        EXPECT_FALSE(w.line_back_proj.Visible);
        EXPECT_FALSE(w.imgArrow.Visible);
        EXPECT_EQ(far_range_shown(), far_range_off);
        EXPECT_EQ(w.Text1(19).Text(), "my own note");
        EXPECT_EQ(w.Text1(19).ForeColor, colors::black);
        EXPECT_EQ(floor_controls_shown(), c.floor);
    }
}

TEST_F(Overlay, LensShiftJoinsTheNearPicturesWithTheVerticalArrow)
{
    struct Case { ItemRef item; std::string_view pictures; float witness_top; };
    const Case cases[] = {
        {{"mxrf644", 3}, "lm_644", upper_top},
        {{"tgna7644", 2}, "lm_a7644", upper_top},
        {{"mxrm9444", 3}, "lm_m9444", lower_top},
    };
    Throw& w = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(item_name(c.item));
        choose(c.item, position_bottom);
        place_pictures(c.pictures, 6040, 6040);
        place_range(6280, 20, 100, 130);
        draw();
        EXPECT_EQ(shown(c.pictures), (std::array<bool, 4>{true, true, false, false}));
        EXPECT_TRUE(w.imgArrow_V.Visible);
        EXPECT_EQ(w.imgArrow_V.Left, 6040 + picture_width / 2 - 217.5f);
        EXPECT_EQ(w.imgArrow_V.Top, upper_top + picture_height);
        EXPECT_EQ(w.imgArrow_V.Height, lower_top - upper_top - picture_height);
        EXPECT_EQ(w.lineHoriz_flr_proj.Y1, c.witness_top + picture_height);
        EXPECT_EQ(w.lineHoriz_flr_proj.X1, 6040 + picture_width);
        EXPECT_FALSE(w.line_back_proj.Visible);
        EXPECT_EQ(far_range_shown(), far_range_off);
        EXPECT_EQ(w.Text1(19).Text(), "Projector can be positioned anywhere along the line indicated.");
        EXPECT_EQ(w.Text1(19).ForeColor, colors::blue);
        EXPECT_EQ(floor_controls_shown(), floor_on);
    }

    // The lower picture's top above the upper one's bottom: no arrow.
    ControlArray<Image>& p = w.ProjectorPictures("lm_m9444");
    p(slot_near_floor).Top = upper_top + 40;
    draw();
    EXPECT_FALSE(w.imgArrow_V.Visible);
}

// Here the row follows the position, and the hole counts: near_throw becomes 100 + 8.2 and the far
// line starts at 5440 + 112.5. The witness line is measured from the upper picture even when the
// floor row shows.
TEST_F(Overlay, Fx74RangeDrawnByThePreparation)
{
    Throw& w = window();
    choose({"mxrfx74ni", 0}, position_top);
    place_pictures("fx74", 6040, 5440);
    place_range(6280, 20, 100, 130);
    draw();
    EXPECT_EQ(shown("fx74"), (std::array<bool, 4>{true, false, true, false}));
    EXPECT_TRUE(w.line_back_proj.Visible);
    EXPECT_EQ(far_range_shown(), far_range_on);
    EXPECT_EQ(w.Text1(19).Text(), "Projector can be positioned anywhere along the line indicated.");
    EXPECT_EQ(floor_controls_shown(), floor_on);

    choose({"mxrfx74ni", 2}, position_bottom);
    use_installation_hole(true);
    place_pictures("fx74", 6040, 5440);
    place_range(6280, 20, 100, 130);
    draw();
    EXPECT_EQ(shown("fx74"), (std::array<bool, 4>{false, true, false, true}));
    EXPECT_FALSE(w.line_back_proj.Visible);
    EXPECT_EQ(state().near_throw, 108.2f);
    EXPECT_EQ(w.lineFar.X1, 5440 + picture_width / 2);
    EXPECT_EQ(w.lineHoriz_flr_proj.Y1, upper_top + picture_height);
    EXPECT_EQ(floor_controls_shown(), floor_off);
}

// As a user: every fixed-panel item of the menu, then every position its handler leaves
// enabled, each drawn completely by the recalculation that the click runs.
TEST_F(Overlay, EveryFixedPanelModelInEveryPositionItAllows)
{
    Throw& w = window();
    int drawings = 0;
    for (const ProjectorItem& item : projector_catalogue()) {
        if (item.ref.menu == "series" || item.hidden) continue;
        answer_sxga(0);
        ASSERT_TRUE(select(item.ref)) << item_name(item.ref);
        for (PositionMode position = position_top; position <= position_special; ++position) {
            // Read anew for each position, after the clicks before it, so a position that an
            // earlier click disabled is left out.
            if (!w.position(position).Enabled) continue;
            SCOPED_TRACE(item_name(item.ref) + " position " + std::to_string(position));
            // A position that is already checked is not clicked; the checks then apply to the
            // drawing the selection left.
            if (!w.position(position).Checked) click(w.position(position));
            const OverlayFamily* row = find_overlay_case(item.ref);
            // Items without a row of their own are drawn by the preparation: first the Image2
            // fixed lenses are tried, and whatever remains is judged as the fx74 range. An item
            // missing from all the tables would therefore be measured against fx74.
            const OverlayFamily& family = row ? *row : image2_fixed_lenses().items.contains(item.ref) ? image2_fixed_lenses() : fx74_range();
            const std::array<bool, 4> pictures = shown(family.pictures);
            const int visible = static_cast<int>(std::count(pictures.begin(), pictures.end(), true));
            const bool zoom = family.style == RangeStyle::range_one_row || family.style == RangeStyle::range_both_rows ||
                              family.style == RangeStyle::range_floor_row;
            switch (family.style) {
            case RangeStyle::range_both_rows: EXPECT_EQ(visible, 4); break;
            case RangeStyle::range_single: EXPECT_EQ(visible, 1); break;
            default: EXPECT_EQ(visible, 2);
            }
            // An empty far_range_items means that every item of the family has a far range;
            // otherwise only those listed do.
            const bool far_range = zoom && (family.far_range_items.empty() || family.far_range_items.contains(item.ref));
            EXPECT_EQ(far_range_shown(), far_range ? far_range_on : far_range_off);
            EXPECT_EQ(w.imgArrow_V.Visible,
                      family.style == RangeStyle::range_both_rows || family.style == RangeStyle::range_shift_only);
            if (far_range) {
                EXPECT_EQ(w.txtHTDFar.Text(), w.format_length(state().far_throw));
            }
            // The position handler writes its own note after the recalculation here.
            if (item.ref.menu == "mxra344" && position == position_center) {
                EXPECT_EQ(w.Text1(19).Text(), "Removal of lens spacers is required for this throw angle.");
            } else if (family.style == RangeStyle::range_both_rows) {
                // Two rows speak of lines, the other ranges of one line. A single picture is not
                // checked, because that style leaves the note as it was.
                EXPECT_EQ(w.Text1(19).Text(), "Projector can be positioned anywhere along the lines indicated.");
            } else if (family.style != RangeStyle::range_single) {
                EXPECT_EQ(w.Text1(19).Text(), "Projector can be positioned anywhere along the line indicated.");
            }
            EXPECT_TRUE(w.line_Hcent.Visible && w.lblHcent.Visible);
            // The qualifier is needed: inside the fixture the plain name finds the member that
            // reads the window, while this one computes the expected answer from the position and
            // the item.
            const bool floor = lumetra::floor_controls_shown(w.position_mode, item.ref);
            EXPECT_EQ(floor_controls_shown(), floor ? floor_on : floor_off);
            ++drawings;
        }
    }
    // Guards against a loop that passes because it skipped nearly everything.
    EXPECT_GT(drawings, 100);
}

}  // namespace
}  // namespace lumetra::testing
