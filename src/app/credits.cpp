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
    imgLogo.Left = 120, imgLogo.Top = 120, imgLogo.Width = 2520, imgLogo.Height = 576;
    imgPicture.Picture = "splash";
    imgPicture.Stretch = true;
    imgPicture.Left = 120, imgPicture.Top = 840, imgPicture.Width = 2175, imgPicture.Height = 1155;
    lblProduct.set_caption("Lumetra!");
    lblProduct.font = {"Arial", 18, true};
    lblProduct.Left = 2880, lblProduct.Top = 240, lblProduct.Width = 4215, lblProduct.Height = 495;
    lblProduct.alignment = Alignment::center;
    lblVersion.ForeColor = colors::red;
    lblVersion.font = {"Arial", 10, true};
    lblVersion.Left = 2880, lblVersion.Top = 900, lblVersion.Width = 4215, lblVersion.Height = 285;
    lblVersion.alignment = Alignment::center;
    Command6.Caption = "&Close";
    Command6.Left = 5760, Command6.Top = 1560, Command6.Width = 1335, Command6.Height = 435;

    on_load = [this] { Form_Load(); };
    Command6.on_click = [this] { hide(); };
    // Closing the about box only hides it: it lives until the program ends.
    on_query_unload = [this](std::int16_t& cancel, UnloadReason reason) {
        if (reason == UnloadReason::user_close) {
            cancel = 1;
            hide();
        }
    };
}

void credits::Form_Load()
{
    lblVersion.set_caption(program_.version_text());
    center_form(*this);
}

}  // namespace lumetra
