#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/scripted_desktop.h"

namespace lumetra {
namespace {

// A shown form: user actions only reach controls of a visible window.
class ShownForm : public ::testing::Test {
protected:
    void SetUp() override { form.show(); }

    ScriptedDesktop desktop;
    Form form{desktop, "frmTest"};
    std::vector<std::string> events;
};

// --- Buttons: code presses versus user clicks ---

struct BlockedCase {
    const char* what;
    bool button_visible, button_enabled, frame_visible, frame_enabled;
};

class BlockedButton : public ShownForm, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedButton, RunsItsClickInCodeButNotForTheUser)
{
    const BlockedCase& c = GetParam();
    Frame frame{form, "fraTest"};
    CommandButton button{form, "cmdTest"};
    button.set_container(&frame);
    button.Visible = c.button_visible;
    button.Enabled = c.button_enabled;
    frame.Visible = c.frame_visible;
    frame.Enabled = c.frame_enabled;
    int clicks = 0;
    button.on_click = [&] { ++clicks; };

    button.user_click();
    button.user_dbl_click();
    EXPECT_EQ(clicks, 0);
    button.press();
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(States, BlockedButton,
                         ::testing::Values(BlockedCase{"disabled", true, false, true, true},
                                           BlockedCase{"hidden", false, true, true, true},
                                           BlockedCase{"in_disabled_frame", true, true, true, false},
                                           BlockedCase{"in_hidden_frame", true, true, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ShownForm, UserClickOnAnEnabledButtonRunsItsClickButNotOnAHiddenForm)
{
    CommandButton button{form, "cmdTest"};
    int clicks = 0;
    button.on_click = [&] { ++clicks; };
    button.user_click();
    EXPECT_EQ(clicks, 1);
    form.hide();
    button.user_click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShownForm, NestedPressSharesStateBothWays)
{
    CommandButton outer{form, "cmdOuter"};
    CommandButton inner{form, "recalc"};
    inner.Visible = false;
    std::string shared;
    inner.on_click = [&] {
        events.push_back("inner sees " + shared);
        shared = "inner";
    };
    outer.on_click = [&] {
        shared = "outer";
        inner.press();
        events.push_back("outer sees " + shared);
    };
    outer.user_click();
    EXPECT_EQ(events, (std::vector<std::string>{"inner sees outer", "outer sees inner"}));
}

// --- Text boxes ---

class TypingBox : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        box.on_change = [this] { events.push_back(box.Text()); };
    }
    void set_quietly(const std::string& text)
    {
        auto change = std::move(box.on_change);
        box.set_text(text);
        box.on_change = std::move(change);
    }

    TextBox box{form, "hite"};
};

TEST_F(TypingBox, DiscardedKeyIsNotTypedAndReplacedKeyIsTypedAsReplaced)
{
    std::vector<std::int16_t> seen;
    box.on_key_press = [&](std::int16_t& key) {
        seen.push_back(key);
        if (key == 'a') key = 0;
        if (key == 'b') key = 'B';
    };
    box.user_type_text("1a2b");
    EXPECT_EQ(seen, (std::vector<std::int16_t>{'1', 'a', '2', 'b'}));
    EXPECT_EQ(box.Text(), "12B");
    EXPECT_EQ(events, (std::vector<std::string>{"1", "12", "12B"}));
}

TEST_F(TypingBox, TypedKeyReplacesTheSelection)
{
    set_quietly("hello");
    box.SelStart = 1;
    box.SelLength = 3;
    box.user_type('X');
    EXPECT_EQ(box.Text(), "hXo");
    EXPECT_EQ(box.SelStart, 2);
    EXPECT_EQ(box.SelLength, 0);

    box.select_all();
    box.user_type('7');
    EXPECT_EQ(box.Text(), "7");
    EXPECT_EQ(events, (std::vector<std::string>{"hXo", "7"}));
}

TEST_F(TypingBox, EnterReachesTheKeyPressButIsNeverInserted)
{
    for (bool multi_line : {false, true}) {
        box.MultiLine = multi_line;
        set_quietly("72");
        box.SelStart = 2;
        events.clear();
        std::vector<std::int16_t> seen;
        box.on_key_press = [&](std::int16_t& key) { seen.push_back(key); };

        box.user_press_enter();
        box.user_type(keys::enter);
        EXPECT_EQ(seen, (std::vector<std::int16_t>{keys::enter, keys::enter})) << multi_line;
        EXPECT_EQ(box.Text(), "72") << multi_line;
        EXPECT_TRUE(events.empty()) << multi_line;
    }
}

TEST_F(TypingBox, BackspaceDeletesTheSelectionOrTheCharacterBeforeTheCaret)
{
    set_quietly("12345");
    box.SelStart = 3;
    box.user_type(keys::backspace);
    EXPECT_EQ(box.Text(), "1245");
    EXPECT_EQ(box.SelStart, 2);

    box.SelStart = 1;
    box.SelLength = 2;
    box.user_type(keys::backspace);
    EXPECT_EQ(box.Text(), "15");
    EXPECT_EQ(box.SelStart, 1);

    box.SelStart = 0;
    box.user_type(keys::backspace);  // nothing before the caret: no change
    EXPECT_EQ(box.Text(), "15");
    EXPECT_EQ(events, (std::vector<std::string>{"1245", "15"}));

    // A character typed beyond ASCII goes as a whole.
    box.SelStart = 1;
    box.user_type(0xE9);
    EXPECT_EQ(box.Text(), "1\xC3\xA9" "5");
    box.user_type(keys::backspace);
    EXPECT_EQ(box.Text(), "15");
    EXPECT_EQ(box.SelStart, 1);
}

TEST_F(TypingBox, MaxLengthLimitsTypingOnly)
{
    box.MaxLength = 3;
    box.user_type_text("12345");
    EXPECT_EQ(box.Text(), "123");

    box.SelStart = 1;
    box.SelLength = 1;
    box.user_type('X');  // replacing keeps the length: allowed
    EXPECT_EQ(box.Text(), "1X3");

    box.set_text("1234567");  // code is never cut
    EXPECT_EQ(box.Text(), "1234567");
    box.SelStart = 7;
    box.user_type('8');
    EXPECT_EQ(box.Text(), "1234567");
    box.user_type(keys::backspace);
    EXPECT_EQ(box.Text(), "123456");
}

TEST_F(TypingBox, SetTextRunsChangeOnlyWhenTheTextDiffers)
{
    box.set_text("60");
    box.set_text("60");
    box.set_text("");
    box.set_text("");
    EXPECT_EQ(events, (std::vector<std::string>{"60", ""}));
}

TEST_F(TypingBox, UserCannotTypeIntoADisabledOrLockedBox)
{
    int key_presses = 0;
    box.on_key_press = [&](std::int16_t&) { ++key_presses; };
    box.Enabled = false;
    box.user_type('1');
    EXPECT_EQ(key_presses, 0);
    box.Enabled = true;
    box.Locked = true;
    box.user_type('1');
    EXPECT_EQ(key_presses, 1);
    EXPECT_EQ(box.Text(), "");
    EXPECT_TRUE(events.empty());
}

TEST_F(TypingBox, TypedOrPastedTextReachesTheKeyPressAsWholeCharacters)
{
    std::vector<std::int16_t> seen;
    box.on_key_press = [&](std::int16_t& key) { seen.push_back(key); };
    box.user_type_text("5\xC3\xA9\xE2\x82\xAC");  // 5é€
    EXPECT_EQ(seen, (std::vector<std::int16_t>{'5', 0xE9, 0x20AC}));
    EXPECT_EQ(box.Text(), "5\xC3\xA9\xE2\x82\xAC");

    // Beyond a key code the key press cannot see a character, so it cannot pass.
    EXPECT_FALSE(box.user_type_text("\xF0\x9F\x98\x80"));
    EXPECT_EQ(box.Text(), "5\xC3\xA9\xE2\x82\xAC");
}

// --- Drop-down list and scroll bar ---

TEST_F(ShownForm, SettingAListIndexInCodeRunsClickEvenWhenUnchanged)
{
    ComboBox list{form, "Combo1"};
    list.add_item("NTSC");
    list.add_item("SVGA");
    list.on_click = [&] { events.push_back(list.Text()); };
    list.set_list_index(1);
    list.set_list_index(1);
    list.Enabled = false;
    list.set_list_index(0);
    list.user_select(1);  // disabled: the user cannot choose
    EXPECT_EQ(events, (std::vector<std::string>{"SVGA", "SVGA", "NTSC"}));
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_THROW(list.set_list_index(2), std::out_of_range);
}

TEST_F(ShownForm, ScrollBarChangeRunsOnlyWhenTheValueChangesAndNestsWhenItSetsTheValue)
{
    ScrollBar bar{form, "HScroll1"};
    bar.Min = 1;
    bar.Max = 99;
    bar.set_value(1);
    bar.on_change = [&] {
        events.push_back("enter " + std::to_string(bar.Value()));
        if (bar.Value() == 99) bar.set_value(1);
        events.push_back("leave " + std::to_string(bar.Value()));
    };
    bar.set_value(1);
    EXPECT_TRUE(events.empty());

    bar.set_value(99);
    EXPECT_EQ(events, (std::vector<std::string>{"enter 99", "enter 1", "leave 1", "leave 1"}));
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_THROW(bar.set_value(100), std::out_of_range);
}

// --- Control arrays and containers ---

TEST_F(ShownForm, ControlArraysAreSparseAndAMissingIndexThrows)
{
    ControlArray<TextBox> text1{form, "Text1", {19, 8, 13}};
    EXPECT_EQ(text1.indexes(), (std::vector<int>{8, 13, 19}));
    EXPECT_TRUE(text1.contains(13));
    EXPECT_FALSE(text1.contains(12));
    EXPECT_THROW(text1(12), std::out_of_range);
    EXPECT_EQ(text1(19).object_name(), "Text1_19");
    EXPECT_EQ(form.find_control("Text1_19"), &text1(19));
    EXPECT_EQ(form.find_control("Text1_12"), nullptr);
}

TEST_F(ShownForm, ChildOutlivingItsFrameIsDetached)
{
    auto frame = std::make_unique<Frame>(form, "fraThrow", 2);
    frame->Left = 100;
    Label label{form, "Label1"};
    label.Left = 30;
    label.set_container(frame.get());
    EXPECT_EQ(label.form_left(), 130);

    frame.reset();
    EXPECT_EQ(label.container(), nullptr);
    EXPECT_EQ(label.form_left(), 30);
}

}  // namespace
}  // namespace lumetra
