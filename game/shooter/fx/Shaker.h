#pragma once
// The screen shake. It sits on the arena camera and shakes the view by skewing the
// camera's projection (or, without a camera, by moving its own object). Several shakes may
// run at once; their offsets add up within a frame and are applied once every update of
// the frame has run, so the shake overrides the camera's normal placement.
#include <vector>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace Engine {
class Camera;
}

namespace Vorlaine::Shooter {

class Shaker : public Engine::Component {
 public:
  static inline Shaker* Instance = nullptr;

  static constexpr float CAMERA_TRANSLATION_DAMPING_FACTOR = 0.0002f;
  // Custom strength curves of running shakes are copied into slots, so a caller's curve may
  // die before its shake ends, and a shake allocates nothing once the slots have grown.
  static constexpr size_t INITIAL_CURVE_SLOTS = 8;

  Shaker();
  ~Shaker() override;

  float m_Strength = 50;
  float m_Duration = 0.5f;
  bool m_AdditiveShakes = false;
  Engine::AnimationCurve m_StrengthCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
  bool m_UseProjectionMatrix = true;
  Engine::Ref<Engine::Camera> m_Camera;
  glm::vec3 m_CurrentShakeTranslation{0};
  glm::vec3 m_PreviousShakeTranslation{0};
  int m_ShakesInProgress = 0;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  // An absent argument takes the field default.
  void Shake(std::optional<float> duration = std::nullopt, std::optional<float> strength = std::nullopt,
             const Engine::AnimationCurve* strengthCurve = nullptr, std::optional<bool> additiveShakes = std::nullopt);
  void SimpleShake() { Shake(); }

  // Skews `camera`'s projection so the image slides by (xOffset, yOffset) on the near plane.
  static void OffsetCameraObliqueness(Engine::Camera& camera, float xOffset, float yOffset);

  // Called once per frame after every update (by the shake system).
  void ApplyShake();

 private:
  Engine::Routine ShakeCoroutine(float duration, float strength, int curveSlot);
  void ResetPosition();
  static void Skew(Engine::Camera& camera, const glm::vec3& translation);
  int TakeCurveSlot(const Engine::AnimationCurve& curve);

  struct CurveSlot {
    Engine::AnimationCurve curve;
    bool used = false;
  };
  std::vector<CurveSlot> m_CurveSlots;
};

}  // namespace Vorlaine::Shooter
