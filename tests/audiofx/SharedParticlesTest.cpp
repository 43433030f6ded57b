// The shared particle systems and the emitters that borrow them for a burst.
#include <vector>

#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SharedParticleManager.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/RecycleObject.h"
#include "core/time/TimeController.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "levels/GlobalMovementParticles.h"
#include "support/EngineTest.h"

namespace {

using engine::ParticleSystem;
using engine::Quaternion;
using engine::Vector3;
using zorvik::SharedParticleEmitter;
using zorvik::SharedParticleManager;

// Returns the particle system on the template itself, not the shared one made from it. Tests pass
// the result to GetSharedParticleEffect to get the system that really emits. A name without a
// template gives null.
ParticleSystem* Template(const char* name) {
    engine::GameObject* root = engine::Templates::Get(std::string("SharedParticles.") + name);
    return root ? root->GetComponent<ParticleSystem>() : nullptr;
}

// The tests that index the result rely on its order: older particles come before newer ones.
std::vector<engine::Particle> Live(const ParticleSystem* system) {
    std::vector<engine::Particle> particles;
    system->GetParticles(particles);
    return particles;
}

// The manager is not made in SetUp, because one test needs to look up a system before any manager
// exists. A test that wants one calls MakeManager before it wakes an emitter.
class SharedParticlesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Log::Clear();
    }

    static SharedParticleManager* MakeManager() {
        return engine::GameObject::Create("SharedParticles")->AddComponent<SharedParticleManager>();
    }

    // An emitter set up before it wakes, so its own start and enable bursts follow the settings.
    template <class F>
    static SharedParticleEmitter* MakeEmitter(const Vector3& at, F setUp, const char* system = "Sparks") {
        engine::GameObject* object = engine::GameObject::Create("Emitter");
        object->SetActive(false);
        object->GetTransform()->SetPosition(at);
        auto* emitter = object->AddComponent<SharedParticleEmitter>();
        emitter->particleSystemTemplate = Template(system);
        // Both automatic bursts are off unless setUp turns them on, so a test that calls Emit
        // itself counts just its own particles. setUp runs after these defaults and before the
        // object wakes, so it can override any of them, including the template.
        emitter->emitOnStart = false;
        emitter->emitOnEnable = false;
        setUp(*emitter);
        object->SetActive(true);
        return emitter;
    }
    // For tests that need nothing but a position; the emitter then keeps its default burst and
    // uses the sparks.
    static SharedParticleEmitter* MakeEmitter(const Vector3& at) {
        return MakeEmitter(at, [](SharedParticleEmitter&) {});
    }
};

TEST_F(SharedParticlesTest, TheFolderYieldsOneParkedSystemPerTemplateInNameOrder) {
    // A second entry for the sparks template: still one shared system.
    engine::Resources::RegisterTemplate("SharedParticles", "SparksAgain", "SharedParticles.Sparks");
    SharedParticleManager* manager = MakeManager();
    // The folder now has one entry more than it has different templates, and the count must still
    // be 8.
    ASSERT_EQ(manager->particleSystems.size(), 8u);
    // The order matters beyond this loop: the dust is third by name, and index 2 is used for it
    // further down.
    const char* names[] = {"Blood", "Debris", "Dust", "FlameJet", "FlamePlume", "Glass", "MuzzleSmoke", "Sparks"};
    for (size_t i = 0; i < 8; ++i) {
        ParticleSystem* system = manager->particleSystems[i].Get();
        EXPECT_EQ(system, SharedParticleManager::GetSharedParticleEffect(Template(names[i]))) << names[i];
        EXPECT_EQ(system->GetTransform()->GetParent(), manager->GetTransform());
        EXPECT_EQ(system->GetTransform()->GetPosition(), Vector3(-1000.0f, 0.0f, 0.0f));
    }
    // The dust follows the world scroll through the manager, not by itself.
    ASSERT_EQ(manager->updateParticles.size(), 1u);
    EXPECT_FALSE(manager->updateParticles[0]->updateSelf);
    EXPECT_EQ(manager->updateParticles[0]->GetGameObject(), manager->particleSystems[2]->GetGameObject());
    // Neither the repeated entry nor any of the lookups above may leave a message.
    EXPECT_FALSE(Logged("SharedParticles"));
}

TEST_F(SharedParticlesTest, LookupsWithoutManagerOrTemplateOrForAStrangerLogAndGiveNone) {
    // No manager has been made yet, so even a valid template gives null and an error.
    EXPECT_EQ(SharedParticleManager::GetSharedParticleEffect(Template("Sparks")), nullptr);
    EXPECT_TRUE(Logged("SharedParticleManager.GetSharedEffect() sharedParticlesInstance does not exist", engine::LogLevel::Error));

    MakeManager();
    // The cast picks the overload for particle systems. A bare nullptr would fit the one for game
    // objects as well and would not compile.
    EXPECT_EQ(SharedParticleManager::GetSharedParticleEffect(static_cast<const ParticleSystem*>(nullptr)), nullptr);
    // This text is also the beginning of the message for an unknown template, so it has to be
    // checked before the stray lookup below, while the null lookup alone can have caused it.
    EXPECT_TRUE(Logged("SharedParticles.GetSharedEffect() ", engine::LogLevel::Error));
    // A proper template with a particle system, but never registered in the folder, so the manager
    // has no shared system for it.
    engine::GameObject* stray = engine::Templates::Build("Stray", [](engine::GameObject& root) { root.AddComponent<ParticleSystem>(); });
    EXPECT_EQ(SharedParticleManager::GetSharedParticleEffect(stray), nullptr);
    EXPECT_TRUE(Logged("SharedParticles.GetSharedEffect() shared particle effect does not exist: Stray", engine::LogLevel::Error));
}

TEST_F(SharedParticlesTest, TwoEmittersInOneFrameEmitAtTheirOwnPlacesAndLeaveTheSystemParked) {
    MakeManager();
    ParticleSystem* sparks = SharedParticleManager::GetSharedParticleEffect(Template("Sparks"));
    SharedParticleEmitter* left = MakeEmitter({10, 0, 0});
    SharedParticleEmitter* right = MakeEmitter({-10, 5, 0});
    // No frame runs between the two calls. The one system has to be moved, emit and be put back
    // within each call; if the move were left for a later update, both bursts would appear in the
    // same place.
    left->Emit();
    right->Emit();
    const auto particles = Live(sparks);
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_NEAR(Vector3::Distance(particles[0].position, {10, 0, 0}), 0.0f, 0.06f) << "within the cone's radius";
    EXPECT_NEAR(Vector3::Distance(particles[1].position, {-10, 5, 0}), 0.0f, 0.06f);
    // The particles stay where they were emitted although the system is back at its parking place,
    // so returning it does not drag them along.
    EXPECT_EQ(sparks->GetTransform()->GetPosition(), Vector3(-1000.0f, 0.0f, 0.0f));
    EXPECT_EQ(sparks->GetTransform()->GetRotation(), Quaternion::Identity());
}

TEST_F(SharedParticlesTest, AutomaticBurstsFollowStartEnableAndTheDisabledLayer) {
    struct Case {
        const char* what;
        bool onStart, onEnable, disabledLayer;
        int burst;
        int expected;
    };
    // In the first row the two moments must share one burst of 2; a burst for each would give 4.
    // The last two rows keep both moments on, so it is the layer or the burst of 0 that prevents
    // the particles.
    const Case cases[] = {
        {"start and enable emit once between them", true, true, false, 2, 2},
        {"start alone emits at start", true, false, false, 2, 2},
        {"enable alone", false, true, false, 2, 2},
        {"on the disabled layer nothing", true, true, true, 2, 0},
        {"a burst of 0 nothing", true, true, false, 0, 0},
    };
    zorvik::LayerManager::disabledLayer = 9;
    for (const Case& c : cases) {
        // Static state is cleared between the cases, so the disabled layer and the manager are set
        // up again before the emitter wakes.
        engine::Statics::ResetAll();
        zorvik::LayerManager::disabledLayer = 9;
        MakeManager();
        ParticleSystem* sparks = SharedParticleManager::GetSharedParticleEffect(Template("Sparks"));
        // Taken before the burst, because the emitter applies a scale of 3 and the shared system
        // must come out of it unchanged for its next borrower.
        const Vector3 scaleBefore = sparks->GetTransform()->GetLocalScale();
        MakeEmitter({3, 0, 0}, [&](SharedParticleEmitter& e) {
            e.emitOnStart = c.onStart;
            e.emitOnEnable = c.onEnable;
            e.burst = zorvik::MinMaxValue(static_cast<float>(c.burst), static_cast<float>(c.burst));
            e.particleSystemScale = 3.0f;
            // Set while the object is still inactive, so the layer is already in place when the
            // enable and start moments come.
            if (c.disabledLayer) e.GetGameObject()->SetLayer(9);
        });
        RunFrames(2);
        EXPECT_EQ(sparks->ParticleCount(), c.expected) << c.what;
        EXPECT_EQ(sparks->GetTransform()->GetLocalScale(), scaleBefore) << c.what;
    }
}

TEST_F(SharedParticlesTest, APooledEmitterBurstsOnceEachTimeItIsReused) {
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    MakeManager();
    ParticleSystem* sparks = SharedParticleManager::GetSharedParticleEffect(Template("Sparks"));
    struct Case {
        bool onStart, onEnable;
    };
    for (const Case c : {Case{true, false}, Case{true, true}}) {
        // Both cases borrow the same sparks, so the particles of the first must go for the counts
        // of 1 and 2 to hold in the second.
        sparks->Clear();
        // Each case builds a template under its own name, so the second cannot be handed a pooled
        // object with the settings of the first.
        engine::GameObject* templateObject = engine::Templates::Build(c.onEnable ? "Both" : "StartOnly", [&](engine::GameObject& root) {
            auto* recycle = root.AddComponent<zorvik::RecycleObject>();
            // Nothing recycles the object by itself here; it goes back to the pool just when the
            // test calls Recycle.
            recycle->recycleWhen = zorvik::RecycleWhen::Custom;
            auto* emitter = root.AddComponent<SharedParticleEmitter>();
            emitter->particleSystemTemplate = Template("Sparks");
            emitter->emitOnStart = c.onStart;
            emitter->emitOnEnable = c.onEnable;
        });
        engine::GameObject* made = zorvik::ObjectPoolManager::InstantiatePooled(templateObject, {}, Quaternion::Identity());
        RunFrame();
        // With both moments on, the first use must still give 1 and not 2.
        EXPECT_EQ(sparks->ParticleCount(), 1) << c.onEnable;
        made->GetComponent<zorvik::RecycleObject>()->Recycle();
        // The pool returns the very same object, so the second burst has to come from its reuse
        // and not from a fresh start. This also holds for the emitter that bursts at start alone.
        EXPECT_EQ(zorvik::ObjectPoolManager::InstantiatePooled(templateObject, {}, Quaternion::Identity()), made);
        RunFrame();
        EXPECT_EQ(sparks->ParticleCount(), 2) << c.onEnable;
    }
}

TEST_F(SharedParticlesTest, ABurstRestoresSpeedSizePoseAndScale) {
    MakeManager();
    ParticleSystem* smoke = SharedParticleManager::GetSharedParticleEffect(Template("MuzzleSmoke"));
    // The two ends differ, so the burst must scale and later restore both, not just a single
    // constant speed.
    smoke->main.startSpeed = engine::MinMaxCurve(1.0f, 2.0f);
    // A rotation other than the identity, so resetting the system to a default pose instead of the
    // earlier one would be caught.
    smoke->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    SharedParticleEmitter* emitter = MakeEmitter({1, 2, 3}, [](SharedParticleEmitter& e) {
        e.particleSystemScale = 2.0f;
        e.burst = zorvik::MinMaxValue(5.0f, 5.0f);
        e.GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    }, "MuzzleSmoke");
    emitter->Emit();
    ASSERT_EQ(smoke->ParticleCount(), 5);
    // A scale of 2 turns the speed range of 1 to 2 into 2 to 4 and the size of 0.4 into 0.8. The
    // particles carry the scaled values themselves, so they keep them after the system is
    // restored.
    for (const auto& p : Live(smoke)) {
        EXPECT_FLOAT_EQ(p.startSize, 0.8f) << "twice the authored 0.4";
        EXPECT_GE(p.velocity.Magnitude(), 2.0f - 1e-4f);
        EXPECT_LE(p.velocity.Magnitude(), 4.0f + 1e-4f);
        EXPECT_GT(p.velocity.x, 0.0f) << "the cone turned with the emitter to +x";
    }
    // The settings must be back before anyone else borrows the system. If the scaled range stayed,
    // the next burst at a scale of 2 would run from 4 to 8, and sizes would grow in the same way.
    EXPECT_EQ(smoke->main.startSpeed.constantMin, 1.0f);
    EXPECT_EQ(smoke->main.startSpeed.constantMax, 2.0f);
    EXPECT_EQ(smoke->main.startSize.Constant(), 0.4f);
    // The local position is zero while the world position is the parking place, since it is the
    // manager above it that stands at -1000.
    EXPECT_EQ(smoke->GetTransform()->GetLocalPosition(), Vector3::Zero());
    EXPECT_NEAR(Quaternion::Angle(smoke->GetTransform()->GetLocalRotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 1e-3f);
    EXPECT_EQ(smoke->GetTransform()->GetLocalScale(), Vector3::One());
}

// The scale is the distance to the camera divided by the base distance. The camera stays at the
// origin and the emitter is 20 away, so 20 / 10 gives 2.
TEST_F(SharedParticlesTest, UniformScreenSizeScalesByCameraDistance) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    MakeManager();
    ParticleSystem* sparks = SharedParticleManager::GetSharedParticleEffect(Template("Sparks"));
    SharedParticleEmitter* emitter = MakeEmitter({0, 0, 20}, [](SharedParticleEmitter& e) {
        e.uniformScreenSize = true;
        e.uniformScreenSizeBaseDistance = 10.0f;
        e.particleSystemScale = 5.0f;  // ignored with a camera
    });
    emitter->Emit();
    const auto particles = Live(sparks);
    ASSERT_EQ(particles.size(), 1u);
    // The authored size of 0.05 becomes 0.1 and the speed of 9 becomes 18. Had the fixed scale of
    // 5 been used, they would be 0.25 and 45.
    EXPECT_FLOAT_EQ(particles[0].startSize, 2.0f * 0.05f);
    EXPECT_NEAR(particles[0].velocity.Magnitude(), 2.0f * 9.0f, 1e-3f);
}

TEST_F(SharedParticlesTest, ACircularBurstOfFourSpreadsAQuarterTurnApartMovingOutward) {
    MakeManager();
    ParticleSystem* dust = SharedParticleManager::GetSharedParticleEffect(Template("Dust"));
    SharedParticleEmitter* emitter = MakeEmitter({4, 1, 0}, [](SharedParticleEmitter& e) {
        e.uniformCircularDistribution = true;
        e.orientation = SharedParticleEmitter::Orientation::Standard;
        // Four particles share the full turn, so neighbours lie 360 / 4 = 90 degrees apart.
        e.burst = zorvik::MinMaxValue(4.0f, 4.0f);
    }, "Dust");
    emitter->Emit();
    const auto particles = Live(dust);
    ASSERT_EQ(particles.size(), 4u);
    // The ring has a radius of 0.5 in the x-y plane. It begins at the top and goes on to -x, the
    // bottom and +x, in the order of emission.
    const Vector3 expected[] = {{0, 0.5f, 0}, {-0.5f, 0, 0}, {0, -0.5f, 0}, {0.5f, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        const Vector3 offset = particles[i].position - Vector3(4, 1, 0);
        EXPECT_NEAR(Vector3::Distance(offset, expected[i]), 0.0f, 1e-4f) << i;
        // Each particle flies along its own offset from the centre at a speed of 1.2. A shared
        // direction would pass for one of them at most.
        EXPECT_NEAR(Vector3::Distance(particles[i].velocity, offset.Normalized() * 1.2f), 0.0f, 1e-4f) << i;
    }
}

TEST_F(SharedParticlesTest, BatchPointsOffsetTheNewestParticlesOneBlockPerPoint) {
    MakeManager();
    ParticleSystem* glass = SharedParticleManager::GetSharedParticleEffect(Template("Glass"));
    // Emitted straight from the system, so they lie at its parking place. They come first in the
    // list, and moving the first particles instead of the newest would displace them.
    glass->Emit(2);  // older particles stay where they are
    std::vector<engine::GameObject*> points;
    for (float x : {100.0f, 200.0f}) {
        points.push_back(engine::GameObject::Create("Point"));
        points.back()->GetTransform()->SetLocalPosition({x, 0, 0});
    }
    SharedParticleEmitter* emitter = MakeEmitter({0, 0, 0}, [&](SharedParticleEmitter& e) {
        // The burst applies to each point: 2 points times 3 particles, plus the 2 older ones, make
        // the 8 expected below.
        e.burst = zorvik::MinMaxValue(3.0f, 3.0f);
        for (engine::GameObject* point : points) e.batchEmitPoints.emplace_back(point->GetTransform());
    }, "Glass");
    emitter->Emit();
    const auto particles = Live(glass);
    ASSERT_EQ(particles.size(), 8u);
    // Indices 0 and 1 are the older pair, 2 to 4 belong to the first point and 5 to 7 to the
    // second. The tolerance of 0.5 leaves room for the spread of the emitting shape.
    const float offsets[] = {-1000.0f, -1000.0f, 100.0f, 100.0f, 100.0f, 200.0f, 200.0f, 200.0f};
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(particles[i].position.x, offsets[i], 0.5f) << i;
}

TEST_F(SharedParticlesTest, TheIntervalStepEmitsWhenDueScaledBySpeed) {
    MakeManager();
    ParticleSystem* sparks = SharedParticleManager::GetSharedParticleEffect(Template("Sparks"));
    SharedParticleEmitter* emitter = MakeEmitter({0, 0, 0}, [](SharedParticleEmitter& e) {
        e.emissionInterval = 0.5f;
        e.velocityEmittion = true;
        e.speedFactor = engine::AnimationCurve::Linear(0.0f, 1.0f, 10.0f, 0.2f);  // faster: more often
    });
    // The step is called directly, so the values passed in decide what is due. The emitter has not
    // moved, so the curve gives 1 and the interval stays at 0.5: 0.4 is too early and 0.6 is
    // enough.
    emitter->UpdateEmissionInterval(0.4f);
    EXPECT_EQ(sparks->ParticleCount(), 0);
    emitter->UpdateEmissionInterval(0.6f);
    EXPECT_EQ(sparks->ParticleCount(), 1);
    // At 10 units a second the interval shrinks to a fifth.
    zorvik::TimeController::inverseDeltaRealtime = 1.0f;
    // With the inverse delta at 1, a move of 10 units counts as a speed of 10. The curve gives 0.2
    // there, so the interval becomes 0.5 * 0.2 = 0.1.
    emitter->GetTransform()->SetPosition({10, 0, 0});
    emitter->UpdateEmissionInterval(0.75f);
    EXPECT_EQ(sparks->ParticleCount(), 2);
}

TEST_F(SharedParticlesTest, AnEmitterWithoutTemplateLogsAndNeverEmits) {
    MakeManager();
    // The helper has already assigned the sparks template by the time this runs, so it has to be
    // taken away here, still before the emitter wakes.
    SharedParticleEmitter* emitter = MakeEmitter({0, 0, 0}, [](SharedParticleEmitter& e) { e.particleSystemTemplate = nullptr; });
    emitter->Emit();
    // Called twice because the missing template must be tolerated on every attempt, not just on
    // the one that first finds it out.
    emitter->Emit();
    EXPECT_TRUE(Logged("no particle system template", engine::LogLevel::Error));
    EXPECT_EQ(emitter->ParticleSystemInstance(), nullptr);
    // Looks through all shared systems, so a burst sent to the wrong one would be found as well.
    for (const auto& system : SharedParticleManager::GetInstance()->particleSystems) EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(SharedParticlesTest, ClearingDropsEveryParticle) {
    SharedParticleManager* manager = MakeManager();
    // Fills every system, so clearing just some of them would leave particles behind in the check
    // below.
    for (const auto& system : manager->particleSystems) system->Emit(3);
    RunFrame();
    SharedParticleManager::ClearParticles();
    for (const auto& system : manager->particleSystems) EXPECT_EQ(system->ParticleCount(), 0);
}

}  // namespace
