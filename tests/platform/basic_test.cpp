/*
 * Tables of inputs and expected results fix how numbers are rounded, formatted and parsed, and how
 * colours and dates are converted. Two rounding rules stand side by side: conversions to integers
 * take halves to the even neighbour, number masks take them away from zero. The functions also
 * differ in what they do with input that does not fit: some return nothing, one throws, one holds
 * at the limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/basic.h"

namespace lumetra {
namespace {

struct RoundCase {
    double value;
    std::optional<std::int16_t> expected;
};

TEST(Int16Rounding, HalvesToEvenAndRefusesWhatDoesNotFit)
{
    // Whether a value fits is decided after rounding: 32767.4 becomes 32767 and passes, 32767.5
    // goes to the even 32768 and is refused.
    const RoundCase cases[] = {
        {80.5, 80}, {81.5, 82}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {32767.4, 32767},
        {32767.6, std::nullopt}, {32767.5, std::nullopt}, {-32768.4, -32768}, {-32768.6, std::nullopt},
        {std::nan(""), std::nullopt}, {std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(to_int16(c.value), c.expected) << c.value;
}

TEST(Int32Rounding, HalvesToEvenAndRefusesWhatDoesNotFit)
{
    EXPECT_EQ(to_int32(2147483647.4), 2147483647);
    EXPECT_EQ(to_int32(2147483647.6), std::nullopt);
    EXPECT_EQ(to_int32(-68050.5), -68050);
    // The checked variant throws where the plain one returns nullopt; 40000 is above the 16-bit
    // limit of 32767.
    EXPECT_THROW(to_int16_checked(40000), std::overflow_error);
}

// Never refuses: values beyond either end, infinities included, become that end, and a NaN becomes
// 0.
TEST(Int32Saturated, HalvesToEvenAndHoldsAtTheEnds)
{
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {80.5, 80}, {81.5, 82}, {-0.5, 0}, {-1.5, -2}, {2147483646.5, 2147483646}, {2147483647.5, highest},
        {1e300, highest}, {infinity, highest}, {-2147483648.5, lowest}, {-2147483649.5, lowest}, {-infinity, lowest},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(to_int32_saturated(c.value), c.expected) << c.value;
}

// A template because the type matters: format_number reads a float in 7 digits and a double in 15,
// so a float must not be widened on the way.
template <typename Value>
struct MaskCase {
    Value value;
    const char* mask;
    const char* expected;
};

template <typename Value, std::size_t n>
void expect_masks(const MaskCase<Value> (&cases)[n])
{
    for (const auto& c : cases) EXPECT_EQ(format_number(c.value, c.mask), c.expected) << c.value << " " << c.mask;
}

TEST(NumberMasks, RoundHalvesAwayFromZero)
{
    // 2.675 as a double lies just below the half, yet gives 2.68, since its 15-digit reading is
    // rounded. A negative that rounds to zero loses its sign, and 9.96 carries into a new digit.
    const MaskCase<double> cases[] = {
        {2.5, "0", "3"},       {3.75, "0.0", "3.8"},  {2336.8, "0", "2337"}, {5.5, "0.0", "5.5"},
        {3.5, "0", "4"},       {-2.5, "0", "-3"},     {7.666666, "0.0", "7.7"}, {2.4, "0.00", "2.40"},
        {2.675, "0.00", "2.68"}, {0.04, "0.0", "0.0"}, {-0.04, "0.0", "0.0"},  {9.96, "0.0", "10.0"},
        {0, "0", "0"},         {1143, "0", "1143"},   {0.5, "0", "1"},       {99.995, "0.00", "100.00"},
    };
    expect_masks(cases);
}

TEST(NumberMasks, ReadAFloatAtItsOwnPrecision)
{
    // 43.8f / 12 as a float is 3.64999986, which reads as 3.650000 in 7 digits.
    const MaskCase<float> cases[] = {
        {static_cast<float>(43.8f / 12.0), "0.0", "3.7"},
        {3.65f, "0.0", "3.7"},      {2.675f, "0.00", "2.68"}, {-2.675f, "0.00", "-2.68"}, {2.25f, "0.0", "2.3"},
        {0.05f, "0.0", "0.1"},      {0.35f, "0.0", "0.4"},    {1.005f, "0.00", "1.01"},  {0.0f, "0.0", "0.0"},
        {3.64f, "0.0", "3.6"},      {80.0f, "0", "80"},       {1.3333334f, "0.00", "1.33"},
        {0.0049f, "0.00", "0.00"},  {0.005f, "0.00", "0.01"}, {1e8f, "0", "100000000"}, {1234567.5f, "0", "1234568"},
    };
    expect_masks(cases);
    // The same values held as doubles keep their 15-digit reading.
    EXPECT_EQ(format_number(static_cast<double>(2.675f), "0.00"), "2.67");
    EXPECT_EQ(format_number(static_cast<double>(0.35f), "0.0"), "0.3");
}

TEST(ShortestFloatText, ReadsBackAsTheSameFloat)
{
    // 1.3333334 needs all eight digits, as 1.333333 reads back as another float. Negative zero is
    // written without a sign.
    const std::pair<float, const char*> cases[] = {
        {15.2f, "15.2"}, {13.6f, "13.6"}, {0.0f, "0"}, {-0.0f, "0"}, {-2.0f, "-2"}, {-15.2f, "-15.2"},
        {0.0001f, "0.0001"}, {1.3333334f, "1.3333334"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(shortest_float_text(value), text) << value;
}

TEST(LeadingNumber, ReadsDigitsAndOnePoint)
{
    // Reading stops at the first character that cannot continue the number, so 1.2.3 gives 1.2;
    // text without leading digits gives 0.
    const std::pair<const char*, double> cases[] = {
        {"72", 72}, {"6.5ft", 6.5}, {"1.2.3", 1.2}, {"???", 0}, {"", 0}, {".5", 0.5}, {"12/5", 12}, {".", 0},
    };
    for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(leading_number(text), expected) << text;
}

TEST(StrictNumber, RefusesAnythingButAPlainPositiveNumber)
{
    // The whole text must be a number, without sign or exponent. Surrounding spaces are allowed,
    // and zero is refused only by the positive variant.
    for (const char* bad : {"", ".", "..", "1/2", "12abc", "nan", "1e5", "0", "0.0", "-3", "1..2", "inf"})
        EXPECT_EQ(parse_positive_number(bad), std::nullopt) << bad;
    EXPECT_EQ(parse_positive_number("2.4"), 2.4);
    EXPECT_EQ(parse_positive_number(" 72 "), 72.0);
    EXPECT_EQ(parse_positive_number(".5"), 0.5);
    EXPECT_EQ(parse_number("0"), 0.0);
    EXPECT_EQ(parse_number("5."), 5.0);
}

TEST(Numbers, BeyondADoubleAreRefusedOrZero)
{
    // About 1e400 and 1e-401, outside a double's range on either side. parse_number refuses the
    // first, leading_number turns it into infinity, and both take the second as 0.
    const std::string huge = "1" + std::string(400, '0');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(parse_number(huge), std::nullopt);
    EXPECT_EQ(parse_number(tiny), 0.0);
    EXPECT_EQ(leading_number(huge + "x"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leading_number(tiny), 0.0);
    EXPECT_EQ(format_number(1e300, "0").size(), 301u);
    EXPECT_EQ(format_number(1.5e-300, "0.00"), "0.00");
}

TEST(Colors, ConvertFromBlueGreenRed)
{
    EXPECT_EQ(to_rgb(0x0000FF), (Rgb{255, 0, 0}));
    // Red is the lowest byte: 0xE0FFFF has blue 224, green 255 and red 255.
    EXPECT_EQ(to_rgb(0xE0FFFF), (Rgb{255, 255, 224}));
    EXPECT_EQ(to_rgb(0x404040), (Rgb{64, 64, 64}));
    EXPECT_EQ(rgb(1, 2, 3), 0x030201u);
    EXPECT_EQ(to_rgb(colors::window_background), (Rgb{255, 255, 255}));
}

TEST(Dates, AreMonthDayYear)
{
    // The fields go in as year, month, day; month and day are padded to two digits.
    EXPECT_EQ(format_date({2026, 3, 7}), "03-07-2026");
}

}  // namespace
}  // namespace lumetra
