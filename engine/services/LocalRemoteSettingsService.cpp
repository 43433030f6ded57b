/*
 * Serves typed settings loaded from a JSON file and tells listeners about updates. FetchNow reads
 * the file during the call but hands the result to Deliveries; the getters see the old values
 * until that posted step swaps the map and then calls the listeners. SetValue and ClearValues
 * change the map directly without notifying anyone, so FireUpdate is the way to announce such
 * changes.
 */
#include "engine/services/LocalRemoteSettingsService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/services/Deliveries.h"

namespace engine {

using Value = LocalRemoteSettingsService::Value;

// Held by a shared_ptr so that posted steps can watch it through a weak_ptr: they do nothing once
// the service is gone. While a step runs, its lock keeps the state alive even if a listener
// destroys the service.
struct LocalRemoteSettingsService::State {
    std::map<std::string, Value> values;
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int nextListener = 1;
    int updates = 0;

    void Raise() {
        // Counted before the calls, so a listener that asks for UpdateCount finds this update
        // included.
        ++updates;
        // Listeners may add or remove listeners while being called, which would invalidate
        // iteration over the live vector. The copy fixes who can be called, and the presence check
        // drops those removed meanwhile: if listener 1 removes listener 2, 2 is not called; one
        // added now waits for the next update.
        const auto snapshot = listeners;
        for (const auto& [id, listener] : snapshot) {
            const bool present = std::any_of(listeners.begin(), listeners.end(), [id = id](const auto& l) { return l.first == id; });
            if (present && listener) listener();
        }
    }
};

namespace {
// No value means "keep the current settings", for an unreadable file or bad JSON. An empty object
// is a valid result and clears them all.
std::optional<std::map<std::string, Value>> ReadFile(const std::string& path) {
    std::string text;
    if (!Files::ReadAllText(path, text)) {
        Log::InfoOnce("No remote settings file at " + path + "; the settings stay as they are");
        return std::nullopt;
    }
    JsonValue root;
    std::string error;
    if (!JsonValue::Parse(text, root, &error) || !root.IsObject()) {
        Log::Error("Remote settings file " + path + " is not a JSON object" + (error.empty() ? "" : " (" + error + ")") +
                   "; the old settings are kept");
        return std::nullopt;
    }
    std::map<std::string, Value> values;
    for (size_t i = 0; i < root.Size(); ++i) {
        const std::string& key = root.KeyAt(i);
        const JsonValue& item = root.At(i);
        if (item.IsBool()) {
            // The order of tests decides the stored type. An integer outside the int range, such
            // as 3000000000, falls through to the float test instead of being cut to int.
            values[key] = item.AsBool();
        } else if (item.IsInteger() && item.AsInt64() >= std::numeric_limits<int>::min() &&
                   item.AsInt64() <= std::numeric_limits<int>::max()) {
            values[key] = static_cast<int>(item.AsInt64());
        } else if (item.IsNumber() && std::isfinite(item.AsFloat())) {
            values[key] = item.AsFloat();
        } else if (item.IsString()) {
            values[key] = item.AsString();
        } else {
            // Only this entry is dropped. As the result replaces the whole map, its key then has
            // no value and getters return their default, not the earlier setting.
            Log::Warning("Remote setting " + key + " in " + path + " is neither a number in the float range, a bool nor a text; skipped");
        }
    }
    return values;
}
}  // namespace

LocalRemoteSettingsService::LocalRemoteSettingsService(std::string path, bool fetchAtStart)
    : filePath(path.empty() ? Paths::Join(Paths::PersistentDataPath(), "remote-settings.json") : std::move(path)),
      state(std::make_shared<State>()) {
    if (fetchAtStart) FetchNow();
}

LocalRemoteSettingsService::~LocalRemoteSettingsService() = default;

bool LocalRemoteSettingsService::HasKey(const std::string& key) const { return state->values.count(key) > 0; }

int LocalRemoteSettingsService::GetInt(const std::string& key, int defaultValue) const {
    const auto found = state->values.find(key);
    if (found == state->values.end()) return defaultValue;
    if (const int* i = std::get_if<int>(&found->second)) return *i;
    if (const float* f = std::get_if<float>(&found->second)) {
        // The limit stays below the int maximum of 2147483647, because converting an out-of-range
        // float is undefined. The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2, while
        // 2.12e9 gives the default.
        if (std::isfinite(*f) && std::fabs(*f) < 2.1e9f) return static_cast<int>(*f);
    }
    return defaultValue;
}

float LocalRemoteSettingsService::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = state->values.find(key);
    if (found == state->values.end()) return defaultValue;
    if (const float* f = std::get_if<float>(&found->second)) return *f;
    // Large ints lose precision above 2^24: 16777217 comes back as 16777216.
    if (const int* i = std::get_if<int>(&found->second)) return static_cast<float>(*i);
    return defaultValue;
}

bool LocalRemoteSettingsService::GetBool(const std::string& key, bool defaultValue) const {
    const auto found = state->values.find(key);
    if (found == state->values.end()) return defaultValue;
    // Numbers are not converted: a stored 1 gives the default.
    const bool* b = std::get_if<bool>(&found->second);
    return b ? *b : defaultValue;
}

std::string LocalRemoteSettingsService::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = state->values.find(key);
    if (found == state->values.end()) return defaultValue;
    const std::string* s = std::get_if<std::string>(&found->second);
    return s ? *s : defaultValue;
}

std::vector<std::string> LocalRemoteSettingsService::Keys() const {
    std::vector<std::string> keys;
    // The map keeps its keys ordered, so the list comes out sorted.
    for (const auto& [key, value] : state->values) keys.push_back(key);
    return keys;
}

int LocalRemoteSettingsService::AddUpdatedListener(std::function<void()> listener) {
    const int id = state->nextListener++;
    // An empty function still gets an id; Raise skips it.
    state->listeners.emplace_back(id, std::move(listener));
    return id;
}

void LocalRemoteSettingsService::RemoveUpdatedListener(int id) {
    std::erase_if(state->listeners, [id](const auto& l) { return l.first == id; });
}

void LocalRemoteSettingsService::FetchNow() {
    // Read here, not in the posted step, so edits to the file after this call need another fetch.
    std::optional<std::map<std::string, Value>> values = ReadFile(filePath);
    Deliveries::Post([weak = std::weak_ptr<State>(state), values = std::move(values)]() mutable {
        const auto s = weak.lock();
        if (!s) return;
        // Replaces everything, including values put in by SetValue. After a failed read the values
        // stay, but listeners are still told.
        if (values) s->values = std::move(*values);
        s->Raise();
    });
}

const std::string& LocalRemoteSettingsService::FilePath() const { return filePath; }
void LocalRemoteSettingsService::SetValue(const std::string& key, Value value) { state->values[key] = std::move(value); }
void LocalRemoteSettingsService::ClearValues() { state->values.clear(); }

void LocalRemoteSettingsService::FireUpdate() {
    Deliveries::Post([weak = std::weak_ptr<State>(state)] {
        if (const auto s = weak.lock()) s->Raise();
    });
}

int LocalRemoteSettingsService::UpdateCount() const { return state->updates; }

}  // namespace engine
