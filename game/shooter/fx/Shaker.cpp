#include "game/shooter/fx/Shaker.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Vorlaine::Shooter {

namespace {

// Applies every shaker's offsets after the frame's late updates.
class ShakeSystem final : public Engine::SceneSystem {
 public:
  static ShakeSystem& For(Engine::Scene& scene) {
    if (auto* s = scene.GetSystem<ShakeSystem>()) return *s;
    return scene.AddSystem<ShakeSystem>();
  }

  void Add(Shaker& shaker) {
    for (auto& s : m_Shakers)
      if (s.Get() == &shaker) return;
    m_Shakers.emplace_back(shaker);
  }
  void Remove(Shaker& shaker) {
    std::erase_if(m_Shakers, [&](const Engine::Ref<Shaker>& s) { return !s || s.Get() == &shaker; });
  }

  void OnPostLateUpdate() override {
    for (auto& s : m_Shakers)
      if (Shaker* shaker = s.Get(); shaker && shaker->IsActiveAndEnabled()) shaker->ApplyShake();
  }

 private:
  std::vector<Engine::Ref<Shaker>> m_Shakers;
};

}  // namespace

Shaker::Shaker() {
  Instance = this;
  m_CurveSlots.reserve(INITIAL_CURVE_SLOTS);
}

Shaker::~Shaker() {
  if (Instance == this) Instance = nullptr;
}

void Shaker::Awake() {
  if (!m_Camera) m_Camera = GetGameObject().GetComponent<Engine::Camera>();
  ShakeSystem::For(GetScene()).Add(*this);
}

void Shaker::OnDestroy() {
  if (auto* system = GetScene().GetSystem<ShakeSystem>()) system->Remove(*this);
}

void Shaker::OnDisable() {
  // Deactivation ends the routines; the view must not stay shaken.
  StopAllCoroutines();
  m_ShakesInProgress = 0;
  for (auto& slot : m_CurveSlots) slot.used = false;
  ResetPosition();
}

void Shaker::Shake(std::optional<float> duration, std::optional<float> strength,
                   const Engine::AnimationCurve* strengthCurve, std::optional<bool> additiveShakes) {
  const bool additive = additiveShakes.value_or(m_AdditiveShakes);
  if (!additive && m_ShakesInProgress > 0) {
    m_ShakesInProgress = 0;
    StopAllCoroutines();
    for (auto& slot : m_CurveSlots) slot.used = false;
    ResetPosition();
  }
  const int curveSlot = strengthCurve ? TakeCurveSlot(*strengthCurve) : -1;
  StartCoroutine(ShakeCoroutine(duration.value_or(m_Duration), strength.value_or(m_Strength), curveSlot));
}

int Shaker::TakeCurveSlot(const Engine::AnimationCurve& curve) {
  for (size_t i = 0; i < m_CurveSlots.size(); ++i)
    if (!m_CurveSlots[i].used) {
      m_CurveSlots[i].curve = curve;  // reuses the slot's storage when it is big enough
      m_CurveSlots[i].used = true;
      return static_cast<int>(i);
    }
  m_CurveSlots.push_back({curve, true});
  return static_cast<int>(m_CurveSlots.size() - 1);
}

Engine::Routine Shaker::ShakeCoroutine(float duration, float strength, int curveSlot) {
  ++m_ShakesInProgress;
  float clock = 0;
  while (clock < duration) {
    // Looked up each frame: the slot vector may have grown since the shake began.
    const Engine::AnimationCurve& curve = curveSlot >= 0 ? m_CurveSlots[curveSlot].curve : m_StrengthCurve;
    // Frozen time (pause, the first-overheat explanation) holds the view still.
    if (Engine::Time::TimeScale() > 0) {
      const float f = curve.Evaluate(clock / duration);
      const float r1 = Engine::Random::Value();
      const float r2 = Engine::Random::Value();
      m_CurrentShakeTranslation += glm::vec3((r1 - 0.5f) * strength * f, (r2 - 0.5f) * strength * f, 0);
    }
    clock += Engine::Time::DeltaTime();
    co_await Engine::NextFrame();
  }
  if (curveSlot >= 0) m_CurveSlots[curveSlot].used = false;
  if (--m_ShakesInProgress == 0) ResetPosition();
}

void Shaker::ApplyShake() {
  Engine::Camera* camera = m_UseProjectionMatrix ? m_Camera.Get() : nullptr;
  if (m_CurrentShakeTranslation == glm::vec3(0)) {
    // A view held shaken (frozen time) is skewed again over the camera's settings of now,
    // or a zoom or a resized window would not show until the shake ends.
    if (camera && m_PreviousShakeTranslation != glm::vec3(0)) Skew(*camera, m_PreviousShakeTranslation);
    return;
  }
  if (camera) {
    Skew(*camera, m_CurrentShakeTranslation);
  } else {
    Engine::Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + (m_CurrentShakeTranslation - m_PreviousShakeTranslation));
  }
  m_PreviousShakeTranslation = m_CurrentShakeTranslation;
  m_CurrentShakeTranslation = glm::vec3(0);
}

void Shaker::Skew(Engine::Camera& camera, const glm::vec3& translation) {
  OffsetCameraObliqueness(camera, translation.x * CAMERA_TRANSLATION_DAMPING_FACTOR, translation.y * CAMERA_TRANSLATION_DAMPING_FACTOR);
}

void Shaker::OffsetCameraObliqueness(Engine::Camera& camera, float xOffset, float yOffset) {
  const float h = 2.0f * camera.NearClipPlane() * std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
  // From the projection the camera's settings give now, not a skewed one set earlier, so a
  // zoom during a shake still shows.
  glm::mat4 projection = camera.DefaultProjectionMatrix();
  projection[2][0] = 2.0f * xOffset / (h * camera.Aspect());  // row 0, column 2
  projection[2][1] = 2.0f * yOffset / h;                      // row 1, column 2
  camera.SetProjectionMatrix(projection);
}

void Shaker::ResetPosition() {
  // Undone the way it was applied: a camera that was not skewed had its object moved.
  if (Engine::Camera* camera = m_Camera.Get(); camera && m_UseProjectionMatrix) {
    camera->ResetProjectionMatrix();
  } else {
    Engine::Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() - m_PreviousShakeTranslation);
  }
  m_PreviousShakeTranslation = glm::vec3(0);
  m_CurrentShakeTranslation = glm::vec3(0);
}

}  // namespace Vorlaine::Shooter
