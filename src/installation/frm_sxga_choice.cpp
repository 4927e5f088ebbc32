/*
 * Builds a fixed dialog that asks how a 4:3 screen is used and leaves the answer in the shared
 * sxga_choice. The constructor places the two drawings, their legends and the buttons, then
 * connects the handlers. Each button handler stores its answer before it unloads the form, so the
 * answer outlives the window.
 */
#include "installation/frm_sxga_choice.h"

#include "app/common.h"
#include "app/program.h"
#include "installation/installation_types.h"

namespace lumetra {

namespace {

constexpr Color light_cyan = rgb(192, 255, 255);
constexpr Color light_yellow = rgb(255, 255, 192);

// Solid fill and an opaque background make a shape hide what lies behind it, which the layered
// drawings rely on.
void paint(Shape& shape, Color fill)
{
    shape.shape = ShapeKind::rectangle;
    shape.fill_style = FillStyle::solid;
    shape.FillColor = fill;
    shape.BackTransparent = false;
    shape.BackColor = fill;
    shape.BorderColor = colors::black;
}

// The transparent background lets the colour of the shape under a caption show through.
void caption(Label& label, const char* text)
{
    label.set_caption(text);
    label.WordWrap = true;
    label.BackTransparent = true;
}

}  // namespace

frmSXGAChoice::frmSXGAChoice(Program& program)
    : Form(program.desktop(), "frmSXGAChoice"),
      lblInstructions(*this, "lblInstructions"),
      shpOverflowImage(*this, "shpOverflowImage"),
      shpLeftScreen(*this, "shpLeftScreen"),
      lblLeftCaption(*this, "lblLeftCaption"),
      shpRightScreen(*this, "shpRightScreen"),
      shpSxgaImage(*this, "shpSxgaImage"),
      shpXgaImage(*this, "shpXgaImage"),
      lblRightCaption(*this, "lblRightCaption"),
      fraLegend(*this, "fraLegend", {0, 1}),
      shpLegend(*this, "shpLegend", {0, 1, 2, 3, 4}),
      lblLegend(*this, "lblLegend", {0, 1, 2, 3, 4}),
      cmdAspectMode(*this, "cmdAspectMode", {0, 1}),
      cmdCancel(*this, "cmdCancel"),
      program_(program)
{
    Caption = "5:4 and 4:3 Aspect Ratio Support";
    border_style = BorderStyle::fixed_dialog;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    Width = 6495;
    // Taller than the first design, so that the instruction and the overflow
    // legend show whole in the fonts they are drawn with.
    Height = 4920;

    place(lblInstructions, 120, 120, 6255, 615);
    caption(lblInstructions,
            "Please select the installation configuration you are using with the MXR-GY744 by clicking on the "
            "appropriate button.  For more information, please refer to your Operation Manual.");

    // Drawn back to front: the overflowing image, then the screen over its middle.
    place(shpOverflowImage, 480, 750, 1995, 1605);
    paint(shpOverflowImage, light_cyan);
    // The image spans 750 to 2355 and the screen 810 to 2310, so 60 units of overflow stay visible
    // above and 45 below.
    place(shpLeftScreen, 480, 810, 1995, 1500);
    paint(shpLeftScreen, colors::white);
    place(lblLeftCaption, 600, 1260, 1755, 600);
    caption(lblLeftCaption, "4:3 screen installed for use with 4:3 aspect ratio sources.");
    lblLeftCaption.alignment = Alignment::center;

    place(shpRightScreen, 3990, 810, 1995, 1500);
    paint(shpRightScreen, colors::white);
    // The proportions carry the meaning: 1875 by 1500 is exactly 5:4, and the 1410 height of the
    // inner image brings it close to 4:3. Changing one size alone would falsify the drawing.
    place(shpSxgaImage, 4050, 810, 1875, 1500);
    paint(shpSxgaImage, light_cyan);
    place(shpXgaImage, 4050, 855, 1875, 1410);
    paint(shpXgaImage, light_yellow);
    place(lblRightCaption, 4110, 1260, 1755, 600);
    caption(lblRightCaption, "4:3 screen installed for use with 5:4 aspect ratio SXGA source.");
    lblRightCaption.alignment = Alignment::center;

    place(fraLegend(0), 480, 2430, 1980, 1485);
    place(fraLegend(1), 3960, 2430, 1980, 1485);
    struct LegendRow {
        int frame;
        float top, text_height;
        Color fill;
        const char* text;
    };
    // A row's position is the item index in both shpLegend and lblLegend, so the table, the loop
    // bound and the two control arrays must change together.
    const LegendRow legend[] = {
        {0, 300, 255, colors::white, "Screen"},
        {0, 660, 780, light_cyan, "5:4 image overflow* (Mode available to show entire image.)"},
        {1, 300, 255, colors::white, "Screen"},
        {1, 660, 255, light_yellow, "4:3 image"},
        {1, 1020, 255, light_cyan, "5:4 image"},
    };
    for (int i = 0; i <= 1; ++i) fraLegend(i).Caption = "Legend";
    for (int i = 0; i <= 4; ++i) {
        const LegendRow& row = legend[i];
        // Positions count from the containing frame, which is why the same offsets of 120 and 480
        // serve both legends.
        shpLegend(i).set_container(&fraLegend(row.frame));
        place(shpLegend(i), 120, row.top, 255, 195);
        paint(shpLegend(i), row.fill);
        lblLegend(i).set_container(&fraLegend(row.frame));
        // Starting 30 higher centres a one-line text of height 255 on its swatch of height 195:
        // for top 300 they span 270 to 525 and 300 to 495.
        place(lblLegend(i), 480, row.top - 30, 1380, row.text_height);
        caption(lblLegend(i), row.text);
    }

    place(cmdAspectMode(0), 480, 4020, 1935, 375);
    cmdAspectMode(0).Caption = "4:3 screen for 4:3 image";
    place(cmdAspectMode(1), 3960, 4020, 1935, 375);
    cmdAspectMode(1).Caption = "4:3 screen for 5:4 image";
    place(cmdCancel, 5520, 4500, 855, 375);
    cmdCancel.Caption = "&Cancel";
    cmdCancel.Cancel = true;  // Escape answers as Cancel does

    on_load = [this] { Form_Load(); };
    // The index is captured by value, since the loop variable is gone by the time a button is
    // clicked.
    for (int i = 0; i <= 1; ++i) cmdAspectMode(i).on_click = [this, i] { cmdAspectMode_Click(i); };
    cmdCancel.on_click = [this] { cmdCancel_Click(); };
    // It has no close box; a window manager's close still must not leave an old answer behind.
    on_query_unload = [this](std::int16_t&, UnloadReason reason) {
        // Only a close by the user is turned into a cancel, so a choice stored by a button is not
        // overwritten when the form unloads for another reason.
        if (reason == UnloadReason::user_close) program_.state.sxga_choice = sxga_cancelled;
    };
}

void frmSXGAChoice::Form_Load()
{
    center_form(*this);
}

void frmSXGAChoice::cmdAspectMode_Click(int index)
{
    // The button index is itself the answer: 0 for the 4:3 image, 1 for the 5:4 image. Reordering
    // the buttons would change what the stored value means.
    program_.state.sxga_choice = static_cast<std::int16_t>(index);
    unload();
}

void frmSXGAChoice::cmdCancel_Click()
{
    program_.state.sxga_choice = sxga_cancelled;
    unload();
}

}  // namespace lumetra
