#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumetra {

// What went wrong with a file: the system's error number and its description.
struct FileError {
    int number = 0;
    std::string description;
};

// The whole content of a file, or why it could not be read.
struct FileContent {
    std::string bytes;
    std::optional<FileError> error;
};
FileContent read_whole_file(const std::string& path);

// Writes a temporary file beside the target, flushes it to disk and renames it over
// the target: the target is either the old file or the new one, never a part. On a
// failure no temporary file is left behind.
std::optional<FileError> write_file_atomically(const std::string& path, std::string_view bytes);

// The file's name without its folder.
std::string file_title_of(const std::string& path);

}  // namespace lumetra
