#include "qt/pictures.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "qt/qt_convert.h"

namespace lumetra {

QString picture_path(const std::string& resource_id)
{
    return QStringLiteral(":/pictures/") + to_qstring(resource_id) + QStringLiteral(".svg");
}

namespace {

QIcon icon_from(QSvgRenderer& renderer)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon application_icon()
{
    QSvgRenderer renderer(QStringLiteral(":/lumetra/lumetra.svg"));
    return renderer.isValid() ? icon_from(renderer) : QIcon();
}

PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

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
    QSvgRenderer* svg = renderer(resource_id);
    QIcon icon = svg ? icon_from(*svg) : QIcon();
    icons_.emplace(resource_id, icon);
    return icon;
}

}  // namespace lumetra
