/*
 * Drives particle systems frame by frame or with Simulate and checks which particles live, where
 * they are and how old they are. MakeSystem builds a motionless system that emits nothing by
 * itself, so each test switches on only what it studies, and Live copies out the current
 * particles. Covered are emission by rate, burst and direct call, world and local space, the
 * particle cap, and the repeatability of seeds.
 */
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Particle;
using engine::ParticleSystem;
using engine::ParticleSystemSimulationSpace;
using engine::Vector3;

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // A still system that only emits what it is told to.
    static ParticleSystem* MakeSystem(const char* name = "Effect") {
        auto* system = engine::GameObject::Create(name)->AddComponent<ParticleSystem>();
        // With no speed, no shape, no rate and a lifetime of ten seconds, particles start at the
        // system's position and stay there unless a test changes that. The settings must be in
        // place before the first frame, when a system may start to play on its own.
        system->main.playOnAwake = false;
        system->main.startSpeed = 0.0f;
        system->main.startLifetime = 10.0f;
        system->emission.rateOverTime = 0.0f;
        system->shape.enabled = false;
        return system;
    }

    static std::vector<Particle> Live(const ParticleSystem* system) {
        std::vector<Particle> out;
        system->GetParticles(out);
        return out;
    }
};

TEST_F(ParticleSystemTest, BurstOfTenWithLifetimeOneSecondIsDeadAfterOneSecond) {
    ParticleSystem* system = MakeSystem();
    system->main.duration = 1.0f;
    system->main.loop = false;
    system->main.startLifetime = 1.0f;
    // A burst of ten at time 0, so all ten share one age and die together.
    system->emission.bursts = {engine::ParticleBurst(0.0f, 10)};
    system->Play();
    RunFrame();
    EXPECT_EQ(system->ParticleCount(), 10);
    // The frame already run is taken off, so the clock stands at 0.9 s here, and the 0.1 s below
    // completes the lifetime of one second.
    RunSeconds(0.9 - 1.0 / 60.0);
    EXPECT_EQ(system->ParticleCount(), 10);
    EXPECT_TRUE(system->IsAlive());
    RunSeconds(0.1);
    EXPECT_EQ(system->ParticleCount(), 0);
    // With no loop, a duration that is over and no particles left, the system is neither alive nor
    // playing.
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayPutWhileLocalOnesFollowTheSystem) {
    for (const auto space : {ParticleSystemSimulationSpace::World, ParticleSystemSimulationSpace::Local}) {
        ParticleSystem* system = MakeSystem();
        system->main.simulationSpace = space;
        system->GetTransform()->SetPosition({5, 0, 0});
        system->Emit(3);
        // Borrowed, moved and moved back at once, then moved for good.
        system->GetTransform()->SetPosition({100, 0, 0});
        // The stops at 100 and back at 5 happen within one frame and must leave no trace on the
        // particles. Only the last move counts, and only for the local ones.
        system->GetTransform()->SetPosition({5, 0, 0});
        system->GetTransform()->SetPosition({0, 7, 0});
        RunFrame();
        for (const Particle& p : Live(system)) {
            // Local particles store positions relative to the system, so both kinds are compared
            // in world space.
            const Vector3 world = system->WorldPosition(p);
            if (space == ParticleSystemSimulationSpace::World)
                EXPECT_EQ(world, Vector3(5, 0, 0));
            else
                EXPECT_EQ(world, Vector3(0, 7, 0));
        }
    }
}

TEST_F(ParticleSystemTest, EmitUsesTheTransformAndShapeAtTheCall) {
    ParticleSystem* system = MakeSystem();
    system->main.simulationSpace = ParticleSystemSimulationSpace::World;
    system->shape.enabled = true;
    system->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    system->shape.radius = 0.5f;
    // In this mode the scale of the transform reaches the shape, so a radius of 0.5 becomes 2.
    system->main.scalingMode = engine::ParticleSystemScalingMode::Hierarchy;
    system->GetTransform()->SetLocalScale({4, 4, 4});
    system->GetTransform()->SetPosition({10, 0, 0});
    system->Emit(50);
    system->GetTransform()->SetPosition({-10, 0, 0});
    system->Emit(50);
    const std::vector<Particle> live = Live(system);
    ASSERT_EQ(live.size(), 100u);
    bool reachedPastUnscaledRadius = false;
    for (size_t i = 0; i < live.size(); ++i) {
        // Particles come back in emission order, so the first fifty belong to the first position,
        // although the system had moved on before they were read.
        const Vector3 centre = i < 50 ? Vector3(10, 0, 0) : Vector3(-10, 0, 0);
        const float distance = Vector3::Distance(live[i].position, centre);
        EXPECT_LE(distance, 2.0f + 1e-4f);  // radius 0.5 at scale 4
        // A point further out than 0.5 proves that the scale was applied, which the upper bound
        // alone would not show.
        reachedPastUnscaledRadius |= distance > 0.5f;
    }
    EXPECT_TRUE(reachedPastUnscaledRadius);
}

TEST_F(ParticleSystemTest, EmitWithOverridesAndReadWriteLiveParticles) {
    ParticleSystem* system = MakeSystem();
    system->main.simulationSpace = ParticleSystemSimulationSpace::World;
    engine::EmitParams params;
    params.position = Vector3(1, 2, 3);
    params.velocity = Vector3(0, 0, 2);
    params.startLifetime = 4.0f;
    params.startSize = 0.25f;
    params.startColor = engine::Color::Red();
    system->Emit(params, 2);
    // One step of 0.02 s at speed 2 moves z from 3 to 3.04, and the lifetime drops from 4 to 3.98.
    RunFrame(0.02f);
    Particle buffer[8];
    // The return value is the number copied, not the size of the buffer.
    ASSERT_EQ(system->GetParticles(buffer, 8), 2);
    EXPECT_EQ(buffer[0].position, Vector3(1, 2, 3.04f));
    EXPECT_FLOAT_EQ(buffer[0].remainingLifetime, 3.98f);
    EXPECT_FLOAT_EQ(buffer[0].startSize, 0.25f);
    EXPECT_EQ(buffer[0].startColor, engine::Color::Red());

    buffer[0].remainingLifetime = 0.0f;  // written back dead: dropped
    buffer[1].position = Vector3(9, 9, 9);
    system->SetParticles(buffer, 2);
    ASSERT_EQ(system->ParticleCount(), 1);
    // With the first one dropped, the second has moved up to index 0.
    EXPECT_EQ(Live(system)[0].position, Vector3(9, 9, 9));
}

TEST_F(ParticleSystemTest, RateBurstsLoopsAndTheParticleCap) {
    ParticleSystem* system = MakeSystem();
    system->main.duration = 1.0f;
    system->main.loop = true;
    system->emission.rateOverTime = 20.0f;
    system->emission.bursts = {engine::ParticleBurst(0.5f, 5)};
    system->Play();
    // One second gives 20 particles from the rate and 5 from the burst. One more or less is
    // allowed, since an emission can fall on either side of the last frame.
    RunFrames(60, 1.0f / 60.0f);
    EXPECT_NEAR(system->ParticleCount(), 25, 1);
    RunFrames(60, 1.0f / 60.0f);  // a second loop fires the burst again
    EXPECT_NEAR(system->ParticleCount(), 50, 1);
    // Nothing dies yet at a lifetime of ten seconds, so a third loop would bring the count to
    // about 75. The cap stops it at 52.
    system->main.maxParticles = 52;
    RunFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(system->ParticleCount(), 52);

    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(system->IsAlive());  // particles live on
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, SimulateWithRestartAdvancesAndStepsAreCappedByTheParticleDelta) {
    ParticleSystem* system = MakeSystem();
    system->main.startLifetime = 1.0f;
    system->Emit(4);
    // Repeated calls with these flags keep the emitted particles and add up: 3 * 0.25 s gives an
    // age of 0.75 s.
    for (int i = 0; i < 3; ++i) system->Simulate(0.25f, true, true, true);
    ASSERT_EQ(system->ParticleCount(), 4);
    EXPECT_NEAR(Live(system)[0].Age(), 0.75f, 1e-4f);
    RunFrame();  // driven by hand from here: the frame adds nothing
    EXPECT_NEAR(Live(system)[0].Age(), 0.75f, 1e-4f);
    // This brings the age to 1.0 s, and a particle that reaches its lifetime is dead.
    system->Simulate(0.25f);
    EXPECT_EQ(system->ParticleCount(), 0);

    ParticleSystem* framed = MakeSystem();
    framed->Emit(1);
    // The general limit on a frame is raised above 0.5 s, so that only the particle limit of 0.1 s
    // can shorten the step.
    engine::Time::SetMaximumDeltaTime(1.0f);
    engine::Time::SetMaximumParticleDeltaTime(0.1f);
    RunFrame(0.5f);
    EXPECT_NEAR(Live(framed)[0].Age(), 0.1f, 1e-5f);
}

TEST_F(ParticleSystemTest, ForcesAndVelocitiesInWorldSpaceOnARotatedSystem) {
    ParticleSystem* system = MakeSystem();
    system->main.simulationSpace = ParticleSystemSimulationSpace::Local;
    system->GetTransform()->SetEulerAngles({0, 90, 0});  // local +z is world +x
    system->velocityOverLifetime.enabled = true;
    system->velocityOverLifetime.space = ParticleSystemSimulationSpace::World;
    system->velocityOverLifetime.x = 1.0f;
    system->Emit(1);
    system->Simulate(1.0f, true, true, false);
    // One second at a world speed of 1 along x. In the turned system the same way is stored as
    // local +z, which is what the next check reads.
    EXPECT_EQ(system->WorldPosition(Live(system)[0]), Vector3(1, 0, 0));
    EXPECT_EQ(Live(system)[0].position, Vector3(0, 0, 1));
}

// The oldest particles die first most frames, but a short-lived one emitted late dies before older
// long-lived ones: every survivor keeps its own fields and its place in emission order, and the cap
// counts only the living.
TEST_F(ParticleSystemTest, ParticlesDyingOutOfOrderLeaveTheRestWhole) {
    ParticleSystem* system = MakeSystem();
    system->main.maxParticles = 6;
    // The order of death differs from the order of emission: third, fifth, first, sixth, fourth,
    // second.
    const float lifetimes[] = {0.5f, 3.0f, 0.1f, 2.0f, 0.3f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        engine::EmitParams params;
        params.position = Vector3(static_cast<float>(i), 0, 0);
        params.startLifetime = lifetimes[i];
        // The size doubles as a name tag: size 1 is the first particle emitted, size 6 the last.
        params.startSize = static_cast<float>(i + 1);
        system->Emit(params, 1);
    }
    system->Emit(1);  // over the cap
    ASSERT_EQ(system->ParticleCount(), 6);

    const struct {
        float seconds;
        std::vector<float> sizes;  // of the survivors, in emission order
    } steps[] = {
        {0.2f, {1, 2, 4, 5, 6}},  // the third, in the middle, is gone
        {0.6f, {2, 4, 6}},        // then the first, at the front, and the fifth
        {1.5f, {2, 4}},
        {2.5f, {2}},
    };
    float elapsed = 0.0f;
    for (const auto& step : steps) {
        // The table gives times since the start, so only the difference is simulated: 0.2, 0.4,
        // 0.9 and 1.0 s.
        system->Simulate(step.seconds - elapsed, true, true, false);
        elapsed = step.seconds;
        const std::vector<Particle> live = Live(system);
        ASSERT_EQ(live.size(), step.sizes.size()) << "at " << step.seconds << " s";
        for (size_t i = 0; i < live.size(); ++i) {
            // Turns the tag back into the index at emission. Size 4 means index 3, which must
            // still have lifetime 2 and x = 3. A survivor that took over a dead neighbour's fields
            // would fail here.
            const int emitted = static_cast<int>(step.sizes[i]) - 1;
            EXPECT_FLOAT_EQ(live[i].startSize, step.sizes[i]);
            EXPECT_FLOAT_EQ(live[i].startLifetime, lifetimes[emitted]);
            EXPECT_NEAR(live[i].Age(), step.seconds, 1e-5f);
            EXPECT_EQ(live[i].position, Vector3(static_cast<float>(emitted), 0, 0));
        }
    }
    // The dead make room: the cap is reached again by the living alone.
    system->Emit(10);
    // One survivor leaves room for five, so five of the ten are emitted, and the survivor keeps
    // its place at the front.
    ASSERT_EQ(system->ParticleCount(), 6);
    EXPECT_FLOAT_EQ(Live(system)[0].startSize, 2.0f);
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndSeedsRepeat) {
    // Builds its system without MakeSystem, because starting by itself and emitting at the default
    // rate are part of what is tested. The seed is set before the first frame, so it governs every
    // particle.
    const auto positions = [](uint32_t seed) {
        auto* s = engine::GameObject::Create("Fx")->AddComponent<ParticleSystem>();
        s->SetRandomSeed(seed);
        s->shape.shapeType = engine::ParticleSystemShapeType::Cone;
        RunFrames(30);
        EXPECT_TRUE(s->IsPlaying());
        std::vector<Vector3> out;
        std::vector<Particle> live;
        s->GetParticles(live);
        for (const Particle& p : live) out.push_back(p.position);
        return out;
    };
    // The earlier systems keep running while the later ones are sampled, so equal results for seed
    // 7 also show that systems do not disturb each other's random draws.
    const std::vector<Vector3> a = positions(7), b = positions(7), c = positions(8);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
