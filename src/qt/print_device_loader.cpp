#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "qt/print_device.h"

namespace lumetra {

namespace {

using MakeDevice = PrintDevice* (*)();

// Beside the program in the build, in its library folder once installed, else
// wherever the system finds libraries (and where one already linked in is found).
QStringList module_candidates()
{
    const QString name = QStringLiteral(LUMETRA_PRINT_MODULE_NAME);
    const QDir beside(QCoreApplication::applicationDirPath());
    return {beside.filePath(name), beside.filePath(QStringLiteral(LUMETRA_PRINT_MODULE_FOLDER "/") + name), name};
}

}  // namespace

std::unique_ptr<PrintDevice> make_print_device()
{
    static MakeDevice make = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        QString load_error;
        for (const QString& candidate : module_candidates()) {
            if (candidate.contains(QLatin1Char('/')) && !QFileInfo::exists(candidate)) continue;
            // Kept loaded for the rest of the run: the devices it makes live on.
            QLibrary module(candidate);
            if (!module.load()) {
                load_error = module.errorString();
                continue;
            }
            make = reinterpret_cast<MakeDevice>(module.resolve(print_device_entry));
            if (make) break;
            load_error = module.errorString();
        }
        if (!make) qWarning("lumetra: printing is not available: %s", qPrintable(load_error));
    }
    if (!make) return nullptr;
    return std::unique_ptr<PrintDevice>(make());
}

}  // namespace lumetra
