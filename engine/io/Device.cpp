/*
 * Holds the facts about the device in one process-wide record, which the static getters and
 * setters read and change. The unique identifier is the one value backed by a file: the first
 * request loads it from the persistent data folder, or makes one and stores it there, and later
 * requests use the cached text. An identifier put in by the setter wins over the file until the
 * reset, which returns the whole record to its defaults.
 */
#include "engine/io/Device.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"

namespace engine {

namespace {
struct State {
    std::string model = "n/a";
    std::string uniqueId;
    std::string uniqueIdFolder;  // the data folder the cached id belongs to
    bool uniqueIdSet = false;
    std::string secureId;
    std::string language = "en";
    std::string localeId = "en_US";
    InternetReachability reachability = InternetReachability::ViaLocalAreaNetwork;
};

// Built on first use, so it is ready even if another file's static initialiser asks for it.
State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"Device", [] { Device::Reset(); }};

constexpr const char* kIdFile = "device-id";

bool IsHexId(const std::string& text) {
    if (text.size() != 32) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string MakeId() {
    std::random_device device;
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += digits[device() % 16];
    return id;
}

std::string LoadOrMakeId(const std::string& folder) {
    const std::string path = Paths::Join(folder, kIdFile);
    std::string id;
    {
        // The inner scope closes the stream before the same file is written again below.
        std::ifstream in(path);
        if (in) std::getline(in, id);
    }
    if (IsHexId(id)) return id;
    // An empty id means a missing or blank file, as on a first run, so only damaged text is
    // reported.
    if (!id.empty()) Log::Warning("Device id file " + path + " is unreadable; making a new id");
    id = MakeId();
    // A failed write still yields an id for this run; the next run finds no usable file and makes
    // another.
    if (!Files::WriteAllText(path, id + "\n")) Log::Warning("Device id could not be written to " + path);
    return id;
}
}  // namespace

const std::string& Device::Model() { return S().model; }
void Device::SetModel(std::string model) { S().model = std::move(model); }

const std::string& Device::UniqueIdentifier() {
    State& s = S();
    if (s.uniqueIdSet) return s.uniqueId;
    const std::string& folder = Paths::PersistentDataPath();
    // A changed data folder forces a reload, because each folder has its own id.
    if (s.uniqueId.empty() || s.uniqueIdFolder != folder) {
        s.uniqueId = LoadOrMakeId(folder);
        s.uniqueIdFolder = folder;
    }
    return s.uniqueId;
}

void Device::SetUniqueIdentifier(std::string id) {
    S().uniqueId = std::move(id);
    S().uniqueIdSet = true;
}

std::string Device::SecureDeviceId() {
    if (!S().secureId.empty()) return S().secureId;
    return UniqueIdentifier().substr(0, 16);
}

void Device::SetSecureDeviceId(std::string id) { S().secureId = std::move(id); }

const std::string& Device::Language() { return S().language; }
void Device::SetLanguage(std::string code) { S().language = std::move(code); }
const std::string& Device::LocaleId() { return S().localeId; }
void Device::SetLocaleId(std::string id) { S().localeId = std::move(id); }

InternetReachability Device::Reachability() { return S().reachability; }
void Device::SetReachability(InternetReachability reachability) { S().reachability = reachability; }

void Device::Reset() { S() = State{}; }

}  // namespace engine
