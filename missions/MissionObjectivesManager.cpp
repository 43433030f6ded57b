/*
 * Keeps the list of objectives, picks up to three to be active and saves their progress. Awake
 * collects and orders the child objectives, then Start or a load event fills saveData, and
 * ActivateCurrentObjectives brings the objectives' states in line with its activeIds. Completion
 * and progress come back through static handlers, which raise onGoalChanged. The slot index ties
 * activeIds, values and completeAndShown together; objectives and objectiveIds are parallel too,
 * so SyncObjectiveMap rebuilds both whenever the order changes.
 */
#include "missions/MissionObjectivesManager.h"

#include <algorithm>

#include "core/prompts/TZNotificationManager.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/GlobalDataManagerSaveData.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "missions/Objective.h"

namespace zorvik {

std::vector<engine::Ref<Objective>> MissionObjectivesManager::objectives;
std::vector<std::string> MissionObjectivesManager::objectiveIds;
MissionObjectivesManager::ObjectivesSaveData MissionObjectivesManager::saveData;
engine::Event<Objective*> MissionObjectivesManager::onGoalComplete;
engine::Event<> MissionObjectivesManager::onGoalChanged;

namespace {
const engine::ClassRegistration<MissionObjectivesManager> registration{"MissionObjectivesManager"};
const engine::Statics::Registration reset{"MissionObjectivesManager", [] { MissionObjectivesManager::Reset(); }};

constexpr size_t maxRerolledIds = MissionObjectivesManager::maxActiveObjectives * 10;

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void MissionObjectivesManager::Reset() {
    objectives.clear();
    objectiveIds.clear();
    saveData = ObjectivesSaveData{};
    onGoalComplete.Clear();
    onGoalChanged.Clear();
}

void MissionObjectivesManager::Awake() {
    objectives.clear();
    const std::vector<Objective*> found = GetGameObject()->GetComponentsInChildren<Objective>(true);
    for (size_t i = 0; i < found.size(); ++i) {
        Objective* objective = found[i];
        // The child position is the base order. In the editor a test objective at position 4 gets
        // 4 - 1000 = -996 and so leads the list.
        objective->sortOrder = static_cast<int>(i);
        if (engine::Application::IsEditor() && objective->testMe) objective->sortOrder -= 1000;
        objectives.emplace_back(objective);
    }
    for (Objective* objective : Objectives()) objective->Initialise();
    SyncObjectiveMap();
    LoadSaveManager::onCustomMerge.Add(this, &MissionObjectivesManager::OnMerge);
    LoadSaveManager::onPreSave.Add(this, &MissionObjectivesManager::OnSave);
    LoadSaveManager::onPostLoad.Add(this, &MissionObjectivesManager::OnLoad);
    LoadSaveManager::onNewGame.Add(this, &MissionObjectivesManager::OnNewGame);
}

void MissionObjectivesManager::Start() {
    // A load that finished before Awake hooked onPostLoad would be missed, so it is applied here
    // by hand.
    if (LoadSaveManager::HasLoaded())
        OnLoad();
    else
        SelectNewObjectives();
}

// Returns a fresh list without dead references, so callers may loop over it while SyncObjectiveMap
// rewrites the statics. It can be shorter than objectives.
std::vector<Objective*> MissionObjectivesManager::Objectives() {
    std::vector<Objective*> list;
    list.reserve(objectives.size());
    for (const engine::Ref<Objective>& ref : objectives)
        if (Objective* objective = ref.Get()) list.push_back(objective);
    return list;
}

int MissionObjectivesManager::ObjectivesCount() { return static_cast<int>(Objectives().size()); }

int MissionObjectivesManager::ObjectivesCompletedCount() {
    int count = 0;
    for (const Objective* objective : Objectives()) count += objective->IsComplete() && objective->CompleteAndShown ? 1 : 0;
    return count;
}

// Looks the id up by position, which is right only while both lists are in step. An empty id, as
// left in a slot with no candidate, finds nothing.
Objective* MissionObjectivesManager::GetObjective(const std::string& id) {
    if (id.empty()) return nullptr;
    for (size_t i = 0; i < objectiveIds.size() && i < objectives.size(); ++i)
        if (objectiveIds[i] == id) return objectives[i].Get();
    return nullptr;
}

std::vector<Objective*> MissionObjectivesManager::GetCurrentObjectives() {
    std::vector<Objective*> current;
    for (const std::string& id : saveData.activeIds)
        if (Objective* objective = GetObjective(id)) current.push_back(objective);
    return current;
}

bool MissionObjectivesManager::CurrentGoalsComplete() {
    const std::vector<Objective*> current = GetCurrentObjectives();
    // all_of is true for an empty list, so without this line having no goals would read as having
    // all goals complete.
    if (current.empty()) return false;
    return std::all_of(current.begin(), current.end(), [](const Objective* objective) { return objective->IsComplete(); });
}

int MissionObjectivesManager::ObjectivesRemaining() {
    int count = 0;
    for (const Objective* objective : Objectives()) count += objective->IsComplete() ? 0 : 1;
    return count;
}

bool MissionObjectivesManager::HasObjectivesToReroll() { return ObjectivesRemaining() >= 1 && !CurrentGoalsComplete(); }

bool MissionObjectivesManager::IsActiveId(const std::string& id) { return Holds(saveData.activeIds, id); }

// Each reroll adds 20 to the position: an objective at 2 rerolled twice has 2 + 40 = 42 and falls
// behind an untouched one at 41. When keys tie, such as 22 and 2 + 20, the lower position goes
// first, here the rerolled one.
int MissionObjectivesManager::SortObjectives(const Objective* left, const Objective* right) {
    auto key = [](const Objective* objective) {
        const auto rerolls = std::count(saveData.rerolledIds.begin(), saveData.rerolledIds.end(), objective->Id());
        return objective->sortOrder + rerollAdditionSortOrder * static_cast<int>(rerolls);
    };
    const int leftKey = key(left);
    const int rightKey = key(right);
    if (leftKey != rightKey) return leftKey < rightKey ? -1 : 1;
    if (left->sortOrder != right->sortOrder) return left->sortOrder < right->sortOrder ? -1 : 1;
    return 0;
}

void MissionObjectivesManager::SyncObjectiveMap() {
    std::vector<Objective*> sorted = Objectives();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Objective* left, const Objective* right) { return SortObjectives(left, right) < 0; });
    objectives.assign(sorted.begin(), sorted.end());
    objectiveIds.clear();
    for (const Objective* objective : sorted) objectiveIds.push_back(objective->Id());
}

// Sorts first, then takes the first three that aren't complete. With positions 0 to 5, no rerolls
// and 1 complete, the slots become 0, 2 and 3. Fewer remaining objectives give fewer slots.
void MissionObjectivesManager::SelectNewObjectives() {
    saveData.activeIds.clear();
    SyncObjectiveMap();
    for (Objective* objective : Objectives()) {
        if (static_cast<int>(saveData.activeIds.size()) >= maxActiveObjectives) break;
        if (!objective->IsComplete()) saveData.activeIds.push_back(objective->Id());
    }
    ActivateCurrentObjectives();
}

void MissionObjectivesManager::Subscribe(Objective* objective) {
    objective->onComplete.Add(&MissionObjectivesManager::OnObjectiveComplete);
    objective->onProgressChanged.Add(&MissionObjectivesManager::OnObjectiveProgressChanged);
}

void MissionObjectivesManager::Unsubscribe(Objective* objective) {
    objective->onComplete.Remove(&MissionObjectivesManager::OnObjectiveComplete);
    objective->onProgressChanged.Remove(&MissionObjectivesManager::OnObjectiveProgressChanged);
}

// A Complete objective is never activated again, so only a Disabled one gets the handlers; one
// that refuses to activate (no criterion) gives them back.
void MissionObjectivesManager::ActivateWithHandlers(Objective* objective) {
    Subscribe(objective);
    objective->Activate();
    if (objective->IsDisabled()) Unsubscribe(objective);
}

// The handlers are in place before activation, so an objective that completes at once still notifies.
void MissionObjectivesManager::ActivateCurrentObjectives() {
    // A Complete objective in a slot matches neither branch, and an Active one is not hooked a
    // second time, so the call may be repeated.
    for (Objective* objective : Objectives()) {
        const bool active = IsActiveId(objective->Id());
        if (active && objective->IsDisabled()) {
            ActivateWithHandlers(objective);
        } else if (!active && objective->IsActive()) {
            objective->Deactivate();
            Unsubscribe(objective);
        }
    }
    onGoalChanged.Raise();
}

void MissionObjectivesManager::OnObjectiveComplete(Objective* objective) {
    onGoalChanged.Raise();
    TZNotificationManager::AddPendingNotification(objective);
}

void MissionObjectivesManager::OnObjectiveProgressChanged(Objective* /*objective*/) { onGoalChanged.Raise(); }

// Gives the slot of id to the first objective in list order that is neither in completedIds nor in
// a slot. The old id stays in activeIds during the search, which keeps the old objective from
// replacing itself.
void MissionObjectivesManager::ReplaceActiveObjective(const std::string& id) {
    if (Objective* old = GetObjective(id)) {
        Unsubscribe(old);
        old->Abort();
    }
    const auto slot = std::find(saveData.activeIds.begin(), saveData.activeIds.end(), id);
    Objective* candidate = nullptr;
    for (Objective* objective : Objectives()) {
        if (!Holds(saveData.completedIds, objective->Id()) && !IsActiveId(objective->Id())) {
            candidate = objective;
            break;
        }
    }
    // With no candidate the slot gets an empty id instead of being erased, so later slots keep
    // matching their values and flags.
    if (slot != saveData.activeIds.end()) *slot = candidate ? candidate->Id() : std::string();
    // Handlers first, as for every activation, so a candidate that completes at once is announced.
    if (candidate && candidate->IsDisabled()) ActivateWithHandlers(candidate);
    onGoalChanged.Raise();
}

// Records each unfinished slot as a reroll, sorts, then swaps them. With four unfinished
// objectives 0 to 3, none rerolled before, and slots 0, 1, 2, the order becomes 3, 0, 1, 2 and the
// slots end as 3, 0, 1, since an id swapped out early in the pass is free again for a later slot.
void MissionObjectivesManager::RerollIncompleteObjectives() {
    for (const std::string& id : saveData.activeIds) {
        const Objective* objective = GetObjective(id);
        if (objective && !objective->IsComplete()) saveData.rerolledIds.push_back(id);
    }
    // Drops the oldest entries beyond 3 * 10 = 30: a list of 32 loses its first two. Each dropped
    // entry moves its objective up by 20 in the sort order.
    if (saveData.rerolledIds.size() > maxRerolledIds)
        saveData.rerolledIds.erase(saveData.rerolledIds.begin(),
                                   saveData.rerolledIds.end() - static_cast<std::ptrdiff_t>(maxRerolledIds));
    // Must come before the swaps, as ReplaceActiveObjective takes candidates in list order.
    SyncObjectiveMap();
    // Each replacement writes its slot, so walk a copy of the slots as they were.
    const std::vector<std::string> slots = saveData.activeIds;
    for (const std::string& id : slots) {
        const Objective* objective = GetObjective(id);
        if (objective && !objective->IsComplete()) ReplaceActiveObjective(id);
    }
}

// Puts the objectives back to Disabled with no progress, completed ones included. saveData isn't
// touched, so callers set or load it themselves.
void MissionObjectivesManager::ResetObjectives() {
    for (Objective* objective : Objectives()) {
        Unsubscribe(objective);
        objective->Abort();
    }
}

void MissionObjectivesManager::ForceCompleteObjective() {
    for (Objective* objective : GetCurrentObjectives()) {
        if (objective->IsComplete()) continue;
        objective->Complete();
        return;
    }
}

void MissionObjectivesManager::OnNewGame() {
    saveData = ObjectivesSaveData{};
    // States are reset before the choice, because SelectNewObjectives skips whatever still reads
    // as complete from the previous game.
    ResetObjectives();
    SelectNewObjectives();
}

void MissionObjectivesManager::OnLoad() {
    if (!GlobalDataManager::ContainsKey(saveKey)) {
        OnNewGame();
        return;
    }
    ResetObjectives();
    // An unreadable record is logged by the store and read as a new one.
    saveData = GlobalDataManager::Get<ObjectivesSaveData>(saveKey, ObjectivesSaveData{});
    // A saved record may hold lists of another length; these are indexed by slot below, so both
    // are made three long.
    saveData.values.resize(maxActiveObjectives, 0.0f);
    saveData.completeAndShown.resize(maxActiveObjectives, false);
    if (static_cast<int>(saveData.activeIds.size()) > maxActiveObjectives) {
        engine::Log::Error("More than max allowed active goals!");
        saveData.activeIds.resize(maxActiveObjectives);
    }
    for (const std::string& id : saveData.completedIds) {
        if (Objective* objective = GetObjective(id)) {
            // Set directly, since Complete() accepts only an Active objective and these were just
            // reset to Disabled.
            objective->SetStateDirect(ObjectiveState::Complete);
            objective->CompleteAndShown = true;
        }
    }
    if (!saveData.activeIds.empty()) {
        const std::vector<std::string> slots = saveData.activeIds;
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            if (Objective* objective = GetObjective(slots[slot])) {
                // Progress goes in before ActivateCurrentObjectives, so activation finds it in
                // place. The slot's flag overrides the true set above, which keeps a finished but
                // not yet shown objective marked as not shown.
                objective->value = saveData.values[slot];
                objective->CompleteAndShown = saveData.completeAndShown[slot];
            } else {
                // Reached by an id that no child carries and by an empty slot.
                engine::Log::Error("Objective does not exist. Replacing objective");
                ReplaceActiveObjective(slots[slot]);
            }
        }
    } else {
        SelectNewObjectives();
    }
    ActivateCurrentObjectives();
}

void MissionObjectivesManager::OnSave() {
    for (const Objective* objective : Objectives())
        if (objective->IsComplete() && !Holds(saveData.completedIds, objective->Id()))
            saveData.completedIds.push_back(objective->Id());
    // Zeroed first so that an empty or unknown slot is saved with 0 and not with the progress of
    // its former objective.
    std::fill(saveData.values.begin(), saveData.values.end(), 0.0f);
    for (size_t slot = 0; slot < saveData.activeIds.size() && slot < saveData.values.size(); ++slot) {
        if (const Objective* objective = GetObjective(saveData.activeIds[slot])) {
            saveData.values[slot] = objective->value;
            saveData.completeAndShown[slot] = objective->CompleteAndShown;
        }
    }
    GlobalDataManager::Set(saveKey, saveData);
}

// The cloud copy wins only with more completed missions; on a tie the local patch is kept.
void MissionObjectivesManager::OnMerge(PrivateSaveData& primary, PrivateSaveData& merge) {
    const std::vector<std::string>& primaryKeys = primary.globalData.keys;
    const std::vector<std::string>& mergeKeys = merge.globalData.keys;
    if (!Holds(primaryKeys, saveKey) || !Holds(mergeKeys, saveKey)) return;
    const std::string& primaryText = primary.globalData.GetValueForKey(saveKey);
    const std::string& mergeText = merge.globalData.GetValueForKey(saveKey);
    const ObjectivesSaveData primaryRecord = GlobalDataManager::FromJson<ObjectivesSaveData>(primaryText);
    const ObjectivesSaveData mergeRecord = GlobalDataManager::FromJson<ObjectivesSaveData>(mergeText);
    // With 6 completed ids in primary and 4 in merge, merge takes over primary's text; with 6 and
    // 6, or more in merge, it keeps its own.
    if (mergeRecord.completedIds.size() < primaryRecord.completedIds.size())
        merge.globalData.SetValueForKey(saveKey, std::string(primaryText));
}

}  // namespace zorvik
