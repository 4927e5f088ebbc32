/*
 * Computes the throw of the CRT models from the screen width, or the width from a typed throw
 * distance, by width fits, lens tables or the series 3 lens. Input and results pass through
 * program_.state, where a typed distance above zero asks for the width. Such a solve stores the
 * width, clears the typed distance and presses updatescrn, so that the recalculation works forward
 * from the new width. Widths or distances a model cannot serve lead to a screen reset instead. The
 * pictures are placed from projector_throw, which therefore has to be set first.
 */
#include <cmath>
#include <string>

#include "app/program.h"
#include "calculator/screens.h"
#include "catalogue/limits_check.h"
#include "engine/crt_fits.h"
#include "engine/crt_series3.h"
#include "engine/crt_table_throw.h"
#include "engine/panel_throw.h"
#include "engine/throw_point.h"
#include "engine/tip.h"
#include "installation/installation_types.h"
#include "installation/throw_form.h"
#include "platform/basic.h"

namespace lumetra {

namespace {

// The two series whose throw comes from the width fits.
struct FitModel {
    int series_item;
    std::string_view pictures;
    float narrowest;  // refused at or below it (series 0) or below it (series 4)
    bool narrowest_refused;
    float widest;
    double shortest_typed, longest_typed;  // refused: 0 < t < shortest or t >= longest
    const char* angle_message;
    bool opens_tip;
};
constexpr FitModel series0_fit{0, "Lm_09", 55, true, 240, 79, 327,
                               "Angle limit exceeded.  The Maximum Angle for the KRT-7909 is (+-)17.7 degrees.", true};
constexpr FitModel series4_fit{4, "Lm_04", 72, false, 240, 99, 327,
                               "Angle limit exceeded.  The Maximum Angle for the KRT-L04E is (+-)17.7 degrees.", false};

bool fit_limits_refuse(const FitModel& model, float width, double typed)
{
    // A width of 55 is refused for series 0, while exactly 72 is accepted for series 4.
    const bool too_narrow = model.narrowest_refused ? width <= model.narrowest : width < model.narrowest;
    // A typed distance of 0 means none was entered and passes. For series 0, 79 is accepted, 78.9
    // and 327 are refused.
    return too_narrow || width > model.widest || (typed > 0 && typed < model.shortest_typed) || typed >= model.longest_typed;
}

constexpr double table_model_shortest_typed = 75;
constexpr double table_model_longest_typed = 286;
constexpr float table_solve_tolerance = 0.051f;

std::int32_t whole_inches(float inches)
{
    // A throw too long for 32 bits is no throw any width of the tables gives.
    return to_int32(inches).value_or(0);
}

}  // namespace

void Throw::crt_dimension_reset()
{
    // The calculator recomputes the reset screen from its width: re-applying the last
    // request (from a height or a diagonal, with a narrow aspect) could give a width the
    // model refuses again, and every refusal would recalculate inside the last one.
    LimitRefusal refusal = dimension_refusal();
    refusal.update_request = update_from_width;
    apply_limit_refusal(program_, refusal);
}

void Throw::crt_series0_check()
{
    crt_fit_check(series0_fit.series_item);
}

void Throw::crt_series4_check()
{
    crt_fit_check(series4_fit.series_item);
}

void Throw::crt_fit_check(int series_item)
{
    // Any item other than 0 is treated as series 4, so a further fit model needs its own case here
    // and in crt_fit_throw.
    const FitModel& model = series_item == 0 ? series0_fit : series4_fit;
    const SharedState& s = program_.state;
    if (fit_limits_refuse(model, s.screen_width, s.typed_throw_distance)) {
        crt_dimension_reset();
        return;
    }
    // The throw comes before the pictures because place_crt_pictures derives projector_x from
    // projector_throw.
    crt_fit_throw();
    place_crt_pictures(model.pictures);
    // The tip is limited to the model that asks for it, and is left out in expert mode or when the
    // show_tip_window step is stood in for.
    if (model.opens_tip && s.expert_mode != flag_true && !stood_in(Step::show_tip_window)) show_tip_window();
}

void Throw::crt_fit_throw()
{
    SharedState& s = program_.state;
    // The model is read from the checked series option, not passed in, and serves here only for
    // the text of the angle message.
    const FitModel& model = series(0).Checked ? series0_fit : series4_fit;
    const FitAngle angle = crt_fit_angle(s.throw_angle, custom_angle_active != 0, position_mode);
    // The shared angle is overwritten only when crt_fit_angle supplies one; otherwise the present
    // value stays.
    if (angle.throw_angle) s.throw_angle = *angle.throw_angle;

    const bool typed = s.typed_throw_distance > 0;
    const auto refuse_angle = [&] {
        desktop().message_box(model.angle_message, MsgButtons::ok, MsgIcon::none, desktop().app.title);
        // A typed distance that this angle cannot serve is dropped with it.
        if (typed) s.typed_throw_distance = 0;
    };
    // This test precedes both directions, so neither the forward fit nor the solve runs with an
    // angle over the limit.
    if (angle.over_limit) {
        refuse_angle();
        return;
    }

    if (!typed) {
        const std::optional<FitEvaluation> fit = crt_fit_evaluate(s.screen_width, angle);
        // Only a custom angle stretches a width past the last band.
        if (!fit) {
            refuse_angle();
            return;
        }
        projector_throw = fit->throw_inches;
        const FitRings rings = crt_fit_rings(*fit, angle);
        s.crt_key = rings.crt_key;
        // The red pair fills items 0 and 1 and the green pair items 2 and 3. Blue is not stored,
        // since the ring grid takes it from red with the signs changed.
        store_ring_pair(rings.red, 0);
        store_ring_pair(rings.green, 2);
        return;
    }

    const std::optional<FitSolve> solved = crt_fit_solve(s.typed_throw_distance, angle);
    if (!solved) {
        crt_dimension_reset();
        return;
    }
    s.screen_width = solved->width;
    projector_throw = solved->throw_inches;
    // The typed distance must be zero before the press. Otherwise the recalculation would take the
    // solving branch again instead of computing the throw from the width just stored.
    s.typed_throw_distance = 0;
    s.update_request = update_from_width;
    program_.screens().updatescrn.press();
}

// Writes two neighbouring items of a four-item array without a bounds check, so first_item must be
// 0, 1 or 2. Without angles, the message is shown and both items keep their earlier values; an
// angle that does not convert to 32 bits is stored as 0.
void Throw::store_ring_pair(const std::optional<RingAngles>& angles, int first_item)
{
    std::array<std::int32_t, 4>& rings = program_.state.ring_settings;
    if (!angles) {
        desktop().message_box("Invalid parameter", MsgButtons::ok, MsgIcon::none, "SetParameter/Ring");
        return;
    }
    rings[static_cast<std::size_t>(first_item)] = to_int32(angles->first).value_or(0);
    rings[static_cast<std::size_t>(first_item + 1)] = to_int32(angles->second).value_or(0);
}

void Throw::place_crt_pictures(std::string_view array)
{
    projector_x = throw_x(drawing_scale, projector_throw);
    ControlArray<Image>& pictures = ProjectorPictures(array);
    // The right edge of each picture is put at projector_x: with projector_x at 3000 and a width
    // of 450, Left becomes 2550.
    for (int i = 0; i <= 2; ++i) pictures(i).Left = static_cast<float>(projector_x) - pictures(i).Width;
}

void Throw::crt_table_check(std::int16_t index)
{
    SharedState& s = program_.state;
    const LensRecord& record = s.lens_table.at(static_cast<std::size_t>(index));
    const TableWidthLimits limits = table_width_limits(record);
    const double t = s.typed_throw_distance;
    const bool width_refused = s.screen_width < limits.lowest || s.screen_width > limits.highest;
    // Only table 2 has bounds on the typed distance: 75 is accepted, 286 refused. For other tables
    // an unsuitable distance is found out by the solve itself. The width bounds apply to every
    // index, with both ends accepted.
    const bool typed_refused = index == 2 && (t >= table_model_longest_typed || (t > 0 && t < table_model_shortest_typed));
    if (width_refused || typed_refused) {
        crt_dimension_reset();
        return;
    }
    if (t <= 0) {
        hdimbox.set_text(format_length(static_cast<float>(crt_table_throw(index))));
        return;
    }
    crt_table_solve(index);
}

void Throw::crt_table_solve(std::int16_t index)
{
    SharedState& s = program_.state;
    projector_throw = static_cast<float>(s.typed_throw_distance);
    // The solver works towards a 16-bit whole number, so a distance such as 40000 has no target
    // and is refused before any guess is made.
    const std::optional<std::int16_t> target = to_int16(projector_throw);
    // Every way the tables cannot give the typed distance ends in one refusal, with
    // the typed distance cleared, so the recalculation it starts solves nothing.
    if (!target) {
        crt_dimension_reset();
        return;
    }
    // Each guess is written to the shared screen_width because table_throw_step reads the width
    // from there, not from an argument. A guess that yields no throw hands nullopt to solve_width.
    const std::optional<float> width =
        solve_width(*target, static_cast<float>(projector_throw / table_first_guess_divisor(index)),
                    table_solve_tolerance, [&](float guess) {
                        s.screen_width = guess;
                        return table_throw_step(index, true);
                    });
    if (width) s.screen_width = *width;
    // The step runs once more with the final width, so that projector_throw and the pictures
    // belong to that width and not to some earlier guess. It can still fail, which is refused like
    // a failed solve.
    if (!width || !table_throw_step(index, true)) {
        crt_dimension_reset();
        return;
    }
    s.typed_throw_distance = 0;
    s.update_request = update_from_width;
    program_.screens().updatescrn.press();
}

std::int32_t Throw::crt_table_throw(std::int16_t index)
{
    // Only a solve goes without a throw.
    return *table_throw_step(index, false);
}

// Besides returning the throw in whole inches, a step sets the shared throw_angle, projector_throw
// and the picture positions. With solving true, an unusable result comes back as nullopt; with
// solving false, it is reported in messages and a throw is still returned.
std::optional<std::int32_t> Throw::table_throw_step(std::int16_t index, bool solving)
{
    SharedState& s = program_.state;
    const LensRecord& record = s.lens_table.at(static_cast<std::size_t>(index));
    float a = 0;
    // The special position is tested first and so wins over position_mode. The tables get the
    // magnitude of the angle, while the shared throw_angle keeps its sign: -12 is looked up as 12.
    if (position(position_special).Checked) {
        a = std::fabs(static_cast<float>(s.throw_angle));
    } else if (position_mode == position_center) {
        s.throw_angle = 0;
    } else {
        s.throw_angle = record.default_angle;
        a = std::fabs(record.default_angle);
    }

    // The namespace qualifier is needed: unqualified, the name would find the member
    // crt_table_throw, which calls this function.
    const TableThrow result = lumetra::crt_table_throw(record, s.screen_width, a);
    // Leaving before the messages keeps a solve silent while it tries guesses, and projector_throw
    // and the pictures stay as they were.
    if (solving && (result.out_of_range_lookups() > 0 || !result.focus_in_range)) return std::nullopt;
    for (int i = 0; i < result.out_of_range_lookups(); ++i)
        desktop().message_box("The data is out of range", MsgButtons::ok, MsgIcon::none, desktop().app.title);

    projector_throw = result.throw_inches;
    place_crt_pictures(index == 1 ? "lm_L24" : "lm_r84");
    if (!result.focus_in_range) focus_refusal();
    return whole_inches(result.throw_inches);
}

void Throw::focus_refusal()
{
    // Some screens and angles miss the focus range at the reset size too (a portrait
    // aspect, a steep angle): the reset is refused once, never again inside itself.
    if (focus_reset_running_) return;
    // The flag must be up before the press below, because the recalculation can come back here
    // through table_throw_step.
    const ValueHeld<bool> running(focus_reset_running_, true);
    SharedState& s = program_.state;
    desktop().message_box("Focus Angle out of range.  \rScreen size will now be reset.", MsgButtons::ok, MsgIcon::none,
                          desktop().app.title);
    // The 100-inch diagonal in every display unit, shown in that unit.
    constexpr std::int16_t reset_diagonal = 100;
    Text1(14).set_text(format_length(reset_diagonal));
    // The request names the diagonal as the source, so the stored 100 decides the new size and not
    // the width that missed the focus range.
    s.update_request = update_from_diagonal;
    s.screen_diagonal = reset_diagonal;
    program_.screens().updatescrn.press();
}

void Throw::crt_series3_throw()
{
    SharedState& s = program_.state;
    const float width = s.screen_width;
    const double t = s.typed_throw_distance;
    const bool centre = position_mode == position_center;

    Series3Lens lens = series3_lens_for_width(width);
    s.throw_angle = lens.angle;
    // A typed distance replaces the lens chosen by width, together with its angle. The note in
    // Text1(19) still goes by the width.
    if (t > 0) {
        lens = series3_lens_for_distance(t);
        s.throw_angle = lens.angle;
    }
    Text1(19).set_text(std::string(series3_note(width, false)));
    // The centre position overrides the angle of either lens choice but keeps the rest of the
    // lens. It has to come before lblTA is filled, so that the label shows 0.
    if (centre) {
        lens.angle = 0;
        s.throw_angle = 0;
        Text1(19).set_text(std::string(series3_note(width, true)));
    }
    lblTA.set_caption(shortest_float_text(static_cast<float>(s.throw_angle)));

    if (t > 0) {
        projector_throw = static_cast<float>(t);
        // Here the width follows directly from the distance and the lens, with no search as in
        // crt_table_solve.
        s.screen_width = series3_width(projector_throw, lens);
        s.typed_throw_distance = 0;
        s.update_request = update_from_width;
        program_.screens().updatescrn.press();
        return;
    }
    projector_throw = series3_throw(width, lens);
    place_crt_pictures("Lm_74");
}

void Throw::apply_throw_point()
{
    SharedState& s = program_.state;
    // With no change pending, the line end returns to projector_x and the choice goes back to item
    // 0. A pending change is applied only when item 1 is checked.
    if (throw_point_changed == flag_false) {
        line_TD.X1 = static_cast<float>(projector_x);
        throwpoint(0).Checked = true;
        throwpoint(1).Checked = false;
        return;
    }
    if (!throwpoint(1).Checked) {
        throw_point_changed = flag_false;
        return;
    }
    const HoleOffsetRow& row = hole_offset_row([this](const ItemRef& item) { return item_checked(item); });
    projector_throw = static_cast<float>(projector_throw + row.offset);
    // A CRT row moves the projector by a fixed shift. Other rows also lengthen far_throw and move
    // by half a picture: with a width of 900, projector_x 5000 becomes 4550 and lineFar.X1 grows
    // by 450.
    if (row.crt()) {
        projector_x -= row.crt_shift_twips;
    } else {
        s.far_throw = static_cast<float>(s.far_throw + row.offset);
        const double half_width = ProjectorPictures(row.pictures)(0).Width / 2.0;
        projector_x = to_int32(projector_x - half_width).value_or(projector_x);
        lineFar.X1 = static_cast<float>(lineFar.X1 + half_width);
    }
    // Clearing the flag keeps the next call from adding the offset a second time.
    throw_point_changed = flag_false;
}

void Throw::show_tip_window()
{
    tip& window = program_.tip_form();
    window.show_modal();
    window.unload();
}

}  // namespace lumetra
