#pragma once
// One of the frame's passes over started components (FixedUpdate, Update or LateUpdate), in
// execution order, ties in creation order. A component whose class keeps the base method of
// the pass is marked by that method on its first call and leaves the pass, so colliders,
// renderers and pooled effects cost nothing per frame.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class BehaviourPass {
 public:
  BehaviourPass(Component::Pass pass, const char* name, void (Component::*method)());

  void Insert(Component& c);
  // Empties the component's slot; the list closes up in Compact.
  void Remove(Component& c);
  // Components inserted during the run wait for the next one.
  void Run();
  void Compact();

 private:
  std::vector<Component*> m_List;
  Component::Pass m_Pass;
  const char* m_Name;
  void (Component::*m_Method)();
  bool m_HasGaps = false;
};

}  // namespace Engine
