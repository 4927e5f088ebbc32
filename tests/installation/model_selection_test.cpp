/*
 * Selects projector models from the menu and checks what the selection leaves in the window: the
 * checked item, the positions, the aspect, the input list and the information frame. A click runs
 * the model's handler, which may ask a question and then starts one or more recalculations. The
 * recorded limit checks name the item checked as each run starts, which tells a run for the
 * previous model from one for the new model. Answers to dialogs and prompts are set up before the
 * click that raises the question.
 */
#include <array>

#include "installation_fixture.h"

namespace lumetra::testing {
namespace {

class ModelSelection : public InstallationShown {};

TEST_F(ModelSelection, ProjectorMenuIsTheCatalogue)
{
    Throw& w = window();
    std::vector<std::string> groups;
    for (const MenuItem* g : w.mnuProjector.children()) groups.push_back(g->Caption);
    EXPECT_EQ(groups, (std::vector<std::string>{"CRT", "LCD", "DLP", "KLYM"}));

    for (const ProjectorItem& item : projector_catalogue()) {
        const MenuItem& m = w.menu_item(item.ref);
        const ModelMenu& menu = menu_of(item);
        SCOPED_TRACE(item_name(item.ref));
        EXPECT_EQ(m.Caption, item.caption);
        EXPECT_EQ(m.Shortcut, item.shortcut);
        EXPECT_EQ(m.Visible, !item.hidden);
        // A negative catalogue index marks an item without an index, whose object name is the bare
        // menu name: "mxrfx744", but "mxr144_0" for index 0.
        EXPECT_EQ(m.object_name(), item.ref.index < 0 ? std::string(item.ref.menu)
                                                      : std::string(item.ref.menu) + "_" + std::to_string(item.ref.index));
        // A menu with a submenu caption puts its items one level deeper, so the group is then the
        // grandparent of the item.
        const MenuItem* group = menu.submenu.empty() ? m.parent() : m.parent()->parent();
        EXPECT_EQ(group->Caption, group_of(menu).caption);
        if (!menu.submenu.empty()) {
            EXPECT_EQ(m.parent()->Caption, menu.caption);
        }
    }
    EXPECT_EQ(w.find_menu("x1")->Caption, "MXR-X144V");
    EXPECT_FALSE(click(w.menu_item({"mxrgy744", 0})));
}

TEST_F(ModelSelection, ExactlyOneItemIsCheckedAfterAnySelection)
{
    Throw& w = window();
    for (const ProjectorItem& item : projector_catalogue()) {
        if (item.hidden) continue;
        SCOPED_TRACE(item_name(item.ref));
        // Only the menus flagged in the catalogue open the dialog, so the answer is prepared for
        // those alone.
        if (menu_of(item).asks_sxga_choice) answer_sxga(sxga_4_3_image);
        desktop.answer_input("5");  // a CRT model kept at Special asks for its angle
        ASSERT_TRUE(select(item.ref));
        EXPECT_EQ(checked_items(), 1);
        EXPECT_TRUE(w.item_checked(item.ref));
        EXPECT_EQ(state().projector_class, menu_of(item).projector_class);
        // An answer is queued for each item but only some selections ask for it. Without this
        // clear, an unused "5" would stay queued into the next selection.
        desktop.input_answers.clear();
    }
}

// One selection and its expected outcome. The checked item and the resulting mode are separate
// columns because they can differ: mxrf644(0) entered from mode 2 shows item 3 as checked while
// position_mode stays 2.
struct PositionCase {
    ItemRef item;
    std::int16_t mode_before;
    std::array<bool, 4> enabled;
    int checked;  // the position item checked afterwards
    std::int16_t mode_after;
};

TEST_F(ModelSelection, EachRowEnablesItsPositionsAndRunsWithOne)
{
    Throw& w = window();
    const PositionCase cases[] = {
        {{"mxr144", 0}, 1, {true, false, true, false}, 0, 0},  // Center in force gives Top
        {{"mxr144", 0}, 2, {true, false, true, false}, 2, 2},  // Bottom kept
        {{"mxrzm94", 1}, 1, {true, true, true, false}, 0, 0},  // Center enabled, yet Top
        {{"mxrm344", 0}, 1, {true, true, true, false}, 1, 1},
        {{"mxrm344", 2}, 0, {false, true, false, false}, 1, 1},
        {{"mxrtm94", -1}, 0, {false, false, true, false}, 2, 2},
        {{"mxrm9444", 0}, 0, {false, false, false, true}, 3, 3},
        {{"mxrm9444", 5}, 2, {false, true, false, false}, 1, 1},
        {{"mxrf644", 0}, 2, {false, false, false, true}, 3, 2},  // direct: position_mode left alone
        {{"mxrf644", 2}, 0, {false, true, false, false}, 1, 0},
        {{"mxrgm84", 3}, 2, {false, true, false, false}, 1, 2},
        {{"veskar", 1}, 1, {false, false, false, true}, 3, 1},
        {{"mxrfx744", -1}, 1, {false, false, false, true}, 3, 1},
        {{"series", 1}, 2, {true, true, true, true}, 2, 2},
        {{"series", 3}, 0, {true, true, true, false}, 0, 0},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(item_name(c.item) + " from position " + std::to_string(c.mode_before));
        // The mode is written straight into the field, so a row can start from a position that the
        // model of the row before does not offer.
        w.position_mode = c.mode_before;
        ASSERT_TRUE(select(c.item));
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(w.position(i).Enabled, c.enabled[i]) << "position " << i;
            EXPECT_EQ(w.position(i).Checked, i == c.checked) << "position " << i;
        }
        EXPECT_EQ(w.position_mode, c.mode_after);
        // The typed distance box is open to the "series" models only, whatever position the row
        // ends in.
        EXPECT_EQ(w.hdimbox.Enabled, c.item.menu == "series");
    }
}

TEST_F(ModelSelection, DirectVariantsKeepACrtSpecialAngleAndItsTiltNote)
{
    Throw& w = window();
    ASSERT_TRUE(select({"series", 1}));
    // For series(1) an angle of 20 falls into the Bottom band, which is where the mode of 2
    // checked further down comes from.
    desktop.answer_input("20");
    ASSERT_TRUE(click(w.position(3)));
    ASSERT_EQ(w.custom_angle_active, flag_true);

    // The placement overlay would replace the tilt note with its own.
    w.step_hook = [](Step step) -> std::optional<bool> {
        if (step == Step::draw_placement_overlay) return true;
        return std::nullopt;
    };
    ASSERT_TRUE(select({"mxrfx744"}));
    // The hook is dropped once the selection is done, so the later selection draws its overlay
    // again.
    w.step_hook = nullptr;
    EXPECT_EQ(w.custom_angle_active, flag_true);
    // The fx744 selection leaves the mode alone, so the band of the 20 degree angle is still in
    // force although item 3 is the one this model enables.
    EXPECT_EQ(w.position_mode, 2);
    EXPECT_EQ(w.Text1(19).Text(), " NOTE: Projector Tilt shown may not be correct.");
    EXPECT_EQ(w.Text1(19).ForeColor, colors::red);

    // A CRT model afterwards takes the kept band as a plain position.
    ASSERT_TRUE(select({"series", 0}));
    EXPECT_TRUE(w.position(2).Checked);
    EXPECT_EQ(w.custom_angle_active, flag_false);
}

using LoadSelection = FreshProgram;

TEST_F(LoadSelection, SetsTheAspectWithoutHandingOver)
{
    // The other fixture would already have clicked Calc and cleared the boxes, hiding what loading
    // alone does. The program is therefore started here and nothing is clicked.
    start_program();
    // No updatescrn: its Calc click would have shown the window and the widest-screen tip.
    EXPECT_EQ(installation().initial_model_set, -1);
    EXPECT_FALSE(installation().Visible());
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(state().aspect_ratio, 16.0f / 9.0f);
    EXPECT_EQ(installation().position_mode, position_top);
    EXPECT_FALSE(installation().hdimbox.Enabled);
}

TEST_F(ModelSelection, EveryLaterSelectionWithADefaultAspectHandsOver)
{
    record_steps();
    ASSERT_TRUE(select({"mxr144", 0}));
    // Both runs already see the new item checked. The second run comes from the hand-over of the
    // default aspect; the models in the loop below have no such aspect and run once.
    EXPECT_EQ(limit_checks, (std::vector<std::string>{"mxr144(0)", "mxr144(0)"}));

    limit_checks.clear();
    ASSERT_TRUE(select({"mxrm344", 0}));  // 4:3, recomputed from the kept width
    EXPECT_EQ(recalculations(), 2);
    EXPECT_EQ(state().aspect_ratio, 4.0f / 3.0f);
    // The kept width of 80 at 4:3 gives 80 * 3 / 4 = 60.
    EXPECT_FLOAT_EQ(state().screen_height, 60);
    EXPECT_EQ(window().Text1(16).Text(), "60");  // the hand-over pressed recalc

    for (ItemRef no_aspect : {ItemRef{"mxr844", 1}, ItemRef{"mxrf644", 0}, ItemRef{"series", 2}}) {
        limit_checks.clear();
        ASSERT_TRUE(select(no_aspect));
        EXPECT_EQ(recalculations(), 1) << item_name(no_aspect);
    }
}

TEST_F(ModelSelection, CancelInTheSxgaDialogKeepsThePreviousModel)
{
    Throw& w = window();
    record_steps();
    for (ItemRef asking : {ItemRef{"mxrgy744", 1}, ItemRef{"tgnuy744", 2}}) {
        // Each selection opens the dialog anew, so the cancel has to be prepared again on each
        // pass.
        answer_sxga(-1);
        // The click counts as delivered even though the dialog is then cancelled, so a true result
        // does not mean that the model changed. The checks below establish that it did not.
        ASSERT_TRUE(select(asking));
        EXPECT_TRUE(w.menu_item({"mxrfx744"}).Checked) << item_name(asking);
        EXPECT_EQ(checked_items(), 1);
        // A cancel ends the selection before any recalculation starts, so the drawing still
        // belongs to the previous model.
        EXPECT_EQ(recalculations(), 0);
        EXPECT_EQ(state().sxga_choice, sxga_cancelled);
        EXPECT_TRUE(w.position(3).Checked);
    }
    EXPECT_EQ(desktop.modal_forms, (std::vector<std::string>{"frmSXGAChoice", "frmSXGAChoice"}));
    EXPECT_FALSE(sxga_dialog_loaded());
}

TEST_F(ModelSelection, SxgaAnswerShowsOnTheInformationFrame)
{
    Throw& w = window();
    answer_sxga(sxga_5_4_image);
    ASSERT_TRUE(select({"mxrgy744", 3}));
    EXPECT_EQ(state().sxga_choice, sxga_5_4_image);
    EXPECT_TRUE(w.lblAspectRatio.Visible);
    EXPECT_EQ(w.lblAspectRatio.Caption(), "5:4 on 4:3 screen");

    answer_sxga(sxga_4_3_image);
    // Choosing the model that is already checked asks again, and the new answer replaces the old
    // one on the label.
    ASSERT_TRUE(select({"mxrgy744", 3}));
    EXPECT_EQ(w.lblAspectRatio.Caption(), "4:3 on 4:3 screen");

    // While a page is shown the question is skipped and the page's answer kept.
    state().loading_page = flag_true;
    state().sxga_choice = sxga_5_4_image;
    // The item's own click() is called because the click helper returns false for this item, as
    // the catalogue test shows.
    w.menu_item({"mxrgy744", 0}).click();
    // The two earlier selections account for both entries, so a third would mean that the dialog
    // had opened here.
    EXPECT_EQ(desktop.modal_forms.size(), 2u);
    EXPECT_TRUE(w.item_checked({"mxrgy744", 0}));
    EXPECT_EQ(w.lblAspectRatio.Caption(), "5:4 on 4:3 screen");
}

TEST_F(ModelSelection, SxgaDialogAsksWithItsPicturesAndButtons)
{
    // The dialog is inspected inside the modal callback, while it is still open; after the
    // selection it is no longer loaded.
    desktop.on_modal([](Form& form) {
        auto& dialog = dynamic_cast<frmSXGAChoice&>(form);
        EXPECT_EQ(dialog.Caption, "5:4 and 4:3 Aspect Ratio Support");
        EXPECT_FALSE(dialog.ControlBox);
        // The left edge of a centred form: 15360 - 6495 = 8865, and half of that is 4432.5.
        EXPECT_FLOAT_EQ(dialog.Left, (1024 * 15 - 6495) / 2.0f);
        EXPECT_EQ(dialog.cmdAspectMode(0).Caption, "4:3 screen for 4:3 image");
        EXPECT_EQ(dialog.cmdAspectMode(1).Caption, "4:3 screen for 5:4 image");
        EXPECT_EQ(dialog.cmdCancel.Caption, "&Cancel");
        EXPECT_EQ(dialog.shpOverflowImage.FillColor, rgb(192, 255, 255));
        EXPECT_EQ(dialog.shpXgaImage.FillColor, rgb(255, 255, 192));
        EXPECT_EQ(dialog.lblLegend(1).Caption(), "5:4 image overflow* (Mode available to show entire image.)");
        // The addresses are compared, so the label must sit in that very frame and not merely in
        // one that looks the same.
        EXPECT_EQ(dialog.lblLegend(3).container(), &dialog.fraLegend(1));
        click(dialog.cmdAspectMode(1));
    });
    ASSERT_TRUE(select({"tgnuy744", 0}));
    EXPECT_EQ(state().sxga_choice, sxga_5_4_image);
    EXPECT_TRUE(window().item_checked({"tgnuy744", 0}));
    EXPECT_FALSE(sxga_dialog_loaded());
}

TEST_F(ModelSelection, InputListModelsRecalculateFirstWithThePreviousModel)
{
    Throw& w = window();
    record_steps();
    ASSERT_TRUE(select({"mxra344", 0}));
    // The first run starts while the old model is still checked. The other two belong to the new
    // model, which has a default aspect and so runs twice.
    EXPECT_EQ(limit_checks, (std::vector<std::string>{"mxrfx744", "mxra344(0)", "mxra344(0)"}));
    EXPECT_EQ(w.cmbInputSignal.items, (std::vector<std::string>{"Standard Installation", "XGA or SXGA", "Mac 16\" or HDTV"}));
    EXPECT_EQ(w.cmbInputSignal.Text(), "Standard Installation");
    EXPECT_EQ(state().input_signal, 1);
    EXPECT_TRUE(w.cmbInputSignal.Visible);
    EXPECT_TRUE(w.Label2(0).Visible);

    limit_checks.clear();
    w.cmbInputSignal.user_select(2);
    // The stored signal counts from 1 and the list from 0, so entry 2 is stored as 3.
    EXPECT_EQ(state().input_signal, 3);
    EXPECT_EQ(limit_checks, (std::vector<std::string>{"mxra344(0)"}));

    limit_checks.clear();
    ASSERT_TRUE(select({"mxra844", 1}));  // no default aspect: no hand-over
    // Again one run for the old model comes first, then a single one for the new model.
    EXPECT_EQ(limit_checks, (std::vector<std::string>{"mxra344(0)", "mxra844(1)"}));
    EXPECT_EQ(w.cmbInputSignal.items.size(), 2u);

    ASSERT_TRUE(select({"mxr144", 0}));
    EXPECT_FALSE(w.cmbInputSignal.Visible);
    EXPECT_FALSE(w.Label2(0).Visible);
    EXPECT_FALSE(w.lblAspectRatio.Visible);
    EXPECT_EQ(w.cmbInputSignal.items.size(), 2u);  // the last list stays
}

TEST_F(ModelSelection, InputListAsksForTheAngleWhileTheCrtModelIsStillChecked)
{
    Throw& w = window();
    ASSERT_TRUE(select({"mxrm9444", 0}));  // Special on a fixed-panel model
    // No answer is queued at this point, so the prompt counts as cancelled and position_mode stays
    // at Special. That leftover mode is what makes the next selection ask again.
    ASSERT_TRUE(select({"series", 1}));    // a kept Special asks; cancelled
    ASSERT_EQ(w.position_mode, position_special);
    EXPECT_TRUE(w.series(1).Checked);
    EXPECT_TRUE(w.hdimbox.Enabled);
    desktop.boxes.clear();

    record_steps();
    desktop.answer_input("5");
    ASSERT_TRUE(select({"mxra644", 0}));
    // Exactly one box shows that the angle is asked for once, although two recalculations follow.
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].title, "Custom Projector Placement");
    // The angle is applied in a run that still has series(1) checked, and only the second run sees
    // the new model.
    EXPECT_EQ(limit_checks, (std::vector<std::string>{"series(1)", "mxra644(0)"}));
    EXPECT_EQ(w.position_mode, 1);  // the band of 5 degrees, then kept by the direct variant
}

TEST_F(ModelSelection, StoredInputSignalIsSelectedWhileAPageIsShown)
{
    Throw& w = window();
    state().loading_page = flag_true;
    state().input_signal = 2;
    std::int16_t lens = 0;
    // This overload takes the menu name and the index separately; the call further down passes
    // both in one ItemRef.
    w.model_Click("mxra844", lens);
    // Stored signal 2 is list entry 1, and with a page being shown the stored value is kept.
    EXPECT_EQ(w.cmbInputSignal.ListIndex(), 1);
    EXPECT_EQ(state().input_signal, 2);

    state().input_signal = -1;  // no entry of its own: the first one
    w.model_Click(ItemRef{"mxra644", 1});
    EXPECT_EQ(w.cmbInputSignal.ListIndex(), 0);
    // The fallback also rewrites the stored signal, so -1 does not remain in the state.
    EXPECT_EQ(state().input_signal, 1);
}

TEST_F(ModelSelection, InformationFrameFollowsTheProjectorClass)
{
    Throw& w = window();
    ASSERT_TRUE(select({"series", 4}));
    EXPECT_TRUE(w.Label2(1).Visible && w.lblTA.Visible);
    // The frame writes -15.2; the recalculation then shows the model's top angle.
    EXPECT_EQ(w.lblTA.Caption(), "-13.6");
    // The conditions are joined by "or" under EXPECT_FALSE, so a single visible control is enough
    // to fail the check.
    EXPECT_FALSE(w.Label2(2).Visible || w.lblLens.Visible || w.Label2(0).Visible || w.cmbInputSignal.Visible);

    ASSERT_TRUE(select({"mxrzm14", 3}));
    EXPECT_FALSE(w.Label2(1).Visible || w.lblTA.Visible);
    EXPECT_TRUE(w.Label2(2).Visible && w.lblLens.Visible);
    // Lens and angle labels share one row of the frame, which works because the two selections
    // here show one pair and hide the other.
    EXPECT_FLOAT_EQ(w.Label2(2).Top, w.Label2(1).Top);
    EXPECT_FALSE(w.cmbInputSignal.Visible || w.lblAspectRatio.Visible);
}

}  // namespace
}  // namespace lumetra::testing
