/*
 * Picks the picture and captions of the checked projector and moves the starts of the two height
 * dimension lines to that picture. A CRT series uses the picture of the current position directly;
 * a fixed-panel item goes through picture_reference and reference_index to find which pictures to
 * measure from. The captions come from a separate table keyed by the same item. The X1 and Y1 left
 * in line_flr_proj and line_flr_ceiling are what annotate_diagram measures and labels, so it has
 * to run afterwards.
 */
#include "diagram/projector_picture.h"

#include "app/program.h"
#include "diagram/side_view.h"
#include "diagram/vertical_layout.h"
#include "installation/installation_types.h"
#include "installation/throw_form.h"

namespace lumetra {

namespace {

using R = ReferenceItem;
// Both ends are included: indexes 0, 1, 2 and 3.
constexpr std::uint32_t four = lens_range(0, 3);

// The first row that holds the item wins. After the array name come left_item, reference,
// previous_height and offset, in that order. One family can need several rows because the lens
// changes the start: mxrf644 measures from item 1 at index 2 and from item 0 at the others, with
// offset 700 at indexes 0 and 1 and 550 at 2 to 4. Array names are spelled as in the size table of
// side_view.cpp.
constexpr PictureReferenceRow reference_rows[] = {
    {{{{"mxrf644", lens_set({2})}, {"mxra644", lens_set({2})}}}, "lm_644", R::item1, R::item1, R::item1, 550},
    {{{{"mxrf644", lens_set({3, 4})}, {"mxra644", lens_set({3})}}}, "lm_644", R::item0, R::item0, R::item0, 550},
    {{{{"mxrf644", lens_set({0, 1})}, {"mxra644", lens_set({0, 1})}}}, "lm_644", R::item0, R::item0, R::item0, 700},
    {{{{"mxrgm84", lens_set({3})}}}, "lm_gm84", R::item1, R::item1, R::item1, 550},
    {{{{"mxrgm84", lens_set({0, 1, 2})}}}, "lm_gm84", R::item0, R::item0, R::item0, 700},
    {{{{"tgna7644", lens_set({2})}}}, "lm_a7644", R::item0, R::item0, R::item0, 550},
    {{{{"tgna7644", lens_set({0, 1})}}}, "lm_a7644", R::item0, R::item0, R::item0, 700},
    {{{{"tgnuy744", four}}}, "lm_uy744", R::item0, R::item0, R::item1, 700},
    {{{{"mxrm9444", lens_set({3, 4})}, {"mxrgy744", lens_set({4, 5, 6})}}}, "lm_m9444", R::item0, R::item1, R::item1, 550},
    {{{{"mxrm9444", lens_set({5})}, {"mxrgy744", lens_set({7})}}}, "lm_m9444", R::by_position, R::by_position, R::by_position, 550},
    {{{{"mxrm9444", lens_set({0, 1, 2})}, {"mxrgy744", lens_range(0, 3)}}}, "lm_m9444", R::item0, R::item1, R::item1, 700},
    {{{{"mxrm344", lens_set({2, 3})}, {"mxrm7444", lens_set({2, 3})}, {"mxra344", lens_set({2, 3})}, {"mxra044", lens_set({2, 3})}}},
     "img344", R::by_position, R::by_position, R::by_position, 550},
    {{{{"mxrm344", lens_set({0, 1})}, {"mxrm7444", lens_set({0, 1})}, {"mxra344", lens_set({0, 1})}, {"mxra044", lens_set({0, 1})}}},
     "img344", R::by_position, R::by_position, R::by_position, 700},
    {{{{"mxrzm94", four}}}, "zm54", R::by_position, R::by_position, R::by_position, 700},
    {{{{"mxrzm14", lens_set({1, 3})}}}, "zm14", R::by_position, R::by_position, R::by_position, 550},
    {{{{"mxrzm14", lens_set({0, 2})}}}, "zm14", R::by_position, R::by_position, R::by_position, 700},
    {{{{"mxrtm64"}}}, "tm64", R::item0, R::item0, R::item0, 700},
    {{{{"mxrtm24"}}}, "tm24", R::item0, R::item0, R::item0, 700},
    {{{{"mxrya9"}}}, "ya9", R::item0, R::item0, R::item0, 700},
    {{{{"mxrna84"}}}, "na84", R::item0, R::item0, R::item0, 700},
    {{{{"mxrya7"}}}, "ya7", R::item0, R::item0, R::item0, 700},
    {{{{"veskar", lens_range(0, 2)}}}, "v441", R::item0, R::item0, R::item0, 700},
    {{{{"mxrtm94"}}}, "tm94", R::item0, R::item0, R::item0, 700},
    {{{{"mxrfx744"}}}, "fx744", R::item0, R::item0, R::item0, 700},
    {{{{"mxrya5"}}}, "YA5", R::item0, R::item0, R::item0, 700},
    {{{{"mxrza74", lens_range(0, 2)}}}, "za74", R::item0, R::item0, R::item0, 700},
    {{{{"mxrta74"}, {"mxrtm74"}}}, "ta74", R::by_position, R::by_position, R::by_position, 700},
    {{{{"mxrta8"}, {"mxrtm8"}, {"mxrta3tm3"}}}, "tam8", R::by_position, R::by_position, R::by_position, 700},
    {{{{"mxrfx74ni", lens_range(0, 2)}}}, "fx74", R::item0, R::item0, R::item0, 700},
    {{{{"mxrna74", lens_range(0, 2)}}}, "na74", R::item0, R::item0, R::item0, 700},
    {{{{"mxrna9", lens_set({0, 1})}, {"mxrna5"}}}, "na9_5", R::item0, R::item0, R::item0, 700},
    {{{{"mxr144", lens_set({0, 1})}, {"mxr844", lens_set({0, 1})}, {"mxra844", lens_set({0, 1})}}}, "Image2", R::item0, R::item0, R::item0, 700},
    {{{{"mxr144", lens_set({2, 3})}, {"mxr844", lens_set({2, 3})}, {"mxra844", lens_set({2})}}}, "Image2", R::item0, R::item0, R::item0, 550},
};

// The position of a name in lenses is the menu index of its item, so reordering either one alone
// would show the wrong lens.
struct CaptionRow {
    ItemSet items;
    std::string_view model;
    std::array<std::string_view, 8> lenses;  // by lens index; a single item's is the first
    // Set for the series rows, whose lenses stay empty because their lens caption is not written.
    bool crt = false;
};

constexpr std::string_view standard = "Standard Zoom Lens";
// Shared by the mxrm344, mxra344, mxrm7444 and mxra044 rows, so a change here reaches all four.
// Their item sets stop at index 3, which keeps the empty slots 4 to 7 out of use.
constexpr std::array<std::string_view, 8> m344_lenses = {standard, "MXRW-JQ744", "MXRW-GQ94", "MXRW-GQ54"};
constexpr std::array<std::string_view, 8> standard_only = {standard};

// Searched from the top, first match wins. A row's item set should not reach past its listed
// names, or the lens caption would come out empty. For mxrgy744, index 7 picks the eighth name,
// MXRW-9440. mxrgm84 takes two rows with equal lens names because index 0 carries a longer model
// caption than indexes 1 to 3.
constexpr CaptionRow caption_rows[] = {
    {{"series", lens_set({0})}, "KRT-7909V", {}, true},
    {{"series", lens_set({1})}, "KRT-L24V", {}, true},
    {{"series", lens_set({2})}, "KRT-R84V/KRT-R84NIE", {}, true},
    {{"series", lens_set({3})}, "KRT-74MMV/KRT-F94E/F99Q/B", {}, true},
    {{"series", lens_set({4})}, "KRT-L04E", {}, true},
    {{"mxr144", four}, "MXR-X144V", {standard, "MXRW-JQ744", "MXRW-GQ54", "MXRW-GQ744"}},
    {{"mxr844", four}, "MXR-F844V", {standard, "MXRW-JQ744", "MXRW-GQ54", "MXRW-GQ744"}},
    {{"mxra844", lens_range(0, 2)}, "MXR-A844E", {standard, "MXRW-JQ744", "MXRW-GQ54"}},
    {{"mxrf644", lens_range(0, 4)}, "MXR-F644V", {standard, "MXRW-JZ744", "MXRW-GQ94", "MXRW-GQ54", "MXRW-GQ744"}},
    {{"mxra644", four}, "MXR-A644E", {"MXRW-JZ14", "MXRW-JZ744", "MXRW-GQ94", "MXRW-GQ54"}},
    {{"tgna7644", lens_range(0, 2)}, "TGN-A7644V", {"TGNW-JZ84", "TGNW-JZ64", "TGNW-GZ54"}},
    {{"mxrm344", four}, "MXR-M344E", m344_lenses},
    {{"mxra344", four}, "MXR-A344E", m344_lenses},
    {{"mxrm9444", lens_range(0, 5)}, "MXR-M9444E", {"MXRW-J9470", "MXRW-J9498", "MXRW-J9450", "MXRW-9428", "MXRW-9471", "MXRW-9440"}},
    {{"mxrm7444", four}, "MXR-M7444E", m344_lenses},
    {{"mxra044", four}, "MXR-A044E", m344_lenses},
    {{"mxrfx74ni", lens_range(0, 2)}, "MXR-FX74NI/77NI/79NI", {standard, "MXRW-JQ747", "MXRW-JQ57"}},
    {{"mxrzm94", four}, "MXR-ZM97/57", {standard, "MXRW-JQ57", "MXRW-JQ747", "MXRW-GQ97"}},
    {{"mxrgy744", lens_range(0, 7)}, "MXR-GY774",
     {"MXRW-J9470", "MXRW-J9498", "MXRW-J9450", "MXRW-J5494", "MXRW-9428", "MXRW-5484", "MXRW-9471", "MXRW-9440"}},
    {{"tgnuy744", four}, "TGN-UY744", {"TGNW-J7471", "TGNW-J7470", "TGNW-J7495", "TGNW-J7452"}},
    {{"mxrgm84", lens_set({0})}, "MXR-GM87/GM89", {standard, "MXRW-JQ57", "MXRW-JQ747", "MXRW-GQ97"}},
    {{"mxrgm84", lens_range(1, 3)}, "MXR-GM87", {standard, "MXRW-JQ57", "MXRW-JQ747", "MXRW-GQ97"}},
    {{"mxrza74", lens_range(0, 2)}, "MXR-ZA74/ZM74/ZM78", {standard, "MXRW-TI74", "MXRW-TX74"}},
    {{"mxrzm14", four}, "MXR-ZM58/ZM14/ZM17", {standard, "MXRW-GQ99", "MXRW-JQ749", "MXRW-JQ59"}},
    {{"mxrna74", lens_range(0, 2)}, "MXR-NA74/NA94", {standard, "MXRW-TI74", "MXRW-TX74"}},
    {{"mxrna9", lens_set({0, 1})}, "MXR-NA9", {standard, "MXRW-TX94"}},
    {{"veskar", lens_range(0, 2)}, "V441-O7", {"MXRW-JZ574", "MXRW-JZ144", "MXRW-JZ884"}},
    {{"mxrta74"}, "MXR-TA74", standard_only},
    {{"mxrtm74"}, "MXR-TM74", standard_only},
    {{"mxrta8"}, "MXR-TA8", standard_only},
    {{"mxrtm8"}, "MXR-TM8/YM7", standard_only},
    {{"mxrta3tm3"}, "MXR-TA3/TM3", standard_only},
    {{"mxrna5"}, "MXR-NA5", standard_only},
    {{"mxrtm64"}, "MXR-TM64/TM68/TM63/TM37/TM35", standard_only},
    {{"mxrtm24"}, "MXR-TM24/TM27/TM28/TM23", standard_only},
    {{"mxrya9"}, "MXR-YA9/TA2", standard_only},
    {{"mxrna84"}, "MXR-NA84/NA87/NA87K/NA34", standard_only},
    {{"mxrya7"}, "MXR-YA7/RA744", standard_only},
    {{"mxrtm94"}, "MXR-TM94/TA94/TM94K/TA94K/TM97/TA97", standard_only},
    {{"mxrfx744"}, "MXR-FX744", standard_only},
    {{"mxrya5"}, "MXR-YA5/YM5", standard_only},
};

}  // namespace

// The pointer leads into a constant table, so it stays valid and the caller owns nothing. Null
// means that no row matches, and the caller then leaves the dimension lines where they were.
const PictureReferenceRow* picture_reference(std::optional<ItemRef> checked)
{
    for (const PictureReferenceRow& row : reference_rows)
        if (in_sets(row.items, checked)) return &row;
    return nullptr;
}

int reference_index(ReferenceItem item, std::int16_t position_mode)
{
    // Only by_position looks at position_mode; item1 gives 1 in every position.
    switch (item) {
    case ReferenceItem::item1: return 1;
    case ReferenceItem::by_position: return position_mode == position_center ? 1 : 0;
    default: return 0;
    }
}

// There are three outcomes: no value leaves both captions alone, a CRT row gives a model with no
// lens, and any other row gives both texts.
std::optional<ProjectorCaptions> projector_captions(std::optional<ItemRef> checked)
{
    if (!checked) return std::nullopt;
    for (const CaptionRow& row : caption_rows) {
        if (!row.items.contains(*checked)) continue;
        if (row.crt) return ProjectorCaptions{row.model, std::nullopt};
        // A negative index takes the first name. An index beyond the eight slots yields an empty
        // caption instead of a read past the array.
        const std::size_t lens = checked->index < 0 ? 0 : static_cast<std::size_t>(checked->index);
        return ProjectorCaptions{row.model, lens < row.lenses.size() ? row.lenses[lens] : std::string_view{}};
    }
    return std::nullopt;
}

void Throw::show_projector_picture()
{
    // Hiding every CRT picture first keeps the one from an earlier series or position from staying
    // on screen. Fixed-panel pictures are not touched by this loop.
    for (const PictureArrayRow& row : projector_picture_arrays())
        if (row.crt) ProjectorPictures(row.name).for_each([](int, Image& picture) { picture.Visible = false; });

    const std::optional<ItemRef> checked = checked_item();
    const int crt_series = checked_crt_series(*this);
    // A position outside the three pictures (a stored page, a throw-angle click) shows none.
    if (crt_series >= 0 && position_mode >= position_top && position_mode <= position_bottom) {
        // position_mode doubles as the item number in the array, which is why its range is tested
        // first. When the test fails, the line starts keep their earlier values too.
        Image& picture = ProjectorPictures(crt_picture_row(crt_series).pictures)(position_mode);
        picture.Visible = true;
        // The ceiling dimension starts at the picture's top edge and the projector dimension at
        // its lower edge. A picture with Top 1000, Height 300 and Left 4000 gives Y1 values of
        // 1000 and 1300, and X1 values of 3410 and 3810.
        line_flr_ceiling.Y1 = picture.Top;
        line_flr_proj.Y1 = line_flr_ceiling.Y1 + picture.Height;
        line_flr_proj.X1 = picture.Left - 190;
        line_flr_ceiling.X1 = line_flr_proj.X1 - 400;
    }
    if (crt_series < 0) {
        if (const PictureReferenceRow* row = picture_reference(checked)) {
            ControlArray<Image>& p = ProjectorPictures(row->pictures);
            // Height, lower edge and left edge may each come from a different picture of the
            // array: for mxrm9444 index 3 the left edge is item 0's, the other two are item 1's.
            const Image& reference = p(reference_index(row->reference, position_mode));
            // Measured from the previous drawing's ceiling start; the overlay replaces it.
            line_flr_proj.Y1 = line_flr_ceiling.Y1 + p(reference_index(row->previous_height, position_mode)).Height;
            line_flr_proj.X1 = p(reference_index(row->left_item, position_mode)).Left - 190;
            // Has to stay below the line_flr_proj.Y1 assignment, which still needs the old ceiling
            // start. With an old start of 900, a height of 160 and a reference at Top 1200,
            // line_flr_proj.Y1 becomes 1060 and this becomes 1360.
            line_flr_ceiling.Y1 = reference.Top + reference.Height;
            // The offset is added, so the ceiling line lies to the right of the projector line;
            // for a CRT it lies 400 to the left.
            line_flr_ceiling.X1 = line_flr_proj.X1 + row->offset;
        }
    }

    if (const std::optional<ProjectorCaptions> captions = projector_captions(checked)) {
        fraThrow(1).Caption = std::string(captions->model);
        // An empty lens text still overwrites the caption; only a missing one leaves it as it was.
        if (captions->lens) lblLens.set_caption(std::string(*captions->lens));
    }
}

}  // namespace lumetra
