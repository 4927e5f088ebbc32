/*
 * Calls the drawing helpers on a recording printer and reads back what they drew, and checks the
 * repair of the default printer entry. The fixture owns a scripted desktop, and its printer
 * appends one record per drawing call to ops, so a test calls a helper and then looks at the last
 * record or the count. Printer settings such as colour, fill and font carry over from one call to
 * the next, which the tests use to tell what a helper sets from what it leaves to its caller. The
 * placement and printer entry arithmetic runs from tables, and a second fixture adds a landscape
 * scale for playing pictures.
 */
#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/scripted_desktop.h"
#include "printing/metafile_pictures.h"
#include "printing/print_primitives.h"

namespace lumetra {
namespace {

// The recording printer measures a character as size x 10 twips wide and a line
// as size x 25 twips high; these tests keep its twips scale.
class Primitives : public ::testing::Test {
protected:
    Primitives() { printer.FontSize = 10; }
    // Declared first because printer and form are bound to it, and members are initialised in the
    // order of declaration.
    ScriptedDesktop desktop;
    RecordingPrinter& printer = desktop.recording_printer;
    Form form{desktop, "window"};
    // Needs at least one record: back() on an empty vector is undefined.
    const PrintOp& last() const { return printer.ops.back(); }
};

TEST_F(Primitives, ABoxIsWhiteWithItsTextCentredForTextsAndGreyForTheRest)
{
    TextBox title(form, "title");
    place(title, 1000.4f, 500, 2000, 300);
    title.set_text("Plan");
    print_control_box(printer, title, 100, 50, "");
    ASSERT_EQ(printer.ops.size(), 2u);
    const PrintOp& box = printer.ops[0];
    EXPECT_EQ(box.op, "box");
    EXPECT_EQ(box.x1, 1100) << "rounded after the offset";
    EXPECT_EQ(box.y1, 550);
    EXPECT_EQ(box.x2, 3100);
    EXPECT_EQ(box.fill, std::nullopt) << "the fill style is the caller's";
    EXPECT_EQ(box.color, colors::window_text);
    const PrintOp& text = printer.ops[1];
    EXPECT_EQ(text.text, "Plan");
    // 800 twips remain on each side of the 400 wide text, so it starts at 1900; vertically 25
    // remain, so at 575.
    EXPECT_FLOAT_EQ(text.x1, 1100 + (2000 - 400) / 2.0f);
    EXPECT_FLOAT_EQ(text.y1, 550 + (300 - 250) / 2.0f);
    // The white is set even while the fill style leaves the box unfilled; it takes effect once a
    // caller chooses a solid style.
    EXPECT_EQ(printer.FillColor, colors::white);

    // From here a box record carries its fill colour. The two records of the title box stay, so
    // the frame's box is ops[2].
    printer.FillStyle = fill_styles::solid;
    Frame frame(form, "frame");
    place(frame, 0, 0, 3000, 1000);
    frame.Caption = "Page";
    print_control_box(printer, frame, 0, 0, "");
    EXPECT_EQ(printer.ops[2].fill, 0xE0E0E0u);
    EXPECT_EQ(last().text, "Page");
    EXPECT_FLOAT_EQ(last().x1, 1500 - 200);
    EXPECT_FLOAT_EQ(last().y1, 125) << "half a text height below the top edge";

    CommandButton button(form, "button");
    place(button, 0, 0, 500, 200);
    // The caption is there to show that a button's own text is left out: one record is added, not
    // two.
    button.Caption = "<";
    const auto before = printer.ops.size();
    print_control_box(printer, button, 0, 0, "");
    EXPECT_EQ(printer.ops.size(), before + 1) << "a grey box without text";
    EXPECT_EQ(last().fill, 0xE0E0E0u);

    Label wide(form, "wide");
    place(wide, 0, 0, 100, 100);
    wide.set_caption("far too long");
    // The text passed in replaces the caption. Its 10 characters are 1000 wide in a box of 100, so
    // it starts at (100 - 1000) / 2 = -450.
    print_control_box(printer, wide, 0, 0, "given text");
    EXPECT_EQ(last().text, "given text");
    EXPECT_LT(last().x1, 0) << "a text wider than its box runs over both sides";
}

TEST_F(Primitives, LabelsAndLinesTakeTheWindowTextColourAndTransparentText)
{
    // Both settings start out wrong, so the checks below prove that the helper sets them even when
    // the caption is empty.
    printer.set_FontTransparent(false);
    printer.ForeColor = colors::red;
    Label empty(form, "empty");
    print_label(printer, empty, 100, 200);
    EXPECT_TRUE(printer.ops.empty()) << "an empty caption prints nothing";
    EXPECT_TRUE(printer.FontTransparent());
    EXPECT_EQ(printer.ForeColor, colors::window_text);
    EXPECT_EQ(printer.CurrentY, 200 + 250) << "Print still went to the next line";

    Label size(form, "lblVsize");
    size.set_caption("60\"");
    Line line(form, "line_Vsize");
    // X2 differs from X1 on purpose: centring on the middle of the line would give 950, centring
    // on X1 gives 850. The height does use the middle, (400 + 2400) / 2 = 1400.
    line.X1 = 1000, line.X2 = 1200, line.Y1 = 400, line.Y2 = 2400;
    printer.ForeColor = colors::red;
    print_dimension_label(printer, size, line);
    EXPECT_FLOAT_EQ(last().x1, 1000 - 150) << "centred on X1 alone";
    EXPECT_FLOAT_EQ(last().y1, 1400 - 125);
    EXPECT_EQ(last().color, colors::window_text);

    printer.DrawStyle = draw_styles::dot;
    print_line(printer, line);
    EXPECT_EQ(last().op, "line");
    EXPECT_EQ(last().style, draw_styles::dot) << "the caller's style";
    EXPECT_EQ(last().y2, 2400);
}

// An empty optional means the entry is left alone. The modem's name is matched in either letter
// case and anywhere within the part that is read.
TEST(DefaultPrinterEntry, LosesItsLastCharacterOnlyForAFaxModem)
{
    struct Case {
        std::string entry;
        std::optional<std::string> restored;
    };
    // The entry of 308 characters comes back with 8 + 246 = 254, which fits reading 255 characters
    // and dropping the last.
    const Case cases[] = {
        {"Laser,ps,LPT1:", std::nullopt},
        {"", std::nullopt},
        {"Fax,FAXMODEM,COM1:x", "Fax,FAXMODEM,COM1:"},
        {"fax,FaxModem", "fax,FaxMode"},
        {"faxmodem" + std::string(300, 'x'), "faxmodem" + std::string(246, 'x')},
        {std::string(260, 'a') + "faxmodem", std::nullopt},  // beyond what is read
    };
    for (const Case& c : cases) EXPECT_EQ(restored_default_printer_entry(c.entry), c.restored) << c.entry;
}

TEST(DefaultPrinterEntry, IsWrittenBackToTheDesktopsOwnProfileOrReported)
{
    ScriptedDesktop desktop;
    desktop.profile["windows|device"] = "Fax,faxmodem,COM1:";
    restore_default_printer(desktop);
    EXPECT_EQ(desktop.profile["windows|device"], "Fax,faxmodem,COM1");
    EXPECT_TRUE(desktop.boxes.empty());

    desktop.profile_read_only = true;
    // The entry still names the fax modem after the first call, so this call has something to
    // write and meets the read-only profile.
    restore_default_printer(desktop);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, "Could not restore your default printer.\r\nPlease do so manually via the Control Panel");
    EXPECT_EQ(desktop.boxes[0].title, "Problem detected");
    EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::exclamation);
    EXPECT_EQ(desktop.profile["windows|device"], "Fax,faxmodem,COM1");
}

TEST(PicturePlacement, FollowsThePrintersScaleAndResolution)
{
    struct Case {
        float left, top, width, height;
        std::int32_t W, H, HR, VR;
        PicturePlacement expected;
    };
    // The margins are 0.038 of the horizontal and 0.028 of the vertical resolution. In the last
    // row 5000 / 10000 x 80000 + 3040 = 43040 and 4000 / 8000 x 60000 + 1680 = 31680.
    const Case cases[] = {
        {0, 0, 1000, 500, 10000, 8000, 3150, 2400, {120, 67, 315, 150}},           // the margins alone: 119.7, 67.2
        {10000, 0, 10000, 8000, 10000, 8000, 3150, 2400, {3270, 67, 3150, 2400}},  // one width further right
        {5000, 4000, 2500, 2000, 10000, 8000, 80000, 60000, {43040, 31680, 20000, 15000}},  // beyond 16 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(picture_placement(c.left, c.top, c.width, c.height, c.W, c.H, c.HR, c.VR), c.expected) << c.left << " " << c.HR;
    EXPECT_EQ(enlarged_extent(315, 150), (DevicePair{331, 158})) << "330.75 and 157.5, halves to even";
    EXPECT_EQ(enlarged_extent(10, 30), (DevicePair{10, 32})) << "10.5 to 10, 31.5 to 32";
    // Both axes use 3150 / 10000 = 0.315 pixels per unit, so 500 gives 157.5; the 5 % go to the
    // height and not to the width.
    EXPECT_EQ(enhanced_picture_bounds(1000, 500, 10000, 3150), (LogicalRect{0, 5, 315, 165})) << "157.5 x 1.05 = 165.375";
}

// Uses the scale and resolution of the first placement row, so each image placed here lands at
// 120, 67 with 315 by 150 pixels.
class SideViewPicturePrinting : public Primitives {
protected:
    SideViewPicturePrinting()
    {
        // Set before the scale, because turning the sheet changes the scale's width and height
        // too.
        printer.set_Orientation(orientations::landscape);  // 3150 x 2400 pixels
        printer.set_ScaleLeft(-400);
        printer.set_ScaleTop(-200);
        printer.set_ScaleWidth(10000);
        printer.set_ScaleHeight(8000);
        for (Image* image : {&arrow, &arrow_v, &logo, &projector}) place(*image, 0, 0, 1000, 500);
        arrow.Picture = arrow_v.Picture = "arrow";
        logo.Picture = "logo";
        projector.Picture = "projector_floor";
        // Changing the orientation leaves a record of its own, which the tests must not take for
        // drawing.
        printer.ops.clear();
    }
    Image arrow{form, "imgArrow"}, arrow_v{form, "imgArrow_V"}, logo{form, "Image3"};
    ControlArray<Image> lm_m9444{form, "lm_m9444", {0, 1, 2, 3}};
    Image projector{form, "Image2"};
    // The projector picture is left out of this set, and that is what gets it the 5 % enlargement.
    SideViewPictures known{&arrow, &arrow_v, &logo, &lm_m9444};
};

TEST_F(SideViewPicturePrinting, EachRoutinePlaysIntoTheComputedRectangleAndLeavesTheDeviceContextAsItWas)
{
    // An unusual mapping tells restoring the previous state apart from resetting to defaults.
    printer.set_map_mode(map_modes::text);
    printer.set_viewport_extent(3, 4);
    const DeviceMapping before = printer.mapping();

    print_metafile(printer, arrow, known);
    EXPECT_EQ(last().text, "arrow");
    EXPECT_EQ(last().x1, 120);
    EXPECT_EQ(last().y1, 67);
    EXPECT_EQ(last().x2, 315) << "the arrow's own size";
    EXPECT_EQ(last().y2, 150);
    EXPECT_FALSE(last().keep_aspect) << "the arrows are stretched";
    EXPECT_EQ(printer.mapping(), before);

    print_metafile(printer, projector, known);
    EXPECT_EQ(last().x2, 331) << "5 % larger";
    EXPECT_EQ(last().y2, 158);
    EXPECT_TRUE(last().keep_aspect);

    print_metafile(printer, logo, known);
    EXPECT_EQ(last().x2, 315);

    print_enh_metafile(printer, logo, known);
    EXPECT_FLOAT_EQ(last().y1, 67 + 5);
    EXPECT_FLOAT_EQ(last().x2, 315);
    EXPECT_FLOAT_EQ(last().y2, 165 - 5) << "the bounds' height follows the horizontal factor";

    // An element of the control array counts as a known picture as well, so it keeps its size.
    place(lm_m9444(2), 0, 0, 1000, 500);
    print_enh_metafile(printer, lm_m9444(2), known);
    EXPECT_FLOAT_EQ(last().x2, 315);

    print_enh_metafile(printer, projector, known);
    // The factor 331 / 315 is about 1.051: it widens 315 to 331 and moves the top offset from 5 to
    // about 5.25.
    EXPECT_NEAR(last().x2, 315 * 331 / 315.0, 1e-3);
    EXPECT_NEAR(last().y1, 67 + 5 * 331 / 315.0, 1e-3) << "isotropic: one factor for both axes";
    EXPECT_EQ(printer.mapping(), before);
}

}  // namespace
}  // namespace lumetra
