#include "qt/painting.h"

#include <QSvgRenderer>
#include <algorithm>

#include "qt/pictures.h"
#include "qt/qt_convert.h"

namespace lumetra {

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

void paint_line(QPainter& painter, const Line& line, TwipsPerPixel scale)
{
    if (line.BorderStyle == LineStyle::transparent) return;
    painter.setPen(line_pen(line.BorderColor, line.BorderWidth, line.BorderStyle));
    painter.drawLine(QPointF(line.X1 / scale.x, line.Y1 / scale.y), QPointF(line.X2 / scale.x, line.Y2 / scale.y));
}

void paint_shape(QPainter& painter, const Shape& shape, TwipsPerPixel scale)
{
    QRectF box(shape.Left / scale.x, shape.Top / scale.y, shape.Width / scale.x, shape.Height / scale.y);
    const bool equal_sides = shape.shape == ShapeKind::square || shape.shape == ShapeKind::circle ||
                             shape.shape == ShapeKind::rounded_square;
    if (equal_sides) {
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // The border stays inside the shape's bounds.
    const double pen_width = shape.BorderStyle == LineStyle::transparent ? 0.0 : std::max<double>(1, shape.BorderWidth);
    const QRectF outline = box.adjusted(pen_width / 2, pen_width / 2, -pen_width / 2, -pen_width / 2);
    const bool oval = shape.shape == ShapeKind::oval || shape.shape == ShapeKind::circle;
    const bool rounded = shape.shape == ShapeKind::rounded_rectangle || shape.shape == ShapeKind::rounded_square;
    const double radius = std::min(box.width(), box.height()) / 6;

    auto draw = [&](const QRectF& r) {
        if (oval) painter.drawEllipse(r);
        else if (rounded) painter.drawRoundedRect(r, radius, radius);
        else painter.drawRect(r);
    };
    painter.setPen(Qt::NoPen);
    if (!shape.BackTransparent) {
        painter.setBrush(qt_color(shape.BackColor));
        draw(box);
    }
    if (shape.fill_style == FillStyle::solid) {
        painter.setBrush(qt_color(shape.FillColor));
        draw(box);
    }
    painter.setBrush(Qt::NoBrush);
    if (pen_width > 0) {
        painter.setPen(line_pen(shape.BorderColor, pen_width, shape.BorderStyle));
        draw(outline);
    }
}

void paint_image(QPainter& painter, const Image& image, PictureCache& pictures, TwipsPerPixel scale)
{
    QSvgRenderer* svg = pictures.renderer(image.Picture);
    if (!svg) return;
    const QRectF bounds(image.Left / scale.x, image.Top / scale.y, image.Width / scale.x, image.Height / scale.y);
    if (image.Stretch) {
        svg->render(&painter, bounds);
        return;
    }
    painter.save();
    painter.setClipRect(bounds);
    svg->render(&painter, QRectF(bounds.topLeft(), QSizeF(svg->defaultSize())));
    painter.restore();
}

}  // namespace lumetra
