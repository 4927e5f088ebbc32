#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/scripted_desktop.h"

namespace lumetra {
namespace {

TEST(ScriptedDesktop, AnswersFromTheQueuesInOrderThenWithTheDefaults)
{
    ScriptedDesktop desktop;
    desktop.answer_message(MsgResult::yes);
    desktop.answer_message(MsgResult::no);
    desktop.answer_input("1.78");
    desktop.answer_input(std::nullopt);
    desktop.answer_input("");
    desktop.file_answers.push_back(FileDialogResult{"/tmp/a.lmt", "a.lmt"});

    EXPECT_EQ(desktop.message_box("a", MsgButtons::yes_no, MsgIcon::question, "t"), MsgResult::yes);
    EXPECT_EQ(desktop.message_box("b", MsgButtons::yes_no, MsgIcon::question, "t"), MsgResult::no);
    EXPECT_EQ(desktop.message_box("c", MsgButtons::yes_no, MsgIcon::question, "t"), MsgResult::ok);

    EXPECT_EQ(desktop.input_box("p", "t", "d"), "1.78");
    EXPECT_EQ(desktop.input_box("p", "t", "d"), std::nullopt);
    EXPECT_EQ(desktop.input_box("p", "t", "d"), "");
    EXPECT_EQ(desktop.input_box("p", "t", "d"), std::nullopt);

    const FileDialogRequest open{false, "Open", "*.lmt", "*.lmt", "lmt", file_dialog_flags::file_must_exist};
    EXPECT_EQ(desktop.file_dialog(open)->file_title, "a.lmt");
    EXPECT_EQ(desktop.file_dialog(open), std::nullopt);
    EXPECT_EQ(desktop.print_dialog({}), std::nullopt);
    EXPECT_EQ(desktop.file_requests.size(), 2u);
    EXPECT_EQ(desktop.print_requests.size(), 1u);
}

TEST(ScriptedDesktop, LogsEveryBoxInOrderWithTextIconAndTitle)
{
    ScriptedDesktop desktop;
    desktop.message_box("Screen will be reset.", MsgButtons::ok, MsgIcon::critical, "Program");
    desktop.input_box("Please enter aspect ratio:", "Custom aspect ratio", "1.33333333");
    desktop.message_box("Saved.", MsgButtons::ok_cancel, MsgIcon::information, "Save");

    ASSERT_EQ(desktop.boxes.size(), 3u);
    const BoxRecord& first = desktop.boxes[0];
    EXPECT_EQ(first.kind, BoxRecord::Kind::message);
    EXPECT_EQ(first.text, "Screen will be reset.");
    EXPECT_EQ(first.icon, MsgIcon::critical);
    EXPECT_EQ(first.title, "Program");
    const BoxRecord& input = desktop.boxes[1];
    EXPECT_EQ(input.kind, BoxRecord::Kind::input);
    EXPECT_EQ(input.text, "Please enter aspect ratio:");
    EXPECT_EQ(input.title, "Custom aspect ratio");
    EXPECT_EQ(input.default_text, "1.33333333");
    EXPECT_EQ(desktop.last_box()->text, "Saved.");
    EXPECT_EQ(desktop.last_box()->buttons, MsgButtons::ok_cancel);

    const auto messages = desktop.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].title, "Save");
}

struct MeasureCase {
    const char* text;
    float size;
    float width, height;
};

TEST(ScriptedDesktop, MeasuresTextByCharactersAndLines)
{
    const MeasureCase cases[] = {
        {"", 10, 0, 250},
        {"Height", 10, 600, 250},
        {"ab\ncde", 10, 300, 500},
        {"abcd\r\nx", 8, 320, 400},
        {"Min.", 8.25f, 330, 206.25f},
    };
    ScriptedDesktop desktop;
    for (const auto& c : cases) {
        Font font;
        font.size = c.size;
        const SizeTwips first = desktop.measure_text(c.text, font);
        font.bold = true;
        const SizeTwips again = desktop.measure_text(c.text, font);
        EXPECT_FLOAT_EQ(first.width, c.width) << c.text;
        EXPECT_FLOAT_EQ(first.height, c.height) << c.text;
        EXPECT_EQ(again.width, first.width) << c.text;
        EXPECT_EQ(again.height, first.height) << c.text;
    }
}

TEST(ScriptedDesktop, AutoSizedLabelTakesTheMeasuredSizeOfItsCaption)
{
    ScriptedDesktop desktop;
    Form form{desktop, "Screens"};
    Label sized{form, "lblflr_proj"};
    sized.AutoSize = true;
    sized.font.size = 10;
    sized.set_caption("&Height && width");  // the access key's ampersand takes no room
    EXPECT_FLOAT_EQ(sized.Width, 1400);
    EXPECT_FLOAT_EQ(sized.Height, 250);

    Label fixed{form, "Label1"};
    fixed.Width = 500;
    fixed.Height = 200;
    fixed.set_caption("A much longer caption");
    EXPECT_FLOAT_EQ(fixed.Width, 500);
    EXPECT_FLOAT_EQ(fixed.Height, 200);
    EXPECT_EQ(fixed.Caption(), "A much longer caption");
}

TEST(ScriptedDesktop, EndProgramMarksTheDesktopEndedAndThrows)
{
    ScriptedDesktop desktop;
    EXPECT_FALSE(desktop.ended);
    EXPECT_THROW(end_program(desktop), ProgramEnd);
    EXPECT_TRUE(desktop.ended);
}

}  // namespace
}  // namespace lumetra
