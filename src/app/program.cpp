/*
 * Owns the windows and the state they share, and hands windows out by reference. The constructor
 * creates the forms without loading them; each accessor calls load() before returning, so a form's
 * set-up runs when it is first asked for. start() goes through init(), whose load performs the
 * start-up before the window is shown.
 */
#include "app/program.h"

#include "app/credits.h"
#include "app/frm_help.h"
#include "app/init.h"
#include "calculator/screens.h"
#include "engine/tip.h"
#include "installation/frm_sxga_choice.h"
#include "installation/throw_form.h"

namespace lumetra {

Program::Program(Desktop& desktop) : desktop_(&desktop)
{
    desktop.app.title = "Lumetra";
    desktop.app.major = 5;
    desktop.app.minor = 3;
    desktop.app.revision = 0;
    desktop.app.help_file = "Lumetra.hlp";
    init_ = std::make_unique<Init>(*this);
    screens_ = std::make_unique<Screens>(*this);
    throw_ = std::make_unique<Throw>(*this);
    credits_ = std::make_unique<credits>(*this);
    help_ = std::make_unique<frmHelp>(*this);
    sxga_choice_ = std::make_unique<frmSXGAChoice>(*this);
    tip_ = std::make_unique<tip>(*this);
}

// Defined here, where the window types are complete, because unique_ptr needs the full type to
// delete it.
Program::~Program() = default;

void Program::start()
{
    init().show();
}

Init& Program::init()
{
    init_->load();
    return *init_;
}

Screens& Program::screens()
{
    screens_->load();
    return *screens_;
}

Throw& Program::throw_form()
{
    throw_->load();
    return *throw_;
}

credits& Program::credits_form()
{
    credits_->load();
    return *credits_;
}

frmHelp& Program::help_form()
{
    help_->load();
    return *help_;
}

frmSXGAChoice& Program::sxga_choice_form()
{
    sxga_choice_->load();
    return *sxga_choice_;
}

tip& Program::tip_form()
{
    tip_->load();
    return *tip_;
}

std::vector<Form*> Program::forms() const
{
    // The pointers are borrowed: Program keeps ownership, and they dangle once it is destroyed.
    return {init_.get(), screens_.get(), throw_.get(), credits_.get(), help_.get(), sxga_choice_.get(), tip_.get()};
}

std::string Program::version_text() const
{
    const AppInfo& app = desktop_->app;
    // A two-digit revision simply runs on: minor 3 with revision 12 reads "5.312".
    return "Version " + std::to_string(app.major) + "." + std::to_string(app.minor) + std::to_string(app.revision);
}

}  // namespace lumetra
