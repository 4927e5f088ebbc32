#include "app/program.h"

namespace lumetra {

Program::Program(Desktop& desktop) : desktop_(&desktop)
{
    desktop.app.title = "Lumetra";
    desktop.app.major = 5;
    desktop.app.minor = 3;
    desktop.app.revision = 0;
    desktop.app.help_file = "Lumetra.hlp";
}

Program::~Program() = default;

void Program::start() {}

std::vector<Form*> Program::forms() const { return {}; }

}  // namespace lumetra
