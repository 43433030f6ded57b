#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/save/DiskData.h"
#include "core/save/DiskSaveData.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/time/DateTime.h"

namespace {

using zorvik::GlobalDataManager;
using zorvik::LoadSaveManager;

struct Record {
    int level = 0;
    std::string name;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("name", name);
    }
};

// A full save: 2,000 key-value entries of every kind, 500 saved stats and 500 unlock flags.
void FillSave() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    const auto folder = std::filesystem::temp_directory_path() / "zorvik-bench-save";
    std::filesystem::remove_all(folder);
    engine::Paths::SetPersistentDataPath(folder.string());
    const engine::DateTime date(2024, 3, 5, 14, 20, 0);
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "KEY_" + std::to_string(i);
        switch (i % 6) {
            case 0: GlobalDataManager::SetString(key, "weapon_" + std::to_string(i)); break;
            case 1: GlobalDataManager::Set(key, i * 7); break;
            case 2: GlobalDataManager::Set(key, i % 4 == 0); break;
            case 3: GlobalDataManager::Set(key, Record{i, "objective " + std::to_string(i)}); break;
            case 4: GlobalDataManager::SetDateTime(key, date.AddMinutes(i)); break;
            case 5: GlobalDataManager::SetList(key, std::vector<int>{i, i + 1, i + 2}); break;
        }
    }
    for (int i = 0; i < 500; ++i) {
        const std::string name = "ITEM_" + std::to_string(i) + "_PARTS";
        zorvik::SaveStatsManager::RegisterSaveStat(name, zorvik::MergeMethod::AddChange);
        zorvik::StatCounter::GetStatCounter(name)->ChangeValue(static_cast<float>(i) * 1.5f);
    }
    for (int i = 0; i < 500; ++i) zorvik::UnlockablesManager::Unlock("LEVEL_UNLOCK_Level" + std::to_string(i));
}

void SaveToDisk(benchmark::State& state) {
    FillSave();
    LoadSaveManager::SaveToDisk();
    for (auto _ : state) LoadSaveManager::SaveToDisk();
    state.counters["file_kb"] = static_cast<double>(std::filesystem::file_size(LoadSaveManager::GetFullFileName())) / 1024.0;
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMillisecond);

void LoadFromDisk(benchmark::State& state) {
    FillSave();
    LoadSaveManager::SaveToDisk();
    for (auto _ : state) LoadSaveManager::Load(false);
    if (!zorvik::UnlockablesManager::IsUnlocked("LEVEL_UNLOCK_Level499")) state.SkipWithError("the save did not load");
}
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMillisecond);

// The same work without the file system: build the records, write the JSON and hash it.
void BuildSaveText(benchmark::State& state) {
    FillSave();
    for (auto _ : state) {
        zorvik::DiskSaveData disk;
        disk.privateData = LoadSaveManager::GetPrivateSaveData();
        zorvik::DiskData envelope;
        envelope.json = engine::Json::Write(disk);
        envelope.checksome = zorvik::DiskData::Hash(envelope.json);
        benchmark::DoNotOptimize(engine::Json::Write(envelope));
    }
}
BENCHMARK(BuildSaveText)->Unit(benchmark::kMillisecond);

void LoadSaveText(benchmark::State& state) {
    FillSave();
    zorvik::DiskSaveData disk;
    disk.privateData = LoadSaveManager::GetPrivateSaveData();
    const std::string json = engine::Json::Write(disk);
    for (auto _ : state) benchmark::DoNotOptimize(LoadSaveManager::LoadDiskData(json));
}
BENCHMARK(LoadSaveText)->Unit(benchmark::kMillisecond);

// A cloud copy merged into the full save after 100 local changes since the last cloud copy (40
// key-value entries, 30 stats, 30 flags), with a few changes of the cloud's own.
void CloudMerge(benchmark::State& state) {
    FillSave();
    zorvik::PrivateSaveData base = LoadSaveManager::GetPrivateSaveData();
    for (int i = 0; i < 40; ++i) GlobalDataManager::SetString("KEY_" + std::to_string(i * 50), "changed");
    for (int i = 0; i < 30; ++i) zorvik::StatCounter::GetStatCounter("ITEM_" + std::to_string(i * 10) + "_PARTS")->Add(3.0f);
    for (int i = 0; i < 30; ++i) zorvik::UnlockablesManager::Unlock("NEW_FLAG_" + std::to_string(i));
    const zorvik::PrivateSaveData local = LoadSaveManager::GetPrivateSaveData();
    zorvik::PrivateSaveData cloud = base;
    cloud.timeStamp.value += 1;
    cloud.globalData.SetValueForKey("CLOUD_ONLY", "c");
    cloud.unlockables.unlockedIds.push_back("CLOUD_FLAG");
    bool merged = true;
    for (auto _ : state) {
        state.PauseTiming();
        LoadSaveManager::LoadPrivateData(&local);
        zorvik::PrivateSaveData restored = base;
        LoadSaveManager::MergedFromCloud(restored);
        state.ResumeTiming();
        merged = LoadSaveManager::MergePrivateDataFromCloud(&cloud) && merged;
    }
    if (!merged || !zorvik::UnlockablesManager::IsUnlocked("CLOUD_FLAG") || !zorvik::UnlockablesManager::IsUnlocked("NEW_FLAG_29"))
        state.SkipWithError("the merge did not take both sides");
}
BENCHMARK(CloudMerge)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
