/*
 * Supplies a window whose handlers do little more than count or record, so that a test can work
 * the widgets and then read from public fields what reached the controls. The controls are members
 * built on the form itself, and the constructor body then gives them texts, places in twips and
 * handlers. The handlers capture this, so the form must stay where it is while they can run. Tests
 * compare widgets and painted pixels with the numbers set here, so a changed place or caption has
 * to be changed there too.
 */
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/menu.h"

namespace lumetra {

// A small window in the style of the program's own: a captioned size box with a
// key filter, a button, a frame with a note box, graphics and a menu.
class DemoForm : public Form {
public:
    explicit DemoForm(Desktop& desktop) : Form(desktop, "Demo")
    {
        Caption = "Demo Calculator";
        border_style = BorderStyle::fixed_single;
        MaxButton = false;
        Width = 5820;
        Height = 2565;

        captions(1).set_caption("&Height");
        place(captions(1), 255, 585, 1335, 255);
        captions(2).set_caption("&Width");
        place(captions(2), 4300, 585, 1335, 255);
        place(Wid, 4320, 825, 915, 405);
        place(hite, 240, 825, 915, 405);
        hite.alignment = Alignment::right;
        hite.font = Font{"Arial", 12, true};
        hite.MaxLength = 5;
        hite.set_text("45");
        // Puts the caret behind the 5 of 45, so the first key typed is appended: a 7 gives 457.
        hite.SelStart = 2;
        // A key set to 0 is dropped. Digits, the point, backspace and Enter pass, so typing "7a."
        // adds "7."; Enter is counted before the filter looks at it.
        hite.on_key_press = [this](std::int16_t& key) {
            if (key == keys::enter) ++enters;
            if (!std::isdigit(key) && key != '.' && key != keys::backspace && key != keys::enter) key = 0;
        };
        hite.on_mouse_down = [this](std::int16_t button, std::int16_t shift, float, float) {
            mouse_downs.push_back({button, shift});
        };

        unitz.set_caption("Units:  Inches");
        unitz.alignment = Alignment::center;
        place(unitz, 1680, 465, 2385, 330);

        Calc.Caption = "&Layout";
        place(Calc, 4300, 1845, 1275, 435);
        Calc.on_click = [this] {
            ++calc_clicks;
            unitz.set_caption("Units:  Feet");
            hite.set_text("12345678");  // longer than the box takes from the keyboard
        };

        // Runs level at 2300, below the notes frame, which ends at 1300 + 900 = 2200, so no
        // control covers the point where its colour is sampled.
        floor_line.X1 = 100;
        floor_line.Y1 = 2300;
        floor_line.X2 = 5000;
        floor_line.Y2 = 2300;
        floor_line.BorderColor = colors::red;
        floor_line.BorderWidth = 3;

        preview.shape = ShapeKind::rectangle;
        // Covers 900 to 1500 down, so from 1300 on it lies behind the notes frame. Its colour can
        // be seen only above that, while the covered part shows whether the frame hides what is
        // behind it.
        place(preview, 1700, 900, 600, 600);
        preview.fill_style = FillStyle::solid;
        preview.FillColor = colors::blue;

        logo.Picture = "test_block";
        logo.Stretch = true;
        place(logo, 2600, 900, 1200, 600);

        notes_frame.Caption = "Notes";
        place(notes_frame, 120, 1300, 3000, 900);
        // Inside a container the place counts from the container's corner: the box is found at
        // 120, 300 of the frame, not of the form.
        notes.set_container(&notes_frame);
        place(notes, 120, 300, 2700, 450);

        // A one-line box made multi-line, as the throw-distance box is.
        hdimbox.MultiLine = true;
        hdimbox.alignment = Alignment::center;
        hdimbox.set_text("HTD");
        hdimbox.font = Font{"Arial", 9, true};
        place(hdimbox, 3300, 1600, 855, 360);
        hdimbox.on_mouse_move = [this](std::int16_t, std::int16_t, float, float) { ++box_moves; };

        place(series, 4300, 120, 1400, 315);
        series.add_item("MXR-144");
        series.add_item("MXR-FX744");
        series.on_click = [this] { picks.push_back(series.ListIndex()); };
        place(pages, 4300, 1450, 1400, 255);
        // The bar starts at its lowest value, 1, so the first step up records 2.
        pages.Min = 1;
        pages.Max = 99;
        pages.on_change = [this] { page_changes.push_back(pages.Value()); };
        // Stands just right of hite, which ends at 240 + 915 = 1155; the arrows' accessible names
        // carry that box's caption.
        place(ScreenSpinner, 1190, 820, 360, 420);
        ScreenSpinner.on_spin_up = [this] { ++spins_up; };
        ScreenSpinner.on_spin_down = [this] { ++spins_down; };

        // The timer gets an interval but is not enabled here, so it stays silent until a test
        // turns it on.
        ticker.Interval = 10;
        ticker.on_timer = [this] { ++ticks; };

        exit_item.on_click = [this] { ++exits; };
        units_inches.Checked = true;
        // Both unit items count into the same field and leave Checked alone, so a mark that
        // changes on a click cannot come from the handler.
        units_inches.on_click = [this] { ++unit_clicks; };
        units_feet.Enabled = false;
        units_feet.on_click = [this] { ++unit_clicks; };
        on_resize = [this] { ++resizes; };
    }

    // Static and public so that the other small test forms can use it too.
    static void place(Control& c, float left, float top, float width, float height)
    {
        c.Left = left;
        c.Top = top;
        c.Width = width;
        c.Height = height;
    }

    // Made together, as a control array is, before the boxes they name.
    ControlArray<Label> captions{*this, "Label", {1, 2}};
    TextBox hite{*this, "hite"};
    TextBox Wid{*this, "Wid"};
    Label unitz{*this, "unitz"};
    CommandButton Calc{*this, "Calc", -1, true};
    Line floor_line{*this, "Line2"};
    Shape preview{*this, "Shape1"};
    Image logo{*this, "Image1"};
    Frame notes_frame{*this, "fraThrow", 3};
    TextBox notes{*this, "Text1", 19};
    TextBox hdimbox{*this, "hdimbox"};
    ComboBox series{*this, "series"};
    ScrollBar pages{*this, "HScroll1"};
    SpinButton ScreenSpinner{*this, "ScreenSpinner", 0};
    Timer ticker{*this, "Timer3"};
    // An item is constructed on its parent menu, so the parent has to be declared above it.
    MenuItem file_menu{*this, "mnuFile", -1, "&File"};
    MenuItem exit_item{file_menu, "mnuExit", -1, "E&xit", "Ctrl+Q"};
    MenuItem options_menu{*this, "mnuOptions", -1, "&Options"};
    MenuItem units_menu{options_menu, "mnuUnits", -1, "&Units"};
    // The two items share a name and differ by index; the widget side joins both, as in units_0.
    MenuItem units_inches{units_menu, "units", 0, "&Inches", "Ctrl+I"};
    MenuItem units_feet{units_menu, "units", 1, "&Feet", "Ctrl+F"};
    MenuItem separator{options_menu, "mnuSep", -1, "-"};

    struct Press {
        std::int16_t button, shift;
    };
    std::vector<int> picks, page_changes;
    int spins_up = 0, spins_down = 0;
    int calc_clicks = 0, enters = 0, ticks = 0, exits = 0, unit_clicks = 0, resizes = 0, box_moves = 0;
    std::vector<Press> mouse_downs;
};

}  // namespace lumetra
