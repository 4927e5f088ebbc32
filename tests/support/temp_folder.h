/*
 * Creates a uniquely named directory under the system's temporary one, resolves names inside it
 * for whole-file reads and writes, and deletes the tree on destruction.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lumetra::testing {

// A folder of its own for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumetra-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so pattern holds the real name only after this
        // call.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        root_ = pattern;
    }
    ~TempFolder()
    {
        // With an error_code, a filesystem error cannot throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // An empty name gives the folder itself, without the trailing slash root_ / "" would add.
    std::string path(const std::string& name = {}) const { return name.empty() ? root_.string() : (root_ / name).string(); }
    std::string write(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream closes at the semicolon, flushing before the path is returned.
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
    std::string read(const std::string& name) const
    {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in the folder, sorted; hidden ones too.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(root_)) names.push_back(e.path().filename().string());
        // directory_iterator promises no order.
        std::ranges::sort(names);
        return names;
    }

private:
    std::filesystem::path root_;
};

}  // namespace lumetra::testing
