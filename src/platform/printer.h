#pragma once

#include <cstdint>
#include <string>

#include "platform/basic.h"

namespace lumetra {

namespace draw_styles {
inline constexpr std::int16_t solid = 0, dash = 1, dot = 2, dash_dot = 3, dash_dot_dot = 4, transparent = 5, inside_solid = 6;
}
namespace fill_styles {
inline constexpr std::int16_t solid = 0, transparent = 1;
}
namespace orientations {
inline constexpr std::int16_t portrait = 1, landscape = 2;
}
namespace color_modes {
inline constexpr std::int16_t monochrome = 1, color = 2;
}
namespace background_modes {
inline constexpr std::int16_t transparent = 1, opaque = 2;
}
// How the device context maps logical units to device pixels.
namespace map_modes {
inline constexpr std::int16_t text = 1, isotropic = 7, anisotropic = 8;
}

struct DevicePair {
    std::int32_t x = 0, y = 0;
    friend bool operator==(const DevicePair&, const DevicePair&) = default;
};
struct LogicalRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const LogicalRect&, const LogicalRect&) = default;
};
struct SizePx {
    double width = 0, height = 0;
};

// The device context's mapping: logical units, as a picture is played in them, to
// device pixels.
struct DeviceMapping {
    std::int16_t map_mode = map_modes::text;
    DevicePair window_origin{0, 0}, window_extent{1, 1};
    DevicePair viewport_origin{0, 0}, viewport_extent{1, 1};
    friend bool operator==(const DeviceMapping&, const DeviceMapping&) = default;
};

// The current printer, as the program draws on it. Its settings stay in force until
// set again: across drawing calls, documents and print runs, and when another of
// the installed printers is made current. Coordinates are in the user scale
// (twips of the printable area until a scale is set); text is drawn in points,
// whatever the scale.
class Printer {
public:
    virtual ~Printer() = default;

    // Makes one of the installed printers (Desktop::printer_names) current.
    virtual void select_printer(const std::string& device_name) = 0;
    virtual std::string DeviceName() = 0;
    virtual std::string DriverName() = 0;
    virtual std::string Port() = 0;
    virtual std::int16_t Orientation() = 0;
    virtual void set_Orientation(std::int16_t orientation) = 0;
    virtual std::int16_t ColorMode() = 0;
    virtual void set_ColorMode(std::int16_t mode) = 0;

    Color ForeColor = colors::black;
    Color FillColor = colors::black;
    std::int16_t FillStyle = fill_styles::transparent;
    std::int16_t DrawWidth = 1;  // device pixels
    std::int16_t DrawStyle = draw_styles::solid;
    std::string FontName = "Arial";
    float FontSize = 10;  // points
    float CurrentX = 0, CurrentY = 0;

    // Transparent text is the device context's transparent background mode.
    bool FontTransparent() const { return background_mode_ == background_modes::transparent; }
    void set_FontTransparent(bool transparent);

    // Setting any of the four makes the scale a user scale; the others keep their values.
    float ScaleLeft();
    float ScaleTop();
    float ScaleWidth();
    float ScaleHeight();
    void set_ScaleLeft(float value);
    void set_ScaleTop(float value);
    void set_ScaleWidth(float value);
    void set_ScaleHeight(float value);

    // The size of a text with the current font, in the user scale.
    float TextWidth(const std::string& text);
    float TextHeight(const std::string& text);

    // A segment in ForeColor with DrawWidth and DrawStyle; the current point moves to its end.
    void Line(float x1, float y1, float x2, float y2);
    // A box from a corner, outlined in ForeColor and filled with FillColor when
    // FillStyle is solid; the current point moves to the opposite corner.
    void Box(float x, float y, float width, float height);
    // A single point in ForeColor, DrawWidth wide; the current point moves there.
    void PSet(float x, float y);
    // A text with its top left at the current point; the current point moves to the next line.
    void Print(const std::string& text);
    // The first drawing call of a document starts it.
    void NewPage();
    void EndDoc();

    // The device context.
    std::int32_t horizontal_resolution() { return printable_width_px(); }  // printable width, device pixels
    std::int32_t vertical_resolution() { return printable_height_px(); }
    std::int16_t background_mode() const { return background_mode_; }
    // Each setter returns the previous value.
    std::int16_t set_background_mode(std::int16_t mode);
    std::int16_t set_map_mode(std::int16_t mode);
    DevicePair set_window_origin(std::int32_t x, std::int32_t y);
    DevicePair set_window_extent(std::int32_t x, std::int32_t y);
    DevicePair set_viewport_origin(std::int32_t x, std::int32_t y);
    DevicePair set_viewport_extent(std::int32_t x, std::int32_t y);
    const DeviceMapping& mapping() const { return mapping_; }
    // A picture that carries its own window: it fills the viewport (keeping its
    // proportions in the isotropic mode).
    void play_picture(const std::string& resource);
    // A picture stretched over a rectangle in logical units.
    void play_enhanced_picture(const std::string& resource, const LogicalRect& bounds);

    // User scale to device pixels, from the top left of the printable area.
    double device_x(float x);
    double device_y(float y);

protected:
    // What the devices do; the settings above are read from the printer.
    virtual std::int32_t printable_width_px() = 0;
    virtual std::int32_t printable_height_px() = 0;
    virtual double dots_per_inch() = 0;
    virtual SizePx device_text_size(const std::string& text) = 0;
    virtual void device_line(float x1, float y1, float x2, float y2) = 0;
    virtual void device_box(float x1, float y1, float x2, float y2) = 0;
    virtual void device_point(float x, float y) = 0;
    virtual void device_text(float x, float y, const std::string& text) = 0;
    // A picture in device pixels.
    virtual void device_picture(const std::string& resource, double x, double y, double width, double height, bool keep_aspect) = 0;
    virtual void device_new_page() = 0;
    virtual void device_end_doc() = 0;

private:
    void use_user_scale();
    bool user_scale_ = false;
    float scale_left_ = 0, scale_top_ = 0, scale_width_ = 0, scale_height_ = 0;
    std::int16_t background_mode_ = background_modes::transparent;
    DeviceMapping mapping_;
};

// The name of copy n (from 2) of a document printed to one file: "out.pdf" -> "out-2.pdf".
std::string numbered_copy_name(const std::string& path, int n);

}  // namespace lumetra
