// The save loader: the input is the record text of a save file (wrapped in an envelope with its
// proper hash, so the fuzzer reaches the records). Loading never crashes; whatever loaded, once
// written, loads again and writes the very same file.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/save/DiskData.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/SaveStatsManager.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/time/DeviceClock.h"

namespace {

using zorvik::LoadSaveManager;

// A program start on the same data folder: the stores forgotten, the counters the game registers.
void Start() {
    fuzz::RestartEngine();
    engine::DeviceClock::SetUtcNowTicks(638000000000000000);
    zorvik::SaveStatsManager::RegisterSaveStat("CurrencyCoins", zorvik::MergeMethod::AddChange);
    zorvik::SaveStatsManager::RegisterSaveStat("CurrencyGems", zorvik::MergeMethod::AddChange);
}

std::string Saved() {
    std::string text;
    engine::Files::ReadAllText(LoadSaveManager::GetFullFileName(), text);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::EngineForInput fresh;
    Start();
    const std::string json(fuzz::Text(data, size));
    const std::string file = engine::Json::Write(zorvik::DiskData{json, zorvik::DiskData::Hash(json)});
    engine::Files::WriteAllText(LoadSaveManager::GetFullFileName(), file);

    LoadSaveManager::Load(false);
    LoadSaveManager::SaveToDisk();
    const std::string first = Saved();

    Start();
    LoadSaveManager::Load(false);
    if (!LoadSaveManager::HasLoaded()) fuzz::Fail("a save the game wrote does not load", first);
    LoadSaveManager::SaveToDisk();
    const std::string second = Saved();
    if (second != first) fuzz::Fail("a written save reads back different", first + "\n---\n" + second);
    return 0;
}
