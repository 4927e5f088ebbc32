#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <set>
#include <vector>

class QWidget;

namespace lumetra {

// What the start-up benchmark measures of a Qt program from inside it, asked for
// through the environment, and written to standard output as "name value" lines:
//   LUMETRA_BENCH_EXIT_AFTER_PAINT=1  "paint_us" (steady clock) and "rss_kb" once the
//                                     first window has painted, then the program ends;
//   LUMETRA_BENCH_STEPS="click start; type hite 20; rss"  after that first paint, acts
//                                     as a user: clicks a button (any message box it
//                                     opens is answered), types characters into a box
//                                     ("key_us" from each key to the box repainted),
//                                     tells the memory; then the program ends.
// Only the front end's entry points make one; it reads nothing of the program.
class BenchProbe : public QObject {
public:
    // None when the environment asks for nothing.
    static std::unique_ptr<BenchProbe> from_environment();
    ~BenchProbe() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit BenchProbe(std::vector<QStringList> steps);
    void first_painted();
    void run_steps();
    void click(const QString& name);
    void type(const QString& name, int count);
    void wait_until_painted();
    static QWidget* find(const QString& name);

    std::vector<QStringList> steps_;
    bool first_paint_seen_ = false;
    std::set<const QWidget*> painted_windows_;
    const QWidget* key_target_ = nullptr;
    bool key_target_painted_ = false;
};

}  // namespace lumetra
