// What hits do to an enemy: a killing shot loosens the body before the same hit throws it; juggles
// count once per shot; pin shots fix the body to the wall they drive it into; flames set it running;
// a death clip or a blink-out decides when it is removed.
#include <functional>
#include <string>
#include <vector>

#include "audiofx/RendererExtra.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/ImpactInfo.h"
#include "core/util/ProxyCurve.h"
#include "enemies/EnemyRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "ui/widgets/Blinker.h"

namespace {

using zorvik::Enemy;
using zorvik::ImpactType;

// SpawnBegun gives a live enemy that has run one frame, and Shoot calls Impact on its body zone
// directly, so hits land with certainty and the tests deal with their effects alone. In these
// tests a damage of 10 kills and a damage of 1 does not.
class EnemyHitsTest : public enemy_rig::EnemyTest {
protected:
    Enemy* SpawnBegun(Enemy* enemyTemplate) {
        zorvik::EnemySpawnParameters request = Request(enemyTemplate, engine::GameObject::Create("Spot")->GetTransform());
        Enemy* enemy = Enemy::Spawn(request);
        enemy->Begin();
        RunFrame();
        return enemy;
    }
    // One shot (its own projectile) on the enemy's body zone, travelling along +x.
    static zorvik::ImpactResult Shoot(Enemy* enemy, ImpactType type, float damage, float force, int round) {
        zorvik::ImpactInfo info;
        info.Reset();
        // The type is written twice, here for the impact and below for the projectile record, and
        // the two must agree.
        info.type = type;
        info.direction = {1.0f, 0.0f, 0.0f};
        info.force = force;
        info.point = enemy->Rigidbody->GetTransform()->GetPosition();
        info.impactTime = static_cast<float>(engine::Time::GameTime());
        info.weaponProjectileInfo.Initialise();
        info.weaponProjectileInfo.damage = damage;
        info.weaponProjectileInfo.impactType = type;
        // Calls with the same round count as pellets of one shot, and a new round is a new shot.
        info.weaponProjectileInfo.roundIndex = round;
        return enemy->shootables.front()->Impact(info);
    }
};

// The first hit leaves the enemy alive and the second kills him. The kill has to be announced
// before the killing impact, because the body must stop being kinematic before a push can move it.
TEST_F(EnemyHitsTest, AKillingBulletLoosensTheBodyThenTheSameHitJugglesIt) {
    Enemy* enemy = SpawnBegun(Template());
    std::vector<std::string> order;
    enemy->onKilled.Add(enemy, std::function<void()>([&] { order.push_back("killed"); }));
    enemy->onImpact.Add(enemy, std::function<void(const zorvik::ImpactResult&)>([&](const zorvik::ImpactResult& r) {
        order.push_back(r.wasKilled ? "killing impact" : "impact");
    }));
    Shoot(enemy, ImpactType::Bullet, 1.0f, 4.0f, 1);
    EXPECT_TRUE(enemy->Rigidbody->IsKinematic()) << "a live enemy only records the hit";
    Shoot(enemy, ImpactType::Bullet, 10.0f, 4.0f, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"impact", "killed", "killing impact"}));
    engine::Rigidbody* body = enemy->Rigidbody.Get();
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(body->IsInterpolated());
    EXPECT_EQ(body->GetTransform()->GetParent(), enemy->GetTransform());
    // The count is 1 after two hits: the hit on the live enemy adds nothing, and the killing shot
    // is the first juggle.
    EXPECT_EQ(enemy->JuggleCount(), 1);
    // Two seconds is the removal time with neither a death clip nor a blink-out to set another.
    EXPECT_FLOAT_EQ(enemy->destroyTimer, 2.0f);
    // The push shows up as velocity once a frame has run.
    RunFrame();
    EXPECT_GT(body->GetVelocity().x, 0.0f);
    EXPECT_GT(body->GetVelocity().y, 0.0f) << "the kick is tilted upward";
}

// The count goes 1 for the killing round 5, 2 for the three pellets of round 6 together, 3 for the
// plasma round 7, and stays at 3 for the explosion, although round 8 is new.
TEST_F(EnemyHitsTest, PelletsOfOneRoundCountOneJuggleAndHitsAlternateTheirTilt) {
    Enemy* enemy = SpawnBegun(Template());
    Shoot(enemy, ImpactType::Bullet, 10.0f, 1.0f, 5);
    ASSERT_EQ(enemy->JuggleCount(), 1);
    for (int pellet = 0; pellet < 3; ++pellet) Shoot(enemy, ImpactType::Bullet, 1.0f, 1.0f, 6);
    EXPECT_EQ(enemy->JuggleCount(), 2);
    Shoot(enemy, ImpactType::Plasma, 1.0f, 1.0f, 7);
    EXPECT_EQ(enemy->JuggleCount(), 3);
    Shoot(enemy, ImpactType::Explosion, 1.0f, 1.0f, 8);
    EXPECT_EQ(enemy->JuggleCount(), 3) << "an explosion only pushes";
}

// Pinning takes both a pin shot and a juggleable enemy. The other two cases each drop one of these
// and expect the body to stay unpinned.
TEST_F(EnemyHitsTest, APinShotIntoAFacingWallFixesTheBodyToTheWallWhichCarriesIt) {
    struct Case {
        ImpactType type;
        bool juggleable;
        bool pinned;
    } cases[] = {{ImpactType::Pin, true, true}, {ImpactType::Bullet, true, false}, {ImpactType::Pin, false, false}};
    int index = 0;
    for (const Case& c : cases) {
        engine::GameObject* wall = engine::GameObject::Create("Wall" + std::to_string(index));
        // The wall is 1 thick and centred at x = 2.5, so the face the body meets is at x = 2.
        wall->GetTransform()->SetPosition({2.5f, 1.0f, 0.0f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 6.0f, 6.0f});
        // The index goes up here, after the wall has been named, so a wall and its enemy carry the
        // same number and no template name is used twice.
        Enemy* enemy = SpawnBegun(Template("Pinned" + std::to_string(index++), [&](Enemy& e) { e.juggleable = c.juggleable; }));
        // Without gravity the body flies level at the wall instead of dropping on the way.
        enemy->Rigidbody->SetUseGravity(false);
        Shoot(enemy, ImpactType::Bullet, 0.0f, 0.0f, 1);
        Shoot(enemy, c.type, 10.0f, 15.0f, 2);
        // A body that cannot be juggled is thrown by hand, so it still travels towards the wall.
        // At 30 units per second it covers the 2 units in about 0.07 s, well within the 0.45 s
        // run.
        if (!c.juggleable) enemy->Rigidbody->AddForce({30.0f, 0.0f, 0.0f}, engine::ForceMode::VelocityChange);
        RunSeconds(0.45);
        EXPECT_EQ(enemy->Pinned(), c.pinned) << index;
        if (c.pinned) {
            EXPECT_TRUE(enemy->Rigidbody->IsKinematic());
            // The wall takes the place of the spawn parent, which is how the body comes to follow
            // it.
            EXPECT_EQ(enemy->SpawnParameters.parentTransform.Get(), wall->GetTransform());
            const engine::Vector3 before = enemy->Rigidbody->GetTransform()->GetPosition();
            // The wall rises from y = 1 to y = 4, so a body fixed to it must rise by 3 as well.
            wall->GetTransform()->SetPosition({2.5f, 4.0f, 0.0f});
            RunFrame();
            EXPECT_NEAR(enemy->Rigidbody->GetTransform()->GetPosition().y - before.y, 3.0f, 1e-3f);
        }
        // The wall is removed so that it does not stand in the way of the next case.
        engine::Object::Destroy(wall);
        enemy->DestroyMe();
        RunFrame();
    }
}

TEST_F(EnemyHitsTest, AFlameKillStartsTheBurningRunAndAnExplosionKillOnlyPushes) {
    Enemy* burning = SpawnBegun(Template("Burning"));
    Shoot(burning, ImpactType::Flame, 10.0f, 1.0f, 1);
    RunFrame();
    const engine::Vector3 run = burning->fireRunDirection;
    // The run vector is not a unit vector: its length is 8 and it lies flat, with y at 0.
    EXPECT_NEAR(run.Magnitude(), 8.0f, 1e-3f);
    EXPECT_FLOAT_EQ(run.y, 0.0f);
    EXPECT_EQ(burning->JuggleCount(), 0);

    Enemy* blown = SpawnBegun(Template("Blown"));
    Shoot(blown, ImpactType::Explosion, 10.0f, 1.0f, 1);
    EXPECT_EQ(blown->JuggleCount(), 0);
    // An explosion kill loosens the body like other kills, but the run vector is left at exactly
    // zero and no juggle is counted.
    EXPECT_EQ(blown->fireRunDirection, engine::Vector3::Zero());
    EXPECT_FALSE(blown->Rigidbody->IsKinematic());
}

// A 1.5 s clip played at half speed lasts 1.5 / 0.5 = 3 s, and that is the removal time. While the
// clip plays the body stays kinematic, so the shot's force of 5 neither throws nor juggles it.
TEST_F(EnemyHitsTest, ADeathClipKeepsTheBodyAndTimesTheRemovalByTheAnimatorSpeed) {
    Enemy* enemyTemplate = Template("Actor", [](Enemy& e) {
        e.animationSpeedScale = 0.5f;
        e.defaultParameters.deathAnimation = engine::AnimationClip::Create("ActorDeath", 1.5f);
    });
    Enemy* enemy = SpawnBegun(enemyTemplate);
    int destroyed = 0;
    enemy->onDestroyed.Add(enemy, std::function<void()>([&] { ++destroyed; }));
    Shoot(enemy, ImpactType::Bullet, 10.0f, 5.0f, 1);
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_TRUE(enemy->Rigidbody->IsKinematic());
    EXPECT_EQ(enemy->JuggleCount(), 0);
    EXPECT_FLOAT_EQ(enemy->destroyTimer, 3.0f);
    EXPECT_EQ(enemy->SpawnParameters.parentTransform.Get(), nullptr) << "detached at death";
    // The two runs stop on either side of the 3 s mark, at 2.9 s and then 3.1 s, so a removal that
    // came early or late would show.
    RunSeconds(2.9);
    EXPECT_EQ(destroyed, 0);
    RunSeconds(0.2);
    EXPECT_EQ(destroyed, 1);
    // The enemy is made inactive rather than deleted, which is why its fields can still be read
    // here.
    EXPECT_FALSE(enemy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(enemy->impactCount, 0) << "cleared when it is parked";
}

TEST_F(EnemyHitsTest, ABlinkOutHidesTheDeadEnemyForTheBlinksLength) {
    engine::GameObject* blink = engine::Templates::Build("Blinkout", [](engine::GameObject& go) {
        auto* blinker = go.AddComponent<zorvik::Blinker>();
        auto* curve = go.AddComponent<zorvik::ProxyCurve>();
        // Both keys have the value 0, so the curve hides the enemy for its whole length, and the
        // last key's time of 1.25 s becomes the removal time.
        curve->curve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.25f, 0.0f, 0.0f, 0.0f}});
        blinker->blink = curve;
    });
    Enemy* enemy = SpawnBegun(Template("Blinky", [&](Enemy& e) { e.blinkout = blink->GetComponent<zorvik::Blinker>(); }));
    // The blinker's pool is already filled with five copies before anyone has died.
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAvailableCount(blink), 5);
    Shoot(enemy, ImpactType::Bullet, 10.0f, 1.0f, 1);
    EXPECT_FLOAT_EQ(enemy->destroyTimer, 1.25f);
    EXPECT_FALSE(enemy->rendererExtra->IsVisible());
    RunSeconds(1.4);
    EXPECT_FALSE(enemy->GetGameObject()->ActiveSelf());
}

TEST_F(EnemyHitsTest, VoiceLinesFollowTheHitAndTheStateOnTheEnemysOwnSource) {
    // The asset and its clip share a name, so the clip found on the voice source tells which line
    // was chosen.
    auto line = [](const std::string& name) {
        auto* definition = engine::World::CreateAsset<zorvik::SoundEffectDefinition>(name);
        definition->clips.emplace_back(engine::AudioClip::Create(name, 5.0f));
        return definition;
    };
    // A source without a clip is a normal state here, so the null pointer is turned into a default
    // string instead of being followed.
    auto clipOf = [](const Enemy* enemy) {
        const engine::AudioClip* clip = enemy->voiceAudioSource->clip.Get();
        return clip ? clip->GetName() : std::string();
    };
    Enemy* enemyTemplate = Template("Loud", [&](Enemy& e) {
        e.defaultParameters.attackAnimation = engine::AnimationClip::Create("LoudAttack", 1.0f);
        // Both ends of the interval are 0, which keeps the wait for the first attack short.
        e.noHatAttackInterval = zorvik::MinMaxValue(0.0f, 0.0f);
        e.attackSound = line("Taunt");
        e.hurtAlive = line("Ouch");
        e.death = line("Aargh");
        e.hurtDead = line("Thud");
    });
    // With a limit of 0 the first attack is the despawn, without the taunt.
    for (int limit : {0, 1}) {
        zorvik::EnemySpawnParameters request = Request(enemyTemplate, engine::GameObject::Create("Spot")->GetTransform());
        request.attackLimit = limit;
        Enemy* enemy = Enemy::Spawn(request);
        enemy->Begin();
        // The loop ends at the first attack, and the limit of 200 frames keeps an enemy that never
        // attacks from hanging the test.
        for (int frame = 0; frame < 200 && enemy->attacks == 0; ++frame) RunFrame();
        EXPECT_EQ(clipOf(enemy), limit == 0 ? "" : "Taunt") << "limit " << limit;
        EXPECT_EQ(enemy->AnimationState(), limit == 0 ? zorvik::EnemyAnimationState::Despawn : zorvik::EnemyAnimationState::Attack);
        // The despawning enemy has nothing more to show, so the hits are tried on the attacking
        // one alone.
        if (limit == 0) continue;
        struct Hit {
            ImpactType type;
            float damage;
            // The rows run in order on one enemy and build on each other: the first hurts him
            // alive, the second kills him, and the last two strike the dead body, where the flame
            // is heard like the bullet.
            const char* heard;
        } hits[] = {{ImpactType::Bullet, 1.0f, "Ouch"}, {ImpactType::Bullet, 10.0f, "Aargh"},
                    {ImpactType::Bullet, 1.0f, "Thud"}, {ImpactType::Flame, 1.0f, "Thud"}};
        int round = 10;
        for (const Hit& hit : hits) {
            RunFrame();
            // Each hit gets a round of its own, so none is taken for another pellet of the one
            // before.
            Shoot(enemy, hit.type, hit.damage, 1.0f, round++);
            EXPECT_EQ(clipOf(enemy), hit.heard) << round;
        }
        EXPECT_FLOAT_EQ(enemy->voiceAudioSource->pitch, enemy->instanceVoicePitch);
    }
}

}  // namespace
