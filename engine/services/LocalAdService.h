#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdService.h"

namespace engine {

// Simulated advertisements: placements fill a set real time after initialisation, a show lasts a set
// real time (engine::Time::RealTime) and then reports the next queued outcome (Finished by default).
class LocalAdService : public AdService {
public:
    LocalAdService();
    ~LocalAdService() override;

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override;
    bool IsReady(const std::string& placement) const override;
    AdPlacementState PlacementState(const std::string& placement) const override;
    bool IsShowing() const override;
    void Show(const std::string& placement, std::function<void(AdShowResult)> onResult) override;

    const std::string& GameId() const;
    bool TestMode() const;
    void SetFillDelay(double realSeconds);    // default 1
    void SetShowDuration(double realSeconds);  // default 3
    void SetPlacementKind(const std::string& placement, AdKind kind);
    AdKind KindOf(const std::string& placement) const;  // Rewarded unless set
    // Forces a placement's readiness; none returns it to the fill delay.
    void SetReady(const std::string& placement, std::optional<bool> ready);
    void QueueOutcome(AdShowResult result);
    int ShowCount() const;
    const std::string& LastShownPlacement() const;

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace engine
