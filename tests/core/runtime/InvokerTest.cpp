/*
 * Checks that an Invoker calls methods by name on a component, converts stored arguments and keeps
 * going after a listener fails. The target type and its enum are registered with the reflection
 * system, and the target's methods write to a shared list that the tests compare. Listeners are
 * built by the fixture and fired directly, through a tag look-up, or through an InvokerComponent
 * once start-up has finished.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "core/runtime/Invoker.h"
#include "core/runtime/InvokerComponent.h"
#include "core/startup/InitialisationController.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "support/EngineTest.h"

namespace {

using zorvik::Invoker;

// The gaps between the values matter: 5 lies inside the range without being a member, and a value
// cannot be mistaken for its position in the list.
enum class Weather { Sunny = 0, Rain = 3, Storm = 7 };
const engine::EnumRegistration<Weather> weatherNames{
    "Game.Weather", {{"Sunny", Weather::Sunny}, {"Rain", Weather::Rain}, {"Storm", Weather::Storm}}};

// Shared by the whole file, so SetUp clears it, and loops that fire more than once clear it again
// per case.
std::vector<std::string> calls;

class Target : public engine::Behaviour {
public:
    void SetWeather(Weather w) { calls.push_back("weather " + std::to_string(static_cast<int>(w))); }
    void Add(int a, float b) { calls.push_back("add " + std::to_string(a + static_cast<int>(b))); }
    void Explode() { throw std::runtime_error("target blew up"); }
    void Ping() { calls.push_back("ping"); }
};
// Listeners name their method as text, so a method must be registered here before an Invoker can
// find it.
const engine::ClassRegistration<Target> targetRegistration{"Target", [](auto& c) {
    c.Method("SetWeather", &Target::SetWeather)
        .Method("Add", &Target::Add)
        .Method("Explode", &Target::Explode)
        .Method("Ping", &Target::Ping);
}};

class InvokerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        target = engine::GameObject::Create("Target");
        target->AddComponent<Target>();
    }

    // Points a listener straight at the target object; the tag test resets that reference to force
    // a look-up by tag instead.
    Invoker::Listener Call(const std::string& method, std::vector<Invoker::Parameter> parameters = {}) const {
        Invoker::Listener l;
        l.listener = target;
        l.subListenerTypeName = "Target";
        l.methodName = l.methodNameSimple = method;
        l.parameters(std::move(parameters));
        return l;
    }

    // SetEnumParameter stores the enum type along with a valid member; the raw number then
    // replaces the value, which lets a test store one that is not a member, such as 5.
    static Invoker::Parameter Enum(int raw) {
        Invoker::Parameter p;
        p.SetEnumParameter(Weather::Sunny);
        p.intParam = raw;
        return p;
    }

    engine::GameObject* target = nullptr;
};

TEST_F(InvokerTest, EnumArgumentsReachTheMethodByTheirTypeName) {
    struct Case {
        int stored;
        const char* expected;
    };
    // A value that is no longer a member passes the first member.
    for (const Case c : {Case{3, "weather 3"}, Case{7, "weather 7"}, Case{5, "weather 0"}}) {
        calls.clear();
        Invoker invoker;
        invoker.listeners.push_back(Call("SetWeather", {Enum(c.stored)}));
        invoker.Fire();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], c.expected);
    }
    Invoker::Parameter p;
    p.SetEnumParameter(Weather::Rain);
    EXPECT_TRUE(p.IsEnumParameterSet(Weather::Rain));
    EXPECT_FALSE(p.IsEnumParameterSet(Weather::Storm));
    EXPECT_TRUE(Invoker::Parameter::IsEnumDefined("Game.Weather", 7));
    EXPECT_FALSE(Invoker::Parameter::IsEnumDefined("Game.Weather", 5));
}

TEST_F(InvokerTest, FailingListenerIsLoggedAndTheNextStillRuns) {
    Invoker invoker;
    Invoker::Parameter unset;
    // Three outcomes in a row: an exception, a call dropped because its parameters were never set,
    // and a normal call. Ping alone reaches the list, so neither failure stops the loop.
    invoker.listeners = {Call("Explode"), Call("Add", {unset, {}}), Call("Ping")};
    invoker.Fire();
    EXPECT_TRUE(Logged("target blew up\n", engine::LogLevel::Error));
    EXPECT_TRUE(Logged("ParamertType == None. This means a parameter was not set.", engine::LogLevel::Error));
    EXPECT_EQ(calls, std::vector<std::string>{"ping"});
}

TEST_F(InvokerTest, DebugTextCountsTheArguments) {
    Invoker::Parameter a, b;
    a.intParameter(2);
    b.floatParameter(3.0f);
    Invoker invoker("Buttons", true);
    invoker.debugInvoker = true;
    // The stored 2 and 3.0 reach Add as int and float, which gives "add 5"; the log text is
    // matched exactly, with the count joined to the word.
    invoker.listeners = {Call("SetWeather", {Enum(3)}), Call("Add", {a, b})};
    invoker.Fire();
    EXPECT_TRUE(Logged("Invoker Buttons: Invoking SetWeather on Target's Component Target with 1parameter."));
    EXPECT_TRUE(Logged("Invoker Buttons: Invoking Add on Target's Component Target with 2parameters."));
    EXPECT_EQ(calls, (std::vector<std::string>{"weather 3", "add 5"}));
}

TEST_F(InvokerTest, ListenersFoundByTagOrReportedAndSkipped) {
    engine::Tags::Define("HUD");
    engine::Tags::Define("Nobody");
    target->SetTag("HUD");
    struct Case {
        const char* tag;
        const char* error;
    };
    // A tag that is defined but carried by no object and a tag that was never defined give
    // different errors. Both then lead to the same warning about a null listener.
    const Case cases[] = {
        {"HUD", nullptr},
        {"Nobody", "Invoker Invoker: No SceneObject tagged Nobody."},
        {"Ghost", "Invoker Invoker: No tag exists called Ghost."},
    };
    for (const Case& c : cases) {
        calls.clear();
        // Clearing the log per case keeps an error from an earlier tag from satisfying a later
        // check.
        engine::Log::Clear();
        Invoker::Listener l = Call("Ping");
        l.listener.Reset();
        l.listenerTag = c.tag;
        Invoker invoker;
        invoker.listeners = {l};
        invoker.Fire(true);
        if (c.error) {
            EXPECT_TRUE(Logged(c.error, engine::LogLevel::Error)) << c.tag;
            EXPECT_TRUE(Logged("Invoker Invoker: contains a null event listener.", engine::LogLevel::Warning));
            EXPECT_TRUE(calls.empty());
        } else {
            EXPECT_EQ(calls, std::vector<std::string>{"ping"});
        }
    }
    Invoker empty;
    // The Ghost case left one error and one warning; an invoker without listeners adds nothing, so
    // the count stays at two.
    empty.Fire(true);
    EXPECT_EQ(engine::Log::Entries().size(), 2u);  // from the last case only
}

TEST_F(InvokerTest, ComponentInitialisesAfterStartUpAndFiresByName) {
    engine::GameObject* go = engine::GameObject::Create("Button");
    // The listeners are set while the object is inactive, so they are in place before the
    // component starts.
    go->SetActive(false);
    auto* component = go->AddComponent<zorvik::InvokerComponent>();
    component->invoker.listeners = {Call("Ping")};
    go->SetActive(true);
    EXPECT_FALSE(component->invoker.initialised);
    // Activation alone does not initialise the invoker; this event does.
    zorvik::InitialisationController::onPostLoad.Raise();
    EXPECT_TRUE(component->invoker.initialised);
    // Calls Fire through reflection by its name, so the component's method has to be registered as
    // well.
    EXPECT_TRUE(engine::ClassDB::Call(*component, "Fire", {}));
    EXPECT_EQ(calls, std::vector<std::string>{"ping"});
}

}  // namespace
