// The level props as the soak meets them: in an Ocean mission the hero's own shots, aimed by the
// soak's taps, blow up an explosive barrel, whose blast sets off the other as a chain link with its
// callout and smashes the window nearby; the wrecks then blink out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/ChainReaction.h"
#include "combat/ExplosionWarhead.h"
#include "combat/Weapon.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "combat/Health.h"
#include "combat/Shootable.h"
#include "core/util/CameraExtensions.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "missions/Objective.h"
#include "screens/Callout.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

namespace {

// Runs the real game from boot and lets the gameplay soak do the aiming, while listeners on shared
// warhead templates record each detonation. The two mission tests keep one order: boot, enter the
// mission, make the hero invincible, attach listeners, start the soak, run frames up to a cap,
// stop the soak, clear the listeners, then check. The listeners write into locals of the test
// body, so they must be gone before it returns. The blood pool test needs no mission and works on
// a template and one copy of it.
class PropsInPlayTest : public testing_support::EngineTest {
protected:
    // Runs frames until the scene name, the hero and a HUD menu on top are all there in the same
    // frame. The scene alone is not enough, because the callers use the hero at once. After 1200
    // frames it gives up and returns false, which the callers turn into a failed assertion.
    static bool EnterLevel(const std::string& name) {
        zorvik::LevelController::SetSelectedLevelByName(name);
        zorvik::GameModeController::TransitionToCurrentLevel("");
        for (int frame = 0; frame < 1200; ++frame) {
            RunFrame();
            const engine::Scene* scene = engine::SceneManager::GetActiveScene();
            if (scene && scene->GetName() == name && zorvik::Hero::GetHero() &&
                testing_support::TopMenuName().starts_with("HUD"))
                return true;
        }
        return false;
    }

    // Counts by object name, since other callouts share the component type. The number holds for
    // the current frame only, so the caller samples it after each frame and keeps the highest.
    static size_t ChainCallouts() {
        size_t count = 0;
        for (zorvik::Callout* callout : engine::GameObject::FindObjectsOfType<zorvik::Callout>())
            if (callout->GetGameObject()->GetName() == "Callout.ChainReaction") ++count;
        return count;
    }
};

TEST_F(PropsInPlayTest, TheSoaksShotsSetTheBarrelsOffAsAChain) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(EnterLevel("Ocean04"));
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    // The soak may need thousands of frames under enemy fire, and a dead hero would stop shooting
    // before the barrels go off.
    hero->ArmourController->Invincible(true);
    // In cover with a rifle, where the mission's first wave is fought.
    hero->TriggerAnimationState(zorvik::HeroAnimationStates::CoverStand, 0.0f, 0.0f);
    hero->ChangeWeaponFromTemplate(engine::Templates::Get("Weapons.Rifle")->GetComponent<zorvik::Weapon>(), false);

    // Held as Ref and not as raw pointers, because frames run between here and the last checks. A
    // Ref tests false once its object is destroyed, so the final loop can tell a barrel that was
    // switched off from one that is gone.
    std::vector<engine::Ref<zorvik::ChainReaction>> barrels;
    for (zorvik::ChainReaction* barrel : engine::GameObject::FindObjectsOfType<zorvik::ChainReaction>()) barrels.emplace_back(barrel);
    ASSERT_EQ(barrels.size(), 2u);
    std::vector<int> links;
    // The listener sits on the template's warhead, not on a spawned copy, so both detonations
    // arrive here whichever barrel causes them. Each one appends its chain number, which makes the
    // order of links the order of the blasts.
    auto* blast = engine::Templates::Get("Warheads.BarrelBlast")->GetComponent<zorvik::ExplosionWarhead>();
    blast->onDetonate.Add(nullptr, [&links](const zorvik::WeaponProjectileInfo& shot, const engine::Vector3&,
                                            const engine::Quaternion&) { links.push_back(shot.chainReaction); });
    int smashed = 0;
    zorvik::Objective::onObjectEvent.Add(nullptr, [&smashed](const std::string& id, float) {
        if (id == "WindowSmash") ++smashed;
    });

    zorvik::DebugSoakTest::StartGameplaySoak(false);
    size_t callouts = 0;
    // Ends at the second detonation or after 7200 frames, whichever comes first. The callout count
    // is a running maximum: samples of 0, 1, 1, 0 give 1, so a callout that has gone again by the
    // end still counts.
    for (int frame = 0; frame < 60 * 120 && links.size() < 2; ++frame) {
        RunFrame();
        callouts = std::max(callouts, ChainCallouts());
    }
    // Two game seconds for the wrecks to blink out; the soak may pause the game meanwhile.
    const double chained = engine::Time::GameTime();
    // The frame cap of 1800 is what ends the wait if game time stands still; without it a paused
    // game would loop here for good.
    for (int frame = 0; frame < 60 * 30 && engine::Time::GameTime() < chained + 2.0; ++frame) RunFrame();
    zorvik::DebugSoakTest::StopSoak();
    // Cleared before the first assertion below, because a failing ASSERT returns from the test at
    // once and would leave listeners holding references to dead locals. Clear drops all listeners
    // of the event, not just the one added here.
    blast->onDetonate.Clear();
    zorvik::Objective::onObjectEvent.Clear();

    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], 1) << "the barrel the hero shot";
    EXPECT_EQ(links[1], 2) << "the barrel its blast set off";
    EXPECT_EQ(callouts, 1u) << "only the second link shows the chain";
    EXPECT_EQ(smashed, 1) << "the blast next to the window smashes it";
    for (const auto& barrel : barrels) {
        ASSERT_TRUE(barrel);
        EXPECT_FALSE(barrel->GetGameObject()->ActiveSelf()) << "the wreck blinks out and goes";
    }
}

TEST_F(PropsInPlayTest, TheBlastersShotKillsEverythingOnScreen) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(EnterLevel("Ocean04"));
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    hero->ArmourController->Invincible(true);
    hero->TriggerAnimationState(zorvik::HeroAnimationStates::CoverStand, 0.0f, 0.0f);
    // The count comes first because operator[] on a missing key would insert an empty entry into
    // the shared map. A missing item and an item that is not a weapon both end as null, and the
    // assertion below catches either.
    zorvik::WeaponItem* blaster = zorvik::LoadoutManager::inventoryItemMap.count("blaster")
                                      ? dynamic_cast<zorvik::WeaponItem*>(zorvik::LoadoutManager::inventoryItemMap["blaster"])
                                      : nullptr;
    ASSERT_NE(blaster, nullptr);
    blaster->Equip(false, false);
    ASSERT_TRUE(hero->Weapon());
    EXPECT_EQ(hero->Weapon()->weaponId, zorvik::WeaponId::Blaster);

    // What stands alive in view just before the shot lands.
    const auto inView = [] {
        std::vector<engine::Ref<zorvik::Shootable>> found;
        const engine::Camera* aim = zorvik::HeroCamera::Instance()->aimCamera.Get();
        for (const auto& ref : zorvik::Shootable::Targets()) {
            zorvik::Shootable* target = ref.Get();
            if (target && target->IsActiveAndEnabled() && target->Health && target->Health->IsAlive() &&
                !target->isFriendly && zorvik::CameraExtensions::WorldPointInViewport(aim, target->TargetingPosition()))
                found.emplace_back(target);
        }
        return found;
    };
    int blasts = 0;
    auto* screen = engine::Templates::Get("Warheads.ScreenExplosion")->GetComponent<zorvik::Warhead>();
    screen->onDetonate.Add(nullptr, [&blasts](const zorvik::WeaponProjectileInfo&, const engine::Vector3&,
                                              const engine::Quaternion&) { ++blasts; });
    std::vector<engine::Ref<zorvik::Shootable>> onScreen;
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    for (int frame = 0; frame < 60 * 60 && blasts == 0; ++frame) {
        // The snapshot is taken before the frame runs. If the blast comes in the tenth frame,
        // onScreen holds what was in view at the end of the ninth, and the loop then stops without
        // overwriting it.
        onScreen = inView();
        RunFrame();
    }
    zorvik::DebugSoakTest::StopSoak();
    screen->onDetonate.Clear();
    // Zero means the soak never landed the shot within 3600 frames; two would mean that a second
    // blast came in the same frame.
    ASSERT_EQ(blasts, 1);
    // Also keeps the loop below from passing on an empty list.
    EXPECT_GE(onScreen.size(), 3u) << "the first wave and the barrels";
    for (const auto& target : onScreen) {
        // A target already destroyed since the snapshot has no health left to ask about, so it is
        // passed over.
        if (!target || !target->Health) continue;
        EXPECT_FALSE(target->Health->IsAlive()) << target->GetGameObject()->GetName();
    }
}

TEST_F(PropsInPlayTest, TheHerosBloodPoolSpreadsAndScrollsOnItsOwnMaterial) {
    engine::GameObject* bloodTemplate = engine::Templates::Get("Hero.BloodPool");
    ASSERT_NE(bloodTemplate, nullptr);
    // The template's material is noted before a copy exists, so that the copy's can be compared
    // with it by address.
    const engine::Material* shared = bloodTemplate->GetComponent<engine::Renderer>()->GetSharedMaterial();
    engine::GameObject* pool = engine::Instantiate(bloodTemplate);
    RunSeconds(0.5);
    const engine::Material* own = pool->GetComponent<engine::Renderer>()->GetSharedMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_GT(own->GetMainTextureScale().y, 0.3f) << "spreading";
    EXPECT_GT(own->GetMainTextureOffset().y, 0.2f) << "scrolling";
    // The template's offset must stay at zero. If the copy scrolled the shared material, each
    // later pool would start from wherever the last one had stopped.
    EXPECT_EQ(shared->GetMainTextureOffset().y, 0.0f);
}

}  // namespace
