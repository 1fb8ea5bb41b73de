#pragma once
// The full-screen colour inversion of the negative palettes. It sits on the rendering
// camera; while it is enabled, every frame of that camera is drawn inverted. Without a
// shader of its own it uses the built-in inverting one; if the GPU cannot compile the
// shader, it disables itself and the image stays normal.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Shader.h"

namespace Engine {
class Camera;
}

namespace Vorlaine::Shooter {

class NegativeColors : public Engine::Component {
 public:
  // The built-in inverting shader, found by name when none is set.
  static constexpr const char* DEFAULT_SHADER_NAME = "Hidden/Negative";

  NegativeColors();
  ~NegativeColors() override;

  // Set in the editor (not owned); null means the built-in one.
  Engine::Shader* m_NegativeShader = nullptr;
  // The full-screen pass built from the shader; empty until the component has started.
  std::optional<Engine::ImagePass> m_negativeMaterial;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // True while the camera's image goes through the inversion.
  bool IsInverting() const;

 private:
  Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace Vorlaine::Shooter
