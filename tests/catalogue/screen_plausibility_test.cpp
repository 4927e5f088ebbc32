/*
 * Checks which colours the boxes for a typed screen size get under the checked model. Both tests
 * walk a table of PaintCase rows and compare the whole result of screen_plausibility with the
 * expected ScreenPaint in one step. The first covers the size limits of the model sets and the
 * aspect ratio, the second covers sizes that end the painting part way.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/screen_plausibility.h"

namespace lumetra {
namespace {

constexpr Color black = 0x000000, red = 0x0000FF;

// The four colours in expected belong to height, width, diagonal and aspect ratio, in that order,
// and an empty one means the box was not painted. An empty item stands for no checked model.
struct PaintCase {
    std::optional<ItemRef> item;
    float height, width;
    std::int16_t diagonal;
    ScreenPaint expected;
};

TEST(ScreenPlausibility, PaintsEachBoxByTheCheckedModelsSet)
{
    // Menu name and index together choose the limits, so mxrm9444 appears with two indexes that
    // fall into different sets.
    const ItemRef tgna{"tgna7644", 1}, m9444_4{"mxrm9444", 4}, m9444_1{"mxrm9444", 1}, crt{"series", 0};
    const PaintCase cases[] = {
        // Set A, closed at both ends.
        {tgna, 60, 80, 100, {black, black, black, black}},
        {tgna, 360, 480, 600, {black, black, black, black}},
        {tgna, 59.9f, 79.9f, 99, {red, red, red, black}},
        {tgna, 360.1f, 480.1f, 601, {red, red, red, black}},
        // Sets B and C.
        {m9444_4, 20, 32, 40, {red, black, black, black}},
        {m9444_4, 24, 400, 500, {black, black, black, red}},
        {m9444_1, 48, 63, 80, {black, red, black, black}},
        {m9444_1, 48, 64, 79, {black, black, red, black}},
        // Set D: height and width open at the top.
        {crt, 180.9f, 240.9f, 300, {black, black, black, black}},
        {crt, 181, 241, 301, {red, red, red, black}},
        {crt, 20, 27, 34, {black, black, black, black}},
        {crt, 19.9f, 26.9f, 33, {red, red, red, black}},
        {std::nullopt, 20, 27, 34, {black, black, black, black}},
        {ItemRef{"mxrfx744", -1}, 360, 480, 600, {red, red, red, black}},
        // The aspect caption: W / H as a float against 1 and 2.51.
        {crt, 100, 99, 141, {black, black, black, red}},
        {crt, 100, 100, 141, {black, black, black, black}},
        {crt, 100, 251, 270, {black, red, black, black}},
        {crt, 100, 252, 271, {black, red, black, red}},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " x " + std::to_string(c.width) + " d " + std::to_string(c.diagonal));
        EXPECT_EQ(screen_plausibility(c.item, c.height, c.width, c.diagonal), c.expected);
    }
}

TEST(ScreenPlausibility, SizesThatCannotBeHeldResetTheScreenAndStopPainting)
{
    const ItemRef crt{"series", 0};
    // Height, width and diagonal are taken in that order and the first bad one ends the work. For
    // 60 x 32000.5 the height is already black, the width and what follows stay empty, and the
    // closing flag is true.
    const PaintCase cases[] = {
        {crt, 0.5f, 80, 100, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, true}},
        {crt, 60, 32000.5f, 100, {black, std::nullopt, std::nullopt, std::nullopt, true}},
        {crt, 60, 80, 32100, {black, black, std::nullopt, std::nullopt, true}},
        {crt, 60, 80, 0, {black, black, std::nullopt, std::nullopt, true}},
        // 1 and 32000 can be held: painted red.
        {crt, 1, 32000, 32000, {red, red, red, red}},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " x " + std::to_string(c.width) + " d " + std::to_string(c.diagonal));
        EXPECT_EQ(screen_plausibility(c.item, c.height, c.width, c.diagonal), c.expected);
    }
}

}  // namespace
}  // namespace lumetra
