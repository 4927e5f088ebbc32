#pragma once

#include <QPainter>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/desktop.h"
#include "qt/print_device.h"

namespace lumetra {

class PictureCache;

// The printer the program draws on: one of the system's printers, or "PDF", which
// prints to a file. A document starts with its first drawing call; several
// documents printed to one file name go to "name-2.pdf", "name-3.pdf" and on.
// Without a device (the printing module could not be loaded) there is only "PDF",
// and every document fails with the printer's error.
class QtPrinter : public Printer {
public:
    static constexpr const char* pdf_printer = "PDF";

    QtPrinter(PictureCache& pictures, const QString& pdf_path, bool pdf_only, std::unique_ptr<PrintDevice> device);
    ~QtPrinter() override;

    // The installed printers, "PDF" last.
    QStringList names() const;
    // The file that "PDF" prints to; the next document is the first to that name.
    void set_pdf_file(const QString& path);
    QString pdf_file() const { return pdf_path_; }
    // Null without the printing module.
    PrintDevice* device() { return device_.get(); }

    void select_printer(const std::string& device_name) override;
    std::string DeviceName() override;
    std::string DriverName() override;
    std::string Port() override;
    std::int16_t Orientation() override;
    void set_Orientation(std::int16_t orientation) override;
    std::int16_t ColorMode() override;
    void set_ColorMode(std::int16_t mode) override;

protected:
    std::int32_t printable_width_px() override;
    std::int32_t printable_height_px() override;
    double dots_per_inch() override;
    SizePx device_text_size(const std::string& text) override;
    void device_line(float x1, float y1, float x2, float y2) override;
    void device_box(float x1, float y1, float x2, float y2) override;
    void device_point(float x, float y) override;
    void device_text(float x, float y, const std::string& text) override;
    void device_picture(const std::string& resource, double x, double y, double width, double height, bool keep_aspect) override;
    void device_new_page() override;
    void device_end_doc() override;

private:
    // Starts the document when none is open; a printer that cannot start one raises an error.
    void begin();
    QPointF map(float x, float y);
    QPen pen();
    const QFont& font();
    void use_pdf(const QString& path);
    const QSizeF& paint_size_px();

    // What does not change from call to call: the sheet's size, the font, the
    // sizes of the texts measured, by font (the same captions come back on every sheet).
    QSizeF paint_size_;
    std::string font_name_;
    float font_size_ = 0;
    QFont font_;
    double font_ascent_ = 0;
    std::unordered_map<std::string, SizePx> text_sizes_;

    PictureCache* pictures_;
    std::unique_ptr<PrintDevice> device_;
    QPainter painter_;
    bool pdf_only_;
    QString pdf_path_;
    int documents_to_file_ = 0;
};

}  // namespace lumetra
