#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/file_service.h"
#include "project/project_codec.h"
#include "shown_installation.h"

namespace {

using namespace lumetra;

// A started program, the installation window shown, and a 99-page project file
// whose every text is 200 characters long.
struct BigProject : ShownInstallation {
    std::string path;
    BigProject()
    {
        std::vector<PageRecord> pages(99);
        for (std::size_t k = 0; k < pages.size(); ++k) {
            PageRecord& p = pages[k];
            for (std::string& text : p.texts) text = std::string(199, 'a' + static_cast<char>(k % 26)) + "\xC3\xA9";
            p.screen_width = 80;
            p.aspect_ratio = 16.0f / 9.0f;
            p.model_code = 104;  // mxrfx744, the first model of the window
            p.throw_point = 1;
        }
        path = (std::filesystem::temp_directory_path() / ("lumetra-bench-" + std::to_string(::getpid()) + ".lmt")).string();
        write_file_atomically(path, *encode_project(pages, "trailer"));
        desktop.boxes.clear();
    }
    ~BigProject() { std::filesystem::remove(path); }
};

// Open: the dialog's answer, the whole file read and checked, page 1 shown.
void BM_OpenProject99Pages(benchmark::State& state)
{
    BigProject app;
    for (auto _ : state) {
        app.desktop.file_answers.push_back(FileDialogResult{app.path, "big.lmt"});
        app.window().mnuOpen.user_click();
    }
    if (app.program.state.page_count != 99 || !app.desktop.messages().empty())
        state.SkipWithError(app.desktop.messages().empty() ? "not opened" : app.desktop.messages()[0].text.c_str());
}
BENCHMARK(BM_OpenProject99Pages)->Unit(benchmark::kMicrosecond);

// Save: the page stored, the whole project encoded and written beside the old file,
// flushed to disk and renamed over it.
void BM_SaveProject99Pages(benchmark::State& state)
{
    BigProject app;
    app.desktop.file_answers.push_back(FileDialogResult{app.path, "big.lmt"});
    app.window().mnuOpen.user_click();
    for (auto _ : state) app.window().mnuSave.user_click();
    if (!app.desktop.messages().empty()) state.SkipWithError("not saved");
}
BENCHMARK(BM_SaveProject99Pages)->Unit(benchmark::kMicrosecond);

// The codec alone, without the disk and the window.
void BM_EncodeDecode99Pages(benchmark::State& state)
{
    BigProject app;
    const std::string bytes = read_whole_file(app.path).bytes;
    for (auto _ : state) {
        auto project = decode_project(bytes);
        benchmark::DoNotOptimize(encode_project(std::span(project->pages).subspan(1), project->trailer));
    }
}
BENCHMARK(BM_EncodeDecode99Pages)->Unit(benchmark::kMicrosecond);

}  // namespace
