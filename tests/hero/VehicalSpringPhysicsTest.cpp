/*
 * Drives a sprung vehicle over slabs of ground and checks how it settles, jumps, tilts, reports
 * contact, turns its wheels and drifts once destroyed. A test usually lays the ground, places the
 * vehicle, lets it settle and then reads its transform, the velocities of its front and back
 * points, or the emitters and engine sound tied to it. The world can scroll beneath a vehicle that
 * holds its place, through a global movement vector shared by the whole program, so TearDown sets
 * that back to zero.
 */
#include "hero/VehicalSpringPhysics.h"

#include <algorithm>
#include <cmath>

#include "audiofx/EngineAudio.h"
#include "audiofx/SharedParticleEmitter.h"
#include "combat/Health.h"
#include "core/runtime/GlobalSettings.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "hero/Wheel.h"
#include "hero/WheelUVs.h"
#include "support/EngineTest.h"

namespace {

using zorvik::GlobalSettings;
using zorvik::VehicalSpringPhysics;

// The wheel test works out its expected turn from this, so it has to match the time one RunFrame
// advances.
constexpr float kFrame = 1.0f / 60.0f;

class VehicalSpringPhysicsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to exist before Vehicle is called, which hands this pointer to the spring.
        mask = engine::GameObject::Create("GroundMask")->AddComponent<zorvik::ProxyLayerMask>();
        // Only bit 0 is set. Ground leaves its objects on the layer they are created with, so the
        // spring's ground checks can find them.
        mask->layerMask = 1u;  // Default
    }
    void TearDown() override {
        GlobalSettings::GlobalMovement = engine::Vector3::Zero();
        EngineTest::TearDown();
    }

    // A slab of ground whose top face passes through `top`, tilted about z by `degrees`.
    static void Ground(const engine::Vector3& top, float degrees, float length = 200.0f) {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->GetTransform()->SetPosition(top);
        ground->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->SetSize({length, 1.0f, 10.0f});
        // Lowers the box by half its thickness of 1, which puts the top face through the object's
        // origin. The slab turns about that same point, so the surface still passes through it
        // when tilted.
        box->SetCenter({0.0f, -0.5f, 0.0f});
    }

    zorvik::SharedParticleEmitter* Emitter(engine::GameObject& parent) {
        engine::GameObject* object = engine::GameObject::Create("Dust");
        object->GetTransform()->SetParent(parent.GetTransform(), false);
        auto* emitter = object->AddComponent<zorvik::SharedParticleEmitter>();
        // Both flags are off so that the spring alone decides when dust appears.
        emitter->emitOnStart = emitter->emitOnEnable = false;
        return emitter;
    }

    // Builds the vehicle inactive and switches it on once the spring is wired. It also replaces
    // the vehicle pointer, so Tilt and Height read the latest one made.
    VehicalSpringPhysics* Vehicle(const engine::Vector3& at) {
        vehicle = engine::GameObject::Create("Vehicle");
        vehicle->SetActive(false);
        vehicle->GetTransform()->SetPosition(at);
        auto* spring = vehicle->AddComponent<VehicalSpringPhysics>();
        spring->groundLayers = mask;
        spring->jumpVelocity = 8.0f;
        spring->frontEmitter = Emitter(*vehicle);
        spring->backEmitter = Emitter(*vehicle);
        vehicle->SetActive(true);
        return spring;
    }

    // The angle has no sign: leaning forwards and backwards by the same amount read alike.
    float Tilt() const {
        return engine::Vector3::Angle(vehicle->GetTransform()->Up(), engine::Vector3::Up());
    }
    float Height() const { return vehicle->GetTransform()->GetPosition().y; }

    zorvik::ProxyLayerMask* mask = nullptr;
    engine::GameObject* vehicle = nullptr;
};

TEST_F(VehicalSpringPhysicsTest, OnFlatGroundBothPointsRestThereAndAJumpLiftsThemUntilGravityBringsThemBack) {
    Ground({0.0f, 0.0f, 0.0f}, 0.0f);
    // Starts half a unit above the slab, so the vehicle has to fall and settle first.
    VehicalSpringPhysics* spring = Vehicle({0.0f, 0.5f, 0.0f});
    RunSeconds(2.0);
    EXPECT_NEAR(Height(), 0.0f, 0.02f);
    // At rest each step's fall under gravity is taken back by the ground: nothing builds up.
    const float settled = Height();
    const float settledVelocity = spring->velocityFrontY;
    RunSeconds(1.0);
    EXPECT_NEAR(Height(), settled, 1e-4f);
    EXPECT_NEAR(spring->velocityFrontY, settledVelocity, 1e-4f);
    EXPECT_FLOAT_EQ(spring->velocityBackY, spring->velocityFrontY);
    EXPECT_NEAR(Tilt(), 0.0f, 0.1f);
    EXPECT_TRUE(spring->frontEmitter->IsEnabled());
    EXPECT_TRUE(spring->backEmitter->IsEnabled());

    spring->Jump();
    float peak = 0.0f;
    bool dustInTheAir = false;
    // Thirty frames are half a second, enough to catch the height the jump must exceed.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrame();
        peak = std::max(peak, Height());
        // Dust is judged only above 0.3, which leaves out the frames near take-off and landing
        // where the points may still be close to the ground.
        if (Height() > 0.3f)
            dustInTheAir =
                dustInTheAir || spring->frontEmitter->IsEnabled() || spring->backEmitter->IsEnabled();
    }
    EXPECT_GT(peak, 0.8f);
    EXPECT_FALSE(dustInTheAir);
    RunSeconds(1.5);
    EXPECT_NEAR(Height(), 0.0f, 0.02f);
    EXPECT_TRUE(spring->frontEmitter->IsEnabled());
}

TEST_F(VehicalSpringPhysicsTest, TheBodyFollowsTheSlopeButNeverTiltsMoreThanThirtyFiveDegrees) {
    struct Case {
        float slope;
        float tilt;
    };
    // A slope of 20 is followed as it is, while 45 and 60 both stop at 35. Two slopes beyond the
    // limit show that the tilt is held there and does not keep growing with the slope.
    for (const Case c : {Case{20.0f, 20.0f}, Case{45.0f, 35.0f}, Case{60.0f, 35.0f}}) {
        engine::Statics::ResetAll();
        // A new mask is made after the reset and before Vehicle reads it, so that no case uses a
        // pointer from the one before.
        mask = engine::GameObject::Create("GroundMask")->AddComponent<zorvik::ProxyLayerMask>();
        mask->layerMask = 1u;
        Ground({0.0f, 0.0f, 0.0f}, c.slope);
        Vehicle({0.0f, 0.2f, 0.0f});
        RunSeconds(2.0);
        EXPECT_NEAR(Tilt(), c.tilt, 0.5f) << "slope " << c.slope;
    }
}

TEST_F(VehicalSpringPhysicsTest, WithNoGroundUnderTheBackWheelTheEngineStillCountsAsGrounded) {
    // The slab reaches 59.5 units either way from x = 60, so the front point is above it and the
    // back point has nothing beneath.
    Ground({60.0f, 0.0f, 0.0f}, 0.0f, 119.0f);  // ends at x = 0.5
    VehicalSpringPhysics* spring = Vehicle({0.0f, 0.0f, 0.0f});
    auto* engine = vehicle->AddComponent<zorvik::EngineAudio>();
    spring->engineAudio = engine;
    // Set to false first, so that a true afterwards must have been written by the spring.
    engine->Grounded = false;
    RunFrames(2);
    EXPECT_TRUE(engine->Grounded);
    EXPECT_FALSE(spring->backEmitter->IsEnabled());

    // This slab runs from x = -40 to 160, so the back point now has ground below it, though 20
    // units down. Ground out of reach counts as being in the air, unlike no ground at all.
    Ground({60.0f, -20.0f, 0.0f}, 0.0f, 200.0f);  // ground far below the back wheel
    spring->Jump();
    // A tenth of a second after a jump at 8 units per second, the front point is clear of the
    // upper slab as well.
    RunFrames(6);
    EXPECT_FALSE(engine->Grounded) << "both points in the air over ground";
}

TEST_F(VehicalSpringPhysicsTest, AStationaryVehicleInAScrollingWorldSpinsItsWheelsAtTheScrollSpeedAndPulls) {
    Ground({0.0f, 0.0f, 0.0f}, 0.0f);
    VehicalSpringPhysics* spring = Vehicle({0.0f, 0.0f, 0.0f});
    auto* engine = vehicle->AddComponent<zorvik::EngineAudio>();
    spring->engineAudio = engine;
    engine::GameObject* wheelObject = engine::GameObject::Create("Wheel");
    wheelObject->GetTransform()->SetParent(vehicle->GetTransform(), false);
    // A quarter turn about y lays the wheel's own z axis along world x, the direction in which the
    // ground scrolls.
    wheelObject->GetTransform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto* wheel = wheelObject->AddComponent<zorvik::Wheel>();
    wheel->radius = 0.5f;
    RunSeconds(1.0);

    GlobalSettings::GlobalMovement = {-10.0f, 0.0f, 0.0f};
    // One frame runs at the new speed before the first reading, so the measured frame is at full
    // scroll from start to end.
    RunFrame();
    const engine::Quaternion before = wheelObject->GetTransform()->GetRotation();
    RunFrame();
    const float turned = engine::Quaternion::Angle(before, wheelObject->GetTransform()->GetRotation());
    // Rolling without slipping: 10 / 60 = 0.167 units in a frame, over a circumference of 3.14 at
    // radius 0.5, is 0.053 of a turn, or about 19.1 degrees.
    EXPECT_NEAR(turned, 10.0f * kFrame * 360.0f / (2.0f * engine::Mathf::PI * 0.5f), 0.05f);
    // The last throttle may be up to two frames old, so the check does not depend on the order in
    // which components update.
    EXPECT_GE(engine->throttleFrame, engine::Time::FrameCount() - 2)
        << "the scrolling ground counts as travel";
}

TEST_F(VehicalSpringPhysicsTest, ADestroyedVehicleReachesTheScrollSpeedOverASecondAndItsTrackStops) {
    Ground({0.0f, 0.0f, 0.0f}, 0.0f, 400.0f);
    VehicalSpringPhysics* spring = Vehicle({0.0f, 0.0f, 0.0f});
    auto* health = vehicle->AddComponent<zorvik::Health>();
    health->maxHealth = 5.0f;
    spring->health = health;  // no engine sound: the death itself starts the drift
    auto* track = vehicle->AddComponent<zorvik::WheelUVs>();
    track->wheelRenderer = vehicle->AddComponent<engine::MeshRenderer>();
    track->wheelRenderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("Tread"));
    track->radius = 0.5f;
    track->health = health;
    // The vehicle was already active when the health and track were added, so it is switched off
    // and on to let its components enable again with their fields set.
    vehicle->SetActive(false);
    vehicle->SetActive(true);
    GlobalSettings::GlobalMovement = {-10.0f, 0.0f, 0.0f};
    RunSeconds(3.0);
    EXPECT_NEAR(vehicle->GetTransform()->GetPosition().x, 0.0f, 1e-3f) << "alive, it holds its place";
    EXPECT_GT(track->uvOffset.x, 5.0f);

    // Twice the maximum health of 5, so a single hit is enough to destroy it.
    health->Damage(10.0f);
    ASSERT_FALSE(health->IsAlive());
    const float offset = track->uvOffset.x;
    RunSeconds(0.5);
    // From rest to full speed over 1 s: half a second covers a quarter of a second at full speed.
    EXPECT_NEAR(vehicle->GetTransform()->GetPosition().x, -1.25f, 0.2f);
    const float x = vehicle->GetTransform()->GetPosition().x;
    // Carries on to 1.5 s after the death, past the 1 s ramp, so the second measured next is at
    // full speed and must cover 10 units.
    RunSeconds(1.0);
    const float x2 = vehicle->GetTransform()->GetPosition().x;
    RunSeconds(1.0);
    EXPECT_NEAR(vehicle->GetTransform()->GetPosition().x - x2, -10.0f, 0.2f);
    EXPECT_LT(x2, x);
    // Compared for equality with the value at the moment of death, so any further scrolling of the
    // track would fail.
    EXPECT_FLOAT_EQ(track->uvOffset.x, offset);
    EXPECT_EQ(track->wheelRenderer->GetMaterial()->GetTextureOffset("_MainTex").x, offset);
}

}  // namespace
