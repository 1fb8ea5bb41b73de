#pragma once
// Sample screens of the UI toolkit as PNGs, for eyeballing changes: text in both fonts with
// every rich-text tag and the French accents, alignment, gradients and auto-size on one
// page; filled images (bars and radial gauges), layout groups, buttons in each state and a
// faded group on the other. Games add pages of their own widgets.
#include <functional>
#include <string>

namespace Engine {
class GameObject;
class GraphicsDevice;
class Scene;
}  // namespace Engine

namespace Engine::UI {

// Fills one more page: `canvas` is the root of a canvas scaled from 1920x1080, its
// background already drawn, in `scene`.
using UiGalleryPage = std::function<void(Scene& scene, GameObject& canvas)>;
void AddUiGalleryPage(std::string fileName, UiGalleryPage page);

// Writes ui_text.png, ui_widgets.png and the added pages into `dir` (created if missing) at the device's size;
// without a device, a hidden 1280x720 one is made. Returns the number of images written,
// -1 on failure (logged).
int RenderUiGallery(const std::string& dir, GraphicsDevice* device = nullptr);

}  // namespace Engine::UI
