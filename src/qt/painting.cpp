/*
 * Draws the lines, shapes and images of a container and tells which pixels each may touch.
 * Positions in twips are divided by the scale to give fractional pixels, and a range check comes
 * before any drawing or rounding. Lines and shapes go straight to the painter and leave their pen
 * and brush set on it. Images are normally copied from a pixmap kept by the picture cache, and are
 * rendered directly only under transforms that a plain copy cannot follow.
 */
#include "qt/painting.h"

#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <limits>

#include "qt/pictures.h"
#include "qt/qt_convert.h"

namespace lumetra {

namespace {

// Left plus width, on a screen of up to eight device pixels a pixel, still fits an int.
constexpr double max_paintable_px = std::numeric_limits<int>::max() / 16.0;

// Width or height is negative for a line running left or up, so the corners stay the line's true
// ends: X1 300 and X2 150 at 15 twips a pixel give x 20 and width -10.
QRectF line_area(const Line& line, TwipsPerPixel scale)
{
    return QRectF(QPointF(line.X1 / scale.x, line.Y1 / scale.y), QPointF(line.X2 / scale.x, line.Y2 / scale.y));
}

}  // namespace

QPen line_pen(Color color, double width_px, LineStyle style)
{
    QPen pen(qt_color(color));
    pen.setWidthF(std::max(1.0, width_px));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (style == LineStyle::transparent) {
        pen.setStyle(Qt::NoPen);
        return pen;
    }
    // Dash lengths count in pen widths. Past this point the pen is exactly one pixel wide, so the
    // patterns below are in pixels.
    if (width_px > 1) return pen;
    switch (style) {
    case LineStyle::dash: pen.setDashPattern({18, 6}); break;
    case LineStyle::dot: pen.setDashPattern({3, 3}); break;
    case LineStyle::dash_dot: pen.setDashPattern({9, 6, 3, 6}); break;
    case LineStyle::dash_dot_dot: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: break;
    }
    return pen;
}

QRectF pixel_area(const Control& control, TwipsPerPixel scale)
{
    return {control.Left / scale.x, control.Top / scale.y, control.Width / scale.x, control.Height / scale.y};
}

// The limit is about 134 million pixels. A left and a width of 134,217,727 each add up to
// 268,435,454, and eight times that is 2,147,483,632, just inside an int. The absolute value lets
// through the negative extents of a line.
bool paintable(const Control& control, TwipsPerPixel scale)
{
    const QRectF area = control.kind() == ControlKind::line ? line_area(static_cast<const Line&>(control), scale)
                                                            : pixel_area(control, scale);
    // Not a number fails the comparison too.
    for (double v : {area.x(), area.y(), area.width(), area.height()})
        if (!(std::fabs(v) <= max_paintable_px)) return false;
    return true;
}

void paint_line(QPainter& painter, const Line& line, TwipsPerPixel scale)
{
    if (line.BorderStyle == LineStyle::transparent || !paintable(line, scale)) return;
    painter.setPen(line_pen(line.BorderColor, line.BorderWidth, line.BorderStyle));
    const QRectF ends = line_area(line, scale);
    painter.drawLine(ends.topLeft(), ends.bottomRight());
}

void paint_shape(QPainter& painter, const Shape& shape, TwipsPerPixel scale)
{
    if (!paintable(shape, scale)) return;
    QRectF box = pixel_area(shape, scale);
    const bool equal_sides = shape.shape == ShapeKind::square || shape.shape == ShapeKind::circle ||
                             shape.shape == ShapeKind::rounded_square;
    if (equal_sides) {
        // The square is centred in the bounds: a 100 by 60 box gives a side of 60, starting 20
        // pixels from the left.
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // The border stays inside the shape's bounds.
    const double pen_width = shape.BorderStyle == LineStyle::transparent ? 0.0 : std::max<double>(1, shape.BorderWidth);
    // A pen is centred on its path, so the path moves in by half the width: a border of 4 is inset
    // by 2 on each side.
    const QRectF outline = box.adjusted(pen_width / 2, pen_width / 2, -pen_width / 2, -pen_width / 2);
    const bool oval = shape.shape == ShapeKind::oval || shape.shape == ShapeKind::circle;
    const bool rounded = shape.shape == ShapeKind::rounded_rectangle || shape.shape == ShapeKind::rounded_square;
    const double radius = std::min(box.width(), box.height()) / 6;

    auto draw = [&](const QRectF& r) {
        if (oval) painter.drawEllipse(r);
        else if (rounded) painter.drawRoundedRect(r, radius, radius);
        else painter.drawRect(r);
    };
    // The fills have no pen and cover the full box. Order matters: back colour, then fill colour,
    // then the border on top.
    painter.setPen(Qt::NoPen);
    if (!shape.BackTransparent) {
        painter.setBrush(qt_color(shape.BackColor));
        draw(box);
    }
    if (shape.fill_style == FillStyle::solid) {
        painter.setBrush(qt_color(shape.FillColor));
        draw(box);
    }
    // Without this the outline would be filled again with the last brush.
    painter.setBrush(Qt::NoBrush);
    if (pen_width > 0) {
        painter.setPen(line_pen(shape.BorderColor, pen_width, shape.BorderStyle));
        draw(outline);
    }
}

void paint_image(QPainter& painter, const Image& image, PictureCache& pictures, TwipsPerPixel scale)
{
    if (!paintable(image, scale)) return;
    QSvgRenderer* svg = pictures.renderer(image.Picture);
    if (!svg) return;
    const QRectF bounds = pixel_area(image, scale);
    // An unstretched picture keeps its natural size from the top left corner, and whatever passes
    // the bounds is cut off.
    const QRectF drawn = image.Stretch ? bounds : QRectF(bounds.topLeft(), QSizeF(svg->defaultSize()));
    const QTransform to_device = painter.deviceTransform();
    // A pixmap has a single pixel ratio, so it suits only a shift with one equal, positive scale.
    // Rotated, mirrored or unevenly scaled painters get the vector drawing itself.
    const bool upright = to_device.type() <= QTransform::TxScale && to_device.m11() > 0 && to_device.m11() == to_device.m22();
    if (!upright) {
        painter.save();
        if (!image.Stretch) painter.setClipRect(bounds, Qt::IntersectClip);
        svg->render(&painter, drawn);
        painter.restore();
        return;
    }
    // Drawn once at this place and size, then copied: the pixmap covers the device
    // pixels the visible part touches, with the picture at its exact fractional place.
    const QRectF visible = to_device.mapRect(image.Stretch ? drawn : drawn.intersected(bounds));
    if (visible.isEmpty()) return;
    // Rounds outward: a visible part from 10.4 to 20.2 takes the pixels 10 to 21, and the picture
    // starts 0.4 into the pixmap.
    const QRect cell = visible.toAlignedRect();
    const QPointF origin(cell.topLeft());
    const QPixmap picture = pictures.pixmap(image.Picture, to_device.mapRect(drawn).translated(-origin),
                                            image.Stretch ? QRectF() : visible.translated(-origin), cell.size(), to_device.m11());
    // The painter applies its transform again, so the origin is mapped back first. The pixmap's
    // ratio cancels the scale: at scale 2, 11 pixels span 5.5 units and land on 11 device pixels.
    if (!picture.isNull()) painter.drawPixmap(to_device.inverted().map(origin), picture);
}

// A line's ends are put in order first, as its extents may be negative, and half its width joins
// the margin: a width of 5 gives 3.5 pixels on each side.
QRect painted_area(const Control& control, TwipsPerPixel scale)
{
    if (!paintable(control, scale)) return {};
    QRectF area = pixel_area(control, scale);
    double margin = 1;
    if (control.kind() == ControlKind::line) {
        const auto& line = static_cast<const Line&>(control);
        area = line_area(line, scale).normalized();
        margin += std::max<double>(1, line.BorderWidth) / 2;
    }
    return area.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

}  // namespace lumetra
