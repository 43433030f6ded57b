/*
 * Keeps three tables of texts, plain, plural and special, chosen by key prefix on loading, and
 * answers lookups from them. Loading reads a JSON file into pairs, merges them over what is stored
 * and then expands the plural forms. Changing the language does the same and raises the change
 * event last. Plain lookups expand their references on each call, and the insertion helpers fill
 * the tags afterwards. The manager object supplies the list of language assets and ties the chosen
 * language to the save events.
 */
#include "ui/localisation/LocalisationManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/util/ToStringExtensions.h"
#include "engine/core/Statics.h"
#include "engine/io/Device.h"
#include "engine/io/Format.h"
#include "engine/io/JsonDocument.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "ui/localisation/LanguageDefault.h"

namespace zorvik {
namespace {

using Alphabet = LocalisationManager::AlphabetType;
const engine::EnumRegistration<Alphabet> alphabetNames{
    "LocalisationManager.AlphabetType",
    {{"Latin", Alphabet::Latin}, {"Cyrilic", Alphabet::Cyrilic}, {"ChineseGlyphs", Alphabet::ChineseGlyphs}}};

struct LocalisationState {
    std::unique_ptr<LanguageDefault> defaultLanguage;
    std::unordered_map<std::string, std::string> stringMap;
    // Form 0 serves values other than one and form 1 exactly one; an entry with a single form uses
    // it for both.
    std::unordered_map<std::string, std::vector<std::string>> pluralsMap;
    std::unordered_map<std::string, std::map<std::string, std::string, std::less<>>> specialMap;
    std::string currentLanguageCode;
    std::vector<std::string> defaultInsertTagArray{LocalisationManager::defaultInsertTag};
    engine::Ref<LocalisationManager> instance;
    // Decides what OnSave stores: the marker for following the device, or a fixed language code.
    bool useSystemLangage = true;
};

LocalisationState& S() {
    static LocalisationState state;
    return state;
}

// Assigning a fresh LocalisationState resets each of its fields, later additions included; the
// event is a static member outside that struct and has to be cleared on its own.
const engine::Statics::Registration reset{"LocalisationManager", [] {
                                              S() = LocalisationState{};
                                              LocalisationManager::onLanguageChanged.Clear();
                                          }};

const engine::ClassRegistration<LocalisationManager> registration{"LocalisationManager", [](auto&) {}};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Keeps empty parts, so positions hold for the plural forms and variant pairs: "a||b" gives "a",
// "" and "b", and an empty text gives one empty part.
std::vector<std::string> SplitOnBar(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

std::string IntegerText(int value, std::string_view format) { return ToStringExtensions::ToStringLookup(value, format); }

// The chosen form is a text whose insertion tag receives the number. Without includeValue the tag
// is replaced by an empty string, so it does not show, and the separator is dropped along with the
// number. An ID without forms gives the number followed by the ordinary lookup of the ID: 3 with
// PLURAL_X gives "3PLURAL_X" if that key has no plain text either.
std::string PluralOf(const std::vector<std::string>* forms, bool isOne, const std::string& valueText,
                     std::string_view pluralID, bool includeValue, std::string_view separator) {
    if (!forms) return valueText + LocalisationManager::GetLocalisedString(pluralID);
    if (forms->empty()) return std::string(pluralID);
    const std::string& form = isOne && forms->size() >= 2 ? (*forms)[1] : (*forms)[0];
    std::string inserted = includeValue ? valueText + std::string(separator) : std::string();
    return LocalisationManager::InsertValueString(form, {std::move(inserted)});
}

const std::vector<std::string>* FindForms(std::string_view pluralID) {
    auto found = S().pluralsMap.find(std::string(pluralID));
    return found == S().pluralsMap.end() ? nullptr : &found->second;
}

}  // namespace

engine::Event<const std::string&> LocalisationManager::onLanguageChanged;

// --- Lookups ---------------------------------------------------------------------------------------

std::string LocalisationManager::GetLocalisedString(std::string_view key) {
    if (key.empty()) return {};
    return GetLocalisedString(maxRecursiveDepth, key);
}

// A key without a stored text stands for itself, so a literal may be passed where a key is
// expected. maxDepth is how many levels of references are followed; 0 returns the stored text with
// its brackets untouched.
std::string LocalisationManager::GetLocalisedString(int maxDepth, std::string_view key) {
    auto found = S().stringMap.find(std::string(key));
    return Process(found == S().stringMap.end() ? std::string(key) : found->second, maxDepth);
}

namespace {
// Expands the references of one lookup in a single pass over each text. Each key is expanded once
// per depth and reused; every text built is cut at `maxLength`, and the texts built along the way
// share one budget, so the work stays linear in the size of the language texts and of the result.
class ReferenceExpander {
public:
    static constexpr size_t maxLength = 16 * 1024;
    static constexpr size_t budget = 1u << 20;

    std::string Run(std::string_view text, int depthLeft) {
        std::string out;
        Expand(text, depthLeft, out, true);
        if (capped)
            engine::Log::Warning("Localisation: a text expands to more than " + std::to_string(maxLength) +
                                 " bytes and is cut there: " + engine::Format::TruncateUtf8(text, 80));
        return out;
    }

private:
    // Only nested texts are charged to the budget. The top text is already held to maxLength, and
    // leaving it out lets its own words still be copied after the nested texts have used the
    // budget up.
    void Append(std::string& out, std::string_view part, bool top) {
        const size_t room = maxLength - std::min(maxLength, out.size());
        size_t added = part.size();
        if (part.size() > room) {
            capped = true;
            const std::string fitting = engine::Format::TruncateUtf8(part, room);
            out += fitting;
            added = fitting.size();
        } else {
            out.append(part);
        }
        if (!top && (produced += added) > budget) exhausted = capped = true;
    }

    const std::string& Lookup(std::string_view key, int depthLeft) {
        // The depth is part of the cache key because the same text expands differently at
        // different depths: with one level left a reference in it is resolved, with none it stays
        // in brackets.
        std::string id = std::to_string(depthLeft) + '|';
        id += key;
        if (auto done = expanded.find(id); done != expanded.end()) return done->second;
        std::string result;
        auto found = S().stringMap.find(std::string(key));
        Expand(found == S().stringMap.end() ? key : std::string_view(found->second), depthLeft, result, false);
        return expanded.emplace(std::move(id), std::move(result)).first->second;
    }

    // "[piece]" with "ID_" in the piece becomes the piece's text one level down; a piece is what
    // lies between two of '[' and ']', so "[[ID_A]]" keeps its outer brackets.
    void Expand(std::string_view text, int depthLeft, std::string& out, bool top) {
        // Reaching depth 0 is what ends a text that refers to itself. With ID_A stored as
        // "x[ID_A]" and depth 3, the lookups run at depths 2, 1 and 0 and the result is
        // "xxxx[ID_A]".
        if (depthLeft == 0 || text.find(LocalisationManager::openIDTag) == std::string_view::npos) {
            Append(out, text, top);
            return;
        }
        size_t at = 0;
        while (at < text.size() && out.size() < maxLength && (top || !exhausted)) {
            const size_t open = text.find(LocalisationManager::openIDTag, at);
            if (open == std::string_view::npos) break;
            const size_t close = text.find_first_of("[]", open + 1);
            if (close == std::string_view::npos) break;
            // Another '[' came before any ']', so the first one is plain text: "[a[ID_B]" copies
            // "[a" and starts again at the second bracket.
            if (text[close] == LocalisationManager::openIDTag) {
                Append(out, text.substr(at, close - at), top);
                at = close;
                continue;
            }
            const std::string_view piece = text.substr(open + 1, close - open - 1);
            // Pieces such as [INSERT] keep their brackets, because the insertion step that runs
            // after expansion searches for the whole tag.
            if (piece.find(LocalisationManager::IDPrefix) == std::string_view::npos) {
                Append(out, text.substr(at, close + 1 - at), top);
            } else {
                Append(out, text.substr(at, open - at), top);
                Append(out, Lookup(piece, depthLeft - 1), top);
            }
            at = close + 1;
        }
        if (at < text.size() && out.size() < maxLength && (top || !exhausted)) Append(out, text.substr(at), top);
    }

    std::unordered_map<std::string, std::string> expanded;
    size_t produced = 0;
    bool capped = false;
    bool exhausted = false;
};
}  // namespace

std::string LocalisationManager::Process(std::string processString, int depthLeft) {
    if (depthLeft == 0 || processString.find(openIDTag) == std::string::npos) return processString;
    ReferenceExpander expander;
    return expander.Run(processString, depthLeft);
}

std::string LocalisationManager::GetLocalisedString(std::string_view mainStringId,
                                                    const std::vector<std::string>& toInsert) {
    return InsertValueString(GetLocalisedString(mainStringId), toInsert);
}

// A single value goes into every tag; two or more go into the tags in turn. So "[INSERT]/[INSERT]"
// gives "3/3" with {"3"} and "3/5" with {"3", "5"}.
std::string LocalisationManager::InsertValueString(std::string_view mainString,
                                                   const std::vector<std::string>& toInsert) {
    if (toInsert.size() == 1) return engine::Format::ReplaceAll(mainString, defaultInsertTag, toInsert[0]);
    return InsertValueString(mainString, S().defaultInsertTagArray, toInsert);
}

std::string LocalisationManager::InsertValueString(std::string_view mainString,
                                                   const std::vector<std::string>& splitInsertTag,
                                                   const std::vector<std::string>& toInsert) {
    if (toInsert.size() < 2) return engine::Format::ReplaceAll(mainString, defaultInsertTag, "");
    std::string result;
    size_t part = 0;
    size_t at = 0;
    while (true) {
        // The earliest separator from here; on a tie the one listed first.
        size_t next = std::string_view::npos;
        size_t length = 0;
        for (const std::string& tag : splitInsertTag) {
            // An empty tag would match at `at` with length 0, and the loop would never move
            // forward.
            if (tag.empty()) continue;
            const size_t found = mainString.find(tag, at);
            if (found < next) {
                next = found;
                length = tag.size();
            }
        }
        if (next == std::string_view::npos) {
            result.append(mainString.substr(at));
            return result;
        }
        result.append(mainString.substr(at, next - at));
        // When there are more tags than values, the last value fills the remaining ones: three
        // tags with {"a", "b"} receive a, b and b.
        result.append(toInsert[std::min(part, toInsert.size() - 1)]);
        ++part;
        at = next + length;
    }
}

std::string LocalisationManager::InsertValueStringCustomTag(std::string_view mainString,
                                                            std::string_view splitInsertTag,
                                                            const std::vector<std::string>& toInsert) {
    if (toInsert.size() == 1) return engine::Format::ReplaceAll(mainString, splitInsertTag, toInsert[0]);
    return InsertValueString(mainString, {std::string(splitInsertTag)}, toInsert);
}

std::string LocalisationManager::GetPluralString(int value, std::string_view pluralID, bool includeValue,
                                                 std::string_view format, std::string_view separator) {
    return PluralOf(FindForms(pluralID), value == 1, IntegerText(value, format), pluralID, includeValue,
                    separator);
}

// The singular is chosen from the number itself, not from its text, so 1.04 takes form 0 even when
// the format shows it as 1.
std::string LocalisationManager::GetPluralString(float value, std::string_view pluralID, bool includeValue,
                                                 std::string_view format, std::string_view separator) {
    return PluralOf(FindForms(pluralID), value == 1.0f, engine::Format::Number(value, format), pluralID,
                    includeValue, separator);
}

// With variants "1" and "11", the value "21" misses as "21" and matches as "1", while "111"
// matches "11" before "1" is tried. An unknown key returns the key; a value with no matching
// variant takes the DEFAULT text, or stands for itself if there is none. Texts come back as
// stored: references in them are not expanded.
std::string LocalisationManager::GetSpecialString(std::string_view key, std::string_view value) {
    auto entry = S().specialMap.find(std::string(key));
    if (entry == S().specialMap.end()) return std::string(key);
    const auto& variants = entry->second;
    // The longest suffix of the value that names a variant.
    for (std::string_view candidate = value; !candidate.empty(); candidate.remove_prefix(1)) {
        auto found = variants.find(candidate);
        if (found != variants.end()) return found->second;
    }
    auto fallback = variants.find(std::string_view(specialKeyDefault));
    return fallback != variants.end() ? fallback->second : std::string(value);
}

// The number selects the variant by its ending and is then put into it: given
// "1|[INSERT]st|DEFAULT|[INSERT]th", 21 becomes "21st" and 24 becomes "24th".
std::string LocalisationManager::GetPlaceString(int value) {
    const std::string text = IntegerText(value, "");
    return InsertValueString(GetSpecialString("SPECIAL_PLACE", text), {text});
}

std::string LocalisationManager::GetTimerString(engine::TimeSpan timeRemaining, int minSegments, int maxSegments,
                                                bool includeIcon) {
    const int days = std::max(0, timeRemaining.Days());
    const int hours = std::max(0, timeRemaining.Hours());
    const int minutes = std::max(0, timeRemaining.Minutes());
    const int seconds = std::max(0, timeRemaining.Seconds());

    // Units 1 weeks to 5 seconds; one present unit (or none) reads in long words, more in short ones.
    const int dayPart = days < 8 ? days : days % 7;
    const bool present[6] = {false, days >= 8, dayPart >= 1, hours >= 1, minutes >= 1, seconds >= 1};
    int first = 0;
    int last = 0;
    for (int unit = 1; unit <= 5; ++unit) {
        if (!present[unit]) continue;
        if (first == 0) first = unit;
        last = unit;
    }
    // The wording follows the units present in the time, not those written: 1 day and 5 seconds
    // with minSegments and maxSegments both 1 shows only the day, yet in its short form.
    const bool longKeys = last - first == 0;
    static const char* const longKey[6] = {"", "PLURAL_TIMER_WEEK", "PLURAL_TIMER_DAY", "PLURAL_TIMER_HOUR",
                                           "PLURAL_TIMER_MINUTE", "PLURAL_TIMER_SECOND"};
    static const char* const shortKey[6] = {"", "PLURAL_TIMER_WEEK_SHORT", "PLURAL_TIMER_DAY_SHORT",
                                            "PLURAL_TIMER_HOUR_SHORT", "PLURAL_TIMER_MINUTE_SHORT",
                                            "PLURAL_TIMER_SECOND_SHORT"};

    std::string text;
    int written = 0;
    auto write = [&](int unit, int amount) {
        if (written > 0) text += ' ';
        text += GetPluralString(amount, longKeys ? longKey[unit] : shortKey[unit], true, "", "");
        ++written;
    };

    int dayValue = days;
    // Weeks appear from 8 days up, so 7 days stay as days while 10 days split into 1 week and 3
    // days. A minimum of five segments needs every unit and so forces the weeks in.
    if (minSegments >= 5 || days >= 8) {
        write(1, days / 7);
        dayValue = days % 7;
    }
    // Each later unit: written while there is room and it is not zero, or while the minimum asks;
    // the first unit left out after a written one ends the countdown.
    const int values[6] = {0, 0, dayValue, hours, minutes, seconds};
    for (int unit = 2; unit <= 5; ++unit) {
        // With minSegments 2, zeros are let in from the minutes on, so 5 seconds read as 0 minutes
        // and 5 seconds. With minSegments 1, a time of 1 hour, 0 minutes and 5 seconds stops after
        // the hour.
        const int minimumFor = 6 - unit;  // days 4, hours 3, minutes 2, seconds 1
        const bool wanted = (written < maxSegments && values[unit] > 0) ||
                            (minSegments >= minimumFor && written < minSegments);
        if (wanted) {
            write(unit, values[unit]);
        } else if (written > 0) {
            break;
        }
    }

    if (!includeIcon) return text;
    const int64_t totalSeconds = timeRemaining.Ticks() / engine::TimeSpan::TicksPerSecond;
    // While time is left the frame cycles through 0 to 3 and steps up as the seconds fall: 10
    // seconds give 1, 9 give 2, 8 give 3 and 7 give 0.
    const int64_t frame = 3 - totalSeconds % 4;
    return InsertValueString(GetSpecialString("SPECIAL_ICON_TIMER_QUARTER", std::to_string(frame)), {text});
}

std::string LocalisationManager::GetTimerIcon() {
    const int64_t realSeconds = static_cast<int64_t>(engine::Time::RealTime());
    return GetSpecialString("SPECIAL_ICON_TIMER_QUARTER", std::to_string(3 - realSeconds % 4));
}

// Empty until a language has been set. The reference leads to the live value, so a caller that
// needs the code from before a change must copy it.
const std::string& LocalisationManager::GetCurrentLanguageCode() { return S().currentLanguageCode; }

const LanguageDefault& LocalisationManager::DefaultLanguage() {
    if (!S().defaultLanguage) S().defaultLanguage = std::make_unique<LanguageDefault>();
    return *S().defaultLanguage;
}

bool LocalisationManager::UsesSystemLanguage() { return S().useSystemLangage; }

// --- Loading ---------------------------------------------------------------------------------------

std::string LocalisationManager::AssetName(std::string_view asset) {
    const size_t slash = asset.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? asset : asset.substr(slash + 1);
    // The folder is already cut off, so a dot in a folder name is not taken for the extension;
    // "Languages/en.json" gives "en". A leading dot starts no extension: ".json" stays whole.
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

bool LocalisationManager::ReadLanguageFile(std::string_view asset, std::vector<StringPair>& strings) {
    if (asset.empty()) return false;
    std::string text;
    if (!engine::Resources::LoadText(asset, text)) return false;
    return ReadLanguageText(asset, text, strings);
}

namespace {
std::string LanguageFileName(std::string_view asset) { return "Language file " + std::string(asset); }

// A pair in any shape other than the writer's: one pass over its members, a repeated key keeping
// its last value. False (logged) when it lacks a text key or value.
bool ReadOddPair(std::string_view asset, engine::JsonNode pair, size_t i, std::vector<StringPair>& pairs) {
    engine::JsonNode key, value;
    for (engine::JsonNode member = pair.IsObject() ? pair.First() : engine::JsonNode(); member.Exists();
         member = member.Following()) {
        const std::string_view name = member.Key();
        engine::JsonNode* slot = name == "key" ? &key : name == "value" ? &value : nullptr;
        if (!slot) continue;
        if (slot->Exists())
            engine::Log::Warning(LanguageFileName(asset) + ": pair " + std::to_string(i) + " gives \"" +
                                 std::string(name) + "\" more than once; the last one counts.");
        *slot = member;
    }
    if (!key.IsString() || key.AsString().empty() || !value.IsString()) {
        engine::Log::Error(LanguageFileName(asset) + ": pair " + std::to_string(i) +
                           " lacks a text \"key\" or \"value\"; the texts stay as they were.");
        return false;
    }
    pairs.emplace_back(std::string(key.AsString()), std::string(value.AsString()));
    return true;
}
}  // namespace

// Flattened: making the texts is most of the read, and in a file this size the compiler would
// otherwise leave the string building out of line.
[[gnu::flatten]] bool LocalisationManager::ReadLanguageText(std::string_view asset, std::string_view text, std::vector<StringPair>& strings) {
    // Read in place: the pairs are made straight from the parsed text.
    engine::JsonDocument document;
    if (!document.Parse(text)) {
        engine::Log::Error(LanguageFileName(asset) + " is not valid JSON; the texts stay as they were.");
        return false;
    }
    const engine::JsonNode root = document.Root();
    const engine::JsonNode list = root.IsObject() ? root.Find("list") : engine::JsonNode();
    if (!list.IsArray()) {
        engine::Log::Error(LanguageFileName(asset) + " has no \"list\" of pairs; the texts stay as they were.");
        return false;
    }
    // Pairs are gathered in a local vector and handed over only after the last one has been read.
    // One unusable pair rejects the whole file, and the caller's vector is then left untouched.
    std::vector<StringPair> pairs;
    pairs.reserve(list.Size());
    size_t i = 0;
    for (engine::JsonNode pair = list.First(); pair.Exists(); pair = pair.Following(), ++i) {
        // Pairs as the writer leaves them, {"key":…,"value":…}, are read straight off the document.
        std::string_view names[2], texts[2];
        if (pair.StringMembers(2, names, texts) && names[0] == "key" && names[1] == "value" && !texts[0].empty()) {
            pairs.emplace_back(std::string(texts[0]), std::string(texts[1]));
        } else if (!ReadOddPair(asset, pair, i, pairs)) {
            return false;
        }
    }
    strings = std::move(pairs);
    return true;
}

// Adds the file's texts without changing the language: the code stays and no event is raised.
void LocalisationManager::LoadStrings(std::string_view jsonStrings) {
    std::vector<StringPair> strings;
    if (ReadLanguageFile(jsonStrings, strings)) LoadStrings(AssetName(jsonStrings), strings);
}

// The key's prefix picks the table. Pairs are merged over what is stored, so a key the new
// language lacks keeps the text of the global file or of the language before it.
void LocalisationManager::LoadStrings(std::string_view languageCode, const std::vector<StringPair>& strings) {
    LocalisationState& s = S();
    for (const StringPair& pair : strings) {
        if (StartsWith(pair.key, pluralPrefix)) {
            s.pluralsMap[pair.key] = SplitOnBar(pair.value);
        } else if (StartsWith(pair.key, specialPrefix)) {
            const std::vector<std::string> parts = SplitOnBar(pair.value);
            auto& variants = s.specialMap[pair.key];
            // Without this, emplace below would keep the variants of the previously loaded
            // language.
            variants.clear();
            // Parts alternate between sub-key and text: "1|st|2|nd" maps "1" to "st" and "2" to
            // "nd". A last part without a partner is ignored.
            for (size_t i = 0; i + 1 < parts.size(); i += 2) {
                // A repeated sub-key keeps its first text.
                if (!variants.emplace(parts[i], parts[i + 1]).second)
                    engine::Log::Warning("Language " + std::string(languageCode) + ": " + pair.key +
                                         " repeats the variant " + parts[i] + "; the first one is kept.");
            }
        } else {
            s.stringMap[pair.key] = pair.value;
        }
    }
    // Plural forms may name keys or hold references: expanded once, here. All of them together get a
    // bounded amount of text, so a file of many forms that each expand to the cap stays small.
    constexpr size_t pluralBudget = 4u << 20;
    size_t used = 0;
    bool overBudget = false;
    // Must run after the loop above, so that a form can refer to a text that comes later in the
    // file. The walk covers the whole of pluralsMap, forms from earlier loads included.
    for (auto& entry : s.pluralsMap) {
        for (std::string& form : entry.second) {
            if (used > pluralBudget) {
                overBudget = true;
                break;
            }
            form = GetLocalisedString(form);
            used += form.size();
        }
    }
    if (overBudget)
        engine::Log::Warning("Language " + std::string(languageCode) + ": the plural forms expand to more than " +
                             std::to_string(pluralBudget) + " bytes; the rest are kept as written.");
}

// The file is read before anything changes, so an unreadable one leaves the current language, its
// texts and the system flag as they were.
void LocalisationManager::ChangeLanguage(std::string_view jsonLanguage) {
    std::vector<StringPair> strings;
    if (ReadLanguageFile(jsonLanguage, strings)) ChangeLanguage(AssetName(jsonLanguage), strings);
}

void LocalisationManager::ChangeLanguage(std::string_view languageCode, const std::vector<StringPair>& strings) {
    // A language picked by hand counts as following the device when its code equals the device's
    // locale id; OnSave then stores the marker, not the code.
    S().useSystemLangage = engine::Device::LocaleId() == languageCode;
    S().currentLanguageCode = std::string(languageCode);
    LoadStrings(languageCode, strings);
    // Raised last, so that subscribers who look up texts in their handler get those of the new
    // language.
    if (onLanguageChanged.HasSubscribers()) onLanguageChanged.Raise(S().currentLanguageCode);
}

void LocalisationManager::ChangeLanguage(const Language& languageDefinition) {
    ChangeLanguage(languageDefinition.debugString, GetStringFields(languageDefinition));
}

std::vector<StringPair> LocalisationManager::GetStringFields(const Language& languageDefinition) {
    std::vector<StringPair> fields;
    languageDefinition.ForEachStringField(
        [&fields](const std::string& key, const std::string& value) { fields.emplace_back(key, value); });
    return fields;
}

// Makes each plain text show its own key. The current language code stays and no event is raised,
// so a text already on screen changes only when it is looked up again.
void LocalisationManager::LoadStringKeysAsStrings(std::string_view jsonStrings) {
    std::vector<StringPair> strings;
    if (!ReadLanguageFile(jsonStrings, strings)) return;
    for (StringPair& pair : strings) pair.value = pair.key;
    LoadStrings("keys", strings);
}

// Writes to the plain table whatever the key's prefix is. Plural forms were expanded when they
// were loaded, so those that referred to this key keep the old text.
void LocalisationManager::ChangeString(std::string_view key, std::string newValue) {
    S().stringMap[std::string(key)] = std::move(newValue);
}

// An exact languageCode match wins at once. Otherwise the last definition whose defaultForLanguage
// fits is used, and defaultLanguageAsset if none does: for "en" and "en-GB" with no en-GB entry,
// the definition marked as default for "en" is taken.
std::string LocalisationManager::GetLanguageAsset(std::string_view language, std::string_view languageCode) {
    LocalisationManager* manager = GetInstance();
    if (!manager) return {};
    std::string candidate = manager->defaultLanguageAsset;
    for (const LanguageDefinition& definition : manager->languages) {
        if (definition.languageCode == languageCode) return definition.languageAsset;
        if (definition.defaultForLanguage == language) candidate = definition.languageAsset;
    }
    return candidate;
}

// Finds the asset by its file name, not by the definition's languageCode, because the file name is
// what ChangeLanguage records and OnSave stores.
std::string LocalisationManager::GetLanguageAsset(std::string_view languageCode) {
    LocalisationManager* manager = GetInstance();
    if (!manager) return {};
    for (const LanguageDefinition& definition : manager->languages)
        if (!definition.languageAsset.empty() && AssetName(definition.languageAsset) == languageCode)
            return definition.languageAsset;
    return {};
}

LocalisationManager* LocalisationManager::GetInstance() { return S().instance.Get(); }

// --- Component ---------------------------------------------------------------------------------------

void LocalisationManager::Awake() {
    // Has to come first: OnLoad looks for the language asset through GetInstance and would get an
    // empty path without it.
    S().instance = this;
    // Loaded before the language, so that the language's texts replace global ones with the same
    // key.
    LoadStrings(globalStringsAsset);
    OnLoad();
    SubscribeSaveEvents();
}

void LocalisationManager::OnDestroy() {
    UnsubscribeSaveEvents();
    // Another manager may have registered itself since; its reference is left alone.
    if (S().instance.Get() == this) S().instance.Reset();
}

// Runs from Awake and again on onPostLoad. A saved code that no listed asset matches falls back to
// the device's language.
void LocalisationManager::OnLoad() {
    const std::string code = SavedLanguageCode();
    if (code != USE_SYSTEM_LANGUAGE) {
        const std::string asset = GetLanguageAsset(code);
        if (!asset.empty()) {
            ChangeLanguage(asset);
            return;
        }
    }
    LoadDeviceLanguage();
}

// The marker is stored instead of the code so that the next load asks the device again and follows
// a changed device language.
void LocalisationManager::OnSave() {
    StoreLanguageCode(S().useSystemLangage ? std::string(USE_SYSTEM_LANGUAGE) : S().currentLanguageCode);
}

void LocalisationManager::LoadDeviceLanguage() {
    ChangeLanguage(GetLanguageAsset(engine::Device::Language(), engine::Device::LocaleId()));
    // ChangeLanguage has just compared the file's code with the locale id, and these differ when,
    // say, "en" serves "en-US"; the flag is therefore set afterwards.
    S().useSystemLangage = true;
}

std::string LocalisationManager::SavedLanguageCode() {
    // With no saved choice the device's language is followed.
    if (!GlobalDataManager::ContainsKey(LANGUAGE_CODE_KEY)) return USE_SYSTEM_LANGUAGE;
    return GlobalDataManager::GetString(LANGUAGE_CODE_KEY, "");
}

void LocalisationManager::StoreLanguageCode(const std::string& code) {
    GlobalDataManager::SetString(LANGUAGE_CODE_KEY, code);
}

// Released again when the manager is destroyed, so a save event never reaches a dead manager.
void LocalisationManager::SubscribeSaveEvents() {
    LoadSaveManager::onPostLoad.Add(this, &LocalisationManager::OnLoad);
    LoadSaveManager::onPreSave.Add(this, &LocalisationManager::OnSave);
}

void LocalisationManager::UnsubscribeSaveEvents() {
    LoadSaveManager::onPostLoad.Remove(this, &LocalisationManager::OnLoad);
    LoadSaveManager::onPreSave.Remove(this, &LocalisationManager::OnSave);
}

}  // namespace zorvik
