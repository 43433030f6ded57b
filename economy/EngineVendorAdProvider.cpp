/*
 * Plays advertisements through the engine's service and turns each accepted result into calls on
 * AdManager and AnalyticsManager. Awake reads the game identifier, starts the service and fills
 * the placement list that the name mapping relies on. A show then runs from the public method
 * through the mapping to Show, which numbers the request, and comes back through the service's
 * callback to HandleShowResult. The identifier and the list are static and cleared by Reset, while
 * the show in progress is tracked in the component.
 */
#include "economy/EngineVendorAdProvider.h"

#include <algorithm>

#include "core/startup/DebugTarloZorvik.h"
#include "economy/AdManager.h"
#include "engine/core/Statics.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/services/Services.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

std::string EngineVendorAdProvider::appId;
std::vector<std::string> EngineVendorAdProvider::allPlacements;

namespace {
const engine::ClassRegistration<EngineVendorAdProvider> registration{"EngineVendorAdProvider"};
const engine::Statics::Registration reset{"EngineVendorAdProvider", [] { EngineVendorAdProvider::Reset(); }};

// The match is exact and case-sensitive. Before Awake fills the list, and again after Reset,
// nothing matches and both mappings give their fallback names.
bool Configured(const std::string& placement) {
    const auto& all = EngineVendorAdProvider::allPlacements;
    return std::find(all.begin(), all.end(), placement) != all.end();
}

// "1234567" passes; "123456", "12345a7" and an empty string do not.
bool SevenDigits(const std::string& text) {
    return text.size() == 7 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

bool EngineVendorAdProvider::HasRewardedVideo(const std::string& placement) {
    // Asks about the placement that would really play, through the same mapping as
    // ShowRewardedVideo; the unmapped name could give the answer for another placement.
    return engine::Services::Ads().IsReady(RewardedPlacement(placement));
}

void EngineVendorAdProvider::ShowRewardedVideo(const std::string& placement) { Show(RewardedPlacement(placement), true); }

void EngineVendorAdProvider::RequestInterstitial(const std::string& placement) {
    // The service fills by itself; asking only wakes it.
    (void)engine::Services::Ads().IsReady(placement);
}

bool EngineVendorAdProvider::HasInterstitial(const std::string& placement) {
    return engine::Services::Ads().IsReady(InterstitialPlacement(placement));
}

void EngineVendorAdProvider::ShowInterstitial(const std::string& placement) {
    Show(InterstitialPlacement(placement), false);
}

bool EngineVendorAdProvider::IsPlacementCapped(const std::string&) { return false; }

std::string EngineVendorAdProvider::RewardedPlacement(const std::string& placement) const {
    return Configured(placement) ? placement : "rewardedVideo";
}

std::string EngineVendorAdProvider::InterstitialPlacement(const std::string& placement) const {
    return Configured(placement) ? placement : "video";
}

std::string EngineVendorAdProvider::ReadAppId() {
    std::string text;
    // A setting that cannot be loaded returns empty without a message from here, while bad content
    // is logged below; Awake logs the empty identifier in both cases.
    if (!engine::Resources::LoadText(appIdSetting, text)) return {};
    engine::JsonValue tree;
    // The pointer leads into the tree, so the tree must live until the string is copied out on
    // return. The value has to be a JSON string: a bare number is refused even with seven digits.
    const engine::JsonValue* id = engine::JsonValue::Parse(text, tree) ? tree.Find("appId") : nullptr;
    if (!id || !id->IsString() || !SevenDigits(id->AsString())) {
        engine::Log::Error(std::string("Advertising setting ") + appIdSetting + " holds no 7-digit appId");
        return {};
    }
    return id->AsString();
}

void EngineVendorAdProvider::Awake() {
    appId = ReadAppId();
    if (!appId.empty())
        engine::Services::Ads().Initialize(appId, DebugTarloZorvik::IsDebugBuild());
    else
        engine::Log::Error("Advertising is not initialised without a game identifier", GetGameObject());
    // A name left out of this list still plays, but under the fallback: a rewarded "bonusitem"
    // keeps its own name, while an unlisted one becomes "rewardedVideo".
    allPlacements = {"video",         "testing",          "interstitialStartLevel", "interstitialRestartLevel",
                     "rewardedVideo", "multipleCaseUnlock", "fasterCaseUnlock",     "freeRevive",
                     "rewardDoubler", "reviveEnergy",     "startLevelEnergy",       "rewardedVideo",
                     "coinAdView",    "bonusitem"};
}

void EngineVendorAdProvider::Show(const std::string& mapped, bool rewarded) {
    currentPlacement = mapped;
    showingRewardedAd = rewarded;
    const AdType type = rewarded ? AdType::RewardedVideo : AdType::Interstitial;
    AnalyticsManager::OnAdEvent(type, AdEvents::Started, mapped, "");
    // Numbers start at 1, which leaves 0 free to mean that no result is awaited.
    const uint64_t show = ++lastShow;
    // Set before the service is called, so that a result delivered during that call is already
    // recognised.
    awaitedShow = show;
    // The callback can outlive this component, so it holds a reference that can be tested instead
    // of a bare pointer. The number and the kind are captured by value, as the members may have
    // changed or gone by the time the result arrives.
    engine::Services::Ads().Show(mapped, [self = engine::Ref<EngineVendorAdProvider>(this), show,
                                          rewarded](engine::AdShowResult result) {
        if (EngineVendorAdProvider* provider = self.Get()) {
            provider->HandleShowResult(show, result);
            return;
        }
        // The provider went while its advertisement showed: the request fails and the manager
        // still closes the advertisement.
        if (rewarded) {
            AdManager::RewardedVideoError(std::string(networkName) + " ads rewarded video failed");
            AdManager::OnRewardedAdClosed();
        } else {
            AdManager::OnAdClosed();
        }
    });
    AdManager::OnAdOpened();
}

void EngineVendorAdProvider::HandleShowResult(uint64_t show, engine::AdShowResult result) {
    // After show 1 has reported, the awaited number is 0, so a repeated result for 1 does not
    // match and cannot grant a second reward.
    if (show != awaitedShow) {
        engine::Log::Warning("A second advertisement result for " + currentPlacement + " is ignored", GetGameObject());
        return;
    }
    // Cleared before the manager is told, so a further result arriving during the calls below is
    // already refused.
    awaitedShow = 0;
    // A copy, so that the calls below all name the same placement even if the member is reassigned
    // meanwhile.
    const std::string placement = currentPlacement;
    using R = engine::AdShowResult;
    // Failures and skips reach analytics through the manager's ad event only.
    if (showingRewardedAd) {
        switch (result) {
            case R::Finished:
                // Finished is the one result that grants the reward; a failure and a skip have
                // their own calls.
                AdManager::RewardedVideoRewarded(placement);
                AnalyticsManager::OnAdEvent(AdType::RewardedVideo, AdEvents::Completed, placement, "");
                break;
            case R::Failed: AdManager::RewardedVideoError(std::string(networkName) + " ads rewarded video failed"); break;
            case R::Skipped: AdManager::OnRewardedVideoCancelled(); break;
        }
        // Sent after each of the three outcomes, so the manager knows how the video ended before
        // it hears that it closed.
        AdManager::OnRewardedAdClosed();
    } else {
        switch (result) {
            case R::Finished:
                AdManager::TrackAdCap(placement);
                AnalyticsManager::OnAdEvent(AdType::Interstitial, AdEvents::Completed, placement, "");
                break;
            case R::Failed:
                // The error text carries the state the service gives for the placement at this
                // moment, as the result itself says only that the show failed.
                AdManager::InterstitialError(std::string(networkName) + " Ad Failed: " +
                                             engine::AdService::StateName(engine::Services::Ads().PlacementState(placement)));
                break;
            case R::Skipped: AnalyticsManager::OnAdEvent(AdType::Interstitial, AdEvents::Skipped, placement, ""); break;
        }
        AdManager::OnAdClosed();
    }
    showingRewardedAd = false;
}

void EngineVendorAdProvider::Reset() {
    appId.clear();
    allPlacements.clear();
}

}  // namespace zorvik
