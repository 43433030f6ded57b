// The shared particle folder and the effect definitions as the running program has them, the
// settings every template hands its effects, and the impact effects of the test range's dummies.
#include <string>
#include <vector>

#include "audiofx/AttachedEffect.h"
#include "audiofx/EffectDefinition.h"
#include "audiofx/RendererExtra.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SharedParticleManager.h"
#include "audiofx/SoundEffect.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/DamageEffect.h"
#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "core/runtime/RecycleObject.h"
#include "core/save/Constants.h"
#include "core/util/ProxyCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/CameraShakeEffect.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/widgets/Blinker.h"

namespace {

using zorvik::EffectDefinition;
using zorvik::SharedParticleManager;

// Checks effect data at three depths: a handful of named effects against the shared particle
// systems, the whole template store for unset references, and one real hit in the booted game.
// Effects do not own their particles; each burst names a system that SharedParticleManager
// resolves to the one running copy, so that manager must exist before a lookup. The first test
// creates it by hand, while the last relies on the boot to do so.
class EffectContentTest : public testing_support::EngineTest {
protected:
    // Null means either that the template is missing or that its root object has no
    // EffectDefinition; children are not searched.
    static EffectDefinition* Effect(const char* name) {
        engine::GameObject* root = engine::Templates::Get(name);
        return root ? root->GetComponent<EffectDefinition>() : nullptr;
    }
};

TEST_F(EffectContentTest, EveryEffectBurstFindsASharedSystemAndTheExplosionHasItsParts) {
    // Needed before the loop, because the static lookup inside it is answered from this manager's
    // systems.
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
    // The first two bursts of the explosion have to name the same system, so one running system
    // serves both.
    EXPECT_EQ(explosion->particleEffects[0].sharedParticleSystem.Get(), explosion->particleEffects[1].sharedParticleSystem.Get());
    EXPECT_NE(explosion->cameraShake.Get(), nullptr);
    EXPECT_TRUE(explosion->screenFlash);
    EXPECT_TRUE(Effect("HurtEffect")->damageScreen);
    // Stands after all the lookups, so a message about the shared systems from any of them is
    // caught.
    EXPECT_FALSE(Logged("SharedParticles"));
}

// What an effect component would otherwise look up on its own object, with a warning, when it
// starts: a pooled effect that finds no recycler is destroyed instead of going back to its pool, and
// a flash without a renderer or a curve shows nothing.
TEST_F(EffectContentTest, EveryTemplateGivesItsEffectsWhatTheyWouldLookUp) {
    // Problems are gathered and compared with an empty list at the end, so one run reports every
    // faulty template and not just the first.
    std::vector<std::string> missing;
    const auto note = [&](const std::string& what, const engine::Component* component) {
        missing.push_back(component->GetGameObject()->GetName() + ": " + what);
    };
    const std::vector<std::string> names = engine::Templates::Names();
    // Guards against a store that came up empty or nearly so, for which the loop would find
    // nothing wrong.
    ASSERT_GE(names.size(), 100u);
    for (const std::string& name : names) {
        const engine::GameObject* root = engine::Templates::Get(name);
        ASSERT_NE(root, nullptr) << name;
        for (const auto* effect : root->GetComponentsInChildren<zorvik::AttachedEffect>(true))
            if (!effect->recycler) note("AttachedEffect without a recycler", effect);
        for (const auto* recycle : root->GetComponentsInChildren<zorvik::RecycleObject>(true)) {
            // Either sound source is enough; a recycler not timed by sound is left alone.
            if (recycle->onSoundEnd && !recycle->soundEffect && !recycle->audioSource)
                note("RecycleObject timed by a sound it is not given", recycle);
            // The shared emitter is required in each case, and besides it either an emitter or the
            // shared emitter's own template. An emitter alone is therefore reported.
            if (recycle->onEmitterLifetime &&
                !(recycle->sharedEmitter && (recycle->emitter || recycle->sharedEmitter->particleSystemTemplate)))
                note("RecycleObject timed by an emitter it is not given", recycle);
        }
        // A curve that is present but has a duration of zero counts as missing. The order of the
        // tests matters, as the curve is read through a pointer checked just before.
        for (const auto* flash : root->GetComponentsInChildren<zorvik::DamageEffect>(true))
            if (!flash->renderer || !flash->damageAnimation || flash->damageAnimation->curve.Duration() <= 0.0f)
                note("DamageEffect without a renderer or a curve", flash);
        for (const auto* visibility : root->GetComponentsInChildren<zorvik::RendererExtra>(true))
            if (!visibility->mainRenderer) note("RendererExtra without a renderer", visibility);
        // A blinker that does not start by itself may lack the reference.
        for (const auto* blinker : root->GetComponentsInChildren<zorvik::Blinker>(true))
            if (blinker->startSelf && !blinker->rendererExtra) note("Blinker without a RendererExtra", blinker);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(EffectContentTest, AHitOnATargetDummySparksInTheSharedSystem) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    SharedParticleManager* manager = SharedParticleManager::GetInstance();
    ASSERT_NE(manager, nullptr) << "the initialisation list makes the manager";
    // An exact count, so adding or removing a shared system means changing it here.
    EXPECT_EQ(manager->particleSystems.size(), 8u);

    engine::GameObject* dummy = engine::GameObject::Find("TargetDummy1");
    ASSERT_NE(dummy, nullptr);
    const EffectDefinition* bullet = Effect("BulletImpactEffect");
    engine::ParticleSystem* sparks = SharedParticleManager::GetSharedParticleEffect(bullet->particleEffects[0].sharedParticleSystem.Get());
    ASSERT_NE(sparks, nullptr);
    // The system is shared and may already hold particles, so the check counts the increase and
    // not the total.
    const int before = sparks->ParticleCount();
    // Where the system rests before the hit. Bursts have to appear at the impact point without
    // moving it, since other effects use the same object.
    const engine::Vector3 parked = sparks->GetTransform()->GetPosition();

    zorvik::ImpactInfo impact = zorvik::ImpactInfo::GetDefault();
    impact.point = {7.5f, 1.0f, 0.0f};
    // The normal points back along the shot: the bullet travels towards +x and the face it strikes
    // looks towards -x.
    impact.surfaceNormal = {-1.0f, 0.0f, 0.0f};
    impact.direction = {1.0f, 0.0f, 0.0f};
    impact.weaponProjectileInfo.damage = 1.0f;
    // Hands the hit straight to the dummy, with no weapon or projectile involved.
    dummy->GetComponent<zorvik::Shootable>()->Impact(impact);
    // No frame runs between the hit and this count, so no spark has had time to expire. With 10
    // particles before, at least 16 are expected.
    EXPECT_GE(sparks->ParticleCount(), before + 6);
    EXPECT_EQ(sparks->GetTransform()->GetPosition(), parked);
}

}  // namespace
