/*
 * Follows the panel throw pass from the checked item and the screen size to the drawing scale, the
 * stored throws and the places of the picture slots. The pass turns a throw into an x position
 * with throw_x and tries again at another scale while that x lies too far to one side. The kind of
 * lens decides which scale rules apply, which throws are stored and which slots move. The rules
 * are first tested alone, then through whole passes whose result lists the scale of each attempt.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/panel_throw.h"

namespace lumetra {
namespace {

constexpr float aspect_4_3 = 4.0f / 3;
constexpr float aspect_16_9 = 16.0f / 9;

// The groups differ in whether they work from the width or the diagonal, so many cases give one of
// them and leave the other at 0.
struct Screen {
    float width;
    std::int16_t diagonal;
    float aspect = aspect_4_3;
};

// The throws and the projector's x start as 11, 22, 33 and 44. They are distinct and far from real
// results, so a field that the pass did not write can be recognised afterwards.
PanelThrowInput input_for(ItemRef item, Screen screen, std::int16_t scale = 20, std::int16_t fit = 0)
{
    PanelThrowInput in;
    in.checked = item;
    in.screen_width = screen.width;
    in.screen_diagonal = screen.diagonal;
    in.aspect_ratio = screen.aspect;
    in.drawing_scale = scale;
    in.fit = fit;
    in.near_throw = 11;
    in.far_throw = 22;
    in.projector_throw = 33;
    in.projector_x = 44;
    return in;
}

TEST(ScaleRules, HalveStepDownAndZoomInRoundingHalvesToEven)
{
    // The three rules divide by 2, divide by 1.5 and multiply by 1.5. A half goes to the even
    // neighbour: 5 / 2 = 2.5 becomes 2, 11 / 2 = 5.5 becomes 6 and 45 * 1.5 = 67.5 becomes 68. The
    // two shrinking rules stop at 1, which is why 1 appears twice at the end of a list.
    const std::vector<std::int16_t> halving{20, 10, 5, 2, 1, 1};
    const std::vector<std::int16_t> halving_from_45{45, 22, 11, 6, 3, 2, 1};
    const std::vector<std::int16_t> left_limit{20, 13, 9, 6, 4, 3, 2, 1, 1};
    const std::vector<std::int16_t> zoom_in{20, 30, 45, 68};
    // Each step feeds the rounded result back into the rule, so rounding carries on down the
    // chain. The step count includes the starting scale.
    const auto chain = [](std::int16_t (*rule)(std::int16_t), std::int16_t from, std::size_t steps) {
        std::vector<std::int16_t> out{from};
        while (out.size() < steps) out.push_back(rule(out.back()));
        return out;
    };
    EXPECT_EQ(chain(fit_halved_scale, 20, halving.size()), halving);
    EXPECT_EQ(chain(fit_halved_scale, 45, halving_from_45.size()), halving_from_45);
    EXPECT_EQ(chain(left_limit_scale, 20, left_limit.size()), left_limit);
    EXPECT_EQ(chain(zoom_in_scale, 20, zoom_in.size()), zoom_in);
    EXPECT_EQ(zoom_in_scale(39), 58);
    EXPECT_EQ(zoom_in_scale(30000), 32767);  // the largest scale a 16-bit integer holds
}

TEST(ThrowX, RoundsTheScreenFaceLessScaleTimesThrow)
{
    // The screen face is at 8280, so 20 * 60 = 1200 leaves 7080. A larger scale or a longer throw
    // moves x to the left.
    EXPECT_EQ(throw_x(20, 60), 7080);
    EXPECT_EQ(throw_x(30, 60), 6480);
    EXPECT_EQ(throw_x(45, 60), 5580);
    EXPECT_EQ(throw_x(20, 150), 5280);
    EXPECT_EQ(throw_x(30, 150), 3780);
    EXPECT_EQ(throw_x(20, 400), 280);
    EXPECT_EQ(throw_x(13, 400), 3080);
    // The product does not fit a 32-bit integer; the result is then the lowest value, which counts
    // as far left.
    EXPECT_EQ(throw_x(32767, 1e30f), std::numeric_limits<std::int32_t>::min());
}

struct TraceCase {
    const char* what;
    ItemRef item;
    Screen screen;
    // This is the scale handed in, not the first one tried. A fit of 1 halves it once beforehand
    // and rules out zooming in: 45 starts at 22 and stays there although the far x is then about
    // 7126. Steps down at the left limit still happen.
    std::int16_t scale, fit;
    std::vector<std::int16_t> attempts{};  // the scale of every attempt; the last is the result
    std::vector<std::int32_t> far_x{};   // far x of each attempt, where given
    std::int32_t projector_x = 0;        // 0: not checked
};

TEST(PanelThrowPass, FollowsTheScaleRulesAttemptByAttempt)
{
    // The right limit is 4619 for many groups: x 4620 zooms in and 4619 stays. On the left an x
    // equal to the limit also stays, so 540 is kept while 539 goes from 20 to 13. A capped zoom-in
    // needs a scale below 40, so it can go from 39 to 58 but stops once it reaches 45. Without the
    // cap it goes on until x is within the limit, as in 20, 30, 45, 68, 102.
    const TraceCase cases[] = {
        {"capped zoom-in stops at 45", {"mxrf644", 0}, {0, 27}, 20, 0, {20, 30, 45}},
        {"one zoom-in", {"mxrf644", 0}, {0, 65}, 20, 0, {20, 30}},
        {"one left-limit step", {"mxrf644", 0}, {0, 170}, 20, 0, {20, 13}},
        {"left-limit steps down to 1", {"mxrf644", 0}, {0, 3000}, 20, 0, {20, 13, 9, 6, 4, 3, 2, 1}},
        {"cap: placed at 45 above 4619", {"mxrya7", -1}, {32, 0}, 20, 0, {20, 30, 45}, {7231, 6706, 5920}},
        {"threshold 4000 without cap", {"mxrtm94", -1}, {32, 0}, 20, 0, {20, 30, 45, 68, 102},
         {7202, 6662, 5853, 4613, 2780}, 3505},
        {"no cap", {"mxrna5", -1}, {0, 40, aspect_16_9}, 20, 0, {20, 30, 45, 68, 102}, {7351, 6886, 6189, 5121, 3541}},
        {"left limit 335", {"mxrfx74ni", 0}, {0, 300, aspect_16_9}, 20, 0, {20, 13}, {-761, 2403}, 3190},
        {"just above 4619", {"mxrna74", 0}, {0, 100, aspect_16_9}, 20, 0, {20, 30}, {4623, 2795}, 3728},
        {"millimetre picture", {"mxrtm64", -1}, {80, 0}, 20, 0, {20, 30}, {5571, 4217}},
        {"x exactly 4619", {"tgna7644", 0}, {47.26f, 0}, 20, 0, {20}, {4619}},
        {"x 4620", {"tgna7644", 0}, {47.25f, 0}, 20, 0, {20, 30}, {4620, 2790}},
        {"x exactly L", {"tgna7644", 0}, {100.09f, 0}, 20, 0, {20}, {540}},
        {"x below L", {"tgna7644", 0}, {100.11f, 0}, 20, 0, {20, 13}, {539, 3248}},
        {"x 224 against 223.62", {"mxrtm64", -1}, {235.71f, 0}, 20, 0, {20}, {224}},
        {"x 223 against 223.62", {"mxrtm64", -1}, {235.74f, 0}, 20, 0, {20, 13}, {223, 3043}},
        {"39 zooms in", {"mxrfx744", -1}, {0, 10}, 39, 0, {39, 58}},
        {"40 does not", {"mxrfx744", -1}, {0, 10}, 40, 0, {40}},
        {"fit from 20", {"mxrfx744", -1}, {0, 100}, 20, 1, {10}},
        {"fit from 45, no zoom-in", {"mxrya7", -1}, {32, 0}, 45, 1, {22}},
        {"fit then left-limit steps", {"mxrf644", 0}, {0, 3000}, 20, 1, {10, 7, 5, 3, 2, 1}},
        {"fit at 1", {"mxrfx744", -1}, {0, 100}, 1, 1, {1}},
        {"fixed lens, zoom-in kind", {"mxrzm94", 3}, {32, 0}, 20, 0, {20, 30, 45}},
        {"fixed lens, zoom-in kind with cap", {"mxrna74", 1}, {0, 40}, 20, 0, {20, 30, 45}},
        {"loop kind never zooms in", {"mxr844", 2}, {0, 40}, 20, 0, {20}, {}, 7430},
        {"loop kind, throw below 0", {"mxr844", 2}, {0, 1}, 20, 0, {20}},
        {"loop kind steps down", {"mxr844", 3}, {0, 200}, 20, 0, {20, 13, 9}},
        {"capped zoom-in, throw below 0", {"mxrfx744", -1}, {0, 1}, 20, 0, {20, 30, 45}},
        {"no scale below 1", {"mxrfx744", -1}, {0, 100}, 0, 0, {1, 2, 3, 4, 6, 9, 14, 21}},
    };
    for (const auto& c : cases) {
        const auto r = panel_throw_range(input_for(c.item, c.screen, c.scale, c.fit));
        EXPECT_EQ(r.attempt_scales, c.attempts) << c.what;
        EXPECT_EQ(r.drawing_scale, c.attempts.back()) << c.what;
        // The throw does not depend on the scale, so the one far throw returned is enough to work
        // out x for the earlier attempts too.
        for (std::size_t i = 0; i < c.far_x.size(); ++i)
            EXPECT_EQ(throw_x(c.attempts[i], r.far_throw), c.far_x[i]) << c.what << " attempt " << i;
        if (c.projector_x) {
            EXPECT_EQ(r.projector_x, c.projector_x) << c.what;
        }
    }
}

struct PlacementCase {
    const char* what;
    ItemRef item;
    Screen screen;
    // Unlike the scale in TraceCase, this is the scale expected at the end; these cases all start
    // at 20.
    std::int16_t scale;
    std::int32_t projector_x;
    SlotSize near_size, far_size;
    float near_left, far_left;
};

// Left = x − Width of slot 0 − gap: far slots from far x, near slots from near x
// (a fixed lens of the zoom-in kind: all four from the fixed x).
TEST(PanelThrowPass, PlacesEachSlotLeftOfItsXByTheGroupsGap)
{
    // In the first row the near slots land at 5226 - 510 - 30 = 4686 and the far slots at 3622 -
    // 510 - 30 = 3082. Slot sizes belong to the final scale, so a picture drawn at 45 is 2.25
    // times as large as at 20.
    const PlacementCase cases[] = {
        {"gap 30: 3622 and 5226", {"mxrf644", 0}, {0, 100}, 20, 5226, {510, 180}, {510, 180}, 4686, 3082},
        {"gap 15: 3133 and 5282", {"mxrfx744", -1}, {0, 100}, 20, 5282, {451.968506f, 137.795273f},
         {451.968506f, 137.795273f}, 4815.03125f, 2666.03149f},
        {"gap 0: 2091 and 4183", {"tgna7644", 0}, {80, 0}, 20, 4183, {540, 210}, {540, 210}, 3643, 1551},
        {"far slots 245 x 90, Left by slot 0's 244.5", {"mxrzm14", 2}, {80, 0}, 20, 2936, {244.5f, 89.5f}, {245, 90},
         2676.5f, 102.5f},
        {"fixed lens of the zoom-in kind", {"mxrna74", 1}, {0, 100, aspect_16_9}, 20, 3595, {267, 115}, {267, 115},
         3313, 3313},
        {"fixed lens of the zoom-in kind at 45", {"mxrzm94", 3}, {32, 0}, 45, 7089, {810, 236.25f}, {810, 236.25f},
         6264, 6264},
    };
    for (const auto& c : cases) {
        const auto r = panel_throw_range(input_for(c.item, c.screen));
        EXPECT_EQ(r.drawing_scale, c.scale) << c.what;
        EXPECT_EQ(r.projector_x, c.projector_x) << c.what;
        // The ceiling and floor slots of a pair share their size and left edge, so one expected
        // value serves both.
        for (const PictureSlot slot : {slot_near_ceiling, slot_near_floor}) {
            EXPECT_EQ(r.slots[slot].size, c.near_size) << c.what << " slot " << slot;
            EXPECT_EQ(r.slots[slot].left, c.near_left) << c.what << " slot " << slot;
        }
        for (const PictureSlot slot : {slot_far_ceiling, slot_far_floor}) {
            EXPECT_EQ(r.slots[slot].size, c.far_size) << c.what << " slot " << slot;
            EXPECT_EQ(r.slots[slot].left, c.far_left) << c.what << " slot " << slot;
        }
    }
}

TEST(PanelThrowPass, ZoomLensLeavesRangeAndNearXForTheOverlay)
{
    const auto r = panel_throw_range(input_for({"mxrfx744", -1}, {0, 100}));
    EXPECT_EQ(r.path, PanelPath::zoom);
    EXPECT_EQ(r.group->number, 18);
    EXPECT_EQ(r.pictures, "fx744");
    EXPECT_EQ(r.near_throw, 149.87796f);
    EXPECT_EQ(r.far_throw, 257.374023f);
    // A zoom lens puts the projector at its near throw: 8280 - 20 * 149.878 is about 5282.4, hence
    // the x of 5282 below.
    EXPECT_EQ(r.projector_throw, r.near_throw);
    EXPECT_EQ(r.projector_x, 5282);
    EXPECT_EQ(r.show_projector_info_calls, 0);
    EXPECT_TRUE(r.label_rulers);
}

// 42.49 in gives x 7430, far above 4619, yet a loop-kind lens places at 20 and
// moves only the near slots; the far slots keep their size and place.
TEST(PanelThrowPass, LoopKindFixedLensPlacesTheNearSlotsOnly)
{
    const auto r = panel_throw_range(input_for({"mxr844", 2}, {0, 40}));
    EXPECT_EQ(r.path, PanelPath::fixed_loop);
    EXPECT_EQ(r.pictures, "Image2");
    EXPECT_EQ(r.drawing_scale, 20);
    EXPECT_EQ(r.projector_throw, 42.4932365f);
    // These are still the values from input_for, because a fixed lens has a single throw and
    // stores it only as the projector throw.
    EXPECT_EQ(r.near_throw, 11);
    EXPECT_EQ(r.far_throw, 22);
    EXPECT_EQ(r.projector_x, 7430);
    EXPECT_EQ(r.slots[slot_near_ceiling].left, 7430.0f - 330 - 15);
    EXPECT_EQ(r.slots[slot_near_floor].left, 7430.0f - 330 - 15);
    EXPECT_FALSE(r.slots[slot_far_ceiling].size || r.slots[slot_far_ceiling].left);
    EXPECT_FALSE(r.slots[slot_far_floor].size || r.slots[slot_far_floor].left);
}

TEST(PanelThrowPass, WithNoFixedPanelItemOnlySizesTheImage2NearSlots)
{
    // An item outside the groups gets no throw and no attempt at another scale, so the numbers
    // handed in come back unchanged. The near slots are still sized for the given scale: 330 wide
    // at 20 becomes 165 at 10.
    const auto r = panel_throw_range(input_for({"series", 1}, {80, 100}, 10));
    EXPECT_EQ(r.group, nullptr);
    EXPECT_EQ(r.path, PanelPath::none);
    EXPECT_EQ(r.pictures, "Image2");
    EXPECT_EQ(r.drawing_scale, 10);
    EXPECT_EQ(r.near_throw, 11);
    EXPECT_EQ(r.far_throw, 22);
    EXPECT_EQ(r.projector_throw, 33);
    EXPECT_EQ(r.projector_x, 44);
    EXPECT_EQ(r.slots[slot_near_ceiling].size, (SlotSize{165, 70}));
    EXPECT_EQ(r.slots[slot_near_floor].size, (SlotSize{165, 70}));
    EXPECT_FALSE(r.slots[slot_near_ceiling].left || r.slots[slot_near_floor].left);
    EXPECT_FALSE(r.slots[slot_far_ceiling].size || r.slots[slot_far_floor].size);
    EXPECT_TRUE(r.label_rulers);
}

// Groups 3 and 6 set the information frame up again on every attempt.
TEST(PanelThrowPass, CallsShowProjectorInfoOnEveryAttemptOfGroups3And6)
{
    EXPECT_EQ(panel_throw_range(input_for({"tgnuy744", 0}, {80, 0})).show_projector_info_calls, 2);  // 20, 30
    EXPECT_EQ(panel_throw_range(input_for({"mxrgy744", 4}, {80, 0})).show_projector_info_calls, 3);  // 20, 13, 9
    EXPECT_EQ(panel_throw_range(input_for({"tgna7644", 0}, {80, 0})).show_projector_info_calls, 0);
}

// A zoom-in without a cap stops at the largest scale; it never wraps or runs on.
TEST(PanelThrowPass, ThrowBelowZeroWithoutCapEndsAtTheLargestScale)
{
    // With a negative throw, x grows as the scale grows, so zooming in can't bring it down to the
    // limit. Only the largest scale ends the loop: the twentieth attempt would be 29889 * 1.5 and
    // is held at 32767.
    const auto r = panel_throw_range(input_for({"mxrna5", -1}, {0, 1}));
    EXPECT_LT(r.far_throw, 0);
    EXPECT_EQ(r.drawing_scale, 32767);
    EXPECT_EQ(r.attempt_scales.size(), 20u);
    EXPECT_EQ(r.projector_x, throw_x(32767, r.near_throw));
    // The near throw is negative as well, which puts the projector to the right of the screen
    // face.
    EXPECT_GT(r.projector_x, 8280);
}

}  // namespace
}  // namespace lumetra
