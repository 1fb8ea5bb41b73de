/*
 * Keeps timed calls in a heap with the earliest at the front. Schedule adds an entry, while Cancel
 * and CancelAll only mark entries, which leaves the heap order intact; RunDue drops marked ones
 * when they reach the front. RunDue takes an entry out before calling it and points m_Running at
 * it meanwhile, so a callback can schedule, cancel or query calls, its own included.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void DelayedCalls::Schedule(const void* owner, std::string_view name, double due, float repeatRate, Fn fn) {
  Entry e;
  e.due = due;
  e.seq = ++m_NextSeq;
  e.owner = owner;
  e.repeatRate = repeatRate > 0 ? repeatRate : 0;
  e.cancelled = false;
  // One byte of the 40 is kept for the terminator, so 39 characters fit.
  if (name.size() >= NAME_CAPACITY) {
    Log::Warning("Engine", "delayed call name '{}' is cut to {} characters", name, NAME_CAPACITY - 1);
    name = name.substr(0, NAME_CAPACITY - 1);
  }
  std::memcpy(e.name, name.data(), name.size());
  e.name[name.size()] = '\0';
  e.fn = std::move(fn);
  m_Heap.push_back(std::move(e));
  std::push_heap(m_Heap.begin(), m_Heap.end(), Later);
}

void DelayedCalls::Cancel(const void* owner, std::string_view name) {
  for (auto& e : m_Heap)
    if (e.owner == owner && NameIs(e, name)) e.cancelled = true;
  if (m_Running && m_Running->owner == owner && NameIs(*m_Running, name)) m_RunningCancelled = true;
}

void DelayedCalls::CancelAll(const void* owner) {
  for (auto& e : m_Heap)
    if (e.owner == owner) e.cancelled = true;
  if (m_Running && m_Running->owner == owner) m_RunningCancelled = true;
}

bool DelayedCalls::IsPending(const void* owner, std::string_view name) const {
  for (const auto& e : m_Heap)
    if (!e.cancelled && e.owner == owner && NameIs(e, name)) return true;
  // A repeating call stays pending while it runs.
  return m_Running && !m_RunningCancelled && m_Running->repeatRate > 0 && m_Running->owner == owner &&
         NameIs(*m_Running, name);
}

bool DelayedCalls::IsPendingAny(const void* owner) const {
  for (const auto& e : m_Heap)
    if (!e.cancelled && e.owner == owner) return true;
  return m_Running && !m_RunningCancelled && m_Running->repeatRate > 0 && m_Running->owner == owner;
}

size_t DelayedCalls::PendingCount() const {
  // Cancelled entries stay in the heap until they come due, so its size would count too many. A
  // call that is running is not counted.
  return std::count_if(m_Heap.begin(), m_Heap.end(), [](const Entry& e) { return !e.cancelled; });
}

void DelayedCalls::RunDue(double now) {
  // Calls scheduled during this pass (or re-queued repeats) wait for the next frame, even
  // with no delay. New calls are due no earlier than now, so they sort after the old ones.
  const uint64_t lastSeq = m_NextSeq;
  while (!m_Heap.empty() && m_Heap.front().due <= now + Time::EPSILON && m_Heap.front().seq <= lastSeq) {
    std::pop_heap(m_Heap.begin(), m_Heap.end(), Later);
    // The entry must leave the heap before it runs: its callback may schedule more calls, and a
    // growing vector would move the callable during its own call.
    Entry e = std::move(m_Heap.back());
    m_Heap.pop_back();
    if (e.cancelled) continue;
    m_Running = &e;
    m_RunningCancelled = false;
    try {
      e.fn();
    } catch (const std::exception& ex) {
      // A failed call does not stop the ones after it, and a repeating one is still queued again.
      Log::Error("Engine", "delayed call '{}' failed: {}", e.name, ex.what());
    }
    m_Running = nullptr;
    if (e.repeatRate > 0 && !m_RunningCancelled) {
      // Counted from the last due time, not from now, so late frames add no drift: a call due at
      // 2.0 with rate 0.5 that runs at 2.1 is next due at 2.5.
      e.due += e.repeatRate;
      e.seq = ++m_NextSeq;  // re-queued: next frame at the earliest
      m_Heap.push_back(std::move(e));
      std::push_heap(m_Heap.begin(), m_Heap.end(), Later);
    }
  }
}

}  // namespace Engine
