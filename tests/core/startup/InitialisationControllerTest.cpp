/*
 * Covers how managers are made from an ordered list of templates and how two waves of post-load
 * callbacks follow. Creating a controller handles its list at once, while the waves wait for the
 * next frame. Handlers may register before or after the waves have run, and a later controller
 * raises them again. Counters shared by the listeners record how often and in which order the
 * waves came.
 */
#include "core/startup/InitialisationController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace {

using zorvik::InitialisationController;
using zorvik::InitialisationParameters;

// The listener objects share these totals, and being global they outlive a test, so SetUp has to
// reset them.
int postLoadCalls = 0;
int secondWaveCalls = 0;
bool firstWaveRanBeforeSecond = false;

class Listener : public engine::Behaviour {
public:
    void OnPostLoad() { ++postLoadCalls; }
    void OnPostLoad2() {
        ++secondWaveCalls;
        // With one listener, first wave first gives 1 >= 1, which is true; the wrong order would
        // give 0 >= 1, which is false.
        firstWaveRanBeforeSecond = postLoadCalls >= secondWaveCalls;
    }
};

class InitialisationControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        postLoadCalls = secondWaveCalls = 0;
        firstWaveRanBeforeSecond = false;
        manager = engine::Templates::Build("SaveManager", [](engine::GameObject&) {});
    }

    // The list is scene data, so it is set before the controller is created.
    static InitialisationController* MakeController(std::vector<InitialisationParameters> order) {
        engine::GameObject* go = engine::GameObject::Create("Init");
        // While the object is inactive the new controller does not wake, which leaves time to fill
        // in its list. Switching the object on then processes the list within this call.
        go->SetActive(false);
        auto* controller = go->AddComponent<InitialisationController>();
        controller->initialisationOrder = std::move(order);
        go->SetActive(true);
        return controller;
    }

    // Entries made here share one template, so tests can tell whether the singleton flag alone
    // decides between reuse and a new object.
    InitialisationParameters Entry(bool singleton) const {
        InitialisationParameters p;
        p.template_ = manager;
        p.singleton = singleton;
        return p;
    }

    engine::GameObject* manager = nullptr;
};

TEST_F(InitialisationControllerTest, WavesRunInOrderAndLateHandlersRunAtOnce) {
    auto* early = engine::GameObject::Create("Early")->AddComponent<Listener>();
    // The second wave is registered first on purpose: the order must come from the waves and not
    // from the order of registration.
    InitialisationController::RegisterPostLoadMessageObject2(early, &Listener::OnPostLoad2);
    InitialisationController::RegisterPostLoadMessageObject(early, &Listener::OnPostLoad);
    MakeController({});
    EXPECT_EQ(postLoadCalls, 0);
    RunFrame();
    EXPECT_TRUE(InitialisationController::PostLoadingCalled());
    EXPECT_EQ(postLoadCalls, 1);
    EXPECT_EQ(secondWaveCalls, 1);
    EXPECT_TRUE(firstWaveRanBeforeSecond);

    auto* late = engine::GameObject::Create("Late")->AddComponent<Listener>();
    InitialisationController::RegisterPostLoadMessageObject(late, &Listener::OnPostLoad);
    // No frame has run since registering, so the late handler was called from inside the
    // registration itself.
    EXPECT_EQ(postLoadCalls, 2);

    MakeController({});  // a second initialisation scene raises both waves again
    // A new controller takes back the finished state until its own waves have run.
    EXPECT_FALSE(InitialisationController::PostLoadingCalled());
    RunFrame();
    // The first wave now reaches both early and late, which takes 2 to 4. The second wave has one
    // handler, which goes from 1 to 2.
    EXPECT_EQ(postLoadCalls, 4);
    EXPECT_EQ(secondWaveCalls, 2);
}

TEST_F(InitialisationControllerTest, SingletonTemplateListedTwiceMakesOneObjectUnderTheController) {
    InitialisationController* controller = MakeController({Entry(true), Entry(true)});
    // Two singleton entries with the same template give one child, and both entries point to it.
    ASSERT_EQ(controller->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(controller->initialisationOrder[0].instance.Get(), controller->initialisationOrder[1].instance.Get());

    // A later controller finds the first one's singleton and adds its plain entry at the root.
    InitialisationController* second = MakeController({Entry(true), Entry(false)});
    EXPECT_EQ(second->initialisationOrder[0].instance.Get(), controller->initialisationOrder[0].instance.Get());
    EXPECT_EQ(second->initialisationOrder[1].instance->GetTransform()->GetParent(), nullptr);
    // The second controller reused the singleton where it was, so the first still has its one
    // child.
    EXPECT_EQ(controller->GetTransform()->GetChildCount(), 1);
}

TEST_F(InitialisationControllerTest, EntryWithoutTemplateIsReportedAndSkipped) {
    InitialisationParameters empty;
    InitialisationController* controller = MakeController({empty, Entry(false)});
    EXPECT_TRUE(Logged("parameters.template == null cannot instantiate.", engine::LogLevel::Error));
    // The entry without a template stays in the list with an empty instance, and the next one is
    // still made.
    EXPECT_FALSE(controller->initialisationOrder[0].instance);
    EXPECT_TRUE(controller->initialisationOrder[1].instance);
    // Drops the entry that has nothing behind it, so the list shrinks from two to one.
    controller->RemoveNullEntries();
    EXPECT_EQ(controller->initialisationOrder.size(), 1u);
}

}  // namespace
