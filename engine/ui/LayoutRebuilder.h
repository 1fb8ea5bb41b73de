#pragma once
// Lays out a branch of the UI top-down: each element is fitted to its content, placed in its
// parent's rectangle, and then places its own children if it is a layout group.
namespace Engine::UI {

class RectTransform;

class LayoutRebuilder {
 public:
  LayoutRebuilder() = delete;
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Engine::UI
