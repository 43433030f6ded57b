#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The engine as a test sees it, for one input: every static table reset, the log kept in memory only,
// and a data folder of this process's own (emptied). The tables are reset again when the input ends,
// so nothing an input made is left for the process's exit, which destroys statics in no useful order.
class EngineForInput {
public:
    EngineForInput();
    ~EngineForInput();
    EngineForInput(const EngineForInput&) = delete;
    EngineForInput& operator=(const EngineForInput&) = delete;
};
const std::string& DataFolder();

// A program start on the same data folder: every static table reset, the files kept.
void RestartEngine();

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A broken property: printed, then the process aborts so libFuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

}  // namespace fuzz
