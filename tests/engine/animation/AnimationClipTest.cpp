/*
 * Checks what a clip does when an animator plays it: calling methods by name at set times, and
 * writing curve values into fields, transforms and active flags. Registration is what makes both
 * possible, because events and curves find their targets by the names given there. Handlers write
 * to one shared log, which the fixture clears before a test and Take empties between steps. Most
 * tests call Update on the animator with exact times; two run whole frames where the engine's own
 * order matters.
 */
#include <string>
#include <vector>

// Registering handlers without parameters trips an unused-parameter warning in this tree's copy of
// the registration header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-but-set-parameter"
#include "engine/reflect/Registration.h"
#pragma GCC diagnostic pop

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/io/Log.h"
#include "engine/math/Vector4.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

// Shared by the handlers and the tests. It outlives the receiver, so it can still be read after an
// event has destroyed the object.
std::vector<std::string> heard;

// A minimal asset type for events that pass an object; the inherited constructors are enough for
// the world to create it.
class Sound : public engine::Object {
public:
    using engine::Object::Object;
};

// Handlers for clip events of every argument kind.
class Receiver : public engine::Behaviour {
public:
    void Step() { heard.push_back("Step"); }
    void Footstep(int foot) { heard.push_back("Footstep " + std::to_string(foot)); }
    // Cuts the text to three characters, so 1.5, which prints as 1.500000, is logged as 1.5.
    void Shake(float amount) { heard.push_back("Shake " + std::to_string(amount).substr(0, 3)); }
    void Say(std::string line) { heard.push_back("Say " + line); }
    void Play(Sound* sound) { heard.push_back("Play " + (sound ? sound->GetName() : std::string("none"))); }
    // Logs first and then destroys its own object in the middle of the event call; nothing may
    // touch the receiver after that.
    void Vanish() {
        heard.push_back("Vanish");
        engine::Object::DestroyImmediate(GetGameObject());
    }
    // Logged so that a test can see whether events come before it in the frame; Take filters it
    // out for the others.
    void LateUpdate() override { heard.push_back("LateUpdate"); }
};
const engine::ClassRegistration<Receiver> receiverRegistration{"Receiver", [](auto& c) {
    // An event's functionName is looked up among these names, so a handler missing from this list
    // cannot be called.
    c.Method("Step", &Receiver::Step)
        .Method("Footstep", &Receiver::Footstep)
        .Method("Shake", &Receiver::Shake)
        .Method("Say", &Receiver::Say)
        .Method("Play", &Receiver::Play)
        .Method("Vanish", &Receiver::Vanish);
}};

// Fields clips drive.
class Banner : public engine::Behaviour {
public:
    float fill = 0.0f;
    bool isShowing = false;
    int frame = 0;
    engine::Vector4 tint;
};
const engine::ClassRegistration<Banner> bannerRegistration{"Banner", [](auto& c) {
    // Curves address the fields by these names. The four types cover a float, a flag, a whole
    // number and a colour.
    c.Field("fill", &Banner::fill).Field("isShowing", &Banner::isShowing).Field("frame", &Banner::frame).Field("tint", &Banner::tint);
}};

// Sets no argument kind, so as it stands the event suits handlers without parameters.
engine::AnimationEvent Event(float time, std::string name) {
    engine::AnimationEvent e;
    e.time = time;
    e.functionName = std::move(name);
    return e;
}

class AnimationClipTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
        go = engine::GameObject::Create("Hero");
        receiver = go->AddComponent<Receiver>();
        animator = go->AddComponent<engine::Animator>();
        // Not attached yet: the tests add their states first and then hand the controller to the
        // animator.
        controller = engine::AnimatorController::Create("Hero");
    }

    // Gives the state the same name as its clip, so Play and CrossFade can use one name for both.
    // The state goes on the base layer.
    engine::AnimationClip* Clip(const std::string& name, float length, bool loop) {
        engine::AnimationClip* clip = engine::AnimationClip::Create(name, length, loop);
        controller->AddState(name, clip);
        return clip;
    }

    // Returns what was heard since the last call and empties the log, so a check covers just the
    // steps between two calls.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        for (const std::string& h : heard)
            if (h != "LateUpdate") out.push_back(h);
        heard.clear();
        return out;
    }

    engine::GameObject* go = nullptr;
    Receiver* receiver = nullptr;
    engine::Animator* animator = nullptr;
    engine::AnimatorController* controller = nullptr;
};

using Heard = std::vector<std::string>;

TEST_F(AnimationClipTest, EventsCallNamedMethodsWithTheirArgument) {
    engine::AnimationClip* clip = Clip("Walk", 1.0f, false);
    engine::AnimationEvent foot = Event(0.1f, "Footstep");
    foot.argument = engine::AnimationEventArgument::Int;
    foot.intParameter = 2;
    engine::AnimationEvent shake = Event(0.2f, "Shake");
    shake.argument = engine::AnimationEventArgument::Float;
    shake.floatParameter = 1.5f;
    engine::AnimationEvent say = Event(0.3f, "Say");
    say.argument = engine::AnimationEventArgument::String;
    say.stringParameter = "hi";
    engine::AnimationEvent play = Event(0.4f, "Play");
    play.argument = engine::AnimationEventArgument::Object;
    play.objectReferenceParameter = engine::World::CreateAsset<Sound>("Roar");
    // Added out of time order on purpose; they must still fire by time.
    for (const auto& e : {play, say, shake, foot, Event(0.5f, "Step"), Event(0.6f, "Nobody")}) clip->AddEvent(e);

    animator->SetController(controller);
    // One step over the whole clip passes all six events.
    animator->Update(1.0f);
    EXPECT_EQ(Take(), (Heard{"Footstep 2", "Shake 1.5", "Say hi", "Play Roar", "Step"}));
    // An unknown method costs a warning and nothing more: the five other events still reach their
    // handlers.
    EXPECT_TRUE(Logged("'Nobody' of clip 'Walk' on 'Hero' has no receiver", engine::LogLevel::Warning));
}

// The tests use a hundredfold of the time as the value, so the log shows which event fired: 75 is
// the one at 0.75.
engine::AnimationEvent Foot(float time, int value) {
    engine::AnimationEvent e = Event(time, "Footstep");
    e.argument = engine::AnimationEventArgument::Int;
    e.intParameter = value;
    return e;
}

TEST_F(AnimationClipTest, EventsFireInPreviousToCurrentEveryLoop) {
    engine::AnimationClip* loop = Clip("Loop", 1.0f, true);
    for (const auto& e : {Foot(0.0f, 0), Foot(0.5f, 50), Foot(0.75f, 75)}) loop->AddEvent(e);
    engine::AnimationClip* other = Clip("Other", 2.0f, true);
    other->AddEvent(Event(0.2f, "Step"));
    // No default state is named here, and Loop, added first, is the one that plays.
    animator->SetController(controller);

    animator->Update(0.0f);  // entering at 0 fires what sits exactly there, once
    EXPECT_EQ(Take(), (Heard{"Footstep 0"}));
    // The event at 0 has already fired on entry, and a step of no length must not repeat it.
    animator->Update(0.0f);
    EXPECT_EQ(Take(), Heard{});
    animator->Update(0.5f);  // landing on an event fires it
    EXPECT_EQ(Take(), (Heard{"Footstep 50"}));
    // Runs from 0.5 to 1.1. The event at 0.5, where the step begins, is left out as already fired;
    // 0.75 follows, and then the one at 0 as the loop starts again at 1.0.
    animator->Update(0.6f);  // across the wrap
    EXPECT_EQ(Take(), (Heard{"Footstep 75", "Footstep 0"}));
    // From 0.1 to 1.1 of the loop, so the three events fire once, in the order in which they are
    // passed.
    animator->Update(1.0f);  // a whole loop in one step
    EXPECT_EQ(Take(), (Heard{"Footstep 50", "Footstep 75", "Footstep 0"}));

    // Playing from a time fires nothing before it, and what sits exactly at it.
    animator->Play("Loop", 0, 0.6f);
    animator->Update(0.0f);
    EXPECT_EQ(Take(), Heard{});
    animator->Update(0.2f);
    EXPECT_EQ(Take(), (Heard{"Footstep 75"}));
    // Jumping exactly onto an event counts as entering there, so the step from 0.5 to 0.6 fires
    // it, unlike a step that merely continues from 0.5.
    animator->Play("Loop", 0, 0.5f);
    animator->Update(0.1f);
    EXPECT_EQ(Take(), (Heard{"Footstep 50"}));

    // During a fade both states fire.
    animator->CrossFadeInFixedTime("Other", 1.0f);
    animator->Update(0.5f);  // Loop 0.6 -> 1.1, Other 0 -> 0.5 s
    // Loop passes 0.75 and its wrap, Other passes its event at 0.2, and the events of the state
    // being left come first.
    EXPECT_EQ(Take(), (Heard{"Footstep 75", "Footstep 0", "Step"}));
}

TEST_F(AnimationClipTest, EventsFireBeforeLateUpdateOnFrames) {
    Clip("Walk", 1.0f, false)->AddEvent(Event(0.0f, "Step"));
    animator->SetController(controller);
    // A real frame and not a direct Update, since the order within the frame is what is tested.
    RunFrame();
    // Reads the raw log, because Take would drop the LateUpdate entry.
    EXPECT_EQ(heard, (Heard{"Step", "LateUpdate"}));
}

TEST_F(AnimationClipTest, HandlerDestroyingTheObjectEndsTheUpdate) {
    engine::AnimationClip* clip = Clip("Walk", 1.0f, false);
    clip->AddEvent(Event(0.1f, "Vanish"));
    clip->AddEvent(Event(0.2f, "Step"));
    animator->SetController(controller);
    // Thirty frames are about half a second, well past both events; the one at 0.2 must not fire
    // on the destroyed object.
    RunFrames(30);
    EXPECT_EQ(Take(), (Heard{"Vanish"}));
    // Further frames have to run without the destroyed object. The fixture's pointers to it are no
    // longer valid here.
    RunFrames(2);
}

TEST_F(AnimationClipTest, CurvesDriveFieldsTransformsAndActiveFlags) {
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    engine::GameObject* glow = engine::GameObject::Create("Glow");
    // Curve paths are relative to the object with the animator: Panel is a child, Panel/Glow a
    // grandchild, and an empty path means the object itself.
    panel->GetTransform()->SetParent(go->GetTransform());
    glow->GetTransform()->SetParent(panel->GetTransform());
    auto* banner = panel->AddComponent<Banner>();

    engine::AnimationClip* show = Clip("Show", 1.0f, false);
    show->SetCurve({"Panel", "Banner", "fill"}, [](float t) { return t; });
    // Curves deliver floats, so a flag is driven by 1 or 0, and the whole number below by its
    // float value: 0.5 x 10 gives 5.
    show->SetCurve({"Panel", "Banner", "isShowing"}, [](float) { return 1.0f; });
    show->SetCurve({"Panel", "Banner", "frame"}, [](float t) { return t * 10.0f; });
    show->SetColorCurve({"Panel", "Banner", "tint"}, [](float t) { return engine::Vector4(t, 0, 0, 1); });
    show->SetCurve({"Panel", "Transform", "localPosition.y"}, [](float t) { return t * 2.0f; });
    show->SetCurve({"", "Transform", "localScale.x"}, [](float t) { return 1.0f + t; });
    show->SetCurve({"Panel/Glow", "GameObject", "active"}, [](float t) { return t > 0.4f ? 1.0f : 0.0f; });
    // This curve names a field that does not exist and the next one an object that does not exist.
    // Both must be passed over without disturbing the other curves.
    show->SetCurve({"Panel", "Banner", "missing"}, [](float) { return 5.0f; });
    show->SetCurve({"Nowhere", "Banner", "fill"}, [](float) { return 5.0f; });
    engine::AnimationClip* hide = Clip("Hide", 1.0f, false);
    hide->SetCurve({"Panel", "Banner", "fill"}, [](float) { return 0.0f; });
    hide->SetCurve({"Panel", "Banner", "isShowing"}, [](float) { return 0.0f; });
    controller->SetDefaultState(0, "Show");

    // Applies the clip at 0.25 s directly, before the animator has a controller. Glow is off
    // because 0.25 lies below its threshold of 0.4.
    show->SampleAnimation(go, 0.25f);
    EXPECT_FLOAT_EQ(banner->fill, 0.25f);
    EXPECT_FALSE(glow->ActiveSelf());

    animator->SetController(controller);
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(banner->fill, 0.5f);
    EXPECT_TRUE(banner->isShowing);
    EXPECT_EQ(banner->frame, 5);
    EXPECT_EQ(banner->tint, engine::Vector4(0.5f, 0, 0, 1));
    EXPECT_FLOAT_EQ(panel->GetTransform()->GetLocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 1.5f);
    EXPECT_TRUE(glow->ActiveSelf());

    // A fade blends floats by its progress; discrete values follow the stronger side.
    animator->CrossFadeInFixedTime("Hide", 1.0f);
    animator->Update(0.25f);  // Show at 0.75, a quarter of the way to Hide's 0
    // Show gives 0.75 and Hide gives 0. A quarter of the way through the fade that is 0.75 x 0.75
    // = 0.5625, and Show is still the stronger side for the flag.
    EXPECT_FLOAT_EQ(banner->fill, 0.5625f);
    EXPECT_TRUE(banner->isShowing);
    animator->Update(0.5f);
    // Show does not loop and holds its end value of 1. With the fade at 0.75 it has a quarter of
    // the weight, and the flag now follows Hide.
    EXPECT_FLOAT_EQ(banner->fill, 0.25f);
    EXPECT_FALSE(banner->isShowing);
}

TEST_F(AnimationClipTest, LayerWeightBlendsOverLowerLayers) {
    engine::AnimationClip* base = Clip("Base", 1.0f, true);
    base->SetCurve({"", "Banner", "fill"}, [](float) { return 1.0f; });
    // The upper layer starts with weight 0, so its clip plays without showing in the first check.
    const int top = controller->AddLayer("Top", 0.0f);
    engine::AnimationClip* dim = engine::AnimationClip::Create("Dim", 1.0f, true);
    dim->SetCurve({"", "Banner", "fill"}, [](float) { return 0.0f; });
    controller->AddState(top, "Dim", dim);
    auto* banner = go->AddComponent<Banner>();
    animator->SetController(controller);
    // Done once the layer, its state and the banner are in place, so that the bindings include
    // them.
    animator->Rebind();

    animator->Update(0.1f);
    EXPECT_FLOAT_EQ(banner->fill, 1.0f);
    animator->SetLayerWeight(top, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(top), 0.25f);
    animator->Update(0.1f);
    // 1 x 0.75 from the base plus 0 x 0.25 from the upper layer; the new weight shows with the
    // next update.
    EXPECT_FLOAT_EQ(banner->fill, 0.75f);
}

}  // namespace
