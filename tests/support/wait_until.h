// Waiting for a condition in tests: runs the test thread's event loop, so calls that worker threads
// post to it are delivered, until the condition holds. Test's thread only.
#pragma once

#include <chrono>
#include <functional>

namespace vxtest {

// True as soon as the condition holds; false when the limit passed first. The limit only stops a
// broken test from hanging: no test may rely on it as a time measurement.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10));

// Runs the event loop for the given time, so whatever would be done with what is queued is done.
void RunEventsFor(std::chrono::milliseconds time);

} // namespace vxtest
