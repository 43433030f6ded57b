#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"

namespace zorvik {

class GenericPopup;
class IAdProvider;
class StatCounter;

enum class AdType { Interstitial = 0, RewardedVideo = 1, OfferWall = 2, Banner = 3 };
enum class AdEvents { Offer = 0, Attempt = 1, Started = 2, Completed = 3, Rewarded = 4, Skipped = 5, Failed = 6, Clicked = 7, Closed = 8 };

// Rewarded videos and interstitials through two waterfalls of providers. Decides whether a placement
// may show one (per-placement and global caps over a sliding window of device-UTC stamps, and the
// credit rule that keeps interstitials from new players, recent video watchers and paying players),
// runs a rewarded request from its loading popup to the caller's reward, holds the game paused while
// content shows, and raises every step as an ad event. One component in the initialisation scene;
// the state is static.
class AdManager : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr const char* GlobalCapId = "globalCap";
    static constexpr int interstitalFreeAttemptsPerSession = 3;
    static constexpr float InterstitialsDisabledValue = 0.1f;
    static constexpr int interstitalDisableCreditsDefault = 20;
    static constexpr int intersitialDisabledCreditsFromRewardedVideo = 25;
    static constexpr int intersitialDisabledCreditsFromInterstital = 7;
    static constexpr int interstitialDisableCreditsMax = 40;
    static constexpr float rewardedRequestTimeout = 10.0f;
    static constexpr float capRefreshSeconds = 60.0f;

    // Scene data: provider components in waterfall order.
    std::vector<engine::Ref<engine::Component>> rewardedVideoWaterfall;
    std::vector<engine::Ref<engine::Component>> interstitialWaterfall;

    // For callers.
    static bool HasRewardedVideoReady(const std::string& placement);
    static bool IsPlacementCapped(const std::string& placement);
    static bool HasInterstitialReady(const std::string& placement);
    // Each callback may be empty; at most one of them runs for a request, the reward only after the
    // advertisement closed.
    static void ShowRewardedVideo(const std::string& placement, Callback reward, Callback cancelled, Callback error);
    static void ShowInterstitial(const std::string& placement);
    static void RequestInterstitial(const std::string& placement);
    static bool CanShowUserInterstitial();
    static void LogRewardedVideoOffered(const std::string& placement);
    static bool ShowingAd();
    static void OnRewardedVideoAdAvailableChanged();
    static AdManager* GetInstance();
    static void EnableDefaultAdProvider();
    static void DisableDefaultAdProvider();
    static void SetInterstialCheck(bool on);

    // For providers.
    static void OnAdOpened();
    static void OnAdClosed();
    static void OnRewardedAdClosed();
    static void RewardedVideoRewarded(const std::string& placement);
    static void RewardedVideoError(const std::string& error);
    static void OnRewardedVideoCancelled();
    static void InterstitialError(const std::string& error);
    static void TrackAdCap(const std::string& placement);
    static void OnAdEvent(AdType adType, AdEvents adEvent, const std::string& error);

    // Every ad event: type, event, placement, error.
    static engine::Event<AdType, AdEvents, const std::string&, const std::string&> onAdEvent;
    static engine::Event<> onRewardedVideoAdChanged;

    // Only entries that are providers; handles, so that a provider that goes is walked past.
    static std::vector<engine::Ref<engine::Component>> rewardedVideoProviders;
    static std::vector<engine::Ref<engine::Component>> interstitialProviders;
    static bool debugDisabledDefaultProvider;
    static bool disableInterstitialAdCheck;
    static bool globalCapOn;
    static bool placementCapOn;
    static int adCapIntervalMinutes;
    static std::map<std::string, int> placementAdsPerIntervalCap;
    static std::map<std::string, std::vector<engine::DateTime>> placementAdsServed;
    static std::vector<std::string> energyUncapPlacements;
    static std::string currentPlacement;
    static Callback rewardCallback;
    static Callback cancelledCallback;
    static Callback errorCallback;
    static bool rewardGranted;
    static engine::Ref<GenericPopup> loadingPopup;
    static std::shared_ptr<StatCounter> totalVerifiedUserValue;
    static std::shared_ptr<StatCounter> interstitalAttempts;
    static std::shared_ptr<StatCounter> intersitialDisableCredits;
    static int attemptsThisSession;
    static int displayingContentCount;
    // Pauses the manager holds, one per open: nested opens stay balanced.
    static int pausedFromHere;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    static void Reset();

private:
    static void ReadRemoteSettings();
    static void AddCredits(int credits);
    static bool SimulatedAds();
    static void TryRewardedVideoAgain();
    static bool RemoveExpiredStamps(std::vector<engine::DateTime>& stamps);
    static std::vector<IAdProvider*> Walk(const std::vector<engine::Ref<engine::Component>>& providers);
    static void DismissLoadingPopup();
    static GenericPopup* PushLoadingPopup();
    static void RunCancelled();
    static void RunError();

    // The one tracked request: a new one replaces a request still waiting for a provider.
    engine::TaskHandle requestTask;

    engine::Task RefreshCaps();
    engine::Task RewardedVideoRequest(std::string placement);
    engine::Task SimulatedRewardedVideo();
    engine::Task SimulatedInterstitial();
};

}  // namespace zorvik
