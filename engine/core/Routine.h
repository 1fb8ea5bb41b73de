#pragma once
// Resumable routines on C++20 coroutines. A component method returning Routine can wait:
//   co_await WaitForSeconds(0.5f);        game time
//   co_await WaitForSecondsRealtime(1);   real time, runs while the game is frozen
//   co_await NextFrame();
//   co_await WaitUntil([&] { return done; });
//   co_await WaitForEndOfFrame();
//   co_await OtherRoutine();              runs it and waits for its end
// Routines run on the scene's main loop; StartCoroutine runs the first stretch at once.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/FrameAllocator.h"

namespace Engine {

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, Until, While, EndOfFrame, Child };

struct RoutinePromise;

class Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;

  Routine() = default;
  explicit Routine(Handle h) : m_Handle(h) {}
  Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (m_Handle) m_Handle.destroy();
      m_Handle = std::exchange(o.m_Handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (m_Handle) m_Handle.destroy();
  }

  Handle Release() { return std::exchange(m_Handle, {}); }
  explicit operator bool() const { return static_cast<bool>(m_Handle); }

  // Awaiting a routine from another routine starts it and waits for it to finish.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle m_Handle;
};

struct RoutinePromise {
  WaitKind wait = WaitKind::None;
  double resumeAt = 0;
  uint32_t childId = 0;
  Callback<bool()> condition;
  class Component* owner = nullptr;

  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() { error = std::current_exception(); }
  std::exception_ptr error;

  static void* operator new(size_t size) { return FrameAllocator::Allocate(size); }
  static void operator delete(void* p, size_t size) { FrameAllocator::Free(p, size); }
};

// The awaitables. Each records what the routine waits for; the scene resumes it.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::EndOfFrame; }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(Callback<bool()> c) : condition(std::move(c)) {}
  Callback<bool()> condition;
  bool await_ready() noexcept { return condition(); }
  void await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = WaitKind::Until;
    h.promise().condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  explicit WaitWhile(Callback<bool()> c) : condition(std::move(c)) {}
  Callback<bool()> condition;
  bool await_ready() noexcept { return !condition(); }
  void await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = WaitKind::While;
    h.promise().condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

// Names one started routine, for StopCoroutine.
struct Coroutine {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace Engine
