/*
 * Times saving, loading and merging a full save, each step both with the disk and without it, so
 * the cost of the file system can be told from the cost of the records and their JSON. Each
 * benchmark first fills the game's shared save state and points the data path at a temporary
 * folder, then works through the static save manager. That state is global, so what one benchmark
 * changes stays until the next fill. Two of the benchmarks check unlock flags after their loop and
 * report an error when one is missing.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FullSave.h"
#include "core/save/DiskData.h"
#include "core/save/DiskSaveData.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/time/DateTime.h"

namespace {

using zorvik::GlobalDataManager;
using zorvik::LoadSaveManager;


void FillSave() {
    bench_save::FillFullSave();
    const auto folder = std::filesystem::temp_directory_path() / "zorvik-bench-save";
    // Clears what an earlier benchmark or run left in the folder, so each benchmark starts without
    // a save file.
    std::filesystem::remove_all(folder);
    engine::Paths::SetPersistentDataPath(folder.string());
}

void SaveToDisk(benchmark::State& state) {
    FillSave();
    // An untimed first save, so the timed ones do not include the first write into an empty
    // folder.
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
        // Gathered anew in each pass, so collecting the records from the live game state is part
        // of the measured time.
        disk.privateData = LoadSaveManager::GetPrivateSaveData();
        zorvik::DiskData envelope;
        envelope.json = engine::Json::Write(disk);
        // The hash covers the finished record text, so the text has to be in the envelope before
        // this line.
        envelope.checksome = zorvik::DiskData::Hash(envelope.json);
        benchmark::DoNotOptimize(engine::Json::Write(envelope));
    }
}
BENCHMARK(BuildSaveText)->Unit(benchmark::kMillisecond);

void LoadSaveText(benchmark::State& state) {
    FillSave();
    zorvik::DiskSaveData disk;
    disk.privateData = LoadSaveManager::GetPrivateSaveData();
    // This is the bare record text without its envelope, written once outside the loop, so neither
    // the file read nor the outer parse is timed.
    const std::string json = engine::Json::Write(disk);
    for (auto _ : state) benchmark::DoNotOptimize(LoadSaveManager::LoadDiskData(json));
}
BENCHMARK(LoadSaveText)->Unit(benchmark::kMillisecond);

// A cloud copy merged into the full save after 100 local changes since the last cloud copy (40
// key-value entries, 30 stats, 30 flags), with a few changes of the cloud's own.
void CloudMerge(benchmark::State& state) {
    FillSave();
    // Taken before the local changes below: both the local and the cloud state start from this
    // common base.
    zorvik::PrivateSaveData base = LoadSaveManager::GetPrivateSaveData();
    // Touches every 50th key, from KEY_0 to KEY_1950, so the changes are spread over the store.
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
        // Each pass puts back the changed local state and names the base as the last cloud copy;
        // otherwise the second pass would merge into an already merged save.
        LoadSaveManager::LoadPrivateData(&local);
        zorvik::PrivateSaveData restored = base;
        LoadSaveManager::MergedFromCloud(restored);
        state.ResumeTiming();
        // The call stands left of the &&, so the merge still runs, and is timed, after an earlier
        // pass has failed.
        merged = LoadSaveManager::MergePrivateDataFromCloud(&cloud) && merged;
    }
    // CLOUD_FLAG was added only to the cloud copy and NEW_FLAG_29 only locally, so finding both
    // shows that neither side was dropped.
    if (!merged || !zorvik::UnlockablesManager::IsUnlocked("CLOUD_FLAG") || !zorvik::UnlockablesManager::IsUnlocked("NEW_FLAG_29"))
        state.SkipWithError("the merge did not take both sides");
}
BENCHMARK(CloudMerge)->Unit(benchmark::kMillisecond);

// Only the parse of a load: the file's envelope, then the record text inside it, each into a tree.
void ParseSaveFile(benchmark::State& state) {
    FillSave();
    LoadSaveManager::SaveToDisk();
    std::string text;
    engine::Files::ReadAllText(LoadSaveManager::GetFullFileName(), text);
    for (auto _ : state) {
        engine::JsonValue envelope;
        engine::JsonValue record;
        // The record is a JSON string inside the envelope, so the first parse has to unescape it
        // before the second can read it as a tree.
        const bool ok = engine::JsonValue::Parse(text, envelope) && engine::JsonValue::Parse(envelope["json"].AsString(), record);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(record);
    }
    state.counters["file_kb"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(ParseSaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
