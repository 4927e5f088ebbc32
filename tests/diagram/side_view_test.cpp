/*
 * Checks the side view apart from its vertical layout: the numbers along both rulers, the names of
 * the projector drawings, the design positions of the controls and what clearing the diagram
 * hides. The ruler and naming tests call plain functions and need no window. DesignedWindow builds
 * a Throw directly to read its starting values, while SideView uses the window the fixture has
 * already shown and recalculated.
 */
#include <array>
#include <string>
#include <vector>

#include "diagram/side_view.h"
#include "installation/installation_fixture.h"

namespace lumetra::testing {
namespace {

// One row holds the captions for one drawing scale and display unit. Both arrays start at zero and
// go up in equal steps, apart from rounding.
struct RulerCase {
    std::int16_t scale;
    std::int16_t unit;
    std::array<const char*, 7> distance;  // labels 0 to 6
    std::array<const char*, 7> height;    // labels 7 to 13
};

const RulerCase ruler_cases[] = {
    {20, in_inches, {"0", "60", "120", "180", "240", "300", "360"}, {"0", "30", "60", "90", "120", "150", "180"}},
    // 2.5, 7.5 and 12.5 feet go up to the next whole number.
    {20, in_feet, {"0", "5", "10", "15", "20", "25", "30"}, {"0", "3", "5", "8", "10", "13", "15"}},
    {20, in_millimetres, {"0", "1524", "3048", "4572", "6096", "7620", "9144"},
     {"0", "762", "1524", "2286", "3048", "3810", "4572"}},
    {10, in_inches, {"0", "120", "240", "360", "480", "600", "720"}, {"0", "60", "120", "180", "240", "300", "360"}},
    // 1200 / 45 and 600 / 45 round to 27 and 13; 13 inches is 330.2 mm, truncated.
    {45, in_inches, {"0", "27", "54", "81", "108", "135", "162"}, {"0", "13", "26", "39", "52", "65", "78"}},
    {45, in_millimetres, {"0", "685", "1371", "2057", "2743", "3429", "4114"},
     {"0", "330", "660", "990", "1320", "1651", "1981"}},
    // 600 / 48 = 12.5 rounds to the even 12; 600 / 16 = 37.5 to the even 38.
    {48, in_inches, {"0", "25", "50", "75", "100", "125", "150"}, {"0", "12", "24", "36", "48", "60", "72"}},
    {16, in_inches, {"0", "75", "150", "225", "300", "375", "450"}, {"0", "38", "76", "114", "152", "190", "228"}},
    {1, in_inches, {"0", "1200", "2400", "3600", "4800", "6000", "7200"}, {"0", "600", "1200", "1800", "2400", "3000", "3600"}},
};

TEST(RulerLabels, FollowTheScaleInEachUnit)
{
    for (const RulerCase& c : ruler_cases) {
        const auto captions = ruler_label_captions(c.scale, c.unit);
        for (std::size_t k = 0; k < 7; ++k) {
            EXPECT_EQ(captions[k], c.distance[k]) << "scale " << c.scale << " unit " << c.unit << " distance " << k;
            // The function returns both rulers in one sequence, with the heights directly after
            // the seven distances.
            EXPECT_EQ(captions[7 + k], c.height[k]) << "scale " << c.scale << " unit " << c.unit << " height " << k;
        }
    }
}

TEST(ProjectorPictureArrays, NameADrawingForEveryItem)
{
    int fixed = 0, crt = 0;
    // Adds each row to one of the two counters by its crt flag. A drawing array added to the table
    // has to be counted in the totals below.
    for (const PictureArrayRow& row : projector_picture_arrays()) (row.crt ? crt : fixed)++;
    EXPECT_EQ(fixed, 24);
    EXPECT_EQ(crt, 5);
    // The id is the array name in lower case plus a suffix for the place. For a fixed panel array
    // the suffix tells ceiling from floor, for a CRT array it follows the item index, with 1 for
    // center and 2 for bottom.
    EXPECT_EQ(projector_picture_id("fx744", false, slot_near_ceiling), "fx744_ceiling");
    EXPECT_EQ(projector_picture_id("YA5", false, slot_far_floor), "ya5_floor");
    EXPECT_EQ(projector_picture_id("Lm_09", true, 1), "lm_09_center");
    EXPECT_EQ(projector_picture_id("lm_L24", true, 2), "lm_l24_bottom");
}

class SideView : public InstallationShown {};

// A window as designed, before any recalculation moved its controls.
class DesignedWindow : public FreshProgram {};

TEST_F(DesignedWindow, ControlsStandAtTheirDesignPlaces)
{
    // The window keeps to the program it is given, so the program is made first. As a local
    // variable the window is destroyed at the end of the test body, before the fixture lets the
    // program go.
    program = std::make_unique<Program>(desktop);
    Throw w(*program);
    struct LineCase { const Line* line; float x1, y1, x2, y2; LineStyle style; Color color; };
    const LineCase lines[] = {
        {&w.Line2, 8985, 4680, 0, 4680, LineStyle::dash, colors::black},
        {&w.Line3, 0, 5160, 8370, 5160, LineStyle::solid, colors::black},
        {&w.Line1, 9000, 4800, 9000, 990, LineStyle::solid, colors::black},
        {&w.Line4(22), 8280, 5160, 8280, 5280, LineStyle::solid, colors::black},
        {&w.Line4(21), 480, 5160, 480, 5280, LineStyle::solid, colors::black},
        {&w.Line4(6), 9000, 1080, 9050, 1080, LineStyle::solid, colors::black},
        {&w.Line4(3), 8280, 4800, 8280, 5130, LineStyle::solid, colors::black},
        {&w.lineCeiling, 0, 3000, 9000, 3000, LineStyle::dot, rgb(128, 128, 128)},
    };
    for (const LineCase& c : lines) {
        SCOPED_TRACE(c.line->object_name());
        EXPECT_EQ(c.line->X1, c.x1);
        EXPECT_EQ(c.line->Y1, c.y1);
        EXPECT_EQ(c.line->X2, c.x2);
        EXPECT_EQ(c.line->Y2, c.y2);
        EXPECT_EQ(c.line->BorderStyle, c.style);
        EXPECT_EQ(c.line->BorderColor, c.color);
    }
    // The indexes of this control array have a gap, so code that walks it cannot assume that a
    // number between two existing ones is there.
    EXPECT_FALSE(w.Line4.contains(23));
    // The placement overlay of the first recalculation has moved the dimensions and arrows.
    EXPECT_EQ(w.lineFlr_HTD.BorderStyle, LineStyle::dot);
    EXPECT_EQ(w.lineFlr_HTD.BorderColor, rgb(128, 128, 128));
    EXPECT_EQ(w.line_TD.BorderStyle, LineStyle::dash_dot);
    EXPECT_EQ(w.line_TD.BorderColor, rgb(64, 64, 64));
    EXPECT_EQ(w.screen_pic.X1, 8295);
    EXPECT_EQ(w.screen_pic.BorderWidth, 3);
    EXPECT_EQ(w.lineNear.BorderColor, colors::red);

    // A row with left and top both 0 leaves the place unchecked, because the recalculation may
    // already have moved that control. Its size is still compared.
    struct BoxCase { const Control* control; float left, top, width, height; };
    const BoxCase boxes[] = {
        {&w.Label1(0), 8250, 5280, 165, 255},   {&w.Label1(3), 4380, 5280, 615, 255},
        {&w.Label1(7), 9060, 4560, 495, 255},   {&w.Label1(8), 9060, 3990, 375, 255},
        {&w.Label1(10), 9060, 2790, 495, 240},  {&w.Label1(15), 0, 0, 375, 255},
        {&w.hdimbox, 6720, 4755, 855, 360},     {&w.txtHTDFar, 0, 0, 615, 285},
        {&w.lblVsize, 8560, 3720, 405, 255},    {&w.lblflr_ceiling, 0, 0, 405, 240},
        {&w.Image3, 8400, 5160, 1000, 300},
        {&w.ProjectorPictures("fx74")(0), 0, 0, 335, 130},
        {&w.ProjectorPictures("Lm_04")(1), 0, 0, 780, 380},
    };
    for (const BoxCase& c : boxes) {
        SCOPED_TRACE(c.control->object_name());
        // One value other than 0 is enough to compare both coordinates, so a control that really
        // stands at 0 in one direction is still checked.
        if (c.left || c.top) {
            EXPECT_EQ(c.control->Left, c.left);
            EXPECT_EQ(c.control->Top, c.top);
        }
        EXPECT_EQ(c.control->Width, c.width);
        EXPECT_EQ(c.control->Height, c.height);
    }
    // These two have 0, 0 in the table above, so the one coordinate that is still fixed is
    // compared here.
    EXPECT_EQ(w.txtHTDFar.Top, 4740);
    EXPECT_EQ(w.Label1(15).Top, 4920);
    EXPECT_EQ(w.Label1(14).Caption(), "Min.");
    EXPECT_TRUE(w.Label1(14).BackTransparent);
    EXPECT_EQ(w.Label1(2).font, (Font{"Arial", 7.5f}));
    EXPECT_EQ(w.lblflr_proj.ForeColor, rgb(128, 128, 128));
    EXPECT_FALSE(w.txtHTDFar.Enabled);
    EXPECT_EQ(w.hdimbox.font, (Font{"Arial", 9, true}));
}

TEST_F(SideView, RulersAreLabelledAfterEveryRecalculationInTheDisplayUnit)
{
    Throw& w = window();
    // The shown window starts at scale 20 in inches: six steps of 60 and six steps of 30.
    EXPECT_EQ(w.Label1(6).Caption(), "360");
    EXPECT_EQ(w.Label1(13).Caption(), "180");
    click(w.MUnits(in_millimetres));
    EXPECT_EQ(w.Label1(1).Caption(), "1524");
    // Label 9 is the second height step, 2 x 30 inches, and so reads the same as label 1, the
    // first distance step of 60 inches.
    EXPECT_EQ(w.Label1(9).Caption(), "1524");
    click(w.MUnits(in_feet));
    EXPECT_EQ(w.Label1(8).Caption(), "3");
    EXPECT_EQ(w.Label1(0).Caption(), "0");
    // Labels from 14 on are not part of the rulers, so relabelling has to leave their captions
    // alone.
    EXPECT_EQ(w.Label1(14).Caption(), "Min.");
}

TEST_F(SideView, ClearingHidesWhatOnlySomeModelsShowAndMovesNothing)
{
    Throw& w = window();
    // Controls that depend on the model or the position. One that stayed visible after a change of
    // model would show a dimension or a drawing of the model before.
    std::vector<Control*> cleared = {&w.line_flr_ceiling, &w.lineHoriz_flr_proj, &w.lineFlr_HTD, &w.lineHoriz_flr_ceiling,
                                     &w.lblflr_proj, &w.lblflr_ceiling, &w.lblHcent, &w.line_flr_proj, &w.line_Hcent,
                                     &w.line_TD, &w.lineFar, &w.Line4(24), &w.txtHTDFar, &w.Label1(14), &w.Label1(15),
                                     &w.lineCeiling, &w.imgArrow, &w.imgArrow_V};
    // Arrays with four pictures belong to fixed panel projectors, and clearing hides all four. The
    // CRT arrays have fewer pictures and are expected to stay as they are, which is why two of
    // them are in the kept list.
    for (std::string_view name : w.projector_picture_names())
        if (w.ProjectorPictures(name).indexes().size() == 4)
            w.ProjectorPictures(name).for_each([&](int, Image& picture) { cleared.push_back(&picture); });
    std::vector<Control*> kept = {&w.screen_pic, &w.line_Vsize, &w.lblVsize, &w.lineNear, &w.hdimbox, &w.Line4(20),
                                  &w.Line4(3), &w.Line2, &w.Line1, &w.Line3, &w.Label1(5), &w.Image3, &w.line_back_proj,
                                  &w.ProjectorPictures("Lm_09")(0), &w.ProjectorPictures("lm_r84")(2)};
    // Both groups are made visible first. Without this a control that was hidden already would
    // pass as cleared, and a kept one could fail for a reason that has nothing to do with
    // clearing.
    for (Control* c : cleared) c->Visible = true;
    for (Control* c : kept) c->Visible = true;
    // Marks a caption, a coordinate and a note with values of their own, to show that clearing
    // changes visibility and not content.
    w.lblflr_proj.set_caption("42");
    w.line_TD.X1 = 1234;
    w.Text1(19).set_text(" a note");
    w.Text1(19).ForeColor = colors::blue;

    w.clear_diagram();

    for (Control* c : cleared) EXPECT_FALSE(c->Visible) << c->object_name();
    for (Control* c : kept) EXPECT_TRUE(c->Visible) << c->object_name();
    EXPECT_EQ(w.lblflr_proj.Caption(), "42");
    EXPECT_EQ(w.line_TD.X1, 1234);
    EXPECT_EQ(w.Text1(19).Text(), " a note");
    // The colour of the note is the one thing reset here, while its text survives.
    EXPECT_EQ(w.Text1(19).ForeColor, colors::black);
}

}  // namespace
}  // namespace lumetra::testing
