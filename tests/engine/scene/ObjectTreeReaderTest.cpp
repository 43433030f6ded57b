/*
 * Feeds JSON text to ObjectTreeReader and checks the objects it builds, the values it sets and the
 * faults it collects. Marker and Step are registered under the class names the JSON uses, and
 * Step's registration ties JSON field names to members of various types. The fixture parses the
 * text and hands the tree to a reader owned by the test, which can then inspect Faults(). Read
 * builds new objects and leaves out the faulty ones, while ReadInto lays component entries over an
 * object that already exists. Templates have to be registered before the text that names them is
 * read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

// Run is 2, not 1, so an enumerator's value differs from its place in the list. The JSON gives the
// registered name, as in "pace": "Run".
enum class Pace { Walk = 0, Run = 2 };
// The registered type name shows up in fault texts: the value "Fly" is reported as not fitting
// "field pace (tests.Pace)".
const engine::EnumRegistration<Pace> paceRegistration{"tests.Pace", {{"Walk", Pace::Walk}, {"Run", Pace::Run}}};

// A plain struct without a registration of its own; Step exposes its two members one by one under
// dotted names.
struct Window {
    float min = 0.0f;
    float max = 0.0f;
};

// Element type of Step::stops. A record may name just some of these members, so the defaults here
// are what the others are expected to hold afterwards.
struct Stop {
    float time = 0.0f;
    std::string label;
    engine::Vector3 at;
};

// Serves as the target of references, and counts its wakes so that a test can tell a component
// that woke once from one that never did.
class Marker : public engine::Behaviour {
public:
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};
const engine::ClassRegistration<Marker> markerRegistration{"ReaderMarker"};

// Holds one member for each kind of value the reader is tested on: scalars, an enum, vectors, a
// nested struct, references, lists, a curve and records.
class Step : public engine::Behaviour {
public:
    // Takes a snapshot of count at wake time. If the reader set fields after waking the component,
    // the snapshot would hold 0 instead of the 7 from the file.
    void Awake() override { countAtAwake = count; }

    int count = 0;
    float speed = 0.0f;
    bool loop = false;
    std::string label;
    Pace pace = Pace::Walk;
    engine::Vector3 offset;
    engine::Quaternion turn = engine::Quaternion::Identity();
    Window window;
    engine::Ref<Marker> marker;
    engine::Ref<engine::Transform> anchor;
    std::vector<engine::Ref<Marker>> markers;
    std::vector<int> weights;
    std::vector<engine::Vector3> points;
    engine::AnimationCurve curve;
    std::vector<Stop> stops;
    // Stays -1 until Awake runs, which keeps "never woke" apart from "woke with count 0".
    int countAtAwake = -1;
};
const engine::ClassRegistration<Step> stepRegistration{"ReaderStep", [](auto& c) {
    // A dotted name such as window.min goes through two member pointers, first to the struct and
    // then into it; in the JSON it is written as a nested object, {"min": 1, "max": 3}.
    c.Field("count", &Step::count)
        .Field("speed", &Step::speed)
        .Field("loop", &Step::loop)
        .Field("label", &Step::label)
        .Field("pace", &Step::pace)
        .Field("offset", &Step::offset)
        .Field("turn", &Step::turn)
        .Field("window.min", &Step::window, &Window::min)
        .Field("window.max", &Step::window, &Window::max)
        .Field("marker", &Step::marker)
        .Field("anchor", &Step::anchor)
        .Field("markers", &Step::markers)
        .Field("weights", &Step::weights)
        .Field("points", &Step::points)
        .Field("curve", &Step::curve)
        .Records("stops", &Step::stops, [](auto& r) {
            // These names are looked up inside each record, so a misspelt one is reported against
            // "the records of stops" and not against ReaderStep.
            r.Field("time", &Stop::time).Field("label", &Stop::label).Field("at", &Stop::at);
        });
}};

class ObjectTreeReaderTest : public testing_support::EngineTest {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a function returning void; after a parse
    // failure the reader therefore still runs on whatever the tree holds. The reader comes from
    // the caller so that its faults outlive the call.
    std::vector<engine::GameObject*> Read(std::string_view text, engine::ObjectTreeReader& reader) {
        engine::JsonValue tree;
        EXPECT_TRUE(engine::JsonValue::Parse(text, tree)) << text;
        return reader.Read(tree);
    }
};

TEST_F(ObjectTreeReaderTest, BuildsObjectsComponentsAndEveryKindOfFieldBeforeTheyWake) {
    // The template's Step starts with count 4, a value the Copy entry below doesn't mention, so
    // finding 4 on the copy proves that the template's own value survived.
    engine::Templates::Register("ReaderTarget", [](engine::GameObject& root) {
        root.AddComponent<Marker>();
        root.AddComponent<Step>()->count = 4;
    });
    engine::ObjectTreeReader reader("Level.json");
    const auto roots = Read(R"([
      {"name": "Root", "position": [1, 2, 3], "layer": "Default", "children": [
        {"name": "Runner", "components": [{"class": "ReaderStep",
           "count": 7, "speed": 2.5, "loop": true, "label": "go", "pace": "Run",
           "offset": [0, 1, 0], "turn": [0, 90, 0], "window": {"min": 1, "max": 3},
           "marker": "Root/Target", "anchor": "Root", "markers": ["Root/Target", {"template": "ReaderTarget"}],
           "weights": [5, 6, 7], "points": [[0, 0, -3], [60, 0, -3]], "curve": [[0, 1], [2, 0], [4, 2, 0, 0]],
           "stops": [{"time": 1.5, "label": "a"}, {"at": [1, 2, 3]}]}]},
        {"name": "Target", "components": [{"class": "ReaderMarker"}]},
        {"name": "Copy", "template": "ReaderTarget", "components": [{"class": "ReaderStep", "label": "copy"}]},
        {"name": "Off", "active": false, "components": [{"class": "ReaderMarker"}]}
      ]}
    ])", reader);

    // Checked first, since a fault would leave its object out and the lookups further down would
    // then dereference null.
    EXPECT_TRUE(reader.Faults().empty());
    ASSERT_EQ(roots.size(), 1u);
    engine::Transform* root = roots[0]->GetTransform();
    EXPECT_EQ(root->GetPosition(), (engine::Vector3{1, 2, 3}));
    Step* step = root->Find("Runner")->GetGameObject()->GetComponent<Step>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->countAtAwake, 7);  // fields are in place when the component wakes
    EXPECT_FLOAT_EQ(step->speed, 2.5f);
    EXPECT_TRUE(step->loop);
    EXPECT_EQ(step->label, "go");
    EXPECT_EQ(step->pace, Pace::Run);
    EXPECT_EQ(step->offset, (engine::Vector3{0, 1, 0}));
    // Compared with a tolerance, as the angles in the file pass through a quaternion and back.
    EXPECT_NEAR(step->turn.EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(step->window.min, 1.0f);
    EXPECT_FLOAT_EQ(step->window.max, 3.0f);
    Marker* target = root->Find("Target")->GetGameObject()->GetComponent<Marker>();
    EXPECT_EQ(step->marker.Get(), target);  // a reference may point at an object read later
    EXPECT_EQ(step->anchor.Get(), root);
    ASSERT_EQ(step->markers.size(), 2u);
    // The {"template": ...} form refers to the component on the registered template itself, not to
    // the one on the Copy object built from it.
    EXPECT_EQ(step->markers[1].Get(), engine::Templates::Get("ReaderTarget")->GetComponent<Marker>());
    EXPECT_EQ(step->weights, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(step->points, (std::vector<engine::Vector3>{{0, 0, -3}, {60, 0, -3}}));
    // Keys without tangents run straight to their neighbours; the last key's are given.
    ASSERT_EQ(step->curve.Length(), 3);
    // The first segment falls from 1 at time 0 to 0 at time 2, a slope of -0.5, so halfway along
    // it the value is 0.5.
    EXPECT_FLOAT_EQ(step->curve.Evaluate(1.0f), 0.5f);
    // The second key has no tangents in the file: the straight line from (2, 0) to (4, 2) has
    // slope 2 / 2 = 1.
    EXPECT_FLOAT_EQ(step->curve[1].outTangent, 1.0f);
    // The last key is written as [4, 2, 0, 0], and its given tangent of 0 wins over the slope of 1
    // that the straight line would have.
    EXPECT_FLOAT_EQ(step->curve[2].inTangent, 0.0f);
    ASSERT_EQ(step->stops.size(), 2u);
    EXPECT_FLOAT_EQ(step->stops[0].time, 1.5f);
    EXPECT_EQ(step->stops[0].label, "a");
    EXPECT_EQ(step->stops[1].at, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(step->stops[1].label, "") << "a record's unnamed fields keep their defaults";

    // A template's component takes the file's fields and keeps the rest of its own.
    engine::GameObject* copy = root->Find("Copy")->GetGameObject();
    // The entry's class is already on the template, so the entry is matched to that component; a
    // second Step here would mean it had been added instead.
    EXPECT_EQ(copy->GetComponents<Step>().size(), 1u);
    EXPECT_EQ(copy->GetComponent<Step>()->label, "copy");
    EXPECT_EQ(copy->GetComponent<Step>()->count, 4);
    EXPECT_EQ(copy->GetComponent<Marker>()->awakeCount, 1);

    engine::GameObject* off = root->Find("Off")->GetGameObject();
    EXPECT_FALSE(off->ActiveSelf());
    // The component is built and can be found, but its object was read as inactive, so Awake
    // hasn't run.
    EXPECT_EQ(off->GetComponent<Marker>()->awakeCount, 0);
}

TEST_F(ObjectTreeReaderTest, AFaultIsReportedWithItsPathAndOnlyItsObjectIsLeftOut) {
    // Sets the echo level one past Error, because the entries below cause errors on purpose.
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    // The entry is spliced in as the second child of Root, which is why the expected paths start
    // with $[0].children[1]. The fault is matched as a part of the reported text, not as the whole
    // of it.
    struct Case {
        const char* entry;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"name": "Bad", "components": [{"class": "NoSuchStep"}]})",
         "Level.json: $[0].children[1].components[0].class: no component class named \"NoSuchStep\""},
        {R"({"name": "Bad", "components": [{"class": "ReaderStep", "cuont": 1}]})",
         "Level.json: $[0].children[1].components[0].cuont: no field cuont on ReaderStep"},
        {R"({"name": "Bad", "components": [{"class": "ReaderStep", "count": "seven"}]})",
         "Level.json: $[0].children[1].components[0].count: value \"seven\" does not fit field count (int)"},
        {R"({"name": "Bad", "components": [{"class": "ReaderStep", "pace": "Fly"}]})",
         "Level.json: $[0].children[1].components[0].pace: value \"Fly\" does not fit field pace (tests.Pace)"},
        {R"({"name": "Bad", "components": [{"class": "ReaderStep", "marker": "Root/Nowhere"}]})",
         "Level.json: $[0].children[1].components[0].marker: no object at \"Root/Nowhere\" in this file"},
        {R"({"name": "Bad", "components": [{"class": "ReaderStep", "marker": "Root/Good"}]})",
         "Level.json: $[0].children[1].components[0].marker: Good has nothing that fits field marker"},
        {R"({"name": "Bad", "template": "NoSuchTemplate"})",
         "Level.json: $[0].children[1].template: no template named \"NoSuchTemplate\""},
        {R"({"name": "Bad", "position": [1, 2]})", "Level.json: $[0].children[1].position: expected [x, y, z]"},
        {R"({"name": "Bad", "components": [{"class": "ReaderStep", "curve": [[2, 1], [1, 0]]}]})",
         "Level.json: $[0].children[1].components[0].curve: value [[2,1],[1,0]] does not fit field curve"},
        {R"({"name": "Bad", "components": [{"class": "ReaderStep", "stops": {"time": 1}}]})",
         "Level.json: $[0].children[1].components[0].stops: expected an array of records for field stops"},
        {R"({"name": "Bad", "components": [{"class": "ReaderStep", "stops": [{"time": 1}, {"tiem": 2}]}]})",
         "Level.json: $[0].children[1].components[0].stops[1].tiem: no field tiem in the records of stops"},
        {R"({"name": "Bad", "components": [{"class": "ReaderStep", "stops": [{"label": 3}]}]})",
         "Level.json: $[0].children[1].components[0].stops[0].label: value 3 does not fit field label"},
        {R"({"name": "Bad", "components": [{"class": "ReaderStep", "points": [[1, 2, 3], [true]]}]})",
         "Level.json: $[0].children[1].components[0].points[1]: expected a number, a string, true/false or 2 to 4 numbers"},
        {R"({"name": "Bad", "colour": "red"})", "Level.json: $[0].children[1].colour: unknown key"},
    };
    // Each round uses a fresh reader, so the count of one fault belongs to the current entry
    // alone.
    for (const Case& c : cases) {
        // Names the entry in the message of any check that fails inside this round.
        SCOPED_TRACE(c.entry);
        engine::ObjectTreeReader reader("Level.json");
        // Good stands before the entry and After behind it, so the checks show that reading
        // carries on past the fault and leaves earlier siblings alone. Good also has a Step but no
        // Marker, which the "Root/Good" case relies on for its "nothing that fits" fault.
        const std::string text = std::string(R"([{"name": "Root", "children": [{"name": "Good", "components": [{"class": "ReaderStep", "count": 2}]}, )") +
                                 c.entry + R"(, {"name": "After"}]}])";
        const auto roots = Read(text, reader);
        ASSERT_EQ(reader.Faults().size(), 1u);
        EXPECT_NE(reader.Faults()[0].find(c.fault), std::string::npos) << reader.Faults()[0];
        ASSERT_EQ(roots.size(), 1u);
        engine::Transform* root = roots[0]->GetTransform();
        // The whole object is left out even where just one field of one component was at fault.
        EXPECT_EQ(root->Find("Bad"), nullptr);
        ASSERT_NE(root->Find("Good"), nullptr);
        EXPECT_EQ(root->Find("Good")->GetGameObject()->GetComponent<Step>()->count, 2);
        EXPECT_NE(root->Find("After"), nullptr);
        // Removes this round's tree at once, without waiting for the end of a frame, as the next
        // round builds another object named Root.
        engine::Object::DestroyImmediate(roots[0]);
    }

    // The top level has to be an array: an object there gives no roots and a single fault.
    engine::ObjectTreeReader reader("Level.json");
    engine::JsonValue notAList = engine::JsonValue::Object();
    EXPECT_TRUE(reader.Read(notAList).empty());
    EXPECT_EQ(reader.Faults().size(), 1u);
}

// Tuned values laid over a built template: what is sound is set, a bad value keeps the template's.
TEST_F(ObjectTreeReaderTest, ReadIntoSetsWhatFitsOnAnExistingObjectAndKeepsTheRest) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    engine::GameObject* built = engine::GameObject::Create("Built");
    Step* step = built->AddComponent<Step>();
    // These two values tell the outcomes apart: count gets an unfit value and must stay 4, while
    // speed gets a sound one and must go from 1.5 to 9.
    step->count = 4;
    step->speed = 1.5f;
    engine::JsonValue tuning;
    ASSERT_TRUE(engine::JsonValue::Parse(R"([
      {"class": "ReaderStep", "count": "many", "speed": 9, "label": "tuned"},
      {"class": "NoSuchStep", "count": 1},
      {"class": "ReaderMarker"}
    ])", tuning));
    engine::ObjectTreeReader reader("Tuning.json");
    // Takes a list of component entries, not of objects, so the paths in its faults start at the
    // entry, as in $[1].class.
    reader.ReadInto(*built, tuning);

    ASSERT_EQ(reader.Faults().size(), 2u);
    // Entries are read before any value is set, so the unknown class is reported first.
    EXPECT_NE(reader.Faults()[0].find("Tuning.json: $[1].class: no component class named \"NoSuchStep\""), std::string::npos);
    EXPECT_NE(reader.Faults()[1].find("Tuning.json: $[0].count: value \"many\" does not fit field count (int)"), std::string::npos);
    EXPECT_EQ(step->count, 4);
    EXPECT_FLOAT_EQ(step->speed, 9.0f);
    EXPECT_EQ(step->label, "tuned");
    EXPECT_NE(built->GetComponent<Marker>(), nullptr) << "an entry may add a component";
    // Unlike Read, where a fault costs the object, ReadInto leaves an object that it didn't create
    // in place.
    EXPECT_FALSE(built->IsMarkedForDestruction());

    // A second reader, so that its fault count starts from zero and not from the two above.
    engine::ObjectTreeReader notAList("Tuning.json");
    notAList.ReadInto(*built, engine::JsonValue::Object());
    EXPECT_EQ(notAList.Faults().size(), 1u);
}

// A reference may go on into the objects a template brought; an authored object of the same path
// is the one meant, and a template's objects are not addressable once their root was left out.
TEST_F(ObjectTreeReaderTest, AReferenceReachesIntoATemplatesOwnObjects) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    // Builds Arm/Fist and Spare below the template's root. Fist and Spare carry a Marker, and Arm
    // has none, so a marker reference has to reach two levels down to Fist.
    engine::Templates::Register("ReaderBoss", [](engine::GameObject& root) {
        engine::GameObject* arm = engine::GameObject::Create("Arm");
        arm->GetTransform()->SetParent(root.GetTransform(), false);
        engine::GameObject* fist = engine::GameObject::Create("Fist");
        fist->GetTransform()->SetParent(arm->GetTransform(), false);
        fist->AddComponent<Marker>();
        engine::GameObject* spare = engine::GameObject::Create("Spare");
        spare->GetTransform()->SetParent(root.GetTransform(), false);
        spare->AddComponent<Marker>();
    });
    engine::ObjectTreeReader reader("Level.json");
    // Gone fails on its unknown class, which takes its template's Arm and Fist with it; Lost then
    // fails because its reference leads into them. Boss and Aims remain, in that order, as
    // roots[0] and roots[1].
    const auto roots = Read(R"([
      {"name": "Boss", "template": "ReaderBoss", "children": [
        {"name": "Spare", "components": [{"class": "ReaderMarker"}]}]},
      {"name": "Gone", "template": "ReaderBoss", "components": [{"class": "NoSuchStep"}]},
      {"name": "Aims", "components": [{"class": "ReaderStep",
         "marker": "Boss/Arm/Fist", "anchor": "Boss/Arm", "markers": ["Boss/Spare"]}]},
      {"name": "Lost", "components": [{"class": "ReaderStep", "marker": "Gone/Arm/Fist"}]}
    ])", reader);

    ASSERT_EQ(roots.size(), 2u);
    ASSERT_EQ(reader.Faults().size(), 2u);
    // The second fault is the reference's: it is reported after Gone's unknown class.
    EXPECT_NE(reader.Faults()[1].find("no object at \"Gone/Arm/Fist\""), std::string::npos) << reader.Faults()[1];
    engine::Transform* boss = roots[0]->GetTransform();
    const Step* step = roots[1]->GetComponent<Step>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->marker.Get(), boss->Find("Arm/Fist")->GetGameObject()->GetComponent<Marker>());
    // The same path syntax serves both kinds of reference: a Transform field takes the object's
    // own transform, a Marker field the component on it.
    EXPECT_EQ(step->anchor.Get(), boss->Find("Arm"));
    ASSERT_EQ(step->markers.size(), 1u);
    // The template's own Spare comes first among the children; the authored one is meant.
    ASSERT_EQ(boss->GetChildCount(), 3);
    // Arm is child 0, the template's Spare child 1 and the authored Spare child 2. Looking it up
    // by name would be ambiguous here, hence the index.
    EXPECT_EQ(step->markers[0].Get(), boss->GetChild(2)->GetGameObject()->GetComponent<Marker>());
}

}  // namespace
