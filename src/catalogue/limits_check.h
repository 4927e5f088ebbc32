#pragma once

#include <optional>

#include "catalogue/item_ref.h"
#include "catalogue/model_limits.h"

namespace lumetra {

class Program;
class Throw;

// The checked item of the "&Projector" menu; nullopt when none is.
std::optional<ItemRef> checked_projector_item(const Throw& installation);

// Shows a refusal and applies it: the message, the reset, and the calculator's
// updatescrn pressed (which may run a whole nested recalculation).
void apply_limit_refusal(Program& program, const LimitRefusal& refusal);

// The first step of every recalculation: refuses what the checked model cannot do.
void check_model_limits(Program& program);

// The double-click on the installation window's aspect box.
void aspect_box_double_click(Program& program);

}  // namespace lumetra
