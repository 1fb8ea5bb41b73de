#pragma once
// Sample screens of the UI toolkit as PNGs, for eyeballing changes: text in both fonts with
// every rich-text tag and the French accents, alignment, gradients and auto-size on one
// page; filled images (bars and radial gauges), layout groups, buttons in each state and a
// faded group on the other.
#include <string>

namespace Engine {
class GraphicsDevice;
}

namespace Engine::UI {

// Writes ui_text.png and ui_widgets.png into `dir` (created if missing) at the device's size;
// without a device, a hidden 1280x720 one is made. Returns the number of images written,
// -1 on failure (logged).
int RenderUiGallery(const std::string& dir, GraphicsDevice* device = nullptr);

}  // namespace Engine::UI
