/*
 * Drives the pages of a project through the window: the step buttons, the direct jump, the hidden
 * scroll bar and the New command. Projects are built as file bytes in the test folder and opened
 * like a user's file, which also lets a test store values that the window would not write. The
 * window shows one page at a time and its edits reach the page record when the page is stored, so
 * the tests compare window, page record and page count after each move. Two further tests open
 * pages with damaged numbers and check that both windows stay usable.
 */
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "project_fixture.h"

namespace lumetra::testing {
namespace {

// In state().pages the index is the page number: element 0 is not a page, so a project of n pages
// has n + 1 elements.
class Pages : public ProjectOnWindow {
protected:
    // A project of n pages, page k with the author "Author k", opened from a file.
    void open_pages(int n)
    {
        // The file holds the page count, then the pages, then the trailer text, and has to be
        // written in that order.
        FileBytes f;
        f.int16(static_cast<std::int16_t>(n));
        for (int k = 1; k <= n; ++k)
            f.page({"Author " + std::to_string(k)}, {.width = 80, .aspect = 4.0f / 3.0f, .model_code = 104, .position = 3});
        f.text("");
        folder.write("pages.lmt", f.bytes);
        open("pages.lmt");
        ASSERT_EQ(state().page_count, n);
    }
};

TEST_F(Pages, TheFrameHoldsTheBoxesTheButtonsAndTheHiddenBar)
{
    Throw& w = window();
    // Positions are relative to the frame, which is why the container is checked along with them.
    struct Place {
        Control* control;
        float left, top, width, height;
    };
    for (const Place& p : {Place{&w.txtPageNum(0), 240, 240, 375, 285}, Place{&w.Label2(7), 720, 300, 255, 255},
                           Place{&w.txtPageNum(1), 960, 240, 375, 285}, Place{&w.cmdPage(0), 240, 600, 375, 255},
                           Place{&w.cmdPage(1), 960, 600, 375, 255}, Place{&w.HScroll1, 480, 0, 615, 255}}) {
        EXPECT_EQ(p.control->container(), &w.fraThrow(5)) << p.control->object_name();
        EXPECT_EQ(p.control->Left, p.left) << p.control->object_name();
        EXPECT_EQ(p.control->Top, p.top) << p.control->object_name();
        EXPECT_EQ(p.control->Width, p.width) << p.control->object_name();
        EXPECT_EQ(p.control->Height, p.height) << p.control->object_name();
    }
    EXPECT_EQ(w.cmdPage(0).Caption, "<");
    EXPECT_EQ(w.cmdPage(1).Caption, ">");
    EXPECT_FALSE(w.HScroll1.Visible);
    EXPECT_EQ(w.HScroll1.Min, 1);
    EXPECT_EQ(w.HScroll1.Max, 99);
    EXPECT_EQ(w.HScroll1.Value(), 1);
    // The page boxes are not typed into.
    type(w.txtPageNum(1), "7");
    EXPECT_EQ(w.txtPageNum(1).Text(), "1");
}

TEST_F(Pages, NextOnTheLastPageAppendsANewPageThatKeepsTheWindow)
{
    Throw& w = window();
    w.Text1(10).set_text("Main hall");
    // Read before the step, so that the check afterwards proves the box was carried over and not
    // set again to some fixed text.
    const std::string width_box = w.Text1(13).Text();
    next_page();
    EXPECT_EQ(page_boxes(), "2 of 2");
    EXPECT_EQ(state().current_page, 2);
    EXPECT_EQ(w.Text1(19).Text(), " New Page");
    EXPECT_EQ(w.Text1(10).Text(), "Main hall");
    EXPECT_EQ(w.Text1(13).Text(), width_box);
    ASSERT_EQ(state().pages.size(), 3u);
    // The new record stays at its defaults although the window already shows the note and the
    // title taken over from page 1.
    EXPECT_EQ(state().pages[2], PageRecord{});
    EXPECT_EQ(state().pages[1].texts[text_title], "Main hall");

    // The note is stored with the page once the window leaves it.
    previous_page();
    EXPECT_EQ(state().pages[2].texts[text_notes], " New Page");
    EXPECT_EQ(page_boxes(), "1 of 2");
}

TEST_F(Pages, StepsBeforePageOneAndAfterPage99OnlyStoreThePage)
{
    // Both values are tried, because a step that simply set the flag to one of them would pass
    // with that value alone.
    for (Flag expert : {flag_false, flag_true}) {
        state().expert_mode = expert;
        window().Text1(8).set_text("edited");
        previous_page();
        EXPECT_EQ(page_boxes(), "1 of 1");
        EXPECT_EQ(state().pages[1].texts[text_author], "edited");
        EXPECT_EQ(state().expert_mode, expert);
    }
    open_pages(99);
    window().show_page_number(99);
    EXPECT_EQ(page_boxes(), "99 of 99");
    window().Text1(8).set_text("last");
    // 99 is the highest page number, so the step appends nothing but still stores the edit.
    next_page();
    EXPECT_EQ(page_boxes(), "99 of 99");
    EXPECT_EQ(state().page_count, 99);
    EXPECT_EQ(state().pages[99].texts[text_author], "last");
}

TEST_F(Pages, ThePageJumpShowsEveryPageUpTo99WhateverTheBarHolds)
{
    open_pages(99);
    // Covers the first and last page, their neighbours, and twice a jump to the page already
    // shown: 1 at the start and 50 repeated.
    for (std::int16_t k : {1, 2, 98, 99, 50, 50, 1}) {
        window().Text1(21).set_text("seen " + std::to_string(k));
        // Kept before the jump, which changes the current page.
        const std::int16_t left = state().current_page;
        window().show_page_number(k);
        EXPECT_EQ(state().current_page, k);
        EXPECT_EQ(window().Text1(8).Text(), "Author " + std::to_string(k));
        EXPECT_EQ(page_boxes(), std::to_string(k) + " of 99");
        EXPECT_EQ(state().pages[left].texts[text_revision], "seen " + std::to_string(k)) << "the page left is stored";
    }
    // Numbers outside 1 to 99 are ignored, and the window stays on page 1.
    window().show_page_number(100);
    window().show_page_number(0);
    EXPECT_EQ(state().current_page, 1);
}

TEST_F(Pages, TheBarsShowAgainValueStoresNothingAndGoesBackToOne)
{
    open_pages(3);
    window().HScroll1.set_value(3);
    EXPECT_EQ(page_boxes(), "3 of 3");
    window().Text1(8).set_text("unsaved");
    window().HScroll1.set_value(3);  // the value it holds: nothing runs
    EXPECT_EQ(window().Text1(8).Text(), "unsaved");

    // 99 asks for the current page to be shown again from its record, so the unsaved text is lost.
    // The bar then returns to 1, so that a later 99 is again a change and runs.
    window().HScroll1.set_value(99);
    EXPECT_EQ(window().HScroll1.Value(), 1);
    EXPECT_EQ(window().Text1(8).Text(), "Author 3");
    EXPECT_EQ(state().pages[3].texts[text_author], "Author 3");
    EXPECT_EQ(page_boxes(), "3 of 3");

    // A value beyond the count appends one page, and the boxes show where the window is.
    window().HScroll1.set_value(40);
    EXPECT_EQ(page_boxes(), "4 of 4");
    EXPECT_EQ(window().Text1(19).Text(), " New Page");
}

TEST_F(Pages, ExpertModeIsGivenBackByEveryStepAndJump)
{
    open_pages(3);
    // Starting with the flag off proves that a page change turns it on, and the check after the
    // moves that it is given back.
    for (Flag expert : {flag_true, flag_false}) {
        state().expert_mode = expert;
        std::vector<Flag> during;
        // Records the flag at each step from inside the page change, where it cannot be seen from
        // outside.
        window().step_hook = [&](Throw::Step) -> std::optional<bool> {
            during.push_back(state().expert_mode);
            return std::nullopt;
        };
        next_page();
        window().HScroll1.set_value(99);
        window().show_page_number(3);
        previous_page();
        window().step_hook = nullptr;
        EXPECT_EQ(state().expert_mode, expert);
        // The loop after this would pass without checking anything if the hook had never run.
        ASSERT_FALSE(during.empty());
        for (Flag f : during) EXPECT_EQ(f, flag_true) << "no tip during a page change";
    }
}

TEST_F(Pages, AStoredPageComesBackWithItsModelRules)
{
    // The zoom lens of a model with its own aspect takes the model's 16:9 again; one
    // without keeps the stored one; the 4:3/5:4 answer and the input entry come back.
    select({"mxr144", 0});
    // Set behind the model's back, so that page 1 stores 4:3 and showing it again has to bring the
    // model's own 16:9 back.
    state().aspect_ratio = 4.0f / 3.0f;
    next_page();
    select({"mxr844", 0});
    next_page();
    // The answer is queued before the model is chosen, because choosing it asks the question.
    answer_sxga(1);
    select({"tgnuy744", 2});
    next_page();
    select({"mxra344", 0});
    window().cmbInputSignal.user_select(2);
    next_page();
    select({"mxrzm14", 3});
    next_page();
    // The last step stored page 5 and moved on to page 6, so all five records are complete.
    EXPECT_EQ(state().pages[5].model_code, 106);

    // Forgets the question asked while the pages were built, so the check at the end sees just
    // those of the jumps.
    desktop.modal_forms.clear();
    window().show_page_number(1);
    EXPECT_TRUE(window().menu_item({"mxr144", 0}).Checked);
    EXPECT_FLOAT_EQ(state().aspect_ratio, 16.0f / 9.0f);
    window().show_page_number(2);
    EXPECT_TRUE(window().menu_item({"mxr844", 0}).Checked);
    EXPECT_EQ(state().aspect_ratio, state().pages[2].aspect_ratio);
    window().show_page_number(3);
    EXPECT_TRUE(window().menu_item({"tgnuy744", 2}).Checked);
    EXPECT_EQ(state().sxga_choice, 1);
    EXPECT_EQ(window().lblAspectRatio.Caption(), "5:4 on 4:3 screen");
    window().show_page_number(4);
    EXPECT_EQ(window().cmbInputSignal.ListIndex(), 2);
    // The list counts from 0 and the stored signal from 1, so entry 2 is signal 3.
    EXPECT_EQ(state().input_signal, 3);
    window().show_page_number(5);
    EXPECT_TRUE(window().menu_item({"mxrzm14", 3}).Checked);
    EXPECT_TRUE(desktop.modal_forms.empty()) << "no 4:3/5:4 question while a page is shown";
    EXPECT_EQ(checked_items(), 1);
    EXPECT_EQ(state().loading_page, flag_false);
}

TEST_F(Pages, ThrowPointComesBackAsStored)
{
    for (std::int16_t stored : {0, 1, 7, -1}) {
        state().pages[1].throw_point = stored;
        state().pages[1].model_code = 104;
        // Shows the page again without storing it, so the values written by hand survive. The bar
        // is back at 1 after each round, so 99 runs every time.
        window().HScroll1.set_value(99);
        // 0 checks the first item, and the other values tried, 7 and -1 included, check the
        // second.
        EXPECT_EQ(window().throwpoint(0).Checked, stored == 0) << stored;
        EXPECT_EQ(window().throwpoint(1).Checked, stored != 0) << stored;
    }
    // With neither item checked, the page is stored with 1. The record held -1 from the last
    // round, so the 1 must have been written by the save.
    window().throwpoint(0).Checked = false;
    window().throwpoint(1).Checked = false;
    click(window().mnuSaveAs);  // cancelled, stored
    EXPECT_EQ(state().pages[1].throw_point, 1);
}

// Values no window writes: shown as defaults, without a crash, and kept as they were.
TEST_F(Pages, APageWithValuesTheWindowCannotTakeIsShownWithDefaults)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Bad {
        float width, aspect;
        std::int16_t code, position, unit, input, sxga;
    };
    const Bad cases[] = {
        {nan, 4.0f / 3.0f, 14, 12, 7, 99, 5},  {80, 0, 5, -3, -1, -1, -1},     {-5, -1, 107, 4, 3, 0, 0},
        {inf, nan, -3, 0, 2, 32767, 32767},    {80, inf, 37, 9, 0, -32768, 1}, {0, 4.0f / 3.0f, 0, 4, 9, 2, 0},
        {0, 0, 1, 4, 0, 0, 0},
    };
    for (const Bad& b : cases) {
        FileBytes f;
        // One bad unit goes into all four unit fields, and the angle is NaN in every row.
        f.int16(1).page({"odd"}, {.width = b.width, .aspect = b.aspect, .model_code = b.code, .position = b.position,
                                  .angle = nan, .display_unit = b.unit, .height_unit = b.unit, .width_unit = b.unit,
                                  .diagonal_unit = b.unit, .input_signal = b.input, .sxga_choice = b.sxga});
        f.text("");
        folder.write("odd.lmt", f.bytes);
        open("odd.lmt");
        SCOPED_TRACE(b.code);
        EXPECT_EQ(window().Text1(8).Text(), "odd");
        EXPECT_GE(window().position_mode, 0);
        EXPECT_LE(window().position_mode, 4);
        EXPECT_GE(state().display_unit, 0);
        EXPECT_LE(state().display_unit, 2);
        EXPECT_TRUE(std::isfinite(state().screen_width) && state().screen_width > 0) << state().screen_width;
        EXPECT_TRUE(std::isfinite(state().aspect_ratio) && state().aspect_ratio > 0) << state().aspect_ratio;
        EXPECT_FALSE(std::isnan(state().throw_angle));
        // Compared as file bytes because NaN is unequal to itself, so comparing the numbers would
        // fail even if nothing had changed. Element 0 is skipped as it is no page.
        EXPECT_EQ(*encode_project(std::span(state().pages).subspan(1), state().project_trailer), f.bytes)
            << "the record stays until it is stored";
        // Drops any message from this row before the next one opens its file.
        desktop.boxes.clear();
    }
}

struct DamagedCase {
    std::string name;
    FileBytes::Fields fields;
    int crt_item;  // the `series` item clicked in determine mode; -1 cancels the mode instead
};
// GoogleTest finds this overload by the argument's type and prints the name instead of the
// object's bytes.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

// Values no user can type, and then steps that once laid both windows out from them:
// "Determine Aspect Ratio", then a CRT model refusing the width (its reset ends in
// determine mode, which recalculates nothing) or "&Cancel" (the preview of the aspect).
std::vector<DamagedCase> damaged_cases()
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Gives 2 x 2 = 4 angle cases and 2 x 5 x 2 = 20 aspect and width cases. Each changes one
    // value, so a failure points to it.
    std::vector<DamagedCase> cases;
    // A fixed-panel page, its width one the CRT models refuse.
    for (int item : {0, 4})
        for (float angle : {inf, -inf})
            cases.push_back({(angle > 0 ? "AngleInfThenCrt" : "AngleMinusInfThenCrt") + std::to_string(item),
                             {.width = 50, .aspect = 4.0f / 3.0f, .model_code = 104, .angle = angle}, item});
    // The words become part of test names, which GoogleTest limits to letters, digits and
    // underscores, so "-Inf" is spelled out.
    const std::pair<std::string, float> odd[] = {
        {"NaN", nan}, {"Inf", inf}, {"MinusInf", -inf}, {"Zero", 0}, {"Negative", -1}};
    for (ModelCode code : {0, 4}) {
        const std::string crt = "OnCrt" + std::to_string(code);
        for (const auto& [name, v] : odd) {
            cases.push_back({"Aspect" + name + crt, {.width = 80, .aspect = v, .model_code = code}, -1});
            cases.push_back({"Width" + name + crt, {.width = v, .aspect = 4.0f / 3.0f, .model_code = code}, -1});
        }
    }
    return cases;
}

bool at_finite_place(const Control& c)
{
    bool finite = std::isfinite(c.Left) && std::isfinite(c.Top) && std::isfinite(c.Width) && std::isfinite(c.Height);
    // A line has its ends in fields of its own, so they are checked as well. The cast relies on
    // the kind tested here.
    if (c.kind() == ControlKind::line) {
        const auto& line = static_cast<const Line&>(c);
        for (float end : {line.X1, line.Y1, line.X2, line.Y2}) finite = finite && std::isfinite(end);
    }
    return finite;
}

// Pages supplies the window and files, the second base supplies GetParam(), which TEST_P needs.
class DamagedPage : public Pages, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPage, LeavesBothWindowsAtFinitePlacesWithAPositiveAspect)
{
    FileBytes f;
    f.int16(1).page({"damaged"}, GetParam().fields).text("");
    folder.write("damaged.lmt", f.bytes);
    open("damaged.lmt");
    // Removes messages from opening the file, so that messages()[0] below is the one about the
    // width.
    desktop.boxes.clear();
    // Enters determine mode, which both branches below depend on.
    click(screens().FigureAspect);
    if (GetParam().crt_item >= 0) {
        click(window().series(GetParam().crt_item));
        ASSERT_FALSE(desktop.messages().empty());
        // The first 30 characters are compared; the rest of the message is left open.
        EXPECT_EQ(desktop.messages()[0].text.substr(0, 30), "This dimension is outside the ") << "the width refused";
    } else {
        click(screens().Calc);
    }

    // The casts give both windows the common type that the braced list needs.
    for (const Form* form : {static_cast<const Form*>(&window()), static_cast<const Form*>(&screens())})
        for (const Control* c : form->controls()) EXPECT_TRUE(at_finite_place(*c)) << c->object_name();
    EXPECT_TRUE(std::isfinite(state().aspect_ratio) && state().aspect_ratio > 0) << state().aspect_ratio;
    // "NaN", "Inf", "-Inf" and "-1.00" read as no positive number.
    EXPECT_GT(leading_number(window().txtAspect.Text()), 0) << window().txtAspect.Text();
    EXPECT_GT(screens().Screen(6).Width, 0);
    EXPECT_GT(screens().Screen(6).Height, 0);
}

// The lambda names each test after its case, so the names in the table have to be unique.
INSTANTIATE_TEST_SUITE_P(Table, DamagedPage, ::testing::ValuesIn(damaged_cases()),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

TEST_F(Pages, NewProjectStartsOneFreshPageAndKeepsWhatItShouldKeep)
{
    folder.write("three.lmt", three_page_file());
    open("three.lmt");
    // Text box 21 is the one expected to keep its text, while author, title and notes are reset.
    window().Text1(21).set_text("R7");
    state().expert_mode = flag_true;
    click(window().mnuNew);

    Throw& w = window();
    EXPECT_EQ(w.Caption, "Installation dimensions");
    EXPECT_EQ(file_name(), "");
    EXPECT_EQ(page_boxes(), "1 of 1");
    EXPECT_EQ(state().page_count, 1);
    ASSERT_EQ(state().pages.size(), 2u);
    EXPECT_EQ(state().pages[1], PageRecord{}) << "the bar held 1: page 1 was not stored";
    EXPECT_EQ(w.Text1(9).Text(), "12-26-2026");
    EXPECT_EQ(w.Text1(10).Text(), "                   Enter title here");
    EXPECT_EQ(w.Text1(8).Text(), " Author");
    EXPECT_EQ(w.Text1(17).Text(), "");
    EXPECT_EQ(w.Text1(21).Text(), "R7");
    EXPECT_TRUE(w.series(1).Checked);
    EXPECT_EQ(checked_items(), 1);
    // The default screen is consistent in itself: 80 / 60 is 4:3, and 60 and 80 give a diagonal of
    // 100.
    EXPECT_EQ(state().screen_height, 60);
    EXPECT_EQ(state().screen_width, 80);
    EXPECT_EQ(state().screen_diagonal, 100);
    EXPECT_EQ(state().aspect_ratio, 4.0f / 3.0f);
    EXPECT_EQ(state().expert_mode, flag_false);
    EXPECT_EQ(w.custom_angle_active, flag_false);
    EXPECT_EQ(state().project_trailer, "end of project");

    // The next Save asks for a name, and writes the trailer kept.
    save_as("new.lmt");
    EXPECT_EQ(desktop.file_requests.back().save, true);
    // The trailer came with the three-page file and survives the New command, so the new file ends
    // with it too.
    EXPECT_EQ(decode_project(folder.read("new.lmt"))->trailer, "end of project");
}

TEST_F(Pages, NewProjectAfterAJumpLeftTheBarElsewhereStoresAndShowsPageOne)
{
    open_pages(3);
    window().show_page_number(3);
    // The jump moves the bar along with the page, and the test depends on it not being at 1.
    ASSERT_EQ(window().HScroll1.Value(), 3);
    // Going from 3 to 1 is a change of the bar, so its handler runs and page 1 gets stored. In the
    // test before, the bar already held 1 and the record stayed at its defaults.
    click(window().mnuNew);
    EXPECT_EQ(window().HScroll1.Value(), 1);
    EXPECT_EQ(state().pages[1].texts[text_author], " Author");
    EXPECT_EQ(page_boxes(), "1 of 1");
}

}  // namespace
}  // namespace lumetra::testing
