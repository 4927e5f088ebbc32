/*
 * Tests the screen arithmetic without any window: the sizes computed from one side or the
 * diagonal, the text for the size boxes, and the custom preview shape. Functions that can fail
 * return an empty optional.
 */
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "calculator/screen_geometry.h"

namespace lumetra {
namespace {

struct FromCase {
    const char* how;
    float given;
    float aspect;
    float height, width;
    std::int16_t diagonal;
};

TEST(Recompute, KeepsTheThreeSizesConsistent)
{
    const FromCase cases[] = {
        {"width", 80, 16.0f / 9, 45, 80, 92},
        {"height", 60, 4.0f / 3, 60, 80, 100},
        {"height", 72, 16.0f / 9, 72, 128, 147},
        {"height", 61, 4.0f / 3, 61, static_cast<float>(61 * static_cast<double>(4.0f / 3)), 102},
        {"diagonal", 100, 4.0f / 3, 60, 80, 100},
    };
    for (const auto& c : cases) {
        ScreenSize s;
        // The std::string makes this compare text; two char pointers would be compared by address.
        if (std::string(c.how) == "width") s = *screen_from_width(c.given, c.aspect);
        else if (std::string(c.how) == "height") s = *screen_from_height(c.given, c.aspect);
        else s = screen_from_diagonal(static_cast<std::int16_t>(c.given), c.aspect);
        EXPECT_FLOAT_EQ(s.height, c.height) << c.how << " " << c.given;
        EXPECT_FLOAT_EQ(s.width, c.width) << c.how << " " << c.given;
        EXPECT_EQ(s.diagonal, c.diagonal) << c.how << " " << c.given;
    }
}

TEST(Recompute, RefusesADiagonalThatDoesNotFitSixteenBits)
{
    // 30000 fits by itself, but the width of 70500 pushes the diagonal past 32767. The second call
    // overflows even a float, and the third stays inside with a diagonal of about 31616.
    EXPECT_FALSE(screen_from_height(30000, 2.35f).has_value());
    EXPECT_FALSE(screen_from_width(1e38f, 1e-6f).has_value());
    EXPECT_TRUE(screen_from_height(19000, 1.33f).has_value());
}

TEST(SizeBoxes, ShowEachUnitThroughItsMask)
{
    EXPECT_EQ(*size_box_text(45, in_inches), "45");
    // Whole inches round a half to the even neighbour, so 80.5 gives 80 while 81.5 gives 82.
    EXPECT_EQ(*size_box_text(80.5f, in_inches), "80");
    EXPECT_EQ(*size_box_text(81.5f, in_inches), "82");
    EXPECT_EQ(*size_box_text(45, in_feet), "3.8");
    EXPECT_EQ(*size_box_text(80, in_feet), "6.7");
    EXPECT_EQ(*size_box_text(45, in_millimetres), "1143");
    EXPECT_EQ(*size_box_text(80, in_millimetres), "2032");
    EXPECT_EQ(*diagonal_box_text(92, in_feet), "7.7");
    EXPECT_EQ(*diagonal_box_text(92, in_millimetres), "2337");
    // Any code outside the three units yields no text.
    EXPECT_FALSE(size_box_text(45, 3).has_value());
}

TEST(CustomPreview, TallUpToOnePointSevenEightAndWideBeyond)
{
    // Up to 1.78 the height is fixed at 1335 and the width follows: 1335 * 4 / 3 = 1780. Beyond it
    // the width is fixed at 2370 and the height shrinks.
    const PreviewShape tall = custom_preview(4.0f / 3);
    EXPECT_FLOAT_EQ(tall.top, 825);
    EXPECT_FLOAT_EQ(tall.height, 1335);
    EXPECT_FLOAT_EQ(tall.width, 1780);
    EXPECT_FLOAT_EQ(tall.left, 2025);
    const PreviewShape wide = custom_preview(2.4f);
    EXPECT_FLOAT_EQ(wide.left, 1725);
    EXPECT_FLOAT_EQ(wide.width, 2370);
    EXPECT_FLOAT_EQ(wide.height, 987.5f);
    EXPECT_FLOAT_EQ(wide.top, 994.25f);
}

}  // namespace
}  // namespace lumetra
