#pragma once

#include <cstdint>

#include "calculator/screen_geometry.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/menu.h"

namespace lumetra {

class Program;

// The screen calculator: height, width, diagonal and aspect of the screen, in any
// unit, and the hand-over to the installation window.
class Screens : public Form {
public:
    explicit Screens(Program& program);

    Panel3D Panel3D5;
    ControlArray<lumetra::Label> Label;
    TextBox hite;
    TextBox Wid;
    TextBox diag;
    ControlArray<SpinButton> ScreenSpinner;
    lumetra::Label unitz;
    lumetra::Label Aspct;
    ControlArray<Shape> Screen;
    Shape Shape1;
    CommandButton Calc;
    Panel3D Panel3D4;
    Image Image1;
    CommandButton updatescrn;
    CommandButton cmdTest;
    CommandButton AspectChange;
    Timer Timer3;
    Image lm1, lm2, lm3;

    MenuItem mnuFile;
    MenuItem mnuOpenProject;
    MenuItem mnuFileSep;
    MenuItem mnuExit;
    MenuItem mnuOptions;
    MenuItem Ontop;
    MenuItem mnuToolTips;
    MenuItem mnuUnits;
    ControlArray<MenuItem> units;
    MenuItem mnuScreen;
    MenuItem mnuAspectRatio;
    ControlArray<MenuItem> size;
    MenuItem FigureAspect;
    MenuItem mnuMeasurement;
    MenuItem film;
    MenuItem vid;
    MenuItem hlp;
    MenuItem about;

    // Window state.
    std::int16_t determine_mode = 0;
    std::int16_t width_entered = 0, height_entered = 0, diagonal_entered = 0;
    std::int16_t icon_step = 0;

    // Geometry operations, also used by the other windows.
    void recompute_screen(std::int16_t index);
    // Recomputes from a size typed in inches (index 3 height, 4 width, 5 diagonal)
    // that may be too large to be held; then the screen check resets the screen.
    void recompute_typed_size(std::int16_t index, double inches);
    void screen_step_down(std::int16_t index);
    void show_size_boxes();
    void size_click(std::int16_t& index);
    void size_click(std::int16_t&& index) { size_click(index); }
    void check_min_aspect_ratio();

    // Handlers.
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Calc_Click();
    void updatescrn_Click();
    void AspectChange_Click();
    void cmdTest_Click();
    void film_Click();
    void vid_Click();
    void FigureAspect_Click();
    void units_Click(std::int16_t index);
    void unitz_DblClick();
    void Image1_Click();
    void mnuToolTips_Click();
    void Ontop_Click();
    void Timer3_Timer();
    void size_box_KeyPress(TextBox& box, std::int16_t& key_ascii);
    void size_box_MouseDown(TextBox& box, std::int16_t shift);

private:
    Program& program_;

    // Enter in a size box in the normal state.
    void commit_box(TextBox& box);
    void refuse_entry();
    void leave_editing_state();
    void end_determine_mode();
    void determine_aspect();
    void step_and_recompute(std::int16_t index, int step);
    void recompute_from(RecomputeFrom from, double size);
    // The screen check and the boxes for the sizes in force, nothing recomputed.
    void check_and_show();
    void apply_caption_style(MenuItem& chosen, MenuItem& other);
    std::int16_t& unit_of(const TextBox& box);
    void enable_boxes(bool height, bool width, bool diagonal);
};

}  // namespace lumetra
