/*
 * Wraps a callable of one signature in a fixed inline buffer and hides its type behind a static
 * table of three functions: invoke, move and destroy. The constructor places the callable and then
 * sets the table pointer, which doubles as the filled flag; calls, moves and Reset go through that
 * pointer. An object that was moved from or reset is empty and can be assigned again.
 */
#pragma once
// A move-only callable stored in place: delayed calls, tweens and routines keep their
// callbacks here so that scheduling work during play never touches the heap.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature, size_t Capacity = 48>
class Callback;

template <class R, class... Args, size_t Capacity>
class Callback<R(Args...), Capacity> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, Callback> && std::is_invocable_r_v<R, D&, Args...>>>
  Callback(F&& f) {
    static_assert(sizeof(D) <= Capacity, "callback captures too much: capture less or raise Capacity");
    static_assert(alignof(D) <= alignof(std::max_align_t));
    new (m_Storage) D(std::forward<F>(f));
    m_Ops = &OpsFor<D>;
  }

  Callback(Callback&& o) noexcept { MoveFrom(o); }
  Callback& operator=(Callback&& o) noexcept {
    if (this != &o) {
      Reset();
      MoveFrom(o);
    }
    return *this;
  }
  Callback(const Callback&) = delete;
  Callback& operator=(const Callback&) = delete;
  ~Callback() { Reset(); }

  explicit operator bool() const { return m_Ops != nullptr; }
  // The callback must not be empty here: the table pointer is used without a check, so test
  // operator bool first where it may be.
  R operator()(Args... args) { return m_Ops->invoke(m_Storage, std::forward<Args>(args)...); }

  void Reset() {
    if (m_Ops) m_Ops->destroy(m_Storage);
    m_Ops = nullptr;
  }

 private:
  struct Ops {
    R (*invoke)(void*, Args&&...);
    void (*move)(void* to, void* from);
    void (*destroy)(void*);
  };
  template <class D>
  static constexpr Ops OpsFor = {
      [](void* p, Args&&... a) -> R { return (*static_cast<D*>(p))(std::forward<Args>(a)...); },
      [](void* to, void* from) {
        new (to) D(std::move(*static_cast<D*>(from)));
        static_cast<D*>(from)->~D();
      },
      [](void* p) { static_cast<D*>(p)->~D(); }};

  // Expects this object to hold nothing, which is why assignment calls Reset first. Clearing the
  // source's table pointer keeps its destructor from destroying the callable a second time.
  void MoveFrom(Callback& o) {
    if (o.m_Ops) {
      o.m_Ops->move(m_Storage, o.m_Storage);
      m_Ops = o.m_Ops;
      o.m_Ops = nullptr;
    }
  }

  alignas(std::max_align_t) unsigned char m_Storage[Capacity];
  const Ops* m_Ops = nullptr;
};

}  // namespace Engine
