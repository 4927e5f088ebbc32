#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/item_ref.h"
#include "catalogue/projector_catalogue.h"
#include "engine/lens_rings.h"
#include "installation/installation_types.h"
#include "platform/common_dialog.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "project/project_file.h"

namespace lumetra {

class Program;
struct OverlayFamily;

// The items of one model menu of the "&Projector" menu, built from the catalogue.
struct ModelMenuItems {
    const ModelMenu* menu = nullptr;
    MenuItem* submenu = nullptr;   // the lens submenu; none for `series` and the single items
    std::vector<MenuItem*> items;  // by lens index; a single item is the only entry
    // The item of a lens index, or of -1 for a single item.
    MenuItem& operator()(int index) const;
};

// The installation window: the chosen projector in front of the screen.
class Throw : public Form {
public:
    explicit Throw(Program& program);
    ~Throw() override;

    // Fields the other windows share, in their declared order.
    std::int32_t screen_height_twips = 0;
    float projector_throw = 0;          // inches
    std::int16_t position_mode = 0;     // PositionMode; after a CRT special angle, its band
    std::int16_t custom_angle_active = 0;
    std::int16_t throw_point_changed = 0;
    float vertical_offset = 0;          // inches
    std::int16_t drawing_scale = 0;     // twips per inch of the side view
    std::int32_t projector_x = 0;       // twips
    std::int32_t initial_model_set = 0;

    // The frames along the top and the bottom edge, and what they hold.
    ControlArray<Frame> fraThrow;
    ControlArray<TextBox> Text1;
    ControlArray<Label> Label2;
    Label Label3;
    TextBox txtAspect;
    Label lblMeasurement;
    Label lblTA;
    Label lblLens;
    ComboBox cmbInputSignal;
    Label lblAspectRatio;
    ControlArray<TextBox> txtPageNum;
    ControlArray<CommandButton> cmdPage;
    ScrollBar HScroll1;
    CommonDialog CMDialog1;

    // The side view: lines, labels and pictures that every redraw moves, captions,
    // shows and hides.
    Line Line2;
    Line screen_pic;
    Line Line3;
    Line Line1;
    ControlArray<Line> Line4;
    ControlArray<Label> Label1;
    Line lineNear;
    TextBox hdimbox;
    Line lineFar;
    TextBox txtHTDFar;
    Line line_TD;
    Line line_Vsize;
    Label lblVsize;
    Line line_Hcent;
    Label lblHcent;
    Line lineCeiling;
    Line line_flr_proj;
    Label lblflr_proj;
    Line line_flr_ceiling;
    Label lblflr_ceiling;
    Line lineHoriz_flr_proj;
    Line lineHoriz_flr_ceiling;
    Line lineFlr_HTD;
    Line line_back_proj;
    Image imgArrow;
    Image imgArrow_V;
    Image Image3;

    CommandButton recalc;
    Timer tmrToolTips;

    MenuItem mnuFile;
    MenuItem mnuNew;
    MenuItem mnuOpen;
    MenuItem mnuSave;
    MenuItem mnuSaveAs;
    MenuItem mnuFileSep1;
    MenuItem mnuPrint;
    MenuItem mnuFileSep2;
    MenuItem mnuClose;
    MenuItem mnuOptions;
    MenuItem mnuFileUtilities;
    MenuItem mnuMeasurementUnits;
    ControlArray<MenuItem> MUnits;
    MenuItem mnuToolTips;
    MenuItem tp;
    ControlArray<MenuItem> throwpoint;
    MenuItem mnuProjector;
    MenuItem mnuPosition;
    ControlArray<MenuItem> position;
    MenuItem hlp;
    MenuItem about;

    // The "&Projector" menu. The checked item is the selected model and lens.
    MenuItem& series(int index) const;
    const ModelMenuItems& model_menu(std::string_view name) const;
    MenuItem& menu_item(const ItemRef& item) const;
    // Whether that item is checked; false for an item the menu does not have.
    bool item_checked(const ItemRef& item) const;
    bool any_item_checked(std::string_view menu) const;
    std::optional<ItemRef> checked_item() const;

    // Lengths in the window's display unit.
    std::string format_length(float value) const;
    double to_inches(double value) const;

    // The window's own events.
    void Form_Load();
    void Form_Activate();
    void recalc_Click();
    void MUnits_Click(std::int16_t index);
    void lblMeasurement_DblClick();
    void hdimbox_KeyPress(std::int16_t& key_ascii);
    void Text1_KeyPress(int index, std::int16_t& key_ascii);
    void mnuToolTips_Click();
    void tmrToolTips_Timer();
    void mnuClose_Click();

    // The project's pages on this window, and its file.
    void store_page();
    void show_page();
    void cmdPage_Click(std::int16_t index);
    void HScroll1_Change();
    // The page jump: stores the page on the window and shows page k, for every k
    // from 1 to page_count, whatever value HScroll1 holds.
    void show_page_number(std::int16_t k);
    bool save_project(SaveMode mode);
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();

    // Model selection: one handler for every model menu, walking its row's steps.
    void model_Click(std::string_view menu, std::int16_t& index);
    void model_Click(const ItemRef& item);
    void series_Click(std::int16_t& index);
    void tgnuy744_Click(std::int16_t& index);
    void mxrfx744_Click();
    void uncheck_menu_array(const ModelMenuItems& array);
    void clear_model_menus();
    void disable_positions();

    // Mounting positions and the projector information frame.
    void position_Click(std::int16_t& position_argument);
    void position_Click(std::int16_t&& position_argument) { position_Click(position_argument); }
    void lblTA_Click();
    void show_projector_info(ProjectorClass projector_class);
    void cmbInputSignal_Click();
    // Opens the installer's tip window modally and unloads it when it closes.
    void show_tip_window();

    // The master recalculation that every change ends in.
    void recalculate_installation(std::int16_t& position_argument);
    void recalculate_installation(std::int16_t&& position_argument) { recalculate_installation(position_argument); }

    // Its steps.
    // Refuses a screen, typed distance or aspect outside the checked model's limits.
    void check_model_limits();
    // Hides every side-view element that only some models or positions show.
    void clear_diagram();
    // Throw, angle, lens rings and pictures of the first CRT model, from width fits.
    void crt_series0_check();
    // The same for the fifth CRT model, without the tip window.
    void crt_series4_check();
    // Throw and focus angle of CRT models 1 and 2 from their lens tables.
    void crt_table_check(std::int16_t index);
    // Throw, angle and lens-ring note of the fourth CRT model.
    void crt_series3_throw();
    // Throw range, horizontal scale and picture places of a fixed-panel model; fit 1 halves the scale first.
    void panel_throw_range(std::int16_t fit);
    // Lays the side view out vertically; false when the tested picture rises above the top.
    bool place_vertically(double angle, float throw_distance, std::int16_t position_argument, std::int16_t scale);
    // Shows the projector's picture, the dimension-line starts and the model and lens captions.
    void show_projector_picture();
    // Measures the throw to the lens front or to the installation hole.
    void apply_throw_point();
    // Writes the height labels, the throw-distance box and its line.
    void annotate_diagram();
    // Draws the dimension lines of a CRT installation.
    void show_crt_dimensions();
    // Shows where a fixed-panel projector may stand.
    void draw_placement_overlay();
    // Its steps: the height dimensions and the two cases without a row of their own,
    // then the drawing of the checked model's case.
    void prepare_overlay();
    void draw_zoom_range(const OverlayFamily& family);
    void draw_single_picture(const OverlayFamily& family);
    void draw_shift_only(const OverlayFamily& family);
    // Writes the ruler labels for a scale.
    void label_rulers(std::int16_t scale);

    // What a test can watch and stand in for.
    enum class Step : std::uint8_t {
        check_model_limits,
        clear_diagram,
        crt_series0_check,
        crt_table_check,
        crt_series3_throw,
        crt_series4_check,
        panel_throw_range,
        place_vertically,
        panel_throw_range_fit,
        show_projector_picture,
        apply_throw_point,
        annotate_diagram,
        show_crt_dimensions,
        draw_placement_overlay,
        label_rulers,
        show_tip_window,
    };
    // Called as each step starts. A value returned stands in for the step, which then
    // does not run; for place_vertically the value is the fit answer.
    std::function<std::optional<bool>(Step)> step_hook;

    // The side view's picture arrays by name: a fixed-panel family's ("fx744", "Image2";
    // slots 0 near ceiling, 1 near floor, 2 far ceiling, 3 far floor) or a CRT model's
    // ("Lm_09"; items 0 top, 1 centre, 2 bottom).
    ControlArray<Image>& ProjectorPictures(std::string_view name) const;
    std::vector<std::string_view> projector_picture_names() const;

private:
    std::int16_t scroll_reset_pending = 0;
    void go_to_page(std::int16_t page);
    void append_page();
    std::vector<std::pair<std::string_view, std::unique_ptr<ControlArray<Image>>>> projector_pictures_;
    void build_projector_pictures();
    // A height label left of its dimension line, centred on it and kept above the floor.
    void place_height_label(const Line& line, Label& label, int lift);
    Program& program_;
    std::vector<std::unique_ptr<MenuItem>> projector_menu_;
    std::vector<ModelMenuItems> model_menus_;  // menu order
    std::vector<std::pair<std::string_view, const ModelMenuItems*>> menus_by_name_;  // sorted
    const ModelMenuItems* series_ = nullptr;

    void lay_out_frames();
    void lay_out_side_view();
    void build_projector_menu();
    const ModelMenuItems* find_model_menu(std::string_view name) const;
    void run_model_handler(const ModelMenuItems& array, std::int16_t& index);
    void size_box_enter(TextBox& box);
    void refuse_box(TextBox& box);
    void show_box_tip(const Control& control, bool show);
    bool stood_in(Step step) const;

    // The CRT computations' own parts.
    void crt_fit_check(int series_item);
    // The width fits of CRT models 0 and 4: the throw, or the width for a typed distance.
    void crt_fit_throw();
    // The table throw of CRT model 1 or 2, rounded to whole inches.
    std::int32_t crt_table_throw(std::int16_t index);
    void crt_dimension_reset();
    void store_ring_pair(const std::optional<RingAngles>& angles, int first_item);
    void place_crt_pictures(std::string_view array);
    void crt_table_solve(std::int16_t index);
    // The table throw; while solving, nullopt where a lookup or the focus check fails.
    std::optional<std::int32_t> table_throw_step(std::int16_t index, bool solving);
    void focus_refusal();
    bool focus_reset_running_ = false;
};

}  // namespace lumetra
