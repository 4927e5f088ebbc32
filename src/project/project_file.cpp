#include "project/project_file.h"

#include "app/program.h"
#include "installation/throw_form.h"

namespace lumetra {

bool open_project(Program& program)
{
    // Reading project files comes with the project pages; until then the command
    // only brings up the installation window it would open the project on.
    program.throw_form();
    return true;
}

}  // namespace lumetra
