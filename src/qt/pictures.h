#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

class QSvgRenderer;

namespace lumetra {

// The program's pictures are the SVG files of src/resources, compiled in under
// ":/pictures/" and named by their file stem.
QString picture_path(const std::string& resource_id);
// The program's own icon, used where a window names none. Each size is drawn when
// something first shows it, and once.
QIcon application_icon();

class PictureCache {
public:
    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // nullptr when there is no such picture.
    QSvgRenderer* renderer(const std::string& resource_id);
    QIcon icon(const std::string& resource_id);
    // The picture drawn into `drawn`, cut to `clip` unless that is empty (device
    // pixels from the pixmap's top left), on a transparent pixmap of `size` device
    // pixels; kept for the next paint at the same place and size. Null when there is
    // no such picture.
    QPixmap pixmap(const std::string& resource_id, const QRectF& drawn, const QRectF& clip, const QSize& size,
                   qreal device_pixel_ratio);
    // Lets go of the pixmaps (a window went out of sight); they are drawn again when needed.
    void drop_pixmaps();

private:
    // The picture, then its pixmap's size, where it is drawn and cut and the pixel
    // ratio, in 1/64 pixels.
    using PixmapKey = std::pair<std::string, std::array<int, 11>>;

    std::map<std::string, std::unique_ptr<QSvgRenderer>> renderers_;
    std::map<std::string, QIcon> icons_;
    std::map<PixmapKey, QPixmap> pixmaps_;
    qint64 pixmap_bytes_ = 0;
};

}  // namespace lumetra
