#pragma once
// Keeps the running routines of a scene and resumes each when what it waits for is due.
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Component;
class GameObject;

class RoutineRunner {
 public:
  RoutineRunner() { m_Slots.reserve(256); }
  ~RoutineRunner();

  // Runs the routine up to its first wait; returns a null Coroutine if it already ended.
  Coroutine Start(Component& owner, Routine routine);
  void Stop(Coroutine c);
  void StopAll(const Component& owner);
  void StopAllOn(const GameObject& object);
  bool IsRunning(uint32_t id) const;
  size_t RunningCount() const;

  // Frame phases: after Update (every wait but end of frame), and at the end of the frame.
  void ResumeDue();
  void ResumeEndOfFrame();

 private:
  struct Slot {
    uint32_t id;
    Component* owner;
    Routine::Handle handle;
    long lastFrame;
    bool stopped;
    bool running;
  };

  bool IsDue(const Slot& s, bool endOfFrame) const;
  void Step(size_t index);
  void Finish(size_t index);
  void Compact();

  std::vector<Slot> m_Slots;
  uint32_t m_NextId = 0;
  int m_Depth = 0;
  bool m_NeedsCompact = false;
};

}  // namespace Engine
