// Reading JSON into what the game holds, beside simdjson's own parse of the same text in the same
// process: the full save's record into its structs, the shipped language file into its pairs (the
// localisation manager reading its text) and into a value tree. Every iteration times one engine
// read and one reference parse back to back; the counters give the medians and their ratio.
#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "FullSave.h"
#include "core/save/DiskSaveData.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/StringPair.h"
#include "ui/localisation/LocalisationManager.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/JsonDocument.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Paths.h"

namespace {

using Clock = std::chrono::steady_clock;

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

// `read` is the engine's side: it fills a fresh `Into` and returns false when the text did not read.
// What it read is dropped after the timing, as the game keeps what it loads.
template <class Into, class Read>
void VersusSimdjson(benchmark::State& state, const std::string& text, Read read) {
    simdjson::dom::parser parser;
    simdjson::dom::element warm;
    if (parser.parse(text).get(warm) != simdjson::SUCCESS) {
        state.SkipWithError("simdjson does not parse the text");
        return;
    }
    std::vector<double> engineTimes, referenceTimes;
    bool ok = true;
    for (auto _ : state) {
        Into into{};
        const double e = Seconds([&] { ok = read(into) && ok; });
        engineTimes.push_back(e);
        state.SetIterationTime(e);
        referenceTimes.push_back(Seconds([&] {
            simdjson::dom::element root;
            ok = parser.parse(text).get(root) == simdjson::SUCCESS && ok;
            benchmark::DoNotOptimize(root);
        }));
    }
    const double e = Median(engineTimes), r = Median(referenceTimes);
    state.counters["kb"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["engine_us"] = e * 1e6;
    state.counters["simdjson_us"] = r * 1e6;
    state.counters["ratio"] = r > 0.0 ? e / r : 0.0;
    if (!ok) state.SkipWithError("a read failed");
}

void SaveRecordVersusSimdjson(benchmark::State& state) {
    bench_save::FillFullSave();
    zorvik::DiskSaveData disk;
    disk.privateData = zorvik::LoadSaveManager::GetPrivateSaveData();
    const std::string text = engine::Json::Write(disk);
    VersusSimdjson<zorvik::DiskSaveData>(state, text, [&](zorvik::DiskSaveData& back) {
        const bool read = engine::Json::Read(text, back);
        benchmark::DoNotOptimize(back);
        return read && back.privateData.globalData.keys.size() == disk.privateData.globalData.keys.size();
    });
}
BENCHMARK(SaveRecordVersusSimdjson)->UseManualTime()->Unit(benchmark::kMicrosecond);

void LanguageFileVersusSimdjson(benchmark::State& state) {
    std::string text;
    if (!engine::Files::ReadAllText(engine::Paths::Join(engine::Paths::ContentPath(), "data/Languages/en.json"), text)) {
        state.SkipWithError("no language file");
        return;
    }
    VersusSimdjson<std::vector<zorvik::StringPair>>(state, text, [&](std::vector<zorvik::StringPair>& pairs) {
        return zorvik::LocalisationManager::ReadLanguageText("Languages/en", text, pairs) && !pairs.empty();
    });
}
BENCHMARK(LanguageFileVersusSimdjson)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The language file read into a value tree, as the level, settings and preference files are read.
void LanguageTreeVersusSimdjson(benchmark::State& state) {
    std::string text;
    if (!engine::Files::ReadAllText(engine::Paths::Join(engine::Paths::ContentPath(), "data/Languages/en.json"), text)) {
        state.SkipWithError("no language file");
        return;
    }
    VersusSimdjson<engine::JsonValue>(state, text, [&](engine::JsonValue& tree) {
        return engine::JsonValue::Parse(text, tree) && tree["list"].Size() > 0;
    });
}
BENCHMARK(LanguageTreeVersusSimdjson)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The engine's parse alone (what every read above starts with) on the language file.
void ParseAloneVersusSimdjson(benchmark::State& state) {
    std::string text;
    if (!engine::Files::ReadAllText(engine::Paths::Join(engine::Paths::ContentPath(), "data/Languages/en.json"), text)) {
        state.SkipWithError("no language file");
        return;
    }
    VersusSimdjson<int>(state, text, [&](int&) {
        engine::JsonDocument document;
        return document.Parse(text);
    });
}
BENCHMARK(ParseAloneVersusSimdjson)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same pairs built by walking simdjson's own document: the least that a read into pairs of
// std::string costs, allocations included, for the language file line above to be set against.
void LanguageFileBySimdjsonDom(benchmark::State& state) {
    std::string text;
    if (!engine::Files::ReadAllText(engine::Paths::Join(engine::Paths::ContentPath(), "data/Languages/en.json"), text)) {
        state.SkipWithError("no language file");
        return;
    }
    simdjson::dom::parser parser;
    simdjson::padded_string padded(text);
    VersusSimdjson<std::vector<zorvik::StringPair>>(state, text, [&](std::vector<zorvik::StringPair>& pairs) {
        std::memcpy(padded.data(), text.data(), text.size());  // as every engine read copies its text
        simdjson::dom::array list;
        if (parser.parse(padded.data(), text.size(), false)["list"].get(list) != simdjson::SUCCESS) return false;
        pairs.reserve(list.size());
        for (simdjson::dom::object pair : list) {
            std::string_view key, value;
            if (pair["key"].get(key) != simdjson::SUCCESS || pair["value"].get(value) != simdjson::SUCCESS) return false;
            pairs.emplace_back(std::string(key), std::string(value));
        }
        return true;
    });
}
BENCHMARK(LanguageFileBySimdjsonDom)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
