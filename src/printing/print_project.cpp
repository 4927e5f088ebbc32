/*
 * Prints the installation window on landscape sheets, one per page, for each copy. print_project
 * shows the print dialog and selects the chosen printer, then resolve_rows turns the names in the
 * rows table into pointers to the window's controls, once per print. PagePrinter takes the
 * resolved rows in order for each page, applies a row's settings and hands its controls to the
 * print functions. Printer settings carry over from row to row, so the order of the table matters.
 * Errors on the way arrive in print_project's one handler, which stays silent for a cancel.
 */
#include "printing/print_project.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "installation/throw_form.h"
#include "platform/common_dialog.h"
#include "platform/error.h"
#include "printing/metafile_pictures.h"
#include "printing/print_dialog.h"
#include "printing/print_primitives.h"

namespace lumetra {

namespace {

// What a row of the page sets on the printer before its controls are printed.
struct PrintSettings {
    // An empty member leaves the printer as the earlier rows left it; it does not stand for a
    // default.
    std::optional<std::int16_t> DrawWidth = {};
    std::optional<std::int16_t> FillStyle = {};
    std::optional<std::int16_t> DrawStyle = {};
    std::optional<Color> FillColor = {};
    std::optional<Color> ForeColor = {};
    const char* FontName = nullptr;
    std::optional<float> FontSize = {};
    std::optional<bool> FontTransparent = {};
    std::optional<std::int16_t> background_mode = {};
};

// How the controls of a row go onto the sheet.
enum class PrintedAs : std::uint8_t {
    box,              // print_control_box with the control's own text
    label,            // print_label
    line,             // print_line
    line_and_label,   // pairs: the line, then its label centred on it
    metafile,         // print_metafile
    enh_metafile,     // print_enh_metafile
    slot_pictures,    // per slot 0 to 3, the first array in order whose item is visible
    border,           // the outline of the window's client area
};

enum class PrintedWhen : std::uint8_t {
    always,
    each_when_visible,  // each control (a pair: its line) by its own Visible
    when_visible_of,    // all of the row when the named control is Visible
};

// One row of a printed page.
struct PageRow {
    int number = 0;
    PrintSettings settings = {};
    PrintedAs how = PrintedAs::box;
    // The controls in order by name: "Text1(10)", a range "Line4(0..22)"; for
    // slot_pictures the names of the arrays.
    const char* controls = "";
    PrintedWhen when = PrintedWhen::always;
    // Required with when_visible_of, as PagePrinter::print reads that control's Visible.
    const char* visible_of = nullptr;
    // The frame whose Left and Top are the offset.
    const char* frame = nullptr;
    // Added to the frame's Top, or to zero when the row has no frame.
    float dy = 0;
    // The settings are made only when the row prints something.
    bool settings_only_when_printed = false;
    // For slot_pictures: the arrays whose pictures carry their own window.
    const char* metafile_arrays = "";
};

using enum PrintedAs;
using enum PrintedWhen;

// The order is the drawing order: a frame's box comes before the controls inside it, because its
// fill would otherwise cover them. Settings last until a later row changes them: line width 5 from
// row 1 holds through row 21, and font size 8 from row 25 also serves row 26. A new row therefore
// inherits from the rows above and passes its own settings down. Row 1 sets line width, fill and
// font again on each page, after row 40 of the page before has changed the width and fill.
constexpr PageRow rows[] = {
    {1, {.DrawWidth = 5, .FillStyle = 0, .FillColor = 0xE0E0E0, .FontName = "Arial", .FontSize = 12, .FontTransparent = true}, box, "fraThrow(2)"},
    {2, {}, box, "Text1(10) Text1(9) Text1(8)", always, nullptr, "fraThrow(2)"},
    {3, {}, label, "Label3", always, nullptr, "fraThrow(2)"},
    {4, {}, box, "fraThrow(1)"},
    {5, {}, box, "lblLens lblAspectRatio lblTA", each_when_visible, nullptr, "fraThrow(1)"},
    {6, {}, box, "cmbInputSignal", when_visible_of, "cmbInputSignal", "fraThrow(1)"},
    {6, {}, label, "Label2(0)", when_visible_of, "cmbInputSignal", "fraThrow(1)"},
    {7, {}, label, "Label2(1) Label2(2)", each_when_visible, nullptr, "fraThrow(1)"},
    {8, {}, box, "fraThrow(0)"},
    {9, {}, box, "Text1(13) Text1(14) Text1(16) txtAspect", always, nullptr, "fraThrow(0)"},
    {10, {}, label, "Label2(14) Label2(15) Label2(16) Label2(17)", always, nullptr, "fraThrow(0)"},
    {11, {}, box, "fraThrow(3)"},
    {12, {}, box, "Text1(17) Text1(18) Text1(19)", always, nullptr, "fraThrow(3)"},
    {13, {}, label, "Label2(12) Label2(13)", always, nullptr, "fraThrow(3)"},
    {14, {}, box, "fraThrow(4)"},
    {15, {}, box, "Text1(21)", always, nullptr, "fraThrow(4)"},
    {16, {}, label, "Label2(3) Label2(4)", always, nullptr, "fraThrow(4)"},
    {17, {}, box, "lblMeasurement", always, nullptr, "fraThrow(4)"},
    {18, {}, box, "fraThrow(5)"},
    {19, {}, label, "Label2(7)", always, nullptr, "fraThrow(5)"},
    {20, {}, box, "txtPageNum(0) txtPageNum(1)", always, nullptr, "fraThrow(5)"},
    {21, {}, label, "lblFX74_Warning?", each_when_visible},
    {22, {.DrawWidth = 1}, line, "Line1"},
    {23, {.DrawStyle = 1}, line, "Line2"},
    {24, {.DrawStyle = 0}, line, "Line3 Line4(0..22)"},
    {25, {.FontSize = 8}, label, "Label1(0..6)"},
    {26, {}, label, "Label1(7..13)", always, nullptr, nullptr, 30},
    {27, {.DrawStyle = 2, .FontSize = 10, .FontTransparent = false}, line,
     "lineHoriz_flr_proj lineFlr_HTD lineHoriz_flr_ceiling line_back_proj lineCeiling", each_when_visible},
    {28, {.DrawStyle = 3}, line, "line_TD", each_when_visible, nullptr, nullptr, 0, true},
    {29, {.DrawStyle = 0}, label, "Label1(14) Label1(15)", when_visible_of, "lineFar"},
    {29, {}, line, "lineFar Line4(24)", when_visible_of, "lineFar"},
    {29, {}, box, "txtHTDFar", when_visible_of, "lineFar"},
    {30, {.DrawStyle = 2}, line_and_label, "line_flr_proj lblflr_proj line_flr_ceiling lblflr_ceiling", each_when_visible},
    {31, {}, enh_metafile, "Image3"},
    {32, {}, metafile, "imgArrow imgArrow_V", each_when_visible},
    {33, {}, slot_pictures, "Lm_09 Lm_04 lm_L24 lm_r84 Lm_74 tam8"},
    {34, {}, metafile, "lm_gm84(0..3)", each_when_visible},
    {35, {.DrawStyle = 0, .FontSize = 12}, line, "lineNear"},
    {35, {}, box, "hdimbox"},
    {36, {.DrawWidth = 10}, line, "screen_pic"},
    {37, {.DrawWidth = 1, .FontSize = 10, .FontTransparent = false, .background_mode = 2}, line_and_label, "line_Vsize lblVsize"},
    {38, {}, line_and_label, "line_Hcent lblHcent", each_when_visible},
    {39, {}, slot_pictures,
     "Image2 lm_644 lm_a7644 img344 lm_m9444 zm54 zm14 fx74 lm_uy744 ta74 za74 na74 na9_5 tm64 ya9 tm24 na84 ya7 v441 tm94 fx744 YA5",
     always, nullptr, nullptr, 0, false, "fx74 lm_uy744 ta74"},
    {40,
     {.DrawWidth = 20, .FillStyle = 1, .DrawStyle = 0, .FillColor = 0, .ForeColor = 0x808080, .FontTransparent = true, .background_mode = 1},
     border, ""},
};

// With use_dev_mode_copies_and_collate the chosen count is kept in the printer's settings, and
// CPrintDialog::Copies reads it there as long as the answer still has the flag.
constexpr std::int32_t print_flags = print_dialog_flags::selection | print_dialog_flags::page_nums |
                                     print_dialog_flags::use_dev_mode_copies_and_collate | print_dialog_flags::hide_print_to_file;

// Splits at blanks; a run of them yields no empty words. The results are views into text, so its
// characters must outlive them, as the table's string literals do.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        // find gives npos for the last word, and the minimum turns that into the remaining length.
        const std::size_t end = std::min(text.find(' '), text.size());
        out.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return out;
}

// A row with its controls found on the window, once per print.
struct ResolvedRow {
    const PageRow* row = nullptr;
    // Not owned: they point into the window. Visible, position and caption are read through them
    // at print time, so a page jump shows up without resolving again.
    std::vector<Control*> controls;                       // for slot_pictures: empty
    std::vector<std::pair<ControlArray<Image>*, bool>> arrays;  // and whether it carries its own window
    const Control* visible_of = nullptr;
    const Container* frame = nullptr;
};

// A name the window lacks ends the whole print, since print_project's handler gets this as an
// error without a number and shows its box.
Control& find(const Throw& window, const std::string& object_name)
{
    Control* control = window.find_control(object_name);
    if (!control) throw std::logic_error("the installation window has no " + object_name);
    return *control;
}

// "Text1(10)" -> Text1_10; "Line4(0..22)" -> each item; "name?" -> the window may lack it.
void add_controls(const Throw& window, std::string_view name, std::vector<Control*>& out)
{
    // A missing control adds nothing and the row prints without it. The mark works with plain
    // names only, because this branch returns before an index is parsed.
    if (name.ends_with('?')) {
        if (Control* c = window.find_control(std::string(name.substr(0, name.size() - 1)))) out.push_back(c);
        return;
    }
    const std::size_t open = name.find('(');
    if (open == std::string_view::npos) {
        out.push_back(&find(window, std::string(name)));
        return;
    }
    const std::string base(name.substr(0, open));
    // Takes what is between the brackets: "Line4(0..22)" leaves "0..22", so first is 0, last is 22
    // and the 23 controls Line4_0 to Line4_22 are added.
    const std::string_view inside = name.substr(open + 1, name.size() - open - 2);
    const std::size_t dots = inside.find("..");
    const int first = std::stoi(std::string(inside.substr(0, dots)));
    // A single index has no dots and serves as both ends; a range that ends below its start adds
    // nothing.
    const int last = dots == std::string_view::npos ? first : std::stoi(std::string(inside.substr(dots + 2)));
    for (int i = first; i <= last; ++i) out.push_back(&find(window, base + "_" + std::to_string(i)));
}

Control& find_one(const Throw& window, std::string_view name)
{
    std::vector<Control*> found;
    add_controls(window, name, found);
    // at throws when an optional name found nothing; of a range, the first item is taken.
    return *found.at(0);
}

std::vector<ResolvedRow> resolve_rows(const Throw& window)
{
    std::vector<ResolvedRow> out;
    for (const PageRow& row : rows) {
        ResolvedRow r;
        // The table lives as long as the program, so this address stays valid after the loop.
        r.row = &row;
        if (row.how == slot_pictures) {
            // Arrays listed here are marked as carrying their own window: in row 39 these are
            // fx74, lm_uy744 and ta74, and the others are stretched.
            const std::vector<std::string_view> own_window = words(row.metafile_arrays);
            for (std::string_view name : words(row.controls))
                r.arrays.emplace_back(&window.ProjectorPictures(name), std::ranges::find(own_window, name) != own_window.end());
        } else {
            for (std::string_view name : words(row.controls)) add_controls(window, name, r.controls);
        }
        if (row.visible_of) r.visible_of = &find_one(window, row.visible_of);
        // The table must name a Container here, as the cast takes the control for one.
        if (row.frame) r.frame = static_cast<const Container*>(&find_one(window, row.frame));
        out.push_back(std::move(r));
    }
    return out;
}

void apply(Printer& printer, const PrintSettings& s)
{
    if (s.DrawWidth) printer.DrawWidth = *s.DrawWidth;
    if (s.FillStyle) printer.FillStyle = *s.FillStyle;
    if (s.DrawStyle) printer.DrawStyle = *s.DrawStyle;
    if (s.FillColor) printer.FillColor = *s.FillColor;
    if (s.ForeColor) printer.ForeColor = *s.ForeColor;
    if (s.FontName) printer.FontName = s.FontName;
    if (s.FontSize) printer.FontSize = *s.FontSize;
    if (s.FontTransparent) printer.set_FontTransparent(*s.FontTransparent);
    if (s.background_mode) printer.set_background_mode(*s.background_mode);
}

class PagePrinter {
public:
    // Keeps the addresses by which the picture functions recognise the arrows, the logo and the
    // array drawn at own size, so the window has to outlive this object.
    PagePrinter(Printer& printer, const Throw& window)
        : printer_(printer), known_{&window.imgArrow, &window.imgArrow_V, &window.Image3, &window.ProjectorPictures("lm_m9444")}
    {
    }

    void print(const ResolvedRow& r)
    {
        const PageRow& row = *r.row;
        if (row.when == when_visible_of && !r.visible_of->Visible) {
            // A hidden row still makes its settings: row 29 goes back to draw style 0 even when
            // lineFar is not Visible.
            if (!row.settings_only_when_printed) apply(printer_, row.settings);
            return;
        }
        // Row 28 is the one that asks for this: with line_TD hidden, its draw style 3 is not set.
        if (row.settings_only_when_printed && !any_shown(r)) return;
        // Made before looking at the single controls. Row 27 sets font size 10 even with all its
        // lines hidden, and the texts of rows 29 and 30 are printed in it.
        apply(printer_, row.settings);
        switch (row.how) {
        case slot_pictures: return print_slots(r);
        case border: return print_border();
        case line_and_label:
            // Steps by two, so the table must alternate line and label: row 30 pairs items 0 and
            // 1, then 2 and 3. A last item without a partner is not printed.
            for (std::size_t i = 0; i + 1 < r.controls.size(); i += 2) {
                const auto& line = static_cast<const Line&>(*r.controls[i]);
                // The line's Visible decides for both; the label's own is not consulted.
                if (row.when == each_when_visible && !line.Visible) continue;
                print_line(printer_, line);
                print_dimension_label(printer_, static_cast<const Label&>(*r.controls[i + 1]), line);
            }
            return;
        default:
            for (const Control* c : r.controls)
                if (row.when != each_when_visible || c->Visible) print_one(r, *c);
        }
    }

private:
    bool any_shown(const ResolvedRow& r) const
    {
        // Slot rows have no controls to look at, so they count as shown only through this case.
        if (r.row->when == always) return true;
        for (const Control* c : r.controls)
            if (c->Visible) return true;
        return false;
    }

    void print_one(const ResolvedRow& r, const Control& c)
    {
        const float dx = r.frame ? r.frame->Left : 0.0f;
        // Controls in a frame hold positions relative to it. With the frame at (6000, 300), a text
        // box at (200, 400) is printed at (6200, 700).
        const float dy = (r.frame ? r.frame->Top : 0.0f) + r.row->dy;
        switch (r.row->how) {
        // An empty text makes the box print the control's own Text or Caption.
        case box: print_control_box(printer_, c, to_int16_checked(dx), to_int16_checked(dy), ""); break;
        case label: print_label(printer_, static_cast<const Label&>(c), dx, dy); break;
        case line: print_line(printer_, static_cast<const Line&>(c)); break;
        // Pictures are placed by their own Left and Top; dx and dy do not reach them.
        case metafile: print_metafile(printer_, static_cast<const Image&>(c), known_); break;
        case enh_metafile: print_enh_metafile(printer_, static_cast<const Image&>(c), known_); break;
        default: break;
        }
    }

    void print_slots(const ResolvedRow& r)
    {
        for (int k = 0; k <= 3; ++k) {
            for (const auto& [array, own_window] : r.arrays) {
                // contains is tested first, so that an item is fetched only from an array that has
                // this slot.
                if (!array->contains(k) || !(*array)(k).Visible) continue;
                if (own_window) print_metafile(printer_, (*array)(k), known_);
                else print_enh_metafile(printer_, (*array)(k), known_);
                // Leaves the inner loop only. With item 2 visible in both Lm_09 and Lm_04, slot 2
                // gets the one from Lm_09, and the search starts afresh for slot 3.
                break;
            }
        }
    }

    void print_border()
    {
        // Undoes the factor 1.1 that print_project puts on the scale: a window 10000 wide has a
        // scale width of 11000, and the outline is 10000 wide again.
        printer_.Box(0, 0, static_cast<float>(printer_.ScaleWidth() / 1.1), static_cast<float>(printer_.ScaleHeight() / 1.1));
    }

    Printer& printer_;
    SideViewPictures known_;
};

}  // namespace

void print_project(Program& program)
{
    Desktop& desktop = program.desktop();
    Throw& window = program.throw_form();
    SharedState& state = program.state;
    try {
        std::int16_t copies = 0, page_bound = 0;
        {
            CPrintDialog dialog(desktop);
            dialog.set_Flags(print_flags);
            dialog.set_MinPages(1);
            dialog.set_FromPage(1);
            dialog.set_ToPage(state.page_count);
            dialog.set_MaxPages(state.page_count);
            // A local copy, so that a change to state.page_count while do_events runs cannot alter
            // the number of pages under way.
            page_bound = state.page_count;
            // A cancel or failure raises here and goes to the handler, before the default-printer
            // entry is touched or a printer selected.
            dialog.ShowPrinter();
            copies = dialog.Copies();
            restore_default_printer(desktop);
            // The exact name, letter case included; none matching keeps the current printer.
            for (const std::string& name : desktop.printer_names()) {
                if (name == dialog.PrinterName()) {
                    desktop.printer().select_printer(name);
                    break;
                }
            }
        }
        desktop.set_mouse_pointer(MousePointer::hourglass);
        Printer& printer = desktop.printer();
        // Read after the selection, so it is the chosen printer's orientation that is put back
        // after the last copy.
        const std::int16_t orientation = printer.Orientation();
        // Done before the first output, so a missing control stops the print before any page is
        // drawn.
        const std::vector<ResolvedRow> page = resolve_rows(window);
        PagePrinter sheet(printer, window);
        for (int copy = 1; copy <= copies; ++copy) {
            // Orientation comes before the scale, because it decides the printable area that the
            // scale is laid over.
            printer.set_Orientation(orientations::landscape);
            printer.set_ColorMode(color_modes::monochrome);
            // Moves the window's (0, 0) 400 units in from the left and, with ScaleTop, 200 down.
            // For a window 10000 wide the scale then runs from -400 to 10600.
            printer.set_ScaleLeft(-400);
            printer.set_ScaleTop(-200);
            printer.set_ScaleWidth(static_cast<float>(window.Width * 1.1));
            printer.set_ScaleHeight(static_cast<float>(window.Height * 1.1));
            // The first output of the copy's document.
            printer.PSet(0, 0);
            for (std::int16_t k = 1; k <= page_bound; ++k) {
                window.show_page_number(k);  // the page frame's page jump
                // Pending events run before the rows are printed, so the rows read the controls as
                // they stand after the jump to page k.
                desktop.do_events();
                for (const ResolvedRow& r : page) sheet.print(r);
                // Only between pages: three pages need two calls, and EndDoc finishes the third.
                if (k < page_bound) printer.NewPage();
            }
            // Each copy is a document of its own, so two copies of three pages make two documents
            // of three sheets.
            printer.EndDoc();
        }
        printer.set_Orientation(orientation);
        desktop.set_mouse_pointer(MousePointer::normal);
    } catch (const std::exception& error) {
        // Other exceptions carry no number; they are treated as 0.
        const auto* raised = dynamic_cast<const RaisedError*>(&error);
        const std::int32_t number = raised ? raised->number() : 0;
        desktop.set_mouse_pointer(MousePointer::normal);
        // Ends the document before the message box waits for the user.
        desktop.printer().EndDoc();
        // Either cancel number means the user backed out, so no message follows.
        if (number == cancel_error_number || number == CPrintDialog::cancelled) return;
        desktop.message_box("Print Error", MsgButtons::ok, MsgIcon::none, desktop.app.title);
    }
}

}  // namespace lumetra
