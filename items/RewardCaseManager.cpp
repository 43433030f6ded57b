/*
 * Holds the player's reward cases in a fixed set of slots, from earning one through its timer to
 * its opening, and keeps them in the save. Awake builds the templates and cycles, subscribes to
 * the save events and fills the slots from the store. An earned case is an inactive copy of a
 * template; opening it empties the slot and hands its container to the reward popup. Changes to
 * the slots raise onStateChanged. OnSave and OnPostLoad carry the slots to and from the store by
 * three keys each, and OnCustomMerge settles those keys between the cloud and the local save.
 */
#include "items/RewardCaseManager.h"

#include <algorithm>
#include <string>

#include "core/prompts/UIPushNotificationsToggle.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/GlobalDataManagerSaveData.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatIdHelper.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "items/CrateRewardPopup.h"
#include "items/OwedRewardCases.h"
#include "items/RewardContainer.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"

namespace zorvik {

float RewardCaseManager::blueprintNewChance = 0.333f;
float RewardCaseManager::blueprintRepeatMaxChance = 1.0f;
std::vector<engine::Ref<RewardCase>> RewardCaseManager::caseTemplates;
std::shared_ptr<StatCounter> RewardCaseManager::caseCycleIndex;
// A null ref is a free slot. A held one points to a copy under the manager's transform, which this
// class destroys when the case is opened or the slots are cleared or reloaded.
std::array<engine::Ref<RewardCase>, RewardCaseManager::MAX_CASE_SLOTS> RewardCaseManager::caseSlots;
engine::Ref<RewardCaseManager> RewardCaseManager::instance;
engine::Event<> RewardCaseManager::onStateChanged;

namespace {
const engine::ClassRegistration<RewardCaseManager> rewardCaseManagerRegistration{"RewardCaseManager"};
const engine::Statics::Registration reset{"RewardCaseManager", [] { RewardCaseManager::Reset(); }};

// These texts are stored in saves and compared on load, so changing one would make existing saves
// read differently.
constexpr const char* kEmpty = "EMPTY";
constexpr const char* kTrue = "TRUE";
constexpr const char* kFalse = "FALSE";
constexpr const char* kPushOffered = "PUSH_OFFERED";

// Slots count from 0 in the keys too: the third slot's case is under CASE_ID_SLOT_2.
std::string IdKey(int slot) { return "CASE_ID_SLOT_" + std::to_string(slot); }
std::string OpeningKey(int slot) { return "CASE_OPENING_SLOT_" + std::to_string(slot); }
std::string TimeKey(int slot) { return "CASE_TIME_SLOT_" + std::to_string(slot); }

// Keys and values are parallel lists matched by index. A key whose index has no value counts as
// missing.
const std::string* Find(const GlobalDataManagerSaveData& data, const std::string& key) {
    const auto it = std::find(data.keys.begin(), data.keys.end(), key);
    const size_t at = static_cast<size_t>(it - data.keys.begin());
    return it != data.keys.end() && at < data.values.size() ? &data.values[at] : nullptr;
}

void Erase(GlobalDataManagerSaveData& data, const std::string& key) {
    const auto it = std::find(data.keys.begin(), data.keys.end(), key);
    if (it == data.keys.end()) return;
    // The index is taken before the key goes, as erasing invalidates the iterator. Removing the
    // value at the same index keeps the later pairs aligned.
    const size_t at = static_cast<size_t>(it - data.keys.begin());
    data.keys.erase(it);
    if (at < data.values.size()) data.values.erase(data.values.begin() + static_cast<std::ptrdiff_t>(at));
}

// Negative, zero or positive as the cloud's case ranks below, with or above the local one.
int Rank(const RewardCase& cloud, const RewardCase& local) {
    const RewardContainer* c = cloud.rewards.Get();
    const RewardContainer* l = local.rewards.Get();
    // A case with a container ranks above one without; two without are equal.
    if (!c || !l) return (c ? 1 : 0) - (l ? 1 : 0);
    // The first difference decides: tier, then number of items, then least coins. At equal tiers,
    // 5 items beat 3 however many coins the other case holds.
    if (c->atLeastOneOfTeir != l->atLeastOneOfTeir)
        return static_cast<int>(c->atLeastOneOfTeir) < static_cast<int>(l->atLeastOneOfTeir) ? -1 : 1;
    if (c->numRewardItems != l->numRewardItems) return c->numRewardItems < l->numRewardItems ? -1 : 1;
    if (c->coins.Min() != l->coins.Min()) return c->coins.Min() < l->coins.Min() ? -1 : 1;
    return 0;
}
}  // namespace

void RewardCaseManager::Reset() {
    blueprintNewChance = 0.333f;
    blueprintRepeatMaxChance = 1.0f;
    caseTemplates.clear();
    caseCycleIndex.reset();
    caseSlots = {};
    instance = nullptr;
    onStateChanged.Clear();
}

void RewardCaseManager::Awake() {
    // Set first, because GetCaseByRarity below reads the templates through the instance and would
    // return null for each cycle entry.
    instance = this;
    caseTemplates = {trainingCase, commonCase, heroicCase, epicCase, eliteCase};
    caseSlots = {};
    caseTemplatesCycle.clear();
    trainingTemplatesCycle.clear();
    for (const CaseRarity rarity : caseCycle) caseTemplatesCycle.emplace_back(GetCaseByRarity(rarity));
    for (const CaseRarity rarity : trainingCycle) trainingTemplatesCycle.emplace_back(GetCaseByRarity(rarity));
    const std::string cycleId = StatIdHelper::Name(StatID::CaseCycle);
    SaveStatsManager::RegisterSaveStat(cycleId, MergeMethod::AddChange);
    caseCycleIndex = StatCounter::GetStatCounter(StatID::CaseCycle);
    LoadSaveManager::onPreSave.Add(this, [] { OnSave(); });
    LoadSaveManager::onPostLoad.Add(this, &RewardCaseManager::OnPostLoad);
    LoadSaveManager::onCustomMerge.Add(this, [](PrivateSaveData& primary, PrivateSaveData& merge) {
        OnCustomMerge(primary, merge);
    });
    // The openings paid for and not finished are kept with the slots they may have come from.
    LoadSaveManager::onPreSave.Add(this, [] { OwedRewardCases::OnSave(); });
    LoadSaveManager::onPostLoad.Add(this, [] { OwedRewardCases::OnPostLoad(); });
    LoadSaveManager::onNewGame.Add(this, [] { OwedRewardCases::OnNewGame(); });
    LoadSaveManager::onCustomMerge.Add(this, [](PrivateSaveData& primary, PrivateSaveData& merge) {
        OwedRewardCases::OnCustomMerge(primary, merge);
    });
    // The subscriptions hear only later loads, so what the store already holds is read here. The
    // templates must be in place by now, as saved ids are looked up among them.
    OnPostLoad();
    OwedRewardCases::OnPostLoad();
    // Subscribed for the life of the application; the coded defaults hold until the first update.
    RemoteSettingsHelper::Updated.Add(this, &RewardCaseManager::OnRemoteSettingsUpdate);
}

// Asks every frame; the call itself waits for an idle menu and a record that no popup shows.
void RewardCaseManager::Update() { OwedRewardCases::OfferNext(); }

// A key missing from an update keeps the current value, which is the read's default.
void RewardCaseManager::OnRemoteSettingsUpdate() {
    blueprintNewChance = RemoteSettingsHelper::GetFloat("blueprintNewChance", blueprintNewChance);
    blueprintRepeatMaxChance = RemoteSettingsHelper::GetFloat("blueprintRepeatMaxChance", blueprintRepeatMaxChance);
}

RewardCase* RewardCaseManager::GetCaseById(const std::string& caseId) {
    // Finds the template, not a held copy; an id that no template carries, such as that of an
    // empty slot, gives null.
    for (const auto& candidate : caseTemplates)
        if (candidate && candidate->caseId == caseId) return candidate.Get();
    return nullptr;
}

RewardCase* RewardCaseManager::GetCaseByRarity(CaseRarity rarity) {
    const RewardCaseManager* manager = instance.Get();
    if (!manager) return nullptr;
    switch (rarity) {
        case CaseRarity::Heroic: return manager->heroicCase.Get();
        case CaseRarity::Epic: return manager->epicCase.Get();
        case CaseRarity::Training: return manager->trainingCase.Get();
        case CaseRarity::Elite: return manager->eliteCase.Get();
        // Common lands here, and so does a value outside the named tiers, such as Max.
        default: return manager->commonCase.Get();
    }
}

RewardCase* RewardCaseManager::GetCaseBySlot(int slot) {
    return ValidSlotIndex(slot) ? caseSlots[static_cast<size_t>(slot)].Get() : nullptr;
}

int RewardCaseManager::GetCaseSlot(const RewardCase* rewardCase) {
    // Without this check a null argument would match the first free slot and be reported as its
    // index.
    if (!rewardCase) return -1;
    for (int slot = 0; slot < MAX_CASE_SLOTS; ++slot)
        if (caseSlots[static_cast<size_t>(slot)].Get() == rewardCase) return slot;
    return -1;
}

bool RewardCaseManager::HasEmptyCaseSlot() {
    return std::any_of(caseSlots.begin(), caseSlots.end(), [](const auto& held) { return !held; });
}

bool RewardCaseManager::AnyInState(RewardCaseState state) {
    return std::any_of(caseSlots.begin(), caseSlots.end(),
                       [state](const auto& held) { return held && held->State() == state; });
}

bool RewardCaseManager::HasOpenableCase() { return AnyInState(RewardCaseState::Unlocked); }
bool RewardCaseManager::HasLockedCase() { return AnyInState(RewardCaseState::Locked); }
bool RewardCaseManager::HasUnlockingCase() { return AnyInState(RewardCaseState::Unlocking); }

// The repeating cycle is indexed by the overall count, training cases included.
RewardCase* RewardCaseManager::PopCaseFromCycle() {
    const RewardCaseManager* manager = instance.Get();
    if (!manager || !caseCycleIndex) return nullptr;
    // A negative count would index before the start of a cycle.
    if (caseCycleIndex->IntValue() < 0) caseCycleIndex->SetIntValue(0);
    const int n = caseCycleIndex->IntValue();
    const int training = static_cast<int>(manager->trainingTemplatesCycle.size());
    const int cycle = static_cast<int>(manager->caseTemplatesCycle.size());
    // Checked before the count moves, so a pop that finds no cycle uses up no turn.
    if (n >= training && cycle == 0) {
        engine::Log::Error("The case cycle is empty: no case is earned");
        return nullptr;
    }
    caseCycleIndex->Increment();
    if (n < training) return manager->trainingTemplatesCycle[static_cast<size_t>(n)].Get();
    // With 3 training cases and a cycle of 8, counts 0 to 2 give training cases and count 3 gives
    // cycle entry 3. Entry 0 first comes at count 8.
    return manager->caseTemplatesCycle[static_cast<size_t>(n % cycle)].Get();
}

RewardCase* RewardCaseManager::CaseEarned() {
    // Comes before the pop, so that full slots do not advance the cycle and skip a case.
    if (!HasEmptyCaseSlot()) {
        engine::Log::Error("No case slots free!");
        return nullptr;
    }
    return CaseEarned(PopCaseFromCycle());
}

RewardCase* RewardCaseManager::CaseEarned(RewardCase* caseTemplate) {
    // The lowest free slot takes the case; with none free or no template, null is returned and
    // nothing is stored.
    const auto empty = std::find_if(caseSlots.begin(), caseSlots.end(), [](const auto& held) { return !held; });
    if (empty == caseSlots.end()) return nullptr;
    RewardCase* copy = MakeCopy(caseTemplate);
    if (!copy) return nullptr;
    *empty = copy;
    // In the store at once: a disk write that skips the pre-save step (a scene change's) must not
    // hold the case cycle moved on without the case it gave.
    OnSave();
    LoadSaveManager::MarkDirty();
    onStateChanged.Raise();
    return copy;
}

RewardCase* RewardCaseManager::MakeCopy(const RewardCase* caseTemplate) {
    // The copy is parented to the manager and left inactive: it serves as a data holder for the
    // timer state, apart from the template that later copies are made from. The caller must put it
    // in a slot, since DestroyCopies reaches only what the slots hold.
    RewardCaseManager* manager = instance.Get();
    if (!manager || !caseTemplate) {
        engine::Log::Error("No case template to copy");
        return nullptr;
    }
    engine::InstantiateOptions options;
    options.parent = manager->GetTransform();
    options.inactive = true;
    engine::GameObject* copy = engine::Instantiate(caseTemplate->GetGameObject(), options);
    if (!copy) return nullptr;
    copy->SetActive(false);
    return copy->GetComponent<RewardCase>();
}

void RewardCaseManager::DestroyCopies() {
    // Raises no event and leaves the store as it was, so callers announce the change themselves.
    for (auto& held : caseSlots) {
        if (held) engine::Object::Destroy(held->GetGameObject());
        held = nullptr;
    }
}

void RewardCaseManager::ClearCases() {
    // Empties the slots in memory only; the store still names the old cases until OnSave runs.
    DestroyCopies();
    onStateChanged.Raise();
}

void RewardCaseManager::Open(int slot, engine::GameObject* icon) {
    // An empty or invalid slot does nothing. The timer is not consulted here: any held case opens,
    // so the choice of moment rests with the caller.
    RewardCase* opened = GetCaseBySlot(slot);
    if (!opened) return;
    caseSlots[static_cast<size_t>(slot)] = nullptr;
    // The emptied slot reaches the store with the owed roll, so that no write holds one without the other.
    OnSave();
    CrateRewardPopup::Show(icon, opened->rewards.Get());
    // Destroyed only after Show has been given the container that the case refers to. The slot is
    // already empty, so the reminder below no longer counts this case.
    engine::Object::Destroy(opened->GetGameObject());
    SetCaseReminder();
    onStateChanged.Raise();
}

bool RewardCaseManager::TryStartUnlocking(int slot) {
    RewardCase* held = GetCaseBySlot(slot);
    if (!held) return false;
    // On a case already unlocking this adds one more stamp, which makes the timer run faster. The
    // reminder is set afterwards because the finishing time has moved.
    held->StartUnlocking();
    SetCaseReminder();
    LoadSaveManager::Save();
    onStateChanged.Raise();
    return true;
}

bool RewardCaseManager::PushHasBeenOffered() {
    // Kept in the preferences, apart from the save data that the slots are written to.
    return engine::Preferences::HasKey(kPushOffered) && engine::Preferences::GetInt(kPushOffered) == 1;
}

int RewardCaseManager::GetLongestCaseUnlockTimeSecondsRealtime() {
    // Stays -1 when no case is unlocking. Real time counts here: 30 minutes left at double speed
    // is 900 seconds and beats another case's 10 minutes at single speed, which is 600.
    int longest = -1;
    for (const auto& held : caseSlots)
        if (held && held->State() == RewardCaseState::Unlocking)
            longest = std::max(longest, static_cast<int>(held->GetRealtimeLeft().TotalSeconds()));
    return longest;
}

void RewardCaseManager::SetCaseReminder() {
    const int longest = GetLongestCaseUnlockTimeSecondsRealtime();
    // A timer with less than a minute to go gets no reminder of its own and falls to the generic
    // one. With push off, the player is asked once; after that nothing is scheduled from here.
    if (HasUnlockingCase() && longest > 59) {
        if (UIPushNotificationsToggle::PushActivated()) {
            SetReminder();
        } else if (!PushHasBeenOffered()) {
            // Noted before the popup is fetched, so the question is not repeated whether it is
            // declined, dismissed or never shown.
            engine::Preferences::SetInt(kPushOffered, 1);
            // The seconds were cut to a whole number, so one is added back: a two-hour timer just
            // started reads 7199 and is shown as 7200.
            const std::string timer = LocalisationManager::GetTimerString(
                engine::TimeSpan::FromSeconds(static_cast<double>(longest) + 1.0), 1, 2, true);
            const std::string info =
                LocalisationManager::GetLocalisedString("ID_CASE_PUSH_REMINDER_REQUEST", {timer});
            if (GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Push))
                popup->Show(info, "", nullptr, LocalisationManager::GetLocalisedString("ID_YES"), [] { SetReminder(); },
                            true, "");
        }
    } else if (UIPushNotificationsToggle::PushActivated()) {
        SetGenericReminder();
    }
}

void RewardCaseManager::SetReminder() {
    UIPushNotificationsToggle::SetPushActivatedInApp(true);
    // Worked out again, as the popup may be answered long after it opened. If no case is unlocking
    // by then, -1 becomes 0 and the notification is due at once. Taking the longest timer means it
    // comes when the last case is ready.
    const int seconds = std::max(0, GetLongestCaseUnlockTimeSecondsRealtime());
    UIPushNotificationsToggle::ScheduleLocalNotification(
        LocalisationManager::GetLocalisedString("ID_CASE_PUSH_REMINDER_NOTIFICATION"),
        engine::DateTime::Now() + engine::TimeSpan::FromSeconds(seconds), 1);
}

void RewardCaseManager::SetGenericReminder() {
    UIPushNotificationsToggle::SetPushActivatedInApp(true);
    const int text = engine::Random::Range(1, 5);
    // The delay counts from this call, so each call sets a new time 47 hours ahead.
    UIPushNotificationsToggle::ScheduleLocalNotification(
        LocalisationManager::GetLocalisedString("ID_PUSH_REMINDER_NOTIFICATION_" + std::to_string(text)),
        engine::DateTime::Now() + engine::TimeSpan::FromHours(47.0), 1);
}

void RewardCaseManager::OnSave() {
    for (int slot = 0; slot < MAX_CASE_SLOTS; ++slot) {
        const RewardCase* held = caseSlots[static_cast<size_t>(slot)].Get();
        // A free slot is written out as empty rather than skipped; otherwise the store would keep
        // naming the case it held before, and the next load would bring that case back.
        GlobalDataManager::SetString(IdKey(slot), held ? held->caseId : kEmpty);
        GlobalDataManager::SetString(OpeningKey(slot), held && held->unlockTimerStarted ? kTrue : kFalse);
        // The store drops a key given an empty date list; an empty slot still writes its empty list.
        if (held && !held->timeStamps.empty())
            GlobalDataManager::SetDateTimeList(TimeKey(slot), held->timeStamps);
        else
            GlobalDataManager::SetString(TimeKey(slot), GlobalDataManager::JsonList(std::vector<JsonDateTime>{}));
    }
}

void RewardCaseManager::OnPostLoad() {
    // Copies from an earlier load go first, or filling the slots again would leave them under the
    // manager with nothing pointing to them.
    DestroyCopies();
    for (int slot = 0; slot < MAX_CASE_SLOTS; ++slot) {
        // A slot without a saved id, as in a new save, stays empty.
        if (!GlobalDataManager::ContainsKey(IdKey(slot))) continue;
        const std::string id = GlobalDataManager::GetString(IdKey(slot));
        const RewardCase* kind = GetCaseById(id);
        if (!kind) {
            if (id != kEmpty) engine::Log::Warning("Saved case slot " + std::to_string(slot) + " names no case: " + id);
            continue;
        }
        RewardCase* copy = MakeCopy(kind);
        if (!copy) continue;
        // Any text but the exact true mark, a missing one included, leaves the case locked even if
        // stamps were saved.
        copy->unlockTimerStarted = GlobalDataManager::GetString(OpeningKey(slot)) == kTrue;
        copy->timeStamps = GlobalDataManager::GetDateTimeList(TimeKey(slot));
        caseSlots[static_cast<size_t>(slot)] = copy;
    }
    onStateChanged.Raise();
}

// Each slot ends with the better of the cloud's and the local case.
void RewardCaseManager::OnCustomMerge(PrivateSaveData& primaryData, PrivateSaveData& mergeData) {
    const GlobalDataManagerSaveData& cloud = primaryData.globalData;
    // The result is written into the local data; the cloud's is only read.
    GlobalDataManagerSaveData& local = mergeData.globalData;
    for (int slot = 0; slot < MAX_CASE_SLOTS; ++slot) {
        const std::string idKey = IdKey(slot);
        const std::string timeKey = TimeKey(slot);
        const std::string* cloudId = Find(cloud, idKey);
        const std::string* localId = Find(local, idKey);
        // A slot that either side has never written is left as the local save has it.
        if (!cloudId || !localId) continue;
        const RewardCase* c = GetCaseById(*cloudId);
        const RewardCase* l = GetCaseById(*localId);
        // An empty or unknown cloud case never replaces a local one. The reverse, a known cloud
        // case against an empty local slot, goes to the cloud.
        if (!c) continue;
        bool keepCloud = l == nullptr;
        if (l) {
            const int rank = Rank(*c, *l);
            if (rank < 0) continue;
            keepCloud = rank > 0;
            if (rank == 0) {
                const std::string* cloudTime = Find(cloud, timeKey);
                const std::string* localTime = Find(local, timeKey);
                if (!cloudTime) continue;
                // Between equal cases the length of the saved stamp list stands in for progress:
                // two stamps make a longer text than one, so the faster timer wins. Equal lengths
                // go to the cloud.
                keepCloud = !localTime || cloudTime->size() >= localTime->size();
            }
        }
        if (!keepCloud) continue;
        // The three keys move together, so that a slot never pairs one side's case with the other
        // side's timer.
        for (const std::string& key : {idKey, OpeningKey(slot), timeKey}) {
            if (const std::string* text = Find(cloud, key)) {
                const std::string value = *text;
                local.SetValueForKey(key, value);
                // The key now has a value again, so it must not also stand in the list of removed
                // ones.
                std::erase(local.removedKeys, key);
            } else {
                // What the cloud lacks is dropped locally too; a leftover stamp list would
                // otherwise be read as belonging to the cloud's case.
                Erase(local, key);
            }
        }
    }
}

}  // namespace zorvik
