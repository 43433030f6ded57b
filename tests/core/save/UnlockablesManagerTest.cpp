/*
 * Checks that each change of an unlockable flag reaches the right listeners in a fixed order and
 * marks the save dirty only when it should. The fixture hooks three static events and two per-flag
 * listeners, which write plain strings into one list, so a single comparison proves both what was
 * raised and in which order. The tests clear that list between steps to look at one action at a
 * time. Save records are checked too: loading one over live flags, and building and applying
 * patches between records.
 */
#include <string>
#include <vector>

#include "core/save/LoadSaveManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/save/UnlockablesManagerSaveData.h"
#include "support/EngineTest.h"

namespace {

using zorvik::LoadSaveManager;
using zorvik::UnlockablesManager;
using zorvik::UnlockablesManagerSaveData;

// The per-flag listeners are plain functions and can't capture the fixture, so they reach its list
// through this pointer. SetUp must set it before a flag changes.
std::vector<std::string>* journal = nullptr;
void OnA() { journal->push_back("A listener"); }
void OnB() { journal->push_back("B listener"); }

class UnlockablesManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &events;
        UnlockablesManager::onUnlock.Add(nullptr, [this](const std::string& id) { events.push_back("unlock " + id); });
        UnlockablesManager::onLock.Add(nullptr, [this](const std::string& id) { events.push_back("lock " + id); });
        UnlockablesManager::onUnlockablesChanged.Add(nullptr, [this] { events.push_back("changed"); });
        UnlockablesManager::RegisterUnlockableEvent("A", &OnA);
        UnlockablesManager::RegisterUnlockableEvent("B", &OnB);
    }
    std::vector<std::string> events;
};

TEST_F(UnlockablesManagerTest, UnlockAndLockRaiseTheirEventsOnce) {
    UnlockablesManager::Unlock("A");
    // The flag's own listener comes first, then the general change event, then the event that
    // carries the id.
    EXPECT_EQ(events, (std::vector<std::string>{"A listener", "changed", "unlock A"}));
    EXPECT_TRUE(LoadSaveManager::IsDirty());
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("A"));
    EXPECT_FALSE(UnlockablesManager::IsUnlocked("a"));

    events.clear();
    // Saving clears the dirty mark, so the check below proves that unlocking an already unlocked
    // flag leaves the save alone.
    LoadSaveManager::SaveToDisk();
    UnlockablesManager::Unlock("A");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(LoadSaveManager::IsDirty());

    // With false the lock still raises its events but does not mark the save dirty; the same call
    // with true further down does.
    UnlockablesManager::Lock("A", false);
    EXPECT_EQ(events, (std::vector<std::string>{"A listener", "changed", "lock A"}));
    EXPECT_FALSE(LoadSaveManager::IsDirty());
    UnlockablesManager::Unlock("A");
    LoadSaveManager::SaveToDisk();
    UnlockablesManager::Lock("A", true);
    EXPECT_TRUE(LoadSaveManager::IsDirty());

    events.clear();
    UnlockablesManager::UnregisterUnlockableEvent("A", &OnA);
    // Removing a listener from an id that was not registered must be harmless.
    UnlockablesManager::UnregisterUnlockableEvent("NEVER", &OnA);
    UnlockablesManager::Unlock("A");
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "unlock A"}));
}

TEST_F(UnlockablesManagerTest, LoadingARecordRaisesChangedOnceAndEachChangedIdsListeners) {
    UnlockablesManager::Unlock("A");
    events.clear();
    UnlockablesManagerSaveData record;
    // A is set but not in the record, so it is locked; B and C are new. C changes as well but has
    // no listener, hence two listener entries after the one general event.
    record.unlockedIds = {"B", "C"};
    record.Load();
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "A listener", "B listener"}));
    EXPECT_EQ(UnlockablesManager::UnlockedIds(), (std::vector<std::string>{"B", "C"}));
    EXPECT_FALSE(UnlockablesManager::IsUnlocked("A"));
}

TEST_F(UnlockablesManagerTest, ClearingLocksFromTheLastFlag) {
    UnlockablesManager::Unlock("A");
    UnlockablesManager::Unlock("B");
    events.clear();
    UnlockablesManager::ClearAllUnlockableData();
    // A was unlocked before B, so B goes first, and each flag raises its full set of events.
    EXPECT_EQ(events, (std::vector<std::string>{"B listener", "changed", "lock B", "A listener", "changed", "lock A"}));
    EXPECT_TRUE(UnlockablesManager::UnlockedIds().empty());
}

TEST_F(UnlockablesManagerTest, PatchesCarrySetAndClearedFlags) {
    UnlockablesManagerSaveData current;
    current.unlockedIds = {"A", "B"};
    UnlockablesManagerSaveData base;
    base.unlockedIds = {"A", "C"};
    // B is in current but not in base, so it is a set flag; C is in base but not in current, so it
    // is a cleared one. A is in both and is left out.
    const UnlockablesManagerSaveData patch = current.GetPatch(base);
    EXPECT_EQ(patch.unlockedIds, std::vector<std::string>{"B"});
    EXPECT_EQ(patch.relocked, std::vector<std::string>{"C"});

    UnlockablesManagerSaveData cloud;
    cloud.unlockedIds = {"A", "C", "D"};
    // C is taken out of A, C, D, which leaves A, D, and B is then added at the end.
    cloud.ApplyPatch(patch);
    EXPECT_EQ(cloud.unlockedIds, (std::vector<std::string>{"A", "D", "B"}));

    EXPECT_FALSE(UnlockablesManagerSaveData{}.HasData());
    UnlockablesManagerSaveData relockOnly;
    // A patch that only clears flags still counts as data, or such a change would look like
    // nothing to apply.
    relockOnly.relocked = {"X"};
    EXPECT_TRUE(relockOnly.HasData());
}

}  // namespace
