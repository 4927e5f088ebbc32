#pragma once

#include "app/init.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "installation/throw_form.h"
#include "platform/scripted_desktop.h"

namespace lumetra {

// A started program with the installation window shown by the calculator's "&Layout".
struct ShownInstallation {
    ScriptedDesktop desktop;
    Program program{desktop};
    ShownInstallation()
    {
        program.start();
        program.init().start.press();
        program.screens().Calc.press();
    }
    Throw& window() { return program.throw_form(); }
};

}  // namespace lumetra
