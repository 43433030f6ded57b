// Level files: any text loads what is sound and reports the rest with its file and path, in time
// that follows the text's size (the run's memory limit catches a load that grows without bound).
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "levels/LevelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::EngineForInput fresh;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> faults = zorvik::LevelLoader::LoadText("Fuzz.json", fuzz::Text(data, size));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& fault : faults)
        if (fault.rfind("Fuzz.json: ", 0) != 0) fuzz::Fail("a fault does not name its file", fault);
    if (seconds > 2.0 + static_cast<double>(size) * 1e-5) fuzz::Fail("a level file took seconds to load");
    return 0;
}
