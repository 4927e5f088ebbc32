/*
 * Presents the program's marked menu actions to accessibility clients as menu items. A factory
 * wraps an accepted QAction in an interface that stores only a guarded pointer, so each answer is
 * read from the action at the time of the call. Position, visibility and parent come from the menu
 * or menu bar the action was added to, and a submenu is the item's single child. Most methods use
 * the action unchecked, so validity has to be asked first.
 */
#include "qt/menu_accessible.h"

#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace lumetra {

namespace {

// A doubled ampersand stands for a literal one and a single one is dropped, also at the end: "Save
// && E&xit" becomes "Save & Exit".
QString without_access_key(QString text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) out += QLatin1Char('&'), ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction* action) : action_(action) {}

    // A client may hold the interface longer than the action lives; the guarded pointer is null by
    // then. An action taken out of its menus is invalid too, as it has no place left.
    bool isValid() const override { return action_ && owner(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    // Compares the underlying objects, not the interface pointers.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return without_access_key(action_->text());
        case QAccessible::Description: return action_->property(accessible_id_property).toString();
        case QAccessible::Accelerator: return action_->shortcut().toString();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The geometry is in the owner's own coordinates, while accessibility clients expect screen
    // coordinates, hence the shift.
    QRect rect() const override
    {
        QWidget* own = owner();
        QRect area;
        if (auto* bar = qobject_cast<QMenuBar*>(own)) area = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(own)) area = menu->actionGeometry(action_);
        return own ? area.translated(own->mapToGlobal(QPoint(0, 0))) : area;
    }
    QAccessible::Role role() const override { return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget* own = owner();
        // An item in a closed menu counts as invisible even if the action itself is shown.
        if (!own || !own->isVisible() || !action_->isVisible()) s.invisible = true;
        if (!action_->isEnabled() || action_->isSeparator()) s.disabled = true;
        if (action_->isCheckable()) s.checkable = true;
        if (action_->isChecked()) s.checked = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must be explicit: the action interface is the second base class, so its address
        // differs from this, and void* would lose the adjustment.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (action_->isSeparator()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!action_->isEnabled()) return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            // Opening a submenu goes through the owner's active action; nothing is triggered.
            if (auto* bar = qobject_cast<QMenuBar*>(owner())) bar->setActiveAction(action_);
            else if (auto* menu = qobject_cast<QMenu*>(owner())) menu->setActiveAction(action_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The menu or menu bar that shows the item.
    QWidget* owner() const
    {
        if (!action_) return nullptr;
        // An action can be attached to other widgets as well, so these are passed over and the
        // first menu or menu bar wins.
        for (QObject* o : action_->associatedObjects())
            if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) return static_cast<QWidget*>(o);
        return nullptr;
    }

    QPointer<QAction> action_;
};

}  // namespace

QAccessibleInterface* menu_item_accessible(const QString& class_name, QObject* object)
{
    // Null leaves the object to Qt's other factories. The class name is tested first because the
    // cast below relies on it.
    if (class_name != QLatin1String("QAction") || !object || !object->property(menu_item_property).toBool()) return nullptr;
    return new MenuItemAccessible(static_cast<QAction*>(object));
}

}  // namespace lumetra
