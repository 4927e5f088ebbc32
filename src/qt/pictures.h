#pragma once

#include <QIcon>
#include <QString>
#include <map>
#include <memory>
#include <string>

class QSvgRenderer;

namespace lumetra {

// The program's pictures are the SVG files of src/resources, compiled in under
// ":/pictures/" and named by their file stem.
QString picture_path(const std::string& resource_id);
// The program's own icon, used where a window names none.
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

private:
    std::map<std::string, std::unique_ptr<QSvgRenderer>> renderers_;
    std::map<std::string, QIcon> icons_;
};

}  // namespace lumetra
