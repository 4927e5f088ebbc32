/*
 * Tests the recording printer itself, since the other printing tests trust its records. Scale,
 * pen, font, current point and device mapping are state kept between calls; a drawing call copies
 * the settings in force into a new record. The tests therefore change a setting, draw, and read
 * the last record. The mapping tests do the same for pictures, and the last one covers the file
 * names of numbered copies.
 */
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/scripted_desktop.h"

namespace lumetra {
namespace {

// 300 dpi, printable 8 x 10.5 inches portrait.
class PrinterObject : public ::testing::Test {
protected:
    RecordingPrinter printer;
    // Valid only once something has been recorded.
    const PrintOp& last() const { return printer.ops.back(); }
};

TEST_F(PrinterObject, StartsInTwipsOfThePrintableAreaAndSwapsThemForLandscape)
{
    EXPECT_FLOAT_EQ(printer.ScaleWidth(), 8 * 1440);
    EXPECT_FLOAT_EQ(printer.ScaleHeight(), 10.5f * 1440);
    printer.set_Orientation(orientations::landscape);
    EXPECT_FLOAT_EQ(printer.ScaleWidth(), 10.5f * 1440);
    // 10.5 inches at 300 dots make 3150 pixels and 8 inches make 2400. One inch is 1440 twips,
    // hence 300 pixels for 1440 units.
    EXPECT_EQ(printer.horizontal_resolution(), 3150);
    EXPECT_EQ(printer.vertical_resolution(), 2400);
    EXPECT_DOUBLE_EQ(printer.device_x(1440), 300);
}

TEST_F(PrinterObject, AUserScaleMapsEachAxisOnItsOwnAndTextStaysInPoints)
{
    // Measured before the scale changes, to compare the same text in both units.
    const float width_in_twips = printer.TextWidth("Title");
    const float height_in_twips = printer.TextHeight("Title");
    printer.set_ScaleLeft(-400);
    printer.set_ScaleTop(-200);
    printer.set_ScaleWidth(printer.ScaleWidth() / 2);  // half as many units across
    EXPECT_FLOAT_EQ(printer.ScaleHeight(), 10.5f * 1440) << "the other values stay";
    EXPECT_DOUBLE_EQ(printer.device_x(-400), 0);
    EXPECT_DOUBLE_EQ(printer.device_y(-200), 0);
    // The 2400 pixels across now hold 11520 / 2 = 5760 units, so 720 units to the right of the
    // left edge are 300 pixels.
    EXPECT_DOUBLE_EQ(printer.device_x(-400 + 720), 300);
    EXPECT_NEAR(printer.TextWidth("Title"), width_in_twips / 2, 1e-3) << "the same text in the new units";
    EXPECT_NEAR(printer.TextHeight("Title"), height_in_twips, 1e-3);

    printer.FontSize = 12;
    printer.Print("Title");
    EXPECT_EQ(last().font_size, 12) << "the font keeps its points";
    // A width of zero would leave nothing to divide the pixels by, so it is refused with an error.
    EXPECT_THROW(printer.set_ScaleWidth(0), RaisedError);
}

TEST_F(PrinterObject, DrawingCallsUseTheSettingsInForceAndMoveTheCurrentPoint)
{
    printer.ForeColor = 0x808080;
    printer.DrawWidth = 20;
    printer.DrawStyle = draw_styles::dash_dot;
    // Line takes two end points, while Box below takes a corner and a size: 100 + 50 = 150 and 200
    // + 60 = 260.
    printer.Line(10, 20, 30, 40);
    EXPECT_EQ(last().op, "line");
    EXPECT_EQ(last().color, 0x808080u);
    EXPECT_EQ(last().width, 20);
    EXPECT_EQ(last().style, draw_styles::dash_dot);
    EXPECT_EQ(printer.CurrentX, 30);
    EXPECT_EQ(printer.CurrentY, 40);

    printer.FillColor = colors::white;
    printer.Box(100, 200, 50, 60);
    EXPECT_FALSE(last().fill.has_value()) << "fill style transparent";
    printer.FillStyle = fill_styles::solid;
    printer.Box(100, 200, 50, 60);
    EXPECT_EQ(last().fill, colors::white);
    EXPECT_EQ(last().x2, 150);
    EXPECT_EQ(last().y2, 260);
    EXPECT_EQ(printer.CurrentX, 150);

    // Setting a point moves the current point too, which is why the text printed next stands at y
    // = 6.
    printer.PSet(5, 6);
    EXPECT_EQ(last().op, "point");
    EXPECT_EQ(last().width, 20);
    EXPECT_EQ(printer.CurrentY, 6);

    printer.CurrentX = 500;
    printer.Print("abc");
    EXPECT_EQ(last().x1, 500);
    EXPECT_EQ(last().y1, 6);
    EXPECT_EQ(printer.CurrentX, 0) << "the next line starts at the left edge";
    EXPECT_FLOAT_EQ(printer.CurrentY, 6 + printer.TextHeight("abc"));
    const auto drawn = printer.ops.size();
    printer.Print("");
    EXPECT_EQ(printer.ops.size(), drawn) << "an empty text draws nothing";
}

TEST_F(PrinterObject, TransparentTextIsTheBackgroundModeOfTheDeviceContext)
{
    EXPECT_TRUE(printer.FontTransparent());
    printer.set_FontTransparent(false);
    EXPECT_EQ(printer.background_mode(), background_modes::opaque);
    printer.Print("x");
    EXPECT_TRUE(last().opaque);
    // The setter returns the mode it replaces, so a caller can put it back. The font property and
    // this mode are two views of one state.
    EXPECT_EQ(printer.set_background_mode(background_modes::transparent), background_modes::opaque);
    EXPECT_TRUE(printer.FontTransparent());
}

TEST_F(PrinterObject, PicturesFillTheViewportOrTheirMappedBounds)
{
    printer.set_map_mode(map_modes::isotropic);
    printer.set_window_extent(100, 50);
    printer.set_viewport_origin(30, 40);
    printer.set_viewport_extent(105, 60);  // 1.05 across, 1.2 down: isotropic keeps 1.05
    // The bounds are left, top, right and bottom, so the height is 50 - 5 = 45, and both axes use
    // the smaller factor 1.05.
    printer.play_enhanced_picture("p", {0, 5, 100, 50});
    EXPECT_FLOAT_EQ(last().x1, 30);
    EXPECT_FLOAT_EQ(last().y1, 40 + 5 * 1.05f);
    // In a picture record x2 and y2 hold width and height, not the opposite corner: the right edge
    // is at 30 + 105.
    EXPECT_FLOAT_EQ(last().x2, 105);
    EXPECT_FLOAT_EQ(last().y2, 45 * 1.05f);
    EXPECT_FALSE(last().keep_aspect);

    // This call takes no bounds and records the whole viewport, 105 by 60.
    printer.play_picture("p");
    EXPECT_FLOAT_EQ(last().x2, 105);
    EXPECT_FLOAT_EQ(last().y2, 60);
    EXPECT_TRUE(last().keep_aspect) << "the isotropic mode keeps the picture's proportions";

    // Each axis now has its own factor, so the height becomes 45 x 1.2 = 54.
    printer.set_map_mode(map_modes::anisotropic);
    printer.play_enhanced_picture("p", {0, 5, 100, 50});
    EXPECT_FLOAT_EQ(last().y2, 45 * 1.2f);
}

TEST_F(PrinterObject, SettingsOutliveDocumentsAndAChangeOfPrinter)
{
    printer.DrawWidth = 20;
    printer.ForeColor = 0x808080;
    printer.FontName = "Arial";
    printer.FontSize = 12;
    printer.Line(0, 0, 1, 1);
    printer.EndDoc();
    printer.select_printer("Other");
    printer.PSet(0, 0);
    printer.EndDoc();
    EXPECT_EQ(printer.DeviceName(), "Other");
    const auto docs = printer.documents();
    ASSERT_EQ(docs.size(), 2u);
    // Second document, first sheet, first call: the pen set before the first document is still in
    // force.
    const PrintOp& first = docs[1][0][0];
    EXPECT_EQ(first.op, "point");
    EXPECT_EQ(first.width, 20);
    EXPECT_EQ(first.color, 0x808080u);
}

TEST(CopyNames, GoBeforeTheExtension)
{
    EXPECT_EQ(numbered_copy_name("/tmp/out.pdf", 2), "/tmp/out-2.pdf");
    // A dot in a folder name or at the start of a file name does not begin an extension, so the
    // number goes to the end.
    EXPECT_EQ(numbered_copy_name("/tmp/a.b/out", 3), "/tmp/a.b/out-3");
    EXPECT_EQ(numbered_copy_name("/tmp/.hidden", 2), "/tmp/.hidden-2");
    EXPECT_EQ(numbered_copy_name("C:\\docs\\plan.v2.pdf", 10), "C:\\docs\\plan.v2-10.pdf");
}

}  // namespace
}  // namespace lumetra
