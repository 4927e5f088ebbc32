/*
 * Compares the calculator's screen size with the checked projector and carries out the verdict.
 * screen_plausibility only decides; the code here paints the controls or resets the stored screen.
 */
#include "catalogue/screen_check.h"

#include "app/program.h"
#include "calculator/screen_geometry.h"
#include "calculator/screens.h"
#include "catalogue/limits_check.h"
#include "catalogue/screen_plausibility.h"
#include "installation/throw_form.h"

namespace lumetra {

void check_screen_limits(Program& program)
{
    const SharedState& s = program.state;
    // The diagonal needs the cast because braces refuse an implicit integer-to-double conversion.
    check_screen_limits(program, WideScreenSize{s.screen_height, s.screen_width, static_cast<double>(s.screen_diagonal)});
}

void check_screen_limits(Program& program, const WideScreenSize& screen)
{
    // Asking the installation window loads it on first use; start-up relies on that.
    const Throw& installation = program.throw_form();
    const std::optional<ItemRef> checked = checked_projector_item(installation);
    const ScreenPaint paint = screen_plausibility(checked, screen.height, screen.width, screen.diagonal);
    Screens& calculator = program.screens();
    // When a size forces a reset, the boxes before it are still painted and the later ones keep
    // their old colour.
    if (paint.hite) calculator.hite.ForeColor = *paint.hite;
    if (paint.Wid) calculator.Wid.ForeColor = *paint.Wid;
    if (paint.diag) calculator.diag.ForeColor = *paint.diag;
    if (paint.Aspct) calculator.Aspct.ForeColor = *paint.Aspct;
    if (paint.reset_screen) store_screen(program.state, reset_screen);
}

}  // namespace lumetra
