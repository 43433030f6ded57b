/*
 * Times the engine's JSON code in both directions on one large record, and its tree parse on a
 * language file. Each record type lists its members in a Fields template that hands every name and
 * member to a visitor, so the record's layout is stated in one place. Input is prepared before
 * each timed loop, and the text's size then turns the loop's time into a throughput.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Paths.h"

namespace {

struct Entry {
    std::string key;
    int32_t count = 0;
    float value = 0.0f;
    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("count", count);
        v("value", value);
    }
};

struct Large {
    std::string dataType = "Large";
    std::vector<Entry> entries;
    std::vector<std::string> keys;
    std::vector<int64_t> stamps;
    std::vector<float> values;
    template <class V>
    void Fields(V& v) {
        v("dataType", dataType);
        v("entries", entries);
        v("keys", keys);
        v("stamps", stamps);
        v("values", values);
    }
};

// About 100 KB of text: a thousand records and a thousand each of texts, ticks and floats.
Large MakeLarge() {
    Large large;
    for (int i = 0; i < 1000; ++i) {
        // The braces fill key, count and value in declaration order, so reordering Entry's members
        // would break this line. For i = 10 the record is "STAT_10", 70 and about 3.7.
        large.entries.push_back({"STAT_" + std::to_string(i), i * 7, static_cast<float>(i) * 0.37f});
        large.keys.push_back("LEVEL_HIGHSCORE_Story_" + std::to_string(i));
        // The index is widened before multiplying because 999 * 10000000 is 9990000000, too large
        // for a 32-bit int.
        large.stamps.push_back(636818418000000000 + int64_t{i} * 10000000);
        large.values.push_back(static_cast<float>(i) / 3.0f);
    }
    return large;
}

void BM_WriteLargeRecord(benchmark::State& state) {
    const Large large = MakeLarge();
    size_t bytes = 0;
    for (auto _ : state) {
        // The string is built and freed inside the loop, so its allocation counts towards the
        // time. Only its size outlives the pass.
        std::string text = engine::Json::Write(large);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteLargeRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadLargeRecord(benchmark::State& state) {
    const std::string text = engine::Json::Write(MakeLarge());
    for (auto _ : state) {
        // A fresh record each pass keeps the vectors from reusing capacity left by the previous
        // read.
        Large large;
        const bool ok = engine::Json::Read(text, large);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(large);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLargeRecord)->Unit(benchmark::kMicrosecond);

// The shipped language file (about 58 KB) parsed into a tree, as the localisation manager reads it.
void BM_ParseLanguageFile(benchmark::State& state) {
    std::string text;
    // The file is read once, before the loop, so disk time stays out of the result. Without the
    // file the benchmark reports an error and times nothing.
    if (!engine::Files::ReadAllText(engine::Paths::Join(engine::Paths::ContentPath(), "data/Languages/en.json"), text)) {
        state.SkipWithError("no language file");
        return;
    }
    for (auto _ : state) {
        engine::JsonValue tree;
        const bool ok = engine::JsonValue::Parse(text, tree);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(tree);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLanguageFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
