#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// The event queue that hands service replies to the game on the main thread. A posted delivery runs
// at the delivery point of a later frame: never in the frame of its post and never inside the call
// that posted it. Posts made while deliveries run wait for the next frame.
class Deliveries {
public:
    static void Post(std::function<void()> delivery);
    // Runs at the first delivery point at least `realSeconds` of real time after the post.
    static void PostAfter(double realSeconds, std::function<void()> delivery);
    static size_t Pending();

    // Driver side: runs every due delivery, in posting order (also registered at the frame's point).
    static void Deliver();
    static void Reset();  // drops pending deliveries
};

}  // namespace engine
