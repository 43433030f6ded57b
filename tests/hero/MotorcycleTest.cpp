/*
 * Plays out a motorcycle's life with a hero, from mount and ride to dismount, crash, death and
 * respawn, in a small scene stepped frame by frame. The fixture builds a hero, a listener that
 * records objective ids, two effect templates and a bike wired to all its parts. Tests act through
 * the bike's methods, the hero's events or level steps, then read the results from the body,
 * animators, engine sound, trigger and spring. Many checks sit just before and just after a delay
 * should run out, so the clip lengths below decide the waits. The objective event and the global
 * movement are shared beyond one test and are put back in TearDown.
 */
#include "hero/Motorcycle.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "audiofx/AudioController.h"
#include "audiofx/EngineAudio.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/GlobalSettings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "hero/HeroRig.h"
#include "hero/MotobikeAnimationHelper.h"
#include "hero/VehicalSpringPhysics.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/LevelSequence.h"
#include "levels/MorotcycleDismountTrigger.h"
#include "levels/MorotcycleMountTrigger.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"

namespace {

using zorvik::HeroAnimationStates;
using zorvik::MotorbikeAnimationState;
using zorvik::Motorcycle;

// The engine is expected to start at half of this, 0.3 s after the mount.
constexpr float kMountLength = 0.6f;
// The throw is expected a tenth of a second before the clip ends, 0.7 s after the request, so
// waiting the full length lands just past it.
constexpr float kDismountLength = 0.8f;

class MotorcycleTest : public testing_support::EngineTest {
protected:
    // The order counts: MakeBike copies the boom and crash pointers, so both templates have to be
    // built before it runs.
    void SetUp() override {
        EngineTest::SetUp();
        RunFrames(3);
        MakeAudioRoot();
        for (const HeroAnimationStates state :
             {HeroAnimationStates::IdleStand, HeroAnimationStates::Run, HeroAnimationStates::MotorcycleRide,
              HeroAnimationStates::MotorcycleDismount})
            rig.State(state);
        // Fall is registered because the dismount test expects the hero in it once he has been
        // thrown.
        rig.State(HeroAnimationStates::Fall)->maintainPreviousSpeed = true;
        auto* mount = rig.State(HeroAnimationStates::MotorcycleMount, kMountLength);
        // With the mount state attached, the hero is expected on the seat straight after the Mount
        // call, before a frame has run.
        mount->attach = true;
        mount->isKinematic = true;
        hero = rig.Make();
        // The listener captures this fixture and has no owner given, so TearDown must clear the
        // event; one left behind would point at a destroyed fixture.
        zorvik::Objective::onObjectEvent.Add(
            nullptr, std::function<void(const std::string&, float)>(
                         [this](const std::string& id, float) { objectives.push_back(id); }));
        // Both templates carry a MeshFilter and the bike does not, which is what lets Spawned tell
        // effects from the rest of the scene.
        boom = engine::Templates::Build(
            "Boom", [](engine::GameObject& root) { root.AddComponent<engine::MeshFilter>(); });
        crash = engine::Templates::Build(
            "Crash", [](engine::GameObject& root) { root.AddComponent<engine::MeshFilter>(); });
        bike = MakeBike();
        RunFrame();
    }

    void TearDown() override {
        zorvik::Objective::onObjectEvent.Clear();
        // The dust test ends with the world still scrolling at -10 on x; without this reset the
        // scroll could carry over into another test.
        zorvik::GlobalSettings::GlobalMovement = engine::Vector3::Zero();
        EngineTest::TearDown();
    }

    void MakeAudioRoot() {
        auto* defaults = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Defaults");
        defaults->audioMixerGroup = engine::AudioMixer::Create("Mixer")->AddGroup("SFX");
        engine::GameObject* root = engine::GameObject::Create("AudioRoot");
        // Kept inactive while the components are added, so that their fields are already set when
        // the object is switched on.
        root->SetActive(false);
        root->AddComponent<zorvik::AudioController>()->defaultAudioSourceSettings = defaults;
        root->AddComponent<zorvik::SoundEffectManager>()->audioSource2D =
            root->AddComponent<engine::AudioSource>();
        root->SetActive(true);
    }

    // Builds a one-layer graph in which each state, its clip and its trigger share the helper's
    // name, so firing a trigger by name leads to the state of that name from wherever the bike is.
    static engine::AnimatorController* BikeController() {
        engine::AnimatorController* controller = engine::AnimatorController::Create("TestBike");
        controller->AddLayer("Default");
        for (const MotorbikeAnimationState state :
             {MotorbikeAnimationState::Idle, MotorbikeAnimationState::Ride, MotorbikeAnimationState::Jump,
              MotorbikeAnimationState::Wheelie, MotorbikeAnimationState::RampDismount}) {
            const char* name = zorvik::MotobikeAnimationHelper::Name(state);
            controller->AddState(0, name, engine::AnimationClip::Create(name, 1.0f, true));
            controller->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
            // Idle has a trigger parameter but no transition into it; the layer reaches it as its
            // default state.
            if (state != MotorbikeAnimationState::Idle)
                controller->AddAnyStateTransition(0, name)->When(engine::AnimatorConditionMode::If, name);
        }
        controller->SetDefaultState(0, "Idle");
        return controller;
    }

    // A bike with its body under it, a seat its trigger attaches the hero to, an engine sound and
    // the crash and explosion effects.
    Motorcycle* MakeBike(float mass = 150.0f) {
        root = engine::GameObject::Create("Bike");
        // Stays inactive until the last reference is wired, since components waking earlier would
        // find empty fields.
        root->SetActive(false);
        root->GetTransform()->SetPosition({20.0f, 0.0f, 0.0f});
        trigger = root->AddComponent<zorvik::HeroMovementStateTrigger>();
        // The trigger is not meant to go off by itself; the bike fires it. It must also stay
        // usable after its first firing, because ResetBike is expected to fire it again for the
        // same rider.
        trigger->triggerWhen = zorvik::TriggerWhen::Never;
        trigger->canBeExhusted = false;
        followSpline = root->AddComponent<engine::Spline>();
        trigger->followSpline = followSpline;
        bodyObject = engine::GameObject::Create("Body");
        // The body hangs from the root at local zero, so its local position tells the tests
        // whether it is parked: zero is in place, anything else means it has been thrown.
        bodyObject->GetTransform()->SetParent(root->GetTransform(), false);
        body = bodyObject->AddComponent<engine::Rigidbody>();
        // The body starts kinematic, and tests later use that flag to tell a parked or ridden bike
        // from a crashed one.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->SetMass(mass);
        collider = bodyObject->AddComponent<engine::BoxCollider>();
        bikeAnimator = bodyObject->AddComponent<engine::Animator>();
        bikeAnimator->SetController(BikeController());
        // Starts disabled so that the mount test can see Mount switch it on.
        bikeAnimator->SetEnabled(false);
        engineAudio = bodyObject->AddComponent<zorvik::EngineAudio>();
        engineAudio->engineThrottle = engine::AudioClip::Create("Throttle", 2.0f);
        spring = bodyObject->AddComponent<zorvik::VehicalSpringPhysics>();
        spring->SetEnabled(false);
        // A known value for the jump test, which looks for 7 on both the front and the back point.
        spring->jumpVelocity = 7.0f;
        seat = engine::GameObject::Create("Seat");
        // The seat is a child of the body, not of the root, so an attached hero follows the body's
        // movement.
        seat->GetTransform()->SetParent(bodyObject->GetTransform(), false);
        seat->GetTransform()->SetLocalPosition({0.0f, 0.8f, 0.0f});
        trigger->optionalAttachNode = seat->GetTransform();
        auto* made = root->AddComponent<Motorcycle>();
        made->body = body;
        made->bodyCollider = collider;
        made->animator = bikeAnimator;
        made->heroMovementTrigger = trigger;
        made->heroMountAnimation = engine::AnimationClip::Create("Mount", kMountLength);
        made->dismountAnimation = engine::AnimationClip::Create("Dismount", kDismountLength);
        made->crashEffect = crash;
        made->explosionEffect = boom;
        made->engineAudio = engineAudio;
        made->vehicalSpringPhysics = spring;
        made->rideSpecificObjective = "RideBikeOcean";
        // The relay sits on the object that holds the rigid body and collider, while the bike is
        // on the root; the pointer is what carries the body's contacts over to the bike.
        bodyObject->AddComponent<zorvik::MotorcycleCollisionRelay>()->motorcycle = made;
        root->SetActive(true);
        return made;
    }

    // Counts crash and explosion instances by their MeshFilter. Adding a MeshFilter to anything
    // else in the scene would upset the expected numbers.
    static int Spawned() {
        return static_cast<int>(engine::GameObject::FindObjectsOfType<engine::MeshFilter>().size());
    }
    int Count(const std::string& id) const {
        return static_cast<int>(std::count(objectives.begin(), objectives.end(), id));
    }
    // A state just triggered shows up as the next state while the blend runs and as the current
    // one afterwards, so either match counts. Only layer 0 is looked at, the one layer
    // BikeController makes.
    bool BikeTriggered(MotorbikeAnimationState state) const {
        return bikeAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash ==
                   zorvik::MotobikeAnimationHelper::Hash(state) ||
               bikeAnimator->GetNextAnimatorStateInfo(0).shortNameHash ==
                   zorvik::MotobikeAnimationHelper::Hash(state);
    }

    // Mounts and rides until the engine runs and the mounted trigger has been set.
    void MountAndRide() {
        // Waits 0.7 s in all: the 0.6 s mount clip and a margin of 0.1 s, well past the engine
        // start at 0.3 s.
        bike->Mount(hero, HeroAnimationStates::MotorcycleMount);
        RunSeconds(kMountLength + 0.1);
    }

    hero_test::HeroRig rig;
    // MakeBike overwrites the pointers to the bike's parts, but bike itself is set from its return
    // value. A test that rebuilds the bike has to assign that result, or bike would still point at
    // the destroyed one.
    zorvik::Hero* hero = nullptr;
    Motorcycle* bike = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* bodyObject = nullptr;
    engine::GameObject* seat = nullptr;
    engine::GameObject* boom = nullptr;
    engine::GameObject* crash = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* collider = nullptr;
    engine::Animator* bikeAnimator = nullptr;
    engine::Spline* followSpline = nullptr;
    zorvik::HeroMovementStateTrigger* trigger = nullptr;
    zorvik::EngineAudio* engineAudio = nullptr;
    zorvik::VehicalSpringPhysics* spring = nullptr;
    // Ids are kept in the order they were raised, duplicates included, so Count can tell one raise
    // from two.
    std::vector<std::string> objectives;
};

// The checks up to the first wait run straight after Mount with no frame between, so they hold
// only if Mount does that work within the call.
TEST_F(MotorcycleTest,
       AMountRaisesTheRideObjectivesPutsTheHeroOnTheSeatAndStartsTheEngineHalfwayThroughTheClip) {
    std::vector<zorvik::Hero*> started;
    bike->onMountStarted.Add(
        nullptr, std::function<void(zorvik::Hero*)>([&](zorvik::Hero* h) { started.push_back(h); }));
    bike->Mount(hero, HeroAnimationStates::MotorcycleMount);

    EXPECT_EQ(Count("RideVehicle"), 1);
    EXPECT_EQ(Count("RideBikeOcean"), 1);
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(hero->controller.Get(), collider));
    EXPECT_EQ(started, std::vector<zorvik::Hero*>{hero});
    EXPECT_TRUE(bike->IsMounted());
    EXPECT_EQ(hero->AttachedToTransform(), seat->GetTransform());
    EXPECT_EQ(trigger->triggerState, HeroAnimationStates::MotorcycleRide) << "a respawn here rides on";
    EXPECT_EQ(trigger->overrideReviveState, HeroAnimationStates::MotorcycleRide);
    EXPECT_TRUE(bikeAnimator->IsEnabled());
    // The body takes no contacts while ridden; the dismount test expects detection to be on again
    // after the crash.
    EXPECT_FALSE(body->DetectsCollisions());

    // Samples at 0.25 s and 0.35 s, on either side of the 0.3 s midpoint, leaving 0.05 s each way
    // for frame rounding.
    RunSeconds(kMountLength * 0.5 - 0.05);
    EXPECT_FALSE(engineAudio->engineRunning);
    RunSeconds(0.1);
    EXPECT_TRUE(engineAudio->engineRunning);
    // Brings the total to 0.65 s, past the end of the 0.6 s clip; the extra frame lets the
    // animator take up the trigger.
    RunSeconds(kMountLength * 0.5);
    RunFrame();
    EXPECT_TRUE(BikeTriggered(MotorbikeAnimationState::Wheelie));
    const int64_t throttled = engineAudio->throttleFrame;
    RunFrame();
    EXPECT_EQ(engineAudio->throttleFrame, throttled + 1) << "the ride throttles every frame";
}

// The name NotSet gets no special treatment as an empty marker: it is raised like any other id,
// next to the general ride objective.
TEST_F(MotorcycleTest, ANotSetSpecificObjectiveIsStillRaisedByItsName) {
    bike->rideSpecificObjective = "NotSet";
    bike->Mount(hero, HeroAnimationStates::MotorcycleMount);
    EXPECT_EQ(Count("RideVehicle"), 1);
    EXPECT_EQ(Count("NotSet"), 1);
}

TEST_F(MotorcycleTest, TheHerosJumpMakesTheBikeJumpAndTheEngineHearsTheJumpState) {
    MountAndRide();
    // The event is raised by hand. The spring velocities must change within that call, whereas the
    // animator needs a frame to act on its trigger.
    hero->onJump.Raise();
    EXPECT_FLOAT_EQ(spring->velocityFrontY, 7.0f);
    EXPECT_FLOAT_EQ(spring->velocityBackY, 7.0f);
    RunFrame();
    EXPECT_TRUE(BikeTriggered(MotorbikeAnimationState::Jump));
    // The flag is set directly on the hero, and a frame passes after each change before the engine
    // is read. Grounded is expected to be the opposite of JumpState.
    hero->JumpState = true;
    RunFrame();
    EXPECT_FALSE(engineAudio->Grounded);
    hero->JumpState = false;
    RunFrame();
    EXPECT_TRUE(engineAudio->Grounded);
}

TEST_F(MotorcycleTest, ADismountThrowsTheHeroAClipLengthLessATenthLaterAndTheBikeCrashes) {
    MountAndRide();
    bike->Dismount();
    EXPECT_TRUE(bike->dismounting);
    EXPECT_EQ(engineAudio->gear, 2);
    // Comes to 0.65 s, just short of the throw at 0.7 s; the next wait goes on to 0.75 s, just
    // past it.
    RunSeconds(kDismountLength - 0.1 - 0.05);
    EXPECT_EQ(bike->Rider(), hero) << "not thrown yet";
    RunSeconds(0.1);
    EXPECT_EQ(bike->Rider(), nullptr);
    EXPECT_FALSE(bike->IsMounted());
    EXPECT_FALSE(bike->dismounting);
    EXPECT_EQ(hero->AttachedToTransform(), nullptr);
    EXPECT_EQ(hero->FollowSpline(), followSpline);
    EXPECT_EQ(hero->HeroSpeedState(), zorvik::HeroSpeedState::Run);
    // The blend into Fall may still be running at this moment, so Fall as the next state passes
    // too.
    EXPECT_TRUE(rig.Playing(HeroAnimationStates::Fall) ||
                rig.animator->GetNextAnimatorStateInfo(0).shortNameHash ==
                    zorvik::HeroAnimationHelper::Hash(HeroAnimationStates::Fall));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(body->IsInterpolated());
    EXPECT_TRUE(body->DetectsCollisions());
    EXPECT_FALSE(bikeAnimator->IsEnabled());
    EXPECT_EQ(Count("CrashVehicle"), 1);
    // The mount raised RideVehicle and RideBikeOcean, so this one NotSet can only have come from
    // the crash.
    EXPECT_EQ(Count("NotSet"), 1) << "the crash's own objective";
    EXPECT_EQ(Spawned(), 1) << "the crash effect";
    // The bike has let go of its former rider, so his later death no longer reaches it.
    EXPECT_FALSE(hero->onDeath.HasSubscribers());
}

// Mass 1 and mass 400 must end at the same velocity. An impulse of fixed size would leave the
// heavy bike 400 times slower than the light one, so this fails if the throw starts to depend on
// mass.
TEST_F(MotorcycleTest, TheCrashThrowsEveryBikeAsideAtTheSameVelocityWhateverItsMassAndHowItCrashed) {
    struct Case {
        float mass;
        bool byDeath;
    };
    for (const Case c : {Case{1.0f, false}, Case{400.0f, false}, Case{1.0f, true}, Case{400.0f, true}}) {
        // The old bike has to go first: MakeBike overwrites root, and after that nothing here
        // could destroy the previous bike, which would stay in the scene.
        engine::Object::DestroyImmediate(root);
        bike = MakeBike(c.mass);
        RunFrame();
        MountAndRide();
        if (c.byDeath) {
            hero->Death();
        } else {
            bike->Dismount();
            // A death crashes the bike at once, but a dismount does so only with the throw at 0.7
            // s, so this path has to wait.
            RunSeconds(kDismountLength);
        }
        RunFrame();
        const engine::Vector3 v = body->GetVelocity();
        EXPECT_NEAR(v.x, 2.0f, 1e-3f) << "mass " << c.mass << (c.byDeath ? " death" : " dismount");
        EXPECT_NEAR(v.z, 10.0f, 1e-3f) << "mass " << c.mass << (c.byDeath ? " death" : " dismount");
        // Gets the hero ready for the next case. The pair also runs after a dismount, where he has
        // not died.
        hero->RespawnStarted();
        hero->RespawnFinished();
    }
}

TEST_F(MotorcycleTest, WithoutCrashOnDismountTheBikeStaysParkedAndKinematic) {
    // With this off the rider is still released, but the crash is left out as a whole: no
    // objective, no effect and no free body.
    bike->crashOnDismount = false;
    MountAndRide();
    bike->Dismount();
    RunSeconds(kDismountLength);
    EXPECT_EQ(bike->Rider(), nullptr);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(bodyObject->GetTransform()->GetLocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(Count("CrashVehicle"), 0);
    EXPECT_EQ(Spawned(), 0);
}

TEST_F(MotorcycleTest, DismountsWithoutARiderOrWithAThrowScheduledAreIgnored) {
    bike->Dismount();
    // Waits a full clip length, so that a throw scheduled without a rider would have had time to
    // show.
    RunSeconds(kDismountLength);
    EXPECT_FALSE(bike->dismounting);
    EXPECT_EQ(Count("CrashVehicle"), 0);

    MountAndRide();
    bike->Dismount();
    RunSeconds(0.4);
    bike->Dismount();  // would push the throw back
    // Ends 0.75 s after the first request. Had the second one restarted the clock, the throw would
    // come at 0.4 + 0.7 = 1.1 s and the rider would still be seated here.
    RunSeconds(kDismountLength - 0.1 - 0.4 + 0.05);
    EXPECT_EQ(bike->Rider(), nullptr) << "thrown on the first request's time";
    EXPECT_EQ(Count("CrashVehicle"), 1);
}

TEST_F(MotorcycleTest, TheHerosDeathCrashesTheBikeAndTheRespawnPutsItBackAndRidesOn) {
    MountAndRide();
    // The checks that follow run before the next frame, so the death event itself must bring about
    // the explosion, the crash and the release of the hero.
    hero->Death();
    EXPECT_FALSE(engineAudio->engineRunning);
    EXPECT_EQ(Spawned(), 2) << "the explosion and the crash";
    EXPECT_EQ(hero->AttachedToTransform(), nullptr);
    EXPECT_TRUE(hero->InheritGlobalMovement);
    EXPECT_TRUE(hero->DeathTrigger);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(Count("CrashVehicle"), 1);
    // Gives physics time to carry the body away, so that finding it at zero after the respawn
    // proves it was put back.
    RunSeconds(0.5);
    EXPECT_NE(bodyObject->GetTransform()->GetLocalPosition(), engine::Vector3::Zero());

    hero->RespawnStarted();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->IsInterpolated());
    EXPECT_EQ(bodyObject->GetTransform()->GetLocalPosition(), engine::Vector3::Zero());
    EXPECT_TRUE(bikeAnimator->IsEnabled());
    EXPECT_TRUE(engineAudio->engineRunning);
    // Back in gear 1, the riding gear; a dismount shifts to 2.
    EXPECT_EQ(engineAudio->gear, 1);
    EXPECT_EQ(bike->Rider(), hero) << "still subscribed through the death";
}

TEST_F(MotorcycleTest, ARespawnDuringADismountThrowsTheHeroAgainAClipLengthLessATenthLater) {
    MountAndRide();
    bike->Dismount();
    RunSeconds(0.5);
    // Falls 0.5 s into the dismount, 0.2 s before the throw was due. The wait after it runs far
    // beyond that moment.
    hero->Death();
    RunSeconds(1.0);
    EXPECT_EQ(bike->Rider(), hero) << "the death cancelled the throw";
    hero->RespawnStarted();
    hero->RespawnFinished();
    EXPECT_TRUE(bike->dismounting);
    // The delay counts afresh from the respawn: still seated at 0.65 s, thrown by 0.75 s. The time
    // spent before the death is not credited.
    RunSeconds(kDismountLength - 0.1 - 0.05);
    EXPECT_EQ(bike->Rider(), hero);
    RunSeconds(0.1);
    EXPECT_EQ(bike->Rider(), nullptr);
}

TEST_F(MotorcycleTest, AfterTheRideOnlyTheFirstThreeCollisionsCountAndOnlyFastOnesExplode) {
    MountAndRide();
    // Contacts are handed to the relay by hand instead of being produced by physics, which gives
    // exact speeds.
    engine::Collision contact;
    contact.relativeVelocity = {0.0f, -6.0f, 0.0f};
    auto* relay = bodyObject->GetComponent<zorvik::MotorcycleCollisionRelay>();
    relay->OnCollisionEnter(contact);
    EXPECT_EQ(bike->crashCount, 0) << "not while the hero rides";

    bike->Dismount();
    RunSeconds(kDismountLength);
    // The crash has already spawned its own effect, so explosions are counted from this baseline.
    const int afterCrash = Spawned();
    // The 4 uses up one of the three counted hits without an explosion, then 6 and 7 explode. The
    // 9 is the fastest but comes fourth, so it adds nothing and the count stays at 3.
    const float speeds[] = {4.0f, 6.0f, 7.0f, 9.0f};
    const int explosions[] = {0, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
        contact.relativeVelocity = {speeds[i], 0.0f, 0.0f};
        relay->OnCollisionEnter(contact);
        EXPECT_EQ(Spawned() - afterCrash, explosions[i]) << "collision " << i + 1;
    }
    EXPECT_EQ(bike->crashCount, 3);
}

TEST_F(MotorcycleTest, DustComesFromTheIdleEmitterAtRestAndFromTheWheelsWhileTheWorldScrolls) {
    auto emitter = [&](const char* name, float height) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetParent(bodyObject->GetTransform(), false);
        object->GetTransform()->SetLocalPosition({0.0f, height, 0.0f});
        auto* made = object->AddComponent<zorvik::SharedParticleEmitter>();
        // Neither flag may start emission, so whether an emitter is on is left to the bike.
        made->emitOnStart = made->emitOnEnable = false;
        return made;
    };
    bike->idleEmitter = emitter("Idle", 0.1f);
    bike->frontEmitter = emitter("Front", 0.1f);
    bike->backEmitter = emitter("Back", 0.5f);
    // With the body at height zero, the front emitter at 0.1 lies below this limit and may run,
    // while the back one at 0.5 lies above it and may not.
    bike->emitterGroundHeight = 0.2f;
    RunFrame();
    EXPECT_TRUE(bike->idleEmitter->IsEnabled());
    EXPECT_FALSE(bike->frontEmitter->IsEnabled());
    EXPECT_EQ(bike->idleEmitter->GetTransform()->GetLocalPosition().y, 0.1f) << "back in its own place";

    // Nobody rides in this test; the scroll alone is enough to switch from the idle emitter to the
    // wheels.
    zorvik::GlobalSettings::GlobalMovement = {-10.0f, 0.0f, 0.0f};
    RunFrame();
    EXPECT_FALSE(bike->idleEmitter->IsEnabled());
    EXPECT_TRUE(bike->frontEmitter->IsEnabled());
    EXPECT_FALSE(bike->backEmitter->IsEnabled()) << "above the ground height";
}

TEST_F(MotorcycleTest, ABikeDestroyedWhileMountedLetsGoOfTheHero) {
    MountAndRide();
    ASSERT_TRUE(hero->onDeath.HasSubscribers());
    // Destroys at once rather than at the end of the frame, so the subscriptions can be checked on
    // the next line.
    engine::Object::DestroyImmediate(root);
    EXPECT_FALSE(hero->onDeath.HasSubscribers());
    EXPECT_FALSE(hero->onJump.HasSubscribers());
    EXPECT_FALSE(hero->onRespawn.HasSubscribers());
    // Had a subscription survived, these events would call into the destroyed bike.
    hero->Death();
    hero->RespawnStarted();
}

TEST_F(MotorcycleTest, ResetBikeParksTheBodyPlaysIdleAndFiresTheTriggerForTheRider) {
    MountAndRide();
    hero->Death();
    RunSeconds(0.3);
    // Takes the hero into Run, away from the ride, so the last check passes only if ResetBike
    // seats him again.
    hero->TriggerAnimationState(HeroAnimationStates::Run, 0.0f, 0.0f);
    bike->ResetBike();
    RunFrame();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(bodyObject->GetTransform()->GetLocalPosition(), engine::Vector3::Zero());
    EXPECT_TRUE(BikeTriggered(MotorbikeAnimationState::Idle));
    EXPECT_EQ(hero->AttachedToTransform(), seat->GetTransform());
}

// The level steps beside sequence nodes: the mount step puts the scene's hero on the bike, the
// dismount step throws him off; each ends at once, also with no bike set.
TEST_F(MotorcycleTest, TheMountAndDismountStepsRideTheScenesHeroAndEndAtOnce) {
    auto step = [](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Inactive until the bike pointers are set; the three objects are then switched on
        // together.
        object->SetActive(false);
        return object;
    };
    engine::GameObject* mountObject = step("MountBike");
    auto* mountNode = mountObject->AddComponent<zorvik::LevelSequence>();
    auto* mountStep = mountObject->AddComponent<zorvik::MorotcycleMountTrigger>();
    mountStep->motorcycle = bike;
    engine::GameObject* dismountObject = step("DismountBike");
    auto* dismountNode = dismountObject->AddComponent<zorvik::LevelSequence>();
    dismountObject->AddComponent<zorvik::MorotcycleDismountTrigger>()->motorcycle = bike;
    engine::GameObject* emptyObject = step("NoBike");
    auto* emptyNode = emptyObject->AddComponent<zorvik::LevelSequence>();
    // Gets no motorcycle, so it covers the null case: the step must do nothing to a bike and still
    // let its node end.
    emptyObject->AddComponent<zorvik::MorotcycleDismountTrigger>();
    for (engine::GameObject* object : {mountObject, dismountObject, emptyObject}) object->SetActive(true);
    RunFrame();

    mountNode->StartSequence();
    RunFrames(2);
    EXPECT_EQ(bike->Rider(), hero);
    EXPECT_TRUE(mountNode->Ended());
    // Longer than the 0.6 s mount, so the ride is under way before the dismount step starts.
    RunSeconds(1.0);

    dismountNode->StartSequence();
    emptyNode->StartSequence();
    // Two frames are far less than the 0.7 s to the throw, so the node ending here shows that the
    // step does not wait for the hero to come off.
    RunFrames(2);
    EXPECT_TRUE(dismountNode->Ended());
    EXPECT_TRUE(emptyNode->Ended());
    RunSeconds(kDismountLength);
    EXPECT_EQ(bike->Rider(), nullptr);
    EXPECT_EQ(Count("CrashVehicle"), 1);
}

}  // namespace
