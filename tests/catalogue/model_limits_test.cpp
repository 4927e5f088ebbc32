/*
 * Checks limit_refusal, which tests a model's screen width, diagonal, aspect ratio and typed throw
 * distance, mostly through tables of inputs with an expected result. The first two tests call its
 * two stages directly, one for the size and aspect rules, the other for the rows that test their
 * aspect in the first stage. Session then runs both stages in the order of limit_stages and writes
 * each refusal back into its own fields, so the tests built on it show how refusals combine. The
 * last tests compare the model_limits table with the menu items and check that the reset screen is
 * itself acceptable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/model_limits.h"
#include "menu_items.h"

namespace lumetra {
namespace {

constexpr const char* dimension_message =
    "This dimension is outside the \n  capabilities of this projector\n\nScreen will be reset to 100 inch diag.";
constexpr const char* both_presets_message = "This type of projector supports\n1.33 and 1.78 aspect ratios only";

// One representable step towards zero, for cases just outside an inclusive lower bound: below(48)
// is about 47.999996 and must be refused where 48 passes.
float below(float v) { return std::nextafter(v, 0.0f); }
// The target of 1000 has to stay over every bound it is used with, the largest here being 400. For
// v over 1000 the step would go down instead of up.
float above(float v) { return std::nextafter(v, 1000.0f); }

// What the check must do, as the window will see it.
enum class Outcome { pass, dimension, crt_aspect, aspect };

// Checks everything an Outcome implies, including which optional fields must stay empty. An aspect
// refusal brings a new aspect and no screen. The dimension and crt_aspect outcomes share their
// text and their reset screen, and differ only in aspect_ratio_before_message. An ASSERT that
// fails here returns from this helper alone, so the caller's loop still goes on to its next case.
void expect_outcome(const std::optional<LimitRefusal>& refusal, Outcome outcome, const std::string& where)
{
    // Table cases all fail on the same lines, so the trace is what tells which case it was.
    SCOPED_TRACE(where);
    if (outcome == Outcome::pass) {
        EXPECT_FALSE(refusal.has_value());
        return;
    }
    // ASSERT and not EXPECT, because the lines below dereference the refusal.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->message.icon, MsgIcon::critical);
    EXPECT_EQ(refusal->message.buttons, MsgButtons::ok);
    if (outcome == Outcome::aspect) {
        EXPECT_EQ(refusal->kind, RefusalKind::aspect_reset);
        EXPECT_EQ(refusal->message.text, both_presets_message);
        EXPECT_EQ(refusal->message.title, "Notice:");
        // An optional equals a plain value only when it holds that value, so this fails on an
        // empty field too. 1.3333334f is the float nearest 4/3, which lets the comparison be
        // exact.
        EXPECT_EQ(refusal->aspect_ratio_after_message, 1.3333334f);
        EXPECT_FALSE(refusal->screen_after_message.has_value());
        EXPECT_FALSE(refusal->update_request.has_value());
        return;
    }
    EXPECT_EQ(refusal->kind, RefusalKind::dimension_reset);
    EXPECT_EQ(refusal->message.text, dimension_message);
    EXPECT_FALSE(refusal->message.title.has_value());  // the application's title
    ASSERT_TRUE(refusal->screen_after_message.has_value());
    // The reset screen is a 3:4:5 triangle: 60 x 60 + 80 x 80 = 100 x 100, so height, width and
    // diagonal agree with each other at 4:3.
    EXPECT_EQ(refusal->screen_after_message->height, 60.0f);
    EXPECT_EQ(refusal->screen_after_message->width, 80.0f);
    EXPECT_EQ(refusal->screen_after_message->diagonal, 100);
    EXPECT_EQ(refusal->update_request, std::optional<std::int16_t>(5));
    EXPECT_FALSE(refusal->aspect_ratio_after_message.has_value());
    // To the user both outcomes show the same box. For a bad CRT aspect, 4:3 must also be put in
    // place before the box opens; for a bad size the aspect must be left alone.
    if (outcome == Outcome::crt_aspect)
        EXPECT_EQ(refusal->aspect_ratio_before_message, 1.3333334f);
    else
        EXPECT_FALSE(refusal->aspect_ratio_before_message.has_value());
}

// The fields from width to typed follow the order of LimitInputs, and the screen height is not
// among them. A typed distance of 0 stands for none: series 1 passes with 0 but is refused with
// 0.5, which is nearer than its limit of 66.
struct LimitCase {
    ItemRef item;
    float width;
    std::int16_t diagonal;
    float aspect;
    double typed;
    Outcome outcome;
};

// std::to_string prints six decimals, so below(48) shows as 47.999996, but 1.4f and below(1.4f)
// both show as 1.400000. For cases that close, look at the expected outcome to tell them apart.
std::string describe(const LimitCase& c)
{
    return std::string(c.item.menu) + "(" + std::to_string(c.item.index) + ") W=" + std::to_string(c.width) +
           " D=" + std::to_string(c.diagonal) + " a=" + std::to_string(c.aspect) + " t=" + std::to_string(c.typed);
}

// These must be the same floats that the code under test writes, since results are compared
// exactly.
constexpr float a43 = 1.3333334f;
constexpr float a169 = 1.7777778f;
constexpr Outcome ok = Outcome::pass, dim = Outcome::dimension, crt = Outcome::crt_aspect, asp = Outcome::aspect;

// Bounds are mostly tested in pairs, the last value that passes and the next float or whole number
// that does not. Size goes before aspect: series 1 with width 250 and aspect 2.51 breaks both
// rules and must give dim, not crt.
TEST(ModelLimits, SizeDistanceAndAspectBoundsOfEveryKindOfRow)
{
    const ItemRef s1{"series", 1}, s2{"series", 2}, s3{"series", 3};
    const ItemRef fx74ni{"mxrfx74ni", 1}, na5{"mxrna5", -1}, na9{"mxrna9", 1};
    const ItemRef m144_0{"mxr144", 0}, m144_1{"mxr144", 1}, m144_3{"mxr144", 3};
    // m144_0 shows how the aspect picks the size range. At 4:3 its widths run from 27 to 196, from
    // aspect 1.4 up they run from 26 to 261. So a width of 26.5 gives dim at below(1.4f), while at
    // 1.4f it passes the size test and then fails the aspect rule, giving asp. na84 has no range
    // outside its aspect windows, so even a width of 1000 at 1.6666666 gives asp.
    const ItemRef m344{"mxrm344", 0}, na84{"mxrna84", -1}, veskar{"veskar", 2}, fx744{"mxrfx744", -1};
    const LimitCase cases[] = {
        // CRT: width, typed distance (near inclusive, far refused at 309/286, passed at 320), aspect 1.0..2.5.
        {s1, 48, 60, a43, 0, ok}, {s1, below(48), 60, a43, 0, dim}, {s1, 240, 300, a43, 0, ok},
        {s1, above(240), 300, a43, 0, dim}, {s1, 80, 100, a43, 66, ok}, {s1, 80, 100, a43, 65.9, dim},
        {s1, 80, 100, a43, 308.9, ok}, {s1, 80, 100, a43, 309, dim}, {s1, 80, 100, a43, 0.5, dim},
        {s1, 80, 100, 1.0f, 0, ok}, {s1, 80, 100, below(1.0f), 0, crt}, {s1, 80, 100, 2.5f, 0, ok},
        {s1, 80, 100, 2.51f, 0, crt}, {s1, 250, 100, 2.51f, 0, dim},
        {s2, 200, 250, a43, 0, ok}, {s2, above(200), 250, a43, 0, dim}, {s2, 80, 100, a43, 75, ok},
        {s2, 80, 100, a43, 74.9, dim}, {s2, 80, 100, a43, 285.9, ok}, {s2, 80, 100, a43, 286, dim},
        {s3, 48, 60, a43, 0, ok}, {s3, above(200), 250, a43, 0, dim}, {s3, 80, 100, a43, 82, ok},
        {s3, 80, 100, a43, 81.9, dim}, {s3, 80, 100, a43, 320, ok}, {s3, 80, 100, a43, 320.5, dim},
        {s3, 80, 100, 1.85f, 0, asp}, {s3, 80, 100, 2.5f, 0, asp},
        // Fixed range, no aspect test; the short-throw lenses 6 and 7 included.
        {{"mxrgy744", 0}, 32, 40, 2.35f, 0, ok}, {{"mxrgy744", 5}, below(32), 40, a43, 0, dim},
        {{"mxrgy744", 6}, 400, 500, 1.0f, 0, ok}, {{"mxrgy744", 7}, above(400), 500, a43, 0, dim},
        {{"mxrgy744", 7}, 31, 39, 2.35f, 0, dim},
        // Diagonal rows without an aspect test; the width is not looked at.
        {fx74ni, 5000, 40, 1.0f, 0, ok}, {fx74ni, 80, 39, a43, 0, dim}, {fx74ni, 80, 300, 2.35f, 0, ok},
        {fx74ni, 80, 301, a43, 0, dim}, {{"mxrna74", 0}, 80, 301, a43, 0, dim}, {na5, 80, 150, a169, 0, ok},
        {na5, 80, 151, a169, 0, dim}, {na9, 80, 39, a169, 0, dim},
        // Typed distances mean nothing to a fixed-panel row.
        {m344, 80, 100, a43, 10, ok},
        // Ranges chosen by aspect < 1.4; then the two-preset rule.
        {m144_0, 27, 34, a43, 0, ok}, {m144_0, below(27), 34, a43, 0, dim}, {m144_0, 196, 245, a43, 0, ok},
        {m144_0, above(196), 245, a43, 0, dim}, {m144_0, 26.5f, 34, a43, 0, dim}, {m144_0, 26.5f, 30, a169, 0, ok},
        {m144_0, 26, 30, a169, 0, ok}, {m144_0, below(26), 30, a169, 0, dim}, {m144_0, 261, 300, a169, 0, ok},
        {m144_0, above(261), 300, a169, 0, dim}, {m144_0, 26.5f, 34, below(1.4f), 0, dim},
        {m144_0, 26.5f, 34, 1.4f, 0, asp}, {m144_0, 220, 250, 1.4f, 0, asp}, {m144_0, 20, 25, 1.0f, 0, dim},
        {m144_0, 26.5f, 30, 2.35f, 0, asp}, {m144_1, 64, 80, a43, 0, ok}, {m144_1, below(64), 80, a43, 0, dim},
        {m144_1, 200, 250, a43, 0, ok}, {m144_1, above(200), 250, a43, 0, dim}, {m144_1, 57, 65, a169, 0, ok},
        {m144_1, below(57), 65, a169, 0, dim}, {m144_3, 240, 300, a43, 0, ok}, {m144_3, 261, 300, a169, 0, ok},
        // Lens-dependent widths of the other rows.
        {{"mxr844", 2}, 232, 290, a43, 0, ok}, {{"mxr844", 2}, above(232), 290, a43, 0, dim},
        {{"mxr844", 1}, below(64), 80, a43, 0, dim}, {{"mxr844", 3}, 240, 300, a43, 0, ok},
        {{"mxra844", 2}, above(240), 300, a43, 0, dim}, {{"mxrf644", 2}, 40, 50, a43, 0, ok},
        {{"mxrf644", 2}, above(160), 200, a43, 0, dim}, {{"mxrf644", 4}, 240, 300, a43, 0, ok},
        {{"mxra644", 0}, 240, 300, a43, 0, ok}, {{"mxra644", 3}, above(232), 290, a43, 0, dim},
        {{"mxrm9444", 4}, 40, 50, a43, 0, ok}, {{"mxrm9444", 1}, below(64), 80, a43, 0, dim},
        {{"mxrm9444", 5}, above(400), 500, a43, 0, dim}, {{"mxrza74", 1}, 80, 100, a43, 0, ok},
        {{"mxrza74", 1}, above(80), 100, a43, 0, dim}, {{"mxrza74", 2}, below(48), 60, a43, 0, dim},
        {{"tgna7644", 0}, below(80), 100, a43, 0, dim}, {{"tgnuy744", 3}, 547, 684, a169, 0, ok},
        {{"mxrtm8", -1}, above(120), 150, a43, 0, dim}, {{"mxrtm94", -1}, 120, 150, a43, 0, ok},
        {{"mxra344", 0}, 240, 300, a43, 0, ok}, {{"mxra344", 0}, 240.5f, 300, a43, 0, dim},
        // The two open aspect windows.
        {m344, 80, 100, 1.3f, 0, asp}, {m344, 80, 100, above(1.3f), 0, ok}, {m344, 80, 100, below(1.4f), 0, ok},
        {m344, 80, 100, 1.4f, 0, asp}, {m344, 80, 100, 1.77f, 0, asp}, {m344, 80, 100, above(1.77f), 0, ok},
        {m344, 80, 100, below(1.79f), 0, ok}, {m344, 80, 100, 1.79f, 0, asp}, {m344, 80, 100, 1.6666666f, 0, asp},
        {m344, 250, 300, 1.85f, 0, dim},
        // Ranges chosen by the windows; outside both, no size test.
        {na84, 34, 39, a169, 0, ok}, {na84, 33.99f, 39, a169, 0, dim}, {na84, 33.992481f, 39, a169, 0, ok},
        {na84, below(33.992481f), 39, a169, 0, dim}, {na84, 174.32f, 200, a169, 0, ok},
        {na84, 174.33f, 200, a169, 0, dim}, {na84, 174.32042f, 200, a169, 0, ok},
        {na84, above(174.32042f), 200, a169, 0, dim}, {na84, 160, 200, a43, 0, ok}, {na84, 170, 212, a43, 0, dim},
        {na84, below(32), 40, a43, 0, dim}, {na84, 1000, 1200, 1.6666666f, 0, asp},
        {veskar, 80, 300, a43, 0, ok}, {veskar, 80, 301, a43, 0, dim}, {veskar, 80, 39, a43, 0, dim},
        {veskar, 80, 40, a169, 0, ok}, {veskar, 80, 1000, 1.6666666f, 0, asp}, {fx744, 80, 300, a169, 0, ok},
        {fx744, 80, 301, a169, 0, dim}, {fx744, 80, 5000, 2.35f, 0, asp}, {{"mxrya5", -1}, 80, 39, a43, 0, dim},
    };
    // The first stage must stay silent for every case, also for those the second stage refuses.
    // This works for the 4:3-only models in the table because they appear with a43 alone; a case
    // with a wider aspect for one of them would be refused in the first stage and belongs in the
    // next test.
    for (const LimitCase& c : cases) {
        const LimitInputs in{c.width, c.diagonal, c.aspect, c.typed};
        expect_outcome(limit_refusal(c.item, LimitStage::size_then_aspect, in), c.outcome, describe(c));
        // Only the 4:3-only rows have a first stage.
        EXPECT_FALSE(limit_refusal(c.item, LimitStage::aspect_first, in).has_value()) << describe(c);
    }
}

// Both ends belong to this range: 1.3f and 1.34f pass, and the next float outside either end is
// refused. That differs from the open windows of the test before, where m344 is refused at exactly
// 1.3f.
TEST(ModelLimits, FourThreeOnlyRowsTestTheClosedAspectRangeFirst)
{
    struct Case {
        ItemRef item;
        float aspect;
        const char* message;  // nullptr: passes
    };
    const Case cases[] = {
        {{"mxr844", 0}, 1.3f, nullptr},
        {{"mxr844", 0}, 1.34f, nullptr},
        {{"mxr844", 3}, a43, nullptr},
        {{"mxr844", 1}, below(1.3f), "MXR-F844V projectors support\nthe 1.33 aspect ratio only"},
        {{"mxr844", 1}, above(1.34f), "MXR-F844V projectors support\nthe 1.33 aspect ratio only"},
        {{"mxr844", 2}, 1.35f, "MXR-F844V projectors support\nthe 1.33 aspect ratio only"},
        {{"mxra844", 2}, a169, "MXR-A844E projectors support\nthe 1.33 aspect ratio only"},
        {{"mxrf644", 4}, 2.35f, "MXR-F644V projectors support\nthe 1.33 aspect ratio only"},
        {{"mxra644", 0}, 1.0f, "MXR-A644E projectors support\nthe 1.33 aspect ratio only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item.menu) + " " + std::to_string(c.aspect));
        // An 80 wide, 100 diagonal screen with no typed distance is within the size limits of
        // these rows, so the aspect is the only thing that can be refused.
        const LimitInputs in{80, 100, c.aspect, 0};
        const auto refusal = limit_refusal(c.item, LimitStage::aspect_first, in);
        // The aspect never ends these rows' check, nor is it tested again.
        EXPECT_FALSE(limit_refusal(c.item, LimitStage::size_then_aspect, in).has_value());
        if (c.message == nullptr) {
            EXPECT_FALSE(refusal.has_value());
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->kind, RefusalKind::aspect_reset);
        // Compares text, title, icon and buttons in one go, so the model name inside the text is
        // pinned for each menu.
        EXPECT_EQ(refusal->message, (RefusalMessage{c.message, "Notice:", MsgIcon::critical, MsgButtons::ok}));
        EXPECT_EQ(refusal->aspect_ratio_after_message, 1.3333334f);
        EXPECT_FALSE(refusal->update_request.has_value());
        EXPECT_FALSE(refusal->screen_after_message.has_value());
    }
}

// The window's side of the check: both stages, each refusal applied in its field
// order, the state re-read between them.
struct Session {
    // The tests fill these by position as height, width, diagonal, aspect, then optionally the
    // typed distance. Height comes first here, although LimitInputs starts with the width.
    float screen_height, screen_width;
    std::int16_t screen_diagonal;
    float aspect_ratio;
    double typed_throw_distance = 0;
    std::int16_t update_request = 0;
    std::vector<std::string> boxes{};
    int updatescrn_presses = 0;

    void check(ItemRef item)
    {
        for (LimitStage stage : limit_stages) {
            // Has to be built inside the loop. Built before it, the second stage would be handed
            // the values that the first stage's refusal has just replaced.
            const LimitInputs in{screen_width, screen_diagonal, aspect_ratio, typed_throw_distance};
            if (auto r = limit_refusal(item, stage, in)) apply(*r);
        }
    }
    // The order matters to what is on the screen while the box is open:
    // aspect_ratio_before_message is already in place by then, while the reset screen and
    // aspect_ratio_after_message follow once it is closed. The update request and the button press
    // come last, when all fields have their final values.
    void apply(const LimitRefusal& r)
    {
        if (r.aspect_ratio_before_message) aspect_ratio = *r.aspect_ratio_before_message;
        // An empty title falls back to the application's name. The title "Notice:" brings its own
        // colon, hence the double colon in the expected strings.
        boxes.push_back(std::string(r.message.title.value_or("Lumetra")) + ": " + r.message.text);
        if (r.screen_after_message) {
            screen_height = r.screen_after_message->height;
            screen_width = r.screen_after_message->width;
            screen_diagonal = r.screen_after_message->diagonal;
            // A distance typed for the old screen must not outlive it: left at 309 on series 1, it
            // would get the 80 wide reset screen refused as well.
            typed_throw_distance = 0;
        }
        if (r.aspect_ratio_after_message) aspect_ratio = *r.aspect_ratio_after_message;
        // A request carried by the refusal wins. Otherwise, with the snap flag set, a pending
        // request from 1 to 5 is kept and anything else becomes 5: a 3 stays 3, a 0 turns into 5.
        if (r.update_request) update_request = *r.update_request;
        else if (r.snap_aspect_unless_recomputing && (update_request < 1 || update_request > 5)) update_request = 5;
        ++updatescrn_presses;  // the calculator is not in its normal state: nothing nested
    }
};

TEST(ModelLimits, AspectAndScreenRefusedTogetherShowTheAspectFirst)
{
    // The first stage refuses 16:9 for this 4:3-only model and sets 4:3. The second stage then
    // still finds the screen of width 250 and diagonal 255 out of range and resets it, so two
    // boxes appear in that order.
    Session s{45, 250, 255, a169};
    s.check({"mxr844", 1});
    EXPECT_EQ(s.boxes, (std::vector<std::string>{
                           "Notice:: MXR-F844V projectors support\nthe 1.33 aspect ratio only",
                           std::string("Lumetra: ") + dimension_message,
                       }));
    // One press for each refusal, not one for the whole check.
    EXPECT_EQ(s.updatescrn_presses, 2);
    EXPECT_EQ(s.screen_height, 60.0f);
    EXPECT_EQ(s.screen_width, 80.0f);
    EXPECT_EQ(s.screen_diagonal, 100);
    EXPECT_EQ(s.aspect_ratio, 1.3333334f);
    EXPECT_EQ(s.update_request, 5);
}

// One stage reports one finding at most. The 2.6 aspect therefore survives the first session's
// size reset, and only another check would refuse it.
TEST(ModelLimits, RefusedSizeEndsTheCheckBeforeTheAspectRule)
{
    // A bad width and a bad aspect on a CRT row: one dimension box, the aspect untested.
    Session crt{60, 30, 50, 2.6f, 400};
    crt.check({"series", 1});
    EXPECT_EQ(crt.boxes, (std::vector<std::string>{std::string("Lumetra: ") + dimension_message}));
    EXPECT_EQ(crt.aspect_ratio, 2.6f);  // the size refusal does not touch the aspect
    EXPECT_EQ(crt.typed_throw_distance, 0);

    // Here the size is fine and 100 lies within the 75 to 286 distance range of series 2, so the
    // aspect alone is refused. The typed distance is cleared all the same, as the whole screen is
    // reset.
    Session crt_aspect{60, 80, 100, 2.6f, 100};
    crt_aspect.check({"series", 2});
    EXPECT_EQ(crt_aspect.boxes, (std::vector<std::string>{std::string("Lumetra: ") + dimension_message}));
    EXPECT_EQ(crt_aspect.aspect_ratio, 1.3333334f);
    EXPECT_EQ(crt_aspect.typed_throw_distance, 0);
    EXPECT_EQ(crt_aspect.screen_width, 80.0f);
}

// dimension_refusal takes no item and gives the same text, icon and diagonal as a size refusal
// from limit_refusal, but leaves update_request empty where that one carries 5.
TEST(ModelLimits, TheBareDimensionResetLeavesTheUpdateRequestToItsCaller)
{
    const LimitRefusal r = dimension_refusal();
    EXPECT_EQ(r.kind, RefusalKind::dimension_reset);
    EXPECT_EQ(r.message.text, dimension_message);
    EXPECT_FALSE(r.message.title.has_value());
    EXPECT_EQ(r.message.icon, MsgIcon::critical);
    EXPECT_FALSE(r.update_request.has_value());
    EXPECT_FALSE(r.aspect_ratio_before_message.has_value());
    ASSERT_TRUE(r.screen_after_message.has_value());
    EXPECT_EQ(r.screen_after_message->diagonal, 100);
}

TEST(ModelLimitsTable, EveryItemBelongsToAtMostOneRowAndOnlyTwoCrtItemsToNone)
{
    // Row numbers are positions counted from 1, so inserting or moving a row means renumbering
    // those after it.
    for (std::size_t i = 0; i < model_limits.size(); ++i) EXPECT_EQ(model_limits[i].number, static_cast<int>(i + 1));

    const std::vector<ItemRef> items = test::all_menu_items();
    ASSERT_EQ(items.size(), 102u);
    std::vector<ItemRef> without_row;
    for (const ItemRef& item : items) {
        // Counts covering spans, not rows, so an item listed twice within one row is caught as
        // well as one listed in two rows.
        int rows = 0;
        for (const ModelLimitRow& row : model_limits)
            for (const ItemSpan& span : row.items) rows += span.covers(item) ? 1 : 0;
        EXPECT_LE(rows, 1) << item.menu << " " << item.index;
        if (rows == 0) without_row.push_back(item);
    }
    // The two CRT items without a row are exempt on purpose of this list; any new menu item
    // without limits would show up here and fail.
    EXPECT_EQ(without_row, (std::vector<ItemRef>{{"series", 0}, {"series", 4}}));

    // No row names an item the menu does not have.
    for (const ModelLimitRow& row : model_limits)
        for (const ItemSpan& span : row.items) {
            // A span with an empty menu name covers nothing and only fills a slot in the row.
            if (span.menu.empty()) continue;
            // Both ends belong to the span. A last index beyond the end of its menu is caught here
            // and not by the count above, which starts from items that do exist.
            for (std::int16_t i = span.first; i <= span.last; ++i)
                EXPECT_NE(std::find(items.begin(), items.end(), ItemRef{span.menu, i}), items.end())
                    << "row " << row.number << " " << span.menu << " " << i;
        }
}

// The reset screen of width 80 and diagonal 100 has to pass for each limited item; if it did not,
// the correction itself would be refused at the next check. A new row whose range leaves it out
// fails here.
TEST(ModelLimitsTable, EveryLimitedItemAcceptsTheResetScreenAndTestsItsSize)
{
    for (const ItemRef& item : test::all_menu_items()) {
        if (find_limit_row(item) == nullptr) continue;
        SCOPED_TRACE(std::string(item.menu) + " " + std::to_string(item.index));
        // Both presets are tried because some rows choose their size range by the aspect.
        for (float aspect : {a43, a169}) {
            const bool only_4_3 = find_limit_row(item)->aspect_rule == AspectRule::aspect_rule_4_3_only;
            // These rows refuse 16:9 in their first stage, whatever the size.
            if (only_4_3 && aspect == a169) continue;
            for (LimitStage stage : limit_stages)
                EXPECT_FALSE(limit_refusal(item, stage, {80, 100, aspect, 0}).has_value());
            // Both values are huge because some rows look at the width and others only at the
            // diagonal. 20000 still fits the 16-bit diagonal.
            expect_outcome(limit_refusal(item, LimitStage::size_then_aspect, {20000, 20000, aspect, 0}),
                           Outcome::dimension, "huge screen");
        }
    }
}

// These are the na84 bounds used in the first table. 18.357 is the diagonal of a 16 x 9 rectangle,
// cut to three decimals: 39 x 16 / 18.357 = 33.99248. The uncut root would give about 33.9914, so
// the constant must keep its three decimals, and the sum is done in double and rounded to float
// once.
TEST(ModelLimitsTable, NarrowSixteenNineBoundsAreTheFloatWidthsOfTheirDiagonals)
{
    EXPECT_EQ(static_cast<float>(39.0 * 16 / 18.357), 33.992481f);
    EXPECT_EQ(static_cast<float>(200.0 * 16 / 18.357), 174.32042f);
}

}  // namespace
}  // namespace lumetra
