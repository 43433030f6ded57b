#include "engine/net/HttpTransport.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "engine/io/Log.h"

namespace engine::detail {

namespace {
// Beside the program (or one folder up, where the tests and benchmarks live), then where the build
// put it.
std::vector<std::string> Candidates() {
    std::vector<std::string> found;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        found.push_back((self.parent_path() / ZORVIK_HTTP_MODULE_NAME).string());
        found.push_back((self.parent_path().parent_path() / ZORVIK_HTTP_MODULE_NAME).string());
    }
    found.emplace_back(ZORVIK_HTTP_MODULE_PATH);
    return found;
}

const HttpTransportModule* Load() {
    std::string errors;
    for (const std::string& path : Candidates()) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        // Never closed: workers and servers run its code until the program ends.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            errors += std::string(" ") + (why ? why : path);
            continue;
        }
        using Entry = const HttpTransportModule* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(handle, "ZorvikHttpTransportModule"));
        if (const HttpTransportModule* module = entry ? entry() : nullptr) return module;
        errors += " " + path + " has no transport";
    }
    Log::Error("HTTP support could not be loaded (" ZORVIK_HTTP_MODULE_NAME "):" + (errors.empty() ? std::string(" not found") : errors));
    return nullptr;
}
}  // namespace

const HttpTransportModule* HttpTransport() {
    static const HttpTransportModule* module = Load();
    return module;
}

}  // namespace engine::detail
