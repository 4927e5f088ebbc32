#pragma once

#include <optional>
#include <string>
#include <vector>

#include "installation/frm_sxga_choice.h"
#include "support/user_driver.h"

namespace lumetra::testing {

inline std::string item_name(const std::optional<ItemRef>& item)
{
    if (!item) return "none";
    std::string name(item->menu);
    return item->index < 0 ? name : name + "(" + std::to_string(item->index) + ")";
}

// The installation window shown by the calculator's "&Layout", its first boxes forgotten.
class InstallationShown : public StartedProgram {
protected:
    using Step = Throw::Step;

    std::vector<Step> steps;
    std::vector<std::string> limit_checks;  // the item checked as each recalculation starts

    void SetUp() override
    {
        StartedProgram::SetUp();
        click(screens().Calc);
        desktop.boxes.clear();
    }

    Throw& window() { return installation(); }

    bool model_limits_off = false;

    // Watches every step of every recalculation from now on.
    void record_steps()
    {
        window().step_hook = [this](Step step) -> std::optional<bool> {
            steps.push_back(step);
            if (step == Step::check_model_limits) limit_checks.push_back(item_name(window().checked_item()));
            if (model_limits_off && step == Step::check_model_limits) return true;
            return std::nullopt;
        };
    }
    // For tests of the window's own plumbing with sizes no model would accept.
    void without_model_limits()
    {
        model_limits_off = true;
        if (!window().step_hook)
            window().step_hook = [](Step step) -> std::optional<bool> {
                if (step == Step::check_model_limits) return true;
                return std::nullopt;
            };
    }
    int recalculations() const { return static_cast<int>(limit_checks.size()); }

    int checked_items()
    {
        int checked = 0;
        for (const ProjectorItem& item : projector_catalogue()) checked += window().item_checked(item.ref) ? 1 : 0;
        return checked;
    }

    // The 4:3/5:4 dialog, answered by its buttons: 0, 1, or -1 for "&Cancel".
    void answer_sxga(int choice)
    {
        desktop.on_modal([choice](Form& form) {
            auto& dialog = dynamic_cast<frmSXGAChoice&>(form);
            if (choice < 0) click(dialog.cmdCancel);
            else click(dialog.cmdAspectMode(choice));
        });
    }

    bool sxga_dialog_loaded() const
    {
        for (const Form* form : program->forms())
            if (form->name() == "frmSXGAChoice") return form->loaded();
        return false;
    }

    bool select(const ItemRef& item) { return click(window().menu_item(item)); }
};

}  // namespace lumetra::testing
