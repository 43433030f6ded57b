#pragma once

#include <functional>
#include <string>

namespace engine {

enum class AdShowResult { Failed = 0, Skipped = 1, Finished = 2 };
enum class AdPlacementState { NotAvailable = 0, Disabled = 1, Waiting = 2, Ready = 3, NoFill = 4 };
enum class AdKind { Rewarded = 0, Interstitial = 1 };

// Rewarded and interstitial advertisements by placement id. A show's result is delivered once, at a
// frame's delivery point.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual AdPlacementState PlacementState(const std::string& placement) const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Show(const std::string& placement, std::function<void(AdShowResult)> onResult) = 0;

    static const char* StateName(AdPlacementState state);
};

}  // namespace engine
