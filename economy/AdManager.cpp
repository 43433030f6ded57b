/*
 * Decides whether an advertisement may show, picks a provider and carries the outcome back to the
 * caller. A rewarded request keeps its placement and three callbacks in static state, so there is
 * one current request at a time; the provider then reports through methods such as
 * `RewardedVideoRewarded` and `OnRewardedAdClosed`, which use that state. Interstitials have no
 * callbacks and are limited by level endings, user value and credits. Rewarded videos are limited
 * by time stamps counted per placement and in total. The single instance runs the tasks and blocks
 * input while an advertisement is open.
 */
#include "economy/AdManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "core/runtime/LayerManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatIdHelper.h"
#include "debug/DebugSoakTest.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/TimeController.h"
#include "core/util/SceneObjectExtensions.h"
#include "economy/IAdProvider.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/Device.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"
#include "engine/time/TimeSpan.h"
#include "levels/LevelController.h"
#include "ui/menus/GenericPopup.h"

namespace zorvik {

engine::Event<AdType, AdEvents, const std::string&, const std::string&> AdManager::onAdEvent;
engine::Event<> AdManager::onRewardedVideoAdChanged;
std::vector<engine::Ref<engine::Component>> AdManager::rewardedVideoProviders;
std::vector<engine::Ref<engine::Component>> AdManager::interstitialProviders;
bool AdManager::debugDisabledDefaultProvider = false;
bool AdManager::disableInterstitialAdCheck = false;
bool AdManager::globalCapOn = false;
bool AdManager::placementCapOn = false;
int AdManager::adCapIntervalMinutes = 5;
std::map<std::string, int> AdManager::placementAdsPerIntervalCap;
// UTC times of served rewarded videos. `TrackAdCap` adds a key only for a placement that has an
// entry in the cap table.
std::map<std::string, std::vector<engine::DateTime>> AdManager::placementAdsServed;
std::vector<std::string> AdManager::energyUncapPlacements;
// The placement of the latest request. Provider reports are raised under this name, so it has to
// be set before a provider is told to show.
std::string AdManager::currentPlacement;
AdManager::Callback AdManager::rewardCallback;
AdManager::Callback AdManager::cancelledCallback;
AdManager::Callback AdManager::errorCallback;
// Set when the provider reports the reward and used up when the video closes, so the reward is
// paid once and only after the close.
bool AdManager::rewardGranted = false;
engine::Ref<GenericPopup> AdManager::loadingPopup;
std::shared_ptr<StatCounter> AdManager::totalVerifiedUserValue;
std::shared_ptr<StatCounter> AdManager::interstitalAttempts;
std::shared_ptr<StatCounter> AdManager::intersitialDisableCredits;
int AdManager::attemptsThisSession = 0;
// Advertisements now open. This count drives the input block in `Update` and can differ from
// `pausedFromHere`: a suspend releases the pauses while the advertisement still counts as open.
int AdManager::displayingContentCount = 0;
int AdManager::pausedFromHere = 0;

namespace {
engine::Ref<AdManager> instance;

// After input capture (-1000) and before the UI router (-950), so that no touch reaches a reader
// while an advertisement is on screen.
const engine::ClassRegistration<AdManager> registration{"AdManager", [](auto& c) { c.Order(-975); }};
const engine::Statics::Registration reset{"AdManager", [] { AdManager::Reset(); }};

constexpr const char* kAdsCapPrefix = "adsCap_";

bool Online() { return engine::Device::Reachability() != engine::InternetReachability::NotReachable; }

// The waterfall entries that are providers, in order; anything else is a scene error.
std::vector<engine::Ref<engine::Component>> Providers(const std::vector<engine::Ref<engine::Component>>& waterfall,
                                                     const char* name) {
    std::vector<engine::Ref<engine::Component>> providers;
    for (const auto& entry : waterfall) {
        if (dynamic_cast<IAdProvider*>(entry.Get()))
            providers.push_back(entry);
        else
            engine::Log::Error(std::string("AdManager: an entry of the ") + name + " is no IAdProvider and is skipped");
    }
    return providers;
}

void Run(AdManager::Callback callback) {
    if (callback) callback();
}
}  // namespace

bool AdManager::HasRewardedVideoReady(const std::string& placement) {
    // The cap comes before the editor shortcut, so caps also apply to simulated videos.
    if (IsPlacementCapped(placement)) return false;
    if (engine::Application::IsEditor()) return true;
    for (IAdProvider* provider : Walk(rewardedVideoProviders))
        if (provider->HasRewardedVideo(placement)) return true;
    return false;
}

bool AdManager::RemoveExpiredStamps(std::vector<engine::DateTime>& stamps) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    bool removed = false;
    // Runs backwards, so an erase moves only entries already visited. With the interval at 5
    // minutes, a stamp 5.0 minutes old goes and one 4.9 minutes old stays.
    for (size_t i = stamps.size(); i-- > 0;) {
        const double age = (now - stamps[i]).TotalMinutes();
        // A stamp in the future is left from a device clock moved back.
        if (age >= adCapIntervalMinutes || age < 0.0) {
            stamps.erase(stamps.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    return removed;
}

bool AdManager::IsPlacementCapped(const std::string& placement) {
    // With an energy total of 0 or 1, the listed placements skip the global cap as well as their
    // own.
    if (std::find(energyUncapPlacements.begin(), energyUncapPlacements.end(), placement) != energyUncapPlacements.end() &&
        VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy) < 2)
        return false;
    // A placement without a cap or without any served video is not over its cap. Expired stamps
    // are dropped before counting. With a cap of 5, four fresh stamps leave it open and the fifth
    // closes it.
    const auto overOwnCap = [](const std::string& key) {
        const auto cap = placementAdsPerIntervalCap.find(key);
        const auto served = placementAdsServed.find(key);
        if (cap == placementAdsPerIntervalCap.end() || served == placementAdsServed.end()) return false;
        RemoveExpiredStamps(served->second);
        return static_cast<int>(served->second.size()) >= cap->second;
    };
    // The global cap stands on its own switch.
    const bool global = overOwnCap(GlobalCapId);
    const bool own = placement != GlobalCapId && overOwnCap(placement);
    return (global && globalCapOn) || (own && placementCapOn);
}

bool AdManager::HasInterstitialReady(const std::string& placement) {
    if (IsPlacementCapped(placement)) return false;
    if (engine::Application::IsEditor()) return true;
    for (IAdProvider* provider : Walk(interstitialProviders))
        if (provider->HasInterstitial(placement)) return true;
    return false;
}

void AdManager::ShowRewardedVideo(const std::string& placement, Callback reward, Callback cancelled, Callback error) {
    // Offline, the stored request is left alone. The error callback goes to the popup's OK button,
    // or runs at once when there is no popup, so the caller still gets an answer.
    if (!Online()) {
        if (GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Push))
            popup->ShowPopupAndTranslate("ID_AD_NO_INTERNET_POPUP", "", nullptr, "ID_OK", std::move(error), false);
        else
            Run(error);
        return;
    }
    // From here the new request replaces the stored one. Clearing `rewardGranted` keeps an earlier
    // grant from paying out on this request's close.
    currentPlacement = placement;
    rewardCallback = std::move(reward);
    cancelledCallback = std::move(cancelled);
    errorCallback = std::move(error);
    rewardGranted = false;

    AdManager* manager = instance.Get();
    if (SimulatedAds()) {
        if (IsPlacementCapped(placement)) {
            if (GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Push))
                popup->Show("Fake video ad cap reached!", "", nullptr, "OK", [] { RunCancelled(); }, false, "");
            else
                RunCancelled();
        } else if (manager) {
            manager->StartTask(manager->SimulatedRewardedVideo());
        } else {
            RunError();
        }
        return;
    }
    if (!manager) {
        engine::Log::Error("AdManager: a rewarded video was asked for without a manager");
        RunError();
        return;
    }
    // Two request tasks would share `loadingPopup` and could each start a video, so the earlier
    // one is stopped first.
    if (manager->requestTask.IsRunning()) manager->StopTask(manager->requestTask);
    manager->requestTask = manager->StartTask(manager->RewardedVideoRequest(placement));
}

// The placement is taken by value because the task outlives the call, and a reference to the
// caller's string could dangle after the first wait.
engine::Task AdManager::RewardedVideoRequest(std::string placement) {
    DismissLoadingPopup();
    loadingPopup = PushLoadingPopup();
    float timeout = rewardedRequestTimeout;
    // Also false when no popup could be created. In that case nothing is waited for, and a request
    // with no video ready ends as cancelled.
    const auto waiting = [] { return loadingPopup && !loadingPopup->Dismissed(); };
    if (!HasRewardedVideoReady(placement)) {
        // The wait ends when a video is ready, the placement becomes capped, the time runs out or
        // the popup is dismissed. Readiness is asked again below because the loop does not say
        // which of these happened.
        while (!IsPlacementCapped(placement) && !HasRewardedVideoReady(placement) && timeout > 0.0f && waiting()) {
            timeout -= TimeController::deltaRealtime;
            co_await engine::NextFrame{};
        }
    }
    if (HasRewardedVideoReady(placement)) {
        // The list is in waterfall order, so the first provider with a video gets the request and
        // later ones are not asked.
        for (IAdProvider* provider : Walk(rewardedVideoProviders)) {
            if (!provider->HasRewardedVideo(placement)) continue;
            onAdEvent.Raise(AdType::RewardedVideo, AdEvents::Attempt, placement, std::string());
            // The loading popup stays up until the provider reports an error or the video closes.
            provider->ShowRewardedVideo(placement);
            co_return;
        }
    }
    // A dismissed loading popup means the player gave up, so the cancelled callback runs without a
    // further popup. A timeout goes on to the message below, whose OK button runs it.
    if (!waiting()) {
        DismissLoadingPopup();
        loadingPopup.Reset();
        RunCancelled();
        co_return;
    }
    // The loading popup goes first, so that it leaves the popup stack from the top.
    DismissLoadingPopup();
    if (GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Push))
        popup->ShowPopupAndTranslate("ID_NO_REWARDED_VIDEOS_TRY_AGAIN_POPUP", "", nullptr, "ID_OK",
                                     [] { RunCancelled(); }, false);
    else
        RunCancelled();
}

void AdManager::ShowInterstitial(const std::string& placement) {
    if (!Online() || !CanShowUserInterstitial()) return;
    // Raised before a provider is looked for, so an attempt is reported even when none has an
    // interstitial ready.
    onAdEvent.Raise(AdType::Interstitial, AdEvents::Attempt, placement, std::string());
    DismissLoadingPopup();
    if (SimulatedAds()) {
        currentPlacement = placement;
        if (AdManager* manager = instance.Get()) manager->StartTask(manager->SimulatedInterstitial());
        return;
    }
    for (IAdProvider* provider : Walk(interstitialProviders)) {
        if (!provider->HasInterstitial(placement)) continue;
        currentPlacement = placement;
        loadingPopup = PushLoadingPopup();
        // Not drawn, but it keeps the popup layer taken while the advertisement shows.
        if (loadingPopup && LayerManager::disabledLayer >= 0)
            SceneObjectExtensions::SetLayerRecursively(loadingPopup->GetGameObject(), LayerManager::disabledLayer);
        // Credits push back the next interstitial: `CanShowUserInterstitial` wants more attempts
        // than credits.
        AddCredits(intersitialDisabledCreditsFromInterstital);
        provider->ShowInterstitial(placement);
        return;
    }
}

void AdManager::RequestInterstitial(const std::string& placement) {
    if (!CanShowUserInterstitial()) return;
    // Every provider without an interstitial is asked, not just the first, so that later ones in
    // the order can step in when `ShowInterstitial` walks the list.
    for (IAdProvider* provider : Walk(interstitialProviders))
        if (!provider->HasInterstitial(placement)) provider->RequestInterstitial(placement);
}

bool AdManager::CanShowUserInterstitial() {
    // The comparison is strict: if the free number were 3, the third level ending would still be
    // free and the fourth would pass.
    const bool sessionCheck = attemptsThisSession > interstitalFreeAttemptsPerSession;
    const bool valueCheck = !totalVerifiedUserValue || totalVerifiedUserValue->FloatValue() < InterstitialsDisabledValue;
    const int attempts = interstitalAttempts ? interstitalAttempts->IntValue() : 0;
    const int credits = intersitialDisableCredits ? intersitialDisableCredits->IntValue() : 0;
    // The larger of the default and the earned credits counts. With 12 credits and a default no
    // higher, 12 attempts fail and the 13th passes. Missing counters count as 0.
    const bool creditCheck = attempts > std::max(interstitalDisableCreditsDefault, credits);
    if (!disableInterstitialAdCheck) return sessionCheck && valueCheck && creditCheck;
    const auto text = [](bool value) { return std::string(value ? "True" : "False"); };
    engine::Log::Info("AdManager.CanShowUserInterstitial() sessionCheck: " + text(sessionCheck));
    engine::Log::Info("AdManager.CanShowUserInterstitial() valueCheck: " + text(valueCheck));
    engine::Log::Info("AdManager.CanShowUserInterstitial() creditCheck: " + text(creditCheck));
    engine::Log::Info(
        "AdManager.CanShowUserInterstitial() Testing interstitials is on so no matter the test results an interstitial "
        "will be attempted.");
    return true;
}

void AdManager::LogRewardedVideoOffered(const std::string& placement) {
    onAdEvent.Raise(AdType::RewardedVideo, AdEvents::Offer, placement, std::string());
}

bool AdManager::ShowingAd() {
    // The loading popup counts too, so this is already true while a request waits for a provider.
    return displayingContentCount > 0 || (loadingPopup && !loadingPopup->Dismissed());
}

void AdManager::OnRewardedVideoAdAvailableChanged() { onRewardedVideoAdChanged.Raise(); }

AdManager* AdManager::GetInstance() { return instance.Get(); }

void AdManager::EnableDefaultAdProvider() { debugDisabledDefaultProvider = false; }
void AdManager::DisableDefaultAdProvider() { debugDisabledDefaultProvider = true; }
void AdManager::SetInterstialCheck(bool on) { disableInterstitialAdCheck = !on; }

void AdManager::OnAdOpened() {
    // Each open takes one pause, which `OnAdClosed` or a suspend gives back. The two counts rise
    // together here but may fall apart later.
    ++displayingContentCount;
    ++pausedFromHere;
    TimeController::PauseStatic(true, true);
}

void AdManager::OnAdClosed() {
    // Must cope with a close that had no open, as when a simulated video ends: the count stays at
    // 0 and no pause is released that was not taken here.
    displayingContentCount = std::max(0, displayingContentCount - 1);
    if (pausedFromHere > 0) {
        --pausedFromHere;
        TimeController::PauseStatic(false, true);
    }
    DismissLoadingPopup();
}

void AdManager::OnRewardedAdClosed() {
    // The close comes first, so the pause is released and the loading popup gone before the reward
    // callback runs. Without a grant no callback runs here; a cancel is answered by
    // `OnRewardedVideoCancelled`.
    OnAdClosed();
    if (!rewardGranted) return;
    rewardGranted = false;
    Callback reward = std::exchange(rewardCallback, nullptr);
    cancelledCallback = nullptr;
    errorCallback = nullptr;
    Run(reward);
    onAdEvent.Raise(AdType::RewardedVideo, AdEvents::Rewarded, currentPlacement, std::string());
    // Saved after the reward callback, so that what the callback granted is part of the save.
    LoadSaveManager::SaveToDisk();
}

// Only records the reward; `OnRewardedAdClosed` pays it. A provider therefore has to report the
// reward before the close.
void AdManager::RewardedVideoRewarded(const std::string&) {
    // Recorded under the placement the game asked for: a provider's mapped name would leave the
    // asking placement's own cap empty.
    TrackAdCap(currentPlacement);
    StatCounter::GetStatCounter(StatID::RewardedVideosCompleted)->Increment();
    AddCredits(intersitialDisabledCreditsFromRewardedVideo);
    rewardGranted = true;
}

void AdManager::RewardedVideoError(const std::string& error) {
    RunError();
    onAdEvent.Raise(AdType::RewardedVideo, AdEvents::Failed, currentPlacement, error);
    DismissLoadingPopup();
}

void AdManager::OnRewardedVideoCancelled() {
    RunCancelled();
    onAdEvent.Raise(AdType::RewardedVideo, AdEvents::Skipped, currentPlacement, std::string());
    DismissLoadingPopup();
}

void AdManager::InterstitialError(const std::string& error) {
    onAdEvent.Raise(AdType::Interstitial, AdEvents::Failed, currentPlacement, error);
    DismissLoadingPopup();
}

void AdManager::TrackAdCap(const std::string& placement) {
    // Each served video is also stamped under the global id, and the test stops the recursion
    // there. A video for "reviveEnergy" leaves two stamps; one for a placement outside the cap
    // table leaves only the global one.
    if (placement != GlobalCapId) TrackAdCap(GlobalCapId);
    if (!placementAdsPerIntervalCap.contains(placement)) return;
    placementAdsServed[placement].push_back(engine::DateTime::UtcNow());
}

void AdManager::OnAdEvent(AdType adType, AdEvents adEvent, const std::string& error) {
    onAdEvent.Raise(adType, adEvent, currentPlacement, error);
}

void AdManager::Awake() {
    // Returning before the subscriptions below keeps a second manager from counting each level
    // ending twice.
    if (instance && instance.Get() != this) {
        engine::Log::Warning("A second AdManager is ignored", GetGameObject());
        return;
    }
    instance = this;
    totalVerifiedUserValue = StatCounter::GetStatCounter(StatID::TotalUserValueVerified);
    interstitalAttempts = StatCounter::GetStatCounter(StatID::InterstitalAttempts);
    intersitialDisableCredits = StatCounter::GetStatCounter(StatID::InterstitalDisableCredits);
    for (StatID id : {StatID::RewardedVideosCompleted, StatID::InterstitalAttempts, StatID::InterstitalDisableCredits})
        SaveStatsManager::RegisterSaveStat(StatIdHelper::Name(id), MergeMethod::AddChange);

    // The attempts counted here are level endings, won or lost, not advertisements shown. The
    // saved counter feeds the credit check and the session counter the free attempts.
    const auto levelEnded = [] {
        if (interstitalAttempts) interstitalAttempts->Increment();
        ++attemptsThisSession;
    };
    LevelController::onLevelComplete.Add(this, levelEnded);
    LevelController::onLevelFailed.Add(this, levelEnded);

    // An empty waterfall leaves the current provider list in place.
    if (!rewardedVideoWaterfall.empty()) rewardedVideoProviders = Providers(rewardedVideoWaterfall, "rewardedVideoWaterfall");
    if (!interstitialWaterfall.empty()) interstitialProviders = Providers(interstitialWaterfall, "interstitialWaterfall");

    // Has to be filled before `ReadRemoteSettings`, which only overrides keys already present, and
    // before `RefreshCaps`, which copies the keys when it starts.
    placementAdsPerIntervalCap = {{GlobalCapId, 10},      {"multipleCaseUnlock", 1}, {"fasterCaseUnlock", 4},
                                  {"reviveEnergy", 5},    {"startLevelEnergy", 5},   {"rewardDoubler", 5},
                                  {"coinAdView", 5},      {"energyAdView", 5}};
    energyUncapPlacements = {"multipleCaseUnlock", "fasterCaseUnlock"};

    ReadRemoteSettings();
    RemoteSettingsHelper::Updated.Add(this, [] { ReadRemoteSettings(); });
    StartTask(RefreshCaps());
}

void AdManager::Update() {
    // Tests the open count and not the pauses held, so touches stay blocked when a suspend has
    // released the pauses.
    if (displayingContentCount < 1) return;
    for (InputData* sample : InputManager::inputData()) sample->processed = true;
}

void AdManager::OnDestroy() {
    // Only the registered manager clears the reference; destroying an ignored second one leaves
    // the first in place.
    if (instance.Get() == this) instance.Reset();
}

void AdManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    // A suspend releases every pause held here; the closes that follow find none to release.
    while (pausedFromHere > 0) {
        --pausedFromHere;
        TimeController::PauseStatic(false, true);
    }
}

void AdManager::ReadRemoteSettings() {
    // The current value is passed as the fallback for each setting.
    globalCapOn = RemoteSettingsHelper::GetBool("adsGlobalCapOn", globalCapOn);
    placementCapOn = RemoteSettingsHelper::GetBool("adsPlacementCapOn", placementCapOn);
    const int interval = RemoteSettingsHelper::GetInt("adCapIntervalMinutes", adCapIntervalMinutes);
    // An interval of 0 would expire every stamp at once, and no cap could fill up.
    if (interval >= 1)
        adCapIntervalMinutes = interval;
    else
        engine::Log::Warning("Remote adCapIntervalMinutes ignored: " + std::to_string(interval));
    for (auto& [key, cap] : placementAdsPerIntervalCap) {
        // The remote key is the prefix plus the placement, such as "adsCap_rewardDoubler".
        const int value = RemoteSettingsHelper::GetInt(kAdsCapPrefix + key, cap);
        if (value >= 0)
            cap = value;
        else
            engine::Log::Warning("Remote " + std::string(kAdsCapPrefix) + key + " ignored: " + std::to_string(value));
    }
}

void AdManager::AddCredits(int credits) {
    if (!intersitialDisableCredits) return;
    intersitialDisableCredits->Add(credits);
    // Credits may run ahead of attempts by a fixed margin at most, so that many videos in a row
    // cannot put off interstitials without end. If the margin were 5, then with 10 attempts and 14
    // credits, adding 3 would give 17 and be cut to 15.
    const int most = (interstitalAttempts ? interstitalAttempts->IntValue() : 0) + interstitialDisableCreditsMax;
    if (intersitialDisableCredits->IntValue() > most) intersitialDisableCredits->SetIntValue(most);
}

bool AdManager::SimulatedAds() {
    return engine::Application::IsEditor() || (DebugTarloZorvik::IsDebugBuild() && DebugSoakTest::IsEnabled());
}

void AdManager::TryRewardedVideoAgain() {
    // The parameters are taken by value, so the callbacks are copied before `ShowRewardedVideo`
    // overwrites the stored ones. They are still set here because the cancelled popup clears them
    // only on its "NO" button.
    ShowRewardedVideo(currentPlacement, rewardCallback, cancelledCallback, errorCallback);
}

std::vector<IAdProvider*> AdManager::Walk(const std::vector<engine::Ref<engine::Component>>& providers) {
    // The default provider is the first entry, so starting at 1 leaves it out. The switch has no
    // effect outside debug builds.
    const size_t first = debugDisabledDefaultProvider && DebugTarloZorvik::IsDebugBuild() ? 1 : 0;
    std::vector<IAdProvider*> walked;
    for (size_t i = first; i < providers.size(); ++i)
        if (auto* provider = dynamic_cast<IAdProvider*>(providers[i].Get())) walked.push_back(provider);
    return walked;
}

void AdManager::DismissLoadingPopup() {
    // Several endings of one request may come through here, so a popup that is missing or already
    // dismissed is left alone.
    if (loadingPopup && !loadingPopup->Dismissed()) loadingPopup->Dismiss();
}

GenericPopup* AdManager::PushLoadingPopup() {
    GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Push);
    // No text and no buttons: only the loading icon shows.
    if (popup) popup->Show("", "", nullptr, "", nullptr, false, "");
    return popup;
}

// A request ends with one answer: running the cancelled or the error callback forgets the others.
void AdManager::RunCancelled() {
    // The callback is taken out and the others cleared before it runs. It may start a new request,
    // whose freshly stored callbacks would be lost if the clearing came afterwards.
    Callback cancelled = std::exchange(cancelledCallback, nullptr);
    errorCallback = nullptr;
    rewardCallback = nullptr;
    Run(cancelled);
}

void AdManager::RunError() {
    Callback error = std::exchange(errorCallback, nullptr);
    cancelledCallback = nullptr;
    rewardCallback = nullptr;
    Run(error);
}

engine::Task AdManager::RefreshCaps() {
    // The keys are copied, so no iterator into the cap table is held across the waits.
    std::vector<std::string> keys;
    for (const auto& [key, cap] : placementAdsPerIntervalCap) keys.push_back(key);
    while (true) {
        bool removed = false;
        // The removal stands left of `||`, so it runs for every key even after an earlier one has
        // lost a stamp.
        for (const std::string& key : keys)
            if (const auto served = placementAdsServed.find(key); served != placementAdsServed.end())
                removed = RemoveExpiredStamps(served->second) || removed;
        // A dropped stamp may reopen a capped placement, so listeners are told to ask again.
        if (removed) onRewardedVideoAdChanged.Raise();
        co_await engine::WaitRealSeconds{capRefreshSeconds};
    }
}

engine::Task AdManager::SimulatedRewardedVideo() {
    DismissLoadingPopup();
    loadingPopup = PushLoadingPopup();
    TimeController::PauseStatic(true, true);
    // Measured in real time because the game is paused. Dismissing the popup ends the wait early.
    const double end = engine::Time::RealTime() + 2.0;
    while (engine::Time::RealTime() < end && loadingPopup && !loadingPopup->Dismissed()) co_await engine::NextFrame{};
    TimeController::PauseStatic(false, true);
    GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Push);
    // Holding T when the wait ends plays the cancelled outcome; otherwise the video counts as
    // watched.
    if (engine::Input::GetKey(engine::KeyCode::T)) {
        if (popup)
            popup->Show("Fake video ad cancelled! Try Again?", "NO", [] { RunCancelled(); }, "OK",
                        [] { TryRewardedVideoAgain(); }, false, "");
    } else {
        // Follows the provider path: stamp, grant flag, then `OnRewardedAdClosed` for the payout,
        // on OK or at once without a popup.
        TrackAdCap(currentPlacement);
        onRewardedVideoAdChanged.Raise();
        rewardGranted = true;
        if (popup)
            popup->Show("Fake video ad finished.\n Reward granted!", "", nullptr, "OK", [] { OnRewardedAdClosed(); },
                        false, "");
        else
            OnRewardedAdClosed();
    }
    DismissLoadingPopup();
}

engine::Task AdManager::SimulatedInterstitial() {
    AddCredits(intersitialDisabledCreditsFromInterstital);
    // Rounds up, so 2.4 seconds left reads 3 and the countdown does not show 0 while time remains.
    const auto text = [](double left) {
        return "This is where an interstitial ad would go!\n\n<size=+2>" +
               std::to_string(static_cast<int>(std::ceil(left))) + "</size>";
    };
    GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Push);
    // Sharing `loadingPopup` makes `ShowingAd` true for the length of the countdown.
    loadingPopup = popup;
    if (popup) popup->Show(text(3.0), "", nullptr, "", nullptr, false, "");
    TimeController::PauseStatic(true, true);
    const double end = engine::Time::RealTime() + 3.0;
    while (engine::Time::RealTime() < end) {
        if (loadingPopup && !loadingPopup->Dismissed())
            loadingPopup->Show(text(end - engine::Time::RealTime()), "", nullptr, "", nullptr, false, "");
        co_await engine::NextFrame{};
    }
    TimeController::PauseStatic(false, true);
    DismissLoadingPopup();
}

// Puts every static defined above back to its starting value; a new static needs a line here too.
// The cap table and provider lists stay empty until the next `Awake` fills them.
void AdManager::Reset() {
    instance.Reset();
    onAdEvent.Clear();
    onRewardedVideoAdChanged.Clear();
    rewardedVideoProviders.clear();
    interstitialProviders.clear();
    debugDisabledDefaultProvider = false;
    disableInterstitialAdCheck = false;
    globalCapOn = false;
    placementCapOn = false;
    adCapIntervalMinutes = 5;
    placementAdsPerIntervalCap.clear();
    placementAdsServed.clear();
    energyUncapPlacements.clear();
    currentPlacement.clear();
    rewardCallback = nullptr;
    cancelledCallback = nullptr;
    errorCallback = nullptr;
    rewardGranted = false;
    loadingPopup.Reset();
    totalVerifiedUserValue.reset();
    interstitalAttempts.reset();
    intersitialDisableCredits.reset();
    attemptsThisSession = 0;
    displayingContentCount = 0;
    pausedFromHere = 0;
}

}  // namespace zorvik
