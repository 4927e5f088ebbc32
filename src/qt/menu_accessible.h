#pragma once

#include <QAccessible>
#include <QString>

class QObject;

namespace lumetra {

// Menu items of the program's windows tell screen readers their caption (without
// the '&') as name and, where tests ask for it, the item's own name as description.
QAccessibleInterface* menu_item_accessible(const QString& class_name, QObject* object);

// Marks an action as one of the program's menu items.
inline constexpr char menu_item_property[] = "lumetraMenuItem";
// The menu item's own name, told as its description when tests ask for names.
inline constexpr char accessible_id_property[] = "lumetraAccessibleId";

}  // namespace lumetra
