/*
 * Drives coroutines from the scene's frame loop. Start runs a routine to its first wait and keeps
 * it in a slot; the awaitables write into the promise what it waits for, and the two Resume passes
 * ask IsDue and call Step once that has come. Finish destroys the coroutine but leaves its slot
 * empty, because indexes may still be in use further up the stack. Compact removes empty slots
 * when no step is running.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

RoutineRunner::~RoutineRunner() {
  for (auto& s : m_Slots)
    if (s.handle) s.handle.destroy();
}

Coroutine RoutineRunner::Start(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  // Set before the first step, since a child awaited in that stretch takes its owner from this
  // promise.
  h.promise().owner = &owner;
  const uint32_t id = ++m_NextId;
  m_Slots.push_back({id, &owner, h, Time::FrameCount(), false, false});
  const size_t index = m_Slots.size() - 1;
  Step(index);
  return IsRunning(id) ? Coroutine{id} : Coroutine{};
}

void RoutineRunner::Step(size_t index) {
  ++m_Depth;
  m_Slots[index].running = true;
  Routine::Handle h = m_Slots[index].handle;
  // Forgets the wait just met; the next co_await writes a new one.
  h.promise().wait = WaitKind::None;
  h.resume();
  // The slot vector may have grown while the routine ran: index again.
  Slot& s = m_Slots[index];
  s.running = false;
  s.lastFrame = Time::FrameCount();
  // A routine stopped while it ran was merely flagged, and can be destroyed now that it is
  // suspended.
  if (h.done() || s.stopped) Finish(index);
  --m_Depth;
}

void RoutineRunner::Finish(size_t index) {
  Slot& s = m_Slots[index];
  if (!s.handle) return;
  // The exception is logged and goes no further: a parent waiting for this routine carries on as
  // if it had ended normally.
  if (s.handle.done() && s.handle.promise().error) {
    try {
      std::rethrow_exception(s.handle.promise().error);
    } catch (const std::exception& e) {
      Log::Error("Engine", "routine of {} on '{}' failed: {}", s.owner->TypeName(), s.owner->GetGameObject().Name(), e.what());
    } catch (...) {
      Log::Error("Engine", "routine of {} on '{}' failed", s.owner->TypeName(), s.owner->GetGameObject().Name());
    }
  }
  s.handle.destroy();
  s.handle = {};
  m_NeedsCompact = true;
}

// Ids count up from 1, so a null Coroutine matches no slot. A child the routine waits for has a
// slot of its own and runs on.
void RoutineRunner::Stop(Coroutine c) {
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    if (m_Slots[i].id == c.id && m_Slots[i].handle) {
      m_Slots[i].stopped = true;
      // A routine stopping itself ends at its next wait, not in the middle of its code.
      if (!m_Slots[i].running) Finish(i);
    }
  }
}

void RoutineRunner::StopAll(const Component& owner) {
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    if (m_Slots[i].owner == &owner && m_Slots[i].handle) {
      m_Slots[i].stopped = true;
      if (!m_Slots[i].running) Finish(i);
    }
  }
}

void RoutineRunner::StopAllOn(const GameObject& object) {
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    // Reads through the owner, so a component's routines must be stopped before it is freed, as
    // Scene::ReleaseComponent does.
    if (m_Slots[i].handle && &m_Slots[i].owner->GetGameObject() == &object) {
      m_Slots[i].stopped = true;
      if (!m_Slots[i].running) Finish(i);
    }
  }
}

bool RoutineRunner::IsRunning(uint32_t id) const {
  for (const auto& s : m_Slots)
    if (s.id == id) return s.handle && !s.stopped;
  return false;
}

size_t RoutineRunner::RunningCount() const {
  return std::count_if(m_Slots.begin(), m_Slots.end(), [](const Slot& s) { return s.handle && !s.stopped; });
}

bool RoutineRunner::IsDue(const Slot& s, bool endOfFrame) const {
  if (!s.handle || s.stopped || s.running) return false;
  RoutinePromise& p = s.handle.promise();
  // Tested before lastFrame, so a routine that began this wait during the frame resumes at the end
  // of that same frame.
  if (endOfFrame) return p.wait == WaitKind::EndOfFrame;
  // Whatever a routine waits for, it never resumes in the frame it last ran.
  if (s.lastFrame >= Time::FrameCount()) return false;
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return Time::GameTime() >= p.resumeAt - Time::EPSILON;
    case WaitKind::RealSeconds: return Time::Realtime() >= p.resumeAt - Time::EPSILON;
    case WaitKind::Until: return p.condition();
    case WaitKind::While: return !p.condition();
    // A failed or stopped child counts as ended too. Its slot lies behind the parent's, so a child
    // that finishes during this pass lets the parent go on in the next frame.
    case WaitKind::Child: return !IsRunning(p.childId);
    case WaitKind::EndOfFrame: return false;
  }
  return false;
}

void RoutineRunner::ResumeDue() {
  // Routines started during the pass lie beyond count; Start has already run their first stretch.
  const size_t count = m_Slots.size();
  for (size_t i = 0; i < count; ++i)
    if (IsDue(m_Slots[i], false)) Step(i);
  if (m_Depth == 0 && m_NeedsCompact) Compact();
}

void RoutineRunner::ResumeEndOfFrame() {
  const size_t count = m_Slots.size();
  for (size_t i = 0; i < count; ++i)
    if (IsDue(m_Slots[i], true)) Step(i);
  if (m_Depth == 0 && m_NeedsCompact) Compact();
}

void RoutineRunner::Compact() {
  std::erase_if(m_Slots, [](const Slot& s) { return !s.handle; });
  m_NeedsCompact = false;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = WaitKind::GameSeconds;
  // Kept as a point in time: 0.5 seconds awaited at 10.0 falls due at 10.5.
  h.promise().resumeAt = Time::GameTime() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = WaitKind::RealSeconds;
  h.promise().resumeAt = Time::Realtime() + seconds;
}

bool Routine::await_suspend(Handle parent) {
  // The child shares its parent's owner, so StopAll on that component ends both.
  Component* owner = parent.promise().owner;
  const Coroutine child = owner->GetScene().Routines().Start(*owner, std::move(*this));
  if (!child) return false;  // finished at once: carry on without waiting
  parent.promise().wait = WaitKind::Child;
  parent.promise().childId = child.id;
  return true;
}

}  // namespace Engine
