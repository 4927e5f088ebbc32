#pragma once

#include <cstdint>

#include "platform/control.h"
#include "platform/printer.h"

namespace lumetra {

// Where an Image control's picture goes on the sheet, in device pixels, from its
// place in the printer's user scale: W and H are the scale's width and height
// rounded, HR and VR the printable size in pixels. The origin carries the sheet's
// margins (3.8 % across, 2.8 % down). Held in 32 bits, so no resolution overflows.
struct PicturePlacement {
    std::int32_t org_x = 0, org_y = 0, ext_x = 0, ext_y = 0;
    friend bool operator==(const PicturePlacement&, const PicturePlacement&) = default;
};
PicturePlacement picture_placement(float left, float top, float width, float height, std::int32_t W, std::int32_t H,
                                   std::int32_t HR, std::int32_t VR);
// Pictures other than the arrows and the logo are drawn 5 % larger, from their top left.
DevicePair enlarged_extent(std::int32_t ext_x, std::int32_t ext_y);
// The rectangle an enhanced picture is stretched over, in logical units: its height
// follows the horizontal factor HR / W and alone carries the 5 %.
LogicalRect enhanced_picture_bounds(float width, float height, std::int32_t W, std::int32_t HR);

// The pictures drawn at their own size rather than enlarged, and the arrows, which
// are stretched to their rectangle rather than kept in proportion.
struct SideViewPictures {
    const Image* imgArrow = nullptr;
    const Image* imgArrow_V = nullptr;
    const Image* Image3 = nullptr;
    const ControlArray<Image>* lm_m9444 = nullptr;
};

// A picture that carries its own window, played into the image's rectangle.
void print_metafile(Printer& printer, const Image& control, const SideViewPictures& known);
// A picture stretched over the image's rectangle.
void print_enh_metafile(Printer& printer, const Image& image, const SideViewPictures& known);

}  // namespace lumetra
