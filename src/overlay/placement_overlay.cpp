/*
 * Lays out the projector pictures, dimension lines, labels and arrows for the checked item. Each
 * drawing starts with prepare_overlay, which sets the reference positions; the family found for
 * the item then picks a drawing routine that refines them and shows its pictures. The zoom
 * routines place the far line first, because the end marks, the "Max." label and, where used, the
 * back line copy its X. Throws come from the shared program state, and the installation hole
 * changes near_throw there. The visibility of the floor dimensions is decided last, so it
 * overrides what a routine set.
 */
#include "app/program.h"
#include "installation/throw_form.h"
#include "overlay/overlay_families.h"
#include "overlay/overlay_geometry.h"

namespace lumetra {

namespace {

Box box_of(const Image& picture) { return {picture.Left, picture.Top, picture.Width, picture.Height}; }

float bottom_of(const Image& picture) { return picture.Top + picture.Height; }

float right_of(const Image& picture) { return picture.Left + picture.Width; }

void place_box(Image& picture, const Box& box) { place(picture, box.left, box.top, box.width, box.height); }

void write_note(TextBox& notes, std::string_view note)
{
    notes.ForeColor = colors::blue;
    notes.set_text(std::string(note));
}

// Moves the floor-to-projector dimension right and ends the top witness line at it.
void shift_height_dimension(Throw& w, std::int16_t shift)
{
    // The shift is added to the current position, so the dimension must already stand where
    // prepare_overlay puts it; a second call would move it again.
    w.lblflr_proj.Left += shift;
    w.line_flr_proj.X1 += shift;
    w.line_flr_proj.X2 += shift;
    // Copied after the shift, so that the witness line still meets the dimension line.
    w.lineFlr_HTD.X2 = w.line_flr_proj.X1;
}

// The far end of a zoom range: with the installation hole the near throw grows by the
// hole's offset and the far line starts at the middle of the far floor picture.
void place_far_start(Throw& w, SharedState& s, const OverlayFamily& family, const ControlArray<Image>& p)
{
    if (w.throwpoint(1).Checked) {
        // Writes the longer near throw back to the shared state. Callers therefore compute
        // range_length after this step; done earlier, the range would miss the hole's offset.
        s.near_throw = with_hole_offset(s.near_throw, family.lens_to_hole);
        w.lineFar.X1 = p(slot_far_floor).Left + p(slot_far_floor).Width * 0.5f;
    } else {
        w.lineFar.X1 = right_of(p(slot_far_ceiling)) + family.far_gap;
    }
}

// The far distance: its end mark, box and the "Min." and "Max." labels.
void place_far_distance(Throw& w, const SharedState& s, std::int32_t range)
{
    // Needs lineFar.X1 in its final place. Giving both ends the same X keeps the mark vertical.
    w.Line4(24).X1 = w.Line4(24).X2 = w.lineFar.X1;
    w.txtHTDFar.set_text(w.format_length(s.far_throw));
    w.txtHTDFar.Left = far_box_left(w.lineNear.X1, w.drawing_scale, range);
    w.Label1(14).Left = w.lineNear.X1 + 40;
    w.Label1(15).Left = w.lineFar.X1 + 40;
}

void show_far_range(Throw& w)
{
    // Only shows these controls and never hides them, so a caller that skips this leaves their
    // visibility as it was.
    set_visible({&w.lineFar, &w.txtHTDFar, &w.Label1(14), &w.Label1(15), &w.Line4(24)}, true);
}

void place_horizontal_witness(Throw& w, float y, float x1)
{
    w.lineHoriz_flr_proj.Y1 = w.lineHoriz_flr_proj.Y2 = y;
    w.lineHoriz_flr_proj.X1 = x1;
    // The right end follows the floor-to-ceiling line, which prepare_overlay has to place first.
    w.lineHoriz_flr_proj.X2 = w.line_flr_ceiling.X1;
}

void place_gap_arrow(Throw& w, const Image& far, const Image& near)
{
    if (const std::optional<Box> arrow = gap_arrow(box_of(far), near.Left)) {
        place_box(w.imgArrow, *arrow);
        w.imgArrow.Visible = true;
    } else {
        // Pictures that touch or overlap leave no gap. The arrow keeps its old box then, so it
        // must be hidden.
        w.imgArrow.Visible = false;
    }
}

// Draws the near and far picture of a single row, the upper one for position_top and the floor one
// for any other position.
void draw_one_row(Throw& w, SharedState& s, const OverlayFamily& family)
{
    const ControlArray<Image>& p = w.ProjectorPictures(family.pictures);
    const bool upper_row = w.position_mode == position_top;
    Image& near = p(upper_row ? slot_near_ceiling : slot_near_floor);
    Image& far = p(upper_row ? slot_far_ceiling : slot_far_floor);
    // The witness picture follows its own slot rule, so it need not be the near picture shown
    // above.
    const Image& witness = p(rule_slot(SlotRule::floor_in_center, w.position_mode));

    near.Visible = true;
    far.Visible = true;
    shift_height_dimension(w, family.label_shift);
    w.line_back_proj.Visible = back_line_shown(family.back_line, w.position_mode);
    write_note(w.Text1(19), one_line_note);
    place_far_start(w, s, family, p);
    const std::int32_t range = range_length(s.far_throw, s.near_throw);
    // The start X comes from the near ceiling picture even when the floor row is drawn; only the
    // height follows the witness picture.
    place_horizontal_witness(w, bottom_of(witness), right_of(p(slot_near_ceiling)) + 15);
    w.line_back_proj.Y1 = bottom_of(witness) + 40;
    // Leaves 40 twips free at each end, below the witness picture and above the far line.
    w.line_back_proj.Y2 = w.lineFar.Y1 - 40;
    w.line_back_proj.X1 = w.line_back_proj.X2 = w.lineFar.X1;
    place_far_distance(w, s, range);
    w.lineFlr_HTD.X1 = p(slot_far_ceiling).Left;
    place_gap_arrow(w, far, near);
    // A fixed lens drawn in this style has no far end.
    const std::optional<ItemRef> checked = w.checked_item();
    // An empty far_range_items shows the far end for every item of the family; otherwise the
    // checked item must be listed.
    if (family.far_range_items.empty() || (checked && family.far_range_items.contains(*checked))) show_far_range(w);
}

// Draws the ceiling and floor rows together, with one arrow across the range and one down the
// rows. Positions are all set before the pictures and arrows are shown.
void draw_both_rows(Throw& w, SharedState& s, const OverlayFamily& family)
{
    const ControlArray<Image>& p = w.ProjectorPictures(family.pictures);
    // The family chooses the witness row here, not the position. The back line below starts from
    // the near ceiling picture in either case.
    const Image& witness = p(family.witness_floor ? slot_near_floor : slot_near_ceiling);

    shift_height_dimension(w, family.label_shift);
    w.line_back_proj.Visible = true;
    write_note(w.Text1(19), two_lines_note);
    place_far_start(w, s, family, p);
    const std::int32_t range = range_length(s.far_throw, s.near_throw);
    place_horizontal_witness(w, bottom_of(witness), right_of(p(slot_near_ceiling)));
    w.line_back_proj.Y1 = bottom_of(p(slot_near_ceiling)) + 40;
    w.line_back_proj.Y2 = w.lineFar.Y1 - 40;
    w.line_back_proj.X1 = w.line_back_proj.X2 = w.lineFar.X1;
    place_far_distance(w, s, range);
    w.lineFlr_HTD.X1 = p(slot_far_ceiling).Left;

    // The arrow pictures supply their own height and width, and two_row_arrows returns those
    // unchanged, so drawing again does not make them grow or shrink.
    const TwoRowArrows arrows = two_row_arrows(box_of(p(slot_near_ceiling)), box_of(p(slot_far_ceiling)),
                                               box_of(p(slot_far_floor)), w.imgArrow.Height, w.imgArrow_V.Width);
    // An empty result leaves the arrow at its old place; the Visible assignments further down hide
    // it.
    if (arrows.horizontal) place_box(w.imgArrow, *arrows.horizontal);
    if (arrows.vertical) place_box(w.imgArrow_V, *arrows.vertical);

    // Shows the whole control array of the family, not just the slots used for the layout.
    p.for_each([](int, Image& picture) { picture.Visible = true; });
    show_far_range(w);
    w.lineHoriz_flr_proj.Visible = true;
    w.imgArrow.Visible = arrows.horizontal.has_value();
    w.imgArrow_V.Visible = arrows.vertical.has_value();

    // Replaces the label Top that prepare_overlay derived from the floor-to-projector label.
    if (family.ceiling_label_on_floor)
        w.lblflr_ceiling.Top = ceiling_label_top(w.line_flr_ceiling.Y1, w.line_flr_ceiling.Y2, w.lblflr_ceiling.Height, floor_y);
}

// The range drawn on the floor row whatever the position; no hole offset.
void draw_floor_row(Throw& w, const SharedState& s, const OverlayFamily& family)
{
    const ControlArray<Image>& p = w.ProjectorPictures(family.pictures);

    p(slot_near_floor).Visible = true;
    p(slot_far_floor).Visible = true;
    // The ceiling pictures are hidden but still give the far line, the witness line and
    // lineFlr_HTD their positions, so they must stay correctly placed.
    p(slot_near_ceiling).Visible = false;
    p(slot_far_ceiling).Visible = false;
    shift_height_dimension(w, family.label_shift);
    w.line_back_proj.Visible = false;
    write_note(w.Text1(19), one_line_note);
    w.lineFar.X1 = right_of(p(slot_far_ceiling)) + family.far_gap;
    const std::int32_t range = range_length(s.far_throw, s.near_throw);
    // The line is placed from the hidden upper picture.
    place_horizontal_witness(w, bottom_of(p(slot_near_ceiling)), right_of(p(slot_near_ceiling)) + 15);
    place_far_distance(w, s, range);
    w.lineFlr_HTD.X1 = p(slot_far_ceiling).Left;
    // The arrow joins the floor pictures, the only ones of the four shown.
    place_gap_arrow(w, p(slot_far_floor), p(slot_near_floor));
    show_far_range(w);
}

}  // namespace

// Redraws the overlay for the current selection. With nothing checked, or an item without a
// family, the result of prepare_overlay stands and only the centre line, its label and the floor
// controls are still updated.
void Throw::draw_placement_overlay()
{
    prepare_overlay();
    const std::optional<ItemRef> checked = checked_item();
    if (const OverlayFamily* family = checked ? find_overlay_case(*checked) : nullptr) {
        switch (family->style) {
        // All three range styles go to draw_zoom_range, which tells them apart by the same style
        // field.
        case RangeStyle::range_one_row:
        case RangeStyle::range_both_rows:
        case RangeStyle::range_floor_row: draw_zoom_range(*family); break;
        case RangeStyle::range_single: draw_single_picture(*family); break;
        case RangeStyle::range_shift_only: draw_shift_only(*family); break;
        }
    }
    line_Hcent.Visible = true;
    lblHcent.Visible = true;
    // Read from position_mode: models that check Special themselves keep the earlier one.
    set_visible({&line_flr_proj, &line_flr_ceiling, &lineHoriz_flr_proj, &lineHoriz_flr_ceiling, &lineFlr_HTD,
                 &lblflr_proj, &lblflr_ceiling},
                floor_controls_shown(position_mode, checked));
}

// Sets the positions that the drawing routines build on. The witness and height pictures are
// looked up separately, as the two tables may name different pictures for the same item.
void Throw::prepare_overlay()
{
    const std::optional<ItemRef> checked = checked_item();

    const ReferencePicture& witness_row = find_reference(witness_pictures(), checked);
    const Image& witness = ProjectorPictures(witness_row.pictures)(rule_slot(witness_row.slot, position_mode));
    // The line runs from 40 below the witness picture to 40 above the near line, at the near
    // line's X.
    lineHoriz_flr_ceiling.Y1 = bottom_of(witness) + 40;

    const HeightDimensionX side = height_dimension_x(screen_pic.X1, projector_x);
    // Both ends take the same X, which keeps the dimension vertical.
    line_flr_proj.X1 = line_flr_proj.X2 = side.floor_to_projector;
    line_flr_ceiling.X1 = line_flr_ceiling.X2 = side.floor_to_ceiling;
    lineFlr_HTD.X2 = side.witness_end;
    lblflr_ceiling.Left = line_flr_ceiling.X1 - 200;
    lineHoriz_flr_ceiling.X1 = lineHoriz_flr_ceiling.X2 = lineNear.X1;
    lineHoriz_flr_ceiling.Y2 = lineNear.Y1 - 40;

    const ReferencePicture& height_row = find_reference(height_pictures(), checked);
    const Image& height = ProjectorPictures(height_row.pictures)(rule_slot(height_row.slot, position_mode));
    lineFlr_HTD.Y1 = height.Top;
    lineFlr_HTD.Y2 = lineFlr_HTD.Y1;
    // The top must be set before the label is placed and the caption computed, since both use this
    // line.
    line_flr_proj.Y1 = lineFlr_HTD.Y1;
    place_height_label(line_flr_proj, lblflr_proj, 115);
    // Turns drawn height back into real height: from Y1 3000 to Y2 6000 at a scale of 30 gives
    // 100.
    lblflr_proj.set_caption(format_length(static_cast<float>((line_flr_proj.Y2 - static_cast<double>(line_flr_proj.Y1)) / drawing_scale)));
    lblflr_ceiling.Top = lblflr_proj.Top + 250;
    // Limits the Top just assigned, so this has to follow the offset from the projector label.
    lblflr_ceiling.Top = kept_above_floor(lblflr_ceiling.Top, lblflr_ceiling.Height, Line2.Y2);

    if (!checked) return;
    // These two families are drawn during preparation, before the caller looks up its own case. An
    // item in both sets gets the single picture only.
    if (image2_fixed_lenses().items.contains(*checked)) draw_single_picture(image2_fixed_lenses());
    else if (fx74_range().items.contains(*checked)) draw_zoom_range(fx74_range());
}

void Throw::draw_zoom_range(const OverlayFamily& family)
{
    switch (family.style) {
    case RangeStyle::range_one_row: draw_one_row(*this, program_.state, family); break;
    case RangeStyle::range_both_rows: draw_both_rows(*this, program_.state, family); break;
    case RangeStyle::range_floor_row: draw_floor_row(*this, program_.state, family); break;
    // Styles without a zoom range draw nothing here; they have their own routines.
    case RangeStyle::range_single:
    case RangeStyle::range_shift_only: break;
    }
}

// Shows one picture without a range. The slot rule turns the position into the picture, and the
// witness rule also receives that slot.
void Throw::draw_single_picture(const OverlayFamily& family)
{
    const ControlArray<Image>& p = ProjectorPictures(family.pictures);
    const PictureSlot shown = rule_slot(family.shown, position_mode);
    const Image& witness = p(rule_slot(family.witness, position_mode, shown));

    p(shown).Visible = true;
    lineFlr_HTD.X1 = witness.Left;
    // Replaces the end set by prepare_overlay, so the witness line reaches the floor-to-projector
    // line itself.
    lineFlr_HTD.X2 = line_flr_proj.X1;
    place_horizontal_witness(*this, bottom_of(witness), right_of(witness) + family.witness_start);
    line_back_proj.Visible = false;
}

// Shows the upper and lower near pictures with a vertical arrow between them; no far line is
// placed.
void Throw::draw_shift_only(const OverlayFamily& family)
{
    const ControlArray<Image>& p = ProjectorPictures(family.pictures);
    Image& upper = p(slot_near_ceiling);
    Image& lower = p(slot_near_floor);

    lineFlr_HTD.X1 = upper.Left;
    lineFlr_HTD.X2 = line_flr_proj.X1;
    // The height depends on the family's witness row, but the line starts at the upper picture's
    // right edge in both cases.
    place_horizontal_witness(*this, bottom_of(family.witness_floor ? lower : upper), right_of(upper));
    line_back_proj.Visible = false;
    upper.Visible = true;
    lower.Visible = true;
    if (const std::optional<Box> arrow = shift_arrow(box_of(upper), box_of(lower), imgArrow_V.Width)) {
        place_box(imgArrow_V, *arrow);
        imgArrow_V.Visible = true;
    } else {
        // Without height between the pictures the arrow keeps an outdated box, so it is hidden.
        imgArrow_V.Visible = false;
    }
    write_note(Text1(19), one_line_note);
}

}  // namespace lumetra
