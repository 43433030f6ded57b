/*
 * Holds the built-in table of default texts and the English language file to the same content. The
 * table is walked through its field visitor, and the file is parsed here directly, so the
 * comparison doesn't depend on how the manager loads strings. Fixed counts by key prefix and kind
 * of text reveal a lost or added entry, and have to be updated along with the table.
 */
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/io/JsonValue.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"
#include "ui/localisation/LanguageDefault.h"
#include "ui/localisation/LocalisationManager.h"

using zorvik::LocalisationManager;

namespace {

using LanguageDefaultTest = testing_support::EngineTest;

// An empty map stands for a file that can't be loaded or parsed, as well as for an empty list. A
// repeated key fails the test, and its later value is the one kept.
std::map<std::string, std::string> EnglishFile() {
    std::string text;
    engine::JsonValue root;
    std::map<std::string, std::string> texts;
    if (!engine::Resources::LoadText("Languages/en", text) || !engine::JsonValue::Parse(text, root)) return texts;
    const engine::JsonValue& list = root["list"];
    for (size_t i = 0; i < list.Size(); ++i) {
        const std::string& key = list.At(i)["key"].AsString();
        EXPECT_EQ(texts.count(key), 0u) << "repeated " << key;
        texts[key] = list.At(i)["value"].AsString();
    }
    return texts;
}

TEST_F(LanguageDefaultTest, TableHoldsEveryKeyWithItsKindOfText) {
    std::map<std::string, int> prefixes;
    int inserts = 0, references = 0, empty = 0, total = 0;
    const std::regex reference(R"(\[ID_[A-Za-z0-9_]+\])");
    zorvik::LanguageDefault().ForEachStringField([&](const std::string& key, const std::string& value) {
        // These two fields describe the table itself, so they stay out of the counts and are
        // checked by value below.
        if (key == "debugString" || key == "languageName") return;
        ++total;
        // Cuts after the first underscore, so ID_EMPTY_SLOT counts under ID_. A key without an
        // underscore would count under an empty prefix, because npos + 1 wraps to 0, and so break
        // the map comparison.
        ++prefixes[key.substr(0, key.find('_') + 1)];
        // The comparison adds 0 or 1, so this counts texts and not tags: a text with two tags adds
        // one.
        inserts += value.find("[INSERT]") != std::string::npos;
        references += std::regex_search(value, reference);
        empty += value.empty();
    });
    EXPECT_EQ(total, 676);
    EXPECT_EQ(prefixes, (std::map<std::string, int>{{"ID_", 646}, {"PLURAL_", 28}, {"SPECIAL_", 2}}));
    EXPECT_EQ(inserts, 114);
    EXPECT_EQ(references, 61);
    EXPECT_EQ(empty, 2);

    const zorvik::LanguageDefault table;
    EXPECT_EQ(table.debugString, "DEF_");
    EXPECT_EQ(table.languageName, "Default");
    // The doubled backslash means the text holds a backslash and the letter n, not a line break.
    EXPECT_EQ(table.ID_CALLOUT_LONG_RANGE, "<size=6>LONG</size>\\n<size=5>RANGE</size>");
    EXPECT_EQ(table.ID_EMPTY_SLOT, "");
    EXPECT_EQ(table.ID_BEAR_INTRO_01, "");
}

TEST_F(LanguageDefaultTest, EnglishFileGivesEveryKeyTheTableText) {
    const std::map<std::string, std::string> english = EnglishFile();
    ASSERT_FALSE(english.empty());
    LocalisationManager::DefaultLanguage().ForEachStringField([&](const std::string& key, const std::string& value) {
        if (key == "debugString" || key == "languageName") return;
        auto found = english.find(key);
        // A failed assertion returns from this one call of the lambda, before the missing entry
        // could be dereferenced.
        ASSERT_NE(found, english.end()) << key;
        EXPECT_EQ(found->second, value) << key;
        if (key != "ID_EMPTY_SLOT" && key != "ID_BEAR_INTRO_01") {
            EXPECT_FALSE(value.empty()) << key;
        }
    });

    // Keys other code composes, which the table lacks.
    LocalisationManager::ChangeLanguage("Languages/en");
    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_PROGRESS_COUNTER", {"3", "10"}), "3/10");
    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_OBJECTIVE_XP", {"25"}), "+25 XP");
    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_QUALITY_LEVEL_3"), "Ultra");
    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_en"), "English");
}

TEST_F(LanguageDefaultTest, EnglishReferencesNameKeysOfTheFile) {
    const std::map<std::string, std::string> english = EnglishFile();
    // The group captures the key without its brackets. [INSERT] is no reference, since the name
    // must begin with ID_.
    const std::regex reference(R"(\[(ID_[A-Za-z0-9_]+)\])");
    for (const auto& [key, value] : english)
        for (std::sregex_iterator it(value.begin(), value.end(), reference), end; it != end; ++it)
            EXPECT_EQ(english.count((*it)[1].str()), 1u) << key << " names " << (*it)[1].str();
}

}  // namespace
