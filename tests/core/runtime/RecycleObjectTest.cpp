/*
 * Checks the component that puts an effect away once its parts have run out. It measures the
 * durations of particles, sounds, animation, blinking and timeout, picks a delay from them, counts
 * down, and then returns the object to its pool or, if it is loose, deactivates it. Loose objects
 * test the measuring and the clocks; pooled templates test that a return happens once and that the
 * next spawn arms the countdown again. The fixture supplies the pool manager and the time
 * controller that these paths use.
 */
#include "core/runtime/RecycleObject.h"

#include <functional>

#include "audiofx/RendererExtra.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffect.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/time/TimeController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "ui/widgets/Blinker.h"

namespace {

using zorvik::ObjectPoolManager;
using zorvik::RecycleObject;
using zorvik::RecycleWhen;

class RecycleObjectTest : public testing_support::EngineTest {
protected:
    // Speed pooling moves objects to the layer named "Disabled", so that name is given to a layer
    // here.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Layers::SetName(9, "Disabled");
        engine::GameObject::Create("Pools")->AddComponent<ObjectPoolManager>();
        engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
    }

    // A loose (not pooled) object whose recycler is set up before it wakes.
    static RecycleObject* MakeLoose(const std::function<void(engine::GameObject&, RecycleObject&)>& setUp) {
        engine::GameObject* object = engine::GameObject::Create("Effect");
        // Adding a component to an active object would wake it at once, with its fields still at
        // their defaults. Switching the object off first delays the wake-up until the setup has
        // filled them in.
        object->SetActive(false);
        RecycleObject* recycle = object->AddComponent<RecycleObject>();
        // A loose object has no pool to go back to, so recycling only deactivates it.
        recycle->pooled = false;
        setUp(*object, *recycle);
        object->SetActive(true);
        return recycle;
    }

    // The setup runs while the template is being built, so spawned copies start with its values.
    // The pooled flag is left at its default.
    static engine::GameObject* MakeTemplate(const std::function<void(engine::GameObject&, RecycleObject&)>& setUp) {
        return engine::Templates::Build("Pooled", [&](engine::GameObject& root) {
            setUp(root, *root.AddComponent<RecycleObject>());
        });
    }

    static engine::GameObject* Spawn(engine::GameObject* templateObject) {
        return ObjectPoolManager::InstantiatePooled(templateObject, engine::Vector3(), engine::Quaternion::Identity());
    }
};

// The parts last up to 2 seconds for particles, 3 for the sound, 0.5 for the animation and 1.5 for
// the timeout, hence 3 as longest and 0.5 as shortest. Custom reports the shortest as its delay.
// With nothing to count, Longest reports the largest float as its shortest duration, while the
// other two modes report 0.
TEST_F(RecycleObjectTest, DurationsAreMeasuredOnceFromEverythingFound) {
    struct Case {
        RecycleWhen when;
        bool counts;
        float delay, longest, shortest;
    };
    const Case cases[] = {
        {RecycleWhen::Longest, true, 3.0f, 3.0f, 0.5f},
        {RecycleWhen::Shortest, true, 0.5f, 3.0f, 0.5f},
        {RecycleWhen::Custom, true, 0.5f, 3.0f, 0.5f},
        {RecycleWhen::Longest, false, 0.0f, 0.0f, 3.4028235e38f},
        {RecycleWhen::Shortest, false, 0.0f, 0.0f, 0.0f},
        {RecycleWhen::Custom, false, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // The last digit in the trace tells whether the case had parts to count.
        SCOPED_TRACE(static_cast<int>(c.when) * 10 + c.counts);
        RecycleObject* recycle = MakeLoose([&](engine::GameObject& object, RecycleObject& r) {
            r.recycleWhen = c.when;
            if (!c.counts) return;
            object.AddComponent<engine::ParticleSystem>()->main.startLifetime = engine::MinMaxCurve(1.0f, 2.0f);
            object.AddComponent<engine::AudioSource>()->clip = engine::AudioClip::Create("Bang", 3.0f);
            r.animationClip = engine::AnimationClip::Create("Pop", 0.5f);
            r.onTimeout = true;
            r.timeout = 1.5f;
        });
        EXPECT_FLOAT_EQ(recycle->GetDelay(), c.delay);
        EXPECT_FLOAT_EQ(recycle->GetDelayLongest(), c.longest);
        EXPECT_FLOAT_EQ(recycle->GetDelayShortest(), c.shortest);
    }
    // Missing references were looked up with a warning naming the object and the type.
    EXPECT_TRUE(Logged("Effect RecycleObject SoundEffect", engine::LogLevel::Warning));
}

// The shared emitter's 4 seconds replace the object's own 9. Were both counted, the longest would
// be 9.
TEST_F(RecycleObjectTest, ASoundEffectAndASharedEmitterTemplateStandInForTheOwnParts) {
    engine::GameObject* shared = engine::Templates::Build("Sparks", [](engine::GameObject& root) {
        root.AddComponent<engine::ParticleSystem>()->main.startLifetime = 4.0f;
    });
    RecycleObject* recycle = MakeLoose([&](engine::GameObject& object, RecycleObject&) {
        object.AddComponent<engine::ParticleSystem>()->main.startLifetime = 9.0f;  // not counted
        object.AddComponent<zorvik::SharedParticleEmitter>()->particleSystemTemplate =
            shared->GetComponent<engine::ParticleSystem>();
        zorvik::SoundEffect* sound = object.AddComponent<zorvik::SoundEffect>();
        sound->clips = {engine::AudioClip::Create("A", 1.0f), engine::AudioClip::Create("B", 2.5f)};
        sound->pitchRange = zorvik::MinMaxValue(0.5f, 1.0f);
    });
    // A lower pitch plays longer, so the longest clip is divided by the lowest pitch: 2.5 / 0.5 =
    // 5.
    EXPECT_FLOAT_EQ(recycle->GetDelayLongest(), 5.0f);  // 2.5 s at half pitch
    EXPECT_FLOAT_EQ(recycle->GetDelayShortest(), 4.0f);
}

// The delay is 0, yet the object is still active after waking; the recycling waits for the first
// frame.
TEST_F(RecycleObjectTest, NothingToCountRecyclesALooseObjectOnItsFirstFrame) {
    RecycleObject* recycle = MakeLoose([](engine::GameObject&, RecycleObject&) {});
    EXPECT_TRUE(recycle->GetGameObject()->ActiveSelf());
    RunFrame();
    EXPECT_FALSE(recycle->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(recycle->IsRecycled());
}

TEST_F(RecycleObjectTest, APooledObjectReturnsOnceAfterItsTimeAndRearmsOnReuse) {
    engine::GameObject* effect = MakeTemplate([](engine::GameObject&, RecycleObject& r) {
        r.onTimeout = true;
        r.timeout = 1.0f;
    });
    engine::GameObject* spawned = Spawn(effect);
    // The checks at 0.9 and 1.1 seconds bracket the timeout of 1.
    RunSeconds(0.9, 0.05f);
    EXPECT_TRUE(spawned->ActiveSelf());
    RunSeconds(0.2, 0.05f);
    EXPECT_FALSE(spawned->ActiveSelf());
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(effect), 1);
    // Later requests (owner, end-of-level reclaim) do nothing until the object starts again.
    RecycleObject* recycle = spawned->GetComponent<RecycleObject>();
    // The recycler remembers that it is done and does not call the pool again, so the pool has no
    // double return to warn about.
    recycle->Recycle();
    EXPECT_FALSE(Logged("already pooled"));
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(effect), 1);

    // Reuse resets the recycled flag and the full timer during the spawn itself, before a frame
    // has run.
    EXPECT_EQ(Spawn(effect), spawned);
    EXPECT_FALSE(recycle->IsRecycled());
    EXPECT_TRUE(recycle->IsCountingDown());
    EXPECT_FLOAT_EQ(recycle->RecycleTimer(), 1.0f);
    RunSeconds(1.1, 0.05f);
    EXPECT_FALSE(spawned->ActiveSelf());
}

// In Custom mode the 0.1 second timeout is measured but starts no countdown; the object stays
// until RecycleInSeconds is called. A delay of 0 still waits for the next frame, so the caller can
// go on using the object until then.
TEST_F(RecycleObjectTest, CustomWaitsForTheOwnerAndZeroRecyclesAtTheNextStep) {
    RecycleObject* recycle = MakeLoose([](engine::GameObject&, RecycleObject& r) {
        r.recycleWhen = RecycleWhen::Custom;
        r.onTimeout = true;
        r.timeout = 0.1f;
    });
    RunSeconds(1.0);
    EXPECT_TRUE(recycle->GetGameObject()->ActiveSelf());
    recycle->RecycleInSeconds(0.0f);
    EXPECT_TRUE(recycle->GetGameObject()->ActiveSelf());
    RunFrame();
    EXPECT_FALSE(recycle->GetGameObject()->ActiveSelf());
}

TEST_F(RecycleObjectTest, GameTimeCountdownsStandStillWhilePausedAndRealTimeOnesGoOn) {
    RecycleObject* gameClock = MakeLoose([](engine::GameObject&, RecycleObject& r) {
        r.onTimeout = true;
        r.timeout = 0.5f;
    });
    RecycleObject* realClock = MakeLoose([](engine::GameObject&, RecycleObject& r) {
        r.onTimeout = true;
        r.timeout = 0.5f;
        r.realtime = true;
    });
    // Lets both countdowns begin before the pause.
    RunFrame();
    zorvik::TimeController::PauseStatic(true, false);
    // Twice the timeout of 0.5, so the real-time object is gone while the other has used up almost
    // nothing. The same span after the pause finishes the second one.
    RunSeconds(1.0);
    EXPECT_TRUE(gameClock->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(realClock->GetGameObject()->ActiveSelf());
    zorvik::TimeController::PauseStatic(false, false);
    RunSeconds(1.0);
    EXPECT_FALSE(gameClock->GetGameObject()->ActiveSelf());
}

// A speed-pooled object stays active, so deactivation does not stop its parts. The recycler has to
// end the countdown and disable the animator itself, and the next spawn has to enable the animator
// again.
TEST_F(RecycleObjectTest, SpeedPoolingStopsTheCountdownAndPausesTheAnimator) {
    engine::GameObject* effect = MakeTemplate([](engine::GameObject& root, RecycleObject& r) {
        r.fastPool = true;
        r.recycleWhen = RecycleWhen::Custom;
        r.speedAnimator = root.AddComponent<engine::Animator>();
    });
    engine::GameObject* spawned = Spawn(effect);
    RunFrame();
    RecycleObject* recycle = spawned->GetComponent<RecycleObject>();
    // Gives Recycle a running countdown to cancel; left alone, it would fire later on an object
    // already in the pool.
    recycle->RecycleInSeconds(5.0f);
    recycle->Recycle();
    EXPECT_TRUE(spawned->ActiveSelf());
    EXPECT_FALSE(recycle->IsCountingDown());
    EXPECT_FALSE(recycle->speedAnimator->IsEnabled());
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(effect), 1);

    EXPECT_EQ(Spawn(effect), spawned);
    EXPECT_TRUE(recycle->speedAnimator->IsEnabled());
    EXPECT_FALSE(recycle->IsRecycled());
}

TEST_F(RecycleObjectTest, EachStartBlinksTheModelAndTheBlinkCounts) {
    engine::GameObject* blinkTemplate = engine::Templates::Build("Blink", [](engine::GameObject& root) {
        zorvik::Blinker* blinker = root.AddComponent<zorvik::Blinker>();
        zorvik::ProxyCurve* curve = root.AddComponent<zorvik::ProxyCurve>();
        // The curve is flat at 0 and its last key is at 2 seconds, so the model stays hidden for
        // the whole blink and the blink lasts 2 seconds.
        curve->curve = engine::AnimationCurve({{0.0f, 0.0f}, {2.0f, 0.0f}});
        blinker->blink = curve;
    });
    engine::GameObject* pickup = MakeTemplate([&](engine::GameObject& root, RecycleObject& r) {
        root.AddComponent<engine::MeshRenderer>();
        root.AddComponent<zorvik::RendererExtra>();
        r.blinker = blinkTemplate->GetComponent<zorvik::Blinker>();
    });
    engine::GameObject* spawned = Spawn(pickup);
    RecycleObject* recycle = spawned->GetComponent<RecycleObject>();
    // The blink is the only part with a duration, so the delay is its 2 seconds.
    EXPECT_FLOAT_EQ(recycle->GetDelay(), 2.0f);
    RunFrame();
    zorvik::RendererExtra* model = spawned->GetComponent<zorvik::RendererExtra>();
    // The counter is -1 while the blink hides the model and must be back at 0 at the end, or the
    // pickup would return to its pool still hidden.
    EXPECT_EQ(model->visibilityCounter, -1);
    RunSeconds(2.1, 0.05f);
    EXPECT_EQ(model->visibilityCounter, 0);
    EXPECT_FALSE(spawned->ActiveSelf());
    // The blinker is itself a pooled instance and has gone back to its own pool.
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(blinkTemplate), 1);
}

// With 10 seconds still to run, only the reclaim can have ended the countdown. The recycler and
// the pool both take part in this return, so the missing warning shows that the object was pooled
// once.
TEST_F(RecycleObjectTest, TheEndOfLevelReclaimRecyclesAtOnce) {
    engine::GameObject* effect = MakeTemplate([](engine::GameObject&, RecycleObject& r) {
        r.onTimeout = true;
        r.timeout = 10.0f;
    });
    engine::GameObject* spawned = Spawn(effect);
    RunFrame();
    ObjectPoolManager::EndOfLevelAutoPool();
    EXPECT_TRUE(spawned->GetComponent<RecycleObject>()->IsRecycled());
    EXPECT_FALSE(spawned->ActiveSelf());
    EXPECT_FALSE(Logged("already pooled"));
}

}  // namespace
