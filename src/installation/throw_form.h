#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "catalogue/item_ref.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/menu.h"

namespace lumetra {

class Program;

// The installation window: the chosen projector in front of the screen.
class Throw : public Form {
public:
    explicit Throw(Program& program);

    CommandButton recalc;

    MenuItem mnuProjector;
    MenuItem mnuKlym;
    MenuItem mxrfx744;
    MenuItem mnuPosition;
    ControlArray<MenuItem> position;

    std::int16_t position_mode = 0;
    std::int16_t custom_angle_active = 0;
    std::int32_t initial_model_set = 0;

    // Whether that item of the "&Projector" menu is checked; false for an item the
    // menu does not have.
    bool item_checked(const ItemRef& item) const;

    void Form_Load();
    void recalc_Click();
    void mxrfx744_Click();
    void recalculate_installation(std::int16_t position_argument);

private:
    Program& program_;
    std::vector<std::pair<ItemRef, MenuItem*>> catalogue_items_;
};

}  // namespace lumetra
