/*
 * Turns drawing calls into calls on the device functions a derived printer supplies, and keeps the
 * current point up to date. Two coordinate systems live side by side. Lines, boxes, points and
 * text use the user scale and pass their coordinates on unconverted, with device_x and device_y
 * there to convert them. Pictures use the device mapping of window and viewport instead and ignore
 * the scale.
 */
#include "platform/printer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/error.h"

namespace lumetra {

namespace {
constexpr double twips_per_inch = 1440;

// Widths and heights of the scale are divisors in device_x and device_y. The setters call this
// first, so a refused value leaves the scale as it was; negative values pass.
void refuse_zero_extent(float value)
{
    if (value == 0) throw RaisedError(error_numbers::invalid_property_value, "Invalid property value");
}
}  // namespace

void Printer::set_FontTransparent(bool transparent)
{
    background_mode_ = transparent ? background_modes::transparent : background_modes::opaque;
}

void Printer::use_user_scale()
{
    if (user_scale_) return;
    // Copies the default scale so the values not being set keep their meaning. The flag must go up
    // last: once it is set, the getters return these fields, which still hold zeros.
    scale_left_ = ScaleLeft();
    scale_top_ = ScaleTop();
    scale_width_ = ScaleWidth();
    scale_height_ = ScaleHeight();
    user_scale_ = true;
}

float Printer::ScaleLeft() { return user_scale_ ? scale_left_ : 0.0f; }
float Printer::ScaleTop() { return user_scale_ ? scale_top_ : 0.0f; }

float Printer::ScaleWidth()
{
    if (user_scale_) return scale_width_;
    // 4800 pixels at 600 dots per inch give 4800 * 1440 / 600 = 11520 twips.
    return static_cast<float>(printable_width_px() * twips_per_inch / dots_per_inch());
}

float Printer::ScaleHeight()
{
    if (user_scale_) return scale_height_;
    return static_cast<float>(printable_height_px() * twips_per_inch / dots_per_inch());
}

void Printer::set_ScaleLeft(float value)
{
    use_user_scale();
    scale_left_ = value;
}

void Printer::set_ScaleTop(float value)
{
    use_user_scale();
    scale_top_ = value;
}

void Printer::set_ScaleWidth(float value)
{
    refuse_zero_extent(value);
    use_user_scale();
    scale_width_ = value;
}

void Printer::set_ScaleHeight(float value)
{
    refuse_zero_extent(value);
    use_user_scale();
    scale_height_ = value;
}

double Printer::device_x(float x)
{
    // With ScaleLeft 100, ScaleWidth 200 and 4800 printable pixels, x = 150 lands at 50 * 4800 /
    // 200 = 1200.
    return (static_cast<double>(x) - ScaleLeft()) * printable_width_px() / ScaleWidth();
}

double Printer::device_y(float y)
{
    return (static_cast<double>(y) - ScaleTop()) * printable_height_px() / ScaleHeight();
}

float Printer::TextWidth(const std::string& text)
{
    // The reverse conversion, from pixels to user units, so the result changes with the scale
    // while the drawn text does not.
    return static_cast<float>(device_text_size(text).width * ScaleWidth() / printable_width_px());
}

float Printer::TextHeight(const std::string& text)
{
    return static_cast<float>(device_text_size(text).height * ScaleHeight() / printable_height_px());
}

void Printer::Line(float x1, float y1, float x2, float y2)
{
    device_line(x1, y1, x2, y2);
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::Box(float x, float y, float width, float height)
{
    // The device takes two corners, not a corner and a size.
    device_box(x, y, x + width, y + height);
    CurrentX = x + width;
    CurrentY = y + height;
}

void Printer::PSet(float x, float y)
{
    device_point(x, y);
    CurrentX = x;
    CurrentY = y;
}

void Printer::Print(const std::string& text)
{
    // Measured for an empty text too, which draws nothing but still moves down by the height the
    // device reports.
    const float height = TextHeight(text);
    if (!text.empty()) device_text(CurrentX, CurrentY, text);
    // Back to the left edge of the scale, not to where this text began.
    CurrentX = ScaleLeft();
    CurrentY += height;
}

void Printer::NewPage() { device_new_page(); }
void Printer::EndDoc() { device_end_doc(); }

std::int16_t Printer::set_background_mode(std::int16_t mode)
{
    const std::int16_t previous = background_mode_;
    background_mode_ = mode;
    return previous;
}

std::int16_t Printer::set_map_mode(std::int16_t mode)
{
    return std::exchange(mapping_.map_mode, mode);
}

DevicePair Printer::set_window_origin(std::int32_t x, std::int32_t y) { return std::exchange(mapping_.window_origin, {x, y}); }
DevicePair Printer::set_window_extent(std::int32_t x, std::int32_t y) { return std::exchange(mapping_.window_extent, {x, y}); }
DevicePair Printer::set_viewport_origin(std::int32_t x, std::int32_t y) { return std::exchange(mapping_.viewport_origin, {x, y}); }
DevicePair Printer::set_viewport_extent(std::int32_t x, std::int32_t y) { return std::exchange(mapping_.viewport_extent, {x, y}); }

void Printer::play_picture(const std::string& resource)
{
    // The window origin and extent play no part here, as the picture brings its own window.
    const DeviceMapping& m = mapping_;
    double x = m.viewport_origin.x, y = m.viewport_origin.y;
    double w = m.viewport_extent.x, h = m.viewport_extent.y;
    // A negative extent reaches back from the origin: x = 100 with w = -40 becomes x = 60 with w =
    // 40.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    device_picture(resource, x, y, w, h, m.map_mode == map_modes::isotropic);
}

void Printer::play_enhanced_picture(const std::string& resource, const LogicalRect& bounds)
{
    const DeviceMapping& m = mapping_;
    double sx = 1, sy = 1;
    // The text mode keeps one unit to one pixel, and so does a zero window extent, which could not
    // be divided by.
    if (m.map_mode != map_modes::text && m.window_extent.x != 0 && m.window_extent.y != 0) {
        sx = static_cast<double>(m.viewport_extent.x) / m.window_extent.x;
        sy = static_cast<double>(m.viewport_extent.y) / m.window_extent.y;
        if (m.map_mode == map_modes::isotropic) {
            // One unit is as long across as down: the larger factor gives way.
            const double s = std::min(std::abs(sx), std::abs(sy));
            // The smaller size is used on both axes but each keeps its direction: 2 and -0.5
            // become 0.5 and -0.5.
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
    }
    // The window origin lands on the viewport origin. With origins 10 and 100 and a factor of 2,
    // logical 15 goes to 110.
    const auto to_x = [&](std::int32_t lx) { return m.viewport_origin.x + (lx - m.window_origin.x) * sx; };
    const auto to_y = [&](std::int32_t ly) { return m.viewport_origin.y + (ly - m.window_origin.y) * sy; };
    const double x1 = to_x(bounds.left), x2 = to_x(bounds.right);
    const double y1 = to_y(bounds.top), y2 = to_y(bounds.bottom);
    // A negative factor swaps the corners, hence min and abs. Proportions are already in the
    // factors, so the device is not asked to keep them.
    device_picture(resource, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1), false);
}

std::string numbered_copy_name(const std::string& path, int n)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // A dot in a folder name does not count, nor one right after the last slash: "a.b/out" becomes
    // "a.b/out-2" and "docs/.cfg" becomes "docs/.cfg-2".
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string suffix = "-" + std::to_string(n);
    if (!has_extension) return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

}  // namespace lumetra
