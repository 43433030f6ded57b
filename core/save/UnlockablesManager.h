#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/events/Event.h"

namespace zorvik {

// The game's named boolean flags (level unlocks, completions, tutorial steps, account steps): a flag
// is set while its id is in the list. A static store, saved through UnlockablesManagerSaveData.
class UnlockablesManager {
public:
    static bool IsUnlocked(const std::string& id);
    static void Unlock(const std::string& id);
    static void Lock(const std::string& id, bool save);

    // Per-id change listeners; several handlers per id run in the order they were added.
    template <class T>
    static void RegisterUnlockableEvent(const std::string& id, T* owner, void (T::*handler)()) {
        Listeners()[id].Add(owner, handler);
    }
    template <class T>
    static void UnregisterUnlockableEvent(const std::string& id, T* owner, void (T::*handler)()) {
        auto& map = Listeners();
        const auto it = map.find(id);
        if (it != map.end()) it->second.Remove(owner, handler);
    }
    static void RegisterUnlockableEvent(const std::string& id, void (*handler)());
    static void UnregisterUnlockableEvent(const std::string& id, void (*handler)());

    static const std::vector<std::string>& UnlockedIds();
    // Replaces the whole set: raises onUnlockablesChanged once and the listeners of each changed id,
    // but neither onUnlock nor onLock, and does not mark the save dirty.
    static void SetUnlockables(const std::vector<std::string>& newUnlockables);
    static void ClearAllUnlockableData();

    static engine::Event<const std::string&> onUnlock;
    static engine::Event<const std::string&> onLock;
    static engine::Event<> onUnlockablesChanged;

    static void Reset();

private:
    static std::map<std::string, engine::Event<>>& Listeners();
    static void RaiseListeners(const std::string& id);
};

}  // namespace zorvik
