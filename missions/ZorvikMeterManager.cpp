/*
 * Keeps a level and the points gathered toward the next one, and mirrors both into global data.
 * Reading or changing the meter first calls EnsureInitialised, which loads the values and hooks
 * the save, load, merge and remote-settings events; changes made by callers then go through Store.
 * The target is not saved but worked out from the level.
 */
#include "missions/ZorvikMeterManager.h"

#include <algorithm>
#include <string>

#include "core/save/GlobalDataManager.h"
#include "core/save/GlobalDataManagerMergeHelper.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/RemoteSettingsHelper.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"

namespace zorvik {

int ZorvikMeterManager::levelCap = 50;
int ZorvikMeterManager::zorvikBase = 5000;
int ZorvikMeterManager::zorvikAddition = 500;
int ZorvikMeterManager::level = 0;
int ZorvikMeterManager::progress = 0;
int ZorvikMeterManager::target = 5000;
bool ZorvikMeterManager::initialised = false;

namespace {
const engine::Statics::Registration reset{"ZorvikMeterManager", [] { ZorvikMeterManager::Reset(); }};
}  // namespace

int ZorvikMeterManager::Level() {
    EnsureInitialised();
    return level;
}

int ZorvikMeterManager::Progress() {
    EnsureInitialised();
    return progress;
}

void ZorvikMeterManager::Progress(const int value) {
    EnsureInitialised();
    progress = value;
    Store();
}

int ZorvikMeterManager::Target() {
    EnsureInitialised();
    return target;
}

void ZorvikMeterManager::AddZorvik(const int addition) {
    EnsureInitialised();
    progress += addition;
    Store();
}

void ZorvikMeterManager::LevelUp() {
    EnsureInitialised();
    // The level moves first because CalculateNextTarget reads it. At level 50 with a cap of 50,
    // min(51, 50) keeps 50. Points beyond the old target are dropped, not carried over.
    level = std::min(level + 1, levelCap);
    progress = 0;
    target = CalculateNextTarget();
    Store();
}

// With the default base and addition, level 0 needs 5000 points and level 3 needs 5000 + 3 * 500 =
// 6500.
int ZorvikMeterManager::CalculateNextTarget() { return zorvikBase + level * zorvikAddition; }

void ZorvikMeterManager::Load() {
    progress = GlobalDataManager::Get<int>(ZORVIK_METER_PROGRESS, 0);
    level = GlobalDataManager::Get<int>(ZORVIK_METER_LEVEL, 0);
    if (level < 0) {
        engine::Log::Warning("ZorvikMeterManager: stored level " + std::to_string(level) + " is below 0; 0 is used.");
        level = 0;
    }
    target = CalculateNextTarget();
}

void ZorvikMeterManager::Save() {
    GlobalDataManager::Set<int>(ZORVIK_METER_PROGRESS, progress);
    GlobalDataManager::Set<int>(ZORVIK_METER_LEVEL, level);
}

// In the store as it changes: a disk write that skips the pre-save step (a scene change's) must
// find the points the tally has taken off what it owes.
void ZorvikMeterManager::Store() {
    Save();
    LoadSaveManager::MarkDirty();
}

void ZorvikMeterManager::OnCustomMerge(PrivateSaveData& primary, PrivateSaveData& merge) {
    // Points count toward one level's bar, so they must travel with the level: primary's progress
    // is copied into merge only when MergeMax returns true for the level.
    const bool cloudLevelWins =
        GlobalDataManagerMergeHelper::MergeMax(primary.globalData, merge.globalData, ZORVIK_METER_LEVEL, 0);
    if (!cloudLevelWins) return;
    const auto& keys = primary.globalData.keys;
    if (std::find(keys.begin(), keys.end(), ZORVIK_METER_PROGRESS) == keys.end()) return;
    merge.globalData.SetValueForKey(ZORVIK_METER_PROGRESS, primary.globalData.GetValueForKey(ZORVIK_METER_PROGRESS));
}

void ZorvikMeterManager::OnRemoteSettingsUpdated() {
    // Each current value is passed as the fallback for its own key.
    zorvikBase = RemoteSettingsHelper::GetInt("zorvikMeter_base", zorvikBase);
    zorvikAddition = RemoteSettingsHelper::GetInt("zorvikMeter_addition", zorvikAddition);
    levelCap = RemoteSettingsHelper::GetInt("zorvikMeter_levelCap", levelCap);
}

void ZorvikMeterManager::EnsureInitialised() {
    if (initialised) return;
    // Set before the work below, so that a call back into the meter from there returns at once
    // instead of starting over.
    initialised = true;
    // Load works out the target from the base and addition, so they must be in place first.
    levelCap = 50;
    zorvikBase = 5000;
    zorvikAddition = 500;
    Load();
    RemoteSettingsHelper::Updated.Add(&ZorvikMeterManager::OnRemoteSettingsUpdated);
    LoadSaveManager::onPreSave.Add(&ZorvikMeterManager::Save);
    LoadSaveManager::onPostLoad.Add(&ZorvikMeterManager::Load);
    LoadSaveManager::onCustomMerge.Add(&ZorvikMeterManager::OnCustomMerge);
    if (LoadSaveManager::HasLoaded()) Load();
}

void ZorvikMeterManager::Reset() {
    // The handlers are added only on first use. They are taken off here because the next use runs
    // EnsureInitialised again and adds them anew.
    if (initialised) {
        RemoteSettingsHelper::Updated.Remove(&ZorvikMeterManager::OnRemoteSettingsUpdated);
        LoadSaveManager::onPreSave.Remove(&ZorvikMeterManager::Save);
        LoadSaveManager::onPostLoad.Remove(&ZorvikMeterManager::Load);
        LoadSaveManager::onCustomMerge.Remove(&ZorvikMeterManager::OnCustomMerge);
    }
    initialised = false;
    levelCap = 50;
    zorvikBase = 5000;
    zorvikAddition = 500;
    level = 0;
    progress = 0;
    target = 5000;
}

}  // namespace zorvik
