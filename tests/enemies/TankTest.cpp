/*
 * Drives a tank by hand and checks its sounds, its death and the separate weapon aim. SetUp builds
 * a template with hull, turret, sounds and explosion; SpawnTank brings one to life under the road,
 * and Drive moves it frame by frame so that its speed can be measured. Killing it through its
 * health starts a death sequence that also changes the global time scale, so the tests check that
 * full speed comes back. The aim test needs no tank, just a weapon and its trigger event.
 */
#include "enemies/Tank.h"

#include "combat/TargetingInfo.h"
#include "combat/Weapon.h"
#include "core/time/TimeController.h"
#include "enemies/TankWeaponAim.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Ray.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"
#include "enemies/EnemyRig.h"

namespace {

// An empty marker: the tests count explosions by searching for objects of this type.
class Blast : public engine::Behaviour {};
const engine::ClassRegistration<Blast> blastRegistration{"TankTestBlast"};

// Parents without keeping the world pose and then sets the local position, so the offset is
// relative to the parent wherever that stands.
engine::GameObject* Child(engine::Transform* parent, const char* name, const engine::Vector3& at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent, false);
    go->GetTransform()->SetLocalPosition(at);
    return go;
}

class TankTest : public enemy_rig::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        engine::GameObject* blast = engine::Templates::Build("TankTestBlast", [](engine::GameObject& root) {
            root.AddComponent<Blast>();
        });
        tankTemplate = Template("Tank", [blast](zorvik::Enemy& enemy) {
            engine::GameObject& root = *enemy.GetGameObject();
            engine::Transform* puppet = enemy.Rigidbody->GetTransform();
            // The turret hangs from the root and not from the hull's body, so it does not inherit
            // the hull's motion; it has to be carried along by its locator.
            engine::GameObject* turret = Child(root.GetTransform(), "Turret");
            auto* turretBody = turret->AddComponent<engine::Rigidbody>();
            // Kinematic while the tank lives; the death test checks that both bodies are released
            // to physics.
            turretBody->SetIsKinematic(true);
            auto* tank = root.AddComponent<zorvik::Tank>();
            tank->enemy = &enemy;
            tank->bodyRigidbody = enemy.Rigidbody;
            tank->turretRigidbody = turretBody;
            tank->turretLocator = Child(puppet, "TurretMount", {0.0f, 1.0f, 0.0f})->GetTransform();
            tank->explosionEffect = blast;
            // Pitch 1 standing and 2 at 10 units a second; volume 0.2 standing and 1 at 10.
            tank->tankEnginePitch = engine::AnimationCurve::Linear(0.0f, 1.0f, 10.0f, 2.0f);
            tank->tankEngineVolume = engine::AnimationCurve::Linear(0.0f, 0.2f, 10.0f, 1.0f);
            // Reaches full volume at 100, so driving at 10 units a second gives just 0.1, while a
            // fast turn can go far higher.
            tank->tankTracksVolume = engine::AnimationCurve::Linear(0.0f, 0.0f, 100.0f, 1.0f);
            tank->tankEngineSound = Child(puppet, "Engine")->AddComponent<engine::AudioSource>();
            tank->tankTracksSound = root.AddComponent<engine::AudioSource>();
        });
        road = engine::GameObject::Create("Road")->GetTransform();
    }

    // Spawns through the ordinary enemy request with the road as its place, then begins the enemy
    // at once. Moving the road later moves the tank with it.
    zorvik::Tank* SpawnTank() {
        zorvik::EnemySpawnParameters request = Request(tankTemplate, road);
        zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
        enemy->Begin();
        return enemy->GetComponent<zorvik::Tank>();
    }

    // The hull's node moves as a driving clip would move it: along x, at `speed` units a second.
    static void Drive(zorvik::Tank& tank, float speed, float seconds) {
        // The parent of the body is moved, not the body itself, so the hull is carried through the
        // hierarchy as it would be by an animated node.
        engine::Transform* node = tank.bodyRigidbody->GetTransform()->GetParent();
        // One frame per physics step, so each step measures one frame's motion.
        const float step = engine::Time::FixedDeltaTime();
        // The small margin keeps rounding in the running sum from adding a frame: with a step of
        // 0.02 s, 0.1 s should give five frames, not six.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            node->SetLocalPosition(node->GetLocalPosition() + engine::Vector3{speed * step, 0.0f, 0.0f});
            RunFrame(step);
        }
    }

    zorvik::Enemy* tankTemplate = nullptr;
    engine::Transform* road = nullptr;
};

TEST_F(TankTest, TheEngineRisesAtOnceFallsAtTwoPerSecondAndTheTracksFollowTurnsAndTheView) {
    zorvik::Tank* tank = SpawnTank();
    engine::AudioSource* engineSound = tank->tankEngineSound.Get();
    engine::AudioSource* tracks = tank->tankTracksSound.Get();
    // One second at rest lets volume and pitch settle, so the next checks start from known values.
    Drive(*tank, 0.0f, 1.0f);
    EXPECT_NEAR(engineSound->volume, 0.2f, 1e-4f) << "standing in view: the volume of speed 0";
    EXPECT_NEAR(tracks->volume, 0.0f, 1e-4f);

    Drive(*tank, 10.0f, 0.1f);
    EXPECT_NEAR(engineSound->volume, 1.0f, 0.02f) << "a start raises the volume at once";
    // The curve asks for pitch 2 at this speed, but 0.1 s at 2 a second allows a rise of 0.2, from
    // 1 to about 1.2.
    EXPECT_LT(engineSound->pitch, 1.25f) << "the pitch moves at no more than 2 a second";
    EXPECT_GT(tracks->volume, 0.05f);

    Drive(*tank, 0.0f, 0.2f);
    EXPECT_NEAR(engineSound->volume, 1.0f - 2.0f * 0.2f, 0.03f) << "a stop lets the volume fall at 2 a second";
    // From about 0.6 down to 0.2 takes 0.2 s at this rate, so a full second is ample, and the
    // volume must stop at the standing value.
    Drive(*tank, 0.0f, 1.0f);
    EXPECT_NEAR(engineSound->volume, 0.2f, 1e-4f);

    // Turning on the spot: the turn term alone drives the tracks.
    engine::Transform* node = tank->bodyRigidbody->GetTransform()->GetParent();
    // Three degrees a frame at 60 frames a second, held for half a second.
    for (int frame = 0; frame < 30; ++frame) {
        node->SetLocalRotation(node->GetLocalRotation() * engine::Quaternion::AngleAxis(3.0f, engine::Vector3::Up()));
        RunFrame();
    }
    EXPECT_GT(tracks->volume, 0.5f) << "180 degrees a second";

    // Far outside the view the tracks are silent at once, and the engine sinks toward silence at
    // no more than 2 a second.
    road->SetPosition({500.0f, 0.0f, 0.0f});
    // Carries the tank out of view and gives the sounds time to react before the fall is measured.
    Drive(*tank, 10.0f, 0.1f);
    const float leaving = engineSound->volume;
    // The next 0.1 s takes away 0.2, so starting above 0.3 keeps the volume clear of 0 and lets
    // the rate show.
    ASSERT_GT(leaving, 0.3f);
    Drive(*tank, 10.0f, 0.1f);
    EXPECT_FLOAT_EQ(tracks->volume, 0.0f);
    EXPECT_NEAR(engineSound->volume, leaving - 2.0f * 0.1f, 0.02f);
    // A fall of 2 a second crosses the whole range from 1 to 0 in half a second, so silence is
    // certain to be reached.
    Drive(*tank, 10.0f, 1.0f);
    EXPECT_FLOAT_EQ(engineSound->volume, 0.0f);
}

TEST_F(TankTest, DeathThrowsHullAndTurretAndSetsOffFourExplosionsInSlowMotion) {
    zorvik::Tank* tank = SpawnTank();
    RunFrames(5);
    EXPECT_EQ(tank->turretRigidbody->GetTransform()->GetPosition(), tank->turretLocator->GetPosition())
        << "the turret rides on its locator";
    tank->enemy->health->ForceKill();
    // No frame has run since the kill: both bodies are released, time is slowed and the first
    // blast is set off within the call itself.
    EXPECT_FALSE(tank->bodyRigidbody->IsKinematic());
    EXPECT_FALSE(tank->turretRigidbody->IsKinematic());
    EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 0.3f);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Blast>().size(), 1u) << "the first at once, on the hull";
    RunSeconds(2.0);
    // Three more explosions follow the first, and by then the slow motion has ended as well.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Blast>().size(), 4u);
    EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 1.0f);
    EXPECT_FLOAT_EQ(tank->tankEngineSound->volume, 0.0f);
}

// However the death sequence stops inside its slow motion, the game blends back to full speed.
TEST_F(TankTest, ATankThatStopsInItsSlowMotionRestoresFullSpeed) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*stop)(zorvik::Tank&);
    };
    const Case cases[] = {
        {"its object deactivated", [](zorvik::Tank& tank) { tank.GetGameObject()->SetActive(false); }},
        {"destroyed", [](zorvik::Tank& tank) { engine::Object::Destroy(tank.GetGameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zorvik::Tank* tank = SpawnTank();
        RunFrames(2);
        tank->enemy->health->ForceKill();
        RunFrames(2);
        // Makes sure the stop falls inside the slow motion; otherwise the checks below would pass
        // without proving a thing.
        ASSERT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 0.3f);
        c.stop(*tank);
        RunSeconds(1.0);
        EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 1.0f);
        // The target alone is not enough: the actual scale must have finished blending back to 1
        // within the second.
        EXPECT_FLOAT_EQ(zorvik::TimeController::TimeScale(), 1.0f);
    }
}

TEST_F(TankTest, AWeaponAimHoldsTheShotForATenthThenSwingsBackOverAThird) {
    engine::GameObject* turret = engine::GameObject::Create("Turret");
    auto* weapon = turret->AddComponent<zorvik::Weapon>();
    auto* aim = turret->AddComponent<zorvik::TankWeaponAim>();
    aim->weapon = weapon;
    // One frame between wiring the weapon and raising its trigger event lets the aim start up with
    // the weapon in place.
    RunFrame();
    const engine::Vector3 target{10.0f, 0.0f, 0.0f};
    weapon->onTriggerPressed.Raise(engine::Ray{}, zorvik::TargetingInfo(target, nullptr, false));
    // Five frames at 60 a second are about 0.08 s, still inside the hold of 0.1 s.
    RunFrames(5);
    EXPECT_NEAR(turret->GetTransform()->Forward().x, 1.0f, 1e-4f) << "straight at the shot";
    // The turret stands at the origin facing +z and the target lies on +x, so the checks read x =
    // 1 while aiming and z = 1 once the swing back is over.
    RunSeconds(0.1 + 1.0 / 3.0);
    EXPECT_NEAR(turret->GetTransform()->Forward().z, 1.0f, 1e-4f) << "back at rest";
    EXPECT_LT(aim->aimT, 0.0f);
}

}  // namespace
