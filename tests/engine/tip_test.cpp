/*
 * Tests the window that leads the user through setting the lens rings, from the two functions that
 * prepare its numbers up to the whole modal run. The fixture registers a handler for the modal
 * window first, then causes a recalculation that opens it; the handler records each page before it
 * advances, so the tests compare the list of recorded pages afterwards. The ring values shown come
 * from the shared state that the recalculation leaves behind. Later tests cover the window's look,
 * its mouse handling and its printing.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/tip.h"
#include "installation/installation_types.h"
#include "installation/installation_fixture.h"

namespace lumetra::testing {
namespace {

const std::string opening = "Adjustment of the Cohesa lens focus rings is needed to obtain optimum focus.";
const std::string step1 = "STEP 1\r\rLoosen the four ring lockdown screws around each CRT";
const std::string step2 = "STEP 2\r\rDial the ring spacers to adjust the rings to the numbers shown below:";
const std::string step3 = "STEP 3\r\rRe-Tighten the four ring lockdown screws around each CRT";
// The runs of spaces are part of the caption and are compared exactly, including the 43 between
// the two sentences.
const std::string small_screen = "The screen size is too small      for the standard lenses." + std::string(43, ' ') +
                                 "Please contact your authorized Orvane dealer to obtain the KRTW-0924 lenses.";
const std::string angle_warning =
    "The ANGLE is too large.  Minor electrical modification may be necessary.  Please contact your local Orvane "
    "regional office to obtain further information.";

TEST(RingText, TenthsThroughTheRingPattern)
{
    struct Case {
        std::int32_t tenths;
        const char* text;
    };
    // The pattern drops a leading zero and an empty tenths digit but keeps the point: 5 gives
    // ".5", 120 gives "12." and 0 leaves only ".".
    for (const Case& c : {Case{123, "12.3"}, Case{-456, "-45.6"}, Case{78, "7.8"}, Case{-19, "-1.9"}, Case{5, ".5"},
                          Case{-5, "-.5"}, Case{120, "12."}, Case{0, "."}, Case{1801, "180.1"}})
        EXPECT_EQ(ring_text(c.tenths), c.text) << c.tenths;
}

TEST(RingGrid, SmallerRedMagnitudeOnRingLAndBlueMirrored)
{
    using Grid = std::array<std::int32_t, 6>;
    // The first two inputs are ordered by magnitude, the next two pass through unchanged, and the
    // last two results are the ordered first pair negated: 123, -456 becomes -123, 456.
    EXPECT_EQ(ring_grid({123, -456, 78, -19}), (Grid{123, -456, 78, -19, -123, 456}));
    EXPECT_EQ(ring_grid({-456, 123, 78, -19}), (Grid{123, -456, 78, -19, -123, 456}));
    EXPECT_EQ(ring_grid({-30, 30, 1, 2}), (Grid{30, -30, 1, 2, -30, 30}));  // equal: the second first
}

// What one showing of the tip window looked like at each step.
struct Page {
    std::int16_t step;
    std::string text;    // Label1
    bool warning;        // Panel3D6
    std::string warning_text;
    bool grid;           // Panel3D5
    bool picture4, picture5;
    float width;
};

class TipWindow : public InstallationShown {
protected:
    std::vector<Page> pages;
    std::vector<std::array<std::string, 6>> grids;

    static Page page_of(const tip& t)
    {
        // The values fill Page by position, so their order must stay that of its fields.
        return {t.wizard_step,     t.Label1.Caption(), t.Panel3D6.Visible, t.Panel3D7.Caption,
                t.Panel3D5.Visible, t.Image1(4).Visible, t.Image1(5).Visible, t.Width};
    }
    // The tip window, driven by `advance` on every page until it closes.
    void drive(const std::function<void(tip&)>& advance)
    {
        pages.clear();
        // The callback is captured by copy because drive has returned by the time the window
        // opens.
        desktop.on_modal([this, advance](Form& form) {
            auto& t = dynamic_cast<tip&>(form);
            // The limit of ten rounds ends the test if a callback fails to move the window on; the
            // longest run expected here has five pages.
            for (int guard = 0; guard < 10 && t.Visible(); ++guard) {
                // Recorded before advancing, so the page on which the window closes is kept too.
                pages.push_back(page_of(t));
                if (t.Panel3D5.Visible) {
                    std::array<std::string, 6> grid;
                    for (int i = 0; i <= 5; ++i) grid[static_cast<std::size_t>(i)] = t.Ringlbl(i).Caption();
                    grids.push_back(grid);
                }
                advance(t);
            }
        });
    }
    void on_ok() { drive([](tip& t) { click(t.ok); }); }

    void first_model_with_width(float width)
    {
        // Expert mode keeps the window from opening while the model is chosen. It is turned off
        // again before the recalculation, so the one showing that gets recorded is for the width
        // set here.
        state().expert_mode = flag_true;
        ASSERT_TRUE(click(window().series(0)));
        state().expert_mode = flag_false;
        state().screen_width = width;
        window().recalc.press();
    }
    std::vector<std::int16_t> steps_seen() const
    {
        std::vector<std::int16_t> steps;
        for (const Page& p : pages) steps.push_back(p.step);
        return steps;
    }
};

TEST_F(TipWindow, TheFirstModelsGuideStepsThroughTheRings)
{
    on_ok();
    first_model_with_width(80);
    EXPECT_EQ(desktop.modal_forms, std::vector<std::string>{"tip"});
    // An ASSERT, because the lines below index four pages. The step number jumps from 2 to 5, so
    // pages[3] is step 5.
    ASSERT_EQ(steps_seen(), (std::vector<std::int16_t>{0, 1, 2, 5}));
    EXPECT_EQ(pages[0].text, opening);
    EXPECT_FALSE(pages[0].warning);
    EXPECT_EQ(pages[0].width, 3540);
    EXPECT_EQ(pages[1].text, step1);
    EXPECT_EQ(pages[1].width, 8550);  // widened to show the pictures
    EXPECT_TRUE(pages[1].picture4 && !pages[1].picture5 && !pages[1].grid);
    EXPECT_EQ(pages[2].text, step2);
    EXPECT_TRUE(pages[2].grid && pages[2].picture5 && !pages[2].picture4);
    EXPECT_EQ(pages[3].text, step3);
    EXPECT_TRUE(!pages[3].grid && pages[3].picture4 && !pages[3].picture5);
    for (const Form* form : program->forms()) {
        if (form->name() == "tip") {
            EXPECT_FALSE(form->loaded());  // unloaded after it closed
        }
    }

    // The grid shows what the fits left, through the ring pattern.
    const std::array<std::int32_t, 6> grid = ring_grid(state().ring_settings);
    // Step 2 is the only page with the grid, so one run records one grid.
    ASSERT_EQ(grids.size(), 1u);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(grids[0][static_cast<std::size_t>(i)], ring_text(grid[static_cast<std::size_t>(i)]));
}

TEST_F(TipWindow, ASmallScreenIsWarnedAboutFirst)
{
    on_ok();
    // 72 is the first width without the warning: 71.9 starts at step -1, while 72 below starts at
    // step 0.
    first_model_with_width(71.9f);
    ASSERT_EQ(steps_seen(), (std::vector<std::int16_t>{-1, 0, 1, 2, 5}));
    EXPECT_TRUE(pages[0].warning);
    EXPECT_EQ(pages[0].warning_text, small_screen);
    EXPECT_EQ(pages[0].text, opening);  // under the warning
    EXPECT_FALSE(pages[1].warning);

    on_ok();
    first_model_with_width(72);
    EXPECT_EQ(steps_seen(), (std::vector<std::int16_t>{0, 1, 2, 5}));
}

TEST_F(TipWindow, OtherModelsShowTheAngleWarningOnly)
{
    Throw& w = window();
    // The model is chosen before any handler is registered, so the recorded page can only come
    // from the special position.
    ASSERT_TRUE(click(w.series(1)));
    on_ok();
    desktop.answer_input("20");
    ASSERT_TRUE(click(w.position(position_special)));
    // The run starts at the last step, so a single Ok closes the window and none of the ring pages
    // appear.
    ASSERT_EQ(steps_seen(), std::vector<std::int16_t>{5});
    EXPECT_TRUE(pages[0].warning);
    EXPECT_EQ(pages[0].warning_text, angle_warning);
    EXPECT_EQ(program->tip_form().Panel3D8.Caption, "(Orvane Regional Office information is located under the ABOUT menu)");
}

TEST_F(TipWindow, ItsFrameAndButton)
{
    tip& t = program->tip_form();
    EXPECT_EQ(t.Caption, "Installer's Tip");
    EXPECT_EQ(t.border_style, BorderStyle::fixed_single);
    EXPECT_FALSE(t.ControlBox || t.MinButton || t.MaxButton);
    EXPECT_EQ(t.BackColor, colors::white);
    EXPECT_EQ(t.ok.Caption, "&Ok");
    EXPECT_TRUE(t.ok.Default);
    EXPECT_EQ(t.mnuPrint.Caption, "&Print");
    EXPECT_EQ(t.Label2(9).Caption(), "Ring \"L\"");
    EXPECT_EQ(t.Label2(6).ForeColor, colors::red);
    // Ringlbl holds the values and Label2 the heads, so red on the head must not carry over to the
    // value.
    EXPECT_EQ(t.Ringlbl(4).ForeColor, colors::window_text) << "only the heads are coloured";
    EXPECT_EQ(t.Ringlbl(3).alignment, Alignment::right);
    // Centred on the screen when loaded, and again once widened.
    EXPECT_FLOAT_EQ(t.Left, (desktop.screen.width - t.Width) / 2);
    t.unload();
}

TEST_F(TipWindow, OneClickIsOneStepWhicheverControlTakesIt)
{
    struct Click {
        const char* what;
        std::function<void(tip&)> act;
    };
    const Click clicks[] = {
        // A panel gets a press and then its Click.
        {"a click on a panel", [](tip& t) {
             // Both events arrive for one physical click. If each moved the window on, the
             // recorded steps would be -1, 1, 5 instead of all five.
             t.Panel3D1.user_mouse_down(mouse::left, 0);
             t.Panel3D1.user_click();
         }},
        {"a Click alone", [](tip& t) { t.Panel3D2.user_click(); }},
        {"a press on the text", [](tip& t) { t.Label1.user_mouse_down(mouse::left, 0); }},
        {"a double-click on the text", [](tip& t) { t.Label1.user_dbl_click(); }},
        {"a press on the pictures' panel", [](tip& t) {
             t.Panel3D4.user_mouse_down(mouse::left, 0);
             t.Panel3D4.user_click();
         }},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.what);
        drive(c.act);
        // The narrow width adds the warning page, so the click is tried on that page as well.
        first_model_with_width(71.9f);
        EXPECT_EQ(steps_seen(), (std::vector<std::int16_t>{-1, 0, 1, 2, 5}));
    }
}

TEST_F(TipWindow, PrintDrawsTheWindowAsItShows)
{
    drive([](tip& t) {
        // Printing happens at step 2 only and must leave the step alone; the Ok that follows does
        // the advancing.
        if (t.wizard_step == 2) t.mnuPrint.user_click();
        click(t.ok);
    });
    first_model_with_width(80);
    const auto documents = desktop.recording_printer.documents();
    ASSERT_EQ(documents.size(), 1u);
    std::vector<std::string> texts, pictures;
    int boxes = 0;
    // A document is a list of sheets, each a list of drawing operations, so the results are
    // gathered across all sheets.
    for (const auto& sheet : documents[0])
        for (const PrintOp& op : sheet) {
            if (op.op == "text") texts.push_back(op.text);
            if (op.op == "picture") pictures.push_back(op.text);
            if (op.op == "box") ++boxes;
        }
    const std::array<std::int32_t, 6> grid = ring_grid(state().ring_settings);
    for (const std::string& expected : {std::string("STEP 2"), std::string("R"), std::string("Ring \"C\""),
                                        ring_text(grid[0]), ring_text(grid[5]), std::string("Ok")})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    // Only the picture visible at step 2 is printed, not the one that steps 1 and 5 show.
    EXPECT_EQ(pictures, std::vector<std::string>{"tip_ring_spacers"});
    // Six shown panels, the six boxed values and the button.
    EXPECT_EQ(boxes, 6 + 6 + 1);
    // The hidden warning is not printed.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "(The following ring information is for the above lenses)"), texts.end());
}

TEST_F(TipWindow, APrinterThatFailsIsReportedAndTheStepsGoOn)
{
    desktop.recording_printer.fail_on = "text";
    // Set beforehand so that the last check can tell whether a print that broke off midway left
    // its own setting behind.
    desktop.recording_printer.set_FontTransparent(false);
    drive([](tip& t) {
        if (t.wizard_step == 2) t.mnuPrint.user_click();
        click(t.ok);
    });
    first_model_with_width(80);
    ASSERT_FALSE(desktop.boxes.empty());
    EXPECT_EQ(desktop.boxes.back().text, "Print Error");
    EXPECT_EQ(desktop.boxes.back().title, desktop.app.title);
    EXPECT_EQ(steps_seen().back(), 5) << "the steps went on to the end";
    EXPECT_FALSE(desktop.recording_printer.FontTransparent()) << "the printer's settings are given back";
}

}  // namespace
}  // namespace lumetra::testing
