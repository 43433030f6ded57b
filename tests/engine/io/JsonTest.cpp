/*
 * Covers both JSON interfaces: Json, which reads and writes typed records through their Fields
 * method, and JsonValue, a tree that can be inspected and edited. The records below supply field
 * kinds such as nested records, lists, maps, enums and optionals; SampleProfile fills one with
 * distinctive values. Two rules run through the tests: a failed Json::Read leaves the record as it
 * was, while a failed JsonValue::Parse leaves the tree null. Texts are compared exactly, because a
 * stored text must keep matching its hash.
 */
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/JsonWrappers.h"
#include "support/EngineTest.h"

namespace {

using JsonTest = testing_support::EngineTest;

// Stored by number, so renumbering an entry would change the meaning of texts already written.
enum class Mode { Story = 0, Survival = 1, None = 2 };

struct Stamp {
    int64_t value = 0;
    // One template serves both directions: the visitor gets the name and a reference to the
    // member, and either writes it out or fills it. The order of the calls is the order in the
    // written text.
    template <class V>
    void Fields(V& v) {
        v("value", value);
    }
};

struct Stat {
    std::string StatID;
    float Value = 0.0f;
    template <class V>
    void Fields(V& v) {
        v("StatID", StatID);
        v("Value", Value);
    }
};

struct Profile {
    // This default and the one of userId are deliberately not empty, so tests can tell a record
    // with defaults from one whose fields were read as empty.
    std::string dataType = "Profile";
    Stamp timeStamp;
    std::string userId = "DefaultUserID";
    int32_t buildNumber = 0;
    bool active = false;
    uint32_t flags = 0;
    double ratio = 0.0;
    Mode mode = Mode::Story;
    std::vector<Stat> savedStats;
    // Elements of this vector type are proxies rather than real bool references, so it cannot be
    // handled quite like the other lists.
    std::vector<bool> seen;
    // A std::map iterates in key order, so its members are written sorted, whatever order they
    // were inserted in.
    std::map<std::string, int32_t> counters;
    template <class V>
    void Fields(V& v) {
        v("dataType", dataType);
        v("timeStamp", timeStamp);
        v("userId", userId);
        v("buildNumber", buildNumber);
        v("active", active);
        v("flags", flags);
        v("ratio", ratio);
        v("mode", mode);
        v("savedStats", savedStats);
        v("seen", seen);
        v("counters", counters);
    }
};

// Carries a record's text as a plain string beside a number, so that the text itself can be hashed
// and compared.
struct Envelope {
    std::string json;
    int32_t checksome = 0;
    template <class V>
    void Fields(V& v) {
        v("json", json);
        v("checksome", checksome);
    }
};

struct Holder {
    std::string name = "holder";
    // An empty optional stands for no record, which differs from a record whose fields hold their
    // defaults.
    std::optional<Profile> last;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("last", last);
    }
};

// The values sit where a careless conversion would show: flags exceeds the int32_t range, the time
// stamp needs 64 bits and has more digits than a double keeps in general, and 0.1 has no exact
// binary form.
Profile SampleProfile() {
    Profile p;
    p.timeStamp.value = 636818418000000000;
    p.userId = "u-1";
    p.buildNumber = -2019010212;
    p.active = true;
    p.flags = 4000000000u;
    p.ratio = 0.1;
    p.mode = Mode::Survival;
    p.savedStats = {{"Kills", 12.5f}, {"Time", 0.1f}};
    p.seen = {true, false};
    // Inserted with b first; the expected text has a first.
    p.counters = {{"b", 2}, {"a", 1}};
    return p;
}

TEST_F(JsonTest, WritesFieldsInDeclarationOrderWithoutWhiteSpace) {
    EXPECT_EQ(engine::Json::Write(SampleProfile()),
              R"({"dataType":"Profile","timeStamp":{"value":636818418000000000},"userId":"u-1",)"
              R"("buildNumber":-2019010212,"active":true,"flags":4000000000,"ratio":0.1,"mode":1,)"
              R"("savedStats":[{"StatID":"Kills","Value":12.5},{"StatID":"Time","Value":0.1}],)"
              R"("seen":[true,false],"counters":{"a":1,"b":2}})");
}

TEST_F(JsonTest, ReadsBackWhatItWrote) {
    const Profile written = SampleProfile();
    Profile read;
    ASSERT_TRUE(engine::Json::Read(engine::Json::Write(written), read));
    // Profile has no equality operator, so the written texts are compared; the checks that follow
    // confirm single fields.
    EXPECT_EQ(engine::Json::Write(read), engine::Json::Write(written));
    EXPECT_EQ(read.timeStamp.value, 636818418000000000);
    EXPECT_EQ(read.flags, 4000000000u);
    EXPECT_EQ(read.mode, Mode::Survival);
    EXPECT_EQ(read.savedStats[1].Value, 0.1f);
}

TEST_F(JsonTest, EnvelopeEmbedsARecordTextAsAnEscapedString) {
    // Mixes characters that need escaping with ones that do not: quotes, backslashes and control
    // characters are escaped, while accented letters and emoji stay as raw UTF-8.
    const std::string inner = engine::Json::Write(engine::JsonWrapper<std::string>{"a\"b\\c\n\t\x01 \xC3\xA9 \xF0\x9F\x98\x80"});
    EXPECT_EQ(inner, "{\"content\":\"a\\\"b\\\\c\\n\\t\\u0001 \xC3\xA9 \xF0\x9F\x98\x80\"}");
    const std::string outer = engine::Json::Write(Envelope{inner, 96354});
    // Escaping the inner text again doubles its backslashes, so \" turns into \\\". The literal is
    // in pieces because a raw string does not interpret the \x escapes.
    EXPECT_EQ(outer, R"({"json":"{\"content\":\"a\\\"b\\\\c\\n\\t\\u0001 )" "\xC3\xA9 \xF0\x9F\x98\x80"
                     R"(\"}","checksome":96354})");
    Envelope read;
    ASSERT_TRUE(engine::Json::Read(outer, read));
    EXPECT_EQ(read.json, inner) << "the stored text comes back byte for byte, so its hash still matches";
    EXPECT_EQ(read.checksome, 96354);
    engine::JsonWrapper<std::string> content;
    ASSERT_TRUE(engine::Json::Read(read.json, content));
    EXPECT_EQ(content.content, "a\"b\\c\n\t\x01 \xC3\xA9 \xF0\x9F\x98\x80");
}

TEST_F(JsonTest, FloatsWriteTheShortestTextThatReadsBackToTheSameFloat) {
    struct Case {
        float value;
        const char* text;
    };
    // Includes the ends of the float range: the largest value, the smallest normal one and the
    // smallest subnormal one, whose shortest text has a single digit.
    const Case cases[] = {
        {0.1f, "0.1"},          {500.0f, "500"},   {1500.0f, "1500"},     {0.5f, "0.5"},
        {-2.75f, "-2.75"},      {1e20f, "1e+20"},  {16777216.0f, "16777216"},
        {7.038531e-26f, "7.038531e-26"},  // rounds wrongly when read through a double
        {FLT_MAX, "3.4028235e+38"},       {FLT_MIN, "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const Case& c : cases) {
        const std::string text = engine::Json::Write(engine::JsonWrapper<float>{c.value});
        EXPECT_EQ(text, std::string("{\"content\":") + c.text + "}");
        engine::JsonWrapper<float> read;
        ASSERT_TRUE(engine::Json::Read(text, read)) << c.text;
        // Compares bits rather than values, so the round trip has to be exact.
        EXPECT_EQ(std::memcmp(&read.content, &c.value, sizeof(float)), 0) << c.text;
    }
    // JSON has no notation for NaN or infinity, so 0 is written, and such a value does not survive
    // a round trip.
    for (const float odd : {NAN, INFINITY, -INFINITY})
        EXPECT_EQ(engine::Json::Write(engine::JsonWrapper<float>{odd}), R"({"content":0})");
}

TEST_F(JsonTest, NullIsNoRecordWhileAnEmptyObjectIsARecordWithDefaults) {
    Profile profile;
    profile.userId = "kept";
    // The return value tells the caller that there was no record; the text is valid JSON, but not
    // an object.
    EXPECT_FALSE(engine::Json::Read("null", profile));
    EXPECT_FALSE(engine::Json::Read("5", profile));
    EXPECT_EQ(profile.userId, "kept");
    EXPECT_TRUE(engine::Json::Read("{}", profile));
    EXPECT_EQ(profile.userId, "kept") << "a missing field keeps its value";

    Holder holder;
    ASSERT_TRUE(engine::Json::Read(R"({"last":null})", holder));
    EXPECT_FALSE(holder.last.has_value());
    // An empty object creates the record, and its fields start from the type's own defaults.
    ASSERT_TRUE(engine::Json::Read(R"({"last":{}})", holder));
    ASSERT_TRUE(holder.last.has_value());
    EXPECT_EQ(holder.last->userId, "DefaultUserID");
}

TEST_F(JsonTest, AnAbsentNestedRecordIsWrittenEmptyAndReadBackAsOne) {
    Holder holder;
    const std::string text = engine::Json::Write(holder);
    // The absent record is written with empty and zero fields, not with Profile's defaults:
    // dataType is "" and not "Profile".
    EXPECT_EQ(text,
              R"({"name":"holder","last":{"dataType":"","timeStamp":{"value":0},"userId":"","buildNumber":0,)"
              R"("active":false,"flags":0,"ratio":0,"mode":0,"savedStats":[],"seen":[],"counters":{}}})");
    Holder read;
    ASSERT_TRUE(engine::Json::Read(text, read));
    // The round trip is not symmetric: after it the optional holds a value, so code that tests for
    // absence must look at the fields as well.
    ASSERT_TRUE(read.last.has_value());
    EXPECT_EQ(read.last->userId, "");
    EXPECT_EQ(read.last->dataType, "");
}

TEST_F(JsonTest, AValueOfTheWrongShapeFailsTheWholeRead) {
    struct Case {
        const char* text;
        bool readsAsInts;
        bool readsAsStamps;
    };
    // Each text is read both as a list of numbers and as a list of records. Texts, fractions and
    // numbers beyond 32 bits are refused as integers, while an empty or missing list suits both
    // types.
    const Case cases[] = {
        {R"({"list":[2019,1,2,12,30,0]})", true, false},
        {R"({"list":[{"value":5},{"value":6}]})", false, true},
        {R"({"list":["3"]})", false, false},
        {R"({"list":[3.5]})", false, false},
        {R"({"list":[3000000000]})", false, false},
        {R"({"list":{"a":1}})", false, false},
        {R"({"list":[]})", true, true},
        {R"({"other":1})", true, true},
    };
    for (const Case& c : cases) {
        engine::ListContainer<int32_t> ints;
        engine::ListContainer<Stamp> stamps;
        EXPECT_EQ(engine::Json::Read(c.text, ints), c.readsAsInts) << c.text;
        EXPECT_EQ(engine::Json::Read(c.text, stamps), c.readsAsStamps) << c.text;
    }
    engine::ListContainer<int32_t> whole;
    // A number written with a decimal point is accepted for an integer field when it has no
    // fractional part, unlike 3.5 above.
    ASSERT_TRUE(engine::Json::Read(R"({"list":[3.0,-7]})", whole));
    EXPECT_EQ(whole.list, (std::vector<int32_t>{3, -7}));
    Profile profile;
    // The number 1 is not taken as a bool. The valid userId comes before the failing field, so the
    // check shows that earlier fields are not applied either.
    EXPECT_FALSE(engine::Json::Read(R"({"userId":"x","active":1})", profile));
    EXPECT_EQ(profile.userId, "DefaultUserID") << "a failed read leaves the record as it was";
}

TEST_F(JsonTest, UnreadableTextReadsAsFalseAndLeavesTheRecord) {
    // Nesting this deep must be refused by a limit, as a parser that recursed once per bracket
    // could run out of stack.
    const std::string deep(100000, '[');
    const std::string cases[] = {"", "   ", "{", R"({"content":})", "garbage", R"({"content":1}x)", "[1,2", "{'content':1}",
                                 "{\"content\":\"\xFF\"}", deep};
    for (const std::string& text : cases) {
        // Starts at 42, so a reset to zero on failure would be noticed.
        engine::JsonWrapper<int32_t> wrapper{42};
        // Cut to 20 characters so that a failure does not print the very long case in full.
        EXPECT_FALSE(engine::Json::Read(text, wrapper)) << text.substr(0, 20);
        EXPECT_EQ(wrapper.content, 42);
    }
}

TEST_F(JsonTest, WrapperWithoutContentReadsAsZeroAndUnknownFieldsAreIgnored) {
    engine::JsonWrapper<int32_t> wrapper{9};
    ASSERT_TRUE(engine::Json::Read(R"({"list":[1,2]})", wrapper));
    EXPECT_EQ(wrapper.content, 9) << "the caller starts from a fresh wrapper to get zero";
    engine::JsonWrapper<int32_t> fresh;
    ASSERT_TRUE(engine::Json::Read(R"({"list":[1,2]})", fresh));
    EXPECT_EQ(fresh.content, 0);
    EXPECT_EQ(engine::Json::Write(engine::JsonWrapper<int32_t>{3}), R"({"content":3})");
    EXPECT_EQ(engine::Json::Write(engine::JsonWrapper<bool>{true}), R"({"content":true})");
    EXPECT_EQ(engine::Json::Write(engine::ListContainer<std::string>{{"a", "b"}}), R"({"list":["a","b"]})");
    // The outer braces build the wrapper, the inner ones the Stamp inside it.
    EXPECT_EQ(engine::Json::Write(engine::JsonWrapper<Stamp>{{-5}}), R"({"content":{"value":-5}})");

    engine::JsonWrapper<int64_t> big;
    // An unknown field is skipped whole, including its nested values, before the known one is
    // read.
    ASSERT_TRUE(engine::Json::Read(R"({"extra":{"deep":[1,{"x":null}]},"content":9223372036854775807})", big));
    EXPECT_EQ(big.content, INT64_MAX);
}

TEST_F(JsonTest, TreeKeepsMemberOrderAndGivesDictionaryTexts) {
    engine::JsonValue tree;
    // The number 1.50 keeps its written form in the tree, so copying a text through it does not
    // turn it into 1.5.
    ASSERT_TRUE(engine::JsonValue::Parse(
        R"({"z":true,"a":false,"n":1.50,"i":-12,"s":"t\"x","null":null,"range":{"min":18,"max":24},"list":[1,"b"]})", tree));
    ASSERT_EQ(tree.Size(), 8u);
    EXPECT_EQ(tree.KeyAt(0), "z");
    EXPECT_EQ(tree.KeyAt(1), "a");
    // Texts come back unquoted and bools capitalised, but lists and objects as compact JSON. Null
    // and a missing key both give an empty text, so Contains is needed to tell them apart.
    const std::pair<const char*, const char*> texts[] = {
        {"z", "True"}, {"a", "False"}, {"n", "1.50"}, {"i", "-12"}, {"s", "t\"x"}, {"null", ""},
        {"range", R"({"min":18,"max":24})"}, {"list", R"([1,"b"])"}, {"missing", ""},
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(tree[key].ToText(), text) << key;
    EXPECT_EQ(tree["range"]["max"].AsInt64(), 24);
    EXPECT_TRUE(tree.Contains("null"));
    EXPECT_TRUE(tree["null"].IsNull());
    EXPECT_FALSE(tree.Contains("missing"));
    EXPECT_EQ(tree.ToJson(), R"({"z":true,"a":false,"n":1.50,"i":-12,"s":"t\"x","null":null,"range":{"min":18,"max":24},"list":[1,"b"]})");
    // The tree still holds the earlier document here; a failed parse clears it instead of keeping
    // the old content.
    EXPECT_FALSE(engine::JsonValue::Parse("{\"a\":1,}", tree));
    EXPECT_TRUE(tree.IsNull());
}

// Editing a tree keeps each name with its value; a member copied or taken out lives on its own.
TEST_F(JsonTest, SetReplacesOrAppendsAndTakeHandsAMemberOverWhole) {
    engine::JsonValue tree;
    ASSERT_TRUE(engine::JsonValue::Parse(R"({"a":1,"b":{"deep":["x",2.50]},"c":"three"})", tree));
    // Taken before the edits, so it must stay unchanged when b later leaves the tree.
    engine::JsonValue copied = tree["b"];
    tree.Set("a", engine::JsonValue::String("one"));
    tree.Set("d", engine::JsonValue::Integer(4));
    engine::JsonValue taken = tree.Take("b");
    // The first Take removed the member, so the second finds nothing and returns null.
    EXPECT_TRUE(tree.Take("b").IsNull());
    // Replacing a value keeps its position, a new name goes to the end, and taking b out closes
    // the gap, which moves c to index 1.
    EXPECT_EQ(tree.ToJson(), R"({"a":"one","c":"three","d":4})");
    ASSERT_EQ(tree.Size(), 3u);
    EXPECT_EQ(tree.KeyAt(1), "c");
    EXPECT_EQ(tree.At(1).AsString(), "three");
    // An index equal to the size gives an empty key and a null value rather than an invalid
    // access.
    EXPECT_EQ(tree.KeyAt(3), "");
    EXPECT_TRUE(tree.At(3).IsNull());

    tree = engine::JsonValue();  // the tree they came from is gone
    EXPECT_EQ(copied.ToJson(), R"({"deep":["x",2.50]})");
    EXPECT_EQ(taken.ToJson(), R"({"deep":["x",2.50]})");
    EXPECT_FLOAT_EQ(taken["deep"].At(1).AsFloat(), 2.5f);

    engine::JsonValue list = engine::JsonValue::Array();
    list.Add(engine::JsonValue::Bool(true));
    list.Set("ignored", engine::JsonValue::Integer(1));  // an array takes no members
    EXPECT_EQ(list.ToJson(), "[true]");
    // Array elements have no names, so the key is empty even for a valid index.
    EXPECT_EQ(list.KeyAt(0), "");
}

TEST_F(JsonTest, TextThatIsNotJsonOrNotUtf8OrOutOfRangeIsRefusedWithItsReason) {
    // F5 would start a code point beyond U+10FFFF, and ED A0 80 encodes half of a surrogate pair;
    // UTF-8 allows neither. The reason is matched by a fragment, so the wording around it may
    // change.
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"lead byte F5", "[\"\xF5\x80\x80\"]", "UTF-8"},
        {"lead byte FF", "[\"\xFF\xBF\xBF\"]", "UTF-8"},
        {"cut character", "[\"ab\xC3\"]", "UTF-8"},
        {"surrogate bytes", "[\"\xED\xA0\x80\"]", "UTF-8"},
        {"beyond double", "[1e999]", "out of range"},
        {"beyond double, negative", "{\"a\":-1e400}", "out of range"},
        {"lone surrogate escape", R"(["\ud800"])", "string"},
        {"trailing comma", "{\"a\":1,}", "structure"},
        {"too deep", std::string(600, '[') + std::string(600, ']'), "deeper"},
    };
    for (const auto& c : cases) {
        engine::JsonValue tree;
        std::string error;
        EXPECT_FALSE(engine::JsonValue::Parse(c.text, tree, &error)) << c.what;
        EXPECT_TRUE(tree.IsNull()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(JsonTest, AFailedReadNamesTheFieldThatDoesNotFit) {
    // The path gives names separated by dots and list indexes from zero: savedStats[1].Value is
    // the second element. Map keys appear like field names, and a failure at the top level reads
    // "the whole value".
    const struct {
        std::string text;
        const char* where;
    } cases[] = {
        {R"({"savedStats":[{"StatID":"a","Value":1},{"StatID":"b","Value":1e39}]})", "savedStats[1].Value: a number beyond the float range"},
        {R"({"buildNumber":3000000000})", "buildNumber: a number out of the range of its field"},
        {R"({"timeStamp":{"value":"x"}})", "timeStamp.value: a value of the wrong kind"},
        {R"({"counters":{"a":1,"b":true}})", "counters.b: a value of the wrong kind"},
        {R"({"seen":[true,3]})", "seen[1]: a value of the wrong kind"},
        {"[1]", "the whole value: a value of the wrong kind"},
    };
    for (const auto& c : cases) {
        Profile profile;
        std::string error;
        EXPECT_FALSE(engine::Json::Read(c.text, profile, error)) << c.text;
        EXPECT_EQ(error, c.where) << c.text;
    }
    Profile profile;
    // Preset to show that a successful read clears the message left from an earlier one.
    std::string error = "stale";
    EXPECT_TRUE(engine::Json::Read(engine::Json::Write(SampleProfile()), profile, error));
    EXPECT_EQ(error, "");
}

// Lists are read whole over what they held: texts and records each made from their element, a null
// element as the default, any other kind refused with its index.
TEST_F(JsonTest, ListsReplaceWhatTheyHeldAndReadNullElementsAsDefaults) {
    // A null textsError marks a row that must succeed; in the other rows the texts column is not
    // used.
    const struct {
        const char* text;
        std::vector<std::string> texts;  // what a list of texts reads as
        const char* textsError;          // or why it does not
    } cases[] = {
        {R"({"list":["a","b"]})", {"a", "b"}, nullptr},
        {R"({"list":["a",null,"b"]})", {"a", "", "b"}, nullptr},
        {R"({"list":[null]})", {""}, nullptr},
        {R"({"list":[]})", {}, nullptr},
        {R"({"list":["a",3,"b"]})", {}, "list[1]: a value of the wrong kind"},
        {R"({"list":["a",["b"]]})", {}, "list[1]: a value of the wrong kind"},
        {R"({"list":[true]})", {}, "list[0]: a value of the wrong kind"},
    };
    for (const auto& c : cases) {
        engine::ListContainer<std::string> texts;
        // Three old elements, so a shorter list must not leave any of them behind.
        texts.list = {"x", "y", "z"};
        std::string error;
        EXPECT_EQ(engine::Json::Read(c.text, texts, error), c.textsError == nullptr) << c.text;
        if (c.textsError) {
            EXPECT_EQ(error, c.textsError) << c.text;
            EXPECT_EQ(texts.list, (std::vector<std::string>{"x", "y", "z"})) << c.text;
        } else {
            EXPECT_EQ(texts.list, c.texts) << c.text;
        }
    }
    Profile profile;
    // The old elements must not show through: the null entry would otherwise keep "older", and the
    // last one, which has no StatID, would keep "oldest".
    profile.savedStats = {{"old", 1.0f}, {"older", 2.0f}, {"oldest", 3.0f}};
    ASSERT_TRUE(engine::Json::Read(R"({"savedStats":[{"StatID":"a","Value":1.5},null,{"Value":2}]})", profile));
    ASSERT_EQ(profile.savedStats.size(), 3u);
    EXPECT_EQ(profile.savedStats[0].StatID, "a");
    EXPECT_EQ(profile.savedStats[0].Value, 1.5f);
    EXPECT_EQ(profile.savedStats[1].StatID, "");
    EXPECT_EQ(profile.savedStats[1].Value, 0.0f);
    EXPECT_EQ(profile.savedStats[2].StatID, "") << "a field missing from an element keeps the default";
    EXPECT_EQ(profile.savedStats[2].Value, 2.0f);
}

TEST_F(JsonTest, TheWriterNeverEmitsInvalidUtf8) {
    // Five ways to be malformed: a character cut after its lead byte, a lead byte out of range, an
    // encoded surrogate, an overlong form of a slash, and a four-byte character missing its last
    // byte.
    const std::string bad[] = {"ab\xC3", "\xF5\x80\x80", "\xED\xA0\x80x", "\xC0\xAF", "ok \xF0\x9F\x98"};
    for (const std::string& text : bad) {
        // Cleared on every pass, so that a warning from an earlier text cannot satisfy the check
        // for this one.
        engine::Log::Clear();
        Profile profile;
        profile.userId = text;
        const std::string json = engine::Json::Write(profile);
        Profile back;
        ASSERT_TRUE(engine::Json::Read(json, back)) << json;
        // EF BF BD is U+FFFD, the replacement character. The text therefore changes, but the
        // result can be read again.
        EXPECT_NE(back.userId.find("\xEF\xBF\xBD"), std::string::npos) << json;
        EXPECT_TRUE(Logged("not valid UTF-8", engine::LogLevel::Warning));
    }
    // Well-formed characters of every length pass unchanged and unlogged.
    engine::Log::Clear();
    // Characters of one to four bytes, then U+FFFD itself, which is valid when it is already in
    // the input and must not trigger the warning.
    const std::string good = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBD";
    EXPECT_EQ(engine::Json::Quote(good), "\"" + good + "\"");
    EXPECT_FALSE(Logged("UTF-8"));
}

}  // namespace

namespace {

// Outside files: a byte-order mark is skipped, an integer past 64 bits fails only the field it was
// meant for, and a key given twice keeps its last value and is logged with its path.
TEST_F(JsonTest, AMarkIsSkippedAHugeIntegerFailsItsFieldAndARepeatedKeyKeepsItsLastValue) {
    Profile profile;
    ASSERT_TRUE(engine::Json::Read("\xEF\xBB\xBF{\"userId\":\"marked\"}", profile));
    EXPECT_EQ(profile.userId, "marked");
    engine::JsonValue marked;
    EXPECT_TRUE(engine::JsonValue::Parse("\xEF\xBB\xBF[1]", marked));

    std::string error;
    // The integer is valid JSON, so the parser lets it through and the error names the field that
    // cannot hold it.
    EXPECT_FALSE(engine::Json::Read(R"({"userId":"x","buildNumber":123456789012345678901234567890})", profile, error));
    EXPECT_EQ(error, "buildNumber: a number out of the range of its field");
    engine::JsonWrapper<double> wide;
    ASSERT_TRUE(engine::Json::Read(R"({"content":-123456789012345678901234567890})", wide)) << "a double field takes it";
    EXPECT_DOUBLE_EQ(wide.content, -1.2345678901234568e29);
    engine::JsonValue tree;
    // The first number is 2 to the power of 64, one more than an unsigned 64-bit integer can hold,
    // so the tree keeps it as a double.
    ASSERT_TRUE(engine::JsonValue::Parse(R"({"big":18446744073709551616,"text":"99999999999999999999999","n":2})", tree, &error));
    EXPECT_FALSE(tree["big"].IsInteger());
    EXPECT_DOUBLE_EQ(tree["big"].AsDouble(), 18446744073709551616.0);
    EXPECT_EQ(tree["text"].AsString(), "99999999999999999999999") << "digits inside a text are left alone";
    EXPECT_EQ(tree["n"].AsInt64(), 2);

    engine::Log::Clear();
    ASSERT_TRUE(engine::Json::Read(R"({"userId":"first","active":true,"userId":"last"})", profile));
    EXPECT_EQ(profile.userId, "last");
    // The path names the object that holds the repeated key, with $ for the root.
    EXPECT_TRUE(Logged("\"userId\" is given more than once in $", engine::LogLevel::Warning));
    engine::ListContainer<Stamp> stamps;
    engine::Log::Clear();
    ASSERT_TRUE(engine::Json::Read(R"({"list":[{"value":1},{"value":2,"value":3}]})", stamps));
    EXPECT_EQ(stamps.list[1].value, 3);
    EXPECT_TRUE(Logged("\"value\" is given more than once in $.list[1]", engine::LogLevel::Warning));
    Profile counted;
    // Repeated keys in a map follow the same rule: a ends as 3, not 1.
    ASSERT_TRUE(engine::Json::Read(R"({"counters":{"a":1,"b":2,"a":3}})", counted));
    EXPECT_EQ(counted.counters, (std::map<std::string, int32_t>{{"a", 3}, {"b", 2}}));

    std::vector<std::string> repeated;
    // The optional last argument collects the full path of a repeated key, including the key
    // itself, whereas the logged text names key and object separately.
    ASSERT_TRUE(engine::JsonValue::Parse(R"({"a":{"x":1,"y":2,"x":[3]},"b":[{"k":1,"k":2}]})", tree, &error, &repeated));
    EXPECT_EQ(repeated, (std::vector<std::string>{"$.a.x", "$.b[0].k"}));
    // The survivor stands where the last occurrence was, so x now follows y, and it may be of
    // another kind than the value it displaced.
    EXPECT_EQ(tree.ToJson(), R"({"a":{"y":2,"x":[3]},"b":[{"k":2}]})");
}

}  // namespace
