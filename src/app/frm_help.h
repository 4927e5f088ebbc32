#pragma once

#include "platform/control.h"
#include "platform/form.h"

namespace lumetra {

class Program;

// The tooltip window: a pale yellow borderless box with one auto-sized label.
class frmHelp : public Form {
public:
    explicit frmHelp(Program& program);
    Label Label1;

private:
    void Form_Load();
};

}  // namespace lumetra
