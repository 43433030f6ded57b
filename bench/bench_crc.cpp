/*
 * Compares the throughput of four CRC routines by running one templated body over the same buffer,
 * with the member function chosen at compile time.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/util/CRCTool.h"

namespace {

using zorvik::CRCTool;

// CRC-32 of one megabyte through each routine.
template <std::uint64_t (CRCTool::*Routine)(std::span<const std::uint8_t>) const>
void Crc32OfOneMegabyte(benchmark::State& state) {
    std::vector<std::uint8_t> bytes(1 << 20);
    // The cast keeps the low byte: 7, 38, 69 and so on, with 286 wrapping to 30 at i = 9. As 31 is
    // odd, every 256 bytes hold each value once.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    CRCTool tool;
    // Selects the CRC before the loop, so its setup is not timed.
    tool.Init(CRCTool::CRCCode::CRC32);
    for (auto _ : state) benchmark::DoNotOptimize((tool.*Routine)(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(Crc32OfOneMegabyte<&CRCTool::crctablefast>)->Name("crctablefast")->Unit(benchmark::kMillisecond);
BENCHMARK(Crc32OfOneMegabyte<&CRCTool::crctable>)->Name("crctable")->Unit(benchmark::kMillisecond);
BENCHMARK(Crc32OfOneMegabyte<&CRCTool::crcbitbybit>)->Name("crcbitbybit")->Unit(benchmark::kMillisecond);
BENCHMARK(Crc32OfOneMegabyte<&CRCTool::crcbitbybitfast>)->Name("crcbitbybitfast")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
