/*
 * Imitates advertisements with the real-time clock: a placement becomes ready after a fill delay,
 * and a show is just a delayed reply through Deliveries. Results come from a queue of prepared
 * outcomes, with Finished as the default. The setters change the delays, readiness and outcomes
 * that later calls use.
 */
#include "engine/services/LocalAdService.h"

#include "engine/io/Log.h"
#include "engine/services/Deliveries.h"
#include "engine/time/Time.h"

namespace engine {

// Shared, so that a reply still waiting in Deliveries can tell whether the service is alive.
struct LocalAdService::State {
    std::string gameId;
    bool testMode = false;
    bool initialized = false;
    double initializedAt = 0.0;
    double fillDelay = 1.0;
    double showDuration = 3.0;
    bool showing = false;
    std::map<std::string, AdKind> kinds;
    std::map<std::string, bool> forced;
    std::deque<AdShowResult> outcomes;
    int showCount = 0;
    std::string lastPlacement;
};

const char* AdService::StateName(AdPlacementState state) {
    switch (state) {
        case AdPlacementState::NotAvailable: return "NOT_AVAILABLE";
        case AdPlacementState::Disabled: return "DISABLED";
        case AdPlacementState::Waiting: return "WAITING";
        case AdPlacementState::Ready: return "READY";
        case AdPlacementState::NoFill: return "NO_FILL";
    }
    return "NOT_AVAILABLE";
}

LocalAdService::LocalAdService() : state(std::make_shared<State>()) {}
LocalAdService::~LocalAdService() = default;

void LocalAdService::Initialize(const std::string& gameId, bool testMode) {
    // The first call wins; later ones neither change the game id nor restart the fill delay.
    if (state->initialized) return;
    state->gameId = gameId;
    state->testMode = testMode;
    state->initialized = true;
    state->initializedAt = Time::RealTime();
}

bool LocalAdService::IsInitialized() const { return state->initialized; }
bool LocalAdService::IsReady(const std::string& placement) const { return PlacementState(placement) == AdPlacementState::Ready; }

// The order of the tests matters: a running show makes every placement wait, even one forced
// ready, and a forced answer overrides the clock.
AdPlacementState LocalAdService::PlacementState(const std::string& placement) const {
    if (!state->initialized) return AdPlacementState::NotAvailable;
    if (state->showing) return AdPlacementState::Waiting;
    if (const auto forced = state->forced.find(placement); forced != state->forced.end()) {
        return forced->second ? AdPlacementState::Ready : AdPlacementState::NoFill;
    }
    // Initialized at 10.0 with a fill delay of 1.0, a placement is ready from 11.0 on. The delay
    // is read at each query, so changing it also affects a service already initialized.
    return Time::RealTime() >= state->initializedAt + state->fillDelay ? AdPlacementState::Ready : AdPlacementState::Waiting;
}

bool LocalAdService::IsShowing() const { return state->showing; }

void LocalAdService::Show(const std::string& placement, std::function<void(AdShowResult)> onResult) {
    const AdPlacementState now = PlacementState(placement);
    if (now != AdPlacementState::Ready) {
        Log::Warning("Advertisement " + placement + " cannot be shown: " + StateName(now));
        // Posted, not called directly, so a refused show also answers in a later frame and the
        // caller never gets its result inside Show.
        Deliveries::Post([onResult] {
            if (onResult) onResult(AdShowResult::Failed);
        });
        return;
    }
    State& s = *state;
    s.showing = true;
    ++s.showCount;
    s.lastPlacement = placement;
    AdShowResult result = AdShowResult::Finished;
    if (!s.outcomes.empty()) {
        // Each prepared outcome serves one show, oldest first. A refused show returns earlier and
        // uses none up.
        result = s.outcomes.front();
        s.outcomes.pop_front();
    }
    // The result is fixed now, and outcomes queued during the show apply to the next one. The
    // lambda captures a weak pointer instead of the service, which may be destroyed before the
    // reply runs.
    Deliveries::PostAfter(s.showDuration, [weak = std::weak_ptr<State>(state), result, onResult] {
        // Cleared before the callback, so the callback can start another show. The callback runs
        // even when the service is gone.
        if (const auto alive = weak.lock()) alive->showing = false;
        if (onResult) onResult(result);
    });
}

const std::string& LocalAdService::GameId() const { return state->gameId; }
bool LocalAdService::TestMode() const { return state->testMode; }
void LocalAdService::SetFillDelay(double realSeconds) { state->fillDelay = realSeconds; }
void LocalAdService::SetShowDuration(double realSeconds) { state->showDuration = realSeconds; }
void LocalAdService::SetPlacementKind(const std::string& placement, AdKind kind) { state->kinds[placement] = kind; }

AdKind LocalAdService::KindOf(const std::string& placement) const {
    const auto found = state->kinds.find(placement);
    // A placement without a set kind counts as rewarded, and asking does not add an entry.
    return found == state->kinds.end() ? AdKind::Rewarded : found->second;
}

// True forces ready, false forces no fill, and no value hands the placement back to the fill
// delay.
void LocalAdService::SetReady(const std::string& placement, std::optional<bool> ready) {
    if (ready) state->forced[placement] = *ready;
    else state->forced.erase(placement);
}

void LocalAdService::QueueOutcome(AdShowResult result) { state->outcomes.push_back(result); }
int LocalAdService::ShowCount() const { return state->showCount; }
const std::string& LocalAdService::LastShownPlacement() const { return state->lastPlacement; }

}  // namespace engine
