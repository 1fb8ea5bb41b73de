#include "engine/app/PreciseWait.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

// Longer than the system usually oversleeps by, short enough to cost little when spun.
constexpr std::chrono::microseconds SPUN = std::chrono::microseconds(1000);

}  // namespace

double SteadySeconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

void WaitPrecisely(double seconds) {
  if (seconds <= 0) return;
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  if (end - Clock::now() > SPUN) std::this_thread::sleep_until(end - SPUN);
  while (Clock::now() < end) std::this_thread::yield();
}

}  // namespace Engine
