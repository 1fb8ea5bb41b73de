#pragma once
// Multicast events. Listeners run in subscription order; raising with no listener does
// nothing. Subscribing returns a Connection that can be cut at any time, even after the
// event itself is gone, and even while the event is being raised.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<void> state, uint64_t id, void (*cut)(void*, uint64_t))
      : m_State(std::move(state)), m_Id(id), m_Cut(cut) {}

  void Disconnect() {
    if (auto s = m_State.lock()) m_Cut(s.get(), m_Id);
    m_State.reset();
  }
  bool Connected() const { return !m_State.expired(); }

 private:
  std::weak_ptr<void> m_State;
  uint64_t m_Id = 0;
  void (*m_Cut)(void*, uint64_t) = nullptr;
};

// Cuts its connection when it goes out of scope.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : m_C(std::move(c)) {}
  ScopedConnection(ScopedConnection&&) = default;
  ScopedConnection& operator=(ScopedConnection&& o) {
    m_C.Disconnect();
    m_C = std::move(o.m_C);
    return *this;
  }
  ~ScopedConnection() { m_C.Disconnect(); }

 private:
  Connection m_C;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : m_State(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Connection Subscribe(Handler handler) {
    const uint64_t id = ++m_State->nextId;
    m_State->listeners.push_back({id, std::move(handler), true});
    return Connection(std::weak_ptr<void>(m_State), id, &State::Cut);
  }

  void Raise(Args... args) {
    std::shared_ptr<State> keep = m_State;
    State& s = *keep;
    ++s.raising;
    // Listeners added while raising wait for the next raise.
    const size_t count = s.listeners.size();
    for (size_t i = 0; i < count; ++i) {
      if (s.listeners[i].alive) s.listeners[i].handler(args...);
    }
    if (--s.raising == 0 && s.dirty) s.Compact();
  }

  size_t ListenerCount() const {
    size_t n = 0;
    for (const auto& l : m_State->listeners)
      if (l.alive) ++n;
    return n;
  }

  void Clear() {
    for (auto& l : m_State->listeners) l.alive = false;
    m_State->dirty = true;
    if (m_State->raising == 0) m_State->Compact();
  }

 private:
  struct Listener {
    uint64_t id;
    Handler handler;
    // Cleared on disconnect; the handler itself is dropped only once no raise is running,
    // so a listener may disconnect itself from inside its own call.
    bool alive;
  };
  struct State {
    // A deque keeps running handlers in place when a listener subscribes mid-raise.
    std::deque<Listener> listeners;
    uint64_t nextId = 0;
    int raising = 0;
    bool dirty = false;

    static void Cut(void* p, uint64_t id) {
      auto* s = static_cast<State*>(p);
      for (auto& l : s->listeners)
        if (l.id == id) l.alive = false;
      s->dirty = true;
      if (s->raising == 0) s->Compact();
    }
    void Compact() {
      std::erase_if(listeners, [](const Listener& l) { return !l.alive; });
      dirty = false;
    }
  };
  std::shared_ptr<State> m_State;
};

}  // namespace Engine
