#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace lumetra {

class Init;
class Screens;
class Throw;
class credits;
class frmHelp;
class frmSXGAChoice;
class tip;

// The running program: its shared state, its desktop and every window. A fresh
// Program is a freshly started process.
class Program {
public:
    explicit Program(Desktop& desktop);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Desktop& desktop() const { return *desktop_; }
    SharedState state;

    // What the platform does at start: load the start window (its Load runs the
    // start-up) and show it. Throws ProgramEnd when the start-up ended the program.
    void start();

    // A window, loaded on first reference.
    Init& init();
    Screens& screens();
    Throw& throw_form();
    credits& credits_form();
    frmHelp& help_form();
    frmSXGAChoice& sxga_choice_form();
    tip& tip_form();

    // Every window the program has, loaded or not, for the front end to show.
    std::vector<Form*> forms() const;

    // "Version 5.30": the major version, then minor and revision without a separator.
    std::string version_text() const;

private:
    Desktop* desktop_;
    std::unique_ptr<Init> init_;
    std::unique_ptr<Screens> screens_;
    std::unique_ptr<Throw> throw_;
    std::unique_ptr<credits> credits_;
    std::unique_ptr<frmHelp> help_;
    std::unique_ptr<frmSXGAChoice> sxga_choice_;
    std::unique_ptr<tip> tip_;
};

}  // namespace lumetra
