/*
 * Writes a project file's bytes by hand, so the codec can be checked against a layout that doesn't
 * come from its own encoder. Calls append to one string and return the same object, so they chain,
 * and their order is the order in the file: page count, pages, trailer. Nothing checks that the
 * parts agree, which lets a test write a false count or length.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lumetra::testing {

// A project file written out by hand, field by field.
class FileBytes {
public:
    std::string bytes;
    FileBytes& raw(std::initializer_list<int> values)
    {
        for (int v : values) bytes += static_cast<char>(v);
        return *this;
    }
    FileBytes& int16(std::int16_t v)
    {
        const auto u = static_cast<std::uint16_t>(v);
        // Low byte first. The unsigned copy keeps the shift free of sign bits, so -1 gives FF FF.
        return raw({u & 0xFF, u >> 8});
    }
    FileBytes& float32(float v)
    {
        const auto u = std::bit_cast<std::uint32_t>(v);
        return raw({static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF),
                    static_cast<int>(u >> 24)});
    }
    // A text as the file holds it: its length, then its single bytes.
    FileBytes& text(std::string_view single_bytes)
    {
        int16(static_cast<std::int16_t>(single_bytes.size()));
        bytes += single_bytes;
        return *this;
    }
    struct Fields {
        float width = 0, aspect = 0;
        std::int16_t model_code = 0, position = 0;
        float angle = 0;
        std::int16_t display_unit = 0, height_unit = 0, width_unit = 0, diagonal_unit = 0;
        std::int16_t input_signal = 0, throw_point = 0, sxga_choice = 0;
    };
    FileBytes& fields(const Fields& f)
    {
        float32(f.width).float32(f.aspect).int16(f.model_code).int16(f.position).float32(f.angle);
        int16(f.display_unit).int16(f.height_unit).int16(f.width_unit).int16(f.diagonal_unit);
        return int16(f.input_signal).int16(f.throw_point).int16(f.sxga_choice);
    }
    // A page with nine texts and its fields.
    FileBytes& page(std::initializer_list<std::string_view> texts, const Fields& f)
    {
        for (std::string_view t : texts) text(t);
        // Each absent text becomes a zero length, so a page without texts takes 9 * 2 + 30 = 48
        // bytes.
        for (std::size_t i = texts.size(); i < 9; ++i) text("");
        return fields(f);
    }
};

}  // namespace lumetra::testing
