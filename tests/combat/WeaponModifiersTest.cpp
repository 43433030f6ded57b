// The modifiers a weapon skin carries, each applied once to a new weapon instance: the numbers and
// flags they change, the parts they swap and what an empty slot leaves alone.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audiofx/SharedParticleEmitter.h"
#include "combat/AmmoModifier.h"
#include "combat/AudioModifier.h"
#include "combat/BurstCountModifier.h"
#include "combat/DamageModifier.h"
#include "combat/DualWield.h"
#include "combat/FireIntervalModifier.h"
#include "combat/FriendlyFire.h"
#include "combat/HomingModifier.h"
#include "combat/InfiniteAmmo.h"
#include "combat/ModelModifier.h"
#include "combat/PowerShotModifier.h"
#include "combat/Projectile.h"
#include "combat/ProjectileModifier.h"
#include "combat/RecoilModifier.h"
#include "combat/ReloadSpeedModifier.h"
#include "combat/Warhead.h"
#include "combat/WarheadModifier.h"
#include "combat/Weapon.h"
#include "combat/WeaponMaterialModifier.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using zorvik::Weapon;

class WeaponModifiersTest : public testing_support::EngineTest {
protected:
    // An inactive weapon instance as the item code makes one: a primary model with a muzzle and its
    // smoke, a secondary model, and the same for the second hand.
    Weapon* Instance() {
        engine::GameObject* root = engine::GameObject::Create("Weapon");
        // Switched off before the component goes on, so the weapon has not woken when a modifier
        // works on it. No test in this fixture switches it on, and the modifiers have to cope with
        // an inactive root.
        root->SetActive(false);
        auto* weapon = root->AddComponent<Weapon>();
        // Base numbers for the table rows that set none of their own: the dual-wield row turns 30
        // into 60 and 10 into 20, and the fire-rate row turns 10 into 15. Changing them here means
        // changing those expectations too.
        weapon->ammoMax = 30;
        weapon->bulletsPerSecond = 10.0f;
        // Names count here: the model swap is expected to hand "Primary" and "Secondary" on to the
        // new parts, and the replacement template repeats "Muzzle" and "Smoke".
        const auto part = [](engine::GameObject& parent, const std::string& name) {
            engine::GameObject* made = engine::GameObject::Create(name);
            made->GetTransform()->SetParent(parent.GetTransform(), false);
            return made;
        };
        // The first pass fills the slots of the main hand, the second the dual slots. Both build
        // the same tree: the primary and secondary parts under the root, the muzzle under the
        // primary part and the smoke under the muzzle.
        for (const bool dual : {false, true}) {
            engine::GameObject* primary = part(*root, dual ? "DualPrimary" : "Primary");
            engine::GameObject* muzzle = part(*primary, dual ? "DualMuzzle" : "Muzzle");
            // Because smoke and muzzle hang below the primary part, swapping that part leaves both
            // of their slots to be filled again from the new model.
            auto* smoke = part(*muzzle, dual ? "DualSmoke" : "Smoke")->AddComponent<zorvik::SharedParticleEmitter>();
            engine::GameObject* secondary = part(*root, dual ? "DualSecondary" : "Secondary");
            (dual ? weapon->dualPrimaryAttachment : weapon->primaryAttachment) = primary->GetTransform();
            (dual ? weapon->dualSecondaryAttachment : weapon->secondaryAttachment) = secondary->GetTransform();
            (dual ? weapon->dualMuzzel : weapon->muzzel) = muzzle->GetTransform();
            (dual ? weapon->dualFireParticles : weapon->fireParticles) = smoke;
        }
        return weapon;
    }

    // M cannot be deduced from a lambda, so each call names the modifier type. That also lets
    // callers pass a generic lambda, which is converted to a function taking that type.
    template <class M>
    static M* Modifier(const std::function<void(M&)>& tune = nullptr) {
        auto* modifier = engine::GameObject::Create("Skin")->AddComponent<M>();
        // Tuning ends before the caller can reach Modify(). With no tune function the component
        // keeps its own defaults, which the "damage defaults" row and the empty-slot checks rely
        // on.
        if (tune) tune(*modifier);
        return modifier;
    }

    // A replacement model with a muzzle and smoke named as a weapon names its own.
    static engine::GameObject* ModelTemplate(const char* name, const char* muzzleName, const char* smokeName) {
        // The lambda copies the two pointers, not the text behind them, so the names must outlive
        // any run of the builder. String literals, as passed below, do.
        return engine::Templates::Build(name, [muzzleName, smokeName](engine::GameObject& root) {
            engine::GameObject* muzzle = engine::GameObject::Create(muzzleName);
            muzzle->GetTransform()->SetParent(root.GetTransform(), false);
            engine::GameObject* smoke = engine::GameObject::Create(smokeName);
            smoke->GetTransform()->SetParent(muzzle->GetTransform(), false);
            smoke->AddComponent<zorvik::SharedParticleEmitter>();
        });
    }
};

// Table test: a row sets its starting numbers, applies one modifier and checks the outcome. Adding
// a modifier takes one more row and no change to the loop.
TEST_F(WeaponModifiersTest, EachModifierChangesItsOwnNumbersAndFlags) {
    // The modify step does both the set-up and the Modify() call, while the check gets a const
    // weapon and so cannot change what it inspects through it.
    struct Case {
        const char* name;
        std::function<void(Weapon&)> modify;
        std::function<void(const Weapon&)> check;
    };
    // In the first row 5 * 1.5 is 7.5, and the clip is expected to hold 7: the fraction is
    // dropped, where rounding to the nearest whole number would give 8. The burst row expects 3
    // after adding 2, so it also pins a starting burst of 1. Rows without a tune function rest on
    // the modifier's defaults.
    const Case cases[] = {
        {"ammo 1.5 on a 5-round clip", [](Weapon& w) { w.ammoMax = 5; Modifier<zorvik::AmmoModifier>([](auto& m) { m.ammoScalar = 1.5f; })->Modify(w); },
         [](const Weapon& w) { EXPECT_EQ(w.ammoMax, 7); }},
        {"burst", [](Weapon& w) { Modifier<zorvik::BurstCountModifier>([](auto& m) { m.additionalBurst = 2; })->Modify(w); },
         [](const Weapon& w) { EXPECT_EQ(w.burst, 3); }},
        {"damage defaults", [](Weapon& w) { w.baseDamage = 10.0f; Modifier<zorvik::DamageModifier>()->Modify(w); },
         [](const Weapon& w) { EXPECT_FLOAT_EQ(w.baseDamage, 11.0f); }},
        {"damage added then scaled", [](Weapon& w) {
             w.baseDamage = 10.0f;
             // The sum comes first: (10 + 2) * 1.5 = 18. Scaling before adding would give 10 * 1.5
             // + 2 = 17, so this row fixes the order of the two steps.
             Modifier<zorvik::DamageModifier>([](auto& m) { m.additionalDamage = 2; m.damageScalar = 1.5f; })->Modify(w);
         }, [](const Weapon& w) { EXPECT_FLOAT_EQ(w.baseDamage, 18.0f); }},
        {"fire rate", [](Weapon& w) { Modifier<zorvik::FireIntervalModifier>([](auto& m) { m.bulletPerSecondScalar = 1.5f; })->Modify(w); },
         [](const Weapon& w) { EXPECT_FLOAT_EQ(w.bulletsPerSecond, 15.0f); }},
        {"friendly fire", [](Weapon& w) { Modifier<zorvik::FriendlyFire>()->Modify(w); },
         [](const Weapon& w) { EXPECT_FALSE(w.hurtsFriendly); }},
        {"homing", [](Weapon& w) { Modifier<zorvik::HomingModifier>()->Modify(w); }, [](const Weapon& w) { EXPECT_TRUE(w.homing); }},
        {"infinite ammo", [](Weapon& w) { Modifier<zorvik::InfiniteAmmo>()->Modify(w); },
         [](const Weapon& w) { EXPECT_TRUE(w.infiniteAmmo); }},
        {"power shot", [](Weapon& w) { Modifier<zorvik::PowerShotModifier>()->Modify(w); },
         [](const Weapon& w) { EXPECT_FLOAT_EQ(w.shotPower, 6.0f); }},
        {"recoil", [](Weapon& w) { w.recoilScalar = 2.0f; Modifier<zorvik::RecoilModifier>([](auto& m) { m.recoilScalar = 0.5f; })->Modify(w); },
         [](const Weapon& w) { EXPECT_FLOAT_EQ(w.recoilScalar, 1.0f); }},
        {"reload speed", [](Weapon& w) { Modifier<zorvik::ReloadSpeedModifier>([](auto& m) { m.reloadSpeedModifier = 1.5f; })->Modify(w); },
         [](const Weapon& w) { EXPECT_FLOAT_EQ(w.reloadSpeed, 1.5f); }},
        {"dual wield on 30 rounds at 10 a second", [](Weapon& w) { Modifier<zorvik::DualWield>()->Modify(w); },
         [](const Weapon& w) {
             // Clip and fire rate both double, so holding the trigger empties the clip in the same
             // time as before: 30 rounds at 10 a second and 60 at 20 both last 3 seconds.
             EXPECT_EQ(w.ammoMax, 60);
             EXPECT_FLOAT_EQ(w.bulletsPerSecond, 20.0f);
             EXPECT_FLOAT_EQ(w.recoilScalar, 1.3f);
             EXPECT_FLOAT_EQ(w.autoAimScalar, 0.5f);
             EXPECT_EQ(w.heroWeaponAnimationType, zorvik::HeroWeaponAnimationType::Dual);
             // This value changes behaviour, not just a number: AttachToTransforms() keeps the
             // second pair of parts only for a weapon that has it.
             EXPECT_EQ(w.triggerActivationType, zorvik::TriggerActivationType::DualWield);
         }},
    };
    for (const Case& c : cases) {
        // Puts the row's name into any failure message. A failed EXPECT does not stop the loop, so
        // one run can report several rows.
        SCOPED_TRACE(c.name);
        // A new weapon for each row, so that scaled numbers and set flags do not carry over into
        // the next one.
        Weapon* weapon = Instance();
        c.modify(*weapon);
        c.check(*weapon);
    }
}

// Two rules for an empty slot meet here: the projectile and warhead modifiers keep what the weapon
// has, whereas the audio modifier writes its empty clip over the weapon's own.
TEST_F(WeaponModifiersTest, PartSwapsTakeEffectAndEmptySlotsLeaveThePartsAlone) {
    Weapon* weapon = Instance();
    auto* projectile = engine::Templates::Build("Shot", [](engine::GameObject& root) { root.AddComponent<zorvik::Projectile>(); })
                           ->GetComponent<zorvik::Projectile>();
    auto* warhead = engine::GameObject::Create("Blast")->AddComponent<zorvik::Warhead>();
    engine::GameObject* effect = engine::GameObject::Create("Boom");
    auto* clip = engine::World::CreateAsset<engine::AudioClip>("Bang");
    weapon->projectile = projectile;
    weapon->warhead = warhead;
    weapon->warheadImpactEffect = effect;
    weapon->fire = clip;

    // Neither modifier is tuned, so their slots are empty and the three parts set above must
    // survive both calls.
    Modifier<zorvik::ProjectileModifier>()->Modify(*weapon);
    Modifier<zorvik::WarheadModifier>()->Modify(*weapon);
    EXPECT_EQ(weapon->projectile.Get(), projectile);
    EXPECT_EQ(weapon->warhead.Get(), warhead);
    EXPECT_EQ(weapon->warheadImpactEffect.Get(), effect);

    auto* otherWarhead = engine::GameObject::Create("OtherBlast")->AddComponent<zorvik::Warhead>();
    // Only the warhead slot is filled. The warhead and its impact effect are decided separately,
    // so one can be replaced without the other.
    Modifier<zorvik::WarheadModifier>([otherWarhead](auto& m) { m.newWarhead = otherWarhead; })->Modify(*weapon);
    EXPECT_EQ(weapon->warhead.Get(), otherWarhead);
    EXPECT_EQ(weapon->warheadImpactEffect.Get(), effect) << "its effect slot is empty";

    auto* louder = engine::World::CreateAsset<engine::AudioClip>("Boom");
    Modifier<zorvik::AudioModifier>([louder](auto& m) { m.fire = louder; })->Modify(*weapon);
    EXPECT_EQ(weapon->fire.Get(), louder);
    // The same modifier type with nothing in its slot: null is assigned rather than skipped, so a
    // skin that should keep the weapon's sound must not carry an empty audio modifier.
    Modifier<zorvik::AudioModifier>()->Modify(*weapon);
    EXPECT_FALSE(weapon->fire) << "no clip silences the shot";
}

TEST_F(WeaponModifiersTest, ANewModelTakesTheReplacedPartsNameAndTheMuzzleIsFoundUnderIt) {
    Weapon* weapon = Instance();
    // Held as Ref because the swap destroys these objects: a Ref then tests false, while a raw
    // pointer would dangle and could not be checked.
    const engine::Ref<engine::GameObject> oldPrimary = weapon->primaryAttachment->GetGameObject();
    const engine::Ref<engine::GameObject> oldSecondary = weapon->secondaryAttachment->GetGameObject();
    const engine::Ref<engine::Transform> oldDualMuzzle = weapon->dualMuzzel;
    auto* modifier = Modifier<zorvik::ModelModifier>([](auto& m) {
        m.modelPrimary = ModelTemplate("GoldModel", "Muzzle", "Smoke");
        // The builder adds nothing, since no muzzle or smoke is looked for under the secondary
        // part in this test.
        m.modelSecondary = engine::Templates::Build("GoldGrip", [](engine::GameObject&) {});
    });
    modifier->Modify(*weapon);

    EXPECT_FALSE(oldPrimary) << "destroyed at once";
    EXPECT_FALSE(oldSecondary);
    ASSERT_TRUE(weapon->primaryAttachment);
    // The new part answers to the old name, not to "GoldModel", so a lookup by part name gives the
    // same result before and after the swap.
    EXPECT_EQ(weapon->primaryAttachment->GetGameObject()->GetName(), "Primary");
    EXPECT_EQ(weapon->primaryAttachment->GetParent(), weapon->GetTransform());
    EXPECT_EQ(weapon->secondaryAttachment->GetGameObject()->GetName(), "Secondary");
    ASSERT_TRUE(weapon->muzzel);
    // The old muzzle belonged to the replaced part, so the slot has to point into the new model,
    // and the smoke slot in turn below that new muzzle.
    EXPECT_TRUE(weapon->muzzel->IsChildOf(weapon->primaryAttachment.Get()));
    ASSERT_TRUE(weapon->fireParticles);
    EXPECT_TRUE(weapon->fireParticles->GetTransform()->IsChildOf(weapon->muzzel.Get()));
    EXPECT_EQ(weapon->dualMuzzel.Get(), oldDualMuzzle.Get()) << "the other hand's slots are empty";
}

TEST_F(WeaponModifiersTest, MaterialPairsApplyInOrderToThePartsThatAreSwitchedOn) {
    Weapon* weapon = Instance();
    auto* a = engine::World::CreateAsset<engine::Material>("A");
    auto* b = engine::World::CreateAsset<engine::Material>("B");
    auto* c = engine::World::CreateAsset<engine::Material>("C");
    // Instance() builds its parts without renderers, so the test adds one to each of the two parts
    // it compares.
    auto* shown = weapon->primaryAttachment->GetGameObject()->AddComponent<engine::MeshRenderer>();
    shown->SetSharedMaterial(a);
    engine::GameObject* hiddenPart = weapon->secondaryAttachment->GetGameObject();
    auto* hidden = hiddenPart->AddComponent<engine::MeshRenderer>();
    hidden->SetSharedMaterial(a);
    // The weapon's root is inactive as well, so what counts is the part's own switch. Going by
    // activity in the whole hierarchy would skip the shown part too.
    hiddenPart->SetActive(false);

    // Order matters: the first pair turns A into B, which the second pair then matches and turns
    // into C. With the pairs reversed, B to C would find only A and the renderer would end on B.
    Modifier<zorvik::WeaponMaterialModifier>([&](auto& m) { m.swapMaterials = {{a, b}, {b, c}}; })->Modify(*weapon);
    EXPECT_EQ(shown->GetSharedMaterial(), c) << "A to B, then that B to C";
    EXPECT_EQ(hidden->GetSharedMaterial(), a) << "a part switched off is skipped";
}

}  // namespace
