// What reacts to the world scroll and to physics: particles that travel and feel its wind, water
// that drags and bounces what falls in, the chase object and its stopper, the warning label.
#include <string>

#include "core/runtime/GlobalSettings.h"
#include "debug/DebugSoakTest.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/text/RichText.h"
#include "levels/ChaseObject.h"
#include "levels/ChaseObjectStopper.h"
#include "levels/GlobalMovementParticles.h"
#include "levels/NavWarningTextSwapper.h"
#include "levels/StepRig.h"
#include "levels/WaterVolume.h"

namespace {

using zorvik::GlobalSettings;

class WorldMovementTest : public levels_test::StepTest {
protected:
    // The scroll, the wind and the soak switch are static, so a value left set here would reach
    // the tests that follow.
    void TearDown() override {
        GlobalSettings::GlobalMovement = engine::Vector3::Zero();
        GlobalSettings::AirResistance = 0.0f;
        zorvik::DebugSoakTest::SetSoakEnabled(false);
        StepTest::TearDown();
    }
};

TEST_F(WorldMovementTest, ParticlesTravelWithTheScrollAndFeelItsWindInWorldSpace) {
    GlobalSettings::GlobalMovement = {-20.0f, 0.0f, 0.0f};
    GlobalSettings::AirResistance = 0.5f;
    engine::GameObject* object = engine::GameObject::Create("Spray");
    // Kept inactive while the components are added and set, so activation already finds the
    // settings in place. The system is not handed over; the log line expected below shows the
    // component looking it up.
    object->SetActive(false);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->forceOverLifetime.y = -3.0f;
    auto* movement = object->AddComponent<zorvik::GlobalMovementParticles>();
    movement->airResistance = true;
    movement->globalMovementAirResistance = 2.0f;
    object->SetActive(true);
    EXPECT_TRUE(Logged("Spray GetComponent<ParticleSystem>()", engine::LogLevel::Warning));
    EXPECT_TRUE(system->velocityOverLifetime.enabled);
    EXPECT_FLOAT_EQ(system->velocityOverLifetime.x, -20.0f);
    EXPECT_TRUE(system->forceOverLifetime.enabled);
    EXPECT_EQ(system->forceOverLifetime.space, engine::ParticleSystemSimulationSpace::World);
    // Scroll times air resistance times the component's own factor: -20 x 0.5 x 2 = -20. It
    // matches the velocity above only through the choice of numbers.
    EXPECT_FLOAT_EQ(system->forceOverLifetime.x, -20.0f);
    EXPECT_FLOAT_EQ(system->forceOverLifetime.y, -3.0f) << "as authored";
    EXPECT_FLOAT_EQ(system->forceOverLifetime.z, 0.0f);

    GlobalSettings::GlobalMovement = {-6.0f, 0.0f, 0.0f};
    RunFrame();
    EXPECT_FLOAT_EQ(system->velocityOverLifetime.x, -6.0f) << "refreshed every frame while it updates itself";
    movement->updateSelf = false;
    // The scroll is still -6 in this frame, so an update still due could only write the same
    // value; the later -1 must not arrive.
    RunFrame();
    GlobalSettings::GlobalMovement = {-1.0f, 0.0f, 0.0f};
    RunFrames(2);
    EXPECT_FLOAT_EQ(system->velocityOverLifetime.x, -6.0f);
}

// In the first case drag gives (-10 - 0) x 0.5 = -5 along x, and the bounce adds 8 x 2 x 1/3 x
// 0.75 = 4 to -8, leaving -4. The second body is rising, so it is dragged the same but keeps its
// 3.
TEST_F(WorldMovementTest, ABodyFallingIntoScrollingWaterIsDraggedAlongAndBouncesOffTheSurface) {
    struct Case {
        engine::Vector3 entering;
        engine::Vector3 after;
    };
    // Drag (g - v.x) x 0.5; a falling body also bounces |v.y| x 2 x t x 0.75, with t = 1/3 at a
    // relative speed of 10.
    const Case cases[] = {{{0.0f, -8.0f, 0.0f}, {-5.0f, -4.0f, 0.0f}},
                          {{0.0f, 3.0f, 0.0f}, {-5.0f, 3.0f, 0.0f}}};
    GlobalSettings::GlobalMovement = {-10.0f, 0.0f, 0.0f};
    engine::GameObject* sea = engine::GameObject::Create("Sea");
    sea->SetActive(false);
    auto* box = sea->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({100.0f, 2.0f, 100.0f});
    auto* water = sea->AddComponent<zorvik::WaterVolume>();
    water->waterVolume = box;
    sea->SetActive(true);
    RunFrame();
    for (const Case& c : cases) {
        engine::GameObject* crate = engine::GameObject::Create("Crate");
        crate->GetTransform()->SetPosition({0.0f, 5.0f, 0.0f});
        auto* body = crate->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        crate->AddComponent<engine::SphereCollider>();
        RunFrame();
        body->SetVelocity(c.entering);
        // The crate hangs at height 5 over a box only 2 high, so its entry is reported by a direct
        // call. With gravity off and no frame between setting and reading the velocity, the change
        // comes from the water alone.
        water->OnTriggerEnter(crate->GetComponent<engine::SphereCollider>());
        const engine::Vector3 v = body->GetVelocity();
        EXPECT_NEAR(v.x, c.after.x, 1e-3f) << "entering at " << c.entering.y;
        EXPECT_NEAR(v.y, c.after.y, 1e-3f) << "entering at " << c.entering.y;
        engine::Object::DestroyImmediate(crate);
    }
}

TEST_F(WorldMovementTest, AChaseObjectRollsAfterTheHeroUntilAStopperHitByAnyOfItsCollidersHaltsIt) {
    engine::GameObject* place = engine::GameObject::Create("Boulder");
    engine::GameObject* rolling = engine::GameObject::Create("Rock");
    rolling->GetTransform()->SetParent(place->GetTransform(), false);
    auto* body = rolling->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    engine::GameObject* part = engine::GameObject::Create("Spike");
    part->GetTransform()->SetParent(rolling->GetTransform(), false);
    // The rock has no collider of its own, so the stopper has to get from this child's collider to
    // the chase object.
    part->AddComponent<engine::SphereCollider>();
    auto* chase = place->AddComponent<zorvik::ChaseObject>();
    chase->body = body;
    chase->catchupSpeed = 3.0f;
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({20.0f, 0.0f, 0.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 10.0f, 10.0f});
    wall->AddComponent<zorvik::ChaseObjectStopper>();
    RunFrame();

    chase->StartChase();
    RunSeconds(1.0);
    // The 8 is catchupSpeed 3 on top of 5; the soak run at the end leaves the 3 out. At 8 the rock
    // needs about 2.4 seconds to the wall's near face at 19.5, so this check comes before the halt
    // and the next one, at 3 seconds, after it.
    EXPECT_NEAR(body->GetVelocity().x, 8.0f, 0.05f);
    RunSeconds(2.0);
    EXPECT_EQ(chase->state, zorvik::ChadeState::Ended) << "stopped by the wall";
    EXPECT_TRUE(body->IsKinematic());

    // The halt left the rock near the wall; the respawn returns it to its parent's origin, where
    // the second chase begins.
    hero->onRespawn.Raise();
    EXPECT_EQ(rolling->GetTransform()->GetLocalPosition(), engine::Vector3::Zero());

    zorvik::DebugSoakTest::SetSoakEnabled(true);
    chase->StartChase();
    RunSeconds(1.0);
    EXPECT_NEAR(body->GetVelocity().x, 5.0f, 0.05f) << "the soak's runs see it at exactly 5";
}

TEST_F(WorldMovementTest, AWarningLabelShowsItsTextsInTurnAndNothingWithoutAny) {
    engine::GameObject* sign = engine::GameObject::Create("Warning");
    sign->SetActive(false);
    auto* label = sign->AddComponent<engine::RichText>();
    auto* swapper = sign->AddComponent<zorvik::NavWarningTextSwapper>();
    swapper->text = label;
    swapper->strings = {"ID_ONE", "ID_TWO", "ID_THREE"};
    std::string shown;
    // Four activations over three texts, so the last one has to wrap round to the first.
    for (int i = 0; i < 4; ++i) {
        sign->SetActive(true);
        shown += std::string(label->GetText()) + " ";
        sign->SetActive(false);
    }
    EXPECT_EQ(shown, "ID_ONE ID_TWO ID_THREE ID_ONE ");

    // The label last showed ID_ONE, so an empty text means the activation cleared it.
    swapper->strings.clear();
    sign->SetActive(true);
    EXPECT_EQ(std::string(label->GetText()), "");
}

}  // namespace
