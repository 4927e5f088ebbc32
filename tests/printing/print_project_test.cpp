/*
 * Prints a project through the window's Print menu item and checks the sheets that the recording
 * printer received. A test queues the answer of the print dialog, clicks the item, and then takes
 * the records apart with documents(), indexed by copy, page and drawing call. Expected positions
 * come from the controls of the window itself, so the checks follow its layout instead of
 * repeating numbers. The first test walks through the printed rows of each sheet; the others cover
 * a cancelled dialog, failures, the choice of printer and a CRT page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "installation/installation_fixture.h"
#include "printing/metafile_pictures.h"
#include "printing/print_project.h"

namespace lumetra::testing {
namespace {

using Sheet = std::vector<PrintOp>;

class PrintingTheProject : public InstallationShown {
protected:
    RecordingPrinter& printer() { return desktop.recording_printer; }

    // Queues one dialog answer, so it has to run before the click that prints. With nothing
    // queued, the dialog behaves as cancelled.
    void choose(const std::string& printer_name, int copies)
    {
        PrintDialogResult chosen;
        chosen.printer_name = printer_name;
        chosen.copies = copies;
        chosen.flags = 0x140003;
        desktop.print_answers.push_back(chosen);
    }

    // Finds the first text that matches exactly, or returns null. The pointer leads into the
    // sheet, so the caller must keep the documents in a variable while using it.
    static const PrintOp* text_op(const Sheet& sheet, const std::string& text)
    {
        auto it = std::ranges::find_if(sheet, [&](const PrintOp& o) { return o.op == "text" && o.text == text; });
        return it == sheet.end() ? nullptr : &*it;
    }
    // Exact comparison of floats works because a line's ends reach the printer unchanged. The
    // direction counts: a line drawn from its other end is not found.
    static const PrintOp* line_op(const Sheet& sheet, const Line& line)
    {
        auto it = std::ranges::find_if(sheet, [&](const PrintOp& o) {
            return o.op == "line" && o.x1 == line.X1 && o.y1 == line.Y1 && o.x2 == line.X2 && o.y2 == line.Y2;
        });
        return it == sheet.end() ? nullptr : &*it;
    }
    // Returns copies in drawing order, so front() is the first one drawn on the sheet.
    static std::vector<PrintOp> ops_of(const Sheet& sheet, const std::string& op)
    {
        std::vector<PrintOp> out;
        std::ranges::copy_if(sheet, std::back_inserter(out), [&](const PrintOp& o) { return o.op == op; });
        return out;
    }
};

TEST_F(PrintingTheProject, EveryPageGoesOnALandscapeSheetOfEachCopyInTheRowsOrder)
{
    // Three pages, the window back on page 2 with an edit not yet stored.
    const char* titles[] = {"Plan of page one", "Plan of page two, edited", "Plan of page three"};
    // Stepping forward from the last page appends a page, so two steps make three pages. Each step
    // also stores the page it leaves.
    window().Text1(10).set_text(titles[0]);
    click(window().cmdPage(1));
    window().Text1(10).set_text("Plan of page two");
    click(window().cmdPage(1));
    window().Text1(10).set_text(titles[2]);
    click(window().cmdPage(0));
    // The record of page 2 still holds the title without "edited". Sheet 2 can show the new title
    // only if printing stores the window's page before it starts.
    window().Text1(10).set_text(titles[1]);
    ASSERT_EQ(state().page_count, 3);
    ASSERT_EQ(state().current_page, 2);
    choose("Recording Printer", 2);
    // The chosen name has to be in this list, letter for letter, to be found.
    desktop.printers = {"Recording Printer"};
    ASSERT_TRUE(click(window().mnuPrint));

    ASSERT_EQ(desktop.print_requests.size(), 1u);
    EXPECT_EQ(desktop.print_requests[0].flags, 0x140003);
    EXPECT_EQ(desktop.print_requests[0].max_page, 3);
    EXPECT_TRUE(desktop.messages().empty());

    const auto documents = printer().documents();
    ASSERT_EQ(documents.size(), 2u) << "one document per copy";
    Throw& w = window();
    // The sheet's scale is a tenth larger than the window. The border checked last divides by 1.1
    // again, so it has the window's own size.
    const float scale_width = w.Width * 1.1f, scale_height = w.Height * 1.1f;
    for (std::size_t copy = 0; copy < documents.size(); ++copy) {
        ASSERT_EQ(documents[copy].size(), 3u);
        // The indices are copy, page and drawing call. A sheet starts with a point, before any
        // control is drawn.
        const PrintOp& first = documents[copy][0][0];
        EXPECT_EQ(first.op, "point");
        EXPECT_EQ(first.x1, 0);
        // Printer settings outlive a document, so the second copy's first point still has the pen
        // of the border that closed the first copy.
        if (copy == 1) {
            EXPECT_EQ(first.width, 20) << "the pen of the previous copy's border";
            EXPECT_EQ(first.color, 0x808080u);
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const Sheet& sheet = documents[copy][k];
            SCOPED_TRACE("copy " + std::to_string(copy + 1) + ", page " + std::to_string(k + 1));
            // Row 1: the frame as a grey box with its caption near the top.
            const Frame& info = w.fraThrow(2);
            const PrintOp* frame = text_op(sheet, info.Caption);
            ASSERT_NE(frame, nullptr);
            // The box is found by its left edge, rounded because box coordinates are recorded as
            // whole numbers, while text positions keep their fractions.
            auto frame_box = std::ranges::find_if(sheet, [&](const PrintOp& o) { return o.op == "box" && o.x1 == std::round(info.Left); });
            ASSERT_NE(frame_box, sheet.end());
            EXPECT_EQ(frame_box->fill, 0xE0E0E0u);
            EXPECT_EQ(frame_box->width, 5);
            EXPECT_EQ(frame->font_name, "Arial");
            // Row 2: the title box of the sheet's own page.
            EXPECT_NE(text_op(sheet, titles[k]), nullptr) << titles[k];
            // Row 3: a label in its frame.
            const PrintOp* by = text_op(sheet, w.Label3.Caption());
            ASSERT_NE(by, nullptr);
            // A control inside a frame stores its position relative to that frame, so the sheet
            // position is the sum of both.
            EXPECT_FLOAT_EQ(by->x1, w.Label3.Left + info.Left);
            // Row 20: the page boxes show this sheet's page and the count.
            const TextBox& page_box = w.txtPageNum(0);
            // Searched by place and not by content: the digit is what is being tested, and the
            // same text might stand elsewhere on the sheet. The text must start strictly inside
            // the box.
            auto page_text = std::ranges::find_if(sheet, [&](const PrintOp& o) {
                return o.op == "text" && o.x1 > page_box.Left + w.fraThrow(5).Left && o.x1 < page_box.Left + page_box.Width + w.fraThrow(5).Left &&
                       o.y1 > w.fraThrow(5).Top + page_box.Top && o.y1 < w.fraThrow(5).Top + page_box.Top + page_box.Height;
            });
            ASSERT_NE(page_text, sheet.end());
            EXPECT_EQ(page_text->text, std::to_string(k + 1));
            // Row 23: the floor dashed, 1 pixel.
            const PrintOp* floor = line_op(sheet, w.Line2);
            ASSERT_NE(floor, nullptr);
            EXPECT_EQ(floor->style, draw_styles::dash);
            EXPECT_EQ(floor->width, 1);
            // Rows 25, 26: the rulers' labels, the height labels 30 lower.
            const PrintOp* distance = text_op(sheet, w.Label1(3).Caption());
            ASSERT_NE(distance, nullptr);
            EXPECT_EQ(distance->font_size, 8);
            auto height_label = std::ranges::find_if(sheet, [&](const PrintOp& o) {
                // The text starts exactly at the label's left edge; it is not centred.
                return o.op == "text" && o.text == w.Label1(9).Caption() && o.x1 == w.Label1(9).Left;
            });
            ASSERT_NE(height_label, sheet.end());
            EXPECT_FLOAT_EQ(height_label->y1, w.Label1(9).Top + 30);
            // Row 28: the throw line dash-dot when shown.
            if (w.line_TD.Visible) {
                const PrintOp* throw_line = line_op(sheet, w.line_TD);
                ASSERT_NE(throw_line, nullptr);
                EXPECT_EQ(throw_line->style, draw_styles::dash_dot);
            }
            // Row 31: Image3 where the picture arithmetic puts it, at its own size.
            const auto pictures = ops_of(sheet, "picture");
            ASSERT_FALSE(pictures.empty());
            // The logo is expected to be the first picture drawn on the sheet.
            const PrintOp& logo = pictures.front();
            EXPECT_EQ(logo.text, w.Image3.Picture);
            // The placement takes the scale as whole numbers and the pixels of the landscape
            // sheet, 3150 by 2400.
            const PicturePlacement at = picture_placement(w.Image3.Left, w.Image3.Top, w.Image3.Width, w.Image3.Height,
                                                          static_cast<std::int32_t>(std::lround(scale_width)),
                                                          static_cast<std::int32_t>(std::lround(scale_height)), 3150, 2400);
            EXPECT_FLOAT_EQ(logo.x1, static_cast<float>(at.org_x));
            // The bounds of an enhanced picture begin 5 pixels down. The logo is not enlarged, so
            // these 5 arrive unscaled.
            EXPECT_FLOAT_EQ(logo.y1, static_cast<float>(at.org_y + 5));
            // Row 36: the screen 10 pixels wide.
            const PrintOp* screen = line_op(sheet, w.screen_pic);
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->width, 10);
            // Row 40: the grey border closes the sheet.
            const PrintOp& border = sheet.back();
            EXPECT_EQ(border.op, "box");
            EXPECT_EQ(border.color, 0x808080u);
            EXPECT_EQ(border.width, 20);
            // A solid fill left over from the grey boxes would lay this last box over everything
            // drawn before it.
            EXPECT_FALSE(border.fill.has_value());
            EXPECT_FLOAT_EQ(border.x2, static_cast<float>(scale_width / 1.1));
            EXPECT_FLOAT_EQ(border.y2, static_cast<float>(scale_height / 1.1));
        }
    }
    // Three pages need two page breaks, and there are two copies: 2 x 2 = 4. The last page is
    // ended by the document itself.
    EXPECT_EQ(printer().count("new_page"), 4) << "N - 1 per copy";
    EXPECT_EQ(printer().orientation, orientations::portrait) << "given back";
    EXPECT_EQ(printer().color_mode, color_modes::monochrome);
    std::vector<std::int16_t> orientations_set;
    for (const PrintOp& o : printer().ops)
        if (o.op == "orientation") orientations_set.push_back(o.value);
    // Landscape is set once for each copy, and portrait once after both.
    EXPECT_EQ(orientations_set, (std::vector<std::int16_t>{2, 2, 1}));
    EXPECT_EQ(desktop.pointer_log, (std::vector<MousePointer>{MousePointer::hourglass, MousePointer::normal}));
    // Printing shows each page in the window in turn and leaves it on the last one, not on page 2
    // where it started.
    EXPECT_EQ(state().current_page, 3);
    EXPECT_EQ(w.txtPageNum(0).Text(), "3");
    EXPECT_EQ(state().pages[2].texts[text_title], titles[1]) << "the edit went into its page";
}

TEST_F(PrintingTheProject, ACancelPrintsAndShowsNothing)
{
    // No answer was queued, so the dialog is asked once and then counts as cancelled.
    ASSERT_TRUE(click(window().mnuPrint));
    EXPECT_EQ(desktop.print_requests.size(), 1u);
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(printer().count("line") + printer().count("point"), 0);
    EXPECT_EQ(printer().orientation, orientations::portrait);
    EXPECT_EQ(desktop.mouse_pointer, MousePointer::normal);
}

TEST_F(PrintingTheProject, AFailureShowsPrintErrorOnceAndEndsTheDocument)
{
    choose("Recording Printer", 1);
    // The printer fails at the first picture, in the middle of a sheet, after other records have
    // been made.
    printer().fail_on = "picture";
    ASSERT_TRUE(click(window().mnuPrint));
    ASSERT_EQ(desktop.messages().size(), 1u);
    const BoxRecord box = desktop.messages()[0];
    EXPECT_EQ(box.text, "Print Error");
    EXPECT_EQ(box.title, desktop.app.title);
    EXPECT_EQ(box.icon, MsgIcon::none);
    EXPECT_EQ(box.buttons, MsgButtons::ok);
    // The document is closed even after the failure, so that the next print does not continue it.
    EXPECT_EQ(printer().ops.back().op, "end_doc");
    EXPECT_EQ(desktop.mouse_pointer, MousePointer::normal);

    // The printer is still set to fail, but an error from the dialog ends the attempt earlier. The
    // messages add up, so one more makes two.
    PrintDialogResult failed;
    failed.error = 4107;
    desktop.print_answers.push_back(failed);
    ASSERT_TRUE(click(window().mnuPrint));
    EXPECT_EQ(desktop.messages().size(), 2u) << "the dialog's own failure";
}

TEST_F(PrintingTheProject, TheChosenPrinterIsFoundByItsExactName)
{
    desktop.printers = {"Recording Printer", "Second"};
    // The list holds "Second", so this name matches nothing; no printer is selected and the job
    // still prints.
    choose("second", 1);
    ASSERT_TRUE(click(window().mnuPrint));
    EXPECT_EQ(printer().count("select"), 0) << "letter case counts";
    EXPECT_EQ(printer().documents().size(), 1u) << "printed on the current printer";

    choose("Second", 1);
    ASSERT_TRUE(click(window().mnuPrint));
    EXPECT_EQ(printer().DeviceName(), "Second");
}

TEST_F(PrintingTheProject, ACrtPageHasNoZoomRangeAndItsThrowLineDashDotted)
{
    Throw& w = window();
    // The click changes the model, and the two assertions after it make sure the page really has
    // no zoom range before its absence on paper is tested.
    ASSERT_TRUE(click(w.series(1)));
    ASSERT_FALSE(w.lineFar.Visible);
    ASSERT_TRUE(w.line_TD.Visible);
    choose("Recording Printer", 1);
    ASSERT_TRUE(click(w.mnuPrint));
    const auto documents = printer().documents();
    ASSERT_EQ(documents.size(), 1u);
    // at() throws if the document has no sheet, where [] would be undefined.
    const Sheet& sheet = documents[0].at(0);
    EXPECT_EQ(text_op(sheet, "Min."), nullptr);
    EXPECT_EQ(text_op(sheet, "Max."), nullptr);
    EXPECT_EQ(line_op(sheet, w.lineFar), nullptr);
    const PrintOp* throw_line = line_op(sheet, w.line_TD);
    ASSERT_NE(throw_line, nullptr);
    EXPECT_EQ(throw_line->style, draw_styles::dash_dot);
    // The CRT pictures shown, one per slot, enlarged by the picture arithmetic.
    int crt_pictures = 0;
    // Counts each picture except the logo and the arrow, by picture name.
    for (const PrintOp& o : ops_of(sheet, "picture"))
        if (o.text != w.Image3.Picture && o.text != w.imgArrow.Picture) ++crt_pictures;
    int shown = 0;
    for (const char* name : {"Lm_09", "Lm_04", "lm_L24", "lm_r84", "Lm_74"})
        w.ProjectorPictures(name).for_each([&](int, const Image& item) { shown += item.Visible ? 1 : 0; });
    // Without this check the comparison below would also hold if no picture were shown or printed.
    EXPECT_GT(shown, 0);
    EXPECT_EQ(crt_pictures, shown);
    // Compared as two truth values, so the test fails both when a hidden label is printed and when
    // a visible one with text is missing.
    EXPECT_EQ(text_op(sheet, w.lblLens.Caption()) != nullptr, w.lblLens.Visible && !w.lblLens.Caption().empty()) << "a hidden label is not printed";
}

}  // namespace
}  // namespace lumetra::testing
