#include "project/cp1252.h"

#include <array>
#include <cstdint>

#include "platform/basic.h"

namespace lumetra {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> high_block{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t code_point_of(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? high_block[byte - 0x80] : byte;
}

int byte_of(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < high_block.size(); ++i)
        if (high_block[i] == c) return static_cast<int>(0x80 + i);
    return '?';
}

// The next character of a UTF-8 text and the bytes it takes; an ill-formed
// sequence counts as one character that is not there (-1) of one byte.
std::pair<char32_t, std::size_t> next_code_point(std::string_view text, std::size_t at)
{
    constexpr char32_t invalid = 0xFFFFFFFF;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, lowest = 0x10000;
    } else {
        return {invalid, 1};
    }
    if (at + length > text.size()) return {invalid, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {invalid, 1};
        c = (c << 6) | (next & 0x3F);
    }
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {invalid, 1};
    return {c, length};
}

// The length of the run of plain ASCII from `at`, the same in both encodings.
std::size_t ascii_run(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
    return end - at;
}

}  // namespace

std::string cp1252_to_utf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t run = ascii_run(bytes, at);
        out.append(bytes.substr(at, run));
        at += run;
        if (at < bytes.size()) append_utf8(out, code_point_of(static_cast<unsigned char>(bytes[at++])));
    }
    return out;
}

std::string utf8_to_cp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t run = ascii_run(text, at);
        out.append(text.substr(at, run));
        at += run;
        if (at == text.size()) break;
        const auto [c, length] = next_code_point(text, at);
        out += static_cast<char>(byte_of(c));
        at += length;
    }
    return out;
}

}  // namespace lumetra
