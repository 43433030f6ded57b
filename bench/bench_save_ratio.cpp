// Save and load of a full two-layer save file (the record's JSON inside an envelope with its hash),
// beside nlohmann doing the same on the same text in the same process. Every iteration times one
// engine round and one reference round back to back; the counters give the medians and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "FullSave.h"
#include "core/save/DiskData.h"
#include "core/save/DiskSaveData.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/time/DateTime.h"

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
#define ZORVIK_BENCH_REFERENCE 1
#endif

namespace {

using zorvik::GlobalDataManager;
using zorvik::LoadSaveManager;
using Clock = std::chrono::steady_clock;


void FillSave() { bench_save::FillFullSave(); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

template <class F>
double Seconds(F&& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

#ifdef ZORVIK_BENCH_REFERENCE
// The file's hash as a direct reader would write it: one step per code unit (the text is ASCII).
int32_t PlainHash(const std::string& text) {
    uint32_t h = 0;
    for (const char c : text) h = h * 31u + static_cast<unsigned char>(c);
    return static_cast<int32_t>(h);
}
#endif

// Engine: the record to text, hashed, in its envelope; then the envelope read, checked and the
// record read back. Reference: the same two layers through nlohmann's tree.
void SaveAndLoadVersusNlohmann(benchmark::State& state) {
    FillSave();
    zorvik::DiskSaveData disk;
    disk.privateData = LoadSaveManager::GetPrivateSaveData();
    std::string fileText;
    {
        zorvik::DiskData envelope;
        envelope.json = engine::Json::Write(disk);
        envelope.checksome = zorvik::DiskData::Hash(envelope.json);
        fileText = engine::Json::Write(envelope);
    }
    std::vector<double> engineTimes, referenceTimes;
#ifdef ZORVIK_BENCH_REFERENCE
    const nlohmann::json record = nlohmann::json::parse(nlohmann::json::parse(fileText)["json"].get<std::string>());
#endif
    bool same = true;
    for (auto _ : state) {
        std::string written;
        const double e = Seconds([&] {
            zorvik::DiskData envelope;
            envelope.json = engine::Json::Write(disk);
            envelope.checksome = zorvik::DiskData::Hash(envelope.json);
            written = engine::Json::Write(envelope);
            zorvik::DiskData read;
            zorvik::DiskSaveData back;
            if (!zorvik::DiskData::Read(written, read) || !read.IsValid() || !engine::Json::Read(read.json, back))
                same = false;
            benchmark::DoNotOptimize(back);
        });
        engineTimes.push_back(e);
        state.SetIterationTime(e);
#ifdef ZORVIK_BENCH_REFERENCE
        const double r = Seconds([&] {
            nlohmann::json envelope;
            envelope["json"] = record.dump();
            envelope["checksome"] = PlainHash(envelope["json"].get_ref<const std::string&>());
            const std::string text = envelope.dump();
            const nlohmann::json read = nlohmann::json::parse(text);
            const std::string& inner = read["json"].get_ref<const std::string&>();
            if (read["checksome"].get<int32_t>() != PlainHash(inner)) same = false;
            nlohmann::json back = nlohmann::json::parse(inner);
            benchmark::DoNotOptimize(back);
        });
        referenceTimes.push_back(r);
#endif
        if (written != fileText) same = false;
    }
    const double e = Median(engineTimes), r = Median(referenceTimes);
    state.counters["file_kb"] = static_cast<double>(fileText.size()) / 1024.0;
    state.counters["engine_us"] = e * 1e6;
    state.counters["nlohmann_us"] = r * 1e6;
    state.counters["ratio"] = r > 0.0 ? e / r : 0.0;
    if (!same) state.SkipWithError("the engine's round trip changed the file");
}
BENCHMARK(SaveAndLoadVersusNlohmann)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
