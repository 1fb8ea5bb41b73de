/*
 * Keeps a sorted list of component pointers and calls one member function on those that are
 * active. Remove and Run only blank a slot and raise the gap flag. Compact erases the blanks
 * later, and has to stay outside Run because it shifts the indexes Run is walking.
 */
#include "engine/core/BehaviourPass.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace Engine {

BehaviourPass::BehaviourPass(Component::Pass pass, const char* name, void (Component::*method)())
    : m_Pass(pass), m_Name(name), m_Method(method) {
  m_List.reserve(4096);
}

void BehaviourPass::Insert(Component& c) {
  if (c.SkipsPass(m_Pass)) return;
  const int order = c.ExecutionOrder();
  auto at = std::upper_bound(m_List.begin(), m_List.end(), &c, [order](const Component* a, const Component* b) {
    if (!b) return false;
    const int ob = b->ExecutionOrder();
    return order != ob ? order < ob : a->m_Sequence < b->m_Sequence;
  });
  m_List.insert(at, &c);
}

// Blanking rather than erasing leaves the other components at their indexes, so a Run under way
// skips none of them.
void BehaviourPass::Remove(Component& c) {
  auto it = std::find(m_List.begin(), m_List.end(), &c);
  if (it == m_List.end()) return;
  *it = nullptr;
  m_HasGaps = true;
}

void BehaviourPass::Run() {
  const size_t count = m_List.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = m_List[i];
    if (!c || !c->IsActiveAndEnabled()) continue;
    SafeCall(*c, m_Name, m_Method);
    // The slot is read again: the call may have removed the component.
    if (m_List[i] == c && c->SkipsPass(m_Pass)) {
      m_List[i] = nullptr;
      m_HasGaps = true;
    }
  }
}

void BehaviourPass::Compact() {
  if (!m_HasGaps) return;
  std::erase(m_List, nullptr);
  m_HasGaps = false;
}

}  // namespace Engine
