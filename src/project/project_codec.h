#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "project/page_record.h"

namespace lumetra {

// A project as it stands in a file: its pages (element 0 holds no page) and the
// trailer text after them. Texts are UTF-8 here and Windows-1252 in the file.
struct ProjectFile {
    std::vector<PageRecord> pages;
    std::string trailer;
    std::int16_t page_count() const { return static_cast<std::int16_t>(pages.size() - 1); }
};

// The bytes of a project file: little-endian int16 and float32, texts as an int16
// length and that many bytes. Nothing when a text is longer than an int16 counts.
std::optional<std::string> encode_project(std::span<const PageRecord> pages_from_1, std::string_view trailer);

// The project a file holds, read whole before anything is taken from it: 1 to 99
// pages, every length within the bytes left, each page's fields complete and the
// trailer present; bytes after the trailer are ignored. Values are taken as they
// stand. Nothing when the file is no such project.
std::optional<ProjectFile> decode_project(std::string_view bytes);

inline constexpr std::size_t page_fields_bytes = 30;

}  // namespace lumetra
