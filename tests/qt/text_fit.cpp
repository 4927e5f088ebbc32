#include "text_fit.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>

#include "app/frm_help.h"
#include "app/program.h"
#include "qt/control_widgets.h"
#include "qt/form_window.h"
#include "qt/qt_convert.h"
#include "qt/qt_desktop.h"

namespace lumetra {

namespace {

QString without_access_key(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0xE000), QLatin1Char('&'));
}

// The room the text needs in a box of this width, as the widget lays it out.
QSizeF needed(const QFont& font, const QString& text, double width, bool wrap)
{
    const QFontMetricsF metrics(font);
    const int flags = wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), flags, without_access_key(text)).size();
}

QString check(const QString& where, const QSizeF& need, const QSizeF& room)
{
    // Half a pixel of rounding is not a cut.
    if (need.width() <= room.width() + 0.5 && need.height() <= room.height() + 0.5) return {};
    return QStringLiteral("%1 needs %2 x %3, has %4 x %5")
        .arg(where)
        .arg(need.width(), 0, 'f', 1)
        .arg(need.height(), 0, 'f', 1)
        .arg(room.width(), 0, 'f', 1)
        .arg(room.height(), 0, 'f', 1);
}

void measure(FormWindow& window, QStringList& out)
{
    const QString form = window.objectName();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Buttons pressed only in code have no size.
        if (w->width() <= 0 || w->height() <= 0) continue;
        const QString where = form + QStringLiteral(": ") + w->objectName();
        QString fault;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QRectF room = label->contentsRect();
            fault = check(where, needed(label->font(), label->text(), room.width(), label->wordWrap()), room.size());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (button->text().isEmpty()) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            fault = check(where, needed(button->font(), button->text(), room.width(), false), room.size());
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            if (frame->title().isEmpty()) continue;
            // The caption sits on the border, a little in from each side.
            const QSizeF room(frame->width() - 2 * 6 - 2 * 2, frame->height());
            fault = check(where, needed(frame->font(), frame->title(), room.width(), false), room);
        } else if (auto* panel = dynamic_cast<PanelFrame*>(w)) {
            if (panel->caption.isEmpty()) continue;
            const QRectF room = panel->contentsRect();
            fault = check(where, needed(panel->font(), panel->caption, room.width(), true), room.size());
        }
        if (!fault.isEmpty()) out << fault;
    }
}

}  // namespace

QStringList clipped_texts(const QString& folder)
{
    QtDesktop::Options options;
    options.instance_folder = to_std(folder);
    options.pdf_path = to_std(QDir(folder).filePath(QStringLiteral("out.pdf")));
    options.print_to_pdf_only = true;
    QtDesktop desktop(options);
    Program program(desktop);
    desktop.adopt(program.forms());
    desktop.deliver([&program] { program.start(); });
    QStringList out;
    for (Form* form : program.forms()) {
        if (form == static_cast<Form*>(&program.help_form())) continue;  // sized to its text
        desktop.deliver([form] { form->show(); });
        FormWindow* window = desktop.window(*form);
        if (!window) continue;
        if (!QTest::qWaitForWindowExposed(window)) out << window->objectName() + QStringLiteral(": not shown");
        measure(*window, out);
        window->grab().save(QDir(folder).filePath(window->objectName() + QStringLiteral(".png")));
    }
    return out;
}

}  // namespace lumetra
