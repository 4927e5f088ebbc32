#include "qt/qt_printer.h"

#include <QFontMetricsF>
#include <QPrinterInfo>
#include <QSvgRenderer>
#include <cmath>

#include "qt/painting.h"
#include "qt/pictures.h"
#include "qt/qt_convert.h"

namespace lumetra {

namespace {
constexpr double twips_per_inch = 1440;
// Pen widths are given in pixels of a 96-dpi screen, so that lines keep their look.
constexpr double screen_dpi = 96;
}  // namespace

QtPrinter::QtPrinter(PictureCache& pictures, const QString& pdf_path, bool pdf_only)
    : pictures_(&pictures), printer_(QPrinter::HighResolution)
{
    if (pdf_only || QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdf_path);
    }
    printer_.setCreator(QStringLiteral("Lumetra"));
}

QtPrinter::~QtPrinter()
{
    if (painter_.isActive()) painter_.end();
}

bool QtPrinter::begin()
{
    if (painter_.isActive()) return true;
    if (!painter_.begin(&printer_)) return false;
    pages_ = 1;
    return true;
}

QRectF QtPrinter::paint_rect_px()
{
    return printer_.pageLayout().paintRectPixels(printer_.resolution());
}

double QtPrinter::px_per_unit_x()
{
    if (!scaled_) return printer_.resolution() / twips_per_inch;
    return paint_rect_px().width() / scale_width_;
}

double QtPrinter::px_per_unit_y()
{
    if (!scaled_) return printer_.resolution() / twips_per_inch;
    return paint_rect_px().height() / scale_height_;
}

QPointF QtPrinter::map(float x, float y)
{
    const double left = scaled_ ? scale_left_ : 0.0, top = scaled_ ? scale_top_ : 0.0;
    return {(x - left) * px_per_unit_x(), (y - top) * px_per_unit_y()};
}

void QtPrinter::set_landscape(bool landscape)
{
    printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void QtPrinter::set_monochrome(bool monochrome)
{
    printer_.setColorMode(monochrome ? QPrinter::GrayScale : QPrinter::Color);
}

void QtPrinter::set_scale(float left, float top, float width, float height)
{
    scaled_ = width != 0 && height != 0;
    scale_left_ = left;
    scale_top_ = top;
    scale_width_ = width;
    scale_height_ = height;
}

void QtPrinter::line(float x1, float y1, float x2, float y2, Color color, int width_px, LineStyle style)
{
    if (!begin() || style == LineStyle::transparent) return;
    const double device_width = std::max(1, width_px) * printer_.resolution() / screen_dpi;
    QPen pen = line_pen(color, width_px, style);
    // Dash lengths are in pen widths, so they keep the length they have on screen.
    pen.setWidthF(device_width);
    painter_.setPen(pen);
    painter_.drawLine(map(x1, y1), map(x2, y2));
}

void QtPrinter::box(float x1, float y1, float x2, float y2, Color color, bool filled)
{
    if (!begin()) return;
    painter_.setPen(QPen(qt_color(color), printer_.resolution() / screen_dpi));
    painter_.setBrush(filled ? QBrush(qt_color(color)) : QBrush(Qt::NoBrush));
    painter_.drawRect(QRectF(map(x1, y1), map(x2, y2)).normalized());
    painter_.setBrush(Qt::NoBrush);
}

void QtPrinter::text(float x, float y, const std::string& text, const Font& font, Color color, bool transparent)
{
    if (!begin()) return;
    painter_.setFont(qt_font(font));
    painter_.setPen(qt_color(color));
    painter_.setBackgroundMode(transparent ? Qt::TransparentMode : Qt::OpaqueMode);
    painter_.setBackground(Qt::white);
    const QPointF at = map(x, y);
    painter_.drawText(QRectF(at, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, with_line_breaks(text));
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void QtPrinter::picture(const std::string& resource, float x, float y, float width, float height)
{
    if (!begin()) return;
    QSvgRenderer* svg = pictures_->renderer(resource);
    if (!svg) return;
    svg->render(&painter_, QRectF(map(x, y), map(x + width, y + height)).normalized());
}

SizeTwips QtPrinter::measure_text(const std::string& text, const Font& font)
{
    const QFontMetricsF metrics(qt_font(font), &printer_);
    const QSizeF size = metrics.size(0, with_line_breaks(text));
    return {static_cast<float>(size.width() / px_per_unit_x()), static_cast<float>(size.height() / px_per_unit_y())};
}

float QtPrinter::page_width()
{
    return static_cast<float>(paint_rect_px().width() / printer_.resolution() * twips_per_inch);
}

float QtPrinter::page_height()
{
    return static_cast<float>(paint_rect_px().height() / printer_.resolution() * twips_per_inch);
}

void QtPrinter::new_page()
{
    if (!painter_.isActive()) {
        if (!begin()) return;
    }
    if (printer_.newPage()) ++pages_;
}

void QtPrinter::end_doc()
{
    if (painter_.isActive()) painter_.end();
}

void QtPrinter::kill_doc()
{
    if (!painter_.isActive()) return;
    printer_.abort();
    painter_.end();
}

}  // namespace lumetra
