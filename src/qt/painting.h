#pragma once

#include <QPainter>
#include <QPen>
#include <QRectF>

#include "platform/control.h"

namespace lumetra {

class PictureCache;

struct TwipsPerPixel {
    double x = 15, y = 15;
};

// A pen of the given width in pixels; a dashed or dotted style is drawn solid when
// the pen is wider than one pixel, as the desktop's own pens are.
QPen line_pen(Color color, double width_px, LineStyle style);

// Where a control lies in the pixel coordinates of its container, unrounded.
QRectF pixel_area(const Control& control, TwipsPerPixel scale);
// Whether a control's place and size (a line's ends) can be rounded to pixels: finite,
// and far enough inside the int range for a margin and a denser screen. One that
// cannot is neither painted nor given to a widget.
bool paintable(const Control& control, TwipsPerPixel scale);
// Lines, shapes and images are drawn in the pixel coordinates of their container.
void paint_line(QPainter& painter, const Line& line, TwipsPerPixel scale);
void paint_shape(QPainter& painter, const Shape& shape, TwipsPerPixel scale);
void paint_image(QPainter& painter, const Image& image, PictureCache& pictures, TwipsPerPixel scale);
// The pixels a line, shape or image may touch, a little more rather than less; none
// for one that is not paintable.
QRect painted_area(const Control& control, TwipsPerPixel scale);

}  // namespace lumetra
