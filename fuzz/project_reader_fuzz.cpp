// Reading project files from whatever a disk holds, and showing what was read.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "project/project_codec.h"
#include "shown_installation.h"

namespace {

[[noreturn]] void fail() { std::abort(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumetra;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto project = decode_project(bytes);
    if (!project) return 0;

    const std::int16_t count = project->page_count();
    if (count < 1 || count > max_pages || project->pages.size() != static_cast<std::size_t>(count) + 1) fail();
    // Every byte reads as one character, so the project writes back as the file's
    // own bytes up to the end of its trailer.
    const auto again = encode_project(std::span(project->pages).subspan(1), project->trailer);
    if (!again || bytes.substr(0, again->size()) != *again) fail();

    // One started program for the whole run; each input replaces its project.
    static ShownInstallation shown;
    // The window takes any page: defaults for what it cannot show, no crash, no hang.
    SharedState& s = shown.program.state;
    Throw& window = shown.program.throw_form();
    s.pages = std::move(project->pages);
    s.page_count = count;
    s.current_page = 1;
    window.HScroll1.set_value(max_pages);
    if (count > 1) window.cmdPage(1).press();
    shown.desktop.boxes.clear();
    return 0;
}
