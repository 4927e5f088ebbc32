/*
 * Turns a project into the bytes of its file and back. encode_project appends the page count, each
 * page and the trailer to one Writer; decode_project walks a Reader over the same layout, so the
 * order of fields in the two functions must be changed together. Both give nothing at the first
 * part that does not fit, and no half-built result leaves them.
 */
#include "project/project_codec.h"

#include <bit>
#include <limits>

#include "project/cp1252.h"

namespace lumetra {

namespace {

class Writer {
public:
    std::string bytes;
    // Low byte first: 300 (0x012C) is stored as 2C 01, and -1 as FF FF.
    void int16(std::int16_t value)
    {
        const auto u = static_cast<std::uint16_t>(value);
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    void float32(float value)
    {
        const auto u = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((u >> shift) & 0xFF);
    }
    // False when the text is too long for its length field.
    bool text(std::string_view utf8)
    {
        // The length counts the converted bytes, not the UTF-8 ones: "é" is two bytes in memory
        // and one in the file.
        const std::string single_bytes = utf8_to_cp1252(utf8);
        if (single_bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) return false;
        int16(static_cast<std::int16_t>(single_bytes.size()));
        bytes += single_bytes;
        return true;
    }
};

// Reads forward through bytes it does not own, so they must outlive it. at_ never passes the end,
// which keeps the unsigned subtraction in left() from wrapping.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::size_t left() const { return bytes_.size() - at_; }
    std::optional<std::int16_t> int16()
    {
        if (left() < 2) return std::nullopt;
        const auto u = static_cast<std::uint16_t>(byte(0) | (byte(1) << 8));
        at_ += 2;
        return static_cast<std::int16_t>(u);
    }
    // Only called with the page's 30 field bytes known to be there.
    float float32()
    {
        std::uint32_t u = 0;
        // Starts at the highest byte so that the first one ends lowest: 00 00 80 3F becomes
        // 0x3F800000, which is 1.0.
        for (int i = 3; i >= 0; --i) u = (u << 8) | byte(static_cast<std::size_t>(i));
        at_ += 4;
        return std::bit_cast<float>(u);
    }
    // Dereferences without a test, so two bytes must be known to be left.
    std::int16_t int16_known() { return *int16(); }
    std::optional<std::string> text()
    {
        const auto length = int16();
        // Length 0 is valid and gives an empty text.
        if (!length || *length < 0 || static_cast<std::size_t>(*length) > left()) return std::nullopt;
        std::string utf8 = cp1252_to_utf8(bytes_.substr(at_, static_cast<std::size_t>(*length)));
        at_ += static_cast<std::size_t>(*length);
        return utf8;
    }

private:
    // No bounds check here; callers compare with left() first. The unsigned cast keeps a byte such
    // as 0xFF from spreading sign bits over its neighbours.
    std::uint32_t byte(std::size_t offset) const { return static_cast<unsigned char>(bytes_[at_ + offset]); }
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::string> encode_project(std::span<const PageRecord> pages_from_1, std::string_view trailer)
{
    Writer w;
    w.bytes.reserve(4 + pages_from_1.size() * 2048);
    w.int16(static_cast<std::int16_t>(pages_from_1.size()));
    for (const PageRecord& page : pages_from_1) {
        for (const std::string& text : page.texts)
            if (!w.text(text)) return std::nullopt;
        // File order: the four units stand display, height, width, diagonal.
        w.float32(page.screen_width);
        w.float32(page.aspect_ratio);
        w.int16(page.model_code);
        w.int16(page.position_mode);
        w.float32(page.throw_angle);
        w.int16(page.display_unit);
        w.int16(page.height_unit);
        w.int16(page.width_unit);
        w.int16(page.diagonal_unit);
        w.int16(page.input_signal);
        w.int16(page.throw_point);
        w.int16(page.sxga_choice);
    }
    if (!w.text(trailer)) return std::nullopt;
    // A member is not moved by a plain return, so the move saves copying the whole buffer.
    return std::move(w.bytes);
}

std::optional<ProjectFile> decode_project(std::string_view bytes)
{
    Reader r(bytes);
    const auto count = r.int16();
    if (!count || *count < 1 || *count > max_pages) return std::nullopt;
    ProjectFile project;
    // One element more than the count, since element 0 holds no page: 3 pages give 4 elements, and
    // page_count() gives 3 again.
    project.pages.resize(static_cast<std::size_t>(*count) + 1);
    for (std::size_t k = 1; k < project.pages.size(); ++k) {
        PageRecord& page = project.pages[k];
        for (std::string& text : page.texts) {
            auto read = r.text();
            if (!read) return std::nullopt;
            text = std::move(*read);
        }
        // This one check covers the unchecked reads below: three floats (12 bytes) and nine int16
        // values (18 bytes). A field added there must also raise page_fields_bytes.
        if (r.left() < page_fields_bytes) return std::nullopt;
        page.screen_width = r.float32();
        page.aspect_ratio = r.float32();
        page.model_code = r.int16_known();
        page.position_mode = r.int16_known();
        page.throw_angle = r.float32();
        page.display_unit = r.int16_known();
        page.height_unit = r.int16_known();
        page.width_unit = r.int16_known();
        page.diagonal_unit = r.int16_known();
        page.input_signal = r.int16_known();
        page.throw_point = r.int16_known();
        page.sxga_choice = r.int16_known();
    }
    auto trailer = r.text();
    if (!trailer) return std::nullopt;
    project.trailer = std::move(*trailer);
    return project;
}

}  // namespace lumetra
