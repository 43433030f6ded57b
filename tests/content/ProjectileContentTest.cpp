// The projectile templates as weapons find them.
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/ArcingBullet.h"
#include "combat/Bomb.h"
#include "combat/Bullet.h"
#include "combat/CrazyBullet.h"
#include "combat/FlameParticles.h"
#include "combat/GrenadeProjectile.h"
#include "core/save/Constants.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "screens/Callout.h"
#include "support/EngineTest.h"

namespace {

// The first test looks up each projectile template by name and checks that it has the expected
// component and the references that component uses. The second builds bare bodies instead of using
// the templates, and fires a shot at a hero once per layer to see whether physics pushes him.
class ProjectileContentTest : public testing_support::EngineTest {};

// Gives null both when the template is missing and when it lacks a component of type P, so one
// ASSERT_NE after each call covers both.
template <class P>
P* ProjectileOf(const char* name) {
    engine::GameObject* root = engine::Templates::Get(name);
    return root ? root->GetComponent<P>() : nullptr;
}

TEST_F(ProjectileContentTest, EveryProjectileTemplateCarriesItsKindAndReferences) {
    const auto* bullet = ProjectileOf<zorvik::Bullet>("Projectiles.Bullet");
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->lerpPosition);
    const auto* arc = ProjectileOf<zorvik::ArcingBullet>("Projectiles.ArcingBullet");
    ASSERT_NE(arc, nullptr);
    EXPECT_GT(arc->rangeSpeed.Max(), 0.0f);
    EXPECT_GT(arc->speedMultiplierOverTargetDistance.Length(), 0);
    const auto* grenade = ProjectileOf<zorvik::GrenadeProjectile>("Projectiles.Grenade");
    ASSERT_NE(grenade, nullptr);
    EXPECT_TRUE(grenade->rigidbody);
    EXPECT_TRUE(grenade->trailRenderer);
    const auto* crazy = ProjectileOf<zorvik::CrazyBullet>("Projectiles.CrazyBullet");
    ASSERT_NE(crazy, nullptr);
    EXPECT_TRUE(crazy->sphereCollider);
    const auto* flame = ProjectileOf<zorvik::FlameParticles>("Projectiles.Flame");
    ASSERT_NE(flame, nullptr);
    // Asserted, since the two checks below read through these references.
    ASSERT_TRUE(flame->jetEmitter);
    ASSERT_TRUE(flame->jetPlumeEmitter);
    EXPECT_TRUE(flame->jetEmitter->particleSystemTemplate);
    EXPECT_TRUE(flame->jetPlumeEmitter->particleSystemTemplate);
    const auto* bomb = ProjectileOf<zorvik::Bomb>("Projectiles.Bomb");
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->rigidbody);
    EXPECT_TRUE(bomb->interceptedCallout);
    EXPECT_TRUE(bomb->interceptedSound);
}

// A danger shot reaches the hero only through its hit test and a plain shot cannot hurt him: flying
// through him, the body of either leaves him where he stands, as a shot on a layer that does collide
// would not.
TEST_F(ProjectileContentTest, AnEnemyShotFliesThroughTheHeroWithoutShovingHim) {
    using L = zorvik::Constants::Layers;
    struct Case {
        const char* shotLayer;
        bool shoves;
    };
    // The Default row is the control: it shows that this setup does shove the hero when layers
    // collide, so the two false rows cannot pass merely because the shot missed.
    const Case cases[] = {{L::EnemyDangerBullet, false}, {L::EnemyBulletTravel, false}, {L::Default, true}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shotLayer);
        engine::GameObject* hero = engine::GameObject::Create("Hero");
        hero->SetLayer(engine::Layers::NameToLayer(L::Hero));
        hero->GetTransform()->SetPosition({x, 1.0f, 0.0f});
        hero->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 2.0f, 0.6f});
        auto* heroBody = hero->AddComponent<engine::Rigidbody>();
        // With gravity off for both bodies, neither falls, and any speed the hero gains comes from
        // the shot.
        heroBody->SetUseGravity(false);
        heroBody->SetMass(0.5f);
        engine::GameObject* shot = engine::GameObject::Create("Shot");
        shot->SetLayer(engine::Layers::NameToLayer(c.shotLayer));
        // The shot starts 2 units away. Less the hero's half width of 0.3 and the shot's radius of
        // 0.2, that leaves 1.5 units, covered at 14 units a second in about 0.11 seconds.
        shot->GetTransform()->SetPosition({x - 2.0f, 1.0f, 0.0f});
        shot->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        auto* shotBody = shot->AddComponent<engine::Rigidbody>();
        shotBody->SetUseGravity(false);
        shotBody->SetVelocity({14.0f, 0.0f, 0.0f});
        // Each frame lasts one fixed physics step, so the run does not depend on the frame rate.
        RunFrames(30, engine::Time::FixedDeltaTime());
        EXPECT_EQ(heroBody->GetVelocity().Magnitude() > 0.5f, c.shoves);
        // The bodies of earlier cases are not destroyed, so each case gets its own place, at x =
        // 0, 50 and 100.
        x += 50.0f;
    }
}

}  // namespace
