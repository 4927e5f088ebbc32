/*
 * Plays the pictures of Image controls onto the printer through a temporary mapping of logical to
 * device units. Both print functions lead to play, which gets the target rectangle from
 * picture_placement, decides between own size and enlargement, and plays the picture as its kind
 * requires. Map mode, origins and extents are shared printer state: play keeps what each setter
 * returns and puts it back, so later drawing finds the mapping it had before.
 */
#include "printing/metafile_pictures.h"

namespace lumetra {

namespace {
constexpr double enlargement = 1.05;

// Goes by address: another control showing the same picture is not an arrow here.
bool is_arrow(const Image& image, const SideViewPictures& known)
{
    return &image == known.imgArrow || &image == known.imgArrow_V;
}

bool same_picture(const Image& image, const Image* other)
{
    return other && image.Picture == other->Picture;
}

// Goes by address too; a null array has no members.
bool in_array(const Image& image, const ControlArray<Image>* array)
{
    if (!array) return false;
    bool found = false;
    array->for_each([&](int, const Image& item) { found = found || &item == &image; });
    return found;
}

enum class PictureKind { own_window, enhanced };

void play(Printer& printer, const Image& image, const SideViewPictures& known, PictureKind kind)
{
    const std::int16_t saved_mode = printer.set_map_mode(is_arrow(image, known) ? map_modes::anisotropic : map_modes::isotropic);
    const std::int32_t W = to_int32_checked(printer.ScaleWidth());
    const std::int32_t H = to_int32_checked(printer.ScaleHeight());
    const std::int32_t HR = printer.horizontal_resolution();
    const std::int32_t VR = printer.vertical_resolution();
    const PicturePlacement at = picture_placement(image.Left, image.Top, image.Width, image.Height, W, H, HR, VR);

    const DevicePair saved_window_org = printer.set_window_origin(0, 0);
    const DevicePair saved_window_ext = printer.set_window_extent(at.ext_x, at.ext_y);
    const DevicePair saved_viewport_org = printer.set_viewport_origin(at.org_x, at.org_y);
    // The window extent stays unenlarged, so the viewport extent alone sets the scale: 400 over
    // 400 is own size, 420 over 400 adds the 5 %. Own-window pictures are matched by picture,
    // while arrows and array items of the enhanced kind are matched by control.
    const bool own_size = kind == PictureKind::own_window
                              ? same_picture(image, known.imgArrow) || same_picture(image, known.imgArrow_V) || same_picture(image, known.Image3)
                              : same_picture(image, known.Image3) || is_arrow(image, known) || in_array(image, known.lm_m9444);
    const DevicePair viewport = own_size ? DevicePair{at.ext_x, at.ext_y} : enlarged_extent(at.ext_x, at.ext_y);
    const DevicePair saved_viewport_ext = printer.set_viewport_extent(viewport.x, viewport.y);

    if (kind == PictureKind::own_window) printer.play_picture(image.Picture);
    else printer.play_enhanced_picture(image.Picture, enhanced_picture_bounds(image.Width, image.Height, W, HR));

    // The mode goes back last: fixed map modes ignore extents, so these are restored while the
    // stretchable mode is still on.
    printer.set_window_origin(saved_window_org.x, saved_window_org.y);
    printer.set_window_extent(saved_window_ext.x, saved_window_ext.y);
    printer.set_viewport_origin(saved_viewport_org.x, saved_viewport_org.y);
    printer.set_viewport_extent(saved_viewport_ext.x, saved_viewport_ext.y);
    printer.set_map_mode(saved_mode);
}
}  // namespace

// W and H are divisors and must not be zero. Left 1000 with W 10000 and HR 3000 gives 300 plus a
// margin of 114, so 414; extents carry no margin.
PicturePlacement picture_placement(float left, float top, float width, float height, std::int32_t W, std::int32_t H,
                                   std::int32_t HR, std::int32_t VR)
{
    // The ratios are single precision, the margins double.
    const float hr = static_cast<float>(HR), vr = static_cast<float>(VR);
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    PicturePlacement out;
    out.org_x = to_int32_checked(static_cast<double>(hr * (left / w)) + 0.038 * HR);
    out.org_y = to_int32_checked(static_cast<double>(vr * (top / h)) + 0.028 * VR);
    out.ext_x = to_int32_checked(hr * (width / w));
    out.ext_y = to_int32_checked(vr * (height / h));
    return out;
}

DevicePair enlarged_extent(std::int32_t ext_x, std::int32_t ext_y)
{
    return {to_int32_checked(ext_x * enlargement), to_int32_checked(ext_y * enlargement)};
}

// Width 1000, height 2000, W 10000 and HR 3000 give a right edge of 300 and a bottom of 630.
LogicalRect enhanced_picture_bounds(float width, float height, std::int32_t W, std::int32_t HR)
{
    const float hr = static_cast<float>(HR), w = static_cast<float>(W);
    return {0, 5, to_int32_checked(hr * width / w), to_int32_checked(static_cast<double>(hr * height / w) * enlargement)};
}

void print_metafile(Printer& printer, const Image& control, const SideViewPictures& known)
{
    play(printer, control, known, PictureKind::own_window);
}

void print_enh_metafile(Printer& printer, const Image& image, const SideViewPictures& known)
{
    play(printer, image, known, PictureKind::enhanced);
}

}  // namespace lumetra
