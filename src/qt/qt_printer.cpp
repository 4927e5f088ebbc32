/*
 * Prints through one QPainter that stays open for as long as a document does. The drawing methods
 * first call begin(), which opens the painter on the device if it is idle, and device_end_doc()
 * closes it and counts the document when it went to a file. An active painter therefore implies a
 * device, because begin() raises an error without one. Sheet size, font and text sizes are cached
 * between calls and must be dropped whenever the device or its layout changes, as select_printer()
 * and set_Orientation() do.
 */
#include "qt/qt_printer.h"

#include <QFontMetricsF>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "platform/error.h"
#include "qt/painting.h"
#include "qt/pictures.h"
#include "qt/qt_convert.h"

namespace lumetra {

namespace {
// Dash patterns keep the length they have on a 96-dpi screen.
constexpr double screen_dpi = 96;
// A PDF file is printed as a laser printer would print it, so pen widths in
// device pixels look as they would on paper.
constexpr int pdf_dpi = 600;

// Must not return: begin() relies on the throw to keep it from going on with a null device_.
[[noreturn]] void printer_error()
{
    throw RaisedError(error_numbers::printer_error, "Printer error");
}

LineStyle line_style(std::int16_t draw_style)
{
    switch (draw_style) {
    case draw_styles::dash: return LineStyle::dash;
    case draw_styles::dot: return LineStyle::dot;
    case draw_styles::dash_dot: return LineStyle::dash_dot;
    case draw_styles::dash_dot_dot: return LineStyle::dash_dot_dot;
    case draw_styles::transparent: return LineStyle::transparent;
    // A value outside the known styles draws a solid line rather than failing.
    default: return LineStyle::solid;
    }
}
}  // namespace

// Without a device pdf_only_ becomes true, and that is what lets names() skip the device. The
// initialiser reads device_, so device_ has to stay declared before pdf_only_.
QtPrinter::QtPrinter(PictureCache& pictures, const QString& pdf_path, bool pdf_only, std::unique_ptr<PrintDevice> device)
    : pictures_(&pictures), device_(std::move(device)), pdf_only_(pdf_only || !device_), pdf_path_(pdf_path)
{
    // A system with no installed printer starts on the PDF file too, though pdf_only_ stays false,
    // so names() goes on asking the device for printers.
    if (device_ && (pdf_only_ || device_->installed_printers().isEmpty())) use_pdf(pdf_path_);
}

QtPrinter::~QtPrinter()
{
    // A document still open is finished here, while device_ is alive.
    if (painter_.isActive()) painter_.end();
}

QStringList QtPrinter::names() const
{
    QStringList out;
    if (!pdf_only_) out = device_->installed_printers();
    out.push_back(QString::fromLatin1(pdf_printer));
    return out;
}

void QtPrinter::use_pdf(const QString& path)
{
    paint_size_ = {};
    device_->print_to_pdf(pdf_dpi);
    device_->set_output_file(path);
}

void QtPrinter::set_pdf_file(const QString& path)
{
    pdf_path_ = path;
    // The count belongs to the file name, so a new name starts without a number again.
    documents_to_file_ = 0;
    if (device_ && device_->prints_to_pdf() && !painter_.isActive()) device_->set_output_file(path);
}

void QtPrinter::select_printer(const std::string& device_name)
{
    // The open document ends on the device it was begun on, before that device is pointed
    // elsewhere.
    if (painter_.isActive()) device_end_doc();
    if (!device_) return;
    const QString name = to_qstring(device_name);
    // Read before the switch and written back after it, so that orientation and colour mode
    // outlast a change of printer.
    const bool landscape = device_->landscape();
    const bool grayscale = device_->grayscale();
    if (name == QLatin1String(pdf_printer)) use_pdf(pdf_path_);
    else device_->print_to(name);
    paint_size_ = {};
    // Ascent and text sizes were measured for the former device. Clearing the name makes font()
    // see a difference and measure again.
    font_name_.clear();
    text_sizes_.clear();
    // The settings are the printer object's, not the device's.
    device_->set_landscape(landscape);
    device_->set_grayscale(grayscale);
}

std::string QtPrinter::DeviceName()
{
    if (!device_ || device_->prints_to_pdf()) return pdf_printer;
    return to_std(device_->printer_name());
}

std::string QtPrinter::DriverName()
{
    if (!device_ || device_->prints_to_pdf()) return "pdf";
    return to_std(device_->make_and_model());
}

std::string QtPrinter::Port()
{
    // This is the name as it was set, also when later documents go to numbered copies of it.
    if (!device_ || device_->prints_to_pdf()) return to_std(pdf_path_);
    return to_std(device_->location());
}

std::int16_t QtPrinter::Orientation()
{
    return device_ && device_->landscape() ? orientations::landscape : orientations::portrait;
}

void QtPrinter::set_Orientation(std::int16_t orientation)
{
    // Turning the sheet changes its printable width and height, so the cached size is dropped and
    // asked for again at the next use.
    paint_size_ = {};
    if (device_) device_->set_landscape(orientation == orientations::landscape);
}

std::int16_t QtPrinter::ColorMode()
{
    return device_ && device_->grayscale() ? color_modes::monochrome : color_modes::color;
}

void QtPrinter::set_ColorMode(std::int16_t mode)
{
    if (device_) device_->set_grayscale(mode == color_modes::monochrome);
}

const QSizeF& QtPrinter::paint_size_px()
{
    // An empty size stands for not known yet. Whatever changes the sheet resets paint_size_ to it.
    if (paint_size_.isEmpty() && device_) paint_size_ = device_->paint_size_px();
    return paint_size_;
}

double QtPrinter::dots_per_inch()
{
    return device_ ? device_->resolution() : pdf_dpi;
}

std::int32_t QtPrinter::printable_width_px()
{
    return static_cast<std::int32_t>(std::lround(paint_size_px().width()));
}

std::int32_t QtPrinter::printable_height_px()
{
    return static_cast<std::int32_t>(std::lround(paint_size_px().height()));
}

void QtPrinter::begin()
{
    if (painter_.isActive()) return;
    if (!device_) printer_error();
    if (device_->prints_to_pdf()) {
        const std::string base = to_std(pdf_path_);
        // With a count of 0 the document gets the plain name; with a count of 1 it asks for copy
        // number 2, so the first file is not overwritten.
        device_->set_output_file(documents_to_file_ == 0 ? pdf_path_ : to_qstring(numbered_copy_name(base, documents_to_file_ + 1)));
    }
    if (!painter_.begin(device_->paint_device())) printer_error();
    // This is the colour behind text that device_text() draws in opaque mode.
    painter_.setBackground(Qt::white);
}

QPointF QtPrinter::map(float x, float y)
{
    return {device_x(x), device_y(y)};
}

QPen QtPrinter::pen()
{
    QPen p = line_pen(ForeColor, DrawWidth, line_style(DrawStyle));
    // Built-in pen styles report a dash pattern as well, so the style is checked to scale only
    // custom ones. At 600 dots per inch the factor is 600 / 96 = 6.25, and a dash of 4 becomes 25.
    if (!p.dashPattern().isEmpty() && p.style() == Qt::CustomDashLine) {
        QList<qreal> pattern = p.dashPattern();
        for (qreal& length : pattern) length *= dots_per_inch() / screen_dpi;
        p.setDashPattern(pattern);
    }
    return p;
}

const QFont& QtPrinter::font()
{
    // Name and size are compared at each use because the program sets them as plain fields. The
    // font is rebuilt, and its ascent measured on the print device, only after a change.
    if (FontName != font_name_ || FontSize != font_size_) {
        font_name_ = FontName;
        font_size_ = FontSize;
        font_ = QFont(to_qstring(FontName));
        font_.setPointSizeF(std::max(1.0f, FontSize));
        font_ascent_ = QFontMetricsF(font_, device_ ? device_->paint_device() : nullptr).ascent();
    }
    return font_;
}

SizePx QtPrinter::device_text_size(const std::string& text)
{
    const QFont& f = font();
    // The key holds all that the cached size depends on apart from the device, for example
    // "Sans|10.000000|Total". select_printer() empties the cache for the device's part.
    std::string key = FontName + '|' + std::to_string(FontSize) + '|' + text;
    auto it = text_sizes_.find(key);
    if (it == text_sizes_.end()) {
        const QSizeF size = QFontMetricsF(f, device_ ? device_->paint_device() : nullptr).size(0, with_line_breaks(text));
        it = text_sizes_.emplace(std::move(key), SizePx{size.width(), size.height()}).first;
    }
    return it->second;
}

void QtPrinter::device_line(float x1, float y1, float x2, float y2)
{
    // Comes before the check for transparent, so even an invisible line starts the document.
    begin();
    if (DrawStyle == draw_styles::transparent) return;
    painter_.setPen(pen());
    painter_.drawLine(map(x1, y1), map(x2, y2));
}

void QtPrinter::device_box(float x1, float y1, float x2, float y2)
{
    begin();
    QPen outline = pen();
    // Mitred joins keep the corners of thick outlines square.
    outline.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(outline);
    painter_.setBrush(FillStyle == fill_styles::solid ? QBrush(qt_color(FillColor)) : QBrush(Qt::NoBrush));
    // normalized() lets the two corners come in any order.
    painter_.drawRect(QRectF(map(x1, y1), map(x2, y2)).normalized());
}

void QtPrinter::device_point(float x, float y)
{
    begin();
    // The pen is at least one pixel wide, and the round cap makes a wide point a disc instead of a
    // square.
    QPen dot(qt_color(ForeColor), std::max<double>(1, DrawWidth));
    dot.setCapStyle(Qt::RoundCap);
    painter_.setPen(dot);
    painter_.drawPoint(map(x, y));
}

void QtPrinter::device_text(float x, float y, const std::string& text)
{
    begin();
    // font() also refreshes font_ascent_, which the single-line case below adds, so it has to run
    // first.
    painter_.setFont(font());
    painter_.setPen(qt_color(ForeColor));
    // Only text has a background on this painter; it changes only when it must.
    const Qt::BGMode mode = FontTransparent() ? Qt::TransparentMode : Qt::OpaqueMode;
    if (painter_.backgroundMode() != mode) painter_.setBackgroundMode(mode);
    const QPointF at = map(x, y);
    // drawText() with a point takes the baseline, while y is the top of the text: a top of 100
    // with an ascent of 40 draws at 140. Text with line breaks needs the box version, whose huge
    // box keeps it from being limited in size.
    if (text.find_first_of("\r\n") == std::string::npos) {
        // One line: from its baseline, without laying it out in a box.
        painter_.drawText(QPointF(at.x(), at.y() + font_ascent_), to_qstring(text));
        return;
    }
    painter_.drawText(QRectF(at, QSizeF(1e7, 1e7)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, with_line_breaks(text));
}

void QtPrinter::device_picture(const std::string& resource, double x, double y, double width, double height, bool keep_aspect)
{
    // The document starts even if the picture is unknown or has no area. Position and size are
    // used as they come, without map().
    begin();
    QSvgRenderer* svg = pictures_->renderer(resource);
    if (!svg || width <= 0 || height <= 0) return;
    QRectF target(x, y, width, height);
    const QSizeF own = svg->viewBoxF().size();
    if (keep_aspect && own.width() > 0 && own.height() > 0) {
        // From the top left corner, as large as fits.
        const double scale = std::min(width / own.width(), height / own.height());
        // A picture of 200 by 100 in a space of 300 by 300 has the scale min(1.5, 3) = 1.5 and is
        // drawn 300 by 150.
        target.setSize(own * scale);
    }
    svg->render(&painter_, target);
}

void QtPrinter::device_new_page()
{
    // A page break as the first call opens the document too, which leaves its first sheet blank.
    begin();
    if (!device_->new_page()) printer_error();
}

void QtPrinter::device_end_doc()
{
    // Without an open document nothing happens, so ending twice does not count a file twice.
    if (!painter_.isActive()) return;
    painter_.end();
    if (device_->prints_to_pdf()) ++documents_to_file_;
}

}  // namespace lumetra
