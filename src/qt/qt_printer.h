#pragma once

#include <QPainter>
#include <QPrinter>
#include <QString>

#include "platform/desktop.h"

namespace lumetra {

class PictureCache;

// The printer the program draws on: a real printer, or a PDF file when there is
// none (or when asked to). A document starts with its first drawing call.
class QtPrinter : public Printer {
public:
    QtPrinter(PictureCache& pictures, const QString& pdf_path, bool pdf_only);
    ~QtPrinter() override;

    QPrinter& device() { return printer_; }

    void set_landscape(bool landscape) override;
    void set_monochrome(bool monochrome) override;
    void set_scale(float left, float top, float width, float height) override;
    void line(float x1, float y1, float x2, float y2, Color color, int width_px, LineStyle style) override;
    void box(float x1, float y1, float x2, float y2, Color color, bool filled) override;
    void text(float x, float y, const std::string& text, const Font& font, Color color, bool transparent) override;
    void picture(const std::string& resource, float x, float y, float width, float height) override;
    SizeTwips measure_text(const std::string& text, const Font& font) override;
    float page_width() override;
    float page_height() override;
    void new_page() override;
    void end_doc() override;
    void kill_doc() override;

    // Pages drawn in the current document.
    int pages() const { return pages_; }

private:
    bool begin();
    QRectF paint_rect_px();
    QPointF map(float x, float y);
    double px_per_unit_x();
    double px_per_unit_y();

    PictureCache* pictures_;
    QPrinter printer_;
    QPainter painter_;
    bool scaled_ = false;
    float scale_left_ = 0, scale_top_ = 0, scale_width_ = 1, scale_height_ = 1;
    int pages_ = 0;
};

}  // namespace lumetra
