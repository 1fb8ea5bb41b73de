#pragma once
// Base of the components that draw into the world: where they sort, and how they draw.
// While enabled on an active object a renderer is listed for its scene, and the render
// system draws every listed renderer each frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer2D.h"

namespace Engine {

class Camera;
class PostProcessVolume;
class Scene;

class Renderer : public Component {
 public:
  int SortingLayerValue() const { return m_SortingLayer; }
  void SetSortingLayerValue(int value) { m_SortingLayer = value; }
  std::string SortingLayerName() const;
  void SetSortingLayerName(std::string_view name);
  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }
  DrawOrder Order() const { return {m_SortingLayer, m_SortingOrder}; }

  // Adds this renderer's geometry to the batch (the world one, between Begin and End).
  virtual void Draw(Renderer2D& batch) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_SortingLayer = 0;
  int m_SortingOrder = 0;
};

// What a scene has to draw: its enabled renderers, cameras and post-processing volumes, in
// the order they were enabled. Components list themselves; the render system reads it.
class RenderRegistry {
 public:
  static RenderRegistry& For(const Scene& scene);

  const std::vector<Renderer*>& Renderers() const { return m_Renderers; }
  const std::vector<Camera*>& Cameras() const { return m_Cameras; }
  const std::vector<PostProcessVolume*>& Volumes() const { return m_Volumes; }

  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    for (T* existing : list)
      if (existing == item) return;
    list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == item) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));  // keeps the drawing order stable
        return;
      }
  }

 private:
  friend class Renderer;
  friend class Camera;
  friend class PostProcessVolume;
  std::vector<Renderer*> m_Renderers;
  std::vector<Camera*> m_Cameras;
  std::vector<PostProcessVolume*> m_Volumes;
};

}  // namespace Engine
