/*
 * Creates the projector pictures of the diagram, four hidden slots for each picture name, and
 * finds them again by that name.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/throw_groups.h"
#include "installation/throw_form.h"

namespace lumetra {

void Throw::build_projector_pictures()
{
    for (const ThrowRangeGroup& group : throw_range_groups()) {
        // Groups may share a picture name; the first one creates the slots and gives them its
        // size, and later ones are skipped.
        const auto known = std::ranges::find(projector_pictures_, group.pictures,
                                             &decltype(projector_pictures_)::value_type::first);
        if (known != projector_pictures_.end()) continue;
        // Held by unique_ptr so that an array keeps its address as the vector grows, and with it
        // the references ProjectorPictures returns.
        auto slots = std::make_unique<ControlArray<Image>>(*this, std::string(group.pictures), std::initializer_list<int>{0, 1, 2, 3});
        slots->for_each([&](int i, Image& picture) {
            // Ceiling slots show the projector hung upside down.
            picture.Picture = (i == 0 || i == 2) ? "projector_ceiling" : "projector_floor";
            picture.Stretch = true;
            picture.Visible = false;
            picture.Width = static_cast<float>(group.size.width);
            picture.Height = static_cast<float>(group.size.height);
        });
        projector_pictures_.emplace_back(group.pictures, std::move(slots));
    }
}

// Throws for a name no throw range group uses; the search is linear over the names.
ControlArray<Image>& Throw::ProjectorPictures(std::string_view name) const
{
    for (const auto& [array_name, slots] : projector_pictures_)
        if (array_name == name) return *slots;
    throw std::out_of_range("no picture array " + std::string(name));
}

std::vector<std::string_view> Throw::projector_picture_names() const
{
    std::vector<std::string_view> names;
    for (const auto& [array_name, slots] : projector_pictures_) names.push_back(array_name);
    return names;
}

}  // namespace lumetra
