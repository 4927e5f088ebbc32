#pragma once

#include "platform/control.h"
#include "platform/form.h"

namespace lumetra {

class Program;

// The start window: its Load brings the process into the state every other window
// expects, or hands over to a copy that is already running.
class Init : public Form {
public:
    explicit Init(Program& program);

    Panel3D Panel3D1;
    Image imgSplash;
    Image imgLogo;
    Label lblVersion;
    CommandButton start;

    void Form_Load();
    void start_Click();

private:
    Program& program_;
};

}  // namespace lumetra
