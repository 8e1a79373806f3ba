#pragma once

#include <QtGlobal>
#include <functional>

// The tick counter: 60 ticks a second since the program started. Tests replace the
// source so that waits end at once.
namespace Ticks {

qint64 Now();
// A replacement source of ticks; an empty function restores the real counter.
void SetSourceForTests(std::function<qint64()> source);

} // namespace Ticks

// The cooperative yield of long loops in the window: handles pending events other than
// user input, at most every 50 ms.
void Yield();
