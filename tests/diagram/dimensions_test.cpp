/*
 * Checks the dimension lines and labels drawn over the side view: where they stand, what length
 * they show and which of them are visible for a CRT projector. The tests write line ends, scale,
 * unit or position straight into the shown window, call annotate_diagram or show_crt_dimensions,
 * and read the controls back. The last test sets no positions by hand and reads what the
 * recalculation itself left on the window.
 */
#include "diagram/side_view.h"
#include "installation/installation_fixture.h"

namespace lumetra::testing {
namespace {

class Dimensions : public InstallationShown {
protected:
    // Y grows downwards, so y2 is the lower end and y2 - y1 is the length in twips that the label
    // turns into text.
    void floor_to_projector(float y1, float y2)
    {
        window().line_flr_proj.Y1 = y1;
        window().line_flr_proj.Y2 = y2;
    }
};

TEST_F(Dimensions, LabelsStandMidwayAndNeverBelowTheFloor)
{
    Throw& w = window();
    struct TopCase { float y1, y2, top; };
    // Top is half the rounded sum of both ends less 115: 3681.25 + 4680.25 = 8361.5 rounds to
    // 8362, and 4181 - 115 = 4066. In the first row the limit applies instead, 4680 less the
    // label's height of 240.
    const TopCase cases[] = {
        {4500, 4680, 4440},      // 4475 would reach 4715, below the floor
        {3680.25f, 4680.25f, 4065},  // 8360.5 rounds to the even 8360
        {3681.25f, 4680.25f, 4066},  // 8361.5 rounds to 8362
    };
    for (const TopCase& c : cases) {
        floor_to_projector(c.y1, c.y2);
        w.annotate_diagram();
        EXPECT_EQ(w.lblflr_proj.Top, c.top) << c.y1 + c.y2;
        EXPECT_EQ(w.line_flr_proj.X2, w.line_flr_proj.X1);
        EXPECT_EQ(w.lblflr_proj.Left, w.line_flr_proj.X1 - 180);
    }
    w.line_flr_ceiling.Y1 = 3000;
    w.line_flr_ceiling.Y2 = 4680;
    w.annotate_diagram();
    // The ceiling label stands 125 above its midpoint of 3840, where the projector label uses 115.
    EXPECT_EQ(w.lblflr_ceiling.Top, 3840 - 125);
    EXPECT_EQ(w.lineHoriz_flr_ceiling.Y1, 3000);
    EXPECT_EQ(w.lineHoriz_flr_ceiling.X2, w.lineHoriz_flr_ceiling.X1 + 600);
}

TEST_F(Dimensions, LabelTextsAreLengthsInTheDisplayUnit)
{
    Throw& w = window();
    struct TextCase { float length_twips; std::int16_t unit; const char* text; };
    // At 20 twips to the inch 1270 twips are 63.5 inches, which is 5.29 feet or 1612.9 mm before
    // rounding. 1250 twips are 62.5 inches, and that tie goes to the even 62.
    const TextCase cases[] = {
        {1270, in_inches, "64"}, {1270, in_feet, "5.3"}, {1270, in_millimetres, "1613"}, {1250, in_inches, "62"},
    };
    for (const TextCase& c : cases) {
        state().display_unit = c.unit;
        floor_to_projector(4680 - c.length_twips, 4680);
        w.drawing_scale = 20;
        w.annotate_diagram();
        EXPECT_EQ(w.lblflr_proj.Caption(), c.text) << c.length_twips << " unit " << c.unit;
    }
}

TEST_F(Dimensions, TheThrowBoxStandsOverTheMiddleOfTheThrow)
{
    Throw& w = window();
    // One twip more in x moves the box by half a twip, so its Left has to keep the fraction and
    // must not be rounded to a whole number.
    for (const auto& [x, left] : {std::pair{5760, 6712.0f}, std::pair{5761, 6712.5f}}) {
        w.projector_x = x;
        w.projector_throw = 126;
        w.annotate_diagram();
        EXPECT_EQ(w.hdimbox.Left, left);
        EXPECT_EQ(w.hdimbox.Text(), "126");
        EXPECT_EQ(w.lineNear.X1, x);
        EXPECT_EQ(w.Line4(20).X1, x);
        EXPECT_EQ(w.Line4(20).X2, x);
        EXPECT_EQ(w.lineFlr_HTD.X2, x);
        EXPECT_FALSE(w.line_back_proj.Visible);
    }
}

TEST_F(Dimensions, CrtDimensionsInEachPosition)
{
    Throw& w = window();
    w.clear_model_menus();
    w.series(0).Checked = true;
    w.screen_pic.Y1 = 3480;
    // Reads the controls afresh at each call. The order of the flags here is the order of the
    // expected vectors below.
    auto shown = [&] {
        return std::vector<bool>{w.line_TD.Visible, w.lineHoriz_flr_ceiling.Visible, w.line_Hcent.Visible,
                                 w.line_flr_proj.Visible, w.lineFlr_HTD.Visible, w.lblflr_proj.Visible,
                                 w.lineCeiling.Visible};
    };

    // Hides these controls first, so that whatever is visible afterwards was shown by the call
    // under test and not left over from an earlier position.
    w.clear_diagram();
    w.position_mode = position_bottom;
    w.show_crt_dimensions();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(w.lineFlr_HTD.Y2, 4770);

    w.clear_diagram();
    w.position_mode = position_center;
    w.show_crt_dimensions();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, true, true, false}));

    // Above the screen the ceiling line shows while the projector's top is not below the screen's.
    w.ProjectorPictures("Lm_09")(0).Top = 3480;
    w.clear_diagram();
    w.position_mode = position_top;
    w.show_crt_dimensions();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, true, true, true}));
    // One twip lower than the screen's top edge at 3480 is enough to drop both the ceiling line
    // and the centre height dimension.
    w.ProjectorPictures("Lm_09")(0).Top = 3481;
    w.clear_diagram();
    w.show_crt_dimensions();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, true, true, true, false}));
    EXPECT_FALSE(w.lblHcent.Visible);
}

TEST_F(Dimensions, TheWindowShowsTheThrowOfTheDefaultModel)
{
    Throw& w = window();
    EXPECT_EQ(w.hdimbox.Text(), w.format_length(w.projector_throw));
    EXPECT_EQ(w.lineNear.X1, static_cast<float>(w.projector_x));
    click(w.MUnits(in_feet));
    // The throw is held in inches whatever the display unit is, so the feet text is the same value
    // divided by 12 with one decimal.
    EXPECT_EQ(w.hdimbox.Text(), format_number(w.projector_throw / 12.0f, "0.0"));
    EXPECT_EQ(w.lblVsize.Caption(), w.format_length(state().screen_height));
}

}  // namespace
}  // namespace lumetra::testing
