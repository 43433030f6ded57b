// Looks on the enemy's renderer: legs paddle with its speed while it lives, arms and legs wave while
// its body flies (always at full rate while pinned), eyes blink dark for 0.1 s at each blink and
// stay dark once dead; eyes on a renderer of their own do the same; a gun keeps its muzzle on the
// hero until its enemy dies.
#include <cmath>
#include <numbers>
#include <string>

#include "combat/Health.h"
#include "core/save/Constants.h"
#include "core/time/TimeController.h"
#include "enemies/EnemyEyes.h"
#include "enemies/EnemyGun.h"
#include "enemies/EnemyRig.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

namespace {

using zorvik::Constants;

// One step of the simulation. Frame counts convert to time through it: 6 frames are 0.1 s and 60
// frames are 1 s.
constexpr float kFrame = 1.0f / 60.0f;

// Reads the property from the renderer's block, so the tests see the value that reaches the
// shader.
float Value(const engine::Renderer* renderer, const char* property) {
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block.GetFloat(property);
}

// Spawns one living enemy whose body renderer carries both the limb swing and the eyes, with a gun
// on the node that tracks the hero. The tests push its timers or its health and read the shader
// values back.
class EnemyEyesTest : public enemy_rig::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
        spot = engine::GameObject::Create("Spot")->GetTransform();
        enemyTemplate = Template("Looker", [](zorvik::Enemy& enemy) {
            enemy.flailRenderer = enemy.Rigidbody->GetGameObject()->GetComponent<engine::MeshRenderer>();
            enemy.blinkyEyes = true;
            engine::GameObject* gun = engine::GameObject::Create("Gun");
            // Passing false keeps the gun's local pose, so it sits at the node instead of holding
            // its old place in the world.
            gun->GetTransform()->SetParent(enemy.heroTrackingNode.Get(), false);
            gun->AddComponent<zorvik::EnemyGun>();
        });
        zorvik::EnemySpawnParameters request = Request(enemyTemplate, spot);
        enemy = zorvik::Enemy::Spawn(request);
        enemy->Begin();
        // Taken from the spawned enemy, not the template, since the property blocks are read from
        // the copy that is animated.
        renderer = enemy->flailRenderer.Get();
        RunFrame();
    }

    // Frames with the enemy's parent moving along x at `speed` units per second.
    void Move(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Only the parent's position changes, before the frame runs, so the enemy has to
            // derive its speed from the distance covered. At 2.5 units per second that is about
            // 0.042 units a step.
            spot->SetPosition(spot->GetPosition() + engine::Vector3{speed * kFrame, 0.0f, 0.0f});
            RunFrame(kFrame);
        }
    }

    engine::Transform* spot = nullptr;
    zorvik::Enemy* enemyTemplate = nullptr;
    zorvik::Enemy* enemy = nullptr;
    engine::Renderer* renderer = nullptr;
};

TEST_F(EnemyEyesTest, LegsPaddleWithTheLivingEnemysSpeedAndLimbsWaveOnTheFlyingBody) {
    Move(0.0f, 30);
    EXPECT_FLOAT_EQ(enemy->legsFlailTime, 0.0f) << "standing still";
    EXPECT_FLOAT_EQ(Value(renderer, Constants::ShaderProperties::LegsFlail), 0.0f);

    struct Case {
        float speed;
        float rate;  // radians per second of the swing
    };
    // Four times the speed only doubles the rate, from 0.75 to 1.5 cycles per second, so the rate
    // does not simply grow in proportion to speed.
    for (const Case& c : {Case{2.5f, 1.5f * std::numbers::pi_v<float>}, Case{10.0f, 3.0f * std::numbers::pi_v<float>}}) {
        // Two frames at the new speed first, so the measured second does not include the change
        // from the previous one.
        Move(c.speed, 2);
        const float before = enemy->legsFlailTime;
        // Sixty frames are one second, so the growth of the timer equals the rate in radians per
        // second.
        Move(c.speed, 60);
        EXPECT_NEAR(enemy->legsFlailTime - before, c.rate, 0.05f) << c.speed;
        EXPECT_NEAR(Value(renderer, Constants::ShaderProperties::LegsFlail), std::sin(enemy->legsFlailTime) * 0.333f, 1e-5f);
    }

    enemy->health->ForceKill();
    enemy->pinned = true;
    const float before = enemy->armsFlailTime;
    // The body stands still, so the full rate comes from being pinned and not from movement.
    Move(0.0f, 60);
    EXPECT_NEAR(enemy->armsFlailTime - before, 8.0f * std::numbers::pi_v<float>, 0.05f) << "4 cycles a second while pinned";
    // Both limbs are compared with the arm timer, because on the dead body the legs swing together
    // with the arms.
    const float swing = std::sin(enemy->armsFlailTime) * 0.333f;
    EXPECT_NEAR(Value(renderer, Constants::ShaderProperties::ArmsFlail), swing, 1e-5f);
    EXPECT_NEAR(Value(renderer, Constants::ShaderProperties::LegsFlail), swing, 1e-5f);
}

TEST_F(EnemyEyesTest, EyesGoDarkBrieflyAtEachBlinkAndForGoodAtDeath) {
    // One frame takes the timer to about 0.067 s, inside the 0.1 s of darkness, and six more take
    // it to about 0.167 s, past it. The distant next blink keeps a new one from interfering.
    enemy->blinkTimer = 0.05f;
    enemy->nextBlink = 10.0f;
    RunFrame(kFrame);
    EXPECT_FLOAT_EQ(Value(renderer, Constants::ShaderProperties::EmissionStrength), 0.0f);
    RunFrames(6, kFrame);
    EXPECT_FLOAT_EQ(Value(renderer, Constants::ShaderProperties::EmissionStrength), 1.0f);
    enemy->health->ForceKill();
    // Longer than a blink lasts, so eyes that are still dark are dark because of the death.
    RunFrames(10, kFrame);
    EXPECT_FLOAT_EQ(Value(renderer, Constants::ShaderProperties::EmissionStrength), 0.0f);
}

TEST_F(EnemyEyesTest, EyesOnTheirOwnRendererBlinkWhileTheirHealthLives) {
    engine::GameObject* eyesObject = engine::GameObject::Create("Eyes");
    auto* eyeRenderer = eyesObject->AddComponent<engine::MeshRenderer>();
    auto* eyes = eyesObject->AddComponent<zorvik::EnemyEyes>();
    // The eyes follow the health they are given, so an object that is not part of the enemy goes
    // dark with it.
    eyes->health = enemy->health;
    RunFrame(kFrame);
    // No renderer was assigned. The eyes look one up on their own object in the first frame and
    // leave a warning.
    EXPECT_TRUE(Logged("Eyes GetComponent<Renderer>()", engine::LogLevel::Warning));
    EXPECT_EQ(eyes->Renderer.Get(), eyeRenderer);
    // After one frame the timer is at about 0.017 s and the eyes are dark. Six frames later it is
    // at about 0.117 s and they are lit again.
    eyes->blinkTimer = 0.0f;
    eyes->nextBlink = 10.0f;
    RunFrame(kFrame);
    EXPECT_FLOAT_EQ(Value(eyeRenderer, Constants::ShaderProperties::EmissionStrength), 0.0f);
    RunFrames(6, kFrame);
    EXPECT_FLOAT_EQ(Value(eyeRenderer, Constants::ShaderProperties::EmissionStrength), 1.0f);
    // Makes a blink due at once. It resets the timer and draws a new wait between 0.3 and 3 s.
    eyes->nextBlink = 0.0f;
    RunFrame(kFrame);
    EXPECT_FLOAT_EQ(eyes->blinkTimer, 0.0f) << "a blink restarts the timer";
    EXPECT_GE(eyes->nextBlink, 0.3f);
    EXPECT_LE(eyes->nextBlink, 3.0f);
    enemy->health->ForceKill();
    RunFrames(10, kFrame);
    EXPECT_FLOAT_EQ(Value(eyeRenderer, Constants::ShaderProperties::EmissionStrength), 0.0f);
}

TEST_F(EnemyEyesTest, TheGunPointsItsMuzzleAtTheHeroUntilItsEnemyDies) {
    auto* gun = enemy->GetGameObject()->GetComponentInChildren<zorvik::EnemyGun>();
    ASSERT_NE(gun, nullptr);
    // Cosine of the angle between the muzzle and the hero, 1 when aimed exactly. The muzzle points
    // along the gun's negative forward axis, hence the minus sign. Positions are read anew at each
    // call.
    const auto aimError = [&] {
        const engine::Vector3 toHero = (hero->EnemyAimPosition() - gun->GetTransform()->GetPosition()).Normalized();
        return engine::Vector3::Dot(-gun->GetTransform()->Forward(), toHero);
    };
    RunFrame(kFrame);
    EXPECT_GT(aimError(), 0.999f);
    enemy->health->ForceKill();
    // The hero has to move after the death, otherwise a gun that stopped turning would still
    // appear to be aimed at him.
    hero->GetTransform()->SetPosition({6.0f, 0.0f, -3.0f});
    RunFrames(3, kFrame);
    EXPECT_LT(aimError(), 0.9f) << "a dead enemy's gun stays where it was";
}

}  // namespace
