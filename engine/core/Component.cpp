/*
 * Passes a component's delayed calls and routines on to the scene of its object, with the
 * component itself as the owner, so they can later be cancelled or stopped by owner. These paths
 * go through m_GameObject, which GameObject::Attach sets after construction, so a component's
 * constructor cannot use them. SetEnabled keeps the OnEnable and OnDisable callbacks in step with
 * both the flag and the object's activation.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

Component::~Component() {
  // A handler may refer to this component, so it must not outlive it. Cutting also works when the
  // event is already gone, because a connection holds only a weak reference.
  for (auto& c : m_Connections) c.Disconnect();
}

Transform& Component::GetTransform() const { return m_GameObject->GetTransform(); }
Scene& Component::GetScene() const { return m_GameObject->GetScene(); }

bool Component::IsActiveAndEnabled() const { return m_Enabled && m_GameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  if (enabled && !m_Started) GetScene().WakeStarts();
  // Before Awake, or while the object is inactive, only the flag changes; GameObject::Activate
  // reads it later and calls OnEnable then.
  if (!m_Awoken || !m_GameObject->ActiveInHierarchy()) return;
  SafeCall(*this, enabled ? "OnEnable" : "OnDisable", enabled ? &Component::OnEnable : &Component::OnDisable);
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  // Drops the namespaces: "Engine::Collider2D" becomes "Collider2D".
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Component::Invoke(std::string_view name, float delay, Callback<void(), 48> fn) {
  // A negative delay counts as 0, so the call is never due before the current game time, which
  // RunDue's ordering relies on.
  GetScene().Calls().Schedule(this, name, Time::GameTime() + (delay > 0 ? delay : 0), 0, std::move(fn));
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate, Callback<void(), 48> fn) {
  // This only warns: the rate is passed on as it is, and Schedule turns a rate that is not above 0
  // into 0, which means once.
  if (rate <= 0) {
    Log::Warning("Engine", "InvokeRepeating '{}' on {} needs a rate above 0; calling once", name, TypeName());
  }
  GetScene().Calls().Schedule(this, name, Time::GameTime() + (delay > 0 ? delay : 0), rate, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) { GetScene().Calls().Cancel(this, name); }
void Component::CancelInvoke() { GetScene().Calls().CancelAll(this); }
bool Component::IsInvoking(std::string_view name) const { return GetScene().Calls().IsPending(this, name); }
bool Component::IsInvoking() const { return GetScene().Calls().IsPendingAny(this); }

Coroutine Component::StartCoroutine(Routine routine) {
  // Deactivate has already stopped the routines of an inactive object, so one started now would
  // escape that stop.
  if (!m_GameObject->ActiveInHierarchy()) {
    Log::Warning("Engine", "{} on '{}' cannot start a routine while its object is inactive", TypeName(),
                 m_GameObject->Name());
    return {};
  }
  return GetScene().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine& routine) {
  GetScene().Routines().Stop(routine);
  routine = {};
}

void Component::StopAllCoroutines() { GetScene().Routines().StopAll(*this); }

}  // namespace Engine
