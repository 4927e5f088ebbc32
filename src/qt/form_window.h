#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "qt/painting.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QTimer;
class QAccessibleInterface;
class QVBoxLayout;

namespace lumetra {

class QtDesktop;
class PictureCache;
class FormWindow;

// Paints the lines, shapes and images of one container (the form or a frame or
// panel) under its widgets, and passes the mouse on to the picture under it or to
// the container.
class Canvas : public QWidget {
public:
    Canvas(FormWindow& window, Container* container, QWidget* parent);
    Container* container() const { return container_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Image* image_at(QPointF position) const;

    FormWindow* window_;
    Container* container_;
    Control* pressed_ = nullptr;
};

// The one-pixel line round a window without a title bar. It lies above every
// control, so a label on the window's edge does not cover it, and takes no mouse.
class WindowBorder : public QWidget {
public:
    explicit WindowBorder(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Screen readers hear a window shown as a tip as a tool tip.
QAccessibleInterface* form_window_accessible(const QString& class_name, QObject* object);

// The window of one form: a widget per control, the canvas, the menu bar and the
// timers. It never decides anything: it shows the controls and forwards input.
class FormWindow : public QWidget {
public:
    FormWindow(QtDesktop& desktop, Form& form);
    ~FormWindow() override;

    Form& form() const { return *form_; }
    QtDesktop& desktop() const { return *desktop_; }
    QWidget* client() const { return client_; }
    QMenuBar* menu_bar() const { return menu_bar_; }
    QWidget* widget_for(const Control& control) const;
    // Made now if its menu was never opened.
    QAction* action_for(const MenuItem& item);
    Canvas* canvas_for(const Container* container) const;

    // Brings every widget, the menus, the timers and the window itself up to date
    // with the form.
    void sync();
    bool has_timers() const;
    // A window out of sight gives back its native window and the pixels behind it;
    // showing it again makes them anew.
    void release_pixels();
    // Finds each text box's caption label again (call after the form was laid out).
    void find_buddies();
    void set_buddy(const Label& label, const Control& target);
    // Above all other windows or not, in place.
    void set_topmost(bool topmost);
    // A window shown without activation does not take the focus when clicked either.
    void set_takes_focus(bool takes_focus);

    // Shown through show_without_activating: the form may not count itself visible.
    bool shown_unactivated = false;
    // And the window it was shown over (none: no window of ours was active then).
    const QWidget* shown_over = nullptr;
    // Running modally: a dialog of the window it was opened from.
    bool shown_modal = false;
    // Shown as a tip: screen readers hear it as a tool tip that says its labels.
    bool tool_tip = false;
    QString tip_text() const;

    // Services for the widgets.
    void deliver(const std::function<void()>& action);
    bool syncing() const;
    // False while the desktop tears the windows down: the forms may be gone already.
    bool alive() const;
    TwipsPerPixel scale() const;
    PictureCache& pictures() const;
    // Whether a widget's focus counts as the control's GotFocus.
    bool focus_counts(Qt::FocusReason reason);
    void enter_pressed(TextBox& box);
    void escape_pressed(TextBox* box);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct View {
        Control* control = nullptr;
        QWidget* widget = nullptr;  // none for lines, shapes, images and timers
        QTimer* timer = nullptr;
        Canvas* canvas = nullptr;   // a container's own canvas
        bool applied = false;
        Font font;
        Color fore = 0, back = 0;
        bool enabled = true;
        std::string text;
        bool text_has_buddy = false;
        std::vector<std::string> items;
        const Label* name_label = nullptr;  // names a box or list for screen readers
        const Control* stepped = nullptr;   // the box a spin button steps
        const Label* named_by = nullptr;  // and its caption, as the name was made from them
        std::string name_caption;
        // A line, shape or image as last drawn, and where.
        Canvas* drawn_on = nullptr;
        std::array<double, 14> look{};
        QRect area;
    };
    struct MenuView {
        MenuItem* item = nullptr;
        QAction* action = nullptr;
        QMenu* menu = nullptr;
        std::string caption, shortcut;
        bool filled = false;  // a menu's items are made when it first opens, or soon after the first paint
    };

    void focus_first_control();
    void build_controls();
    void create_view(Control& control);
    void place_views();
    void build_menus();
    MenuView& add_menu_view(MenuItem& item, QAction* action, QMenu* menu);
    void add_submenu(MenuItem& item, QMenu* menu);
    QAction* command_action(MenuItem& item);
    // The commands with a shortcut, wherever they sit: their keys work at once.
    void make_shortcut_actions();
    void fill_menu(MenuItem& parent);
    // Every item of every menu, so that tools reading the menus find them whole
    // without opening them.
    void fill_every_menu();
    void sync_menu_item(MenuView& m);
    std::vector<MenuItem*> menu_items() const;
    void sync_window();
    void sync_view(View& view);
    void sync_content(View& view);
    void sync_menus();
    void sync_accessible_name(View& view);
    void set_accessible_id(QWidget& widget, const std::string& id) const;
    void sync_canvases();
    void sync_tab_order();
    int flags_key() const;
    void apply_window_flags();
    void set_flag_in_place(Qt::WindowType flag, bool on);
    QWidget* container_widget(const Container* container) const;
    View* view_of(const Control* control);
    Control* focused_control() const;
    CommandButton* button_with(bool default_button) const;
    // A menu item of this window that the key would pick.
    bool menu_shortcut(const QKeyEvent& key) const;

    QtDesktop* desktop_;
    Form* form_;
    QVBoxLayout* layout_;
    QWidget* client_;
    bool dying_ = false;
    Canvas* form_canvas_;
    WindowBorder* border_ = nullptr;
    QMenuBar* menu_bar_ = nullptr;
    std::vector<View> views_;
    std::map<const Control*, std::size_t> view_index_;
    std::vector<MenuView> menus_;
    std::map<const MenuItem*, std::size_t> menu_index_;
    std::vector<MenuItem*> menu_structure_;
    std::vector<std::pair<const Control*, const Label*>> buddy_overrides_;
    std::map<const QObject*, Control*> targets_;  // widgets whose input goes to a control
    const Control* pressed_ = nullptr;

    // The window as last applied, so that a user's move is not undone.
    bool window_applied_ = false;
    std::string caption_, icon_;
    int flags_key_ = -1;
    Color back_ = 0;
    QSize client_size_;
    float left_ = 0, top_ = 0;
    bool topmost_ = false;
    bool form_topmost_seen_ = false;
    bool first_focus_pending_ = false;
    bool every_menu_wanted_ = false;
    int shown_load_;  // the form's load count when the window was last shown
    std::vector<double> tab_order_;
};

}  // namespace lumetra
