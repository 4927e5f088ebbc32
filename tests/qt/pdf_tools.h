#pragma once

#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QSpinBox>
#include <QString>
#include <QStringList>

namespace lumetra {

// What poppler's tools read from a PDF file.
inline QString pdf_tool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return QStringLiteral("<failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// "Pages:" and "Page size:" of pdfinfo.
struct PdfInfo {
    int pages = -1;
    bool landscape = false;
};
inline PdfInfo pdf_info(const QString& path)
{
    PdfInfo info;
    for (const QString& line : pdf_tool(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:"))) info.pages = line.mid(6).trimmed().toInt();
        if (line.startsWith(QLatin1String("Page size:"))) {
            const QStringList parts = line.mid(10).simplified().split(QLatin1Char(' '));
            info.landscape = parts.size() >= 3 && parts[0].toDouble() > parts[2].toDouble();
        }
    }
    return info;
}

// Types the file and the copies into the print dialog and accepts it.
inline void fill_print_dialog(QPrintDialog& dialog, const QString& file, int copies)
{
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(file);
    if (auto* count = dialog.findChild<QSpinBox*>(QStringLiteral("copies"))) count->setValue(copies);
    dialog.accept();
}

}  // namespace lumetra
