/*
 * An event filter on the application drives the whole measurement. The first widget paint queues
 * first_painted(), which reports, runs the scripted steps and then ends the event loop. The steps
 * run one after another inside that single timer call, so each one that waits has to process
 * events itself. They learn of repaints through what the filter notes in painted_windows_ and
 * key_target_painted_.
 */
#include "qt/bench_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace lumetra {

namespace {

// The value has no meaning as a date: it can only be compared with other readings of the same
// clock.
long long now_us()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// The line "VmRSS:   51234 kB" loses its six-character label, is trimmed and split at spaces, and
// gives 51234. The result is -1 where the file cannot be opened or has no such line.
long long resident_kb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // Files under /proc report a size of zero, so the loop ends on an empty read and not on
    // atEnd().
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLongLong();
    return -1;
}

void report(const char* name, long long value)
{
    std::printf("%s %lld\n", name, value);
    // Standard output into a pipe is buffered in blocks; the flush lets a reader see each value at
    // once.
    std::fflush(stdout);
}

// A key as the window system hands it over: the shortcut check first, then the
// press and release through the window to its focus widget.
void send_key(QWidget& focus, int key, const QString& text)
{
    QKeyEvent override_event(QEvent::ShortcutOverride, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&focus, &override_event);
    QWindow* window = focus.window()->windowHandle();
    // A widget without a native window has no window handle, so its events go to it directly.
    QObject* receiver = window ? static_cast<QObject*>(window) : &focus;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(receiver, &release);
}

}  // namespace

// The script "click start; rss" becomes the steps {click, start} and {rss}. With only the exit
// asked for, the list is empty and the probe ends the program right after the first report.
std::unique_ptr<BenchProbe> BenchProbe::from_environment()
{
    const bool exit_after_paint = qEnvironmentVariable("LUMETRA_BENCH_EXIT_AFTER_PAINT") == QLatin1String("1");
    const QString script = qEnvironmentVariable("LUMETRA_BENCH_STEPS");
    if (!exit_after_paint && script.isEmpty()) return nullptr;
    std::vector<QStringList> steps;
    for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A step of blanks alone is dropped here, because run_steps() takes the first word of each
        // step unchecked.
        if (!words.isEmpty()) steps.push_back(std::move(words));
    }
    return std::unique_ptr<BenchProbe>(new BenchProbe(std::move(steps)));
}

BenchProbe::BenchProbe(std::vector<QStringList> steps) : steps_(std::move(steps))
{
    qApp->installEventFilter(this);
}

BenchProbe::~BenchProbe()
{
    if (qApp) qApp->removeEventFilter(this);
}

// The filter sees an event before its receiver does and returns false, so the program's own
// handling goes on unchanged. A paint of a child widget counts for the window it belongs to.
bool BenchProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(watched);
        painted_windows_.insert(widget->window());
        if (widget == key_target_) key_target_painted_ = true;
        if (!first_paint_seen_) {
            first_paint_seen_ = true;
            // Reported once the whole window has painted and gone to the screen.
            QTimer::singleShot(0, this, [this] { first_painted(); });
        }
    }
    return false;
}

void BenchProbe::first_painted()
{
    // The time is taken before the memory, so reading the process status does not add to it.
    report("paint_us", now_us());
    report("rss_kb", resident_kb());
    run_steps();
    QCoreApplication::exit(0);
}

// The number of words is part of the match: "click" without a name ends up as an unknown step.
// Complaints go to standard error, which keeps standard output to the measured values.
void BenchProbe::run_steps()
{
    for (const QStringList& step : steps_) {
        const QString& verb = step.front();
        if (verb == QLatin1String("click") && step.size() == 2) {
            click(step[1]);
        } else if (verb == QLatin1String("type") && step.size() == 3) {
            type(step[1], step[2].toInt());
        } else if (verb == QLatin1String("rss")) {
            wait_until_painted();
            report("rss_kb", resident_kb());
        } else {
            std::fprintf(stderr, "bench probe: unknown step \"%s\"\n", qPrintable(step.join(QLatin1Char(' '))));
        }
    }
}

// Hidden windows are passed over. A window's own name is tried before the names of its children,
// and the first match wins.
QWidget* BenchProbe::find(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        if (top->objectName() == name) return top;
        if (auto* w = top->findChild<QWidget*>(name)) return w;
    }
    return nullptr;
}

void BenchProbe::click(const QString& name)
{
    // The cast gives null both for a name not found and for a widget that is no button.
    auto* button = qobject_cast<QAbstractButton*>(find(name));
    if (!button) {
        std::fprintf(stderr, "bench probe: no button \"%s\"\n", qPrintable(name));
        return;
    }
    // Paints from before the click must not satisfy the wait at the end.
    painted_windows_.clear();
    QTimer answer;
    // A modal message box keeps click() from returning while it runs its own event loop. The timer
    // fires inside that loop every 5 ms, so several boxes in a row are accepted too.
    QObject::connect(&answer, &QTimer::timeout, &answer, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    answer.start(5);
    button->click();
    answer.stop();
    wait_until_painted();
}

void BenchProbe::type(const QString& name, int count)
{
    QWidget* box = find(name);
    if (!box) {
        std::fprintf(stderr, "bench probe: no box \"%s\"\n", qPrintable(name));
        return;
    }
    if (!box->hasFocus()) box->setFocus(Qt::OtherFocusReason);
    // The repaint that the focus change causes has to be over, or it would be taken for the first
    // key's.
    wait_until_painted();
    key_target_ = box;
    auto stroke = [&](int key, const QString& text) {
        key_target_painted_ = false;
        const long long start = now_us();
        send_key(*box, key, text);
        // A stroke without a repaint gives up after two seconds and reports the time spent so far.
        const QDeadlineTimer deadline(2000);
        while (!key_target_painted_ && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents);
        return now_us() - start;
    };
    for (int i = 0; i < count; ++i) {
        report("key_us", stroke(Qt::Key_1, QStringLiteral("1")));
        // The untimed Backspace takes the character out again, so the text does not grow from one
        // measured key to the next.
        stroke(Qt::Key_Backspace, QString());
    }
    key_target_ = nullptr;
}

void BenchProbe::wait_until_painted()
{
    const QDeadlineTimer deadline(5000);
    auto all_painted = [this] {
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !painted_windows_.count(top)) return false;
        return true;
    };
    while (!all_painted() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

}  // namespace lumetra
