/*
 * Stores small typed settings in three maps, one per kind, mirrored in a JSON file. The accessors
 * reach the maps through Values, which loads the file when nothing is loaded or the data folder
 * has changed. Setters and deletions then call Flush, which rewrites the whole file and records in
 * dirty whether that failed; Save repeats a failed write. Loading first tries a typed read of the
 * whole file, and if that is refused, falls back to picking out the usable values one by one.
 */
#include "engine/io/Preferences.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"

namespace engine {

namespace {
constexpr const char* kFileName = "preferences.json";

// The file's shape: one object per kind, keys in ordinal order.
struct PreferencesFile {
    std::map<std::string, int32_t> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;

    // These names are the keys in the file, and Salvage compares against the same three: change
    // them together, or values in existing files are no longer found.
    template <class V>
    void Fields(V& v) {
        v("ints", ints);
        v("floats", floats);
        v("strings", strings);
    }
};

struct State {
    PreferencesFile values;
    bool loaded = false;
    bool dirty = false;
    std::string loadedPath;
};

State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"Preferences", [] { Preferences::Reset(); }};
const FrameHooks::Registration quit{FramePhase::Quit, "Preferences", [] { Preferences::Save(); }};

// A file that cannot be read whole is kept for inspection under another name, never written over;
// `fault` says what is wrong and what the game starts with instead.
void MoveAside(const std::string& path, const std::string& fault) {
    // Moves the file to the same folder under a longer name: preferences.json becomes
    // preferences.json.corrupt.
    const std::string aside = path + ".corrupt";
    if (Files::Move(path, aside)) Log::Error("Preferences file '" + path + "' " + fault + "; the file was moved to '" + aside + "'");
    else Log::Error("Preferences file '" + path + "' " + fault + "; the file could not be moved aside");
}

// The values of a JSON object that fit their kind: a value of the wrong type or beyond its type's
// range is left out and named in `left`, so one bad value does not cost the rest.
PreferencesFile Salvage(const JsonValue& file, std::string& left) {
    // `file` must be an object, since KeyAt reads its member names; Values checks that before
    // calling. `left` ends up like "ints.score, extra": kind and key for a single value, the bare
    // name for a whole member that is unknown or not an object.
    PreferencesFile values;
    const auto leave = [&left](const std::string& name) { left += (left.empty() ? "" : ", ") + name; };
    for (size_t i = 0; i < file.Size(); ++i) {
        const std::string& kind = file.KeyAt(i);
        const JsonValue& members = file.At(i);
        if ((kind != "ints" && kind != "floats" && kind != "strings") || !members.IsObject()) {
            leave(kind);
            continue;
        }
        for (size_t m = 0; m < members.Size(); ++m) {
            const std::string& key = members.KeyAt(m);
            const JsonValue& value = members.At(m);
            // The range test must come before the cast to 32 bits: 3000000000 is a valid JSON
            // integer but would not survive it, so it is left out. A whole number under "floats"
            // is accepted, as 1 reads as 1.0.
            if (kind == "ints" && value.IsInteger() && value.AsInt64() >= INT32_MIN && value.AsInt64() <= INT32_MAX)
                values.ints[key] = static_cast<int32_t>(value.AsInt64());
            else if (kind == "floats" && value.IsNumber() && std::isfinite(value.AsFloat()))
                values.floats[key] = value.AsFloat();
            else if (kind == "strings" && value.IsString())
                values.strings[key] = value.AsString();
            else
                leave(kind + "." + key);
        }
    }
    return values;
}

// Returns the live maps for the current data folder, loading them if needed. Callers change them
// in place and must call Flush afterwards for the change to reach the disk.
PreferencesFile& Values() {
    State& s = S();
    const std::string path = Preferences::FilePath();
    if (s.loaded && s.loadedPath == path) return s.values;
    s.values = PreferencesFile{};
    // Set before the read, so a missing file counts as loaded and empty and is not looked for
    // again on each access.
    s.loaded = true;
    s.dirty = false;
    s.loadedPath = path;
    std::string text;
    if (!Files::ReadAllText(path, text)) return s.values;
    PreferencesFile read;
    if (Json::Read(text, read)) {
        s.values = std::move(read);
        return s.values;
    }
    // The typed read failed, so parse to a generic tree, which accepts any valid JSON whatever its
    // types. Text that fails here too, or is not an object at the top, has nothing to salvage.
    JsonValue file;
    if (!JsonValue::Parse(text, file) || !file.IsObject()) {
        MoveAside(path, "is unreadable; starting with no preferences");
        return s.values;
    }
    std::string left;
    s.values = Salvage(file, left);
    if (!left.empty()) MoveAside(path, "holds values that do not fit (" + left + "); they were left out and the rest kept");
    return s.values;
}

// Writes to the path the values were loaded for, so Values must have run first. A failed write
// leaves dirty set, which is what Save looks at.
void Flush() {
    State& s = S();
    s.dirty = !Files::WriteAllText(s.loadedPath, Json::Write(s.values));
}

// Returns a pointer into the map, or null, so callers can tell a stored 0 or "" from a missing
// key. It stays valid until that key is erased.
template <class T>
const T* Find(const std::map<std::string, T>& map, std::string_view key) {
    const auto it = map.find(std::string(key));
    return it == map.end() ? nullptr : &it->second;
}

// Run before a set, this leaves the key in one map only: after SetInt("x", 1) and SetString("x",
// "a"), GetInt("x") gives its default.
void EraseEverywhere(PreferencesFile& values, const std::string& key) {
    values.ints.erase(key);
    values.floats.erase(key);
    values.strings.erase(key);
}
}  // namespace

bool Preferences::HasKey(std::string_view key) {
    const PreferencesFile& v = Values();
    return Find(v.ints, key) || Find(v.floats, key) || Find(v.strings, key);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const int32_t* value = Find(Values().ints, key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find(Values().floats, key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find(Values().strings, key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    PreferencesFile& v = Values();
    const std::string name(key);
    EraseEverywhere(v, name);
    v.ints[name] = value;
    Flush();
}

void Preferences::SetFloat(std::string_view key, float value) {
    PreferencesFile& v = Values();
    const std::string name(key);
    EraseEverywhere(v, name);
    v.floats[name] = value;
    Flush();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    PreferencesFile& v = Values();
    const std::string name(key);
    EraseEverywhere(v, name);
    v.strings[name] = std::string(value);
    Flush();
}

void Preferences::DeleteKey(std::string_view key) {
    // A key that is not there changes nothing, so the file is not rewritten.
    if (!HasKey(key)) return;
    EraseEverywhere(Values(), std::string(key));
    Flush();
}

void Preferences::DeleteAll() {
    // Values is called even though its content is discarded, because it sets the path that Flush
    // writes to.
    Values() = PreferencesFile{};
    Flush();
}

void Preferences::Save() {
    State& s = S();
    // When no preference was used, or the last write succeeded, quitting does not touch the disk.
    if (s.loaded && s.dirty) Flush();
}

std::string Preferences::FilePath() { return Paths::Join(Paths::PersistentDataPath(), kFileName); }

void Preferences::Reset() { S() = State{}; }

}  // namespace engine
