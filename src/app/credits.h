/*
 * A form with two images, two labels and a button, holding a reference to a Program that must
 * outlive it.
 */
#pragma once

#include "platform/control.h"
#include "platform/form.h"

namespace lumetra {

class Program;

// The about box.
class credits : public Form {
public:
    explicit credits(Program& program);

    Image imgLogo;
    Image imgPicture;
    Label lblProduct;
    Label lblVersion;
    CommandButton Command6;

    void Form_Load();

private:
    Program& program_;
};

}  // namespace lumetra
