#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lumetra {

// Height and width in inches as 32-bit floats, the diagonal in whole inches.
struct ScreenSize {
    float height = 0;
    float width = 0;
    std::int16_t diagonal = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// The calculator's three recomputes. nullopt: the diagonal would not fit 16 bits
// (or a size would not fit a 32-bit float), so the screen cannot be held.
std::optional<ScreenSize> screen_from_height(float height, float aspect);
std::optional<ScreenSize> screen_from_width(float width, float aspect);
ScreenSize screen_from_diagonal(std::int16_t diagonal, float aspect);

// The same recomputes carried out in doubles, also for a size that cannot be held:
// the screen as the screen check sees it before it resets, sizes that fit a float
// held as floats, the diagonal as a whole number.
enum class RecomputeFrom : std::uint8_t { height, width, diagonal };
struct WideScreenSize {
    double height = 0;
    double width = 0;
    double diagonal = 0;
};
WideScreenSize wide_screen_from(RecomputeFrom from, double size, float aspect);
// The screen as the shared state holds it; nullopt when a size is beyond a 32-bit
// float or the diagonal beyond 16 bits.
std::optional<ScreenSize> held_screen(const WideScreenSize& screen);

// The screen every refusal falls back to.
inline constexpr ScreenSize reset_screen{60, 80, 100};

struct SharedState;
// Writes height, width and diagonal into the shared screen state.
void store_screen(SharedState& state, const ScreenSize& size);

// How a size box shows a height or width, and how the diagonal box shows the
// diagonal, in a UnitIndex; nullopt for any other unit (the box keeps its text).
std::optional<std::string> size_box_text(float inches, std::int16_t unit);
std::optional<std::string> diagonal_box_text(std::int16_t inches, std::int16_t unit);
// A typed value in a unit, back to inches (double; the caller stores it).
std::optional<double> unit_to_inches(double value, std::int16_t unit);

struct AspectPresetRow {
    float value;
    const char* decimal_caption;
    const char* ratio_caption;
    const char* menu_caption;
};
inline constexpr std::array<AspectPresetRow, 7> aspect_presets{{
    {4.0f / 3.0f, "1.33:1", "4:3", "1.33 - Television (acadamy)"},
    {5.0f / 3.0f, "1.66:1", "5:3", "1.66 - European Widescreen"},
    {16.0f / 9.0f, "1.78:1", "16:9", "1.78 - High Definition"},
    {1.85f, "1.85:1", "37:20", "1.85 - American Widescreen"},
    {2.0f, "2.00:1", "2:1", "2.00 - Anamorphic Mode 1"},
    {2.35f, "2.35:1", "7:3", "2.35 - Anamorphic Mode 2"},
    {0.0f, nullptr, nullptr, "Custom..."},
}};

// Geometry of the custom preview shape for an aspect (after 1.33 became 4/3).
struct PreviewShape {
    float left, top, width, height;
};
PreviewShape custom_preview(float aspect);

}  // namespace lumetra
