#pragma once

#include <string>
#include <string_view>

namespace engine {

// The player's small settings, outside the save file: typed values by key, kept as a JSON file in
// the persistent data folder. Read lazily on first use (again after a reset or when the data folder
// changes). Every change is written at once, atomically, so a crash or a restart never loses a set
// value; Save retries a write that failed and also runs at quit.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    // A missing key, or one that holds another kind, gives the default; nothing is written.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Setting a key replaces whatever kind it held.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static std::string FilePath();  // in the current data folder
    static void Reset();            // forgets what was read; the file stays
};

}  // namespace engine
