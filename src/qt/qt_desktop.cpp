#include "qt/qt_desktop.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/error.h"
#include "qt/deferred_icons.h"
#include "qt/form_window.h"
#include "qt/menu_accessible.h"
#include "qt/qt_convert.h"
#include "qt/qt_printer.h"
#include "qt/single_instance.h"

namespace lumetra {

namespace {

constexpr double twips_per_inch = 1440;

QString profile_key(const std::string& section, const std::string& key)
{
    // Profile sections and keys are found in any letter case.
    return to_qstring(section).toLower() + QLatin1Char('|') + to_qstring(key).toLower();
}

struct SyncScope {
    explicit SyncScope(int& depth) : depth_(depth) { ++depth_; }
    ~SyncScope() { --depth_; }
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;
    int& depth_;
};

}  // namespace

QtDesktop::QtDesktop() : QtDesktop(Options{}) {}

QtDesktop::QtDesktop(Options options)
    : options_(std::move(options)), context_(std::make_unique<QObject>()),
      accessible_ids_(qEnvironmentVariable("LUMETRA_ACCESSIBLE_IDS") == QLatin1String("1"))
{
    install_font_substitutes();
    defer_overflow_icons();
    QAccessible::installFactory(menu_item_accessible);
    QAccessible::installFactory(form_window_accessible);
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(application_icon());
    // The program ends when it says so, or when its last form unloads.
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty()) arguments.removeFirst();
    app.command_line = to_std(arguments.join(QLatin1Char(' ')));
}

QtDesktop::~QtDesktop()
{
    closing_ = true;
    if (wait_cursor_) QApplication::restoreOverrideCursor();
    windows_.clear();
    QAccessible::removeFactory(menu_item_accessible);
    QAccessible::removeFactory(form_window_accessible);
}

// ---------------------------------------------------------------------------

void QtDesktop::adopt(const std::vector<Form*>& forms)
{
    // The start window's icon is the program's: message boxes and windows without
    // an icon of their own show it too.
    if (!forms.empty() && !forms.front()->Icon.empty()) {
        const QIcon icon = pictures_.icon(forms.front()->Icon);
        if (!icon.isNull()) QApplication::setWindowIcon(icon);
    }
    // A window is made when the program first shows its form: the start needs the
    // start window only.
    for (Form* form : forms) {
        if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) forms_.push_back(form);
        if (form->Visible()) window_for(*form);
    }
    sync_all();
}

FormWindow& QtDesktop::window_for(Form& form)
{
    auto it = windows_.find(&form);
    if (it == windows_.end()) {
        it = windows_.emplace(&form, std::make_unique<FormWindow>(*this, form)).first;
        if (std::find(forms_.begin(), forms_.end(), &form) == forms_.end()) forms_.push_back(&form);
    }
    return *it->second;
}

FormWindow* QtDesktop::window(const Form& form) const
{
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* QtDesktop::widget(const Control& control) const
{
    FormWindow* w = window(control.form());
    return w ? w->widget_for(control) : nullptr;
}

QAction* QtDesktop::action(const MenuItem& item) const
{
    FormWindow* w = window(item.form());
    return w ? w->action_for(item) : nullptr;
}

void QtDesktop::set_buddy(const Label& label, const Control& target)
{
    window_for(label.form()).set_buddy(label, target);
}

void QtDesktop::deliver(const std::function<void()>& action)
{
    if (closing_ || ended_) return;
    if (syncing_ > 0) {
        // Bringing a widget up to date can move the focus; that input waits its turn.
        QTimer::singleShot(0, context_.get(), [this, action] { deliver(action); });
        return;
    }
    ++depth_;
    try {
        action();
    } catch (const ProgramEnd&) {
        if (!ended_) quit();
    } catch (const std::exception& e) {
        last_error_ = e.what();
        qWarning("lumetra: a handler failed: %s", e.what());
    }
    --depth_;
    if (ended_) return;
    sync_all();
    // As on any desktop, the program ends when its last form has unloaded.
    if (depth_ == 0 && !forms_.empty() && std::none_of(forms_.begin(), forms_.end(), [](Form* f) { return f->loaded(); }))
        quit();
}

void QtDesktop::sync_all()
{
    if (closing_) return;
    SyncScope scope(syncing_);
    // A window out of sight waits until its form is shown again (show_form syncs
    // first), unless it runs timers.
    for (auto& [form, window] : windows_)
        if (window->isVisible() || form->Visible() || window->has_timers()) window->sync();
}

int QtDesktop::exec()
{
    if (ended_) return 0;
    if (std::none_of(forms_.begin(), forms_.end(), [](Form* f) { return f->loaded(); })) {
        qInfo("lumetra: the program has no window to show");
        return 0;
    }
    in_main_loop_ = true;
    const int code = QApplication::exec();
    in_main_loop_ = false;
    return code;
}

TwipsPerPixel QtDesktop::scale() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {twips_per_inch / screen->logicalDotsPerInchX(), twips_per_inch / screen->logicalDotsPerInchY()};
}

void QtDesktop::window_activated(Form& form)
{
    if (closing_ || ended_ || &form == active_form_) return;
    active_form_ = &form;
    if (!form.Visible()) return;
    deliver([&form] { form.activate(); });
}

void QtDesktop::hide_tips(const QWidget* owner)
{
    if (closing_ || ended_) return;
    std::vector<Form*> tips;
    for (const auto& [form, window] : windows_) {
        // A tip shown while no window of ours was active belongs to each of them.
        const QWidget* over = window->shown_over;
        if (window->shown_unactivated && form->Visible() && !(owner && over && over != owner)) tips.push_back(&window->form());
    }
    for (Form* tip : tips)
        deliver([tip] {
            if (tip->Visible()) tip->hide();
        });
}

void QtDesktop::owner_gone(const QWidget& window)
{
    // The program may be hiding the window in a handler of its own.
    QTimer::singleShot(0, context_.get(), [this, owner = &window] { hide_tips(owner); });
}

void QtDesktop::pointer_left()
{
    // Leaving one window for another of the program's, or for its tip, is no leaving.
    QTimer::singleShot(0, context_.get(), [this] {
        const QWidget* under = QApplication::widgetAt(QCursor::pos());
        const QWidget* top = under ? under->window() : nullptr;
        for (const auto& [form, window] : windows_)
            if (window.get() == top) return;
        hide_tips(nullptr);
    });
}

void QtDesktop::rethrow_program_end() const
{
    if (ended_) throw ProgramEnd{};
}

QWidget* QtDesktop::dialog_parent() const
{
    QWidget* active = QApplication::activeWindow();
    for (const auto& [form, window] : windows_)
        if (window.get() == active && window->isVisible()) return active;
    return nullptr;
}

void QtDesktop::own_by(QWidget& window, QWidget* owner)
{
    if (owner == &window) return;
    // A window without its native one yet belongs to nobody.
    if (!owner && !window.windowHandle()) return;
    window.winId();
    if (QWindow* handle = window.windowHandle()) handle->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

void QtDesktop::end_nested_loops()
{
    for (auto& [form, loop] : modal_loops_) loop->exit();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
    }
}

void QtDesktop::quit()
{
    if (ended_) return;
    ended_ = true;
    end_nested_loops();
    for (auto& [form, window] : windows_) window->hide();
    if (wait_cursor_) {
        QApplication::restoreOverrideCursor();
        wait_cursor_ = false;
    }
    if (in_main_loop_) QCoreApplication::exit(0);
}

// ---------------------------------------------------------------------------
// Boxes and dialogs

MsgResult QtDesktop::message_box(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title)
{
    sync_all();
    QMessageBox box(dialog_parent());
    box.setObjectName(QStringLiteral("message_box"));
    box.setWindowTitle(to_qstring(title.empty() ? app.title : title));
    box.setWindowIcon(QApplication::windowIcon());
    box.setTextFormat(Qt::PlainText);
    box.setText(with_line_breaks(text));
    switch (icon) {
    case MsgIcon::critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::none: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        MsgResult result;
    };
    std::vector<Choice> choices;
    switch (buttons) {
    case MsgButtons::ok: choices = {{QMessageBox::Ok, MsgResult::ok}}; break;
    case MsgButtons::ok_cancel: choices = {{QMessageBox::Ok, MsgResult::ok}, {QMessageBox::Cancel, MsgResult::cancel}}; break;
    case MsgButtons::abort_retry_ignore:
        choices = {{QMessageBox::Abort, MsgResult::abort}, {QMessageBox::Retry, MsgResult::retry}, {QMessageBox::Ignore, MsgResult::ignore}};
        break;
    case MsgButtons::yes_no_cancel:
        choices = {{QMessageBox::Yes, MsgResult::yes}, {QMessageBox::No, MsgResult::no}, {QMessageBox::Cancel, MsgResult::cancel}};
        break;
    case MsgButtons::yes_no: choices = {{QMessageBox::Yes, MsgResult::yes}, {QMessageBox::No, MsgResult::no}}; break;
    case MsgButtons::retry_cancel: choices = {{QMessageBox::Retry, MsgResult::retry}, {QMessageBox::Cancel, MsgResult::cancel}}; break;
    }
    QMessageBox::StandardButtons standard;
    for (const Choice& c : choices) standard |= c.button;
    box.setStandardButtons(standard);
    box.setDefaultButton(choices.front().button);
    box.exec();
    rethrow_program_end();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const Choice& c : choices)
        if (c.button == pressed) return c.result;
    // Closed without a button: the box's cancel, or its only button.
    for (const Choice& c : choices)
        if (c.result == MsgResult::cancel) return c.result;
    return choices.size() == 1 ? choices.front().result : MsgResult::cancel;
}

std::optional<std::string> QtDesktop::input_box(const std::string& prompt, const std::string& title, const std::string& default_text)
{
    sync_all();
    QInputDialog dialog(dialog_parent());
    dialog.setObjectName(QStringLiteral("input_box"));
    dialog.setWindowTitle(to_qstring(title.empty() ? app.title : title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(with_line_breaks(prompt));
    dialog.setTextValue(to_qstring(default_text));
    const int answer = dialog.exec();
    rethrow_program_end();
    if (answer != QDialog::Accepted) return std::nullopt;
    return to_std(dialog.textValue());
}

std::optional<FileDialogResult> QtDesktop::file_dialog(const FileDialogRequest& request)
{
    sync_all();
    QFileDialog dialog(dialog_parent(), to_qstring(request.title));
    dialog.setObjectName(QStringLiteral("file_dialog"));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const bool must_exist = !request.save && (request.flags & file_dialog_flags::file_must_exist);
    dialog.setFileMode(must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = qt_name_filters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.default_ext.empty()) dialog.setDefaultSuffix(to_qstring(request.default_ext));
    if (request.save && !(request.flags & file_dialog_flags::overwrite_prompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A start name that is a pattern only filters; the name box starts empty, and any
    // name typed there is taken as it stands.
    const bool start_is_pattern = request.file_name.find_first_of("*?") != std::string::npos;
    if (!request.file_name.empty() && !start_is_pattern) {
        const QFileInfo start(to_qstring(request.file_name));
        if (start.isAbsolute()) dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    const int answer = dialog.exec();
    rethrow_program_end();
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    return FileDialogResult{to_std(QDir::toNativeSeparators(path)), to_std(QFileInfo(path).fileName())};
}

// Asked each time: the project's file, the folders and the user's settings change
// while the program runs. A folder that is missing or read-only cannot take the file.
QString QtDesktop::default_pdf_file() const
{
    if (!options_.pdf_path.empty()) return to_qstring(options_.pdf_path);
    QString name = QStringLiteral("Lumetra.pdf");
    QStringList folders;
    if (!project_file.empty()) {
        const QFileInfo project(to_qstring(project_file));
        if (!project.completeBaseName().isEmpty()) name = project.completeBaseName() + QStringLiteral(".pdf");
        folders << project.absolutePath();
    }
    folders << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) << QDir::homePath();
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        if (!folder.isEmpty() && info.isDir() && info.isWritable()) return QDir(folder).filePath(name);
    }
    return QDir::home().filePath(name);
}

QtPrinter& QtDesktop::qt_printer()
{
    const QString pdf = named_pdf_.isEmpty() ? default_pdf_file() : named_pdf_;
    if (!printer_) printer_ = std::make_unique<QtPrinter>(pictures_, pdf, options_.print_to_pdf_only, make_print_device());
    // A new name only: the same one goes on numbering its copies.
    else if (printer_->pdf_file() != pdf) printer_->set_pdf_file(pdf);
    return *printer_;
}

Printer& QtDesktop::printer()
{
    return qt_printer();
}

std::optional<PrintDialogResult> QtDesktop::print_dialog(const PrintDialogRequest& request)
{
    sync_all();
    QtPrinter& current = qt_printer();
    PrintDevice* device = current.device();
    if (!device) {
        // No printing module: the dialog fails as a printer does.
        PrintDialogResult failed;
        failed.error = error_numbers::printer_error;
        return failed;
    }
    // The dialog chooses on a printer of its own: the current printer changes only
    // when the program makes the chosen one current.
    QString preselected = to_qstring(request.printer_name.empty() ? current.DeviceName() : request.printer_name);
    if (preselected == QLatin1String(QtPrinter::pdf_printer) || !current.names().contains(preselected)) preselected.clear();
    std::optional<PrintDevice::Choice> chosen = device->choose(request, preselected, current.pdf_file(), dialog_parent());
    rethrow_program_end();
    if (!chosen) return std::nullopt;
    if (chosen->to_file) {
        // "PDF" prints to the file named in the dialog from now on; the default one
        // accepted goes on following the project.
        named_pdf_ = QDir::cleanPath(chosen->pdf_file) == QDir::cleanPath(default_pdf_file()) ? QString() : chosen->pdf_file;
        current.set_pdf_file(chosen->pdf_file);
        chosen->result.printer_name = QtPrinter::pdf_printer;
    }
    return chosen->result;
}

std::vector<std::string> QtDesktop::printer_names()
{
    std::vector<std::string> out;
    for (const QString& name : qt_printer().names()) out.push_back(to_std(name));
    return out;
}

std::string QtDesktop::profile_string(const std::string& section, const std::string& key, const std::string& default_value)
{
    if (profile_.find(to_std(profile_key("windows", "device"))) == profile_.end()) {
        PrintDevice* device = qt_printer().device();
        const QString name = device ? device->default_printer() : QString();
        // The default-printer entry is "device,driver,port".
        profile_[to_std(profile_key("windows", "device"))] = name.isEmpty() ? std::string() : to_std(name) + ",,";
    }
    auto it = profile_.find(to_std(profile_key(section, key)));
    return it == profile_.end() || it->second.empty() ? default_value : it->second;
}

bool QtDesktop::write_profile_string(const std::string& section, const std::string& key, const std::string& value)
{
    profile_[to_std(profile_key(section, key))] = value;
    return true;
}

// ---------------------------------------------------------------------------
// Windows

void QtDesktop::show_form(Form& form)
{
    FormWindow& w = window_for(form);
    // Showing the window that is already up and active changes nothing the user sees.
    if (w.isActiveWindow() && w.isVisible() && !w.isMinimized() && !w.shown_unactivated && form.Visible()) return;
    w.shown_unactivated = false;
    w.find_buddies();
    sync_all();
    if (!form.Visible() || ended_) return;
    active_form_ = &form;
    w.set_takes_focus(true);
    w.show();
    w.raise();
    w.activateWindow();
}

void QtDesktop::hide_form(Form& form)
{
    FormWindow* w = window(form);
    if (!w) return;
    const bool tip = std::exchange(w->shown_unactivated, false);
    for (auto& [f, loop] : modal_loops_)
        if (f == &form) loop->exit();
    w->hide();
    // Once more in its hidden state (an unload is seen there); then it rests.
    if (!syncing_) {
        SyncScope scope(syncing_);
        w->sync();
    }
    if (active_form_ == &form) active_form_ = nullptr;
    // A tip comes back with the next hover: its window and the pictures it uncovers stay.
    if (tip) return;
    // Once the event that hid it is over: the window may be the one handling it.
    QTimer::singleShot(0, context_.get(), [this, &form] {
        FormWindow* hidden = window(form);
        if (!hidden || !hidden->isHidden()) return;
        hidden->release_pixels();
        pictures_.drop_pixmaps();
    });
}

void QtDesktop::run_modal(Form& form)
{
    FormWindow& w = window_for(form);
    w.shown_unactivated = false;
    w.shown_modal = true;
    w.find_buddies();
    sync_all();
    rethrow_program_end();
    if (!form.Visible() || !form.loaded()) return;
    if (w.isVisible()) w.hide();
    w.setWindowModality(Qt::ApplicationModal);
    w.set_takes_focus(true);
    // Owned by the window it was opened from, a modal form stays above it and is
    // no task of its own.
    own_by(w, dialog_parent());
    active_form_ = &form;
    w.show();
    w.raise();
    w.activateWindow();
    QEventLoop loop;
    modal_loops_.emplace_back(&form, &loop);
    if (form.Visible() && form.loaded()) loop.exec(QEventLoop::DialogExec);
    modal_loops_.erase(std::find(modal_loops_.begin(), modal_loops_.end(), std::pair<const Form*, QEventLoop*>(&form, &loop)));
    if (w.isVisible()) w.hide();
    w.setWindowModality(Qt::NonModal);
    own_by(w, nullptr);
    w.shown_modal = false;
    rethrow_program_end();
}

void QtDesktop::show_without_activating(Form& form)
{
    FormWindow& w = window_for(form);
    w.shown_unactivated = true;
    w.tool_tip = true;
    sync_all();
    if (!form.loaded() || ended_) return;
    w.set_takes_focus(false);
    // A tip belongs to the window it was shown over: it stays above that window,
    // an "always on top" one included, and goes behind another with it.
    QWidget* owner = dialog_parent();
    own_by(w, owner);
    w.shown_over = owner;
    w.setAttribute(Qt::WA_ShowWithoutActivating, true);
    w.show();
    w.setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void QtDesktop::set_topmost(Form& form, bool topmost)
{
    window_for(form).set_topmost(topmost);
}

void QtDesktop::bring_to_front(Form& form)
{
    if (FormWindow* w = window(form)) w->raise();
}

void QtDesktop::set_focus(Control& control)
{
    // The program runs GotFocus itself; a focus moved by the program is not reported back.
    sync_all();
    if (QWidget* w = widget(control)) w->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Screen, mouse, text

SizeTwips QtDesktop::screen_size()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    const TwipsPerPixel s = scale();
    return {static_cast<float>(pixels.width() * s.x), static_cast<float>(pixels.height() * s.y)};
}

float QtDesktop::twips_per_pixel_x()
{
    return static_cast<float>(scale().x);
}

float QtDesktop::twips_per_pixel_y()
{
    return static_cast<float>(scale().y);
}

PointPx QtDesktop::cursor_position()
{
    const QPoint at = QCursor::pos();
    return {at.x(), at.y()};
}

void QtDesktop::set_mouse_pointer(MousePointer pointer)
{
    if (pointer == MousePointer::normal) {
        if (wait_cursor_) QApplication::restoreOverrideCursor();
        wait_cursor_ = false;
        return;
    }
    const Qt::CursorShape shape = pointer == MousePointer::hourglass ? Qt::WaitCursor : Qt::ArrowCursor;
    if (wait_cursor_) QApplication::changeOverrideCursor(shape);
    else QApplication::setOverrideCursor(shape);
    wait_cursor_ = true;
}

SizeTwips QtDesktop::measure_text(const std::string& text, const Font& font)
{
    const QFontMetricsF metrics(qt_font(font));
    const QSizeF size = metrics.size(0, with_line_breaks(text));
    const TwipsPerPixel s = scale();
    return {static_cast<float>(std::ceil(size.width()) * s.x), static_cast<float>(std::ceil(size.height()) * s.y)};
}

void QtDesktop::do_events()
{
    sync_all();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    rethrow_program_end();
}

// ---------------------------------------------------------------------------
// Running copies

SingleInstance& QtDesktop::instance()
{
    if (!instance_) {
        QString folder = to_qstring(options_.instance_folder);
        // The runtime folder lives in memory; without one, a folder of the user's in the temporary one.
        if (folder.isEmpty()) folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (folder.isEmpty()) folder = QDir(QDir::tempPath()).filePath(QStringLiteral("lumetra-") + qEnvironmentVariable("USER"));
        instance_ = std::make_unique<SingleInstance>(folder);
        instance_->on_raise_request = [this] { raise_for_another_copy(); };
    }
    return *instance_;
}

bool QtDesktop::previous_instance()
{
    return instance().another_copy_runs();
}

void QtDesktop::hand_over_to_previous_instance()
{
    if (!instance().hand_over()) qWarning("lumetra: the running copy did not answer");
}

void QtDesktop::raise_for_another_copy()
{
    QWidget* target = QApplication::activeModalWidget();
    if (!target && active_form_) {
        FormWindow* w = window(*active_form_);
        if (w && w->isVisible()) target = w;
    }
    for (Form* form : forms_) {
        if (target) break;
        FormWindow* w = window(*form);
        if (w && w->isVisible()) target = w;
    }
    if (!target) return;
    // Restored, as the system menu's Restore would: the form sees its Resize.
    if (target->isMinimized()) target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
    target->show();
    target->raise();
    target->activateWindow();
}

Date QtDesktop::today()
{
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

}  // namespace lumetra
