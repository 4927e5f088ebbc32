/*
 * Shows one form as a Qt window and keeps the two in step both ways. Building makes one View per
 * control, in the form's order; sync then compares each control with what its View last applied
 * and touches a widget only where they differ. Input travels the other way: signals, the event
 * filter and the canvases turn it into calls on the control, handed to the desktop's deliver.
 * Lines, shapes and images have no widget and are painted by the canvas of their container. The
 * indexes hold positions in the view lists and pointers to controls, so a changed control or menu
 * list is rebuilt before anything is synchronised.
 */
#include "qt/form_window.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "qt/control_widgets.h"
#include "qt/menu_accessible.h"
#include "qt/pictures.h"
#include "qt/qt_convert.h"
#include "qt/qt_desktop.h"

namespace lumetra {

namespace {

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int rounded(double px)
{
    return static_cast<int>(std::lround(px));
}

// At 15 twips per pixel, 1000 twips are 66.67 pixels and come out as 67.
int to_px(float twips, double twips_per_pixel)
{
    return rounded(twips / twips_per_pixel);
}

// None for a control whose place no widget can take.
std::optional<QRect> pixel_rect(const Control& c, TwipsPerPixel s)
{
    if (!paintable(c, s)) return std::nullopt;
    const QRectF area = pixel_area(c, s);
    // Place and size are rounded each on its own, so a width of 20.4 pixels is 20 wherever the
    // control stands. A negative size becomes an empty rectangle instead of one that extends
    // backwards.
    return QRect(rounded(area.x()), rounded(area.y()), std::max(0, rounded(area.width())),
                 std::max(0, rounded(area.height())));
}

// The kinds that have a place on the form but no widget. A timer has no widget either, yet nothing
// of it is drawn, so code that leaves out both tests for the timer separately.
bool is_graphic(ControlKind kind)
{
    return kind == ControlKind::line || kind == ControlKind::shape || kind == ControlKind::image;
}

bool has_access_key(const std::string& caption)
{
    // A doubled ampersand is a literal one and is stepped over as a pair: "Save && Close" has no
    // access key, "A && &B" has one. The loop ends one character early, so an ampersand at the
    // very end has nothing to mark and does not count.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return true;
        ++i;
    }
    return false;
}

// What a screen reader reads: the caption without its access key. A control without
// a caption has no name; its internal one means nothing to a listener.
QString accessible_text(const std::string& caption)
{
    return with_line_breaks(Label::strip_access_key(caption)).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

// The "Height" box's spin buttons are "Height up" and "Height down".
QString spin_name(const QString& box_name, const QString& direction)
{
    return box_name.isEmpty() ? direction : box_name + QLatin1Char(' ') + direction.toLower();
}

bool has_selected_text(const QWidget& box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&box)) return line->hasSelectedText();
    if (const auto* multi = qobject_cast<const QPlainTextEdit*>(&box)) return multi->textCursor().hasSelection();
    return false;
}

using ColorRoles = std::initializer_list<std::pair<QPalette::ColorRole, QColor>>;

// Starts from the widget's present palette, so roles that are not named keep their colours. Active
// and Inactive get the same colour, or a box would change its look when the window loses
// activation. The Disabled group is changed just for the roles given in the second list.
void set_colors(QWidget& widget, ColorRoles roles, ColorRoles disabled_roles = {})
{
    QPalette palette = widget.palette();
    for (const auto& [role, color] : roles) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    for (const auto& [role, color] : disabled_roles) palette.setColor(QPalette::Disabled, role, color);
    widget.setPalette(palette);
}

// A disabled box only stops taking the focus and typing: it keeps its field, and
// the colour the program gave its text. Text in the default colour turns a grey
// that still reads well on the field (black on white gives 5.7 : 1).
QColor disabled_text(Color program_color, const QColor& fore, const QColor& back)
{
    if (program_color != colors::window_text) return fore;
    constexpr double toward_back = 0.4;
    // Each channel moves two fifths of the way to the field's colour: black on white gives 0 + 255
    // * 0.4 = 102.
    const auto mix = [&](double f, double b) { return static_cast<int>(std::lround(f + (b - f) * toward_back)); };
    return QColor(mix(fore.red(), back.red()), mix(fore.green(), back.green()), mix(fore.blue(), back.blue()));
}

}  // namespace

// ---------------------------------------------------------------------------

WindowBorder::WindowBorder(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("border"));
    // The border covers the whole client area and lies above the controls, so without this it
    // would take the mouse from everything under it. With no background of its own, it also leaves
    // what lies below in sight.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void WindowBorder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are cut
    // by one. In a 100 pixel wide window the right edge is then drawn at 99, the last pixel there
    // is.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------

Canvas::Canvas(FormWindow& window, Container* container, QWidget* parent)
    : QWidget(parent), window_(&window), container_(container)
{
    // Moves are wanted with no button down too; without tracking, Qt reports them only during a
    // drag.
    setMouseTracking(true);
    setObjectName(QStringLiteral("canvas"));
    setAttribute(Qt::WA_NoSystemBackground);
}

void Canvas::paintEvent(QPaintEvent* event)
{
    // Paint events can still come while the window is torn down or the desktop closes; the form's
    // controls are left alone then.
    if (!window_->alive()) return;
    QPainter painter(this);
    const TwipsPerPixel scale = window_->scale();
    const QRect dirty = event->rect();
    // Form order is the stacking order: what comes later is painted over what came before.
    // image_at relies on this and searches from the end.
    for (Control* c : window_->form().controls()) {
        if (c->container() != container_ || !c->Visible) continue;
        // painted_area has to cover all that the paint functions draw. sync_canvases asks for
        // repaints by the same area, so a stroke outside it would be skipped here and left behind
        // there.
        if (is_graphic(c->kind()) && !painted_area(*c, scale).intersects(dirty)) continue;
        switch (c->kind()) {
        case ControlKind::line: paint_line(painter, static_cast<Line&>(*c), scale); break;
        case ControlKind::shape: paint_shape(painter, static_cast<Shape&>(*c), scale); break;
        case ControlKind::image: paint_image(painter, static_cast<Image&>(*c), window_->pictures(), scale); break;
        default: break;
        }
    }
}

// The topmost visible image of this canvas under the point, or null. Going backwards finds the
// image painted last, which is the one the user sees. Lines and shapes are passed over, so a press
// on one goes to an image below it or to the container.
Image* Canvas::image_at(QPointF position) const
{
    const TwipsPerPixel scale = window_->scale();
    const auto& controls = window_->form().controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* c = *it;
        if (c->kind() != ControlKind::image || c->container() != container_ || !c->Visible) continue;
        if (pixel_area(*c, scale).contains(position)) return static_cast<Image*>(c);
    }
    return nullptr;
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (!window_->alive()) return;
    const TwipsPerPixel s = window_->scale();
    const QPointF p = event->position();
    const std::int16_t button = mouse_button(event->button()), shift = shift_state(event->modifiers());
    Control* target = image_at(p);
    // Off every image the press belongs to the container. The form's own canvas has none, so there
    // the target stays null and nothing is reported.
    if (!target) target = container_;
    pressed_ = target;
    if (!target) return;
    // The canvas fills its container, so its coordinates already count from the container's
    // corner; for an image its own Left and Top come off. At 15 twips per pixel, a press at pixel
    // 30 is 450 twips, and 150 within an image whose Left is 300.
    const float x = static_cast<float>(p.x() * s.x - (target == container_ ? 0.0 : target->Left));
    const float y = static_cast<float>(p.y() * s.y - (target == container_ ? 0.0 : target->Top));
    // The values are captured by copy because the event lasts no longer than this handler.
    window_->deliver([=] { target->user_mouse_down(button, shift, x, y); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!window_->alive()) return;
    Control* pressed = pressed_;
    // Cleared before any of the tests below, so a press that came to nothing cannot pair up with a
    // later release.
    pressed_ = nullptr;
    if (!pressed || !rect().contains(event->position().toPoint())) return;
    Control* target = image_at(event->position());
    if (!target) target = container_;
    // A click needs press and release on the same target: pressing an image and letting go on the
    // bare panel beside it is no click of either.
    if (target == pressed) window_->deliver([=] { target->user_click(); });
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!window_->alive()) return;
    Control* target = image_at(event->position());
    if (!target) target = container_;
    // Qt follows the double click with one more release. With nothing marked as pressed, that
    // release adds no further click.
    pressed_ = nullptr;
    if (target) window_->deliver([=] { target->user_dbl_click(); });
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!window_->alive()) return;
    const TwipsPerPixel s = window_->scale();
    const QPointF p = event->position();
    const std::int16_t buttons = mouse_buttons(event->buttons()), shift = shift_state(event->modifiers());
    if (Image* image = image_at(p)) {
        const float x = static_cast<float>(p.x() * s.x - image->Left), y = static_cast<float>(p.y() * s.y - image->Top);
        window_->deliver([=] { image->user_mouse_move(buttons, shift, x, y); });
    } else if (container_) {
        Container* c = container_;
        const float x = static_cast<float>(p.x() * s.x), y = static_cast<float>(p.y() * s.y);
        window_->deliver([=] { c->user_mouse_move(buttons, shift, x, y); });
    } else {
        // Over the bare form there is no control to tell, so the form's own handler is called if
        // it has one. Visibility is tested inside the action, which means at the time it runs.
        Form* form = &window_->form();
        const float x = static_cast<float>(p.x() * s.x), y = static_cast<float>(p.y() * s.y);
        window_->deliver([=] {
            if (form->Visible() && form->on_mouse_move) form->on_mouse_move(buttons, shift, x, y);
        });
    }
}

// ---------------------------------------------------------------------------

FormWindow::FormWindow(QtDesktop& desktop, Form& form) : desktop_(&desktop), form_(&form), shown_load_(form.load_count())
{
    setObjectName(to_qstring(form.name()));
    set_accessible_id(*this, form.name());
    // Closing one form does not end the application; Qt would otherwise quit when the last such
    // window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    client_->setMouseTracking(true);
    // The client area is not among the targets_, so the filter uses it just to notice the first
    // paint, which sets off the filling of the menus.
    client_->installEventFilter(this);
    layout_->addWidget(client_);
    // Must exist before build_controls, which repaints and lowers it. In the same way the layout
    // has to be there for build_menus and the client area for the border that apply_window_flags
    // may add.
    form_canvas_ = new Canvas(*this, nullptr, client_);
    build_controls();
    build_menus();
    apply_window_flags();
}

FormWindow::~FormWindow()
{
    // The widgets go while this window is still whole: their last focus and hide
    // events call back into it.
    dying_ = true;
    // Direct children are enough, since each deletes its own descendants. A recursive list would
    // still hold pointers to widgets that had gone with their parents.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void FormWindow::deliver(const std::function<void()>& action)
{
    desktop_->deliver(action);
}

bool FormWindow::syncing() const
{
    return desktop_->syncing();
}

// False from the start of the destructor and once the desktop is closing. The canvases and the
// event filter ask this first and then leave the form alone.
bool FormWindow::alive() const
{
    return !dying_ && !desktop_->closing();
}

TwipsPerPixel FormWindow::scale() const
{
    return desktop_->scale();
}

PictureCache& FormWindow::pictures() const
{
    return desktop_->pictures();
}

// Null has two meanings here: the control is not in the index, or it is of a kind without a
// widget, such as a timer or a line.
QWidget* FormWindow::widget_for(const Control& control) const
{
    auto it = view_index_.find(&control);
    return it == view_index_.end() ? nullptr : views_[it->second].widget;
}

// A null container stands for the form itself. A container that has no view, or a view without a
// canvas, gives null, so callers have to test the result.
Canvas* FormWindow::canvas_for(const Container* container) const
{
    if (!container) return form_canvas_;
    auto it = view_index_.find(container);
    return it == view_index_.end() ? nullptr : views_[it->second].canvas;
}

// The pointer leads into the views_ vector and holds until that is next rebuilt; it must not be
// stored.
FormWindow::View* FormWindow::view_of(const Control* control)
{
    auto it = view_index_.find(control);
    return it == view_index_.end() ? nullptr : &views_[it->second];
}

QWidget* FormWindow::container_widget(const Container* container) const
{
    if (!container) return client_;
    QWidget* w = widget_for(*container);
    return w ? w : client_;
}

// ---------------------------------------------------------------------------
// Building

void FormWindow::build_controls()
{
    // Widgets inside containers are moved into them later, so a tear-down never
    // deletes a widget through its container first.
    for (View& v : views_)
        if (v.widget) v.widget->setParent(client_);
    // Every widget hangs directly from the client area by now, so each is deleted once and by this
    // loop. A container's canvas goes with the container, whose child it is.
    for (View& v : views_) {
        delete v.widget;
        delete v.timer;
    }
    // All three hold positions or pointers that the deletions have made stale, so they are emptied
    // together.
    views_.clear();
    view_index_.clear();
    targets_.clear();
    // What was drawn of the controls that went goes with them.
    form_canvas_->update();
    views_.reserve(form_->controls().size());
    // Widgets are first made as children of the client area, because a container may come later in
    // the list than the controls inside it. Once all exist they are moved into place, and then
    // labels and boxes can be matched.
    for (Control* c : form_->controls()) create_view(*c);
    place_views();
    find_buddies();
}

// Makes the widget or timer for one control and connects its user actions. Text, colours, font and
// place are not set here; they come with the first sync_view. Line, shape and image get a View
// with neither widget nor timer, so the views stay parallel to the form's control list.
void FormWindow::create_view(Control& c)
{
    View v;
    v.control = &c;
    QWidget* w = nullptr;
    switch (c.kind()) {
    case ControlKind::label: {
        auto* label = new TextLabel(client_);
        // Without this, QLabel would guess the format and could render a caption that contains
        // tags as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setMargin(0);
        label->setIndent(0);
        label->setContentsMargins(0, 0, 0, 0);
        w = label;
        break;
    }
    case ControlKind::text_box: {
        auto& box = static_cast<TextBox&>(c);
        if (box.MultiLine) {
            auto* multi = new MultiLineTextBox(*this, box, client_);
            // Its mouse lands on the viewport inside it.
            multi->viewport()->setMouseTracking(true);
            multi->viewport()->installEventFilter(this);
            // Events of the viewport lead to the same control as those of the box itself; the
            // event filter converts their positions to the box's own coordinates.
            targets_[multi->viewport()] = &c;
            w = multi;
        } else {
            w = new LineTextBox(*this, box, client_);
        }
        break;
    }
    case ControlKind::command_button:
    case ControlKind::command_button_3d: {
        auto* button = new QPushButton(client_);
        button->setAutoDefault(false);
        Control* target = &c;
        // The click comes from the button's signal, which also covers the space bar and access
        // key. The event filter therefore sends no click for buttons, or each would count twice.
        QObject::connect(button, &QPushButton::clicked, button, [this, target] { deliver([target] { target->user_click(); }); });
        w = button;
        break;
    }
    case ControlKind::frame: {
        auto* group = new CaptionFrame(client_);
        group->setAutoFillBackground(true);
        w = group;
        v.canvas = new Canvas(*this, static_cast<Container*>(&c), group);
        break;
    }
    case ControlKind::panel_3d: {
        auto* panel = new PanelFrame(client_);
        panel->setAutoFillBackground(true);
        w = panel;
        v.canvas = new Canvas(*this, static_cast<Container*>(&c), panel);
        break;
    }
    case ControlKind::combo_box: {
        auto* combo = new DropDownList(client_);
        combo->setEditable(false);
        auto* list = static_cast<ComboBox*>(&c);
        // Qt emits activated just for a choice by the user, so the index set in sync_content does
        // not come back as one.
        QObject::connect(combo, &QComboBox::activated, combo, [this, list](int index) {
            deliver([list, index] { list->user_select(index); });
        });
        w = combo;
        break;
    }
    case ControlKind::h_scroll_bar: {
        auto* bar = new QScrollBar(Qt::Horizontal, client_);
        auto* scroll = static_cast<ScrollBar*>(&c);
        // Emitted for user actions before the bar takes over its new value, which is why the
        // slider position is read: value() would still give the old one.
        QObject::connect(bar, &QScrollBar::actionTriggered, bar, [this, bar, scroll](int) {
            // The bar's position already holds where the user moved it.
            const int value = bar->sliderPosition();
            deliver([scroll, value] { scroll->user_scroll(value); });
        });
        w = bar;
        break;
    }
    case ControlKind::spin_button: {
        auto* spin = static_cast<SpinButton*>(&c);
        auto* arrows = new SpinArrows(
            client_, [this, spin] { deliver([spin] { spin->user_spin_up(); }); },
            [this, spin] { deliver([spin] { spin->user_spin_down(); }); });
        // The mouse lands on the two buttons, not on the widget around them, so both are watched
        // and lead to the spin button's control.
        for (QToolButton* b : {arrows->up_button(), arrows->down_button()}) {
            b->setMouseTracking(true);
            b->installEventFilter(this);
            set_accessible_id(*b, c.object_name());
            targets_[b] = &c;
        }
        w = arrows;
        break;
    }
    case ControlKind::timer: {
        // Made stopped. sync_view starts it when the form is loaded and the control's Enabled and
        // Interval allow it.
        v.timer = new QTimer(this);
        v.timer->setObjectName(to_qstring(c.object_name()));
        auto* timer = static_cast<Timer*>(&c);
        QObject::connect(v.timer, &QTimer::timeout, v.timer, [this, timer] { deliver([timer] { timer->tick(); }); });
        break;
    }
    case ControlKind::line:
    case ControlKind::shape:
    case ControlKind::image: break;
    }
    if (w) {
        w->setObjectName(to_qstring(c.object_name()));
        set_accessible_id(*w, c.object_name());
        w->setMouseTracking(true);
        // A control's mouse events are its own: a label's move must not reach the
        // panel under it as well (the panel's move hides the tooltip).
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->installEventFilter(this);
        // Hidden explicitly, so that showing the window does not bring it up before sync_view has
        // placed and filled it. The isHidden comparison there also counts on this flag.
        w->setVisible(false);
        targets_[w] = &c;
    }
    v.widget = w;
    // The index holds the position the view is about to take. Nothing may reorder views_ or remove
    // from it without renewing view_index_.
    view_index_[&c] = views_.size();
    views_.push_back(std::move(v));
}

// Moves each widget into its container's widget and then restores the stacking order, which
// reparenting upsets. sync calls it again when a control has changed its container.
void FormWindow::place_views()
{
    for (View& v : views_) {
        if (!v.widget) continue;
        QWidget* parent = container_widget(v.control->container());
        if (v.widget->parentWidget() != parent) {
            // setParent hides a widget. isHidden tells whether the widget itself was hidden,
            // whatever its parents are, so a shown widget in a window that is not yet on screen is
            // restored as shown.
            const bool shown = !v.widget->isHidden();
            v.widget->setParent(parent);
            v.widget->setVisible(shown);
        }
    }
    // Later controls lie above earlier ones; pictures and lines lie under all widgets.
    for (View& v : views_)
        if (v.widget) v.widget->raise();
    form_canvas_->lower();
    for (View& v : views_)
        if (v.canvas) v.canvas->lower();
    // Every raise above put a widget over the border, so it goes back on top last.
    if (border_) border_->raise();
}

// Lists all items depth first, each menu directly before its own items. sync_menus compares this
// list to notice added, removed or reordered items, and fill_every_menu needs the parent-first
// order.
std::vector<MenuItem*> FormWindow::menu_items() const
{
    std::vector<MenuItem*> out;
    // Held in a std::function because a lambda cannot call itself by name.
    std::function<void(const std::vector<MenuItem*>&)> walk = [&](const std::vector<MenuItem*>& items) {
        for (MenuItem* m : items) {
            out.push_back(m);
            walk(m->children());
        }
    };
    walk(form_->menu_bar());
    return out;
}

void FormWindow::build_menus()
{
    for (MenuView& m : menus_) {
        // The action of a submenu belongs to its QMenu and goes with it; other actions are deleted
        // on their own. deleteLater lets a signal of the old menu that is still being handled
        // finish first.
        removeAction(m.action);
        if (m.menu) m.menu->deleteLater();
        else m.action->deleteLater();
    }
    menus_.clear();
    menu_index_.clear();
    // Recorded before the early return below. Otherwise sync_menus would find a difference each
    // time for a form that has lost its menus, and rebuild them again and again.
    menu_structure_ = menu_items();
    if (form_->menu_bar().empty()) {
        if (menu_bar_) menu_bar_->hide();
        return;
    }
    if (!menu_bar_) {
        menu_bar_ = new QMenuBar(this);
        menu_bar_->setObjectName(QStringLiteral("menu_bar"));
        layout_->setMenuBar(menu_bar_);
    }
    menu_bar_->clear();
    // The bar's own menus are made now, their items when a menu first opens or the
    // window has first painted; a command with a shortcut is made now wherever it
    // sits, so its key works at once.
    for (MenuItem* top : form_->menu_bar()) {
        if (top->is_separator()) add_menu_view(*top, menu_bar_->addSeparator(), nullptr);
        else if (!top->children().empty()) add_submenu(*top, menu_bar_->addMenu(to_qstring(top->Caption)));
        else menu_bar_->addAction(command_action(*top));
    }
    make_shortcut_actions();
    // After a rebuild the new menus are empty, and the first paint that asked for the filling does
    // not ask twice, so they are filled here at once.
    if (every_menu_wanted_) fill_every_menu();
}

// Can run on every sync: command_action returns the action it already has. Menus and separators
// carry no shortcut of their own.
void FormWindow::make_shortcut_actions()
{
    for (MenuItem* item : menu_structure_)
        if (item->children().empty() && !item->is_separator() && !item->Shortcut.empty()) command_action(*item);
}

// The returned reference is valid until the next item is added, since menus_ may move its elements
// as it grows. The same holds for references to other entries kept across a call.
FormWindow::MenuView& FormWindow::add_menu_view(MenuItem& item, QAction* action, QMenu* menu)
{
    action->setObjectName(to_qstring(item.object_name()));
    action->setProperty(menu_item_property, true);
    if (desktop_->accessible_ids()) action->setProperty(accessible_id_property, to_qstring(item.object_name()));
    action->setShortcutContext(Qt::WindowShortcut);
    menu_index_[&item] = menus_.size();
    menus_.push_back({&item, action, menu, {}, {}});
    // The view's copies of caption and shortcut start empty, so this first call applies whichever
    // of them the item has.
    sync_menu_item(menus_.back());
    return menus_.back();
}

void FormWindow::add_submenu(MenuItem& item, QMenu* menu)
{
    menu->setObjectName(to_qstring(item.object_name()));
    set_accessible_id(*menu, item.object_name());
    menu->setAccessibleName(accessible_text(item.Caption));
    MenuItem* parent = &item;
    // Its items first, then the click on its title: the click's changes show on them.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, parent] { fill_menu(*parent); });
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, parent] { deliver([parent] { parent->user_click(); }); });
    // The title in the parent menu is the QMenu's own action, so captions, visibility and enabling
    // reach the title through the same code as for commands.
    add_menu_view(item, menu->menuAction(), menu);
}

// Gives an item its one action, made at the first request. An item with a shortcut has it long
// before its menu opens; fill_menu then puts that same action into the menu, so key and menu entry
// trigger one click.
QAction* FormWindow::command_action(MenuItem& item)
{
    if (auto made = menu_index_.find(&item); made != menu_index_.end()) return menus_[made->second].action;
    auto* action = new QAction(to_qstring(item.Caption), this);
    MenuItem* target = &item;
    QObject::connect(action, &QAction::triggered, action, [this, target] { deliver([target] { target->user_click(); }); });
    // The shortcut belongs to this window, whether or not its menu was ever opened.
    addAction(action);
    return add_menu_view(item, action, nullptr).action;
}

void FormWindow::fill_every_menu()
{
    // Stays set for the life of the window, which makes build_menus fill rebuilt menus straight
    // away.
    every_menu_wanted_ = true;
    // A menu comes before its own menus, so each is there to be filled.
    for (MenuItem* item : menu_structure_)
        if (!item->children().empty()) fill_menu(*item);
}

void FormWindow::fill_menu(MenuItem& parent)
{
    auto own = menu_index_.find(&parent);
    // Nothing to do for an item not made yet, for a plain command, or for a menu already filled.
    // The first case is a submenu whose parent menu is still empty.
    if (own == menu_index_.end() || !menus_[own->second].menu || menus_[own->second].filled) return;
    // The entry is looked up by position each time and the QMenu pointer copied out, because the
    // calls in the loop append to menus_ and may move its elements. Marking it filled first keeps
    // a second request from adding the items again.
    menus_[own->second].filled = true;
    QMenu* menu = menus_[own->second].menu;
    for (MenuItem* child : parent.children()) {
        if (child->is_separator()) add_menu_view(*child, menu->addSeparator(), nullptr);
        else if (!child->children().empty()) add_submenu(*child, menu->addMenu(to_qstring(child->Caption)));
        else menu->addAction(command_action(*child));
    }
}

QAction* FormWindow::action_for(const MenuItem& item)
{
    // Made on the way if its menu never opened.
    std::vector<MenuItem*> chain;
    // Parents are put in front, so for File > Export > Picture the chain is File, Export. That
    // order matters: Export has no menu to fill until File has been filled.
    for (MenuItem* up = item.parent(); up; up = up->parent()) chain.insert(chain.begin(), up);
    for (MenuItem* menu : chain) fill_menu(*menu);
    auto made = menu_index_.find(&item);
    // Null when the item does not belong to this form's menus.
    return made == menu_index_.end() ? nullptr : menus_[made->second].action;
}

// ---------------------------------------------------------------------------
// Caption labels of text boxes

void FormWindow::set_buddy(const Label& label, const Control& target)
{
    // Overrides are keyed by the box's address, and a second call for the same box replaces the
    // first. build_controls does not clear them, so they are applied again after a rebuild.
    auto it = std::find_if(buddy_overrides_.begin(), buddy_overrides_.end(), [&](auto& p) { return p.first == &target; });
    if (it != buddy_overrides_.end()) it->second = &label;
    else buddy_overrides_.emplace_back(&target, &label);
    find_buddies();
}

namespace {

// The kinds of box that take their name from a label. They also compete for labels: one standing
// between a label and another box keeps that label for itself.
bool names_others(ControlKind kind)
{
    return kind == ControlKind::text_box || kind == ControlKind::combo_box;
}

// The control that `fits` nearest on the left of `of`, overlapping it by 60 twips at most.
const Control* nearest_on_left(const std::vector<Control*>& controls, const Control& of, const std::function<bool(const Control&)>& fits)
{
    const Control* found = nullptr;
    double best = 1e30;
    for (const Control* c : controls) {
        // Measured from the right edge of the candidate to the left edge of the target. With a
        // target at 1200, a candidate ending at 1140 has a gap of 60, one ending at 1250 has -50
        // and still counts, and one ending at 1300 has -100 and does not.
        const double gap = of.Left - (c->Left + c->Width);
        // The size of the gap decides, so an overlap of 50 is further off than a gap of 40.
        // Between equals the earlier control stays, and the costlier test runs only for a
        // candidate that would win.
        if (gap >= -60 && std::abs(gap) < best && fits(*c)) {
            best = std::abs(gap);
            found = c;
        }
    }
    return found;
}

// The label that captions a box: the nearest one on the box's left and level with
// it, else the nearest one above it and overlapping it sideways (where a form puts
// a caption whatever the order its controls were made in), else the label made
// just before the box.
const Label* caption_label(const std::vector<Control*>& controls, const Control& box, const std::function<bool(const Label&)>& usable)
{
    // Left and Top count from the container, so only labels in the box's own container can be
    // compared with it.
    auto candidate = [&](const Control* c) {
        return c->kind() == ControlKind::label && c->container() == box.container() && usable(static_cast<const Label&>(*c));
    };
    // Another box between the label and this one has the label for itself.
    auto box_between = [&](double left, double top, double right, double bottom) {
        // A rival box has to lie wholly within the rectangle; one that merely reaches into it does
        // not block the label.
        return std::any_of(controls.begin(), controls.end(), [&](const Control* d) {
            return d != &box && names_others(d->kind()) && d->container() == box.container() && d->Left >= left &&
                   d->Left + d->Width <= right && d->Top >= top && d->Top + d->Height <= bottom;
        });
    };
    // Level means that the label's middle falls within the box's height. For a box at Left 1500,
    // Top 600, Height 300, a label at Top 630 with Height 240 has its middle at 750 and fits. If
    // that label ends at 1200, the search for rivals runs from 1140 to 1560 across and from 300 to
    // 1200 down.
    const Control* level = nearest_on_left(controls, box, [&](const Control& c) {
        const double mid_y = c.Top + c.Height / 2;
        return candidate(&c) && mid_y >= box.Top && mid_y <= box.Top + box.Height &&
               !box_between(c.Left + c.Width - 60, box.Top - box.Height, box.Left + 60, box.Top + 2 * box.Height);
    });
    if (level) return static_cast<const Label*>(level);
    const Label* found = nullptr;
    double best = 1e30;
    for (const Control* c : controls) {
        if (!candidate(c)) continue;
        // Edges that just touch do not count as overlapping.
        const bool overlaps = c->Left < box.Left + box.Width && box.Left < c->Left + c->Width;
        const double gap_above = box.Top - (c->Top + c->Height);
        // The label may reach into the box by half its own height. A label at Top 300 with Height
        // 240 ends at 540: a box at Top 450 gives -90, within the allowed -120, while one at Top
        // 400 gives -140 and is refused.
        if (overlaps && c->Top < box.Top && gap_above >= -c->Height / 2 && std::abs(gap_above) < best &&
            !box_between(box.Left - box.Width, c->Top + c->Height / 2, box.Left + 2 * box.Width, box.Top + 60)) {
            best = std::abs(gap_above);
            found = static_cast<const Label*>(c);
        }
    }
    if (found) return found;
    // The last resort looks at nothing but the order of creation. The test against begin() keeps
    // at - 1 inside the list when the box is its first control.
    auto at = std::find(controls.begin(), controls.end(), &box);
    if (at != controls.begin() && at != controls.end() && candidate(*(at - 1))) return static_cast<const Label*>(*(at - 1));
    return nullptr;
}

// The box a spin button steps: the nearest one on its left and level with it.
const Control* stepped_box(const std::vector<Control*>& controls, const Control& spin)
{
    // The other way round from caption_label: here the spin button's own middle must fall within
    // the height of the box, so a spin button taller than its box still finds it.
    const double mid_y = spin.Top + spin.Height / 2;
    return nearest_on_left(controls, spin, [&](const Control& c) {
        return c.kind() == ControlKind::text_box && c.container() == spin.container() && mid_y >= c.Top && mid_y <= c.Top + c.Height;
    });
}

}  // namespace

// Works out anew, for each box, which label holds its access key and which one names it, and for
// each spin button the box it steps. All buddies are cleared first, so a label that lost its box
// does not keep pointing to it. It needs the widgets of all views to exist.
void FormWindow::find_buddies()
{
    const auto& controls = form_->controls();
    for (View& v : views_)
        if (auto* label = qobject_cast<QLabel*>(v.widget)) label->setBuddy(nullptr);
    for (View& v : views_) {
        if (!names_others(v.control->kind())) continue;
        const Control& box = *v.control;
        const Label* buddy = nullptr;
        auto fixed = std::find_if(buddy_overrides_.begin(), buddy_overrides_.end(), [&](auto& p) { return p.first == &box; });
        // A label set by the program wins without any search, and need not have an access key.
        if (fixed != buddy_overrides_.end()) {
            buddy = fixed->second;
        } else {
            // Labels without an access key are not usable here, so the search passes over them and
            // may settle on one further away that has a key.
            buddy = caption_label(controls, box, [](const Label& l) { return has_access_key(l.Caption()); });
        }
        // A caption without an access key still names the box for a screen reader.
        v.name_label = buddy ? buddy : caption_label(controls, box, [](const Label& l) {
            return !Label::strip_access_key(l.Caption()).empty();
        });
        if (buddy) {
            // With a buddy set, QLabel moves the focus to the box when its access key is pressed.
            // A label has one buddy, so if two boxes arrive at the same label, the later one gets
            // the key.
            if (View* label_view = view_of(buddy))
                if (auto* label = qobject_cast<QLabel*>(label_view->widget)) label->setBuddy(v.widget);
        }
    }
    for (View& v : views_)
        if (v.control->kind() == ControlKind::spin_button) v.stepped = stepped_box(controls, *v.control);
}

// ---------------------------------------------------------------------------
// Synchronising

void FormWindow::sync()
{
    // Compares the controls by identity and order, so one added, removed or moved within the list
    // rebuilds all the views. Nothing after this may run on an outdated list, as the views would
    // point to the wrong controls.
    const auto& controls = form_->controls();
    bool same = controls.size() == views_.size();
    for (std::size_t i = 0; same && i < controls.size(); ++i) same = views_[i].control == controls[i];
    if (!same) build_controls();

    sync_window();
    // A changed container is dealt with before the views are synchronised, because a widget's
    // geometry counts from its parent. The canvases follow the views, which give them their size.
    bool moved = false;
    for (View& v : views_) {
        if (v.widget && v.widget->parentWidget() != container_widget(v.control->container())) moved = true;
    }
    if (moved) place_views();
    for (View& v : views_) sync_view(v);
    sync_canvases();
    sync_menus();
    sync_tab_order();
}

void FormWindow::release_pixels()
{
    // Frees the native window of a hidden form while its widgets stay; Qt makes a new one at the
    // next show. A modal form is left as it is even while hidden.
    if (isHidden() && !shown_modal && testAttribute(Qt::WA_WState_Created)) destroy();
}

bool FormWindow::has_timers() const
{
    return std::any_of(views_.begin(), views_.end(), [](const View& v) { return v.timer != nullptr; });
}

int FormWindow::flags_key() const
{
    // Packs all that apply_window_flags reads from the form into one number, so a single
    // comparison tells whether it has to run. The border style has the lowest four bits and must
    // stay below 16; an empty caption adds 128. Anything further that function comes to read has
    // to be added here. Topmost is absent because set_topmost applies it.
    const Form& f = *form_;
    return static_cast<int>(f.border_style) | (f.ControlBox << 4) | (f.MinButton << 5) | (f.MaxButton << 6) |
           (f.Caption.empty() << 7) | (shown_modal << 8);
}

// Builds the window flags afresh from the form's border, caption and buttons, and shows the window
// again if Qt had to hide it for the change.
void FormWindow::apply_window_flags()
{
    const Form& f = *form_;
    // A form with a border but neither caption nor control box gets no title bar. It becomes a
    // frameless window, and the WindowBorder widget draws its edge.
    const bool title_bar = f.border_style != BorderStyle::none && (!f.Caption.empty() || f.ControlBox);
    const bool resizable = f.border_style == BorderStyle::sizable;
    const bool can_min_max = f.ControlBox && (f.border_style == BorderStyle::fixed_single || resizable);
    Qt::WindowFlags flags;
    if (f.border_style == BorderStyle::none) {
        flags = Qt::Window | Qt::FramelessWindowHint;
    } else if (!title_bar) {
        flags = Qt::Tool | Qt::FramelessWindowHint;
    } else {
        // A modal form is a dialog, so the window system keeps it above its owner.
        const Qt::WindowType type = f.border_style == BorderStyle::fixed_tool_window ? Qt::Tool
                                    : shown_modal                                   ? Qt::Dialog
                                                                                    : Qt::Window;
        // CustomizeWindowHint turns off the default title bar buttons, leaving those added one by
        // one below.
        flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (f.ControlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (can_min_max && f.MinButton) flags |= Qt::WindowMinimizeButtonHint;
        if (can_min_max && f.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (topmost_) flags |= Qt::WindowStaysOnTopHint;
    // The flags start from nothing here, so what was set apart from the form must be carried over:
    // topmost_ from its field, the refusal of focus from the window's present flags.
    if (windowFlags() & Qt::WindowDoesNotAcceptFocus) flags |= Qt::WindowDoesNotAcceptFocus;
    const bool border = title_bar ? false : f.border_style != BorderStyle::none;
    if (border && !border_) {
        border_ = new WindowBorder(client_);
        border_->setGeometry(client_->rect());
        border_->raise();
    }
    // Equal values mean the border's state is the opposite of what is wanted.
    if (border_ && border_->isHidden() == border) border_->setVisible(border);
    // A window that cannot be resized follows the fixed size of its client area and menu bar; a
    // sizable one is left to the user.
    layout_->setSizeConstraint(resizable ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    flags_key_ = flags_key();
    // Setting flags hides the window even when they are the same, so unchanged flags end here. The
    // key has been stored by then, so sync_window does not call again for the same state.
    if (flags == windowFlags()) return;
    // Visibility and position are read beforehand, since setWindowFlags hides the window and may
    // lose its place.
    const bool shown = isVisible();
    const QPoint at = pos();
    setWindowFlags(flags);
    if (shown) {
        move(at);
        show();
    }
}

void FormWindow::set_flag_in_place(Qt::WindowType flag, bool on)
{
    // With a native window both the widget's record and the window itself are changed, so
    // windowFlags() stays right for the next comparison. Without one nothing is on the screen, and
    // the ordinary call will do.
    Qt::WindowFlags flags = windowFlags();
    if (flags.testFlag(flag) == on) return;
    flags.setFlag(flag, on);
    if (QWindow* handle = windowHandle()) {
        // Told to the window system in place: the window neither moves nor hides.
        overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void FormWindow::set_topmost(bool topmost)
{
    // Remembered because apply_window_flags puts the flags together from the beginning and would
    // otherwise drop this one.
    topmost_ = topmost;
    set_flag_in_place(Qt::WindowStaysOnTopHint, topmost);
}

void FormWindow::set_takes_focus(bool takes_focus)
{
    set_flag_in_place(Qt::WindowDoesNotAcceptFocus, !takes_focus);
}

void FormWindow::sync_window()
{
    // Each part compares the form with the value applied last, so the window is touched only for a
    // change made by the program. window_applied_ is still false the first time and lets the main
    // parts through whatever they hold.
    Form& f = *form_;
    const TwipsPerPixel s = scale();
    if (!window_applied_ || f.Caption != caption_) {
        // An empty title would show the application's name instead.
        setWindowTitle(f.Caption.empty() ? QStringLiteral(" ") : to_qstring(f.Caption));
        setAccessibleName(to_qstring(f.Caption.empty() ? desktop_->app.title : f.Caption));
        caption_ = f.Caption;
    }
    if (flags_key() != flags_key_) apply_window_flags();
    // Compared with the form's value seen last, not with topmost_: a state set by calling
    // set_topmost directly then lasts until the program changes Topmost itself.
    if (f.Topmost != form_topmost_seen_) {
        form_topmost_seen_ = f.Topmost;
        set_topmost(f.Topmost);
    }
    if (!window_applied_ || f.Icon != icon_) {
        QIcon icon = f.Icon.empty() ? QIcon() : pictures().icon(f.Icon);
        setWindowIcon(icon.isNull() ? QApplication::windowIcon() : icon);
        icon_ = f.Icon;
    }
    if (!window_applied_ || f.BackColor != back_) {
        set_colors(*client_, {{QPalette::Window, qt_color(f.BackColor)}});
        back_ = f.BackColor;
    }
    // At least one pixel each way, whatever small or negative size the form has.
    const QSize size(std::max(1, to_px(f.Width, s.x)), std::max(1, to_px(f.Height, s.y)));
    // The comparison is with the size applied last, not the window's present one, so a sizable
    // window that the user has resized keeps its size until the program sets another.
    if (!window_applied_ || size != client_size_) {
        if (f.border_style == BorderStyle::sizable) {
            // A form that was not sizable before has its client area fixed, so these limits are
            // opened first.
            client_->setMinimumSize(1, 1);
            client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // The form's size means the client area alone. With 400 by 300 pixels and a menu bar
            // 24 high, the window becomes 400 by 324.
            const int bar = menu_bar_ && !menu_bar_->isHidden() ? menu_bar_->sizeHint().height() : 0;
            resize(size.width(), size.height() + bar);
            client_->resize(size);
        } else {
            client_->setFixedSize(size);
        }
        client_size_ = size;
    }
    if (form_canvas_->geometry() != QRect(QPoint(), size)) form_canvas_->setGeometry(QRect(QPoint(), size));
    if (border_ && border_->geometry() != QRect(QPoint(), size)) border_->setGeometry(QRect(QPoint(), size));
    // moveEvent stores a move by the user in the form and in these copies alike, so such a move
    // shows no difference here and is not undone.
    if (!window_applied_ || f.Left != left_ || f.Top != top_) {
        move(to_px(f.Left, s.x), to_px(f.Top, s.y));
        left_ = f.Left;
        top_ = f.Top;
    }
    if (isVisible()) {
        const WindowState shown = isMinimized() ? WindowState::minimized : isMaximized() ? WindowState::maximized : WindowState::normal;
        if (shown != f.window_state()) {
            switch (f.window_state()) {
            // Minimized and maximized exclude each other here, so one bit is cleared as the other
            // is set; the remaining state bits are kept.
            case WindowState::minimized: setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized); break;
            case WindowState::maximized: setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized); break;
            case WindowState::normal: setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); break;
            }
        }
        // This function can hide the window but does not show it. A window marked
        // shown_unactivated stays up although its form does not count as visible.
        if (!f.loaded() || (!f.Visible() && !shown_unactivated)) hide();
    }
    window_applied_ = true;
}

void FormWindow::sync_view(View& v)
{
    Control& c = *v.control;
    if (v.timer) {
        const auto& timer = static_cast<const Timer&>(c);
        // An interval of zero stops the timer; a QTimer given zero would fire at every turn of the
        // event loop.
        const bool run = form_->loaded() && timer.Enabled && timer.Interval > 0;
        // A running timer with the right interval is left alone. start() begins the count again,
        // so calling it on each sync could keep the timer from ever firing.
        if (run && (!v.timer->isActive() || v.timer->interval() != timer.Interval)) v.timer->start(timer.Interval);
        else if (!run && v.timer->isActive()) v.timer->stop();
        return;
    }
    QWidget* w = v.widget;
    // Lines, shapes and images end here with applied untouched; sync_canvases sets it for them.
    if (!w) return;
    const std::optional<QRect> area = pixel_rect(c, scale());
    // A control whose place no widget can take keeps its last geometry and is hidden further down.
    if (area && w->geometry() != *area) w->setGeometry(*area);
    if (area && v.canvas && v.canvas->geometry() != QRect(QPoint(), area->size()))
        v.canvas->setGeometry(QRect(QPoint(), area->size()));
    if (!v.applied || c.Enabled != v.enabled) {
        w->setEnabled(c.Enabled);
        v.enabled = c.Enabled;
    }
    if (!v.applied || !(c.font == v.font)) {
        w->setFont(qt_font(c.font));
        v.font = c.font;
    }
    if (!v.applied || c.ForeColor != v.fore || c.BackColor != v.back) {
        const QColor fore = qt_color(c.ForeColor), back = qt_color(c.BackColor);
        switch (c.kind()) {
        case ControlKind::label:
        case ControlKind::frame:
        case ControlKind::panel_3d: set_colors(*w, {{QPalette::WindowText, fore}, {QPalette::Window, back}}); break;
        case ControlKind::text_box:
            set_colors(*w, {{QPalette::Text, fore}, {QPalette::Base, back}},
                       {{QPalette::Text, disabled_text(c.ForeColor, fore, back)}, {QPalette::Base, back}});
            break;
        case ControlKind::combo_box: set_colors(*w, {{QPalette::Text, fore}, {QPalette::Base, back}}); break;
        case ControlKind::command_button:
        case ControlKind::command_button_3d: set_colors(*w, {{QPalette::ButtonText, fore}, {QPalette::Button, back}}); break;
        default: break;
        }
        v.fore = c.ForeColor;
        v.back = c.BackColor;
    }
    sync_content(v);
    const bool shown = c.Visible && area;
    if (w->isHidden() == shown) w->setVisible(shown);
    // Set last, because sync_content above still needs to know that this is the first time.
    v.applied = true;
}

void FormWindow::sync_content(View& v)
{
    Control& c = *v.control;
    switch (c.kind()) {
    case ControlKind::label: {
        auto& label = static_cast<Label&>(c);
        auto* w = static_cast<QLabel*>(v.widget);
        // Gaining or losing a buddy changes the text even if the caption stays. With one, QLabel
        // turns "&Name" into an underlined N; without one it would print the ampersand, so that is
        // stripped.
        const bool buddy = w->buddy() != nullptr;
        if (!v.applied || label.Caption() != v.text || buddy != v.text_has_buddy) {
            // With a buddy the widget shows and handles the access key itself.
            w->setText(with_line_breaks(buddy ? label.Caption() : Label::strip_access_key(label.Caption())));
            w->setAccessibleName(accessible_text(label.Caption()));
            v.text = label.Caption();
            v.text_has_buddy = buddy;
        }
        const Qt::Alignment align = qt_alignment(label.alignment) | Qt::AlignTop;
        if (w->alignment() != align) w->setAlignment(align);
        // A label of fixed size wraps within its width. One that sizes itself to its text wraps
        // only if WordWrap is set.
        const bool wrap = !label.AutoSize || label.WordWrap;
        if (w->wordWrap() != wrap) w->setWordWrap(wrap);
        const QFrame::Shape shape = label.BorderStyle ? QFrame::Box : QFrame::NoFrame;
        if (w->frameShape() != shape) {
            w->setFrameShape(shape);
            w->setFrameShadow(QFrame::Plain);
            w->setLineWidth(1);
        }
        if (w->autoFillBackground() == label.BackTransparent) w->setAutoFillBackground(!label.BackTransparent);
        break;
    }
    case ControlKind::text_box: {
        auto& box = static_cast<TextBox&>(c);
        // Setting text on an edit widget resets its caret and undo history, so it is done for a
        // real change only.
        const bool text_changed = !v.applied || box.Text() != v.text;
        v.text = box.Text();
        sync_accessible_name(v);
        if (auto* line = dynamic_cast<LineTextBox*>(v.widget)) {
            if (text_changed) line->setText(shown_text(box.Text(), false));
            const Qt::Alignment align = qt_alignment(box.alignment) | Qt::AlignVCenter;
            if (line->alignment() != align) line->setAlignment(align);
            // A disabled box tells screen readers it cannot be edited.
            const bool read_only = box.Locked || !box.Enabled;
            if (line->isReadOnly() != read_only) line->setReadOnly(read_only);
            if (line->hasFrame() != box.BorderStyle) line->setFrame(box.BorderStyle);
            // Goes after the text, as setText drops the widget's selection.
            line->show_selection();
        } else if (auto* multi = dynamic_cast<MultiLineTextBox*>(v.widget)) {
            if (text_changed) multi->show_text();
            multi->set_alignment(qt_alignment(box.alignment));
            const bool read_only = box.Locked || !box.Enabled;
            if (multi->isReadOnly() != read_only) multi->setReadOnly(read_only);
            const QFrame::Shape shape = box.BorderStyle ? QFrame::Box : QFrame::NoFrame;
            if (multi->frameShape() != shape) multi->setFrameShape(shape);
            multi->show_selection();
        }
        break;
    }
    case ControlKind::command_button:
    case ControlKind::command_button_3d: {
        auto& button = static_cast<CommandButton&>(c);
        auto* w = static_cast<QPushButton*>(v.widget);
        if (!v.applied || button.Caption != v.text) {
            w->setText(to_qstring(button.Caption));
            w->setAccessibleName(accessible_text(button.Caption));
            v.text = button.Caption;
        }
        if (w->isDefault() != button.Default) w->setDefault(button.Default);
        break;
    }
    case ControlKind::frame: {
        auto& frame = static_cast<Container&>(c);
        auto* w = static_cast<QGroupBox*>(v.widget);
        if (!v.applied || frame.Caption != v.text) {
            w->setTitle(to_qstring(frame.Caption));
            w->setAccessibleName(accessible_text(frame.Caption));
            v.text = frame.Caption;
        }
        break;
    }
    case ControlKind::panel_3d: {
        auto& panel = static_cast<Panel3D&>(c);
        auto* w = static_cast<PanelFrame*>(v.widget);
        // Caption and alignment are plain fields of PanelFrame, so changing them triggers no
        // repaint by itself. The QFrame setters below see to their own.
        bool repaint = false;
        if (!v.applied || panel.Caption != v.text) {
            w->caption = with_line_breaks(Label::strip_access_key(panel.Caption));
            w->setAccessibleName(accessible_text(panel.Caption));
            v.text = panel.Caption;
            repaint = true;
        }
        const Qt::Alignment align = qt_alignment(panel.alignment) | Qt::AlignVCenter;
        if (w->caption_alignment != align) w->caption_alignment = align, repaint = true;
        // The outer bevel counts, and the inner one only where the outer is 0. A result of 0 draws
        // no frame, 1 a sunken one and any other value a raised one.
        const std::int16_t bevel = panel.BevelOuter != 0 ? panel.BevelOuter : panel.BevelInner;
        const QFrame::Shape shape = bevel == 0 ? QFrame::NoFrame : QFrame::Panel;
        const QFrame::Shadow shadow = bevel == 1 ? QFrame::Sunken : QFrame::Raised;
        const int width = std::max<int>(1, panel.BevelWidth);
        if (w->frameShape() != shape) w->setFrameShape(shape);
        if (w->frameShadow() != shadow) w->setFrameShadow(shadow);
        if (w->lineWidth() != width) w->setLineWidth(width);
        if (repaint) w->update();
        break;
    }
    case ControlKind::combo_box: {
        auto& list = static_cast<ComboBox&>(c);
        auto* w = static_cast<QComboBox*>(v.widget);
        // Clearing and filling the list changes the current index along the way; none of those
        // steps is to be signalled.
        const QSignalBlocker quiet(w);
        if (!v.applied || list.items != v.items) {
            w->clear();
            for (const std::string& item : list.items) w->addItem(to_qstring(item));
            v.items = list.items;
        }
        // Follows the refill, because clear() drops the current index and the first item added
        // becomes current by itself.
        if (w->currentIndex() != list.ListIndex()) w->setCurrentIndex(list.ListIndex());
        sync_accessible_name(v);
        break;
    }
    case ControlKind::h_scroll_bar: {
        auto& scroll = static_cast<ScrollBar&>(c);
        auto* w = static_cast<QScrollBar*>(v.widget);
        const QSignalBlocker quiet(w);
        // Min may be larger than Max. The bar needs an ascending range, so Min 100 and Max 0
        // become 0 to 100 with inverted appearance, which puts 100 at the left end. The range goes
        // in before the value, as setValue limits the value to it.
        const int lo = std::min(scroll.Min, scroll.Max), hi = std::max(scroll.Min, scroll.Max);
        if (w->minimum() != lo || w->maximum() != hi) w->setRange(lo, hi);
        if (w->invertedAppearance() != (scroll.Min > scroll.Max)) w->setInvertedAppearance(scroll.Min > scroll.Max);
        if (w->singleStep() != scroll.SmallChange) w->setSingleStep(scroll.SmallChange);
        if (w->pageStep() != scroll.LargeChange) w->setPageStep(scroll.LargeChange);
        // The slider can stand away from the value after a move by the user that the control did
        // not take over as it was. Comparing both brings it back.
        if (w->value() != scroll.Value() || w->sliderPosition() != scroll.Value()) w->setValue(scroll.Value());
        break;
    }
    case ControlKind::spin_button: sync_accessible_name(v); break;
    default: break;
    }
}

void FormWindow::sync_accessible_name(View& v)
{
    // A spin button goes by the box it steps.
    const View* named = &v;
    // A spin button with no box beside it has no source for a name and ends up with an empty one.
    if (v.control->kind() == ControlKind::spin_button) named = v.stepped ? view_of(v.stepped) : nullptr;
    // The name the program gave the box, else its caption label's text; made again
    // only when that changed.
    const std::string* given = named && !named->control->AccessibleName.empty() ? &named->control->AccessibleName : nullptr;
    const Label* label = named && !given ? named->name_label : nullptr;
    // The result is a temporary string, kept alive by the reference until the function ends, so it
    // can still be read after name_caption has been assigned.
    const std::string& source = given ? *given : label ? label->Caption() : std::string();
    if (v.applied && label == v.named_by && source == v.name_caption) return;
    v.named_by = label;
    v.name_caption = source;
    QString name = given ? to_qstring(*given) : label ? accessible_text(source) : QString();
    // "Height:" names its box "Height".
    while (label && name.endsWith(QLatin1Char(':'))) name.chop(1);
    if (name == v.widget->accessibleName() && v.applied) return;
    // The arrows are what the focus and the mouse reach, so each gets a name of its own made from
    // the box's name.
    if (auto* arrows = dynamic_cast<SpinArrows*>(v.widget)) {
        arrows->setAccessibleName(name);
        arrows->up_button()->setAccessibleName(spin_name(name, tr("Up")));
        arrows->down_button()->setAccessibleName(spin_name(name, tr("Down")));
    } else {
        v.widget->setAccessibleName(name);
    }
}

void FormWindow::set_accessible_id(QWidget& widget, const std::string& id) const
{
    // Tests find controls by their program names; a screen reader must not speak them.
    if (desktop_->accessible_ids()) widget.setAccessibleDescription(to_qstring(id));
}

namespace {

// What a line, shape or image looks like; its pixels change only when this does.
std::array<double, 14> look_of(const Control& c)
{
    // The first seven numbers are common to all three kinds; slots 7 to 13 depend on the kind, and
    // unused ones stay 0. Line and shape use all seven, so one more property for either needs a
    // larger array.
    std::array<double, 14> look{static_cast<double>(c.kind()), c.Visible ? 1.0 : 0.0, c.Left, c.Top, c.Width, c.Height,
                                static_cast<double>(c.BackColor)};
    if (c.kind() == ControlKind::line) {
        const auto& l = static_cast<const Line&>(c);
        const double more[] = {l.X1, l.Y1, l.X2, l.Y2, static_cast<double>(l.BorderColor), static_cast<double>(l.BorderStyle),
                               static_cast<double>(l.BorderWidth)};
        std::copy(std::begin(more), std::end(more), look.begin() + 7);
    } else if (c.kind() == ControlKind::shape) {
        const auto& sh = static_cast<const Shape&>(c);
        const double more[] = {static_cast<double>(sh.shape),       static_cast<double>(sh.BorderColor),
                               static_cast<double>(sh.BorderStyle), static_cast<double>(sh.BorderWidth),
                               static_cast<double>(sh.FillColor),   static_cast<double>(sh.fill_style),
                               sh.BackTransparent ? 1.0 : 0.0};
        std::copy(std::begin(more), std::end(more), look.begin() + 7);
    } else {
        const auto& im = static_cast<const Image&>(c);
        // The string is represented by its hash, so the whole look can be compared as numbers.
        look[7] = static_cast<double>(std::hash<std::string>{}(im.Picture));
        look[8] = im.Stretch ? 1.0 : 0.0;
    }
    return look;
}

}  // namespace

void FormWindow::sync_canvases()
{
    // Only where a picture, line or shape was and now is gets painted again.
    const TwipsPerPixel s = scale();
    for (View& v : views_) {
        const Control& c = *v.control;
        if (!is_graphic(c.kind())) continue;
        Canvas* canvas = canvas_for(c.container());
        std::array<double, 14> look = look_of(c);
        // The canvas is part of the test, since a control moved to another container may look the
        // same and still has to be drawn there.
        if (v.applied && canvas == v.drawn_on && look == v.look) continue;
        const QRect area = painted_area(c, s);
        // Both places are repainted: the old one, on the canvas it was drawn on, to remove the
        // picture, and the new one to show it. v.area still holds the old place at this point.
        if (v.applied && v.drawn_on) v.drawn_on->update(v.area);
        if (canvas) canvas->update(area);
        v.drawn_on = canvas;
        v.look = look;
        v.area = area;
        v.applied = true;
    }
}

void FormWindow::sync_menus()
{
    if (menu_items() != menu_structure_) build_menus();
    if (!menu_bar_) return;
    bool any_top_visible = false;
    // An item whose menu never opened waits for it, unless it gains a shortcut.
    make_shortcut_actions();
    // Making actions appends to menus_, so that had to be finished before this loop walks the
    // vector.
    for (MenuView& m : menus_) {
        sync_menu_item(m);
        if (!m.item->parent() && m.item->Visible) any_top_visible = true;
    }
    // A bar without a single visible title is hidden, so it takes no height from the window.
    if (menu_bar_->isHidden() == any_top_visible) menu_bar_->setVisible(any_top_visible);
}

void FormWindow::sync_menu_item(MenuView& m)
{
    MenuItem& item = *m.item;
    QAction* a = m.action;
    if (a->isVisible() != item.Visible) a->setVisible(item.Visible);
    // Visibility is all a separator has; caption, shortcut and check mark do not apply to it.
    if (item.is_separator()) return;
    if (m.caption != item.Caption) {
        a->setText(to_qstring(item.Caption));
        if (m.menu) m.menu->setAccessibleName(accessible_text(item.Caption));
        m.caption = item.Caption;
    }
    if (m.shortcut != item.Shortcut) {
        // PortableText reads names such as "Ctrl+S" the same way whatever language the system
        // uses.
        a->setShortcut(QKeySequence(to_qstring(item.Shortcut), QKeySequence::PortableText));
        m.shortcut = item.Shortcut;
    }
    if (a->isEnabled() != item.Enabled) a->setEnabled(item.Enabled);
    // Only a checked item shows the room for a check mark.
    if (!m.menu) {
        // Checkable goes first, as Qt ignores setChecked on an action that is not. Triggering a
        // checkable action makes Qt flip its mark, and the next line puts back what the item says.
        if (a->isCheckable() != item.Checked) a->setCheckable(item.Checked);
        if (a->isChecked() != item.Checked) a->setChecked(item.Checked);
    }
}

namespace {

// The controls of one container in reading order: row by row from the top, left to
// right within a row (controls whose heights overlap the row's first one share it);
// a frame's or panel's own controls are read where the frame stands.
void reading_order(const Form& form, const Container* container, std::vector<Control*>& out)
{
    std::vector<Control*> here;
    for (Control* c : form.controls())
        if (c->container() == container && !is_graphic(c->kind()) && c->kind() != ControlKind::timer) here.push_back(c);
    // The tab index is the first key, so position decides only among controls that share one. The
    // sort is stable: equal controls keep the form's order.
    std::stable_sort(here.begin(), here.end(), [](const Control* a, const Control* b) {
        if (a->TabIndex != b->TabIndex) return a->TabIndex < b->TabIndex;
        return a->Top < b->Top;
    });
    std::vector<Control*> row;
    auto flush = [&] {
        std::stable_sort(row.begin(), row.end(), [](const Control* a, const Control* b) { return a->Left < b->Left; });
        for (Control* c : row) {
            out.push_back(c);
            if (c->kind() == ControlKind::frame || c->kind() == ControlKind::panel_3d)
                reading_order(form, static_cast<const Container*>(c), out);
        }
        row.clear();
    };
    for (Control* c : here) {
        // A control joins the row if it starts more than 15 twips above the lower edge of the
        // row's first control. With that one at Top 600 and Height 300 the limit is 885: a control
        // at 700 shares the row, one at 890 begins the next.
        const bool same_row = !row.empty() && row.front()->TabIndex == c->TabIndex &&
                              c->Top < row.front()->Top + std::max(1.0f, row.front()->Height) - 15;
        if (!same_row) flush();
        row.push_back(c);
    }
    // The last row has no successor to flush it.
    flush();
}

}  // namespace

void FormWindow::sync_tab_order()
{
    // What the order depends on: each control's place, container and tab index.
    std::vector<double> key;
    key.reserve(views_.size() * 5);
    for (const View& v : views_) {
        const Control& c = *v.control;
        // The container enters as a hash of its address, so moving a control to another container
        // changes the key even when the numbers stay the same.
        key.insert(key.end(), {static_cast<double>(c.TabIndex), c.Left, c.Top, c.Height,
                               static_cast<double>(std::hash<const void*>{}(c.container()))});
    }
    if (key == tab_order_) return;
    tab_order_ = std::move(key);
    std::vector<Control*> order;
    reading_order(*form_, nullptr, order);
    std::vector<QWidget*> focusable;
    for (Control* c : order) {
        QWidget* w = widget_for(*c);
        if (w && w->focusPolicy() != Qt::NoFocus) focusable.push_back(w);
    }
    // setTabOrder links two widgets at a time, so the pairs must be given from first to last to
    // form one chain.
    for (std::size_t i = 1; i < focusable.size(); ++i) QWidget::setTabOrder(focusable[i - 1], focusable[i]);
}

// ---------------------------------------------------------------------------
// Input

Control* FormWindow::focused_control() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (const View& v : views_)
        if (v.widget && focus && (v.widget == focus || v.widget->isAncestorOf(focus))) return v.control;
    return nullptr;
}

// Tells whether a key is the shortcut of a menu command the user could choose now. Commands whose
// menus have not been opened are found too, since make_shortcut_actions gives each of them an
// action.
bool FormWindow::menu_shortcut(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    return std::any_of(menus_.begin(), menus_.end(), [&](const MenuView& m) {
        return !m.menu && m.item->user_can_act() && !m.action->shortcut().isEmpty() &&
               m.action->shortcut().matches(pressed) == QKeySequence::ExactMatch;
    });
}

// The first button in form order that has the flag and can be used at the moment. A disabled
// default button is passed over, so Enter can go to another one or to none.
CommandButton* FormWindow::button_with(bool default_button) const
{
    for (const View& v : views_) {
        const ControlKind k = v.control->kind();
        if (k != ControlKind::command_button && k != ControlKind::command_button_3d) continue;
        auto* b = static_cast<CommandButton*>(v.control);
        if ((default_button ? b->Default : b->Cancel) && b->user_can_act()) return b;
    }
    return nullptr;
}

void FormWindow::enter_pressed(TextBox& box)
{
    // A default button takes Enter from every box, as on any dialog.
    if (CommandButton* button = button_with(true)) deliver([button] { button->user_click(); });
    else deliver([&box] { box.user_press_enter(); });
}

void FormWindow::escape_pressed(TextBox* box)
{
    // The Cancel button comes first. Without one, Escape is typed into the box; with no box
    // either, as when the window's own key handler calls, nothing happens.
    if (CommandButton* button = button_with(false)) deliver([button] { button->user_click(); });
    else if (box) deliver([box] { box->user_type(keys::escape); });
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        Control* focus = focused_control();
        // A focused button is clicked by Enter in preference to the default one.
        if (focus && (focus->kind() == ControlKind::command_button || focus->kind() == ControlKind::command_button_3d)) {
            deliver([focus] { focus->user_click(); });
        } else if (CommandButton* button = button_with(true)) {
            deliver([button] { button->user_click(); });
        }
        // Plain Enter stops here even if no button took it. Enter with a modifier goes on to the
        // base class.
        return;
    }
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        escape_pressed(nullptr);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Sees the events of every control's widget before the widget does and reports them to the
// control. It returns false, so that the widget still handles them, except for a shortcut override
// it has decided itself.
bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!alive()) return false;
    if (event->type() == QEvent::Paint && !every_menu_wanted_ && !menus_.empty()) {
        // The menus' items wait until the window is on the screen, then come at once.
        every_menu_wanted_ = true;
        // Having this window as its context, the call is dropped if the window is deleted first.
        QTimer::singleShot(0, this, [this] {
            if (alive()) fill_every_menu();
        });
    }
    auto target = targets_.find(watched);
    if (target == targets_.end()) return false;
    Control* control = target->second;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* own = widget_for(*control);
    if (!own) return false;

    const TwipsPerPixel s = scale();
    auto twips_at = [&](const QMouseEvent* m) {
        // A position on a viewport or spin arrow is first moved to the control's own widget. With
        // a viewport inset by one pixel, a press at 4 inside it is at 5 in the box, or 75 twips at
        // 15 per pixel.
        const QPointF p = widget == own ? m->position() : QPointF(widget->mapTo(own, m->position().toPoint()));
        return std::pair<float, float>(static_cast<float>(p.x() * s.x), static_cast<float>(p.y() * s.y));
    };
    const ControlKind kind = control->kind();
    // Labels and text boxes have no click signal, so their clicks are made here. Buttons report
    // theirs by signal, and frames and panels through their canvas.
    const bool clicks_on_release = kind == ControlKind::label || kind == ControlKind::text_box;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        const auto at = twips_at(m);
        const float x = at.first, y = at.second;  // clang 14 captures no structured bindings
        const std::int16_t button = mouse_button(m->button()), shift = shift_state(m->modifiers());
        pressed_ = control;
        deliver([=] { control->user_mouse_down(button, shift, x, y); });
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        const bool pressed = pressed_ == control;
        pressed_ = nullptr;
        const QPoint at = widget == own ? m->position().toPoint() : widget->mapTo(own, m->position().toPoint());
        // Letting go outside the widget cancels the click, as it does for a button.
        if (clicks_on_release && pressed && own->rect().contains(at)) deliver([=] { control->user_click(); });
        break;
    }
    case QEvent::MouseButtonDblClick:
        // Forgetting the press keeps the release after the double click from counting as another
        // click. For a push button Qt treats the second press like the first, so it reports two
        // clicks and no double click.
        pressed_ = nullptr;
        if (kind != ControlKind::command_button && kind != ControlKind::command_button_3d)
            deliver([=] { control->user_dbl_click(); });
        break;
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        const auto at = twips_at(m);
        const float x = at.first, y = at.second;  // clang 14 captures no structured bindings
        const std::int16_t buttons = mouse_buttons(m->buttons()), shift = shift_state(m->modifiers());
        deliver([=] { control->user_mouse_move(buttons, shift, x, y); });
        break;
    }
    case QEvent::ShortcutOverride: {
        // The window's menu shortcuts come before a box's own editing keys, as on
        // the program's home desktop, but for Copy: while the box holds a selection
        // Copy copies it rather than picking the menu item that has the same key.
        auto* key = static_cast<QKeyEvent*>(event);
        if (kind != ControlKind::text_box || !menu_shortcut(*key)) break;
        // Accepting the override makes Qt send the key to the box as an ordinary key press, so its
        // own copy runs.
        if (key->matches(QKeySequence::Copy) && has_selected_text(*own)) {
            event->accept();
            return true;
        }
        // Ignored, and kept from the box, which would have claimed the key for editing. Qt then
        // goes on to look for a shortcut and finds the menu's.
        event->ignore();
        return true;
    }
    case QEvent::FocusIn:
        // Text boxes report their focus themselves, after restoring their selection.
        if (kind != ControlKind::text_box && focus_counts(static_cast<QFocusEvent*>(event)->reason()))
            deliver([=] { control->user_focus(); });
        break;
    default: break;
    }
    return false;
}

bool FormWindow::focus_counts(Qt::FocusReason reason)
{
    // Coming back to the window, closing a menu or the program's own move (which runs
    // GotFocus itself) is no move of the focus; the first focus after the program
    // showed the window is.
    const bool first = std::exchange(first_focus_pending_, false);
    if (reason == Qt::PopupFocusReason || reason == Qt::OtherFocusReason) return false;
    return reason != Qt::ActiveWindowFocusReason || first;
}

void FormWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimized window is restored; that
    // is no showing by the program.
    if (event->spontaneous()) return;
    first_focus_pending_ = true;
    // A form loaded again starts afresh: the focus on its first control, not where
    // the last showing left it.
    if (std::exchange(shown_load_, form_->load_count()) != form_->load_count()) focus_first_control();
}

// Joins the texts of all shown labels in form order with spaces: "Ready" and "3 files" are read as
// "Ready 3 files". Empty ones are left out, so there are no doubled spaces.
QString FormWindow::tip_text() const
{
    QStringList said;
    for (const Control* c : form_->controls()) {
        if (c->kind() != ControlKind::label || !c->shown()) continue;
        const QString text = accessible_text(static_cast<const Label*>(c)->Caption());
        if (!text.isEmpty()) said << text;
    }
    return said.join(QLatin1Char(' '));
}

namespace {

// Presents the window to screen readers as a tooltip, named by its labels, for as long as its
// tool_tip flag is set. The flag is read at each question, so it may change after this object was
// made.
class FormWindowAccessible : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(FormWindow* window) : QAccessibleWidget(window, QAccessible::Client) {}
    QAccessible::Role role() const override { return tip() ? QAccessible::ToolTip : QAccessibleWidget::role(); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && tip()) return static_cast<const FormWindow*>(widget())->tip_text();
        return QAccessibleWidget::text(t);
    }

private:
    bool tip() const { return static_cast<const FormWindow*>(widget())->tool_tip; }
};

}  // namespace

QAccessibleInterface* form_window_accessible(const QString& class_name, QObject* object)
{
    // Qt asks its factories by class name, going up the object's base classes. The window is
    // recognised at the QWidget step, and the cast sorts out all other widgets; null leaves them
    // to Qt's own handling.
    if (class_name != QLatin1String("QWidget")) return nullptr;
    auto* window = dynamic_cast<FormWindow*>(object);
    return window ? new FormWindowAccessible(window) : nullptr;
}

void FormWindow::focus_first_control()
{
    // The focus chain is a ring, so the walk ends on arriving back at the client area or on
    // leaving this window. The order is the one sync_tab_order has set.
    for (QWidget* w = client_->nextInFocusChain(); w && w != client_; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w)) break;
        // isVisibleTo ignores whether the window itself is on the screen yet, which isVisible
        // would not.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
            // The reason matters: focus_counts accepts a Tab move, so the control is told of its
            // focus, while setFocus without a reason would be taken for the program's own move and
            // dropped.
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void FormWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (alive()) desktop_->owner_gone(*this);
}

bool FormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) desktop_->window_activated(*form_);
    if (event->type() == QEvent::Leave && alive()) desktop_->pointer_left();
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The form decides: its unload hides the window, a cancel keeps it.
    event->ignore();
    Form* form = form_;
    // The action captures the form and not this window, so it does not depend on the window while
    // it runs.
    deliver([form] { form->user_close(); });
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (!alive()) return;
    // A state that sync_window has just set must not be reported back as the user's doing.
    if (event->type() != QEvent::WindowStateChange || syncing() || !isVisible()) return;
    const WindowState state = isMinimized() ? WindowState::minimized : isMaximized() ? WindowState::maximized : WindowState::normal;
    if (state == WindowState::minimized) desktop_->owner_gone(*this);
    Form* form = form_;
    if (state != form->window_state()) deliver([form, state] { form->set_window_state(state); });
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A move() made by the program is not spontaneous, so just the moves made through the window
    // system are written to the form.
    if (!alive() || syncing() || !event->spontaneous() || !isVisible()) return;
    const TwipsPerPixel s = scale();
    // At 15 twips per pixel, x 100 is stored as 1500, which to_px turns back into 100.
    form_->Left = static_cast<float>(x() * s.x);
    form_->Top = static_cast<float>(y() * s.y);
    // With the copies equal to the form, the next sync_window sees no new position and does not
    // move the window again.
    left_ = form_->Left;
    top_ = form_->Top;
}

}  // namespace lumetra
