#pragma once
// The scene owns its objects and runs the frame, always in this order:
//   1 input (systems)          2 Start of components not yet started
//   3 fixed steps: FixedUpdate, then the systems' step (physics and its trigger callbacks)
//   4 Update                   5 delayed calls, then routines that are due
//   6 tweens (systems)         7 LateUpdate, then post-update hooks (systems)
//   8 render (systems)         9 end-of-frame routines, then deferred destruction
#include <chrono>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BehaviourPass.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"

namespace Engine {

// An engine facility that takes part in the frame (physics, tweens, rendering, audio, input).
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void OnInput() {}
  virtual void OnFixedStep() {}
  virtual void OnTweens() {}
  virtual void OnPostLateUpdate() {}
  virtual void OnRender() {}
  virtual void OnEndOfFrame() {}
};

enum class FrameStage { Input, Start, Fixed, Update, Scheduled, Tweens, Late, Render, EndOfFrame, Count };

class Scene {
 public:
  static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene being played; components reach it without a pointer of their own.
  static Scene* Active() { return s_Active; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  GameObject& Instantiate(const ObjectTemplate& t, const glm::vec3& position = glm::vec3(0),
                          const glm::quat& rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
  // Destruction happens at the end of the frame, or `delay` seconds of game time later.
  void Destroy(GameObject& object, float delay = 0);
  void Destroy(Component& component, float delay = 0);

  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& o : m_Objects)
      if (o->ActiveInHierarchy())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // Every component of type T on an active object, in creation order.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out) const {
    for (const auto& o : m_Objects)
      if (o->ActiveInHierarchy()) o->GetComponents<T>(out);
  }
  size_t ObjectCount() const { return m_Objects.size(); }

  // One whole frame of `unscaledDelta` real seconds.
  void Frame(float unscaledDelta);

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& s = *owned;
    m_Systems.push_back(std::move(owned));
    return s;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : m_Systems)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  DelayedCalls& Calls() { return m_Calls; }
  RoutineRunner& Routines() { return m_Routines; }

  // Seconds spent in each stage of the last frame (for --profile).
  double StageSeconds(FrameStage stage) const { return m_StageSeconds[static_cast<int>(stage)]; }
  int FixedStepsLastFrame() const { return m_FixedStepsLastFrame; }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& c);
  // An object became active or a component enabled: a pending Start may now be due.
  void WakeStarts() { m_StartsMayBeDue = true; }
  void RunStarts();
  void RunFixedSteps();
  void ProcessDestroyQueue();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void ReleaseComponent(Component& c);
  void RemoveObject(GameObject& object);

  static inline Scene* s_Active = nullptr;

  std::vector<std::unique_ptr<GameObject>> m_Objects;
  std::vector<Component*> m_PendingStart;
  BehaviourPass m_FixedUpdates{Component::FIXED_UPDATE_PASS, "FixedUpdate", &Component::FixedUpdate};
  BehaviourPass m_Updates{Component::UPDATE_PASS, "Update", &Component::Update};
  BehaviourPass m_LateUpdates{Component::LATE_UPDATE_PASS, "LateUpdate", &Component::LateUpdate};
  std::vector<Ref<Object>> m_DestroyQueue;
  std::vector<std::unique_ptr<SceneSystem>> m_Systems;
  DelayedCalls m_Calls;
  RoutineRunner m_Routines;
  uint64_t m_NextSequence = 0;
  float m_FixedAccumulator = 0;
  int m_FixedStepsLastFrame = 0;
  bool m_StartsMayBeDue = false;
  double m_StageSeconds[static_cast<int>(FrameStage::Count)] = {};
};

// Calls a lifecycle method and keeps the frame going if it throws.
void SafeCall(Component& c, const char* what, void (Component::*method)());

}  // namespace Engine
