#pragma once

namespace zorvik {

struct PrivateSaveData;

// The saved meter that run points fill toward the next reward case. Each level's bar is longer than
// the one before; the tally screen decides when the bar is full enough to level up. Everything is
// static and set up on first use; no component is needed.
class ZorvikMeterManager {
public:
    static constexpr const char* ZORVIK_METER_PROGRESS = "ZORVIK_METER_PROGRESS";
    static constexpr const char* ZORVIK_METER_LEVEL = "ZORVIK_METER_LEVEL";

    static int Level();
    static int Progress();
    static void Progress(int value);
    static int Target();

    // No bound: the progress may pass the target until a caller acts on it.
    static void AddZorvik(int addition);
    // Empties the bar; at the cap the level and target stay.
    static void LevelUp();
    static int CalculateNextTarget();

    static void Load();
    static void Save();
    static void OnCustomMerge(PrivateSaveData& primary, PrivateSaveData& merge);
    // The current target changes only at the next load or level-up.
    static void OnRemoteSettingsUpdated();

    static int levelCap;
    static int zorvikBase;
    static int zorvikAddition;

    static void Reset();

private:
    static void EnsureInitialised();
    static void Store();

    static int level;
    static int progress;
    static int target;
    static bool initialised;
};

}  // namespace zorvik
