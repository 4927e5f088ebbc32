/*
 * Ends the program by quitting the desktop, then throwing ProgramEnd.
 */
#include "platform/desktop.h"

#include "platform/form.h"

namespace lumetra {

void end_program(Desktop& desktop)
{
    desktop.quit();
    throw ProgramEnd{};
}

}  // namespace lumetra
