#pragma once
// Waits a given time and ends within microseconds of it: the thread sleeps for most of the
// wait (the system may wake it a little late) and spins through the last moment.
namespace Engine {

// Seconds on the steady clock the main loop paces frames by.
double SteadySeconds();

void WaitPrecisely(double seconds);

}  // namespace Engine
