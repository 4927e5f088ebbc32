/*
 * Finds SVG pictures among the Qt resources by id and keeps what was made from them: parsed
 * renderers, icons and finished pixmaps. Pixmaps are drawn through the shared renderers, while an
 * icon has an engine that reads its picture itself when first drawn. Missing pictures are
 * remembered too, so that the lookup and its warning are not repeated. Only the pixmap store has a
 * size limit.
 */
#include "qt/pictures.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <memory>

#include "qt/qt_convert.h"

namespace lumetra {

QString picture_path(const std::string& resource_id)
{
    return QStringLiteral(":/pictures/") + to_qstring(resource_id) + QStringLiteral(".svg");
}

namespace {

constexpr int icon_sides[] = {16, 24, 32, 48, 64, 128};

// An icon drawn from its picture at the size asked for, when first asked (the
// picture is read then too); the window system asks only for the sizes it shows.
class PictureIconEngine : public QIconEngine {
public:
    // The implicit copy made by clone() shares this state, so a size drawn for one copy is ready
    // for all of them.
    explicit PictureIconEngine(const QString& path) : drawn_(std::make_shared<Drawn>()) { drawn_->path = path; }

    QIconEngine* clone() const override { return new PictureIconEngine(*this); }
    // Made only for a picture that is there; reading it is left until it shows.
    bool isNull() override { return false; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : icon_sides) sizes.push_back(QSize(side, side));
        return sizes;
    }
    // Icons are square, by the shorter side: a request for 48 by 32 gives 32 by 32.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize side = actualSize(size, mode, state);
        if (side.isEmpty()) return {};
        // The side alone is the key, since mode and state do not change the drawing.
        auto it = drawn_->pixmaps.find(side.width());
        if (it != drawn_->pixmaps.end()) return it->second;
        if (!drawn_->renderer) drawn_->renderer = std::make_unique<QSvgRenderer>(drawn_->path);
        // The renderer is kept even when invalid, so a broken picture is not read again at each
        // request.
        if (!drawn_->renderer->isValid()) return {};
        QPixmap picture(side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawn_->renderer->render(&painter);
        painter.end();
        return drawn_->pixmaps.emplace(side.width(), picture).first->second;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    // Shared by the copies Qt makes of the icon.
    struct Drawn {
        QString path;
        std::unique_ptr<QSvgRenderer> renderer;
        std::map<int, QPixmap> pixmaps;
    };
    std::shared_ptr<Drawn> drawn_;
};

// 16 MiB, at four bytes a pixel: four pixmaps of 1024 by 1024 fit exactly.
constexpr qint64 pixmap_budget_bytes = 16 << 20;

// Whole numbers make keys that match despite tiny rounding differences: 10.25 and 10.251 both
// become 656.
int sixty_fourths(double pixels)
{
    return static_cast<int>(std::lround(pixels * 64));
}

}  // namespace

QIcon application_icon()
{
    // The icon takes ownership of the engine.
    return QIcon(new PictureIconEngine(QStringLiteral(":/lumetra/lumetra.svg")));
}

// Both are defined here because destroying the unique_ptrs in renderers_ needs the complete
// QSvgRenderer.
PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

// The cache keeps ownership of the result. An empty id gives null without a warning; a missing or
// unreadable picture is stored as null and warned about once.
QSvgRenderer* PictureCache::renderer(const std::string& resource_id)
{
    if (resource_id.empty()) return nullptr;
    auto it = renderers_.find(resource_id);
    if (it == renderers_.end()) {
        std::unique_ptr<QSvgRenderer> renderer;
        const QString path = picture_path(resource_id);
        if (QFile::exists(path)) {
            renderer = std::make_unique<QSvgRenderer>(path);
            if (!renderer->isValid()) renderer.reset();
        }
        if (!renderer) qWarning("lumetra: no picture named \"%s\"", resource_id.c_str());
        it = renderers_.emplace(resource_id, std::move(renderer)).first;
    }
    return it->second.get();
}

QIcon PictureCache::icon(const std::string& resource_id)
{
    auto it = icons_.find(resource_id);
    if (it != icons_.end()) return it->second;
    QIcon icon;
    // Only the file's presence is tested here; otherwise a null icon is stored.
    if (QFile::exists(picture_path(resource_id))) icon = QIcon(new PictureIconEngine(picture_path(resource_id)));
    else qWarning("lumetra: no picture named \"%s\"", resource_id.c_str());
    icons_.emplace(resource_id, icon);
    return icon;
}

// The drawn and clip areas are in the pixmap's own pixels, and an empty clip means none.
// Everything that affects the pixels or their ratio is part of the key.
QPixmap PictureCache::pixmap(const std::string& resource_id, const QRectF& drawn, const QRectF& clip, const QSize& size,
                             qreal device_pixel_ratio)
{
    if (size.isEmpty()) return {};
    const PixmapKey key{resource_id,
                        {size.width(), size.height(), sixty_fourths(drawn.x()), sixty_fourths(drawn.y()),
                         sixty_fourths(drawn.width()), sixty_fourths(drawn.height()), sixty_fourths(clip.x()),
                         sixty_fourths(clip.y()), sixty_fourths(clip.width()), sixty_fourths(clip.height()),
                         sixty_fourths(device_pixel_ratio)}};
    auto it = pixmaps_.find(key);
    if (it != pixmaps_.end()) return it->second;
    QSvgRenderer* svg = renderer(resource_id);
    if (!svg) return {};
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (!clip.isEmpty()) painter.setClipRect(clip);
    svg->render(&painter, drawn);
    painter.end();
    // Set only after painting; earlier it would scale the painter's coordinates.
    picture.setDevicePixelRatio(device_pixel_ratio);
    // Pictures that keep changing size start the store afresh rather than fill memory.
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    // A pixmap larger than the whole budget is still stored, and the next new one then clears it
    // out. Callers hold their own copies, so clearing does not affect them.
    if (pixmap_bytes_ + bytes > pixmap_budget_bytes) drop_pixmaps();
    pixmap_bytes_ += bytes;
    return pixmaps_.emplace(key, picture).first->second;
}

// The byte count must be reset along with the store, as it is the sum of what the store holds.
void PictureCache::drop_pixmaps()
{
    pixmaps_.clear();
    pixmap_bytes_ = 0;
}

}  // namespace lumetra
