#include "text_fit.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionFrame>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "app/frm_help.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "installation/throw_form.h"
#include "qt/control_widgets.h"
#include "qt/form_window.h"
#include "qt/qt_desktop.h"
#include "real_program.h"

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

// Where a line box draws its text: inside its frame and margins, two pixels in.
double line_text_width(const QLineEdit& line)
{
    QStyleOptionFrame option;
    option.initFrom(&line);
    option.lineWidth = line.hasFrame() ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &line) : 0;
    const QRect contents = line.style()->subElementRect(QStyle::SE_LineEditContents, &option, &line);
    const QMargins margins = line.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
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

// The box as the window draws it where it stands (at a fractional scale its edges
// fall inside device pixels), framed by the device pixels it touches.
QImage as_drawn(FormWindow& window, const QWidget& box)
{
    const double ratio = window.devicePixelRatioF();
    const QImage whole = window.grab().toImage();
    const QRectF at(QPointF(box.mapTo(&window, QPoint(0, 0))) * ratio, QSizeF(box.size()) * ratio);
    const QRect pixels(QPoint(static_cast<int>(std::floor(at.left())), static_cast<int>(std::floor(at.top()))),
                       QPoint(static_cast<int>(std::ceil(at.right())) - 1, static_cast<int>(std::ceil(at.bottom())) - 1));
    return whole.copy(pixels);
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
    for (QWidget* box : window.findChildren<QWidget*>()) {
        if (!box->isVisibleTo(&window) || box->width() <= 0) continue;
        const QString where = form + QStringLiteral(": ") + box->objectName();
        // A framed box shows its frame on all four sides: the outermost rows and
        // columns are not the field's colour.
        QImage picture;
        if (auto* line = qobject_cast<QLineEdit*>(box); line && line->hasFrame()) {
            picture = as_drawn(window, *line);
            // A box of numbers has room for five digits (millimetres of a large screen).
            bool number = false;
            line->text().toDouble(&number);
            if (number && line->width() >= QFontMetricsF(line->font()).horizontalAdvance(QStringLiteral("0000")))
                if (const QString f = check(where + QStringLiteral(" (five digits)"), needed(line->font(), QStringLiteral("88888"), 1e6, false),
                                            QSizeF(line_text_width(*line), line->height()));
                    !f.isEmpty())
                    out << f;
        } else if (auto* multi = qobject_cast<QPlainTextEdit*>(box); multi && multi->frameShape() != QFrame::NoFrame) {
            picture = as_drawn(window, *multi);
        }
        if (picture.isNull()) continue;
        const int w = picture.width(), h = picture.height();
        // The field as drawn, just inside the frame's corner (a disabled box has its own).
        const int inset = static_cast<int>(std::ceil(3 * window.devicePixelRatioF()));
        const QColor field = picture.pixelColor(inset, inset);
        auto framed = [&](int x0, int y0, int dx, int dy, int n) {
            int differ = 0;
            for (int i = 0; i < n; ++i) differ += picture.pixelColor(x0 + i * dx, y0 + i * dy) != field;
            return differ * 2 > n;
        };
        // At a fractional scale an edge inside a device pixel shows in the next one.
        const int depth = window.devicePixelRatioF() == std::floor(window.devicePixelRatioF()) ? 1 : 2;
        auto side = [&](const char* name, auto at) {
            bool found = false;
            for (int k = 0; k < depth; ++k) found = found || at(k);
            if (!found) out << where + QStringLiteral(" has no %1 border").arg(QLatin1String(name));
        };
        side("left", [&](int k) { return framed(k, 2, 0, 1, h - 4); });
        side("right", [&](int k) { return framed(w - 1 - k, 2, 0, 1, h - 4); });
        side("top", [&](int k) { return framed(2, k, 1, 0, w - 4); });
        side("bottom", [&](int k) { return framed(2, h - 1 - k, 1, 0, w - 4); });
    }
}

}  // namespace

QStringList clipped_texts(const QString& folder)
{
    RealProgram real(folder);
    QtDesktop& desktop = real.desktop;
    Program& program = real.program;
    // A box the program shows on the way is answered.
    QTimer answerer;
    accept_boxes(answerer);
    // In millimetres the numbers are longest.
    desktop.deliver([&program] {
        program.screens().units(2).click();
        program.throw_form().MUnits(2).click();
    });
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


