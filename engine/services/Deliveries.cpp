/*
 * Holds posted functions in one queue until the frame's delivery phase, where the registered hook
 * calls Deliver. The queue has no lock, so posting and delivering must share a thread.
 */
#include "engine/services/Deliveries.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct Delivery {
    int64_t postedFrame = 0;
    double dueRealTime = 0.0;
    std::function<void()> run;
};

std::vector<Delivery>& Queue() {
    static std::vector<Delivery> queue;
    return queue;
}

const Statics::Registration reset{"Deliveries", [] { Deliveries::Reset(); }};
const FrameHooks::Registration hook{FramePhase::Deliveries, "Deliveries", [] { Deliveries::Deliver(); }};
}  // namespace

void Deliveries::Post(std::function<void()> delivery) { PostAfter(0.0, std::move(delivery)); }

void Deliveries::PostAfter(double realSeconds, std::function<void()> delivery) {
    // An empty function is dropped here, so Deliver can call every entry unchecked. A negative
    // delay counts as zero.
    if (!delivery) return;
    Queue().push_back({Time::FrameCount(), Time::RealTime() + (realSeconds > 0.0 ? realSeconds : 0.0), std::move(delivery)});
}

size_t Deliveries::Pending() { return Queue().size(); }

void Deliveries::Deliver() {
    const int64_t frame = Time::FrameCount();
    const double now = Time::RealTime();
    std::vector<Delivery>& queue = Queue();
    std::vector<Delivery> due;
    std::vector<Delivery> waiting;
    for (Delivery& d : queue) {
        // Both tests must hold: a post in frame 10 at time 5.0 with a delay of 3.0 needs frame 11
        // or later and time 8.0.
        const bool ready = d.postedFrame < frame && d.dueRealTime <= now;
        (ready ? due : waiting).push_back(std::move(d));
    }
    // Put back before anything runs, so posts made by a delivery join the queue and not the batch
    // being run.
    queue = std::move(waiting);
    for (Delivery& d : due) {
        try {
            d.run();
        } catch (const std::exception& e) {
            Log::Error(std::string("A service reply failed: ") + e.what());
        } catch (...) {
            Log::Error("A service reply failed with an unknown error");
        }
    }
}

void Deliveries::Reset() { Queue().clear(); }

}  // namespace engine
