/*
 * Builds the menu tree as items are constructed, each adding itself to its form's bar or its
 * parent's children, and decides whether a user's click reaches the handler. The lists hold plain
 * pointers and nothing here removes an entry, so an item must live as long as its list is walked.
 */
#include "platform/menu.h"

#include "platform/form.h"

namespace lumetra {

MenuItem::MenuItem(Form& form, std::string name, int index, std::string caption, std::string shortcut)
    : Caption(std::move(caption)), Shortcut(std::move(shortcut)), form_(&form), name_(std::move(name)), index_(index)
{
    form.menu_bar_.push_back(this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name, int index, std::string caption, std::string shortcut)
    : Caption(std::move(caption)), Shortcut(std::move(shortcut)), form_(parent.form_), parent_(&parent),
      name_(std::move(name)), index_(index)
{
    parent.children_.push_back(this);
}

std::string MenuItem::object_name() const
{
    // A negative index means no suffix: "mnuFile" stays as it is, while index 2 gives "mnuFile_2".
    return index_ < 0 ? name_ : name_ + "_" + std::to_string(index_);
}

void MenuItem::click()
{
    if (on_click) on_click();
}

bool MenuItem::user_can_act() const
{
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->Enabled || !m->Visible) return false;
    return !is_separator() && form_->Visible();
}

bool MenuItem::user_click()
{
    if (!user_can_act()) return false;
    click();
    return true;
}

}  // namespace lumetra
