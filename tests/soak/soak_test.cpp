// A seeded random user: long runs of random actions on every window the program
// shows, answering every box and dialog at random, with a watchdog on each action.
//
// LUMETRA_SOAK_SECONDS  how long to keep starting new seeds (default 3)
// LUMETRA_SOAK_SEED     the first seed (default 1); seeds follow one by one
// LUMETRA_SOAK_SEEDS    at most this many seeds (0: no limit); 1 replays one seed
// LUMETRA_SOAK_ACTIONS  actions per seed (default 1500)
// LUMETRA_SOAK_VERBOSE  1: print every step as it runs
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/program.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/scripted_desktop.h"
#include "support/temp_folder.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
// Clang answers through __has_feature and GCC through a macro of its own. Either one compiles in
// the callback that prints the trace when a sanitizer ends the process.
#define LUMETRA_SOAK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LUMETRA_SOAK_SANITIZED 1
#endif
#ifdef LUMETRA_SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace lumetra::testing {
namespace {

using Clock = std::chrono::steady_clock;
// Covers one whole turn of the loop in run_seed, including the steps taken inside any modal window
// that the action opens.
constexpr auto action_limit = std::chrono::seconds(2);

// An unset or empty variable gives the fallback. Otherwise strtol reads the leading number: "12x"
// gives 12, and text with no number gives 0, not the fallback.
long env_number(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// The last actions of the current seed, and a thread that ends the process when one
// of them runs too long.
class Watchdog {
public:
    Watchdog() : thread_([this] { watch(); }) {}
    // The flag is set under the lock that watch() holds while it tests it, and the thread is
    // joined before the members it uses are destroyed.
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // Called before the seed's first action, so the trace and the step numbers in a report belong
    // to that seed alone.
    void new_seed(unsigned seed)
    {
        std::lock_guard lock(mutex_);
        seed_ = seed;
        trace_.clear();
        count_ = 0;
    }
    // Called before the step it describes is carried out, so that a hang or crash leaves that step
    // as the last line. The oldest line goes once 300 are kept, but the count runs on: after 1000
    // steps the trace holds #701 to #1000.
    void note(std::string line)
    {
        if (verbose_) std::printf("%s\n", line.c_str());
        std::lock_guard lock(mutex_);
        if (trace_.size() == kept) trace_.pop_front();
        trace_.push_back("#" + std::to_string(++count_) + " " + std::move(line));
    }
    // Removed also when the process ends early.
    void use_folder(std::filesystem::path folder)
    {
        std::lock_guard lock(mutex_);
        folder_ = std::move(folder);
    }
    // Uses the error_code form, which reports a failed removal without throwing, as this also runs
    // while the process is being ended.
    void remove_folder()
    {
        std::lock_guard lock(mutex_);
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    // Stores the start time as a plain tick count, with 0 meaning that no action is running. The
    // value is atomic, so neither call takes the mutex.
    void begin_action() { started_.store(Clock::now().time_since_epoch().count()); }
    void end_action() { started_.store(0); }

    // Takes the mutex itself, so a caller must not hold it: std::mutex cannot be locked twice by
    // one thread.
    std::string report()
    {
        std::lock_guard lock(mutex_);
        std::string out = "soak seed " + std::to_string(seed_) + " (replay: LUMETRA_SOAK_SEED=" +
                          std::to_string(seed_) + " LUMETRA_SOAK_SEEDS=1), last " + std::to_string(trace_.size()) +
                          " of " + std::to_string(count_) + " steps:\n";
        for (const auto& line : trace_) out += "  " + line + "\n";
        return out;
    }

private:
    static constexpr std::size_t kept = 300;

    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            // Wakes about every 50 ms, so an action that overruns the 2 s is noticed up to roughly
            // 50 ms late. The mutex is free during the wait, which lets note() in.
            wake_.wait_for(lock, std::chrono::milliseconds(50));
            const auto started = started_.load();
            if (started == 0) continue;
            const auto running = Clock::now() - Clock::time_point(Clock::duration(started));
            if (running > action_limit) {
                // Both report() and remove_folder() lock the mutex again and would block for good
                // if it were still held here.
                lock.unlock();
                std::fprintf(stderr, "soak: an action has run for more than %lld s\n%s", static_cast<long long>(action_limit.count()),
                             report().c_str());
                std::fflush(stderr);
                remove_folder();
                // The main thread is stuck in the action, so the process ends without unwinding
                // it. _Exit runs no destructors and need not flush streams, which is why stderr is
                // flushed and the folder removed first.
                std::_Exit(3);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    const bool verbose_ = env_number("LUMETRA_SOAK_VERBOSE", 0) != 0;
    unsigned seed_ = 0;
    std::size_t count_ = 0;
    std::deque<std::string> trace_;
    std::filesystem::path folder_;
    std::atomic<Clock::rep> started_{0};
    // Declared last, so the mutex, the flags and the trace are all built before the thread starts
    // to use them.
    std::thread thread_;
};

// Keeps a trace entry on one line: line breaks turn into spaces, and a text of more than 60 chars
// is cut to 60 with dots added.
std::string one_line(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text.size() > 60 ? text.substr(0, 60) + "..." : text;
}

// Declared ahead because the desktop holds a reference to the user. The desktop's methods that
// call it are defined after the class is complete.
class RandomUser;

// The scripted desktop answering every box and dialog at random; files only ever
// in the soak's own folder.
class SoakDesktop : public ScriptedDesktop {
public:
    SoakDesktop(RandomUser& user) : user_(user) {}
    MsgResult message_box(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title, const std::string& default_text) override;
    std::optional<FileDialogResult> file_dialog(const FileDialogRequest& request) override;
    std::optional<PrintDialogResult> print_dialog(const PrintDialogRequest& request) override;
    void run_modal(Form& form) override;

private:
    RandomUser& user_;
    // How many modal windows are having random steps taken in them right now; run_modal stops
    // adding steps at 2.
    int modal_depth_ = 0;
};

class RandomUser {
public:
    RandomUser(Watchdog& watchdog, std::filesystem::path folder, unsigned seed)
        : watchdog_(watchdog), folder_(std::move(folder)), random_(seed)
    {
    }

    std::mt19937& random() { return random_; }
    Watchdog& watchdog() { return watchdog_; }
    const std::filesystem::path& folder() const { return folder_; }
    // Gives 0 to n - 1, and 0 when n is zero or negative, in which case no random number is drawn.
    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    // The list must not be empty, since below(0) is 0 and would index past the end; callers test
    // for that first. The result refers into the list passed in.
    template <typename T>
    const T& pick(const std::vector<T>& items) { return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))]; }

    // What a user types into a box.
    std::string some_text()
    {
        // Half of all texts come from this list, a quarter from the odd ones, and the last quarter
        // is made up character by character.
        static const char* const typical[] = {"60", "72", "100", "120", "45", "80", "6.5", "1.33", "1.78", "16/9",
                                              "4/3", "2.35", "0.5", "200", "300", "10", "15", "150", "1143", "7"};
        // Holds empty and half-finished numbers, fractions with a zero divisor, and values at the
        // edges of 16-bit and 32-bit integers and of float.
        static const char* const odd[] = {"", "0", "0.0", ".", "..", "/", "-", "-5", "1/0", "0/0", "abc", "1e5",
                                          "99999999999999999999999", "3.4e38", "32767", "32768", "-32769", "65536",
                                          "2147483648", "0.000000000001", "5.", ".5", "1.2.3", "12/5/3", " 12 ", "x7"};
        switch (below(4)) {
        case 0:
        case 1: return typical[below(std::size(typical))];
        case 2: return odd[below(std::size(odd))];
        default: {
            // A 9 followed by 0 to 399 zeros. From 308 zeros on the number is larger than a double
            // can hold, so conversions meet overflow too.
            if (chance(0.1)) return std::string(1, '9') + std::string(static_cast<std::size_t>(below(400)), '0');
            static const std::string alphabet = "0123456789./-aZ ,";
            std::string text;
            const int length = 1 + below(8);
            for (int i = 0; i < length; ++i) text += alphabet[static_cast<std::size_t>(below(static_cast<int>(alphabet.size())))];
            return text;
        }
        }
    }

    // One random action on one of the forms; the trace says what it was.
    void act(const std::vector<Form*>& forms)
    {
        // Only loaded, visible windows can be chosen. Inside a modal window the list passed in
        // holds that window alone.
        std::vector<Form*> shown;
        for (Form* f : forms)
            if (f->loaded() && f->Visible()) shown.push_back(f);
        if (shown.empty()) {
            watchdog_.note("no window shown");
            return;
        }
        Form& form = *pick(shown);
        // Of 100 draws, 15 go to the menu, 3 to the window itself and the other 82 to a control.
        const int what = below(100);
        if (what < 15) return act_on_menu(form);
        if (what < 18) return act_on_form(form);
        act_on_control(form);
    }

    // Unlike act(), this also reaches loaded windows that are hidden. Each enabled timer with an
    // interval above 0 ticks with an even chance, so timers fire in varying combinations.
    void tick_timers(const std::vector<Form*>& forms)
    {
        for (Form* f : forms) {
            if (!f->loaded()) continue;
            for (Control* c : f->controls())
                if (c->kind() == ControlKind::timer) {
                    auto& timer = static_cast<Timer&>(*c);
                    if (timer.Enabled && timer.Interval > 0 && chance(0.5)) {
                        watchdog_.note(f->name() + "." + c->object_name() + " tick");
                        timer.tick();
                    }
                }
        }
    }

private:
    static void add_menu_items(const std::vector<MenuItem*>& items, std::vector<MenuItem*>& out)
    {
        for (MenuItem* m : items) {
            // The children are visited whether or not the item itself was added, so the list is
            // gathered from the whole menu tree.
            if (m->user_can_act()) out.push_back(m);
            add_menu_items(m->children(), out);
        }
    }

    void act_on_menu(Form& form)
    {
        std::vector<MenuItem*> items;
        add_menu_items(form.menu_bar(), items);
        // A form with no usable menu item gets a control action instead, so the turn is not lost.
        if (items.empty()) return act_on_control(form);
        MenuItem& item = *pick(items);
        watchdog_.note(form.name() + " menu " + item.object_name() + " \"" + item.Caption + "\"");
        item.user_click();
    }

    void act_on_form(Form& form)
    {
        switch (below(4)) {
        case 0:
            watchdog_.note(form.name() + " close box");
            form.user_close();
            break;
        case 1:
            watchdog_.note(form.name() + " minimise and restore");
            form.set_window_state(WindowState::minimized);
            form.set_window_state(WindowState::normal);
            break;
        case 2:
            watchdog_.note(form.name() + " activate");
            form.activate();
            break;
        default:
            watchdog_.note(form.name() + " mouse move");
            // The handler is optional, and calling an empty one would throw. The + 1 makes the far
            // edge a possible position too: a width of 100 gives 0 to 100.
            if (form.on_mouse_move) form.on_mouse_move(0, 0, static_cast<float>(below(static_cast<int>(form.Width) + 1)),
                                                       static_cast<float>(below(static_cast<int>(form.Height) + 1)));
            break;
        }
    }

    void act_on_control(Form& form)
    {
        std::vector<Control*> live;
        // Timers are left out because tick_timers drives them. Controls that would ignore the
        // input are left out as well, so fewer turns are spent on nothing.
        for (Control* c : form.controls())
            if (c->kind() != ControlKind::timer && c->user_can_act() && reacts(*c)) live.push_back(c);
        if (live.empty()) return;
        Control& c = *pick(live);
        const std::string name = form.name() + "." + c.object_name();
        // The lower bound of 1 keeps the range usable for a control without size, which then gets
        // position 0.
        const float x = static_cast<float>(below(static_cast<int>(std::max(1.0f, c.Width))));
        const float y = static_cast<float>(below(static_cast<int>(std::max(1.0f, c.Height))));
        // The kind decides which class the control is cast to. The casts are unchecked, so a new
        // case must name the class that really reports that kind.
        switch (c.kind()) {
        case ControlKind::text_box: {
            auto& box = static_cast<TextBox&>(c);
            const int how = below(10);
            // Seven in ten turns type a text, and one each pastes, presses a single key or clicks.
            if (how < 7) {
                const std::string text = some_text();
                const bool replace = chance(0.7), enter = chance(0.85);
                watchdog_.note(name + (replace ? " select all, type \"" : " type \"") + one_line(text) + "\"" +
                               (enter ? " Enter" : ""));
                // The focus comes first and the selection before the typing, so that typed text
                // replaces the old content when replace is set.
                box.user_focus();
                if (replace) box.select_all();
                box.user_type_text(text);
                if (enter) box.user_press_enter();
            } else if (how == 7) {
                const std::string text = some_text();
                watchdog_.note(name + " paste \"" + one_line(text) + "\"");
                box.user_replace_text(text);
            } else if (how == 8) {
                // Backspace comes up half the time, Escape and Tab a quarter each.
                const std::int16_t key = chance(0.5) ? keys::backspace : (chance(0.5) ? keys::escape : keys::tab);
                watchdog_.note(name + " key " + std::to_string(key));
                box.user_type(key);
            } else {
                click_somehow(c, name, x, y);
            }
            break;
        }
        case ControlKind::combo_box: {
            auto& list = static_cast<ComboBox&>(c);
            // Ranges from -1 to the number of items, both included. With 3 items that is -1 to 3,
            // so the list is also handed an index just outside either end.
            const int index = below(static_cast<int>(list.items.size()) + 1) - (chance(0.1) ? 1 : 0);
            watchdog_.note(name + " select " + std::to_string(index));
            list.user_select(index);
            break;
        }
        case ControlKind::h_scroll_bar: {
            auto& bar = static_cast<ScrollBar&>(c);
            // Min may be larger than Max, so the two are put in order before a value is drawn
            // between them.
            const int lo = std::min(bar.Min, bar.Max), hi = std::max(bar.Min, bar.Max);
            int value = lo + below(hi - lo + 1);
            // Half the time the bar moves one small or large step from where it stands. At an end
            // of the range this asks for a value beyond it.
            if (chance(0.5)) value = bar.Value() + (chance(0.5) ? 1 : -1) * (chance(0.5) ? bar.SmallChange : bar.LargeChange);
            watchdog_.note(name + " scroll to " + std::to_string(value));
            bar.user_scroll(value);
            break;
        }
        case ControlKind::spin_button: {
            auto& spin = static_cast<SpinButton&>(c);
            const bool up = chance(0.5);
            // One step in four turns out of five, otherwise 1 to 30 in a row under a single trace
            // line.
            const int times = 1 + (chance(0.2) ? below(30) : 0);
            watchdog_.note(name + (up ? " spin up x" : " spin down x") + std::to_string(times));
            for (int i = 0; i < times; ++i) up ? spin.user_spin_up() : spin.user_spin_down();
            break;
        }
        default: click_somehow(c, name, x, y); break;
        }
    }

    // Lines and pictures without handlers take the user's clicks and do nothing.
    static bool reacts(const Control& c)
    {
        // The four kinds listed take input of their own and always count. Any other control counts
        // only if at least one of these handlers is set.
        switch (c.kind()) {
        case ControlKind::text_box:
        case ControlKind::combo_box:
        case ControlKind::h_scroll_bar:
        case ControlKind::spin_button: return true;
        default: return c.on_click || c.on_dbl_click || c.on_mouse_down || c.on_mouse_move || c.on_got_focus;
        }
    }

    void click_somehow(Control& c, const std::string& name, float x, float y)
    {
        // The two numbers without a case fall to the default, so a plain click comes up a third of
        // the time and each other kind a sixth.
        switch (below(6)) {
        case 0:
            watchdog_.note(name + " double-click");
            // A mouse down goes before the click, so handlers for either one run in the order a
            // user would cause.
            c.user_mouse_down(mouse::left, 0, x, y);
            c.user_click();
            c.user_dbl_click();
            break;
        case 1:
            watchdog_.note(name + " shift+click");
            c.user_mouse_down(mouse::left, shift_keys::shift, x, y);
            c.user_click();
            break;
        case 2:
            watchdog_.note(name + " mouse move");
            c.user_mouse_move(0, chance(0.2) ? shift_keys::shift : 0, x, y);
            break;
        case 3:
            watchdog_.note(name + " right mouse down");
            c.user_mouse_down(mouse::right, 0, x, y);
            break;
        default:
            watchdog_.note(name + " click");
            c.user_mouse_down(mouse::left, 0, x, y);
            c.user_click();
            break;
        }
    }

    Watchdog& watchdog_;
    std::filesystem::path folder_;
    // The one source of chance for a seed, shared by the user, the desktop's answers and the
    // restarts. Adding, removing or reordering a draw anywhere changes everything that follows it
    // for the same seed.
    std::mt19937 random_;
};

MsgResult SoakDesktop::message_box(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title)
{
    std::vector<MsgResult> choices;
    switch (buttons) {
    case MsgButtons::ok: choices = {MsgResult::ok}; break;
    case MsgButtons::ok_cancel: choices = {MsgResult::ok, MsgResult::cancel}; break;
    case MsgButtons::abort_retry_ignore: choices = {MsgResult::abort, MsgResult::retry, MsgResult::ignore}; break;
    case MsgButtons::yes_no_cancel: choices = {MsgResult::yes, MsgResult::no, MsgResult::cancel}; break;
    case MsgButtons::yes_no: choices = {MsgResult::yes, MsgResult::no}; break;
    case MsgButtons::retry_cancel: choices = {MsgResult::retry, MsgResult::cancel}; break;
    }
    // The choices hold only buttons the box really shows, so the program never gets an answer the
    // user could not have given.
    const MsgResult answer = user_.pick(choices);
    user_.watchdog().note("  box \"" + one_line(title) + "\": \"" + one_line(text) + "\" -> " +
                          std::to_string(static_cast<int>(answer)));
    // Replaces whatever was queued with this single answer before the base class handles the box.
    // The other dialogs below do the same with their own queues.
    message_answers.assign(1, answer);
    return ScriptedDesktop::message_box(text, buttons, icon, title);
}

std::optional<std::string> SoakDesktop::input_box(const std::string& prompt, const std::string& title,
                                                  const std::string& default_text)
{
    std::optional<std::string> answer;
    const int how = user_.below(10);
    // Of ten draws, 0 to 2 cancel, 3 and 4 accept the default text, and 5 to 9 enter a random one.
    if (how >= 3) answer = how < 5 ? default_text : user_.some_text();
    user_.watchdog().note("  input \"" + one_line(title) + "\": \"" + one_line(prompt) + "\" -> " +
                          (answer ? "\"" + one_line(*answer) + "\"" : std::string("cancel")));
    input_answers.assign(1, answer);
    return ScriptedDesktop::input_box(prompt, title, default_text);
}

std::optional<FileDialogResult> SoakDesktop::file_dialog(const FileDialogRequest& request)
{
    std::optional<FileDialogResult> answer;
    // One dialog in four is cancelled; answer then stays empty.
    if (!user_.chance(0.25)) {
        // Saved projects, a missing file, garbage, an empty file, a folder that does not exist.
        static const char* const names[] = {"a.lmt", "b.lmt", "missing.lmt", "garbage.lmt", "empty.lmt",
                                            "no such folder/c.lmt"};
        const std::string title = names[user_.below(std::size(names))];
        // The title is the file name alone: "no such folder/c.lmt" gives the title "c.lmt", while
        // the path keeps the folder.
        answer = FileDialogResult{(user_.folder() / title).string(), std::filesystem::path(title).filename().string()};
    }
    user_.watchdog().note("  file dialog \"" + request.title + "\" -> " + (answer ? answer->file_title : "cancel"));
    file_answers.assign(1, answer);
    return ScriptedDesktop::file_dialog(request);
}

std::optional<PrintDialogResult> SoakDesktop::print_dialog(const PrintDialogRequest& request)
{
    std::optional<PrintDialogResult> answer;
    if (user_.chance(0.6)) {
        PrintDialogResult r;
        r.printer_name = printers.empty() ? "" : printers.front();
        r.copies = 1 + user_.below(2);
        // The limits are put in order first, and the last page is drawn from the first one
        // upwards. With pages 1 to 5 and a first page of 3, the last is 3, 4 or 5.
        const int lo = std::min(request.min_page, request.max_page), hi = std::max(request.min_page, request.max_page);
        r.from_page = lo + user_.below(hi - lo + 1);
        r.to_page = r.from_page + user_.below(hi - r.from_page + 1);
        r.flags = request.flags;
        answer = r;
    }
    user_.watchdog().note(std::string("  print dialog -> ") + (answer ? "print" : "cancel"));
    print_answers.assign(1, answer);
    return ScriptedDesktop::print_dialog(request);
}

void SoakDesktop::run_modal(Form& form)
{
    user_.watchdog().note("  modal " + form.name());
    // Steps left over from an earlier modal window must not be played on this one.
    modal_actions.clear();
    // The first modal window and one opened from within it get random steps. A third level gets
    // none, which keeps the nesting from growing without end.
    if (modal_depth_ < 2) {
        modal_actions.push_back([this](Form& modal) {
            ++modal_depth_;
            // Between 0 and 7 steps. The loop ends early once a step has closed the window.
            const int steps = user_.below(8);
            // Only the modal window takes input while it is shown.
            for (int i = 0; i < steps && modal.Visible(); ++i) user_.act({&modal});
            --modal_depth_;
        });
    }
    ScriptedDesktop::run_modal(form);
}

// A program and its desktop; a restart builds both again, as a new process would.
struct Session {
    // Declared before the program, so it outlives the program that was built on it.
    std::unique_ptr<SoakDesktop> desktop;
    std::unique_ptr<Program> program;
};

void start(Session& session, RandomUser& user)
{
    // The old program goes first, because replacing the desktop destroys the one it was built on.
    session.program.reset();
    session.desktop = std::make_unique<SoakDesktop>(user);
    // Now and then a second copy, which hands over and ends at once.
    session.desktop->running_copy = user.chance(0.03);
    user.watchdog().note(session.desktop->running_copy ? "start a second copy" : "start the program");
    session.program = std::make_unique<Program>(*session.desktop);
    session.program->start();
}

// Runs after each action, as the desktop's records would otherwise pile up over a seed of many
// hundred actions.
void forget_records(ScriptedDesktop& desktop)
{
    desktop.boxes.clear();
    desktop.file_requests.clear();
    desktop.print_requests.clear();
    desktop.modal_forms.clear();
    desktop.topmost_log.clear();
    desktop.pointer_log.clear();
    desktop.recording_printer.ops.clear();
}

// Runs one seed; false (and a failure with the trace) on a handler's exception.
bool run_seed(Watchdog& watchdog, const std::filesystem::path& folder, unsigned seed, long actions)
{
    watchdog.new_seed(seed);
    RandomUser user(watchdog, folder, seed);
    {
        std::ofstream(folder / "garbage.lmt", std::ios::binary) << std::string(64, '\x7f') << "\n\0\xff[page]";
        // Opening the file for writing empties it, and the unnamed stream closes it at once.
        std::ofstream(folder / "empty.lmt", std::ios::binary);
        // An earlier seed may have saved a project under this name, and the name has to stand for
        // a missing file again.
        std::filesystem::remove(folder / "missing.lmt");
    }
    // Declared after the user, so it is destroyed first: the desktop refers to that user.
    Session session;
    for (long i = 0; i < actions; ++i) {
        watchdog.begin_action();
        try {
            // The first turn has no program and always starts one. After that about 4 turns in
            // 1000 restart it, some 6 times in 1500 actions; of the rest, 1 in 20 ticks timers.
            if (!session.program || user.chance(0.004)) start(session, user);
            else if (user.chance(0.05)) user.tick_timers(session.program->forms());
            else user.act(session.program->forms());
            // Once the desktop reports the end the program is dropped, and the next turn starts a
            // new one.
            if (session.desktop->ended) session.program.reset();
        } catch (const ProgramEnd&) {
            // An ordinary way for the program to end, not a failure, so the seed carries on with a
            // new start on its next turn.
            watchdog.note("  the program ended");
            session.program.reset();
        } catch (const std::exception& e) {
            // The clock is stopped first, so that the watchdog does not count the time spent on
            // the report as part of the action.
            watchdog.end_action();
            ADD_FAILURE() << "a handler failed: " << e.what() << "\n" << watchdog.report();
            return false;
        }
        watchdog.end_action();
        // Comes after end_action, so the clean-up is not timed. The desktop is still there when
        // only the program was dropped, but may be missing if it was never built.
        if (session.desktop) forget_records(*session.desktop);
    }
    return true;
}

#ifdef LUMETRA_SOAK_SANITIZED
// A sanitizer report ends the process; it says which seed and steps led there.
Watchdog* reported_watchdog = nullptr;
// Runs while a sanitizer is ending the process, when the test's own clean-up can no longer be
// relied on, so the folder is removed here.
void report_on_death()
{
    if (!reported_watchdog) return;
    std::fprintf(stderr, "%s", reported_watchdog->report().c_str());
    reported_watchdog->remove_folder();
}
#endif

TEST(Soak, RandomUserOnEveryWindow)
{
    const auto seconds = std::chrono::seconds(env_number("LUMETRA_SOAK_SECONDS", 3));
    const auto first_seed = static_cast<unsigned>(env_number("LUMETRA_SOAK_SEED", 1));
    const long max_seeds = env_number("LUMETRA_SOAK_SEEDS", 0);
    const long actions = env_number("LUMETRA_SOAK_ACTIONS", 1500);

    // Built before the watchdog, so the watchdog's thread has been joined by the time the folder
    // object is destroyed.
    const TempFolder folder;
    Watchdog watchdog;
    watchdog.use_folder(folder.path());
#ifdef LUMETRA_SOAK_SANITIZED
    // The pointer is set before the callback is installed, and after the loop the callback is
    // taken away before the pointer is cleared.
    reported_watchdog = &watchdog;
    __sanitizer_set_death_callback(report_on_death);
#endif
    const auto begin = Clock::now();
    long seeds = 0;
    // With max_seeds at 0 only the time or a failure ends the loop.
    for (unsigned seed = first_seed; max_seeds == 0 || seeds < max_seeds; ++seed) {
        ++seeds;
        if (!run_seed(watchdog, folder.path(), seed, actions)) break;
        // Looked at only between seeds, so at least one seed runs and the last one is finished
        // even when the time is already up.
        if (Clock::now() - begin >= seconds) break;
    }
#ifdef LUMETRA_SOAK_SANITIZED
    __sanitizer_set_death_callback(nullptr);
    reported_watchdog = nullptr;
#endif
    std::printf("soak: %ld seeds from %u, %ld actions each, %.1f s\n", seeds, first_seed, actions,
                std::chrono::duration<double>(Clock::now() - begin).count());
}

}  // namespace
}  // namespace lumetra::testing
