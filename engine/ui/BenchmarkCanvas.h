#pragma once
// A full screen of UI for the render benchmark, shaped like the game's busiest screen: a
// HUD of panels, gauges, pips, icons and buttons with labels in both fonts, some with rich
// text. Everything lives in the given scene.
namespace Engine {
class Scene;
}

namespace Engine::UI {

class Canvas;

// `elements` UI elements in all, `labels` of them text labels (clamped to the element count).
Canvas& BuildBenchmarkCanvas(Scene& scene, int elements = 100, int labels = 30);

}  // namespace Engine::UI
