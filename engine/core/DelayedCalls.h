#pragma once
// Named delayed calls on game time, kept per owner: Invoke, InvokeRepeating, CancelInvoke.
// A min-heap ordered by due time (then by scheduling order) holds them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

class Component;

class DelayedCalls {
 public:
  using Fn = Callback<void(), 48>;

  DelayedCalls() { m_Heap.reserve(512); }

  void Schedule(const void* owner, std::string_view name, double due, float repeatRate, Fn fn);
  void Cancel(const void* owner, std::string_view name);
  void CancelAll(const void* owner);
  bool IsPending(const void* owner, std::string_view name) const;
  bool IsPendingAny(const void* owner) const;
  size_t PendingCount() const;

  // Runs every call due at `now`, earliest first.
  void RunDue(double now);

 private:
  static constexpr size_t NAME_CAPACITY = 40;
  struct Entry {
    double due;
    uint64_t seq;
    const void* owner;
    float repeatRate;  // 0: once
    bool cancelled;
    char name[NAME_CAPACITY];
    Fn fn;
  };
  static bool Later(const Entry& a, const Entry& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
  static bool NameIs(const Entry& e, std::string_view name) { return std::string_view(e.name) == name; }

  std::vector<Entry> m_Heap;
  uint64_t m_NextSeq = 0;
  // The call being run is out of the heap; cancelling it must still stop its repeats.
  const Entry* m_Running = nullptr;
  bool m_RunningCancelled = false;
};

}  // namespace Engine
