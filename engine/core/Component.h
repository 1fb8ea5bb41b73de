#pragma once
// Base of every behaviour on a scene object. The scene calls the lifecycle methods in the
// frame order; a component schedules named delayed calls and routines through itself so
// they end with it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider2D;
class GameObject;
class Scene;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& GetGameObject() const { return *m_GameObject; }
  Transform& GetTransform() const;
  Scene& GetScene() const;

  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Lower numbers start, update and fix first; ties keep creation order.
  virtual int ExecutionOrder() const { return 0; }
  // The class name, for log lines.
  std::string TypeName() const;

  // The frame's passes over started components.
  enum Pass : uint8_t { FIXED_UPDATE_PASS = 1, UPDATE_PASS = 2, LATE_UPDATE_PASS = 4 };

  // Lifecycle, called by the scene. The base Update, FixedUpdate and LateUpdate take the
  // component out of their pass for good: an override never calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { m_SkippedPasses |= UPDATE_PASS; }
  virtual void FixedUpdate() { m_SkippedPasses |= FIXED_UPDATE_PASS; }
  virtual void LateUpdate() { m_SkippedPasses |= LATE_UPDATE_PASS; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerStay2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}

  // Named delayed calls on game time.
  void Invoke(std::string_view name, float delay, Callback<void(), 48> fn);
  void InvokeRepeating(std::string_view name, float delay, float rate, Callback<void(), 48> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Routines; they stop when the object is deactivated or the component destroyed.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine& routine);
  void StopAllCoroutines();

  // Keeps a subscription for the component's lifetime: it is cut on destruction.
  template <class... A, class F>
  void Listen(Event<A...>& event, F&& handler) {
    m_Connections.push_back(event.Subscribe(std::forward<F>(handler)));
  }

 private:
  friend class BehaviourPass;
  friend class GameObject;
  friend class Scene;

  bool SkipsPass(Pass pass) const { return (m_SkippedPasses & pass) != 0; }

  GameObject* m_GameObject = nullptr;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Started = false;
  bool m_Destroying = false;
  uint8_t m_SkippedPasses = 0;
  uint64_t m_Sequence = 0;
  std::vector<Connection> m_Connections;
};

}  // namespace Engine
