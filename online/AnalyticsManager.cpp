/*
 * Turns game events into analytics events and sends them through the engine's analytics service.
 * Awake subscribes one manager to level, advert, currency and Facebook events, whose handlers
 * build parameters from the current level, loadout and counters; the Log methods are called
 * directly, as TutorialManager does. A soak test holds back nearly all of it through Gated.
 * OnLevelStart records the game time that later level events measure from, and the counters they
 * report are fetched in Awake and dropped by Reset. LogNewUser settles the test group that the
 * start events repeat.
 */
#include "online/AnalyticsManager.h"

#include <cstdint>
#include <iterator>

#include "core/save/GlobalDataManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatCounter.h"
#include "core/save/StatIdHelper.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/ApplicationVariables.h"
#include "debug/DebugSoakTest.h"
#include "core/startup/DebugTarloZorvik.h"
#include "economy/AdManager.h"
#include "economy/InAppPurchase.h"
#include "economy/LimitedOffer.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/RemoteSettingsService.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "items/InventoryItem.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "online/CustomEventName.h"
#include "online/CustomEventParametersName.h"
#include "online/FacebookManager.h"
#include "online/PlayFabFacebookAccountUI.h"
#include "online/PlayFabManager.h"

namespace zorvik {

// Game time at the last reported level start, 0 before the first one. OnLevelStart sets it and
// LevelTime subtracts it.
float AnalyticsManager::levelStartTime = 0.0f;
std::shared_ptr<StatCounter> AnalyticsManager::levelScoreCounter;
std::shared_ptr<StatCounter> AnalyticsManager::levelHeroDeathsCounter;

namespace {

using P = CustomEventParametersName;
using Params = engine::AnalyticsParams;

// The group is saved under this key; under a different one a stored group would not be found and
// LogNewUser would draw a new one.
constexpr const char* kTestGroupKey = "TEST_GROUP";
constexpr const char* kUsedNewWeaponFlag = "USED_NEW_WEAPON_FLAG";
// RandomTestGroup takes its range from the size of this array, so a letter added here joins the
// draw with no other change.
constexpr const char* kTestGroups[] = {"A", "B", "C", "D", "E", "F"};

// Awake tests initialised rather than the reference, so after one manager has registered, another
// is refused until Reset, whatever has become of the first.
struct State {
    engine::Ref<AnalyticsManager> instance;
    bool initialised = false;
};

State& S() {
    // Built on the first call, so it is ready for whoever asks first, with no dependence on the
    // order in which static objects of different source files are set up.
    static State s;
    return s;
}

const engine::Statics::Registration reset{"AnalyticsManager", [] { AnalyticsManager::Reset(); }};
const engine::ClassRegistration<AnalyticsManager> registration{"AnalyticsManager", [](auto&) {}};

// True in a soak test. Reporting methods return on it before they build parameters or touch state,
// so a gated level start leaves levelStartTime as it was. LogNewUser and
// OnFacebookProfileDataChanged do not ask it.
bool Gated() { return DebugSoakTest::IsEnabled(); }

engine::AnalyticsService& Service() { return engine::Services::Analytics(); }

std::string GameModeName() { return engine::EnumDB::Name(GameModeController::SelectedMode()); }

int CurrentLevelIndex() {
    const LevelDefinition* level = LevelController::CurrentLevel();
    // -1 stands for no level, so that reports can tell it from index 0.
    return level ? level->LevelIndex() : -1;
}

std::string PrimaryWeapon() {
    // An empty slot reports as empty text, so the parameter is present either way; the skin,
    // helmet and kevlar helpers do the same.
    const WeaponItem* weapon = LoadoutManager::EquippedWeapon();
    return weapon ? weapon->ItemId : std::string();
}

// The skin id begins with the item id already, so the text repeats it.
std::string PrimaryWeaponSkin() {
    WeaponItem* weapon = LoadoutManager::EquippedWeapon();
    return weapon ? weapon->ItemId + weapon->skinId() : std::string();
}

std::string EquippedHelmet() {
    const HelmetItem* helmet = LoadoutManager::EquippedHelmet();
    return helmet ? helmet->ItemId : std::string();
}

std::string EquippedKevlar() {
    const KevlarItem* kevlar = LoadoutManager::EquippedKevlar();
    return kevlar ? kevlar->ItemId : std::string();
}

// The counters are null before Awake and after Reset; a missing one reports 0.
int Whole(const std::shared_ptr<StatCounter>& counter) { return counter ? counter->IntValue() : 0; }

// A level started at game time 120 and finished at 185.5 reports 65.5.
float LevelTime() { return static_cast<float>(engine::Time::GameTime()) - AnalyticsManager::levelStartTime; }

// Gems alone count as premium; coins, energy and any other currency report as soft.
const char* AcquisitionType(StatID currency) { return currency == StatID::CurrencyGems ? "premium" : "soft"; }

void AddTotals(Params& params) {
    params[P::TotalCoins] = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    params[P::TotalGems] = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    params[P::TotalEnergy] = VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy);
}

// The standard item acquired and spent arguments.
Params ItemEvent(StatID currency, int value, const std::string& context) {
    // The caller picks the context: the source type's name for currency gained, the item id for
    // currency spent. The balance is read when this runs, not derived from value.
    return {{"type", std::string(AcquisitionType(currency))},
            {"context", context},
            {"amount", value},
            {"item_id", StatIdHelper::Name(currency)},
            {"balance", static_cast<float>(VirtualCurrencyManager::GetTotal(currency))},
            {"item_type", std::string("VirtualCurrency")},
            {"level", AnalyticsManager::CurrentLevelName()}};
}

void SurvivalEvent(const char* name) {
    // The name alone separates a run's start, completion and failure, because the three share the
    // LevelStart event type.
    if (Gated()) return;
    Service().StandardEvent(engine::AnalyticsEvent::LevelStart, {{"name", std::string(name)},
                                                                 {P::PrimaryWeapon, PrimaryWeapon()},
                                                                 {P::PlayFabUser, PlayFabManager::IsLoggedIn()}});
}

}  // namespace

AnalyticsManager* AnalyticsManager::Instance() { return S().instance.Get(); }

void AnalyticsManager::Reset() {
    // A fresh State clears both the instance and the flag, which lets the next Awake register.
    // Until then the counters report 0.
    S() = State{};
    levelStartTime = 0.0f;
    levelScoreCounter.reset();
    levelHeroDeathsCounter.reset();
}

void AnalyticsManager::Awake() {
    State& s = S();
    // A second manager leaves before it subscribes; otherwise each event would be reported once
    // per manager.
    if (s.initialised) {
        engine::Log::Error("Multiple analytics managers", GetGameObject());
        return;
    }
    s.instance = this;
    s.initialised = true;
    LevelController::onLevelStart.Add(this, [] { OnLevelStart(); });
    LevelController::onLevelComplete.Add(this, &AnalyticsManager::OnLevelComplete);
    LevelController::onLevelAbort.Add(this, [] { OnLevelAbort(); });
    LevelController::onLevelRestart.Add(this, [] { OnLevelRestart(); });
    LevelController::onLevelFailed.Add(this, [] { OnLevelFailed(); });
    AdManager::onAdEvent.Add(this, [](AdType type, AdEvents event, const std::string& placement,
                                      const std::string& error) { OnAdEvent(type, event, placement, error); });
    VirtualCurrencyManager::onVirtualCurrencySink.Add(
        this, [](StatID currency, int value, const std::string& itemId) { OnVirtualCurrencySkin(currency, value, itemId); });
    VirtualCurrencyManager::onVirtualCurrencySource.Add(
        this, [](StatID currency, int value, SourceType source) { OnVirtualCurrencySource(currency, value, source); });
    levelHeroDeathsCounter = StatCounter::GetStatCounter(StatID::LevelHeroDeaths);
    levelScoreCounter = StatCounter::GetStatCounter(StatID::LevelScore);
    FacebookManager::onProfileChanged.Add(this, [] { OnFacebookProfileDataChanged(); });
}

// --- The frame ---

int AnalyticsManager::AppBuildDate() {
    // In the editor the present time takes the place of a build date. Elsewhere the number comes
    // from appVariables, and 0 can mean that no manager is registered or that it has no variables.
    if (engine::Application::IsEditor()) return engine::DateTime::Now().DigitsYyyymmddhh();
    const AnalyticsManager* manager = S().instance.Get();
    return manager && manager->appVariables ? manager->appVariables->buildDateInt : 0;
}

// "None" is what a save without a group gives; LogNewUser compares against this same text, so the
// two must change together.
std::string AnalyticsManager::GetTestGroup() { return GlobalDataManager::GetString(kTestGroupKey, "None"); }

std::string AnalyticsManager::RandomTestGroup() {
    // Tested before the debug build, so a soak test of a debug build is grouped as Soak, not Dev.
    // Neither label is in kTestGroups, which keeps such saves out of the lettered groups.
    if (DebugSoakTest::IsEnabled()) return "Soak";
    if (DebugTarloZorvik::IsDebugBuild()) return "Dev";
    // There are 6 groups and the last index is 5, so this relies on Range leaving out its upper
    // bound.
    return kTestGroups[engine::Random::Range(0, static_cast<int>(std::size(kTestGroups)))];
}

// A stored group is never redrawn: the first draw stays with the save.
void AnalyticsManager::LogNewUser() {
    std::string group = GetTestGroup();
    if (group == "None") {
        group = RandomTestGroup();
        // Saved before the event goes out, so that this report and the later start reports carry
        // the same group.
        GlobalDataManager::SetString(kTestGroupKey, group);
    }
    Service().StandardEvent(engine::AnalyticsEvent::FirstInteraction, {{"event", std::string("new_user")},
                                                                       {P::UserGroup, group},
                                                                       {P::AppBuildDate, AppBuildDate()}});
    RemoteSettingsHelper::OnRemoteSettingsUpdated();
    engine::Services::RemoteSettings().FetchNow();
}

std::string AnalyticsManager::CurrentLevelName() {
    const LevelDefinition* level = LevelController::CurrentLevel();
    return level ? level->levelNameId() : std::string("None");
}

void AnalyticsManager::OnFacebookProfileDataChanged() {
    // The comparison is exact, so a missing profile value or any other text, "Male" included, is
    // reported as Unknown.
    const std::string gender = FacebookManager::Gender.value_or("");
    Service().SetUserGender(gender == "male"     ? engine::AnalyticsGender::Male
                            : gender == "female" ? engine::AnalyticsGender::Female
                                                 : engine::AnalyticsGender::Unknown);
}

// --- Play ---

void AnalyticsManager::OnLevelStart() {
    if (Gated()) return;
    Params params{{"name", CurrentLevelName()},
                  {P::GameMode, GameModeName()},
                  {P::LevelIndex, CurrentLevelIndex()},
                  {P::PrimaryWeapon, PrimaryWeapon()},
                  {P::PrimaryWeaponSkin, PrimaryWeaponSkin()},
                  {P::WeaponUnlockCount, LoadoutManager::GetUnlockedWeaponCount()},
                  {P::WeaponUpgradeCount, LoadoutManager::GetWeaponUpgradesCount()},
                  {P::Helmet, EquippedHelmet()},
                  {P::Kevlar, EquippedKevlar()}};
    // The flag lets this event out once per save. It is set after the gate, so a soak test does
    // not use it up.
    if (!UnlockablesManager::IsUnlocked(kUsedNewWeaponFlag)) {
        UnlockablesManager::Unlock(kUsedNewWeaponFlag);
        // The event carries the highest unlocked level, not the one being started, which the
        // LevelStart event below already names.
        const LevelDefinition* highest = LevelController::GetHighestUnlockedLevel();
        Service().CustomEvent("First New Weapon", {{P::GameMode, GameModeName()},
                                                   {P::PrimaryWeapon, PrimaryWeapon()},
                                                   {P::PrimaryWeaponSkin, PrimaryWeaponSkin()},
                                                   {P::LevelIndex, highest ? highest->LevelIndex() : -1}});
    }
    Service().StandardEvent(engine::AnalyticsEvent::LevelStart, params);
    // From here the level's time runs; the complete, fail and quit reports subtract this.
    levelStartTime = static_cast<float>(engine::Time::GameTime());
}

void AnalyticsManager::OnLevelComplete() {
    if (Gated()) return;
    Params params{{"name", CurrentLevelName()},
                  {P::GameMode, GameModeName()},
                  {P::PrimaryWeapon, PrimaryWeapon()},
                  {P::LevelIndex, CurrentLevelIndex()},
                  {P::LevelScore, Whole(levelScoreCounter)},
                  {P::LevelDeaths, Whole(levelHeroDeathsCounter)}};
    // The totals are those held at this moment, so a reward paid out after this handler has run is
    // not in them.
    AddTotals(params);
    params[P::LevelTime] = LevelTime();
    Service().StandardEvent(engine::AnalyticsEvent::LevelComplete, params);
}

void AnalyticsManager::OnLevelAbort() {
    if (Gated()) return;
    // Leaving and restarting both end in a LevelQuit event; only the Restarted parameter tells
    // them apart.
    LevelAbort(false);
}

void AnalyticsManager::OnLevelRestart() {
    if (Gated()) return;
    LevelAbort(true);
}

void AnalyticsManager::LevelAbort(bool wasRestarted) {
    if (Gated()) return;
    Service().StandardEvent(engine::AnalyticsEvent::LevelQuit, {{"name", CurrentLevelName()},
                                                                {P::GameMode, GameModeName()},
                                                                {P::PrimaryWeapon, PrimaryWeapon()},
                                                                {P::LevelDeaths, Whole(levelHeroDeathsCounter)},
                                                                {P::Restarted, wasRestarted},
                                                                {P::LevelTime, LevelTime()}});
}

void AnalyticsManager::OnLevelFailed() {
    if (Gated()) return;
    Service().StandardEvent(engine::AnalyticsEvent::LevelFail, {{"name", CurrentLevelName()},
                                                                {P::GameMode, GameModeName()},
                                                                {P::PrimaryWeapon, PrimaryWeapon()},
                                                                {P::LevelDeaths, Whole(levelHeroDeathsCounter)},
                                                                {P::LevelTime, LevelTime()}});
}

void AnalyticsManager::LogLowFrameRate() {
    if (Gated()) return;
    // Shares the LevelFail type with a lost level; the fixed name, in place of a level name, tells
    // the two apart. The level index is the only trace of where it happened.
    Service().StandardEvent(engine::AnalyticsEvent::LevelFail, {{"name", std::string("Frame Rate Low")},
                                                                {"smooth_delta_time", engine::Time::SmoothDeltaTime()},
                                                                {P::LevelIndex, CurrentLevelIndex()}});
}

void AnalyticsManager::OnSurvivalRunStart() { SurvivalEvent("SurvivalStart"); }
void AnalyticsManager::OnSurvivalRunComplete() { SurvivalEvent("SurvivalComplete"); }
void AnalyticsManager::OnSurvivalRunFailed() { SurvivalEvent("SurvivalFailed"); }

void AnalyticsManager::LogTutorialStart(const std::string& tutorialId) {
    if (Gated()) return;
    // TutorialManager passes its unlock flag as the id, so a start, its steps and its completion
    // or skip join up on that text.
    Service().StandardEvent(engine::AnalyticsEvent::TutorialStart, {{"tutorial_id", tutorialId}});
}

void AnalyticsManager::LogTutorialStep(const std::string& tutorialId, int stepIndex) {
    if (Gated()) return;
    Service().StandardEvent(engine::AnalyticsEvent::TutorialStep, {{"tutorial_id", tutorialId}, {"step_index", stepIndex}});
}

void AnalyticsManager::LogTutorialComplete(const std::string& tutorialId) {
    if (Gated()) return;
    Service().StandardEvent(engine::AnalyticsEvent::TutorialComplete, {{"tutorial_id", tutorialId}});
}

void AnalyticsManager::LogTutorialSkip(const std::string& tutorialId) {
    if (Gated()) return;
    Service().StandardEvent(engine::AnalyticsEvent::TutorialSkip, {{"tutorial_id", tutorialId}});
}

// Without a connect started from a menu the placement is left out.
void AnalyticsManager::LogFacebookConnectedEvent() {
    if (Gated()) return;
    Params params{{"authorization_network", std::string("Facebook")}};
    if (const auto& placement = PlayFabFacebookAccountUI::LoginPlacement()) params[P::Placement] = *placement;
    Service().StandardEvent(engine::AnalyticsEvent::UserSignup, params);
}

void AnalyticsManager::LogFacebookDiconnectedEvent() {
    if (Gated()) return;
    Service().CustomEvent(CustomEventName::CompletedDeregistration, {{P::RegistrationMethod, std::string("Facebook")}});
}

void AnalyticsManager::LogFacebookLoginErrorEvent(const std::string& error) {
    if (Gated()) return;
    Service().CustomEvent(CustomEventName::FacebookLoginError, {{P::Error, error}});
}

// --- Economy, adverts and services ---

void AnalyticsManager::OnAdEvent(AdType adType, AdEvents adEvent, const std::string& placement,
                                 const std::string& error) {
    // The order of AdEvents matters: values after Failed are dropped here, so a new event to be
    // reported must stand before Failed as well as have a case below.
    if (Gated() || adEvent > AdEvents::Failed) return;
    const bool rewarded = adType == AdType::RewardedVideo;
    const Params params{{P::AdRewarded, rewarded}, {P::Placement, placement}};
    switch (adEvent) {
        case AdEvents::Offer: Service().StandardEvent(engine::AnalyticsEvent::AdOffer, params); break;
        case AdEvents::Started: Service().StandardEvent(engine::AnalyticsEvent::AdStart, params); break;
        case AdEvents::Completed: {
            Service().StandardEvent(engine::AnalyticsEvent::AdComplete, params);
            // The milestones below count rewarded videos only, so other adverts stop here.
            if (!rewarded) break;
            const int completed = StatCounter::GetStatCounter(StatID::RewardedVideosCompleted)->IntValue();
            // Exact matches, so a milestone goes out only for a completion that finds the counter
            // at 10 or 100; a count of 11 sends nothing.
            if (completed == 10) Service().CustomEvent("Ads_Rewarded_Completed_10");
            else if (completed == 100) Service().CustomEvent("Ads_Rewarded_Completed_100");
            break;
        }
        case AdEvents::Skipped: Service().StandardEvent(engine::AnalyticsEvent::AdSkip, params); break;
        case AdEvents::Failed: {
            // params is const and shared by the cases, so the error goes into a copy. An empty
            // error leaves the key out.
            Params failed = params;
            if (!error.empty()) failed[P::AdError] = error;
            Service().CustomEvent(CustomEventName::AdFailed, failed);
            break;
        }
        default: break;
    }
}

void AnalyticsManager::OnVirtualCurrencySource(StatID currency, int value, SourceType sourceType) {
    if (Gated()) return;
    // The enumerator's name becomes the context, so renaming a SourceType value changes what
    // reports show.
    Service().StandardEvent(engine::AnalyticsEvent::ItemAcquired,
                            ItemEvent(currency, value, engine::EnumDB::Name(sourceType)));
}

void AnalyticsManager::OnVirtualCurrencySkin(StatID currency, int value, const std::string& itemId) {
    if (Gated()) return;
    // One spend makes two reports: ItemSpent with the weapon counts, then a custom event whose
    // name ends in the currency's name, with the totals of coins, gems and energy.
    Params spent = ItemEvent(currency, value, itemId);
    spent[P::WeaponUnlockCount] = LoadoutManager::GetUnlockedWeaponCount();
    spent[P::WeaponUpgradeCount] = LoadoutManager::GetWeaponUpgradesCount();
    Service().StandardEvent(engine::AnalyticsEvent::ItemSpent, spent);
    Params sink{{P::ItemId, itemId}, {P::SinkSourceValue, value}};
    AddTotals(sink);
    Service().CustomEvent(std::string(CustomEventName::VirtualCurrencySink) + StatIdHelper::Name(currency), sink);
}

void AnalyticsManager::LogInventoryItemUpgraded(const InventoryItem& item) {
    if (Gated()) return;
    // Level and rarity are read from the item now, so a caller has to upgrade it first for the new
    // level to be reported.
    Service().CustomEvent(CustomEventName::ItemUpgraded, {{P::ItemId, item.ItemId},
                                                          {P::ItemRarity, ItemRarityName(item.tier)},
                                                          {P::ItemLevel, item.ItemLevel()}});
}

void AnalyticsManager::OnPresentedStore(const std::string& placement, const std::string& storeType,
                                        const std::string& itemId, bool hasAdViewOption) {
    if (Gated()) return;
    // The type is premium for any store; storeType is what tells stores apart.
    Service().StandardEvent(engine::AnalyticsEvent::StoreOpened, {{"type", std::string("premium")},
                                                                  {P::Placement, placement},
                                                                  {P::StoreType, storeType},
                                                                  {P::ItemId, itemId},
                                                                  {P::AdViewOption, hasAdViewOption}});
}

void AnalyticsManager::OnPresentedProduct(const InAppPurchase& product, const std::string& placement,
                                          const std::string& storeType) {
    if (Gated()) return;
    Service().CustomEvent(CustomEventName::PresentedStoreItem,
                          {{P::Placement, placement}, {P::StoreType, storeType}, {P::ProductId, product.id}});
}

void AnalyticsManager::LogSpecialOfferShown(const SpecialOffer& offer, const std::string& placement) {
    // The four offer methods differ only in this event name; the gate and the parameters are in
    // LogOfferEvent.
    LogOfferEvent("Special Offer Shown", offer, placement);
}

void AnalyticsManager::LogFreeOfferShown(const SpecialOffer& offer, const std::string& placement) {
    LogOfferEvent("Free Offer Shown", offer, placement);
}

void AnalyticsManager::LogSpecialOfferSuccess(const SpecialOffer& offer, const std::string& placement) {
    LogOfferEvent("Special Offer Success", offer, placement);
}

void AnalyticsManager::LogFreeOfferSuccess(const SpecialOffer& offer, const std::string& placement) {
    LogOfferEvent("Free Offer Success", offer, placement);
}

void AnalyticsManager::LogOfferEvent(const std::string& eventName, const SpecialOffer& offer,
                                     const std::string& placement) {
    if (Gated()) return;
    // oneTimeOffer is the reverse of canRepeat. expiring turns true only when no time is left: 30
    // seconds remaining reports false, 0 reports true.
    Service().CustomEvent(eventName, {{"special_offer_id", offer.OfferId()},
                                      {P::Placement, placement},
                                      {"oneTimeOffer", !offer.canRepeat},
                                      {"offerType", engine::EnumDB::Name(offer.offerType)},
                                      {"expiring", offer.GetTimeRemainging().TotalSeconds() <= 0.0}});
}

void AnalyticsManager::LogPushNotificationsEnabled() {
    if (Gated()) return;
    Service().StandardEvent(engine::AnalyticsEvent::PushEnable);
}

// The count is not reported.
void AnalyticsManager::LogPushNotificationsRecieved(int /*count*/) {
    if (Gated()) return;
    // The message id is fixed, so the report does not depend on which notification was opened.
    Service().StandardEvent(engine::AnalyticsEvent::PushClick, {{"message_id", std::string("daily_gift_ready")}});
}

void AnalyticsManager::LogPushNotificationScheduled() {
    if (Gated()) return;
    Service().CustomEvent(CustomEventName::PushNotificationScheduled);
}

void AnalyticsManager::LogPushNotificationError(const std::string& error) {
    if (Gated()) return;
    Service().CustomEvent(CustomEventName::PushNotificationError, {{P::Error, error}});
}

void AnalyticsManager::LogAppStartEvent() {
    if (Gated()) return;
    // Until LogNewUser has stored a group, this reports "None".
    Service().CustomEvent("Start Application", {{P::UserGroup, GetTestGroup()}, {P::AppBuildDate, AppBuildDate()}});
}

void AnalyticsManager::LogSessionStartEvent(int sessions) {
    if (Gated()) return;
    // The session number is the caller's; nothing here counts it or remembers it.
    Service().CustomEvent("Start Session",
                          {{P::UserGroup, GetTestGroup()}, {P::AppBuildDate, AppBuildDate()}, {"sessions", sessions}});
}

void AnalyticsManager::LogServerTimeVerified() {
    if (Gated()) return;
    Service().CustomEvent("Server Time Verified", {{P::AppBuildDate, AppBuildDate()}});
}

void AnalyticsManager::LogServerTimeVerificationFailed(const std::string& error) {
    if (Gated()) return;
    Service().CustomEvent("Server Time Verification Failed", {{P::Error, error}, {P::AppBuildDate, AppBuildDate()}});
}

}  // namespace zorvik
