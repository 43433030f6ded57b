// The weapon variants of the armoury: a pistol skin for every kind of modifier, made through the
// item path (the skin's modifiers in order, then the item's stats), the variant items' complete
// templates, and in an Ocean mission the rifle's launcher and the laser emitter as the soak meets them.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audiofx/SoundEffectInstance.h"
#include "combat/BeamWeapon.h"
#include "combat/Health.h"
#include "combat/BowString.h"
#include "combat/ChickenCannonLoading.h"
#include "combat/Projectile.h"
#include "combat/SecondaryWeapon.h"
#include "combat/Warhead.h"
#include "combat/Weapon.h"
#include "combat/WeaponAnimation.h"
#include "combat/WeaponChargePower.h"
#include "combat/WeaponMaterialModifier.h"
#include "combat/WeaponModifier.h"
#include "combat/WeaponRotateTransform.h"
#include "combat/WeaponTextureScroll.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

namespace {

using zorvik::Weapon;
using zorvik::WeaponItem;

// The fixture loads armoury items, turns them into weapon instances and destroys those after the
// test. Two tests run tables of cases over such instances: one puts skin after skin on the pistol
// and compares the result with the default skin, the other checks the special parts of the variant
// items. The third plays Ocean07 under the soak, with the launcher rifle equipped, and watches
// what is fired.
class WeaponVariantsContentTest : public testing_support::EngineTest {
protected:
    // Null when the resource is missing, is not a GameObject or carries no WeaponItem, so callers
    // need just one check.
    static WeaponItem* Item(const std::string& name) {
        engine::GameObject* root = dynamic_cast<engine::GameObject*>(engine::Resources::Load("ArmouryItems/" + name));
        return root ? root->GetComponent<WeaponItem>() : nullptr;
    }

    // Returns the shared material itself, so a test can tell by address which model a weapon is
    // wearing. A missing template or renderer gives null.
    static const engine::Material* ModelMaterial(const char* templateName) {
        const engine::GameObject* model = engine::Templates::Get(templateName);
        const engine::Renderer* renderer = model ? model->GetComponentInChildren<engine::Renderer>(true) : nullptr;
        return renderer ? renderer->GetSharedMaterial() : nullptr;
    }

    // A fresh instance of the item with the named skin on.
    Weapon* Made(WeaponItem& item, const std::string& skinId) {
        // The skin stays on the item until the next call, so anything read from GetCurrentSkin
        // belongs to the weapon made last.
        item.SetSkin(skinId);
        EXPECT_EQ(item.GetCurrentSkin()->skinId, skinId);
        Weapon* weapon = item.InitialiseWeaponTemplate();
        // Recorded for TearDown, which means the weapon stays valid until the test ends.
        made.push_back(weapon->GetGameObject());
        return weapon;
    }

    // The instances go before the base class takes its own things down.
    void TearDown() override {
        for (engine::GameObject* object : made) engine::Object::Destroy(object);
        EngineTest::TearDown();
    }

    // Instances the fixture must destroy. A test that builds a weapon without Made has to add it
    // here itself, as the variant items' test does.
    std::vector<engine::GameObject*> made;
};

TEST_F(WeaponVariantsContentTest, EveryModifierKindHasAPistolSkinThatTheItemPathApplies) {
    WeaponItem* pistol = Item("Pistol");
    ASSERT_NE(pistol, nullptr);
    pistol->Initialise();
    // The yardstick for the cases below. It comes through the same item path as the skinned
    // weapons, so a difference is due to the skin, and the checks can hold its pointer because it
    // lives until TearDown.
    const Weapon* plain = Made(*pistol, "default");

    struct Case {
        const char* skin;
        std::function<void(const Weapon&)> check;
    };
    // The checks compare with the plain pistol instead of fixed numbers, so the item's stats can
    // be retuned freely. With a plain recoil of 0.8 the steady skin must give 0.4, a reload speed
    // of 2 must become 3 with the speedloader, and a burst of 1 must become 3.
    const Case cases[] = {
        // The item's stats come after the modifiers, so these keep the item's numbers.
        {"extended", [plain](const Weapon& w) { EXPECT_EQ(w.ammoMax, plain->ammoMax); }},
        {"hollowpoint", [plain](const Weapon& w) { EXPECT_EQ(w.baseDamage, plain->baseDamage); }},
        {"hairtrigger", [plain](const Weapon& w) { EXPECT_EQ(w.bulletsPerSecond, plain->bulletsPerSecond); }},
        {"seeker", [plain](const Weapon& w) { EXPECT_EQ(w.homing, plain->homing); }},
        {"piercing", [plain](const Weapon& w) { EXPECT_EQ(w.shotPower, plain->shotPower); }},
        {"heavy", [plain](const Weapon& w) { EXPECT_NE(w.fire.Get(), plain->fire.Get()); EXPECT_TRUE(w.fire); }},
        {"burst", [plain](const Weapon& w) { EXPECT_EQ(w.burst, plain->burst + 2); }},
        {"dual", [](const Weapon& w) {
             EXPECT_EQ(w.triggerActivationType, zorvik::TriggerActivationType::DualWield);
             EXPECT_EQ(w.heroWeaponAnimationType, zorvik::HeroWeaponAnimationType::Dual);
         }},
        {"safety", [](const Weapon& w) { EXPECT_FALSE(w.hurtsFriendly); }},
        {"bottomless", [](const Weapon& w) { EXPECT_TRUE(w.infiniteAmmo); }},
        {"gold", [plain](const Weapon& w) {
             ASSERT_TRUE(w.primaryAttachment);
             const engine::Renderer* model = w.primaryAttachment->GetGameObject()->GetComponentInChildren<engine::Renderer>(true);
             ASSERT_NE(model, nullptr);
             // The same material by address shows that the gold model has taken the place of the
             // plain one.
             EXPECT_EQ(model->GetSharedMaterial(), ModelMaterial("WeaponModels.GoldPistol"));
             // The muzzle is looked at only if the plain pistol has one to lose when its model is
             // replaced.
             if (plain->muzzel) {
                 ASSERT_TRUE(w.muzzel);
                 EXPECT_TRUE(w.muzzel->IsChildOf(w.primaryAttachment.Get())) << "found again under the new model";
             }
         }},
        {"plasma", [plain](const Weapon& w) { EXPECT_NE(w.projectile.Get(), plain->projectile.Get()); }},
        {"steady", [plain](const Weapon& w) { EXPECT_FLOAT_EQ(w.recoilScalar, plain->recoilScalar * 0.5f); }},
        {"speedloader", [plain](const Weapon& w) { EXPECT_FLOAT_EQ(w.reloadSpeed, plain->reloadSpeed * 1.5f); }},
        {"explosive", [plain](const Weapon& w) {
             EXPECT_NE(w.warhead.Get(), plain->warhead.Get());
             EXPECT_TRUE(w.warheadImpactEffect);
         }},
        // The model first, then its steel turned to chrome and the chrome to mirror.
        {"chrome", [pistol](const Weapon& w) {
             const engine::Renderer* model = w.primaryAttachment->GetGameObject()->GetComponentInChildren<engine::Renderer>(true);
             ASSERT_NE(model, nullptr);
             const auto* swaps = pistol->GetCurrentSkin()->GetGameObject()->GetComponent<zorvik::WeaponMaterialModifier>();
             // The size is checked first because both entries are indexed below.
             ASSERT_TRUE(swaps && swaps->swapMaterials.size() == 2);
             EXPECT_EQ(swaps->swapMaterials[0].Key.Get(), ModelMaterial("WeaponModels.SteelPistol"));
             // The order of the list matters: the second swap has to find the chrome that the
             // first one put on. The other way round it would find steel, and the model would end
             // up chrome.
             EXPECT_EQ(model->GetSharedMaterial(), swaps->swapMaterials[1].Value.Get());
         }},
    };
    // Class names of the modifiers met so far, without repeats, so two skins that share a kind add
    // it once.
    std::vector<std::string> kinds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        const Weapon* weapon = Made(*pistol, c.skin);
        EXPECT_EQ(weapon->GetGameObject()->GetName(), "Pistol") << "named after the item";
        // The item hands its weapon over inactive, and the checks read it in that state.
        EXPECT_FALSE(weapon->GetGameObject()->ActiveSelf());
        c.check(*weapon);
        // The modifiers are read from the skin's object, not from the finished weapon.
        for (const zorvik::WeaponModifier* modifier : pistol->GetCurrentSkin()->GetGameObject()->GetComponents<zorvik::WeaponModifier>())
            if (std::find(kinds.begin(), kinds.end(), modifier->GetClassName()) == kinds.end()) kinds.push_back(modifier->GetClassName());
    }
    // Counts modifier classes, not skins. A new kind needs a skin and a case above as well as a
    // new number here.
    EXPECT_EQ(kinds.size(), 16u) << "one skin for each kind";
}

TEST_F(WeaponVariantsContentTest, TheVariantItemsGiveTheirCompleteTemplates) {
    // Pairs an item with the id its weapon must report and a check for the parts that set it
    // apart.
    struct Case {
        const char* item;
        zorvik::WeaponId id;
        std::function<void(const Weapon&)> check;
    };
    const Case cases[] = {
        {"M4Launcher", zorvik::WeaponId::M4Elite, [](const Weapon& w) {
             const auto* follow = w.GetGameObject()->GetComponent<zorvik::SecondaryWeapon>();
             ASSERT_NE(follow, nullptr);
             // The link must point back to this instance; a reference still aimed at the
             // template's weapon would fail.
             EXPECT_EQ(follow->primaryWeapon.Get(), &w);
             ASSERT_TRUE(follow->secondaryWeapon);
             EXPECT_EQ(follow->secondaryWeapon->weaponId, zorvik::WeaponId::M4EliteGrenadeLauncher);
             // Being a child of the rifle's attachment is what makes the launcher move with it.
             EXPECT_TRUE(follow->secondaryWeapon->GetTransform()->IsChildOf(w.primaryAttachment.Get())) << "it rides on the rifle";
         }},
        {"ChargeRifle", zorvik::WeaponId::Zat, [](const Weapon& w) {
             const auto* charge = w.GetGameObject()->GetComponent<zorvik::WeaponChargePower>();
             ASSERT_NE(charge, nullptr);
             // As with the launcher, the component must refer to the weapon of its own instance.
             EXPECT_EQ(charge->weapon.Get(), &w);
             EXPECT_GT(w.warmUpDuration, 0.0f);
         }},
        {"Minigun", zorvik::WeaponId::MiniGun, [](const Weapon& w) {
             EXPECT_NE(w.GetGameObject()->GetComponent<zorvik::WeaponRotateTransform>(), nullptr);
             EXPECT_NE(w.GetGameObject()->GetComponent<zorvik::WeaponTextureScroll>(), nullptr);
             EXPECT_NE(w.GetGameObject()->GetComponentInChildren<zorvik::WeaponAnimation>(true), nullptr);
             EXPECT_TRUE(w.requiresWarmUp);
         }},
        {"CompositeBow", zorvik::WeaponId::CompositeBow, [](const Weapon& w) {
             EXPECT_NE(w.GetGameObject()->GetComponent<zorvik::BowString>(), nullptr);
             EXPECT_EQ(w.triggerType, zorvik::TriggerType::TriggerReleased);
         }},
        {"ChickenCannon", zorvik::WeaponId::ChickenCannon, [](const Weapon& w) {
             EXPECT_NE(w.GetGameObject()->GetComponent<zorvik::ChickenCannonLoading>(), nullptr);
         }},
        {"Blaster", zorvik::WeaponId::Blaster, [](const Weapon& w) { EXPECT_TRUE(w.warhead); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        WeaponItem* item = Item(c.item);
        ASSERT_NE(item, nullptr);
        Weapon* weapon = item->InitialiseWeaponTemplate();
        ASSERT_NE(weapon, nullptr);
        // Built without Made, as no skin is chosen here, so it is recorded for TearDown by hand.
        made.push_back(weapon->GetGameObject());
        EXPECT_EQ(weapon->weaponId, c.id);
        EXPECT_TRUE(weapon->projectile);
        c.check(*weapon);
    }
}

TEST_F(WeaponVariantsContentTest, InAMissionTheLauncherFiresWithTheRifleAndTheLaserCycles) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::LevelController::SetSelectedLevelByName("Ocean07");
    zorvik::GameModeController::TransitionToCurrentLevel("");
    for (int frame = 0; frame < 1200; ++frame) {
        RunFrame();
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        // Stops waiting once the scene, the hero and the HUD are there together.
        if (scene && scene->GetName() == "Ocean07" && zorvik::Hero::GetHero() && testing_support::TopMenuName().starts_with("HUD"))
            break;
    }
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    ASSERT_NE(hero, nullptr);
    hero->ArmourController->Invincible(true);
    // In cover, where the mission's first wave is fought.
    hero->TriggerAnimationState(zorvik::HeroAnimationStates::CoverStand, 0.0f, 0.0f);
    // The cast gives null for an entry that is not a weapon item, and the assertion stops the test
    // before it is used.
    WeaponItem* rifle = dynamic_cast<WeaponItem*>(zorvik::LoadoutManager::inventoryItemMap["m4_launcher"]);
    ASSERT_NE(rifle, nullptr);
    rifle->Equip(false, false);
    // Read after Equip, so that it is the launcher rifle and not the weapon the hero came in with.
    Weapon* held = hero->Weapon();
    ASSERT_NE(held, nullptr);
    const auto* follow = held->GetGameObject()->GetComponent<zorvik::SecondaryWeapon>();
    ASSERT_TRUE(follow && follow->secondaryWeapon);
    // The rifle and its launcher are separate weapons with their own launch events, so a grenade
    // is not counted as a bullet.
    int bullets = 0, grenades = 0;
    held->onProjectileLaunched.Add(nullptr, [&bullets](zorvik::Projectile*) { ++bullets; });
    follow->secondaryWeapon->onProjectileLaunched.Add(nullptr, [&grenades](zorvik::Projectile*) { ++grenades; });

    std::vector<zorvik::BeamWeapon*> beams = engine::GameObject::FindObjectsOfType<zorvik::BeamWeapon>();
    // Exactly one emitter, so taking the first entry below leaves no doubt about which beam is
    // watched.
    ASSERT_EQ(beams.size(), 1u);
    // Held as a Ref because the loop tests every frame whether the emitter still exists.
    const engine::Ref<zorvik::BeamWeapon> beam = beams[0];
    // The soak's taps may otherwise shoot the emitter dead before its first beam, depending on the rolls.
    ASSERT_TRUE(beam->health);
    beam->health->Invincible = true;
    float longest = 0.0f;
    bool sounded = false;
    // The soak's taps from a known draw, whatever the levels before it drew.
    engine::Random::InitState(engine::Random::DefaultSeed);
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    // Runs all 1800 frames without an early way out, leaving time for the fight and for the
    // laser's cycle.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        RunFrame();
        // Frames in which the emitter is gone or switched off have no beam to measure.
        if (!beam || !beam->IsActiveAndEnabled()) continue;
        // The beam's reach is its base length times the z scale: a length of 4 at scale 2.5 gives
        // 10. The maximum is kept because the beam comes and goes, and the last frame may fall in
        // a pause.
        longest = std::max(longest, beam->beamLengthScaleDynamic->GetLocalScale().z * beam->length);
        // Remembered once seen, since the sound need not be there in the last frame.
        sounded = sounded || beam->lastShootSoundInstance;
    }
    zorvik::DebugSoakTest::StopSoak();
    EXPECT_GT(bullets, 0);
    EXPECT_GT(grenades, 0) << "the launcher follows the rifle's trigger";
    EXPECT_GT(longest, 1.0f) << "the laser reaches the ground";
    EXPECT_TRUE(sounded);
}

}  // namespace
