/*
 * Builds the about box, with its pictures, product name, version and close button laid out in the
 * constructor. The version text comes from the program when the form loads, which is also when the
 * window is centred. The button and the user's own closing both end in hide.
 */
#include "app/credits.h"

#include "app/common.h"
#include "app/program.h"

namespace lumetra {

credits::credits(Program& program)
    : Form(program.desktop(), "credits"),
      imgLogo(*this, "imgLogo"),
      imgPicture(*this, "imgPicture"),
      lblProduct(*this, "lblProduct"),
      lblVersion(*this, "lblVersion"),
      Command6(*this, "Command6"),
      program_(program)
{
    Caption = "";
    border_style = BorderStyle::fixed_dialog;
    MinButton = false;
    MaxButton = false;
    Width = 7365;
    Height = 2160;
    imgLogo.Picture = "logo";
    imgLogo.Stretch = true;
    place(imgLogo, 120, 120, 2520, 576);
    imgPicture.Picture = "splash";
    imgPicture.Stretch = true;
    place(imgPicture, 120, 840, 2175, 1155);
    lblProduct.set_caption("Lumetra!");
    lblProduct.font = {"Arial", 18, true};
    place(lblProduct, 2880, 240, 4215, 495);
    lblProduct.alignment = Alignment::center;
    lblVersion.ForeColor = colors::red;
    lblVersion.font = {"Arial", 10, true};
    place(lblVersion, 2880, 900, 4215, 285);
    lblVersion.alignment = Alignment::center;
    Command6.Caption = "&Close";
    Command6.Cancel = true;  // Escape closes the box
    place(Command6, 5760, 1560, 1335, 435);

    on_load = [this] { Form_Load(); };
    Command6.on_click = [this] { hide(); };
    // Closing the about box only hides it: it lives until the program ends.
    on_query_unload = [this](std::int16_t& cancel, UnloadReason reason) {
        // Only a close by the user is cancelled; for other reasons cancel is left as it came, so
        // this handler does not hold up the unload.
        if (reason == UnloadReason::user_close) {
            cancel = 1;
            hide();
        }
    };
}

void credits::Form_Load()
{
    // The constructor leaves this label without a text, so the version appears only once the load
    // handler has run.
    lblVersion.set_caption(program_.version_text());
    center_form(*this);
}

}  // namespace lumetra
