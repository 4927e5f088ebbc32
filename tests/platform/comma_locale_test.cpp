#include <clocale>
#include <string>
#include <vector>

#include "engine/lens_tables.h"
#include "platform/basic.h"
#include "support/scoped_locale.h"
#include "support/user_driver.h"

namespace lumetra::testing {
namespace {

// The front end takes the process locale from the user's environment; a German
// desktop writes 62,5. What the user types and sees must not change with it.
class CommaLocale : public StartedProgram {
protected:
    void SetUp() override
    {
        // scripts/deps generates this locale, so its absence is a broken set-up, not a skip.
        ASSERT_TRUE(german.set()) << "de_DE.UTF-8 is not generated";
        ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
        StartedProgram::SetUp();
    }

    ScopedLocale german{"de_DE.UTF-8"};
};

TEST_F(CommaLocale, NumberHelpersKeepThePoint)
{
    EXPECT_EQ(parse_number("62.5"), 62.5);
    EXPECT_EQ(parse_number("62,5"), std::nullopt);
    EXPECT_DOUBLE_EQ(leading_number("2.35:1"), 2.35);
    EXPECT_EQ(format_number(2.675, "0.00"), "2.68");
    EXPECT_EQ(format_number(6.25, "0.0"), "6.3");
}

TEST_F(CommaLocale, LensListsKeepTheirFractions)
{
    std::vector<float> values;
    std::int16_t last = 0;
    split_numbers("60,70.5,-2", values, last);
    EXPECT_EQ(values, (std::vector<float>{60, 70.5f, -2}));
}

TEST_F(CommaLocale, ATypedFractionIsKept)
{
    Screens& calc = screens();
    type_and_enter(calc.hite, "62.5");
    EXPECT_FLOAT_EQ(state().screen_height, 62.5f);
    EXPECT_EQ(calc.Wid.Text(), "111");
    EXPECT_TRUE(desktop.boxes.empty());
}

}  // namespace
}  // namespace lumetra::testing
