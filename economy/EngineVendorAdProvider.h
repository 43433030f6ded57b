#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/IAdProvider.h"
#include "engine/scene/Behaviour.h"
#include "engine/services/AdService.h"

namespace zorvik {

// Rewarded videos and interstitials through the engine vendor's advertising service. The game's
// placements map onto the network's own: a rewarded placement the network lacks plays as
// "rewardedVideo", an interstitial one as "video". One result arrives per show; the report to the
// manager follows it.
class EngineVendorAdProvider : public engine::Behaviour, public IAdProvider {
public:
    static constexpr const char* networkName = "Engine Vendor";
    // The text setting that holds the network's game identifier.
    static constexpr const char* appIdSetting = "Settings/Advertising";

    bool HasRewardedVideo(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement) override;
    void RequestInterstitial(const std::string& placement) override;
    bool HasInterstitial(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsPlacementCapped(const std::string& placement);

    std::string RewardedPlacement(const std::string& placement) const;
    std::string InterstitialPlacement(const std::string& placement) const;

    // The game identifier read from the setting; empty when it is missing or unreadable.
    static std::string ReadAppId();

    static std::string appId;
    static std::vector<std::string> allPlacements;

    void Awake() override;

    static void Reset();

private:
    void Show(const std::string& mapped, bool rewarded);
    void HandleShowResult(uint64_t show, engine::AdShowResult result);

    bool showingRewardedAd = false;
    std::string currentPlacement;
    // The show whose result is awaited; 0 when none is, so a second result is ignored.
    uint64_t awaitedShow = 0;
    uint64_t lastShow = 0;
};

}  // namespace zorvik
