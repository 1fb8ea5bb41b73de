/*
 * Maps SDL finger ids to fixed touch slots and mirrors each slot into input controls. Down claims
 * a slot, Move and Up find it again through SlotOf, and all three publish through WriteSlot, which
 * also feeds the primary controls when the slot is m_Primary.
 */
#include "engine/input/Touchscreen.h"

#include <string>

namespace Engine {

Touchscreen::Touchscreen() : InputDevice("Touchscreen", "Touchscreen") {
  AddBaseLayout("Pointer");
  m_PrimaryPosition = &AddVector("primaryTouch/position", ControlUsage::POINT, "position");
  m_PrimaryPress = &AddControl("primaryTouch/press", ControlKind::Button, ControlUsage::PRIMARY_ACTION);
  m_PrimaryPress->AddAlias("press");
  for (int i = 0; i < MAX_TOUCHES; ++i) {
    const std::string name = "touch" + std::to_string(i);
    m_Position[i] = &AddVector(name + "/position");
    m_Press[i] = &AddControl(name + "/press", ControlKind::Button);
  }
}

int Touchscreen::ActiveCount() const {
  int n = 0;
  for (const Touch& t : m_Touches) n += t.active ? 1 : 0;
  return n;
}

int Touchscreen::SlotOf(SDL_FingerID finger) const {
  for (int i = 0; i < MAX_TOUCHES; ++i)
    if (m_Touches[i].active && m_Touches[i].finger == finger) return i;
  return -1;
}

int Touchscreen::Down(SDL_FingerID finger, glm::vec2 position) {
  int slot = SlotOf(finger);
  // A finger that already holds a slot restarts in it; otherwise the lowest free slot is used.
  if (slot < 0) {
    for (int i = 0; i < MAX_TOUCHES && slot < 0; ++i)
      if (!m_Touches[i].active) slot = i;
    if (slot < 0) return -1;
  }
  // Counted before the slot turns active. If finger A lifts while B stays down, B is not promoted,
  // and a new finger C does not become primary either, since the count is still 1.
  if (ActiveCount() == 0) m_Primary = slot;
  Touch& t = m_Touches[slot];
  t = Touch{finger, TouchPhase::Began, position, position, true};
  WriteSlot(slot);
  return slot;
}

int Touchscreen::Move(SDL_FingerID finger, glm::vec2 position) {
  const int slot = SlotOf(finger);
  if (slot < 0) return -1;
  m_Touches[slot].position = position;
  m_Touches[slot].phase = TouchPhase::Moved;
  WriteSlot(slot);
  return slot;
}

int Touchscreen::Up(SDL_FingerID finger, glm::vec2 position) {
  const int slot = SlotOf(finger);
  if (slot < 0) return -1;
  Touch& t = m_Touches[slot];
  t.position = position;
  t.phase = TouchPhase::Ended;
  // Cleared before WriteSlot so the press control gets 0. The slot keeps its last position and
  // Ended phase until it is reused.
  t.active = false;
  WriteSlot(slot);
  // Reset only after WriteSlot, or the primary controls would miss the release.
  if (slot == m_Primary) m_Primary = -1;
  return slot;
}

void Touchscreen::WriteSlot(int slot) {
  const Touch& t = m_Touches[slot];
  m_Position[slot]->Write(t.position);
  m_Press[slot]->Write(t.active ? 1.0f : 0.0f);
  if (slot == m_Primary) {
    m_PrimaryPosition->Write(t.position);
    m_PrimaryPress->Write(t.active ? 1.0f : 0.0f);
  }
}

}  // namespace Engine
