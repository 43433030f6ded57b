/*
 * Maps folder and asset names to a factory or a template's name, and turns lookups into objects.
 * Lookups by folder end in LoadOne, which runs a factory at first use and then serves the kept
 * object, while template entries are asked of Templates each time. Text assets bypass this table
 * and are read from disk on each call. A reset destroys the kept objects and puts the folder table
 * back to its recorded baseline.
 */
#include "engine/scene/Resources.h"

#include <filesystem>
#include <map>

#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace engine {

namespace {
// A factory's asset, or a template named by the entry.
struct Entry {
    // Empty for a template entry, which is how LoadOne tells the two kinds apart.
    Resources::Factory factory;
    std::string templateName;
};
using Folder = std::map<std::string, Entry, std::less<>>;

struct State {
    std::map<std::string, Folder, std::less<>> folders;
    std::map<std::string, Folder, std::less<>> baseline;
    bool baselineTaken = false;
    // Owns the factory-made assets under "folder/name"; raw pointers handed out stay valid only
    // until Reset clears this.
    std::map<std::string, std::unique_ptr<Object>, std::less<>> loaded;
};

// Built on the first call, so a registration made during static initialization finds it
// constructed.
State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"Resources", [] { Resources::Reset(); }, -56};

Object* LoadOne(const std::string& folder, const std::string& name, const Entry& entry) {
    if (!entry.factory) return entry.templateName.empty() ? nullptr : Templates::Get(entry.templateName);
    const Resources::Factory& factory = entry.factory;
    const std::string key = folder + "/" + name;
    auto it = S().loaded.find(key);
    if (it != S().loaded.end()) return it->second.get();
    std::unique_ptr<Object> asset = factory();
    // A null result is not kept, so the next load runs the factory again.
    if (!asset) return nullptr;
    if (asset->GetName().empty()) asset->SetName(name);
    Object* raw = asset.get();
    S().loaded.emplace(key, std::move(asset));
    return raw;
}
}  // namespace

void Resources::Register(std::string folder, std::string name, Factory factory) {
    S().folders[std::move(folder)][std::move(name)] = Entry{std::move(factory), {}};
}

void Resources::RegisterTemplate(std::string folder, std::string name, std::string templateName) {
    S().folders[std::move(folder)][std::move(name)] = Entry{{}, std::move(templateName)};
}

std::vector<Object*> Resources::LoadAll(std::string_view folder) {
    std::vector<Object*> assets;
    auto it = S().folders.find(folder);
    if (it == S().folders.end()) return assets;
    for (const auto& [name, entry] : it->second)
        if (Object* o = LoadOne(it->first, name, entry)) assets.push_back(o);
    return assets;
}

Object* Resources::Load(std::string_view path) {
    // The last slash splits the path: "A/B/C" looks for "C" in folder "A/B".
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    auto folder = S().folders.find(path.substr(0, slash));
    if (folder == S().folders.end()) return nullptr;
    auto entry = folder->second.find(path.substr(slash + 1));
    if (entry == folder->second.end()) return nullptr;
    return LoadOne(folder->first, entry->first, entry->second);
}

bool Resources::LoadText(std::string_view path, std::string& text) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(Paths::ContentPath()) / "data";
    // The path as given goes first: "intro" tries intro, intro.json, then intro.txt. The first
    // regular file decides the result, even if reading it fails.
    for (const char* extension : {"", ".json", ".txt"}) {
        const fs::path file = base / (std::string(path) + extension);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        return Files::ReadAllText(file.string(), text);
    }
    Log::Error("Text asset not found: " + std::string(path));
    return false;
}

void Resources::Reset() {
    State& s = S();
    // Only the first call records the baseline; entries registered after it are gone at the next
    // Reset.
    if (!s.baselineTaken) {
        s.baselineTaken = true;
        s.baseline = s.folders;
    }
    s.folders = s.baseline;
    s.loaded.clear();
}

}  // namespace engine
