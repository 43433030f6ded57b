/*
 * Checks that a killed jetpack henchman explodes exactly once per life, either when his death
 * flight runs out or when he is removed before that. The explosion effect is a template carrying a
 * marker component, so counting the markers in the scene counts the explosions. Each test spawns
 * and begins a henchman, kills him to start the flight, and compares the count with the one taken
 * beforehand.
 */
#include "enemies/JetpackHenchman.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/Templates.h"
#include "enemies/EnemyRig.h"

namespace {

class Boom : public engine::Behaviour {};
const engine::ClassRegistration<Boom> boomRegistration{"JetpackHenchmanTestBoom"};

class JetpackHenchmanTest : public enemy_rig::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        engine::GameObject* boom = engine::Templates::Build("JetpackHenchmanTestBoom", [](engine::GameObject& root) {
            root.AddComponent<Boom>();
        });
        jetpackTemplate = Template("Jetpacker", [boom](zorvik::Enemy& enemy) {
            // The jetpack shares the enemy's health and body, so killing the enemy is what starts
            // its death flight.
            auto* jetpack = enemy.GetGameObject()->AddComponent<zorvik::JetpackHenchman>();
            jetpack->health = enemy.health.Get();
            jetpack->enemy = &enemy;
            jetpack->Rigidbody = enemy.Rigidbody.Get();
            jetpack->explosionEffect = boom;
        });
    }

    // A null clip means no death animation, which is the case with the fixed flight time. The
    // frame after Begin lets the henchman update once before a test kills him.
    zorvik::Enemy* Spawn(engine::AnimationClip* deathClip = nullptr) {
        zorvik::EnemySpawnParameters request = Request(jetpackTemplate);
        request.deathAnimation = deathClip;
        zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
        enemy->Begin();
        RunFrame();
        return enemy;
    }

    static size_t Explosions() { return engine::GameObject::FindObjectsOfType<Boom>().size(); }

    zorvik::Enemy* jetpackTemplate = nullptr;
};

TEST_F(JetpackHenchmanTest, TheDeathFlightLastsTheDeathClipOverTheAnimatorSpeedOrOneAndAHalfSeconds) {
    struct Case {
        float clipLength;  // 0: no death clip
        float animatorSpeed;
        float flight;
    };
    // A 2 s clip at animator speed 2 plays for 1 s, so the flight lasts 1 s; without a clip it
    // lasts 1.5 s.
    for (const Case c : {Case{0.0f, 1.0f, 1.5f}, Case{2.0f, 2.0f, 1.0f}}) {
        SCOPED_TRACE(c.clipLength);
        // Earlier cases may have left their markers in the scene, so only the difference counts.
        const size_t before = Explosions();
        zorvik::Enemy* enemy = Spawn(c.clipLength > 0.0f ? engine::AnimationClip::Create("JetpackDeath", c.clipLength) : nullptr);
        // Set after Begin, which itself sets the animator running, and before the kill that starts
        // the flight.
        enemy->Animator->speed = c.animatorSpeed;
        enemy->health->ForceKill();
        // The explosion is bracketed: none 0.1 s before the expected end, one 0.1 s after it.
        RunSeconds(c.flight - 0.1);
        EXPECT_EQ(Explosions(), before);
        RunSeconds(0.2);
        EXPECT_EQ(Explosions(), before + 1);
        RunSeconds(1.0);
        EXPECT_EQ(Explosions(), before + 1) << "once per life";
    }
}

TEST_F(JetpackHenchmanTest, EveryLifeRemovedMidFlightExplodesOnceAtItsRemoval) {
    // Later rounds can get the same pooled henchman, so whatever marks him as exploded has to be
    // cleared for each life.
    for (int life = 0; life < 3; ++life) {
        SCOPED_TRACE(life);
        const size_t before = Explosions();
        zorvik::Enemy* enemy = Spawn();
        enemy->health->ForceKill();
        RunSeconds(0.5);
        // Removed 0.5 s into a flight of 1.5 s, so the explosion must come from the removal and
        // not from the timer.
        enemy->DestroyMe();
        EXPECT_EQ(Explosions(), before + 1) << "at the removal, later lives of the pooled henchman too";
        RunSeconds(2.0);
        EXPECT_EQ(Explosions(), before + 1) << "not again when the timer would have run out";
    }
}

}  // namespace
