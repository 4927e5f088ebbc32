#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumetra {

class Form;

// A menu item of a form's menu bar, a submenu or a command. A caption of "-" is a
// separator. Shortcuts are written as "F2", "Ctrl+F1", "Ctrl+P".
class MenuItem {
public:
    MenuItem(Form& form, std::string name, int index = -1, std::string caption = {}, std::string shortcut = {});
    MenuItem(MenuItem& parent, std::string name, int index = -1, std::string caption = {}, std::string shortcut = {});
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Form& form() const { return *form_; }
    MenuItem* parent() const { return parent_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    std::string object_name() const;
    const std::vector<MenuItem*>& children() const { return children_; }
    bool is_separator() const { return Caption == "-"; }

    std::string Caption;
    std::string Shortcut;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;

    std::function<void()> on_click;

    // Runs the handler whatever the item's state: the program calling it.
    void click();
    // A user's click: does nothing on an item that is disabled or hidden, or under one.
    bool user_can_act() const;
    bool user_click();

private:
    Form* form_;
    MenuItem* parent_ = nullptr;
    std::string name_;
    int index_;
    std::vector<MenuItem*> children_;
};

}  // namespace lumetra
