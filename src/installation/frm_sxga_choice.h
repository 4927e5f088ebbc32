#pragma once

#include "platform/control.h"
#include "platform/form.h"

namespace lumetra {

class Program;

// The 4:3/5:4 question: how a 4:3 screen is used with the two models that can show
// a 5:4 image. Loaded for each modal showing; its buttons leave the answer in
// `sxga_choice` and unload it.
class frmSXGAChoice : public Form {
public:
    explicit frmSXGAChoice(Program& program);

    Label lblInstructions;

    // Left: the 5:4 image overflows the 4:3 screen above and below.
    Shape shpOverflowImage;
    Shape shpLeftScreen;
    Label lblLeftCaption;

    // Right: the 5:4 image inside the screen, the 4:3 image inside that.
    Shape shpRightScreen;
    Shape shpSxgaImage;
    Shape shpXgaImage;
    Label lblRightCaption;

    // Legend boxes and texts: 0, 1 in the left frame; 2, 3, 4 in the right one.
    ControlArray<Frame> fraLegend;
    ControlArray<Shape> shpLegend;
    ControlArray<Label> lblLegend;

    ControlArray<CommandButton> cmdAspectMode;
    CommandButton cmdCancel;

    void Form_Load();
    void cmdAspectMode_Click(int index);
    void cmdCancel_Click();

private:
    Program& program_;
};

}  // namespace lumetra
