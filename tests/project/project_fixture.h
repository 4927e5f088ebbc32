#pragma once

#include <string>

#include "installation/installation_fixture.h"
#include "platform/file_service.h"
#include "project/project_codec.h"
#include "project_bytes.h"
#include "support/temp_folder.h"

namespace lumetra::testing {

// The installation window shown, and a folder of real files for the project.
class ProjectOnWindow : public InstallationShown {
protected:
    TempFolder folder;

    // The file dialog's next answer: OK on this file of the folder.
    void choose(const std::string& name) { desktop.file_answers.push_back(FileDialogResult{folder.path(name), name}); }
    void cancel_dialog() { desktop.file_answers.push_back(std::nullopt); }

    void open(const std::string& name)
    {
        choose(name);
        click(window().mnuOpen);
    }
    void save_as(const std::string& name)
    {
        choose(name);
        click(window().mnuSaveAs);
    }
    std::string file_name() { return window().CMDialog1.FileName; }
    std::string page_boxes() { return window().txtPageNum(0).Text() + " of " + window().txtPageNum(1).Text(); }
    std::string box_titles()
    {
        std::string titles;
        for (const BoxRecord& b : desktop.messages()) titles += (titles.empty() ? "" : "|") + b.title;
        return titles;
    }
    void next_page() { click(window().cmdPage(1)); }
    void previous_page() { click(window().cmdPage(0)); }
};

// A three-page project with texts, different units and a trailer. Page 1 holds what
// the window stores back for it, so an Open and Save As gives the same bytes.
inline std::string three_page_file()
{
    FileBytes f;
    f.int16(3);
    FileBytes::Fields one;
    one.width = 80;
    one.aspect = 4.0f / 3.0f;
    one.model_code = 36;  // mxrm344(3), a fixed lens whose drawing leaves the notes
    one.position = 0;
    one.angle = 0;
    one.input_signal = 0;
    one.throw_point = 1;
    f.page({"Ann", "12-26-2026", "Hall", "80", "60", "J. Doe", "M. Roe", "Caf\xE9 \x96 ok", "B"}, one);
    FileBytes::Fields two;
    two.width = 100;
    two.aspect = 4.0f / 3.0f;
    two.model_code = 14;  // mxr844(0)
    two.display_unit = 2, two.height_unit = 0, two.width_unit = 1, two.diagonal_unit = 2;
    two.input_signal = 1;
    f.page({"Bob", "01-02-2027", "Lobby", "2540", "1905", "", "", "second", "C"}, two);
    FileBytes::Fields three;
    three.width = 120;
    three.aspect = 4.0f / 3.0f;
    three.model_code = 0;  // series(0)
    three.position = 4;
    three.angle = 10;
    f.page({"Cy", "", "Stage"}, three);
    f.text("end of project");
    return f.bytes;
}

}  // namespace lumetra::testing
