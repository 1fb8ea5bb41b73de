#pragma once
// Delivers an event to the handlers on an object: every enabled component of the object
// that implements the handler interface, in component order.
#include "engine/core/GameObject.h"

namespace Engine::UI::ExecuteEvents {

template <class Handler>
bool HasHandler(const GameObject& object) {
  for (const auto& c : object.Components())
    if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return true;
  return false;
}

// Calls `call(handler)` on each handler of `object`; true if there was one.
template <class Handler, class F>
bool Execute(GameObject* object, F&& call) {
  if (!object || !object->ActiveInHierarchy()) return false;
  bool any = false;
  // By index: a handler may add components.
  const auto& components = object->Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (auto* h = dynamic_cast<Handler*>(c); h && c->IsActiveAndEnabled()) {
      call(*h);
      any = true;
    }
  }
  return any;
}

// The first object from `object` up to the root that has the handler.
template <class Handler>
GameObject* GetEventHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->GetGameObject() : nullptr)
    if (HasHandler<Handler>(*o)) return o;
  return nullptr;
}

// Executes on the first object up the hierarchy that handles the event; returns that object.
template <class Handler, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
  GameObject* target = GetEventHandler<Handler>(object);
  if (target) Execute<Handler>(target, call);
  return target;
}

}  // namespace Engine::UI::ExecuteEvents
