#include "catalogue/screen_check.h"

#include "app/program.h"
#include "calculator/screen_geometry.h"
#include "calculator/screens.h"
#include "installation/throw_form.h"

namespace lumetra {

namespace {

struct Range {
    double low, high;
    bool high_inclusive = true;
    bool contains(double v) const { return v >= low && (high_inclusive ? v <= high : v < high); }
};
struct RangeSet {
    Range height, width, diagonal;
};

constexpr RangeSet set_a{{60, 360}, {80, 480}, {100, 600}};
constexpr RangeSet set_b{{24, 300}, {32, 400}, {40, 500}};
constexpr RangeSet set_c{{48, 300}, {64, 400}, {80, 500}};
constexpr RangeSet set_d{{20, 181, false}, {27, 241, false}, {34, 300}};

const RangeSet& range_set_for(const Throw& installation)
{
    for (std::int16_t i : {0, 1, 2})
        if (installation.item_checked({"tgna7644", i})) return set_a;
    for (std::int16_t i : {0, 4, 5})
        if (installation.item_checked({"mxrm9444", i})) return set_b;
    for (std::int16_t i : {1, 2, 3})
        if (installation.item_checked({"mxrm9444", i})) return set_c;
    return set_d;
}

bool within_hard_bounds(double v) { return v >= 1 && v <= 32000; }

}  // namespace

void check_screen_limits(Program& program)
{
    SharedState& s = program.state;
    const RangeSet& set = range_set_for(program.throw_form());
    Screens& calculator = program.screens();
    const struct {
        double value;
        const Range& range;
        TextBox& box;
    } checks[] = {
        {s.screen_height, set.height, calculator.hite},
        {s.screen_width, set.width, calculator.Wid},
        {static_cast<double>(s.screen_diagonal), set.diagonal, calculator.diag},
    };
    for (const auto& c : checks) {
        if (c.range.contains(c.value)) {
            c.box.ForeColor = colors::black;
        } else if (within_hard_bounds(c.value)) {
            c.box.ForeColor = colors::red;
        } else {
            s.screen_height = reset_screen.height;
            s.screen_width = reset_screen.width;
            s.screen_diagonal = reset_screen.diagonal;
            return;
        }
    }
    const float ratio = static_cast<float>(static_cast<double>(s.screen_width) / s.screen_height);
    calculator.Aspct.ForeColor = (ratio < 1 || ratio > 2.51) ? colors::red : colors::black;
}

}  // namespace lumetra
