#pragma once

#include <QAccessible>
#include <QString>

class QObject;

namespace lumetra {

// Menu items of the program's windows tell screen readers their caption (without
// the '&') as name and the menu item's own name as description, as widgets do.
QAccessibleInterface* menu_item_accessible(const QString& class_name, QObject* object);

// Marks an action as one of the program's menu items.
inline constexpr char menu_item_property[] = "lumetraMenuItem";

}  // namespace lumetra
