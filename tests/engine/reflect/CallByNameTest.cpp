/*
 * Calls component methods by their registered names, at once through SendMessage and ClassDB::Call
 * or later through Invoke. Static registrations tie names to the methods of Receiver, and each
 * method appends a line with its converted arguments to one shared list. Tests compare that whole
 * list, which shows what ran, in which order and with which values. The list outlives a test, so
 * SetUp empties it before each one.
 */
#include <string>
#include <vector>

#include "engine/reflect/Registration.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

// The gap between 0 and 3 lets a test tell a value found by name from a mere position in the list.
enum class Mood { Calm = 0, Angry = 3 };
const engine::EnumRegistration<Mood> moodRegistration{"tests.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}}};

struct Hit {
    int damage = 0;
};

std::vector<std::string> calls;

class Receiver : public engine::Behaviour {
public:
    void OnPing() { calls.push_back("ping"); }
    void OnHit(const Hit& hit) { calls.push_back("hit " + std::to_string(hit.damage)); }
    void SetMood(Mood mood) { calls.push_back("mood " + std::to_string(static_cast<int>(mood))); }
    // The float is cut to an int before the sum, so 2 and 3.0 log "add 5".
    void Add(int a, float b) { calls.push_back("add " + std::to_string(a + static_cast<int>(b))); }
    void Later() { calls.push_back("later"); }
};
const engine::ClassRegistration<Receiver> receiverRegistration{"Receiver", [](auto& c) {
    c.Method("OnPing", &Receiver::OnPing)
        .Method("OnHit", &Receiver::OnHit)
        .Method("SetMood", &Receiver::SetMood)
        .Method("Add", &Receiver::Add)
        .Method("Later", &Receiver::Later);
}};

// Registered below with no methods of its own, so calls by name reach it only through those of
// Receiver.
class Special : public Receiver {};
const engine::ClassRegistration<Special> specialRegistration{"Special"};

// Has none of the called methods; messages must pass it by without an error.
class Bystander : public engine::Behaviour {};

class CallByNameTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(CallByNameTest, MessagesReachEveryComponentThatDefinesThemEnabledOrNot) {
    engine::GameObject* go = engine::GameObject::Create("target");
    go->AddComponent<Receiver>();
    go->AddComponent<Bystander>();
    // Disabling a component doesn't stop messages, so each message with a listener is logged
    // twice, once per receiver.
    go->AddComponent<Special>()->SetEnabled(false);
    go->SendMessage("OnPing");
    go->SendMessage("OnHit", engine::Value::Of(Hit{7}));
    // A message that no component defines is no error: it adds no call and, as checked below,
    // nothing to the error log.
    go->SendMessage("NobodyListens");
    EXPECT_EQ(calls, (std::vector<std::string>{"ping", "ping", "hit 7", "hit 7"}));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);

    calls.clear();
    go->SetActive(false);
    go->SendMessage("OnPing");
    EXPECT_TRUE(calls.empty()) << "an inactive object receives nothing";
}

TEST_F(CallByNameTest, TypedCallsConvertArgumentsAndEnumsByNameOrValue) {
    engine::GameObject* go = engine::GameObject::Create("target");
    Receiver* r = go->AddComponent<Special>();
    const std::vector<engine::Value> byName{engine::Value("Angry")};
    // 42 is no value of Mood. The call still succeeds, but the method receives 0, hence "mood 0"
    // below.
    const std::vector<engine::Value> undefined{engine::Value(42)};
    const std::vector<engine::Value> pair{engine::Value(2), engine::Value(3.0f)};
    EXPECT_TRUE(engine::ClassDB::Call(*r, "SetMood", byName));
    EXPECT_TRUE(engine::ClassDB::Call(*r, "SetMood", undefined));
    EXPECT_TRUE(engine::ClassDB::Call(*r, "Add", pair));
    // A call whose arguments don't fit returns false and doesn't run the method, so the list below
    // has three entries.
    EXPECT_FALSE(engine::ClassDB::Call(*r, "Add", byName)) << "a text does not convert to two numbers";
    EXPECT_EQ(calls, (std::vector<std::string>{"mood 3", "mood 0", "add 5"}));

    EXPECT_EQ(go->GetComponent("Receiver"), r) << "a look-up by base class name finds derived classes";
    EXPECT_EQ(r->GetClassName(), "Special");
    EXPECT_EQ(engine::EnumDB::Name(Mood::Angry), "Angry");
}

TEST_F(CallByNameTest, DelayedCallsRunOnALaterFrameAndCanBeCancelled) {
    Receiver* r = engine::GameObject::Create("target")->AddComponent<Receiver>();
    // Even a delay of 0 waits for the next frame.
    r->Invoke("Later", 0.0f);
    EXPECT_TRUE(calls.empty()) << "never inside the call";
    RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"later"}));

    calls.clear();
    r->Invoke("Later", 0.5f);
    r->Invoke("OnPing", 0.25f, true);
    r->GetGameObject()->SetActive(false);
    // At 0.3 s only the ping, due at 0.25, has run; "Later" is due at 0.5 and can still be
    // cancelled.
    RunSeconds(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"ping"})) << "pending calls survive deactivation";
    r->CancelInvoke("Later");
    // Runs to 0.8 s, past the time "Later" was due, so its absence shows that the cancel worked.
    RunSeconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"ping"}));
}

}  // namespace
