// The shared particle folder and the effect definitions as the running program has them, and the
// impact effects of the test range's dummies.
#include <string>

#include "audiofx/EffectDefinition.h"
#include "audiofx/SharedParticleManager.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "core/save/Constants.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/CameraShakeEffect.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::EffectDefinition;
using zorvik::SharedParticleManager;

class EffectContentTest : public testing_support::EngineTest {
protected:
    static EffectDefinition* Effect(const char* name) {
        engine::GameObject* root = engine::Templates::Get(name);
        return root ? root->GetComponent<EffectDefinition>() : nullptr;
    }
};

TEST_F(EffectContentTest, EveryEffectBurstFindsASharedSystemAndTheExplosionHasItsParts) {
    engine::GameObject::Create("SharedParticles")->AddComponent<SharedParticleManager>();
    for (const char* name : {"BulletImpactEffect", "ExplosionEffect", "HurtEffect", "NewWeaponEffect", "MuzzleFlashEffect"}) {
        EffectDefinition* effect = Effect(name);
        ASSERT_NE(effect, nullptr) << name;
        for (const auto& sound : effect->soundEffects) EXPECT_NE(sound.Get(), nullptr) << name;
        for (const auto& burst : effect->particleEffects)
            EXPECT_NE(SharedParticleManager::GetSharedParticleEffect(burst.sharedParticleSystem.Get()), nullptr) << name;
    }
    const EffectDefinition* explosion = Effect("ExplosionEffect");
    EXPECT_EQ(explosion->soundEffects.size(), 2u);
    ASSERT_GE(explosion->particleEffects.size(), 2u);
    EXPECT_EQ(explosion->particleEffects[0].sharedParticleSystem.Get(), explosion->particleEffects[1].sharedParticleSystem.Get());
    EXPECT_NE(explosion->cameraShake.Get(), nullptr);
    EXPECT_TRUE(explosion->screenFlash);
    EXPECT_TRUE(Effect("HurtEffect")->damageScreen);
    EXPECT_FALSE(Logged("SharedParticles"));
}

TEST_F(EffectContentTest, AHitOnATargetDummySparksInTheSharedSystem) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    SharedParticleManager* manager = SharedParticleManager::GetInstance();
    ASSERT_NE(manager, nullptr) << "the initialisation list makes the manager";
    EXPECT_EQ(manager->particleSystems.size(), 8u);

    engine::GameObject* dummy = engine::GameObject::Find("TargetDummy1");
    ASSERT_NE(dummy, nullptr);
    const EffectDefinition* bullet = Effect("BulletImpactEffect");
    engine::ParticleSystem* sparks = SharedParticleManager::GetSharedParticleEffect(bullet->particleEffects[0].sharedParticleSystem.Get());
    ASSERT_NE(sparks, nullptr);
    const int before = sparks->ParticleCount();
    const engine::Vector3 parked = sparks->GetTransform()->GetPosition();

    zorvik::ImpactInfo impact = zorvik::ImpactInfo::GetDefault();
    impact.point = {7.5f, 1.0f, 0.0f};
    impact.surfaceNormal = {-1.0f, 0.0f, 0.0f};
    impact.direction = {1.0f, 0.0f, 0.0f};
    impact.weaponProjectileInfo.damage = 1.0f;
    dummy->GetComponent<zorvik::Shootable>()->Impact(impact);
    EXPECT_GE(sparks->ParticleCount(), before + 6);
    EXPECT_EQ(sparks->GetTransform()->GetPosition(), parked);
}

}  // namespace
