/*
 * Keeps the list of set flags and tells listeners when it changes. The list holds the order and is
 * what gets saved, while a count per id answers look-ups, so both have to change together. Unlock
 * and Lock update the two first and raise events afterwards, which lets a handler that asks
 * IsUnlocked see the new state. SetUnlockables swaps the whole list and works out for itself which
 * ids differ.
 */
#include "core/save/UnlockablesManager.h"

#include <unordered_map>
#include <unordered_set>

#include "core/save/LoadSaveManager.h"
#include "engine/core/Statics.h"

namespace zorvik {

engine::Event<const std::string&> UnlockablesManager::onUnlock;
engine::Event<const std::string&> UnlockablesManager::onLock;
engine::Event<> UnlockablesManager::onUnlockablesChanged;

namespace {
// An id has a key in counts exactly while it is in unlockedIds. Look-ups test for the key and not
// the number, so a removed id must be erased and not left at zero.
struct State {
    std::vector<std::string> unlockedIds;
    // How often each id occurs in unlockedIds, for quick look-ups.
    std::unordered_map<std::string, int> counts;
    // The ids that differed in the last SetUnlockables call, each listed once.
    std::vector<std::string> changed;
    std::map<std::string, engine::Event<>> listeners;
};

State& S() {
    static State s;
    return s;
}

void Reindex(State& s) {
    s.counts.clear();
    for (const std::string& id : s.unlockedIds) ++s.counts[id];
}

const engine::Statics::Registration reset{"UnlockablesManager", [] { UnlockablesManager::Reset(); }};
}  // namespace

std::map<std::string, engine::Event<>>& UnlockablesManager::Listeners() { return S().listeners; }

// Uses find so that raising an id nobody listens to adds no empty entry to the map.
void UnlockablesManager::RaiseListeners(const std::string& id) {
    auto& map = S().listeners;
    const auto it = map.find(id);
    if (it != map.end()) it->second.Raise();
}

bool UnlockablesManager::IsUnlocked(const std::string& id) { return S().counts.contains(id); }

void UnlockablesManager::Unlock(const std::string& id) {
    State& s = S();
    // Setting a flag that is already set raises nothing and does not mark the save dirty.
    if (s.counts.contains(id)) return;
    s.unlockedIds.push_back(id);
    s.counts[id] = 1;
    RaiseListeners(id);
    onUnlockablesChanged.Raise();
    onUnlock.Raise(id);
    LoadSaveManager::MarkDirty();
}

void UnlockablesManager::Lock(const std::string& id, bool save) {
    State& s = S();
    if (!s.counts.contains(id)) return;
    // Removes every occurrence, as a list given to SetUnlockables may repeat an id.
    std::erase(s.unlockedIds, id);
    s.counts.erase(id);
    RaiseListeners(id);
    onUnlockablesChanged.Raise();
    onLock.Raise(id);
    if (save) LoadSaveManager::MarkDirty();
}

void UnlockablesManager::RegisterUnlockableEvent(const std::string& id, void (*handler)()) {
    Listeners()[id].Add(handler);
}

void UnlockablesManager::UnregisterUnlockableEvent(const std::string& id, void (*handler)()) {
    auto& map = Listeners();
    const auto it = map.find(id);
    if (it != map.end()) it->second.Remove(handler);
}

const std::vector<std::string>& UnlockablesManager::UnlockedIds() { return S().unlockedIds; }

void UnlockablesManager::SetUnlockables(const std::vector<std::string>& newUnlockables) {
    State& s = S();
    std::unordered_map<std::string, int> incoming;
    for (const std::string& id : newUnlockables) ++incoming[id];
    std::unordered_set<std::string> listed;
    s.changed.clear();
    // Both loops compare against the old state and so must run before it is replaced. Going from
    // {a, b} to {b, c, c} lists a, then c once; b is in both and is left out.
    for (const std::string& id : s.unlockedIds)
        if (!incoming.contains(id) && listed.insert(id).second) s.changed.push_back(id);
    for (const std::string& id : newUnlockables)
        if (!s.counts.contains(id) && listed.insert(id).second) s.changed.push_back(id);
    s.unlockedIds = newUnlockables;
    s.counts = std::move(incoming);
    onUnlockablesChanged.Raise();
    // A listener may replace the set again; walk a copy.
    const std::vector<std::string> changed = s.changed;
    for (const std::string& id : changed) RaiseListeners(id);
}

void UnlockablesManager::ClearAllUnlockableData() {
    State& s = S();
    // Lock erases from the live list, so the walk needs a copy. It runs from the newest id to the
    // oldest, and a repeated id is skipped the second time because its count is gone.
    const std::vector<std::string> ids = s.unlockedIds;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) Lock(*it, false);
    // Drops flags that a handler may have set again during the walk. The save is marked once,
    // below, and not for each id.
    s.unlockedIds.clear();
    Reindex(s);
    LoadSaveManager::MarkDirty();
}

void UnlockablesManager::Reset() {
    // Takes the per-id listeners along with the flags; the three shared events are outside State
    // and are cleared separately.
    S() = State{};
    onUnlock.Clear();
    onLock.Clear();
    onUnlockablesChanged.Clear();
}

}  // namespace zorvik
