/*
 * Covers text look-up, tag insertion, plurals, places, countdowns, language files, and the
 * component that chooses and saves a language. The strings are reached through static calls and
 * stay loaded until a later load overlays them, so each test loads what it needs after the
 * fixture's set-up. Some tests read the shipped English file; others write small files into a
 * content folder of their own, which replaces the shipped one until TearDown. The component tests
 * extend the same fixture and steer the manager through device settings and save events.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "engine/io/Device.h"
#include "engine/io/Format.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "ui/localisation/LanguageDefault.h"
#include "ui/localisation/LocalisationManager.h"

using zorvik::LocalisationManager;
using zorvik::StringPair;

namespace {

constexpr const char* kEnglish = "Languages/en";
// Tags that references in the English file expand to. They are compared character by character,
// attributes included.
const std::string kCoin = "<sprite=\"InlineIcons01\" name=\"Coin\">";
const std::string kMedal = "<sprite=\"Medal01\" name=\"Medal01\">";

class LocalisationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Read before a test can redirect it, so that TearDown has the shipped folder to go back
        // to.
        contentPath = engine::Paths::ContentPath();
    }
    void TearDown() override {
        engine::Paths::SetContentPath(contentPath);  // the content folder outlives the engine reset
        EngineTest::TearDown();
    }

    static void LoadEnglish() { LocalisationManager::ChangeLanguage(kEnglish); }

    // Language files of a test live in a content folder of their own.
    void WriteLanguage(const std::string& name, const std::string& text) {
        // From the first call on, language paths resolve in the test's own folder, so shipped
        // files such as Languages/en are out of reach for the rest of the test. Later calls add
        // files or overwrite those of the same name.
        const std::filesystem::path content = std::filesystem::path(DataDir()) / "content";
        std::filesystem::create_directories(content / "data" / "Languages");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read.
        std::ofstream(content / "data" / "Languages" / (name + ".json")) << text;
        engine::Paths::SetContentPath(content.string());
    }

    // Joins the pairs without escaping, so keys and values must hold no quotes or backslashes. One
    // pair ID_X, us gives {"list":[{"key":"ID_X","value":"us"}]}.
    static std::string File(const std::vector<StringPair>& pairs) {
        std::string text = "{\"list\":[";
        for (size_t i = 0; i < pairs.size(); ++i)
            text += (i ? "," : "") + std::string("{\"key\":\"") + pairs[i].key + "\",\"value\":\"" + pairs[i].value + "\"}";
        return text + "]}";
    }

    // Records the code sent with each change, in order. Changes made before this call are not
    // counted, so its place in a test matters.
    void CountChanges() {
        LocalisationManager::onLanguageChanged.Add(nullptr, [this](const std::string& code) { changes.push_back(code); });
    }

    std::vector<std::string> changes;
    std::string contentPath;
};

TEST_F(LocalisationTest, ReferencesExpandUpToThreeLevels) {
    LoadEnglish();
    // Each text names one that is stored after it, so the references have to be expanded at
    // look-up and not when the string is set. From ID_T1 the three levels reach ID_T4, giving 1234
    // and an untouched tag; from ID_T3 two levels are enough, giving 345.
    LocalisationManager::ChangeString("ID_T1", "1[ID_T2]");
    LocalisationManager::ChangeString("ID_T2", "2[ID_T3]");
    LocalisationManager::ChangeString("ID_T3", "3[ID_T4]");
    LocalisationManager::ChangeString("ID_T4", "4[ID_T5]");
    LocalisationManager::ChangeString("ID_T5", "5");
    struct Case {
        const char* key;
        std::string text;
    } cases[] = {
        {"ID_CASE_TRAINING", "Training Case"},
        {"ID_NO_REWARD_ADS_AVAILABLE", LocalisationManager::GetLocalisedString("ID_CASE_NO_AD_HELP")},
        {"ID_ONE_TIME_OFFER_SUB_TEXT_CALL_TO_ACTION_03", "Buy Now!"},
        {"ID_ITEM_DESCRIPTION_MP5_ELITE", "What shoots bullets faster than a SMG? Two SMG's!"},
        {"ID_ICON_VALUE_HEADING_CURRENCYCOINS", kCoin + "Coins"},
        {"ID_MEDAL_COUNTER", kMedal + "[INSERT]/[INSERT]"},  // insertion tags stay for the caller
        {"ID_T3", "345"},
        {"ID_T1", "1234[ID_T5]"},  // the fourth reference is kept as written
        {"ID_NOT_IN_ANY_FILE", "ID_NOT_IN_ANY_FILE"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalisationManager::GetLocalisedString(c.key), c.text) << c.key;

    // A reference to an unknown key becomes the bare key, without brackets. Bracketed words that
    // don't begin with ID_ are left as they are.
    LocalisationManager::ChangeString("ID_TWO", "[ID_HUD_SCORE] and [ID_HUD_COMBO], [ID_MISSING] [INSERT] [word]");
    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_TWO"), "Score and Combo, ID_MISSING [INSERT] [word]");
}

TEST_F(LocalisationTest, ReferencesThatMultiplyStayCheapAndAreCut) {
    // Each level references the next forty times: expanded naively, one look-up would build
    // 64,000 copies of the last text.
    auto forty = [](const std::string& key) {
        std::string text;
        for (int i = 0; i < 40; ++i) text += "[" + key + "]";
        return text;
    };
    // Three levels of forty make 40 x 40 x 40 = 64,000 copies of a 202-byte text, almost 13 MB.
    // The text ends in a two-byte character, so a cut by bytes alone could split it.
    std::vector<StringPair> file = {{"ID_A", forty("ID_B")}, {"ID_B", forty("ID_C")}, {"ID_C", forty("ID_D")},
                                    {"ID_D", std::string(200, 'x') + "\xC3\xA9"}};
    // Plural forms are expanded during loading. With 20,000 entries of two forms each, a limit for
    // each form would still allow a huge total, so the forms have to share one budget.
    for (int i = 0; i < 20000; ++i) file.emplace_back("PLURAL_" + std::to_string(i), "[ID_A]|[ID_A]");
    // The timed part spans the load, where plural forms are expanded, and the look-up, where ID_A
    // is.
    const auto start = std::chrono::steady_clock::now();
    LocalisationManager::LoadStrings("hostile", file);
    const std::string text = LocalisationManager::GetLocalisedString("ID_A");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_LT(seconds, 2.0);
    EXPECT_LE(text.size(), 16u * 1024);
    // Together with the upper bound this shows that the text is cut close to the limit of 16,384
    // bytes and not dropped or cut early.
    EXPECT_GT(text.size(), 15u * 1024);
    EXPECT_EQ(text.find('['), std::string::npos);
    // Truncating the text to its own length must change nothing, and its last byte must be an x or
    // the second byte of the two-byte character. Ending on the first byte, C3, would mean a split
    // character.
    EXPECT_TRUE(engine::Format::TruncateUtf8(text, text.size()) == text && (text.back() == 'x' || text.back() == '\xA9'))
        << "cut at a character boundary";
    EXPECT_TRUE(Logged("expands to more than 16384 bytes", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("the plural forms expand to more than", engine::LogLevel::Warning));
    int unexpanded = 0;
    // A count of 3 takes the first form, which reads [ID_A] just when that entry was left
    // unexpanded.
    for (int i = 0; i < 20000; ++i)
        unexpanded += LocalisationManager::GetPluralString(3, "PLURAL_" + std::to_string(i)) == "[ID_A]" ? 1 : 0;
    EXPECT_GT(unexpanded, 19000) << "forms over the budget stay as written";
}

// Tags are filled from left to right. When the values run out the last one repeats, so 1 and 2 in
// three tags give 1-2-2. Surplus values are ignored, and with no values the tags are removed.
TEST_F(LocalisationTest, InsertionFillsTagsInOrder) {
    LoadEnglish();
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        V values;
        std::string result;
    } cases[] = {
        {"a[INSERT]b[INSERT]", {"1"}, "a1b1"},
        {"[INSERT]-[INSERT]-[INSERT]", {"1", "2"}, "1-2-2"},
        {"x[INSERT]y", {"1", "2", "3"}, "x1y"},
        {"x[INSERT]y[INSERT]", {}, "xy"},
        {"[INSERT]", {"", ""}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalisationManager::InsertValueString(c.text, c.values), c.result) << c.text;

    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_MEDAL_COUNTER", {"3", "9"}), kMedal + "3/9");
    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_REVIVE", {"Tarlo"}), "Revive Tarlo");
    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_SURVIVAL_MISSION_TEXT", {"4"}), "Mission 4/4");

    // A custom tag with one value replaces the tag; with fewer than two it removes "[INSERT]" only.
    EXPECT_EQ(LocalisationManager::InsertValueStringCustomTag("{n} of {n}", "{n}", {"7"}), "7 of 7");
    EXPECT_EQ(LocalisationManager::InsertValueStringCustomTag("{n}/{n}", "{n}", {"1", "2"}), "1/2");
    EXPECT_EQ(LocalisationManager::InsertValueStringCustomTag("{n}[INSERT]", "{n}", {}), "{n}");
}

// A bar splits a plural text into forms, the first for general use and the second for a count of
// one, so 0 and 2 both read Coins. The format shapes the number alone: #,##0 turns 1500 into 1,500
// and leaves 150 as it is. An unknown key comes back with the number directly before it, without
// the separator.
TEST_F(LocalisationTest, PluralChoosesFormOneOnlyForExactlyOne) {
    LoadEnglish();
    struct Case {
        int value;
        const char* key;
        bool includeValue;
        const char* format;
        std::string result;
    } cases[] = {
        {1, "PLURAL_CURRENCYCOINS", true, "", "1 Coin"},
        {0, "PLURAL_CURRENCYCOINS", true, "", "0 Coins"},
        {2, "PLURAL_CURRENCYCOINS", true, "", "2 Coins"},
        {1, "PLURAL_CURRENCYCOINS", false, "", "Coin"},
        {1500, "PLURAL_CURRENCYCOINS", true, "#,##0", "1,500 Coins"},
        {150, "PLURAL_CURRENCYCOINS", true, "#,##0", "150 Coins"},
        {1, "PLURAL_ZORVIK", true, "", "1 Zorvik"},  // a single form serves a count of one too
        {1, "PLURAL_ICON_SHORT_CURRENCYCOINS", true, "", "<nobr>" + kCoin + "1 Coin</nobr>"},
        {5, "PLURAL_NOT_IN_ANY_FILE", true, "", "5PLURAL_NOT_IN_ANY_FILE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalisationManager::GetPluralString(c.value, c.key, c.includeValue, c.format, " "), c.result)
            << c.key << " " << c.value;

    // The overload for fractions also wants exactly one: 1.0 is written as 1 and takes day, while
    // 1.5 takes days. The empty separator joins number and word.
    EXPECT_EQ(LocalisationManager::GetPluralString(1.0f, "PLURAL_DAY", true, "", ""), "1day");
    EXPECT_EQ(LocalisationManager::GetPluralString(1.5f, "PLURAL_DAY", true, "", ""), "1.5days");
}

// The ending is chosen by the tail of the number, and a longer match wins. 111 ends in 11 and
// takes th before its last digit could give st, while 101 matches on the 1 alone and takes st.
// Numbers without a match, such as 0 and 4, take the default ending.
TEST_F(LocalisationTest, PlacesTakeTheLongestMatchingEnding) {
    LoadEnglish();
    struct Case {
        int value;
        const char* result;
    } cases[] = {
        {1, "1<sup>st</sup>"},     {2, "2<sup>nd</sup>"},     {3, "3<sup>rd</sup>"},   {4, "4<sup>th</sup>"},
        {11, "11<sup>th</sup>"},   {12, "12<sup>th</sup>"},   {13, "13<sup>th</sup>"}, {21, "21<sup>st</sup>"},
        {22, "22<sup>nd</sup>"},   {111, "111<sup>th</sup>"}, {0, "0<sup>th</sup>"},   {101, "101<sup>st</sup>"},
        {1002, "1002<sup>nd</sup>"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalisationManager::GetPlaceString(c.value), c.result) << c.value;
}

// Short or long units depend on how many parts of the span are non-zero, not on how many are
// printed. Two hours and five seconds print one segment but use the short h; one hour padded to
// three segments uses the long hr, mins and sec.
TEST_F(LocalisationTest, CountdownsUseShortUnitsOnlyWhenSeveralArePresent) {
    LoadEnglish();
    using engine::TimeSpan;
    // Printing starts at the largest non-zero unit and stops at a zero unit or at maxSegments, but
    // minSegments forces zeros out until it is met. With a minimum of 0, a zero span gives an
    // empty text. Negative spans read as zero. Seven days stay in days, while ten become one week
    // and three days.
    struct Case {
        TimeSpan span;
        int minSegments;
        int maxSegments;
        const char* result;
    } cases[] = {
        {TimeSpan::FromSeconds(90), 1, 2, "1<sub>m</sub> 30<sub>s</sub>"},
        {TimeSpan::FromSeconds(45), 1, 2, "45<sub>sec</sub>"},
        {TimeSpan(0, 2, 0, 5), 1, 2, "2<sub>h</sub>"},  // the zero minutes end it
        {TimeSpan::FromDays(7), 1, 2, "7<sub>dys</sub>"},
        {TimeSpan::FromDays(10), 1, 2, "1<sub>w</sub> 3<sub>d</sub>"},
        {TimeSpan::FromDays(10), 1, 0, "1<sub>w</sub>"},  // weeks ignore the maximum
        {TimeSpan(1, 2, 3, 4), 1, 4, "1<sub>d</sub> 2<sub>h</sub> 3<sub>m</sub> 4<sub>s</sub>"},
        {TimeSpan::FromHours(1), 3, 3, "1<sub>hr</sub> 0<sub>mins</sub> 0<sub>sec</sub>"},  // zeros the minimum asks for
        {TimeSpan::Zero(), 1, 2, "0<sub>sec</sub>"},
        {TimeSpan::Zero(), 0, 2, ""},
        {TimeSpan::FromSeconds(-30), 1, 2, "0<sub>sec</sub>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalisationManager::GetTimerString(c.span, c.minSegments, c.maxSegments, false), c.result)
            << c.span.TotalSeconds();
}

TEST_F(LocalisationTest, ClockIconsStepOneFramePerSecond) {
    LoadEnglish();
    auto clock = [](int frame) { return "<sprite=\"ClockIconFlipbook01\" name=\"Clock0" + std::to_string(frame) + "\">"; };
    // 90 s: 3 - 90 mod 4 = 1, the second clock; a negative span falls to the default clock.
    EXPECT_EQ(LocalisationManager::GetTimerString(engine::TimeSpan::FromSeconds(90), 1, 2, true),
              clock(2) + "1<sub>m</sub> 30<sub>s</sub>");
    EXPECT_EQ(LocalisationManager::GetTimerString(engine::TimeSpan::FromSeconds(-1), 1, 2, true),
              clock(1) + "0<sub>sec</sub>");

    // This icon follows the running time and not a span. In the first second the frame is 3 - 0 =
    // 3, the fourth clock, and after one second 3 - 1 = 2, the third. The extra hundredth of a
    // second carries the time past the boundary. The insertion tag is left for the caller to fill.
    EXPECT_EQ(LocalisationManager::GetTimerIcon(), clock(4) + "[INSERT]");
    RunSeconds(1.01);
    EXPECT_EQ(LocalisationManager::GetTimerIcon(), clock(3) + "[INSERT]");
}

// The text is a row of variant and text pairs split by bars. A value is matched by its ending, the
// longest first: 211 ends in 11 and gives eleven, 21 ends in 1 and gives one, and 5 matches
// nothing and takes the DEFAULT text.
TEST_F(LocalisationTest, SpecialVariantsFallBackToDefaultThenTheValue) {
    LocalisationManager::LoadStrings("test", {{"SPECIAL_A", "DEFAULT|d|1|one|11|eleven|tail"},
                                              {"SPECIAL_B", "x|first|x|second"}});
    EXPECT_EQ(LocalisationManager::GetSpecialString("SPECIAL_A", "211"), "eleven");
    EXPECT_EQ(LocalisationManager::GetSpecialString("SPECIAL_A", "21"), "one");
    EXPECT_EQ(LocalisationManager::GetSpecialString("SPECIAL_A", "5"), "d");
    EXPECT_EQ(LocalisationManager::GetSpecialString("SPECIAL_A", "tail"), "d");  // the unpaired end is dropped
    // This string has no DEFAULT pair, so a value without a match is returned as it is. Of two
    // pairs for the same variant the first is kept, with a warning.
    EXPECT_EQ(LocalisationManager::GetSpecialString("SPECIAL_B", "y"), "y");
    EXPECT_EQ(LocalisationManager::GetSpecialString("SPECIAL_B", "x"), "first");
    EXPECT_TRUE(Logged("repeats the variant x", engine::LogLevel::Warning));
    EXPECT_EQ(LocalisationManager::GetSpecialString("SPECIAL_NONE", "1"), "SPECIAL_NONE");
}

TEST_F(LocalisationTest, LaterLanguageOverlaysEarlierAndRaisesTheChange) {
    WriteLanguage("aa", File({{"ID_ONLY_A", "only a"}, {"ID_BOTH", "a"}, {"PLURAL_P", "[ID_BOTH]s|[ID_BOTH]"}}));
    WriteLanguage("bb", File({{"ID_BOTH", "b"}}));
    CountChanges();

    LocalisationManager::ChangeLanguage("Languages/aa");
    // Loading overlays and doesn't clear: ID_BOTH takes its text from bb, while ID_ONLY_A, which
    // bb lacks, stays from aa.
    LocalisationManager::ChangeLanguage("Languages/bb");
    EXPECT_EQ(changes, (std::vector<std::string>{"aa", "bb"}));
    EXPECT_EQ(LocalisationManager::GetCurrentLanguageCode(), "bb");
    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_BOTH"), "b");
    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_ONLY_A"), "only a");
    // Plural forms were expanded when "aa" loaded, and stay expanded.
    EXPECT_EQ(LocalisationManager::GetPluralString(2, "PLURAL_P", false), "as");

    // Neither an empty path nor a missing file may raise the event or replace the current code, so
    // the count stays at the two changes above.
    LocalisationManager::ChangeLanguage("");
    LocalisationManager::ChangeLanguage("Languages/zz");
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(LocalisationManager::GetCurrentLanguageCode(), "bb");
}

TEST_F(LocalisationTest, BadLanguageFilesAreLoggedAndChangeNothing) {
    WriteLanguage("good", File({{"ID_KEEP", "kept"}}));
    LocalisationManager::ChangeLanguage("Languages/good");
    // Subscribed after the good language is in place, so the list has to stay empty to the end of
    // the test.
    CountChanges();
    // In the sixth text a valid pair comes before the broken one. ID_KEEP must still read kept, so
    // a file has to be checked whole before its pairs are stored. Pair numbers in the messages
    // count from 0.
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {"{\"list\":[{\"key\":\"ID_KEEP\",\"value\":\"lost\"}", "is not valid JSON"},
        {"not json at all", "is not valid JSON"},
        {"{\"strings\":[]}", "has no \"list\""},
        {"{\"list\":{\"key\":\"ID_KEEP\"}}", "has no \"list\""},
        {"[]", "has no \"list\""},
        {"{\"list\":[{\"key\":\"ID_KEEP\",\"value\":\"lost\"},{\"value\":\"x\"}]}", "pair 1 lacks"},
        {"{\"list\":[{\"key\":\"ID_KEEP\",\"value\":3}]}", "pair 0 lacks"},
    };
    for (const Case& c : cases) {
        // Several cases expect the same message, so without clearing the log an earlier one could
        // satisfy the check.
        engine::Log::Clear();
        WriteLanguage("bad", c.text);
        // The bad file goes through both ways of loading, the language change and the plain string
        // load, and neither may alter a text or the current code.
        LocalisationManager::ChangeLanguage("Languages/bad");
        LocalisationManager::LoadStrings("Languages/bad");
        EXPECT_TRUE(Logged(c.logged, engine::LogLevel::Error)) << c.text;
        EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_KEEP"), "kept") << c.text;
        EXPECT_EQ(LocalisationManager::GetCurrentLanguageCode(), "good");
    }
    EXPECT_TRUE(changes.empty());
}

// Pairs written by hand may order, repeat or add members; they read as the writer's pairs do.
TEST_F(LocalisationTest, PairsInAnyMemberOrderReadAsWrittenOnes) {
    WriteLanguage("mixed", R"({"list":[)"
                           R"({"key":"ID_PLAIN","value":"plain"},)"
                           R"({"value":"reversed","key":"ID_REVERSED"},)"
                           R"({"key":"ID_EXTRA","note":"for translators","value":"extra"},)"
                           R"({"key":"ID_EXTRA_NUMBER","value":"counted","count":3},)"
                           R"({"key":"ID_TWICE","value":"first","value":"second"},)"
                           R"({"key":"ID_EMPTY","value":""}]})");
    // Unknown members are skipped, whether text or number. Of a repeated member the later value
    // wins, and the warning names pair 4 because the fifth object counts from 0. An empty value is
    // accepted, unlike the empty key further down.
    std::vector<StringPair> pairs;
    ASSERT_TRUE(LocalisationManager::ReadLanguageFile("Languages/mixed", pairs));
    EXPECT_EQ(pairs, (std::vector<StringPair>{{"ID_PLAIN", "plain"},
                                              {"ID_REVERSED", "reversed"},
                                              {"ID_EXTRA", "extra"},
                                              {"ID_EXTRA_NUMBER", "counted"},
                                              {"ID_TWICE", "second"},
                                              {"ID_EMPTY", ""}}));
    EXPECT_TRUE(Logged("pair 4 gives \"value\" more than once", engine::LogLevel::Warning));

    WriteLanguage("empty_key", R"({"list":[{"key":"ID_A","value":"a"},{"key":"","value":"b"}]})");
    // Filled beforehand to show that a failed read leaves the caller's list alone, although pair 0
    // of the file was valid.
    std::vector<StringPair> kept{{"ID_KEPT", "kept"}};
    EXPECT_FALSE(LocalisationManager::ReadLanguageFile("Languages/empty_key", kept));
    EXPECT_TRUE(Logged("pair 1 lacks", engine::LogLevel::Error));
    EXPECT_EQ(kept, (std::vector<StringPair>{{"ID_KEPT", "kept"}}));
}

TEST_F(LocalisationTest, FollowsTheDeviceOnlyWhenTheFileNameIsTheDeviceLocale) {
    WriteLanguage("en_US", File({{"ID_X", "us"}}));
    WriteLanguage("en_GB", File({{"ID_X", "gb"}}));
    // Both files are English, so a match on the language part alone would accept either. With the
    // device at en_US, en_GB has to count as a choice of its own.
    engine::Device::SetLocaleId("en_US");
    LocalisationManager::ChangeLanguage("Languages/en_GB");
    EXPECT_FALSE(LocalisationManager::UsesSystemLanguage());
    LocalisationManager::ChangeLanguage("Languages/en_US");
    EXPECT_TRUE(LocalisationManager::UsesSystemLanguage());
}

// The file supplies the keys, and each key is stored as its own text. The plural key shows without
// the 3, unlike a key found nowhere, which gets its number put in front.
TEST_F(LocalisationTest, KeysAsStringsShowEveryKey) {
    LocalisationManager::LoadStringKeysAsStrings(kEnglish);
    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_CASE_TRAINING"), "ID_CASE_TRAINING");
    EXPECT_EQ(LocalisationManager::GetPluralString(3, "PLURAL_DAY", true), "PLURAL_DAY");
}

TEST_F(LocalisationTest, DefaultTableLoadsAsTheLanguageDef) {
    CountChanges();
    // The table takes the place of a file: its debugString serves as the language code sent with
    // the event. Its two descriptive fields can be looked up like the other keys, and plurals and
    // places work from it too.
    LocalisationManager::ChangeLanguage(LocalisationManager::DefaultLanguage());
    EXPECT_EQ(changes, std::vector<std::string>{"DEF_"});
    EXPECT_EQ(LocalisationManager::GetLocalisedString("debugString"), "DEF_");
    EXPECT_EQ(LocalisationManager::GetLocalisedString("languageName"), "Default");
    EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_SPECIAL_OFFER_CALL_TO_ACTION_01"), "Buy Now!");
    EXPECT_EQ(LocalisationManager::GetPluralString(4, "PLURAL_BLUEPRINTS_SHORT", true),
              "<sprite=\"BlueprintIcon01\" name=\"Blueprint\">4");
    EXPECT_EQ(LocalisationManager::GetPlaceString(23), "23<sup>rd</sup>");
}

// The manager component, its language list and the device's language.
class LocalisationManagerComponentTest : public LocalisationTest {
protected:
    // Lists two entries each for en and fr, so that an exact locale and a fallback by language can
    // be told apart. The default asset is not in the list. The object stays inactive until the
    // fields are set, because the manager picks its language on activation.
    LocalisationManager* MakeManager() {
        engine::GameObject* go = engine::GameObject::Create("Localisation");
        go->SetActive(false);
        auto* manager = go->AddComponent<LocalisationManager>();
        manager->globalStringsAsset = "Languages/global";
        manager->defaultLanguageAsset = "Languages/dflt";
        manager->languages = {
            {LocalisationManager::AlphabetType::Latin, "en_US", "en", "Languages/us"},
            {LocalisationManager::AlphabetType::Latin, "en_GB", "en", "Languages/gb"},
            {LocalisationManager::AlphabetType::Latin, "fr_FR", "fr", "Languages/fr"},
            {LocalisationManager::AlphabetType::Latin, "fr_CA", "fr", "Languages/ca"},
        };
        go->SetActive(true);
        return manager;
    }

    // The base SetUp has to run first, as it saves the content path that WriteLanguage replaces.
    // Each language file gives ID_X its own name, so one look-up tells which file was applied
    // last. The global file defines ID_X too, which shows that the language goes over it.
    void SetUp() override {
        LocalisationTest::SetUp();
        WriteLanguage("global", File({{"ID_GLOBAL", "everywhere"}, {"ID_X", "global"}}));
        for (const char* name : {"dflt", "us", "gb", "fr", "ca"}) WriteLanguage(name, File({{"ID_X", name}}));
    }
};

// For en_AU no locale matches, but two entries fall back to en, and the later one, gb, is taken.
// German has no entry and gets the default asset, which still counts as following the device.
TEST_F(LocalisationManagerComponentTest, ChoosesTheDeviceLanguageOverTheGlobalFile) {
    struct Case {
        const char* language;
        const char* locale;
        const char* chosen;
    } cases[] = {
        {"en", "en_GB", "gb"},  // the exact locale wins
        {"en", "en_AU", "gb"},  // else the last fallback for the language
        {"fr", "fr_CA", "ca"},
        {"de", "de_DE", "dflt"},
    };
    for (const Case& c : cases) {
        engine::Device::SetLanguage(c.language);
        engine::Device::SetLocaleId(c.locale);
        // Managers from earlier cases are still in the scene, so this also shows that the newest
        // one becomes the instance.
        LocalisationManager* manager = MakeManager();
        EXPECT_EQ(LocalisationManager::GetInstance(), manager);
        EXPECT_EQ(LocalisationManager::GetCurrentLanguageCode(), c.chosen) << c.locale;
        EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_X"), c.chosen);
        EXPECT_EQ(LocalisationManager::GetLocalisedString("ID_GLOBAL"), "everywhere");
        EXPECT_TRUE(LocalisationManager::UsesSystemLanguage());
    }
}

// Names are searched in the manager's list. The default file is in use but not listed, so it gives
// an empty path. Once the manager is destroyed its list is gone, and fr is no longer found either.
TEST_F(LocalisationManagerComponentTest, ListedFilesAreFoundByName) {
    LocalisationManager* manager = MakeManager();
    EXPECT_EQ(LocalisationManager::GetLanguageAsset("fr"), "Languages/fr");
    EXPECT_EQ(LocalisationManager::GetLanguageAsset("dflt"), "");
    engine::Object::DestroyImmediate(manager->GetGameObject());
    EXPECT_EQ(LocalisationManager::GetInstance(), nullptr);
    EXPECT_EQ(LocalisationManager::GetLanguageAsset("fr"), "");
}

TEST_F(LocalisationManagerComponentTest, SavesTheChoiceAndReadsItAfterEveryLoad) {
    using zorvik::GlobalDataManager;
    using zorvik::LoadSaveManager;
    engine::Device::SetLanguage("en");
    engine::Device::SetLocaleId("en_GB");
    MakeManager();
    // Raises the save event and reads what the manager stored in answer; none would mean that it
    // wrote nothing.
    auto saved = [] {
        LoadSaveManager::onPreSave.Raise();
        return GlobalDataManager::GetString("LANGUAGE_CODE", "none");
    };
    // A language taken from the device is saved as a marker and not as gb, so a later load asks
    // the device again.
    EXPECT_EQ(saved(), "SYSTEM_LANGUAGE");

    LocalisationManager::ChangeLanguage("Languages/fr");  // a player's pick
    EXPECT_EQ(saved(), "fr");

    struct Case {
        const char* stored;  // nullptr: the key is absent
        const char* chosen;
        bool followsDevice;
    } cases[] = {
        {"ca", "ca", false},
        {"SYSTEM_LANGUAGE", "gb", true},
        {nullptr, "gb", true},
        {"xx", "gb", true},  // a file no longer listed falls back to the device
        {"gb", "gb", false},
    };
    for (const Case& c : cases) {
        // Without this the code stored by the case before would remain, and the case with no key
        // would not test an absent one.
        GlobalDataManager::ClearAllGlobalData();
        if (c.stored) GlobalDataManager::SetString("LANGUAGE_CODE", c.stored);
        // A load chooses afresh. The last two cases both end at gb but differ in the flag: the
        // unknown xx falls back to the device, while a stored gb is a choice of its own, since
        // that file name is not the locale en_GB.
        LoadSaveManager::onPostLoad.Raise();
        EXPECT_EQ(LocalisationManager::GetCurrentLanguageCode(), c.chosen) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(LocalisationManager::UsesSystemLanguage(), c.followsDevice) << (c.stored ? c.stored : "absent");
    }
}

TEST_F(LocalisationManagerComponentTest, DestroyedManagerHearsNoSaveEvents) {
    LocalisationManager* manager = MakeManager();
    engine::Object::DestroyImmediate(manager->GetGameObject());
    // A handler left behind would be called for a manager that no longer exists, so destruction
    // has to remove both. The raise that follows checks the effect as well: no language code is
    // written.
    EXPECT_FALSE(zorvik::LoadSaveManager::onPostLoad.HasSubscribers());
    EXPECT_FALSE(zorvik::LoadSaveManager::onPreSave.HasSubscribers());
    zorvik::LoadSaveManager::onPreSave.Raise();
    EXPECT_FALSE(zorvik::GlobalDataManager::ContainsKey("LANGUAGE_CODE"));
}

}  // namespace
