/*
 * Drives Open, Save, Save As and New through the installation window's menus, with real files in a
 * temporary folder. A test queues the file dialog's answer first and then clicks, since the click
 * uses up that answer. Results are read from the shared state, the window's controls, the recorded
 * message boxes and the bytes on disk. The dialog's file name, the window's caption and the
 * desktop's project file are three separate values that failures and cancels affect differently,
 * so tests check them separately.
 */
#include <cerrno>
#include <cstring>
#include <functional>

#include "project_fixture.h"

namespace lumetra::testing {
namespace {

// Adds nothing to the fixture, but gives these tests a suite name of their own.
class ProjectFileOnWindow : public ProjectOnWindow {};

TEST_F(ProjectFileOnWindow, OpensTheThreePagesAndSaveAsWritesThemBackByteForByte)
{
    const std::string bytes = three_page_file();
    folder.write("three.lmt", bytes);
    open("three.lmt");

    EXPECT_TRUE(desktop.messages().empty()) << desktop.messages()[0].text;
    ASSERT_EQ(desktop.file_requests.size(), 1u);
    const FileDialogRequest& asked = desktop.file_requests[0];
    EXPECT_FALSE(asked.save);
    EXPECT_EQ(asked.flags, 6148);
    EXPECT_EQ(asked.file_name, "*.lmt");
    EXPECT_EQ(asked.filter, "*.lmt");

    const SharedState& s = state();
    EXPECT_EQ(s.page_count, 3);
    EXPECT_EQ(s.current_page, 1);
    // Three pages make four entries, because page n is stored at index n and slot 0 is unused.
    ASSERT_EQ(s.pages.size(), 4u);
    EXPECT_EQ(s.pages, decode_project(bytes)->pages);
    EXPECT_EQ(s.project_trailer, "end of project");
    EXPECT_EQ(window().Caption, "three.lmt");
    EXPECT_EQ(file_name(), folder.path("three.lmt"));
    EXPECT_EQ(page_boxes(), "1 of 3");
    EXPECT_EQ(window().HScroll1.Value(), 1);

    // Page 1 on the window, its texts shown as the characters they are.
    EXPECT_EQ(window().Text1(8).Text(), "Ann");
    // The file holds E9 and 96 as single bytes. The window must show them as UTF-8, an e-acute and
    // an en dash.
    EXPECT_EQ(window().Text1(19).Text(), "Caf\xC3\xA9 \xE2\x80\x93 ok");
    EXPECT_TRUE(window().menu_item({"mxrm344", 3}).Checked);
    EXPECT_TRUE(window().throwpoint(1).Checked);
    EXPECT_FALSE(window().throwpoint(0).Checked);
    EXPECT_EQ(checked_items(), 1);

    // Saving stores the window into the current page first, so equal bytes also show that
    // displaying page 1 and reading it back altered nothing. The trailer has to be carried along
    // as well.
    save_as("copy.lmt");
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_EQ(folder.read("copy.lmt"), bytes);
    EXPECT_EQ(window().Caption, "copy.lmt");
}

TEST_F(ProjectFileOnWindow, SteppingShowsEachStoredPageWithItsOwnModelTextsAndUnits)
{
    folder.write("three.lmt", three_page_file());
    open("three.lmt");
    next_page();
    EXPECT_EQ(page_boxes(), "2 of 3");
    EXPECT_EQ(window().Text1(8).Text(), "Bob");
    EXPECT_TRUE(window().menu_item({"mxr844", 0}).Checked);
    // Page 2 stores display unit 2 and width unit 1. The two differ, so mixing them up while
    // loading would show here.
    EXPECT_EQ(state().display_unit, in_millimetres);
    EXPECT_EQ(state().width_unit, in_feet);
    EXPECT_EQ(window().lblMeasurement.Caption(), "Units = mm.");
    EXPECT_TRUE(window().MUnits(2).Checked);
    EXPECT_FALSE(window().MUnits(0).Checked);
    // The stored text agrees with the stored width of 100 taken as inches: 100 * 25.4 = 2540.
    EXPECT_EQ(window().Text1(13).Text(), "2540");
    EXPECT_TRUE(window().throwpoint(0).Checked);

    next_page();
    EXPECT_EQ(page_boxes(), "3 of 3");
    EXPECT_TRUE(window().series(0).Checked);
    // The file's position 4 stands for a stored angle and is shown by checking item 3, with the
    // angle of 10 taken from the page.
    EXPECT_TRUE(window().position(3).Checked);
    EXPECT_EQ(window().custom_angle_active, flag_true);
    EXPECT_EQ(state().throw_angle, 10);
    // The file has no notes for this page, so this text comes from showing the tilted position.
    EXPECT_EQ(window().Text1(19).Text(), " NOTE: Projector Tilt shown may not be correct.");
    // Choosing a custom angle could ask the user for one, but a page that brings its own angle
    // must not.
    for (const BoxRecord& b : desktop.boxes) EXPECT_NE(b.kind, BoxRecord::Kind::input) << "no angle prompt";

    // Stepping away stores the window into the page being left, so going back over pages 3 and 2
    // tests that storing as well.
    previous_page();
    previous_page();
    EXPECT_EQ(page_boxes(), "1 of 3");
    EXPECT_EQ(window().Text1(8).Text(), "Ann");
    EXPECT_EQ(window().custom_angle_active, flag_false);
    // Page 3 went back as it came: the stored angle and position 4.
    EXPECT_EQ(state().pages[3].position_mode, position_stored_angle);
    EXPECT_EQ(state().pages[3].throw_angle, 10);
}

// Every way a file can fail to be a project: nothing changes, and both boxes show.
TEST_F(ProjectFileOnWindow, AFileThatIsNoProjectChangesNothing)
{
    folder.write("good.lmt", three_page_file());
    open("good.lmt");
    desktop.boxes.clear();
    // Copies, not references, because the state they're compared with is the one a failed Open
    // could change.
    const std::vector<PageRecord> pages_before = state().pages;
    const std::string caption = window().Caption, boxes = page_boxes(), title = window().Text1(10).Text();

    const std::string valid = three_page_file();
    std::vector<std::string> bad;
    // The valid file has 245 bytes, so this adds 245 prefixes, the empty one included.
    for (std::size_t cut = 0; cut < valid.size(); ++cut) bad.push_back(valid.substr(0, cut));
    for (std::int16_t count : {0, 100, -1, 32767}) bad.push_back(FileBytes().int16(count).bytes + valid.substr(2));
    // Replaces the first four bytes with a count of 1 and a false first length. 241 bytes follow,
    // so even 600 asks for more than there are.
    for (std::int16_t length : {-1, -32768, 32767, 600})
        bad.push_back(FileBytes().int16(1).int16(length).bytes + valid.substr(4));

    for (const std::string& bytes : bad) {
        SCOPED_TRACE(bytes.size());
        folder.write("bad.lmt", bytes);
        open("bad.lmt");
        ASSERT_EQ(desktop.messages().size(), 2u);
        // The order matters: the box with the cause comes first, then the menu command's own short
        // one.
        const BoxRecord detail = desktop.messages()[0], own = desktop.messages()[1];
        EXPECT_EQ(detail.text, "Unable to open project to filename: " + folder.path("bad.lmt") +
                                   "\rError code: 22\rThe file is damaged or not a project file.");
        EXPECT_EQ(detail.icon, MsgIcon::exclamation);
        EXPECT_EQ(detail.title, desktop.app.title);
        EXPECT_EQ(own.text, "Unable to open file.");
        EXPECT_EQ(own.icon, MsgIcon::exclamation);
        EXPECT_EQ(own.title, "File Open");
        EXPECT_EQ(state().pages, pages_before);
        EXPECT_EQ(state().page_count, 3);
        // The dialog had already put bad.lmt into the name, so a failed Open has to bring the
        // earlier name back.
        EXPECT_EQ(file_name(), folder.path("good.lmt"));
        EXPECT_EQ(window().Caption, caption);
        EXPECT_EQ(page_boxes(), boxes);
        EXPECT_EQ(window().Text1(10).Text(), title);
        // Without this the next round would count these two boxes as its own.
        desktop.boxes.clear();
    }
}

TEST_F(ProjectFileOnWindow, AFileThatCannotBeReadShowsTheSystemsError)
{
    ::mkdir(folder.path("folder.lmt").c_str(), 0755);
    for (const char* name : {"missing.lmt", "folder.lmt"}) {
        open(name);
        // A folder exists under its name but can't be read as a file, so its error number differs
        // from that of a missing file.
        const int number = std::string(name) == "missing.lmt" ? ENOENT : EISDIR;
        ASSERT_EQ(desktop.messages().size(), 2u) << name;
        EXPECT_EQ(desktop.messages()[0].text, "Unable to open project to filename: " + folder.path(name) +
                                                  "\rError code: " + std::to_string(number) + "\r" + std::strerror(number));
        EXPECT_EQ(desktop.messages()[1].title, "File Open");
        EXPECT_EQ(window().Caption, "Installation Dimensions");
        EXPECT_EQ(file_name(), "");
        desktop.boxes.clear();
    }
    // The failed ones left nothing open: the next Open reads its file.
    folder.write("good.lmt", three_page_file());
    open("good.lmt");
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_EQ(state().page_count, 3);
}

TEST_F(ProjectFileOnWindow, TheCalculatorsOpenProjectReportsAFailureToo)
{
    // One byte is too short even for the page count.
    folder.write("bad.lmt", "\x01");
    // This command sits on another screen but takes its answer from the same queue, so the answer
    // is queued before the click.
    choose("bad.lmt");
    click(screens().mnuOpenProject);
    // Two titles joined by a bar check both the number of boxes and their order.
    EXPECT_EQ(box_titles(), desktop.app.title + "|File Open");
    EXPECT_EQ(desktop.messages()[1].text, "Unable to open file.");
    EXPECT_EQ(desktop.messages()[1].icon, MsgIcon::exclamation);

    desktop.boxes.clear();
    folder.write("good.lmt", three_page_file());
    choose("good.lmt");
    click(screens().mnuOpenProject);
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_EQ(state().page_count, 3);
    EXPECT_EQ(window().Text1(8).Text(), "Ann");
}

TEST_F(ProjectFileOnWindow, CancelledDialogsFollowTheCancelErrorHistory)
{
    // Before any Save dialog a cancelled Open leaves the pattern as the name...
    cancel_dialog();
    click(window().mnuOpen);
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_EQ(file_name(), "*.lmt");
    // Still off, which is why the cancelled Open was not noticed as a cancel and left the pattern
    // behind.
    EXPECT_FALSE(window().CMDialog1.CancelError);

    // ...which is no name: Save asks for one. Cancelled, it names nothing.
    cancel_dialog();
    click(window().mnuSave);
    ASSERT_EQ(desktop.file_requests.size(), 2u);
    EXPECT_TRUE(desktop.file_requests[1].save);
    EXPECT_EQ(desktop.file_requests[1].flags, 2054);
    EXPECT_EQ(desktop.file_requests[1].file_name, "*.lmt");
    // The Save dialog switches this on and it stays on, so the same cancel in a later Open has a
    // different result.
    EXPECT_TRUE(window().CMDialog1.CancelError);
    EXPECT_EQ(file_name(), "");
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_TRUE(folder.entries().empty());

    // From now on a cancelled Open clears the name as well.
    save_as("p.lmt");
    EXPECT_EQ(file_name(), folder.path("p.lmt"));
    cancel_dialog();
    click(window().mnuOpen);
    EXPECT_EQ(file_name(), "");
    // Only the dialog's name is cleared. The caption still shows the project that remains loaded.
    EXPECT_EQ(window().Caption, "p.lmt");
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(ProjectFileOnWindow, ADialogLeftAtThePatternReadsAndWritesNothing)
{
    for (const char* pattern : {"*.lmt", "*.LMT"}) {
        // Queued directly because choose() would put the folder's path in front, and the name
        // would no longer be the bare pattern. Both spellings must count as no file.
        desktop.file_answers.push_back(FileDialogResult{pattern, pattern});
        click(window().mnuSaveAs);
        desktop.file_answers.push_back(FileDialogResult{pattern, pattern});
        click(window().mnuOpen);
    }
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_TRUE(folder.entries().empty());
    EXPECT_EQ(state().page_count, 1);
}

TEST_F(ProjectFileOnWindow, SaveWritesToTheCurrentFileWithoutADialog)
{
    save_as("p.lmt");
    ASSERT_EQ(desktop.file_requests.size(), 1u);
    // If Save wrote over the old bytes without shortening the file, some of these would remain
    // after the trailer.
    folder.write("p.lmt", std::string(5000, 'x'));  // longer than the project
    // A changed caption shows that Save sets it again, rather than leaving the one from Save As.
    window().Caption = "elsewhere";
    window().Text1(10).set_text("New title");
    click(window().mnuSave);
    EXPECT_EQ(desktop.file_requests.size(), 1u);
    EXPECT_EQ(window().Caption, "p.lmt");
    const std::string written = folder.read("p.lmt");
    const auto project = decode_project(written);
    ASSERT_TRUE(project);
    // Decoding alone would miss leftover bytes, since the decoder ignores what follows the
    // trailer. Encoding the result again gives the exact length to compare with.
    EXPECT_EQ(*encode_project(std::span(project->pages).subspan(1), project->trailer), written) << "exactly the new bytes";
    EXPECT_EQ(project->pages[1].texts[text_title], "New title");
    // Also shows that saving leaves no helper file beside the project.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"p.lmt"});
}

TEST_F(ProjectFileOnWindow, ACancelledSaveStillStoresTheWindowIntoItsPage)
{
    window().Text1(8).set_text("Someone");
    // No file has been named yet, so Save has to ask, and this answer cancels it.
    cancel_dialog();
    click(window().mnuSave);
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_TRUE(folder.entries().empty());
    // The page is stored before the dialog appears, so a cancel stops the writing but not the
    // storing.
    EXPECT_EQ(state().pages[1].texts[text_author], "Someone");
    EXPECT_EQ(state().pages[1].model_code, 104);  // the window's first model
}

TEST_F(ProjectFileOnWindow, AFailedSaveLeavesTheOldFileAndShowsBothBoxes)
{
    const std::string old = three_page_file();
    folder.write("p.lmt", old);
    ::mkdir(folder.path("sub.lmt").c_str(), 0755);
    struct Case {
        const char* name;
        int number;
        bool save_as;
    };
    // One case goes through the dialog and the other through a name already set, so both commands
    // are covered. The first target is a folder, the second lies in a folder that doesn't exist.
    for (const Case& c : {Case{"sub.lmt", EISDIR, true}, Case{"missing/p.lmt", ENOENT, false}}) {
        if (c.save_as) {
            save_as(c.name);
        } else {
            // A name set here makes Save write straight to it without a dialog.
            window().CMDialog1.FileName = folder.path(c.name);
            click(window().mnuSave);
        }
        ASSERT_EQ(desktop.messages().size(), 2u) << c.name;
        EXPECT_EQ(desktop.messages()[0].text, "Unable to save project to filename: " + folder.path(c.name) +
                                                  "\rError code: " + std::to_string(c.number) + "\r" + std::strerror(c.number));
        EXPECT_EQ(desktop.messages()[0].icon, MsgIcon::exclamation);
        EXPECT_EQ(desktop.messages()[1].text, "Error saving file!");
        // The command's own box tells Save from Save As by its title alone.
        EXPECT_EQ(desktop.messages()[1].title, c.save_as ? "Save File As" : "Save File");
        EXPECT_EQ(file_name(), folder.path(c.name)) << "the name used stays";
        desktop.boxes.clear();
    }
    // A text too long for the file is the same kind of failure.
    window().Text1(19).set_text(std::string(32768, 'n'));
    window().CMDialog1.FileName = folder.path("p.lmt");
    click(window().mnuSave);
    ASSERT_EQ(desktop.messages().size(), 2u);
    EXPECT_EQ(desktop.messages()[0].text, "Unable to save project to filename: " + folder.path("p.lmt") +
                                              "\rError code: 34\rOverflow: a text of the project is longer than 32767 characters.");
    // The old file is intact, so the text's length must be found too long before the target is
    // replaced.
    EXPECT_EQ(folder.read("p.lmt"), old);
    // Neither failure left a partial file or created the missing folder.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"p.lmt", "sub.lmt"}));
}

// The front end names its PDF file after the project's file: only an Open or a Save
// that worked changes it, and New forgets it.
TEST_F(ProjectFileOnWindow, TheDesktopKnowsTheFileLastOpenedOrSaved)
{
    folder.write("good.lmt", three_page_file());
    folder.write("bad.lmt", "\x01");
    ::mkdir(folder.path("sub.lmt").c_str(), 0755);
    // The steps share one window and run in order, each starting from what the last one left, so
    // they can't be reordered freely.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::string project_file;
    };
    // The fourth step relies on the Save As before it, after which a cancelled Open clears the
    // name. That empty name is in turn why the fifth step's Save shows a dialog and uses the
    // queued answer.
    const Step steps[] = {
        {"open", [&] { open("good.lmt"); }, folder.path("good.lmt")},
        {"failed open", [&] { open("bad.lmt"); }, folder.path("good.lmt")},
        {"save as", [&] { save_as("plan.lmt"); }, folder.path("plan.lmt")},
        {"cancelled open, which clears the dialog's name", [&] { cancel_dialog(); click(window().mnuOpen); }, folder.path("plan.lmt")},
        {"save, asking for a name", [&] { choose("saved.lmt"); click(window().mnuSave); }, folder.path("saved.lmt")},
        {"failed save as", [&] { save_as("sub.lmt"); }, folder.path("saved.lmt")},
        {"cancelled save as", [&] { cancel_dialog(); click(window().mnuSaveAs); }, folder.path("saved.lmt")},
        {"new", [&] { click(window().mnuNew); }, ""},
    };
    EXPECT_EQ(desktop.project_file, "");
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(desktop.project_file, step.project_file) << step.what;
    }
    // An answer left in the queue would mean that a command skipped its dialog, and a later step
    // would then have received the wrong answer.
    EXPECT_TRUE(desktop.file_answers.empty()) << "every dialog was shown";
}

TEST_F(ProjectFileOnWindow, TextsLongerThanTheirBoxesLimitSurviveOpenAndSave)
{
    FileBytes f;
    // The sixth, seventh and ninth texts have 40, 30 and 15 characters. Saving reads page 1 back
    // from the window, so a box that cut its text would shorten the file's too.
    f.int16(1).page({"A", "", "T", "", "", std::string(40, 'a'), std::string(30, 'b'), "", "revision twelve"},
                    {.width = 80, .aspect = 4.0f / 3.0f, .model_code = 104, .position = 3});
    f.text("");
    folder.write("long.lmt", f.bytes);
    open("long.lmt");
    EXPECT_EQ(window().Text1(17).Text(), std::string(40, 'a'));
    EXPECT_EQ(window().Text1(21).Text(), "revision twelve");
    save_as("again.lmt");
    const auto back = decode_project(folder.read("again.lmt"));
    ASSERT_TRUE(back);
    // Read from the file, not the window, so both directions are covered.
    EXPECT_EQ(back->pages[1].texts[text_approval_2], std::string(30, 'b'));
    EXPECT_EQ(back->pages[1].texts[text_revision], "revision twelve");
}

TEST_F(ProjectFileOnWindow, ACharacterTheFileCannotHoldIsSavedAsAQuestionMark)
{
    window().Text1(10).set_text("Plan \xE2\x82\xAC \xE6\x97\xA5");  // euro sign, a CJK character
    save_as("p.lmt");
    const std::string bytes = folder.read("p.lmt");
    // The euro sign has a byte of its own, 80, while the CJK character has none and becomes one
    // question mark. The save goes ahead without refusing the text.
    EXPECT_NE(bytes.find("Plan \x80 ?"), std::string::npos);
}

}  // namespace
}  // namespace lumetra::testing
