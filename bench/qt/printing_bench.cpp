/*
 * Times printing a 99-page project to PDF in two ways per iteration: by the program, through a Qt
 * desktop that answers its own dialogs, and by a plain QPrinter and QPainter replaying the same
 * drawing. The replay list comes from a second instance of the program on a scripted desktop,
 * whose recording printer collects the primitives before timing starts. Both instances build their
 * project through the same steps, so the two outputs are comparable. The counters give the times,
 * their ratio and the sizes of the two files.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <chrono>

#include "app/init.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "installation/throw_form.h"
#include "platform/scripted_desktop.h"
#include "printing/print_project.h"
#include "qt/pictures.h"
#include "qt/qt_convert.h"
#include "qt/qt_desktop.h"

namespace {

using namespace lumetra;
using Clock = std::chrono::steady_clock;

constexpr std::int16_t pages = 99;

// The Qt desktop with its boxes answered OK and the print dialog with the PDF printer, one copy.
class AnsweredDesktop : public QtDesktop {
public:
    using QtDesktop::QtDesktop;
    // Answering at once keeps a modal box from halting the run, as nobody is there to close it.
    MsgResult message_box(const std::string&, MsgButtons, MsgIcon, const std::string&) override { return MsgResult::ok; }
    std::optional<PrintDialogResult> print_dialog(const PrintDialogRequest&) override
    {
        // Copies and flags match those of the recording run, so both jobs ask for the same print.
        PrintDialogResult chosen;
        chosen.printer_name = "PDF";
        chosen.copies = 1;
        chosen.flags = 0x140003;
        return chosen;
    }
};

// Used on both desktops, so the measured and the recorded project come from the same presses. The
// loop ends only when page_count reaches 99, so each press has to go on appending a page.
void show_project(Program& program)
{
    program.start();
    program.init().start.press();
    program.screens().Calc.press();
    // Each ">" on the last page appends one.
    while (program.state.page_count < pages) program.throw_form().cmdPage(1).press();
}

// What the program draws for the project, recorded once, for the bare program to draw.
std::vector<PrintOp> recorded_primitives()
{
    ScriptedDesktop desktop;
    Program program(desktop);
    show_project(program);
    PrintDialogResult chosen;
    chosen.printer_name = "Recording Printer";
    chosen.copies = 1;
    chosen.flags = 0x140003;
    desktop.print_answers.push_back(chosen);
    print_project(program);
    return desktop.recording_printer.ops;
}

// A bare Qt program: a PDF printer, a painter and the same lines, boxes, texts and pictures.
void bare_print(const std::vector<PrintOp>& ops, const QString& path, PictureCache& pictures, float scale_width, float scale_height)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setColorMode(QPrinter::GrayScale);
    QPainter painter(&printer);
    painter.setBackground(Qt::white);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double sx = page.width() / scale_width, sy = page.height() / scale_height;
    // Pictures are recorded in pixels of a 3150 by 2400 page, unlike the other primitives, and
    // need their own scale: x1 = 1575 lands at half the page width.
    const double px = page.width() / 3150.0, py = page.height() / 2400.0;  // the recording printer's pixels
    // Shifts before scaling, so the logical point (-400, -200) becomes pixel (0, 0).
    auto at = [&](float x, float y) { return QPointF((x + 400) * sx, (y + 200) * sy); };
    for (const PrintOp& o : ops) {
        if (o.op == "line") {
            // A width of 0 is raised to 1. Dash styles 1 to 3 apply only up to width 1; a thicker
            // line is drawn solid.
            QPen pen(Qt::black, std::max<int>(1, o.width));
            if (o.width <= 1 && o.style >= 1 && o.style <= 3) pen.setStyle(o.style == 1 ? Qt::DashLine : o.style == 2 ? Qt::DotLine : Qt::DashDotLine);
            painter.setPen(pen);
            painter.drawLine(at(o.x1, o.y1), at(o.x2, o.y2));
        } else if (o.op == "box") {
            painter.setPen(QPen(Qt::black, std::max<int>(1, o.width)));
            painter.setBrush(o.fill ? QBrush(Qt::lightGray) : QBrush(Qt::NoBrush));
            painter.drawRect(QRectF(at(o.x1, o.y1), at(o.x2, o.y2)));
        } else if (o.op == "point") {
            // Uses whichever pen the last line or box left set.
            painter.drawPoint(at(o.x1, o.y1));
        } else if (o.op == "text") {
            QFont font(to_qstring(o.font_name));
            font.setPointSizeF(o.font_size);
            painter.setFont(font);
            painter.setBackgroundMode(o.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
            // The huge rectangle only anchors the top left corner; its size keeps long text from
            // being cut off.
            painter.drawText(QRectF(at(o.x1, o.y1), QSizeF(1e7, 1e7)), Qt::AlignLeft | Qt::AlignTop, to_qstring(o.text));
        } else if (o.op == "picture") {
            // Here x2 and y2 are a width and a height, not the opposite corner as for a box. A
            // picture without a renderer is skipped.
            if (QSvgRenderer* svg = pictures.renderer(o.text)) svg->render(&painter, QRectF(o.x1 * px, o.y1 * py, o.x2 * px, o.y2 * py));
        } else if (o.op == "new_page") {
            printer.newPage();
        }
    }
}

// Printing a 99-page project to a PDF file, against the bare program drawing the
// same primitives on the same pages; "ratio" is the program's time over the bare one's.
void BM_Print99PagesToPdf(benchmark::State& state)
{
    // Declared first, so it is destroyed last and the folder outlives the desktop and program that
    // write into it.
    QTemporaryDir folder;
    QtDesktop::Options options;
    options.instance_folder = to_std(folder.path());
    options.pdf_path = to_std(folder.filePath(QStringLiteral("project.pdf")));
    options.print_to_pdf_only = true;
    AnsweredDesktop desktop(options);
    Program program(desktop);
    desktop.adopt(program.forms());
    desktop.deliver([&] { show_project(program); });
    const std::vector<PrintOp> ops = recorded_primitives();
    // The replay spreads 1.1 times the form's size over the page: a form 10000 wide gives 11000
    // units across.
    const float scale_width = program.throw_form().Width * 1.1f, scale_height = program.throw_form().Height * 1.1f;

    double program_seconds = 0, bare_seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        desktop.deliver([&] { print_project(program); });
        const auto middle = Clock::now();
        bare_print(ops, folder.filePath(QStringLiteral("bare.pdf")), desktop.pictures(), scale_width, scale_height);
        const auto end = Clock::now();
        program_seconds += std::chrono::duration<double>(middle - start).count();
        bare_seconds += std::chrono::duration<double>(end - middle).count();
    }
    // Each iteration overwrites both files, so these are the sizes from the last one.
    state.counters["program_kb"] = static_cast<double>(QFileInfo(folder.filePath(QStringLiteral("project.pdf"))).size()) / 1024;
    state.counters["bare_kb"] = static_cast<double>(QFileInfo(folder.filePath(QStringLiteral("bare.pdf"))).size()) / 1024;
    const double n = static_cast<double>(state.iterations());
    state.counters["program_ms"] = program_seconds / n * 1000;
    state.counters["bare_ms"] = bare_seconds / n * 1000;
    // Both sums cover the same iterations, so the count cancels out and the totals divide
    // directly.
    state.counters["ratio"] = program_seconds / bare_seconds;
}
BENCHMARK(BM_Print99PagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    // Has to run before QApplication is constructed, which picks its platform then; a platform
    // already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
