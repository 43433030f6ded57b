// The projectile templates as weapons find them.
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/ArcingBullet.h"
#include "combat/Bomb.h"
#include "combat/Bullet.h"
#include "combat/CrazyBullet.h"
#include "combat/FlameParticles.h"
#include "combat/GrenadeProjectile.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "screens/Callout.h"
#include "support/EngineTest.h"

namespace {

class ProjectileContentTest : public testing_support::EngineTest {};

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

}  // namespace
