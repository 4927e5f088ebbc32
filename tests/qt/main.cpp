#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "demo_form.h"
#include "qt/qt_desktop.h"
#include "text_fit.h"

namespace {

// The test binary doubles as a second copy of the program for the hand-over tests.
int run_helper(const std::string& mode, const std::string& folder)
{
    if (mode == "--clipped-texts") {
        for (const QString& line : lumetra::clipped_texts(QString::fromStdString(folder))) std::printf("%s\n", qPrintable(line));
        return 0;
    }
    lumetra::QtDesktop::Options options;
    options.instance_folder = folder;
    lumetra::QtDesktop desktop(options);
    if (mode == "--second-copy") {
        if (!desktop.previous_instance()) return 3;
        desktop.hand_over_to_previous_instance();
        return 0;
    }
    if (mode == "--crash-holding-lock") {
        if (desktop.previous_instance()) return 3;
        std::raise(SIGKILL);
    }
    if (mode == "--show-demo") {
        // For looking at the demo window on a real display.
        lumetra::DemoForm form(desktop);
        form.show();
        QTimer::singleShot(std::stoi(folder) * 1000, [] { QCoreApplication::exit(0); });
        return QApplication::exec();
    }
    return 2;
}

// The offscreen platform says so each time it cannot raise or resize a window.
void quiet_platform_notes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // The tests find controls by their program names, as exported for them.
    qputenv("LUMETRA_ACCESSIBLE_IDS", "1");
    qInstallMessageHandler(quiet_platform_notes);
    QApplication application(argc, argv);
    if (argc == 3 && std::strncmp(argv[1], "--", 2) == 0) return run_helper(argv[1], argv[2]);
    return RUN_ALL_TESTS();
}
