#pragma once

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/form.h"
#include "qt/painting.h"
#include "qt/pictures.h"

class QWidget;
class QAction;

namespace lumetra {

class FormWindow;
class QtPrinter;
class SingleInstance;

// The desktop as Qt provides it. A form becomes a window the first time the
// program shows it or hands it to adopt(); every user action reaches the control
// layer through deliver(), after which every window is brought up to date.
class QtDesktop : public Desktop {
public:
    struct Options {
        // Where the single-instance lock and socket live; empty: the user's runtime folder.
        std::string instance_folder;
        // The PDF file printed to until one is named in the print dialog; empty: one named
        // after the project's file (else Lumetra.pdf) in that file's folder, else in the
        // documents folder, else at home.
        std::string pdf_path;
        bool print_to_pdf_only = false;
    };

    QtDesktop();
    explicit QtDesktop(Options options);
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    // The program's forms: each gets its window when the program first shows it.
    void adopt(const std::vector<Form*>& forms);
    // Runs a user action: a program end stops it cleanly, and afterwards every
    // widget of every window is synchronised with its control.
    void deliver(const std::function<void()>& action);
    void sync_all();
    bool syncing() const { return syncing_ > 0; }
    bool closing() const { return closing_; }
    // The event loop, until the program ends; returns the exit code.
    int exec();
    bool ended() const { return ended_; }
    // The last error a handler raised other than the program's end (empty: none).
    const std::string& last_error() const { return last_error_; }

    FormWindow* window(const Form& form) const;
    QWidget* widget(const Control& control) const;
    QAction* action(const MenuItem& item) const;
    // The label that names a text box for screen readers, where the layout leaves it open.
    void set_buddy(const Label& label, const Control& target);

    TwipsPerPixel scale() const;
    PictureCache& pictures() { return pictures_; }
    // LUMETRA_ACCESSIBLE_IDS=1: controls tell their program names as accessible descriptions.
    bool accessible_ids() const { return accessible_ids_; }
    void window_activated(Form& form);
    // A tip goes when the window it was shown over is hidden, closed or minimised,
    // and when the pointer leaves the program's windows; once the event that says so
    // is over, never inside a handler.
    void owner_gone(const QWidget& window);
    void pointer_left();

    MsgResult message_box(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title, const std::string& default_text) override;

    void show_form(Form& form) override;
    void hide_form(Form& form) override;
    void run_modal(Form& form) override;
    void show_without_activating(Form& form) override;
    void set_topmost(Form& form, bool topmost) override;
    void bring_to_front(Form& form) override;
    void set_focus(Control& control) override;

    std::optional<FileDialogResult> file_dialog(const FileDialogRequest& request) override;
    std::optional<PrintDialogResult> print_dialog(const PrintDialogRequest& request) override;
    Printer& printer() override;
    std::vector<std::string> printer_names() override;
    std::string profile_string(const std::string& section, const std::string& key, const std::string& default_value) override;
    bool write_profile_string(const std::string& section, const std::string& key, const std::string& value) override;

    SizeTwips screen_size() override;
    float twips_per_pixel_x() override;
    float twips_per_pixel_y() override;
    PointPx cursor_position() override;
    void set_mouse_pointer(MousePointer pointer) override;
    SizeTwips measure_text(const std::string& text, const Font& font) override;

    void do_events() override;

    bool previous_instance() override;
    void hand_over_to_previous_instance() override;

    Date today() override;
    void quit() override;

private:
    FormWindow& window_for(Form& form);
    QtPrinter& qt_printer();
    QString default_pdf_file() const;
    SingleInstance& instance();
    void raise_for_another_copy();
    void end_nested_loops();
    void hide_tips(const QWidget* owner);
    // After a nested loop: a program end inside it goes on unwinding the caller.
    void rethrow_program_end() const;
    QWidget* dialog_parent() const;
    // The window that a modal form or a tip stays above (none: free again).
    static void own_by(QWidget& window, QWidget* owner);

    Options options_;
    PictureCache pictures_;
    std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
    std::vector<Form*> forms_;
    std::vector<std::pair<const Form*, QEventLoop*>> modal_loops_;
    std::unique_ptr<QtPrinter> printer_;
    // The file named in the print dialog, printed to from then on; empty: the default one.
    QString named_pdf_;
    std::unique_ptr<SingleInstance> instance_;
    std::map<std::string, std::string> profile_;
    std::unique_ptr<QObject> context_;
    const Form* active_form_ = nullptr;
    int syncing_ = 0;
    int depth_ = 0;
    bool ended_ = false;
    bool closing_ = false;
    bool in_main_loop_ = false;
    bool wait_cursor_ = false;
    bool accessible_ids_ = false;
    std::string last_error_;
};

}  // namespace lumetra
