/*
 * Keeps one sorted list of callbacks per frame phase. Registration objects fill the lists and Run
 * calls one list front to back.
 */
#include "engine/core/FrameHooks.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

namespace {
struct Hook {
    std::string name;
    std::function<void()> run;
    int order;
};

// Relies on Quit staying the last phase.
constexpr size_t kPhases = static_cast<size_t>(FramePhase::Quit) + 1;

// Built on first use, since registrations in other source files may run during static
// initialization.
std::array<std::vector<Hook>, kPhases>& Hooks() {
    static std::array<std::vector<Hook>, kPhases> hooks;
    return hooks;
}
}  // namespace

FrameHooks::Registration::Registration(FramePhase phase, std::string name, std::function<void()> run, int order) {
    auto& list = Hooks()[static_cast<size_t>(phase)];
    list.push_back({std::move(name), std::move(run), order});
    // Stable, so equal orders keep their registration order.
    std::stable_sort(list.begin(), list.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
}

void FrameHooks::Run(FramePhase phase) {
    for (const Hook& hook : Hooks()[static_cast<size_t>(phase)]) hook.run();
}

}  // namespace engine
