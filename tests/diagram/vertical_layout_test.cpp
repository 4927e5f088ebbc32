/*
 * Checks how the screen, the projector picture and the dimension lines are placed vertically, and
 * which picture and captions a model gets. The Layout tests check one model, set a screen size and
 * call place_vertically, whose result says whether the drawing fits. They then read the
 * coordinates in twips, with y growing downwards and the floor at 4680. The offset and caption
 * tables are tested without a window. One test goes through typed input instead, to see the scale
 * shrink until the drawing fits.
 */
#include <cmath>
#include <optional>

#include "diagram/projector_picture.h"
#include "diagram/side_view.h"
#include "diagram/vertical_layout.h"
#include "installation/installation_fixture.h"

namespace lumetra::testing {
namespace {

// The layout steps called as the recalculation calls them, on a window whose model,
// screen and pictures a test sets by hand.
class Layout : public InstallationShown {
protected:
    // Leaves exactly one model checked and sets the projector class to match. The class is kept
    // apart from the menu, so checking the item alone would leave the class of the model before.
    void check_only(const ItemRef& item)
    {
        window().clear_model_menus();
        window().menu_item(item).Checked = true;
        state().projector_class = item.menu == "series" ? projector_crt : projector_fixed_panel;
    }
    // Writes the size straight into the state without a recalculation, so nothing moves until
    // lay_out is called.
    void screen(float height, std::int16_t diagonal = 100)
    {
        state().screen_height = height;
        state().screen_diagonal = diagonal;
    }
    Image& picture(std::string_view array, int item) { return window().ProjectorPictures(array)(item); }
    // Sets the window's position as well as passing it on, because the layout reads both. The test
    // on raised screens calls place_vertically directly to make the two differ.
    bool lay_out(double angle, float throw_distance, std::int16_t position, std::int16_t scale = 20)
    {
        window().position_mode = position;
        return window().place_vertically(angle, throw_distance, position, scale);
    }
};

TEST_F(Layout, TheScreenStandsOnTheFloorAtTheScale)
{
    Throw& w = window();
    check_only({"series", 1});
    screen(45.125f);
    EXPECT_TRUE(lay_out(0, 100, 5));  // a position no picture has
    // The height is rounded to whole twips before anything is placed from it: 4680 - 902 = 3778
    // for the top edge, and the centre lies halfway at 4229.
    EXPECT_EQ(w.screen_height_twips, 902) << "902.5 rounds to even";
    EXPECT_EQ(w.screen_pic.Y1, 3778);
    EXPECT_EQ(w.screen_pic.Y2, 4680);
    EXPECT_EQ(state().screen_center_y, 4229);
    EXPECT_TRUE(w.screen_pic.Visible);

    screen(45);
    EXPECT_TRUE(lay_out(0, 100, 5, 1));
    EXPECT_EQ(w.screen_pic.Y1, 4635);
    EXPECT_EQ(state().screen_center_y, 4658) << "4657.5 rounds to even";
    EXPECT_EQ(w.lblVsize.Top, 4552);
    EXPECT_EQ(w.lblVsize.Left, 8745 - 170);
    EXPECT_EQ(w.lblVsize.Caption(), "45");
    EXPECT_EQ(w.line_Hcent.Y1, 4658);
    // The caption is the height of the centre above the floor, (4680 - 4658) / 1.
    EXPECT_EQ(w.lblHcent.Caption(), "22") << "22 twips at scale 1";
    EXPECT_EQ(w.line_TD.Y2, 4658);
}

TEST_F(Layout, CrtPicturesFollowTheAngleAndThePosition)
{
    Throw& w = window();
    check_only({"series", 0});
    screen(60);
    EXPECT_TRUE(lay_out(0, 100, position_center));
    // A screen 60 high covers 1200 twips, so its centre is at 4680 - 600 = 4080, and the level
    // projector's picture begins 130 above that.
    EXPECT_FLOAT_EQ(picture("Lm_09", 1).Top, 3950);
    EXPECT_FLOAT_EQ(w.line_TD.Y1, 4085);

    // Above the screen a negative and a positive angle give one place and one caption.
    EXPECT_TRUE(lay_out(-10, 150, position_top));
    // Kept for comparison, since the next call moves the same picture again.
    const float top_below = picture("Lm_09", 0).Top;
    EXPECT_EQ(w.lblTA.Caption(), "-10");
    EXPECT_TRUE(lay_out(10, 150, position_top));
    EXPECT_FLOAT_EQ(picture("Lm_09", 0).Top, top_below);
    EXPECT_EQ(w.lblTA.Caption(), "-10");
    EXPECT_EQ(w.lineCeiling.Y1, top_below);
    EXPECT_FLOAT_EQ(w.line_TD.Y1, top_below + 220);

    // The fourth model keeps the angle's sign: a positive angle lifts it above the centre.
    check_only({"series", 3});
    // This bound is about 3933, well above the centre at 4080, so a layout that dropped the sign
    // of the angle would not pass.
    EXPECT_TRUE(lay_out(10, 150, position_top));
    EXPECT_LT(picture("Lm_74", 0).Top, 4080 - 20 * 7.283 - 1);

    // A CRT layout fits even above the top of the side view.
    check_only({"series", 0});
    // The rise alone is about 20 x 400 x tan 30 degrees = 4619 twips, more than the 4080 between
    // the top of the side view and the screen's centre. A fixed panel drawing would be refused
    // here.
    EXPECT_TRUE(lay_out(-30, 400, position_top));
    EXPECT_LT(picture("Lm_09", 0).Top, fit_top_y);
}

TEST_F(Layout, ABottomProjectorBelowItsCapLiftsTheScreen)
{
    Throw& w = window();
    check_only({"series", 0});
    screen(60);
    // Top = 4080 + 20 (d t - 4) with t = tan(angle): solve for the cap 4380 and 80 below it.
    const double t_cap = (300.0 / 20 + 4) / 100;
    const double angle_cap = std::atan(t_cap) / state().deg_to_rad;
    EXPECT_TRUE(lay_out(angle_cap, 100, position_bottom));
    // The angle has gone through atan and tan, so the result meets the cap only within a small
    // tolerance.
    EXPECT_NEAR(picture("Lm_09", 2).Top, 4380, 0.01);
    EXPECT_EQ(state().screen_center_y, 4080);

    // With a tangent of 0.23 the uncapped Top would be 4080 + 20 x (23 - 4) = 4460.
    const double angle_low = std::atan((380.0 / 20 + 4) / 100) / state().deg_to_rad;
    EXPECT_TRUE(lay_out(angle_low, 100, position_bottom));
    EXPECT_EQ(picture("Lm_09", 2).Top, 4380);
    // The picture stops at 4380, and the 80 twips it could not go down are taken off the centre
    // instead: 4080 - 80 = 4000. The distance between projector and screen centre stays the same
    // that way.
    EXPECT_EQ(state().screen_center_y, 4000);
    EXPECT_EQ(w.screen_pic.Y1, 3400);
    EXPECT_EQ(w.screen_pic.Y2, 4600);
    EXPECT_EQ(w.line_TD.Y1, 4460);
    EXPECT_EQ(w.line_Vsize.Y1, 3400) << "the dimensions follow the lifted screen";
    EXPECT_EQ(w.line_Hcent.Y1, 4000);
    // The caption uses the lifted centre: (4680 - 4000) / 20 = 34.
    EXPECT_EQ(w.lblHcent.Caption(), "34");
}

TEST_F(Layout, AFixedPanelPictureAboveTheTopDoesNotFit)
{
    Throw& w = window();
    check_only({"mxrf644", 2});  // its near floor picture is centred on the screen
    // Half of this height is the 10 in the sum below. It is set by hand so that the result does
    // not depend on the size of the real drawing.
    picture("lm_644", slot_near_ceiling).Height = 20;
    // Marker values. They are still there after a refused layout, which shows that it returned
    // before it reached the dimensions.
    w.line_Vsize.Y1 = 1234;
    w.line_TD.Visible = true;
    screen(371.1f);  // H 7422: the picture's Top is 4680 - 3711 - 10 = 959
    EXPECT_FALSE(lay_out(0, 100, position_top));
    EXPECT_EQ(picture("lm_644", slot_near_floor).Top, 959);
    EXPECT_FALSE(w.screen_pic.Visible);
    EXPECT_EQ(w.line_Vsize.Y1, 1234) << "nothing after the failed test ran";
    EXPECT_TRUE(w.line_TD.Visible);

    // H is 7420 now and Top comes to 4680 - 3710 - 10 = 960. The limit itself still fits, one twip
    // above it does not.
    screen(371);
    EXPECT_TRUE(lay_out(0, 100, position_top));
    EXPECT_EQ(picture("lm_644", slot_near_floor).Top, 960);
    EXPECT_TRUE(w.screen_pic.Visible);
    EXPECT_FALSE(w.line_TD.Visible);
    EXPECT_FALSE(w.line_flr_proj.Visible);

    // At scale 1 the drawing is finished anyway, and still reported as not fitting.
    screen(8000);
    EXPECT_FALSE(lay_out(0, 100, position_top, 1));
    EXPECT_TRUE(w.screen_pic.Visible);
    EXPECT_EQ(w.line_Vsize.Y1, w.screen_pic.Y1);
}

// The input starts with throw distance, screen height and aspect ratio. The last two numbers,
// where given, are choices that select a formula for some models. The offset is in inches.
struct OffsetCase {
    ItemRef item;
    OffsetInput input;
    float offset;
};

TEST(VerticalOffsets, FirstMatchingRowGivesTheOffset)
{
    // Results are compared exactly, so the expected formulas must round as the code does.
    // double(0.3f) keeps the error of the float: with plain 0.3 the sum 30 - 30 + 8.625 would end
    // on a different float. The rows divided by 25.4 are worked out in millimetres, such as (100 /
    // 1.26 x 9.5 + 83.3) / 25.4 = 32.96. The last two rows find no row of their own and get the
    // common offset.
    const OffsetCase cases[] = {
        {{"mxr844", 0}, {100, 60, 1.3333334f}, 37.428925f},
        {{"tgnuy744", 0}, {100, 60, 1.3333334f, -1, 0}, 10.624999f},
        {{"tgnuy744", 0}, {100, 60, 1.3333334f, -1, 1}, static_cast<float>(100 * double(0.3f) - 30 + 8.625)},
        {{"tgnuy744", 0}, {100, 60, 1.3333334f, -1, -1}, static_cast<float>(100 * double(0.3f) - 30 + 8.625)},
        {{"mxrf644", 2}, {100, 60}, 5.35f},
        {{"mxra344", 0}, {100, 60, 1.3333334f, -1}, static_cast<float>((100 / 1.26 * 9.5 + 83.3) / 25.4)},
        {{"mxra344", 0}, {100, 60, 1.3333334f, 1}, static_cast<float>((100 / 1.26 * 9.5 + 83.3) / 25.4)},
        {{"mxra344", 0}, {100, 60, 1.3333334f, 3}, static_cast<float>((100 / 1.31 * 9.5 + 83.3) / 25.4)},
        // The float of 1.4 takes the second formula; 4:3 and 5:4 the first, 16:9 the second.
        {{"mxrna74", 0}, {100, 60, 1.4f}, static_cast<float>((100 / 0.8788 * 5.516 + 93.3) / 25.4)},
        {{"mxrna74", 0}, {100, 60, 1.25f}, static_cast<float>((100 / 0.724 * 5.516 + 93.3) / 25.4)},
        {{"mxr144", 0}, {100, 60, 1.7777778f}, static_cast<float>(100 / 34.323 * 11 + 4.37)},
        {{"mxr144", 0}, {100, 60, 1.3333334f}, static_cast<float>(100 / 28.045 * 11 + 4.37)},
        {{"mxrfx74ni", 1}, {100, 60, 1.3333334f}, static_cast<float>((100 / 1.10866 * 8.45 + 99.5) / 25.4)},
        {{"veskar", 2}, {100, 60}, static_cast<float>(100.0 / 5 * 3 / 4 + 4.39)},
        {{"mxr144", 1}, {100, 60}, 37.428925f},
        {{"mxrna5", -1}, {100, 60}, 37.428925f},
    };
    for (const OffsetCase& c : cases)
        EXPECT_EQ(vertical_offset(c.item, c.input), c.offset) << c.item.menu << " " << c.item.index;
}

TEST_F(Layout, RaisedScreensAndTheirPictures)
{
    Throw& w = window();
    screen(60);

    check_only({"mxr844", 0});  // not raised: the screen stays on the floor in the top position
    EXPECT_TRUE(lay_out(0, 100, position_top));
    EXPECT_EQ(state().screen_center_y, 4080);
    // The offset for this model at throw 100 is 37.428925 inches, and 4080 - 20 x 37.428925 =
    // 3331.42.
    EXPECT_FLOAT_EQ(picture("Image2", slot_near_ceiling).Top, 3331.4214f);
    EXPECT_EQ(picture("Image2", slot_far_ceiling).Top, picture("Image2", slot_near_ceiling).Top);
    // The floor picture takes no offset and simply stands with its lower edge on the floor.
    EXPECT_EQ(picture("Image2", slot_near_floor).Top, 4680 - picture("Image2", slot_near_floor).Height);

    check_only({"tgnuy744", 0});
    // The offset of this model depends on this choice, so it is set before the layout: 10.625
    // inches are 212 whole twips, and 4080 - 212 = 3868.
    state().sxga_choice = 0;
    EXPECT_TRUE(lay_out(0, 100, position_top));
    EXPECT_EQ(state().screen_center_y, 3868);
    EXPECT_EQ(w.screen_pic.Y1, 3268);

    check_only({"mxrf644", 2});
    EXPECT_TRUE(lay_out(0, 100, position_bottom));
    // In the bottom position the centre is counted from the floor, 4680 - 20 x 5.35 = 4573, and
    // half the screen's height plays no part.
    EXPECT_EQ(state().screen_center_y, 4573) << "the position, not the model, raises it";
    EXPECT_TRUE(lay_out(0, 100, position_top));
    EXPECT_EQ(state().screen_center_y, 4080);
    check_only({"mxrf644", 3});
    EXPECT_TRUE(lay_out(0, 100, position_top));
    // Index 3 is raised in the top position too, but there the 107 twips count from the usual
    // centre at 4080.
    EXPECT_EQ(state().screen_center_y, 4080 - 107);

    // The raise reads the window's position field, not the argument.
    check_only({"mxrm9444", 5});
    w.position_mode = position_bottom;
    EXPECT_TRUE(w.place_vertically(0, 100, position_center, 20));
    // The argument says center while the field says bottom, and the result is the bottom one, 122
    // twips above the floor.
    EXPECT_EQ(state().screen_center_y, 4680 - 122);
    check_only({"mxrgy744", 7});
    EXPECT_TRUE(lay_out(0, 100, position_top));
    EXPECT_EQ(state().screen_center_y, 4080 - 122);

    // A centre-height placement never fails, however high the screen stands.
    check_only({"mxrm344", 0});
    // 2000 inches are 40000 twips at this scale, which puts the centre at 4680 - 20000 = -15320,
    // far above the limit.
    screen(2000);
    // A marker, so that a layout that never wrote the Top cannot pass.
    picture("img344", slot_near_floor).Top = 111;
    EXPECT_TRUE(lay_out(0, 100, position_center));
    EXPECT_FLOAT_EQ(picture("img344", slot_near_floor).Top, static_cast<float>(state().screen_center_y - 20 * 2.06));
    EXPECT_EQ(picture("img344", slot_far_ceiling).Top, picture("img344", slot_near_floor).Top);
}

TEST_F(Layout, TheFitLoopHalvesTheScaleUntilTheDrawingFits)
{
    Throw& w = window();
    // The default model on its largest 4:3 screen: its ceiling picture rises above the top.
    double_click(w.txtAspect);
    // The rest relies on the 4:3 screen, so the test stops here if the double click did not bring
    // it.
    ASSERT_EQ(w.txtAspect.Text(), "1.33");
    type_and_enter(w.Text1(14), "300");
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_LT(w.drawing_scale, 20);
    EXPECT_TRUE(w.screen_pic.Visible);
    // The last attempt has to satisfy the same limit that made the earlier ones fail.
    EXPECT_GE(w.ProjectorPictures("fx744")(slot_near_ceiling).Top, fit_top_y);
    // The rulers must follow the scale finally used. At scale 10, for example, the first distance
    // reads 20 / 10 x 60 = 120.
    EXPECT_EQ(w.Label1(1).Caption(), std::to_string(to_int32_checked(20.0 / w.drawing_scale * 60)));
}

TEST_F(Layout, PicturesAndDimensionStartsOfEachModel)
{
    Throw& w = window();
    check_only({"series", 1});
    w.position_mode = position_center;
    // The picture gets easy numbers for left, top, width and height. From these the projector line
    // starts at 3000 + 390 = 3390, below the picture and 190 to its left, and the ceiling line
    // starts at the picture's top, another 400 to the left.
    place(picture("lm_L24", 1), 4000, 3000, 735, 390);
    // A picture of another model is left visible on purpose, as showing one picture has to hide
    // the others.
    picture("Lm_09", 0).Visible = true;
    w.show_projector_picture();
    EXPECT_TRUE(picture("lm_L24", 1).Visible);
    EXPECT_FALSE(picture("lm_L24", 0).Visible);
    EXPECT_FALSE(picture("Lm_09", 0).Visible);
    EXPECT_EQ(w.line_flr_ceiling.Y1, 3000);
    EXPECT_EQ(w.line_flr_proj.Y1, 3390);
    EXPECT_EQ(w.line_flr_proj.X1, 3810);
    EXPECT_EQ(w.line_flr_ceiling.X1, 3410);
    EXPECT_EQ(w.fraThrow(1).Caption, "KRT-L24V");

    // A position no picture has shows none and leaves the starts.
    w.position_mode = position_special;
    w.show_projector_picture();
    EXPECT_FALSE(picture("lm_L24", 1).Visible);
    // Still the start from the call before, because without a picture there is nothing to measure
    // from.
    EXPECT_EQ(w.line_flr_proj.X1, 3810);

    // left is the picture whose left edge places the projector line, reference is the one whose
    // lower edge starts the ceiling line, and offset is the distance between the two lines. The
    // two pictures can differ, as in the mxrm9444 row.
    struct ReferenceCase { ItemRef item; std::int16_t position; const char* array; int left, reference; float offset; };
    const ReferenceCase cases[] = {
        {{"mxrzm94", 3}, position_top, "zm54", 0, 0, 700},
        {{"mxrzm94", 3}, position_center, "zm54", 1, 1, 700},
        {{"mxrzm14", 1}, position_top, "zm14", 0, 0, 550},
        {{"mxrzm14", 2}, position_top, "zm14", 0, 0, 700},
        {{"mxrm344", 2}, position_center, "img344", 1, 1, 550},
        {{"mxrta74", -1}, position_center, "ta74", 1, 1, 700},
        {{"mxrgy744", 7}, position_center, "lm_m9444", 1, 1, 550},
        {{"mxrgy744", 7}, position_top, "lm_m9444", 0, 0, 550},
        {{"tgnuy744", 1}, position_center, "lm_uy744", 0, 0, 700},
        {{"mxrm9444", 1}, position_top, "lm_m9444", 0, 1, 700},
        {{"mxr844", 3}, position_bottom, "Image2", 0, 0, 550},
    };
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(std::string(c.item.menu) + " " + std::to_string(c.item.index));
        check_only(c.item);
        w.position_mode = c.position;
        ControlArray<Image>& p = w.ProjectorPictures(c.array);
        // The pictures share no edge, so taking the wrong one changes the result. For the mxrm9444
        // row the lines start at x = 3000 - 190 = 2810 and 2810 + 700 = 3510, with y = 4500 + 120
        // = 4620.
        place(p(0), 3000, 2000, 300, 100);
        place(p(1), 3500, 4500, 320, 120);
        // Set to a height that neither picture gives, so that a start left unwritten is noticed.
        w.line_flr_ceiling.Y1 = 1000;
        w.show_projector_picture();
        EXPECT_EQ(w.line_flr_proj.X1, p(c.left).Left - 190);
        EXPECT_EQ(w.line_flr_ceiling.Y1, p(c.reference).Top + p(c.reference).Height);
        EXPECT_EQ(w.line_flr_ceiling.X1, w.line_flr_proj.X1 + c.offset);
    }
}

TEST(ProjectorCaptions, TheFrameAndLensCaptionsComeFromTheirOwnTable)
{
    // An empty lens means the model has no lens caption of its own, which is different from an
    // empty text.
    struct CaptionCase { ItemRef item; const char* model; std::optional<const char*> lens; };
    const CaptionCase cases[] = {
        {{"series", 3}, "KRT-74MMV/KRT-F94E/F99Q/B", std::nullopt},
        {{"mxrgm84", 2}, "MXR-GM87", "MXRW-JQ747"},
        {{"mxrgm84", 0}, "MXR-GM87/GM89", "Standard Zoom Lens"},
        {{"mxrzm94", 2}, "MXR-ZM97/57", "MXRW-JQ747"},
        {{"mxrgy744", 5}, "MXR-GY774", "MXRW-5484"},
        {{"mxrfx744", -1}, "MXR-FX744", "Standard Zoom Lens"},
    };
    for (const CaptionCase& c : cases) {
        const auto captions = projector_captions(c.item);
        // Ends the test when a model has no captions, since the lines below read through the
        // pointer.
        ASSERT_TRUE(captions) << c.item.menu;
        EXPECT_EQ(captions->model, c.model);
        EXPECT_EQ(captions->lens.has_value(), c.lens.has_value()) << c.item.menu;
        if (c.lens && captions->lens) {
            EXPECT_EQ(*captions->lens, *c.lens);
        }
    }
    // With no model checked there are no captions at all.
    EXPECT_FALSE(projector_captions(std::nullopt));
}

TEST_F(Layout, ACrtModelKeepsTheLensCaptionOfThePreviousModel)
{
    Throw& w = window();
    EXPECT_EQ(w.lblLens.Caption(), "Standard Zoom Lens");
    check_only({"series", 4});
    w.show_projector_picture();
    // The frame caption changes with the model, but a CRT row carries no lens, so the lens label
    // is not written.
    EXPECT_EQ(w.fraThrow(1).Caption, "KRT-L04E");
    EXPECT_EQ(w.lblLens.Caption(), "Standard Zoom Lens");

    w.clear_model_menus();
    w.fraThrow(1).Caption = "kept";
    w.show_projector_picture();
    // With no model checked the frame caption is left alone as well.
    EXPECT_EQ(w.fraThrow(1).Caption, "kept");
}

}  // namespace
}  // namespace lumetra::testing
