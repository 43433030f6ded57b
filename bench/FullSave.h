/*
 * Builds the same save content on every call, since each key and value comes from a loop index or
 * a fixed date. It first resets the engine's statics, then fills the key-value store, the stats
 * and the unlocks in turn.
 */
#pragma once

// The full save both save benchmarks measure: 2,000 key-value entries of every kind, 500 saved stats
// and 500 unlock flags, on a fresh engine.
#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/MergeMethod.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/time/DateTime.h"

namespace bench_save {

// Stands for a structured save value; Fields names each member to whatever visitor is passed in.
struct Record {
    int level = 0;
    std::string name;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("name", name);
    }
};

inline void FillFullSave() {
    using zorvik::GlobalDataManager;
    engine::Statics::ResetAll();
    // One step above Error, the level passed here lies past that of error messages.
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    const engine::DateTime date(2024, 3, 5, 14, 20, 0);
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "KEY_" + std::to_string(i);
        // Cycles through six kinds of value. As 2,000 is 6 times 333 plus 2, the first two kinds
        // get 334 entries and the others 333.
        switch (i % 6) {
            case 0: GlobalDataManager::SetString(key, "weapon_" + std::to_string(i)); break;
            case 1: GlobalDataManager::Set(key, i * 7); break;
            // Indices here run 2, 8, 14, 20, so the flag alternates between false and true.
            case 2: GlobalDataManager::Set(key, i % 4 == 0); break;
            case 3: GlobalDataManager::Set(key, Record{i, "objective " + std::to_string(i)}); break;
            case 4: GlobalDataManager::SetDateTime(key, date.AddMinutes(i)); break;
            case 5: GlobalDataManager::SetList(key, std::vector<int>{i, i + 1, i + 2}); break;
        }
    }
    for (int i = 0; i < 500; ++i) {
        const std::string name = "ITEM_" + std::to_string(i) + "_PARTS";
        zorvik::SaveStatsManager::RegisterSaveStat(name, zorvik::MergeMethod::AddChange);
        // The factor makes every odd index a fractional value, such as 4.5 for index 3.
        zorvik::StatCounter::GetStatCounter(name)->ChangeValue(static_cast<float>(i) * 1.5f);
    }
    for (int i = 0; i < 500; ++i) zorvik::UnlockablesManager::Unlock("LEVEL_UNLOCK_Level" + std::to_string(i));
}

}  // namespace bench_save
