#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/StringPair.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/TimeSpan.h"

namespace zorvik {

class LanguageDefault;
class Language;

// The store of every text the game shows, addressed by key: plain texts, plural forms and special
// variants, filled from language files (the global file first, then the chosen language over it).
// Lookups are static and expand "[ID_...]" references, insertion tags, plurals, places and countdowns.
// Language files are text assets under the content data folder, named by their path there
// ("Languages/en"); the file name is the language's code. An empty path is no file.
class LocalisationManager : public engine::Behaviour {
public:
    enum class AlphabetType { Latin = 0, Cyrilic = 1, ChineseGlyphs = 2 };

    struct LanguageDefinition {
        AlphabetType characterSet = AlphabetType::Latin;
        std::string languageCode;        // device language-and-region id that selects it exactly
        std::string defaultForLanguage;  // two-letter device language it is the fallback for
        std::string languageAsset;
    };

    static constexpr const char* defaultInsertTag = "[INSERT]";
    static constexpr const char* IDPrefix = "ID_";
    static constexpr const char* pluralPrefix = "PLURAL_";
    static constexpr const char* specialPrefix = "SPECIAL_";
    static constexpr const char* specialKeyDefault = "DEFAULT";
    static constexpr char openIDTag = '[';
    static constexpr char closeIDTag = ']';
    static constexpr const char* USE_SYSTEM_LANGUAGE = "SYSTEM_LANGUAGE";
    static constexpr const char* LANGUAGE_CODE_KEY = "LANGUAGE_CODE";
    static constexpr int maxRecursiveDepth = 3;

    // Lookups.
    static std::string GetLocalisedString(std::string_view key);
    static std::string GetLocalisedString(int maxDepth, std::string_view key);
    static std::string Process(std::string processString, int depthLeft);
    static std::string GetLocalisedString(std::string_view mainStringId, const std::vector<std::string>& toInsert);
    static std::string InsertValueString(std::string_view mainString, const std::vector<std::string>& toInsert);
    static std::string InsertValueString(std::string_view mainString, const std::vector<std::string>& splitInsertTag,
                                         const std::vector<std::string>& toInsert);
    static std::string InsertValueStringCustomTag(std::string_view mainString, std::string_view splitInsertTag,
                                                  const std::vector<std::string>& toInsert);
    static std::string GetPluralString(int value, std::string_view pluralID, bool includeValue = true,
                                       std::string_view format = "", std::string_view separator = "");
    static std::string GetPluralString(float value, std::string_view pluralID, bool includeValue = true,
                                       std::string_view format = "", std::string_view separator = "");
    static std::string GetSpecialString(std::string_view key, std::string_view value);
    static std::string GetPlaceString(int value);
    static std::string GetTimerString(engine::TimeSpan timeRemaining, int minSegments, int maxSegments,
                                      bool includeIcon);
    static std::string GetTimerIcon();
    static const std::string& GetCurrentLanguageCode();
    static const LanguageDefault& DefaultLanguage();
    static bool UsesSystemLanguage();

    // Loading and language choice. A file that cannot be read as a language file is logged and
    // changes nothing.
    static void LoadStrings(std::string_view jsonStrings);
    static void LoadStrings(std::string_view languageCode, const std::vector<StringPair>& strings);
    static void ChangeLanguage(std::string_view jsonLanguage);
    static void ChangeLanguage(std::string_view languageCode, const std::vector<StringPair>& strings);
    static void ChangeLanguage(const Language& languageDefinition);
    static std::vector<StringPair> GetStringFields(const Language& languageDefinition);
    static void LoadStringKeysAsStrings(std::string_view jsonStrings);
    static void ChangeString(std::string_view key, std::string newValue);
    static std::string GetLanguageAsset(std::string_view language, std::string_view languageCode);
    static std::string GetLanguageAsset(std::string_view languageCode);
    // The file's name without folder and extension: the language's code.
    static std::string AssetName(std::string_view asset);
    // Reads a language file's pairs; false (logged) when it is missing or not a language file.
    static bool ReadLanguageFile(std::string_view asset, std::vector<StringPair>& strings);
    // The same from the file's text, named `asset` in messages.
    static bool ReadLanguageText(std::string_view asset, std::string_view text, std::vector<StringPair>& strings);

    static LocalisationManager* GetInstance();

    // Save hooks.
    void OnLoad();
    void OnSave();

    // Raised with the new language code after every language change.
    static engine::Event<const std::string&> onLanguageChanged;

    void Awake() override;
    void OnDestroy() override;

    std::string globalStringsAsset;
    std::string defaultLanguageAsset;
    std::vector<LanguageDefinition> languages;

private:
    void LoadDeviceLanguage();
    void SubscribeSaveEvents();
    void UnsubscribeSaveEvents();
    static std::string SavedLanguageCode();
    static void StoreLanguageCode(const std::string& code);
};

}  // namespace zorvik
