/*
 * Copies the unlock flags to and from UnlockablesManager and merges two saved sets. GetPatch
 * splits the difference into ids gained and ids lost, and ApplyPatch replays both on another
 * record.
 */
#include "core/save/UnlockablesManagerSaveData.h"

#include <algorithm>
#include <unordered_set>

#include "core/save/UnlockablesManager.h"

namespace zorvik {

bool UnlockablesManagerSaveData::HasData() const { return !unlockedIds.empty() || !relocked.empty(); }

void UnlockablesManagerSaveData::Save() { unlockedIds = UnlockablesManager::UnlockedIds(); }

void UnlockablesManagerSaveData::Clear() { unlockedIds.clear(); }

void UnlockablesManagerSaveData::Load() const { UnlockablesManager::SetUnlockables(unlockedIds); }

UnlockablesManagerSaveData UnlockablesManagerSaveData::GetPatch(const UnlockablesManagerSaveData& from) const {
    const std::unordered_set<std::string> mine(unlockedIds.begin(), unlockedIds.end());
    const std::unordered_set<std::string> older(from.unlockedIds.begin(), from.unlockedIds.end());
    UnlockablesManagerSaveData patch;
    // An older {a, b} against {b, c} here gives relocked {a} and unlockedIds {c}, each in the
    // order of its source list.
    for (const std::string& id : from.unlockedIds)
        if (!mine.contains(id)) patch.relocked.push_back(id);
    for (const std::string& id : unlockedIds)
        if (!older.contains(id)) patch.unlockedIds.push_back(id);
    return patch;
}

UnlockablesManagerSaveData& UnlockablesManagerSaveData::ApplyPatch(const UnlockablesManagerSaveData& patch) {
    std::unordered_set<std::string> present(unlockedIds.begin(), unlockedIds.end());
    // Adds only ids that are not there yet, at the end, so the existing order is kept.
    for (const std::string& id : patch.unlockedIds)
        if (present.insert(id).second) unlockedIds.push_back(id);
    const std::unordered_set<std::string> removed(patch.relocked.begin(), patch.relocked.end());
    // Removal runs after the additions, so an id in both patch lists ends up cleared. Applying
    // relocked {a} and unlockedIds {c} to {a, b, d} leaves {b, d, c}.
    std::erase_if(unlockedIds, [&](const std::string& id) { return removed.contains(id); });
    return *this;
}

}  // namespace zorvik
