#pragma once

namespace lumetra {

// The style's toolbar-overflow icon, which every menu bar asks for as it is made
// although its button shows only when the bar overflows, is read from its image
// files when the button first shows. Everything else of the style is as it was.
void defer_overflow_icons();

}  // namespace lumetra
