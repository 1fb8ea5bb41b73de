#pragma once
// All touch surfaces as one device with up to MAX_TOUCHES fingers. Each finger keeps its
// slot ("touch0"...) from touch-down to lift; the primary touch is the finger that went
// down while no other was, until it lifts. Positions are screen pixels, origin bottom left.
#include <SDL_touch.h>

#include <glm/vec2.hpp>

#include "engine/input/InputDevice.h"

namespace Engine {

enum class TouchPhase : uint8_t { None, Began, Moved, Ended };

struct Touch {
  SDL_FingerID finger = 0;
  TouchPhase phase = TouchPhase::None;
  glm::vec2 position{0};
  glm::vec2 startPosition{0};
  bool active = false;
};

class Touchscreen final : public InputDevice {
 public:
  static constexpr int MAX_TOUCHES = 10;

  Touchscreen();

  const Touch& GetTouch(int slot) const { return m_Touches[slot]; }
  int PrimarySlot() const { return m_Primary; }
  int ActiveCount() const;
  // The slot a finger holds, or -1.
  int SlotOf(SDL_FingerID finger) const;

  // Return the finger's slot, or -1 when it is unknown (a move or lift) or all slots are taken.
  int Down(SDL_FingerID finger, glm::vec2 position);
  int Move(SDL_FingerID finger, glm::vec2 position);
  int Up(SDL_FingerID finger, glm::vec2 position);

 private:
  void WriteSlot(int slot);

  Touch m_Touches[MAX_TOUCHES];
  InputControl* m_Position[MAX_TOUCHES];
  InputControl* m_Press[MAX_TOUCHES];
  InputControl* m_PrimaryPosition;
  InputControl* m_PrimaryPress;
  int m_Primary = -1;
};

}  // namespace Engine
