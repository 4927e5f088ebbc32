/*
 * Checks the project codec and its Windows-1252 conversion on byte strings in memory, without a
 * window or a disk. The encoder is held to literal bytes and the decoder to hand-built ones, then
 * both are joined in round trips. The encoder takes just the real pages, while the decoder returns
 * them from index 1 behind an unused slot 0, so its result must lose that slot before it's encoded
 * again. Refusal is tested by an empty result from either function.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "project/cp1252.h"
#include "project/project_codec.h"
#include "project_bytes.h"

namespace lumetra::testing {
namespace {

std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a plain char above 0x7F may be negative, and the shift would then
    // index before the digits. 0xA0 gives "A0".
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::vector<PageRecord> one_page(const PageRecord& page = {}) { return {page}; }

TEST(ProjectCodec, OneEmptyPageIs52Bytes)
{
    FileBytes expected;
    expected.raw({0x01, 0x00});
    // Nine empty texts of two length bytes each, then 30 bytes of fixed fields. With the count and
    // the empty trailer that's 2 + 18 + 30 + 2 = 52.
    for (int i = 0; i < 18; ++i) expected.raw({0x00});
    for (int i = 0; i < 30; ++i) expected.raw({0x00});
    expected.raw({0x00, 0x00});
    const auto bytes = encode_project(one_page(), "");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 52u);
    EXPECT_EQ(hex(*bytes), hex(expected.bytes));

    const auto project = decode_project(expected.bytes);
    ASSERT_TRUE(project);
    EXPECT_EQ(project->page_count(), 1);
    EXPECT_EQ(project->pages[1], PageRecord{});
    EXPECT_EQ(project->trailer, "");
}

TEST(ProjectCodec, NumbersAreLittleEndianAndUnitsStandDisplayHeightWidthDiagonal)
{
    PageRecord page;
    page.texts[text_author] = "abc";
    page.screen_width = 80;
    page.aspect_ratio = 4.0f / 3.0f;
    page.model_code = -1;
    page.display_unit = 2;
    page.height_unit = 0;
    page.width_unit = 1;
    page.diagonal_unit = 2;
    const std::string bytes = *encode_project(one_page(page), "");
    // The fields start at 2 + 5 + 16 = 23. A text of another length would move them, as pages have
    // no fixed size.
    const std::size_t fields = 2 + 5 + 8 * 2;  // count, "abc" and eight empty texts
    EXPECT_EQ(hex(bytes.substr(2, 5)), "03 00 61 62 63");
    // 80.0f is 0x42A00000, so its bytes read 00 00 A0 42 from the lowest up.
    EXPECT_EQ(hex(bytes.substr(fields, 4)), "00 00 A0 42");
    EXPECT_EQ(hex(bytes.substr(fields + 4, 4)), "AB AA AA 3F");
    EXPECT_EQ(hex(bytes.substr(fields + 8, 2)), "FF FF");
    // Two floats, two 16-bit numbers and the angle come first: 8 + 4 + 4 = 16. Height 0 and width
    // 1 differ, so swapping them would show.
    EXPECT_EQ(hex(bytes.substr(fields + 16, 8)), "02 00 00 00 01 00 02 00");
}

TEST(ProjectCodec, EveryFieldComesBackBitForBit)
{
    std::vector<PageRecord> pages(3);
    // A NaN with a payload, a negative zero and an infinity: values that a detour through
    // arithmetic or text could change.
    const float odd_floats[] = {std::bit_cast<float>(0x7FC01234u), -0.0f, std::numeric_limits<float>::infinity()};
    for (std::size_t k = 0; k < pages.size(); ++k) {
        PageRecord& p = pages[k];
        for (std::size_t i = 0; i < 9; ++i) p.texts[i] = "page " + std::to_string(k) + " text " + std::to_string(i);
        p.screen_width = odd_floats[k];
        p.aspect_ratio = 1.7777778f;
        p.model_code = static_cast<std::int16_t>(-32768 + static_cast<int>(k));
        p.position_mode = 32767;
        p.throw_angle = -15.2f;
        p.width_unit = 1, p.height_unit = 2, p.diagonal_unit = 3, p.display_unit = 4;
        p.input_signal = -1, p.throw_point = 7, p.sxga_choice = -1;
    }
    const std::string bytes = *encode_project(pages, "trailer \xC3\xA9");
    const auto back = decode_project(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->page_count(), 3);
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const PageRecord& p = back->pages[k + 1];
        EXPECT_EQ(p.texts, pages[k].texts);
        // Compared as bits because a NaN doesn't equal itself, and -0.0f equals 0.0f even when the
        // sign is lost.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.screen_width), std::bit_cast<std::uint32_t>(pages[k].screen_width));
        EXPECT_EQ(p.model_code, pages[k].model_code);
        EXPECT_EQ(p.width_unit, 1);
        EXPECT_EQ(p.display_unit, 4);
        EXPECT_EQ(p.throw_point, 7);
    }
    EXPECT_EQ(back->trailer, "trailer \xC3\xA9");
    // Encoding the decoded pages again also covers the fields not compared one by one above.
    // subspan(1) drops slot 0, which would otherwise be written as a fourth page.
    EXPECT_EQ(*encode_project(std::span(back->pages).subspan(1), back->trailer), bytes);
}

TEST(ProjectCodec, BytesAfterTheTrailerAreIgnored)
{
    const std::string bytes = *encode_project(one_page(), "end");
    const auto plain = decode_project(bytes);
    const auto longer = decode_project(bytes + "more bytes\x01\x02");
    ASSERT_TRUE(plain && longer);
    EXPECT_EQ(longer->pages, plain->pages);
    EXPECT_EQ(longer->trailer, "end");
}

TEST(ProjectCodec, MalformedFilesAreRefused)
{
    FileBytes::Fields f;
    FileBytes valid;
    valid.int16(3);
    for (int k = 1; k <= 3; ++k) valid.page({"Author", "12-26-2026", "Title"}, f);
    valid.text("trailer");
    ASSERT_TRUE(decode_project(valid.bytes));
    // Each proper prefix must fail, from the empty file to one that lacks just the trailer's last
    // byte. The full file is accepted first, so the cut is what causes the refusal.
    for (std::size_t cut = 0; cut < valid.bytes.size(); ++cut)
        EXPECT_FALSE(decode_project(valid.bytes.substr(0, cut))) << "cut at " << cut;

    for (std::int16_t count : {0, 100, -1, 32767, -32768}) {
        std::string bytes = valid.bytes;
        // Only the two count bytes change and the three good pages stay behind them. -32768
        // becomes 00 80.
        bytes[0] = static_cast<char>(count & 0xFF);
        bytes[1] = static_cast<char>((count >> 8) & 0xFF);
        EXPECT_FALSE(decode_project(bytes)) << "count " << count;
    }
    // A text length that is negative, or more than the bytes left.
    for (std::int16_t length : {-1, -32768, 32767, 1000}) {
        FileBytes bad;
        bad.int16(1).int16(length).raw({'a', 'b'});
        EXPECT_FALSE(decode_project(bad.bytes)) << "text length " << length;
        FileBytes bad_trailer;
        // The page before it is complete, so the refusal can come only from the trailer's length.
        bad_trailer.int16(1).page({}, f).int16(length).raw({'x'});
        EXPECT_FALSE(decode_project(bad_trailer.bytes)) << "trailer length " << length;
    }
}

TEST(ProjectCodec, TextsHoldAtMost32767Bytes)
{
    PageRecord page;
    page.texts[text_notes] = std::string(32767, 'n');
    EXPECT_TRUE(encode_project(one_page(page), ""));
    // 32768 no longer fits the signed 16-bit length, and would read back as -32768.
    page.texts[text_notes] += 'n';
    EXPECT_FALSE(encode_project(one_page(page), ""));
    EXPECT_FALSE(encode_project(one_page(), std::string(32768, 't')));
    // The limit counts the file's single bytes, not the UTF-8 ones.
    page.texts[text_notes] = "";
    // 20000 e-acutes are 40000 bytes in UTF-8 but 20000 in the file, which is under the limit.
    for (int i = 0; i < 20000; ++i) page.texts[text_notes] += "\xC3\xA9";
    EXPECT_TRUE(encode_project(one_page(page), ""));
}

TEST(WindowsCodePage, EveryByteReadsAsOneCharacterAndBackAgain)
{
    std::string all;
    // This includes the zero byte and the five bytes Windows-1252 leaves unassigned, which must
    // survive the round trip too.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string text = cp1252_to_utf8(all);
    EXPECT_EQ(utf8_to_cp1252(text), all);
    EXPECT_EQ(cp1252_to_utf8("\x80\xE9\x96\x9F"), "\xE2\x82\xAC\xC3\xA9\xE2\x80\x93\xC5\xB8");  // euro, e-acute, en dash, Y-diaeresis
}

TEST(WindowsCodePage, WhatItLacksBecomesAQuestionMark)
{
    struct Case {
        const char* utf8;
        const char* single_bytes;
    };
    // A well-formed character without a counterpart gives one question mark however many bytes it
    // has, while the bytes of the over-long form and the surrogate give one each. The literal
    // after \xFF is split because b is a hex digit and would join the escape.
    const Case cases[] = {
        {"Caf\xC3\xA9", "Caf\xE9"},
        {"\xE6\x97\xA5 ok", "? ok"},            // a CJK character
        {"\xF0\x9F\x98\x80!", "?!"},            // outside the basic plane
        {"a\xFF" "b", "a?b"},                   // no UTF-8
        {"\xC3", "?"},                          // cut short
        {"\xE0\x80\xAF", "???"},                // over-long form
        {"\xED\xA0\x80", "???"},                // a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(utf8_to_cp1252(c.utf8), c.single_bytes) << c.utf8;
}

}  // namespace
}  // namespace lumetra::testing
