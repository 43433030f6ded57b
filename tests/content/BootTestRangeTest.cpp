// The test range of the booted first level: a shot along the ground strip finds the first target
// dummy through the hero's shootable mask, and three hits of 10 bring its 30 hit points down.
#include <string>
#include <vector>

#include "audiofx/RendererExtra.h"
#include "combat/Health.h"
#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "core/runtime/LayerManager.h"
#include "core/save/Constants.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/physics/CharacterController.h"
#include "combat/Weapon.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "engine/render/Camera.h"
#include "engine/input/Screen.h"
#include "engine/spline/Spline.h"
#include "items/HeroAvatar.h"
#include "missions/Objective.h"
#include "screens/CalloutManager.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Constants;
using zorvik::LayerManager;
using zorvik::Shootable;

// Each test boots into the first level and then drives the hero, his weapon or a dummy through
// their public calls, or through simulated touches where the input path matters. Frames are
// stepped between an action and its check, because animation, reloading and movement progress with
// the frames. The dummy is tested twice: once with hand-made impacts of known damage, and once
// with taps that go through the camera, the aiming and the hero's weapon. Event listeners count
// into locals of the test, which the checks then read.
class BootTestRangeTest : public testing_support::EngineTest {
protected:
    // A proxy that is not set gives 0, so a single non-zero check covers both a missing proxy and
    // an empty mask.
    static uint32_t Mask(const engine::Ref<zorvik::ProxyLayerMask>& proxy) { return proxy ? proxy->layerMask : 0u; }
};

TEST_F(BootTestRangeTest, AShotDownTheRangeFindsTheFirstDummyAndThreeHitsKillIt) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Beach01");

    const uint32_t shootable = Mask(LayerManager::heroShootableLayerMask);
    ASSERT_NE(shootable, 0u) << "the layer manager of the initialisation scene sets the masks";
    EXPECT_NE(Mask(LayerManager::comboPropLayerMask), 0u);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(engine::Layers::NameToLayer(Constants::Layers::Disabled),
                                                         engine::Layers::NameToLayer(Constants::Layers::Default)));

    // Both dummies are aim targets of this scene.
    int dummies = 0;
    // Entries can be null, so each one is tested before its name is read.
    for (const auto& ref : Shootable::Targets())
        if (ref && ref->GetGameObject()->GetName().starts_with("TargetDummy")) ++dummies;
    EXPECT_EQ(dummies, 2);
    // The level hands out its kill-award callouts.
    ASSERT_NE(zorvik::CalloutManager::instance, nullptr);
    EXPECT_EQ(zorvik::CalloutManager::MultiKillCallouts().size(), 3u);

    engine::RaycastHit hit;
    // The ray starts at x 0, one unit above the ground line, and runs along +x for up to 100
    // units. It reports the nearest collider in the mask, so the first dummy must be the first
    // thing in its way.
    ASSERT_TRUE(engine::Physics::Raycast({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, hit, 100.0f, shootable));
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider->GetGameObject()->GetName(), "TargetDummy1");
    Shootable* target = hit.collider->GetGameObject()->GetComponent<Shootable>();
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target->Health.Get(), nullptr);
    EXPECT_EQ(target->Health->CurrentHealth(), 30.0f);

    int deaths = 0;
    target->Health->onDeath.Add(nullptr, [&] { ++deaths; });
    zorvik::ImpactResult result;
    // The health goes 30, 20, 10, 0. The result is overwritten by each shot, so the kill flag read
    // after the loop belongs to the third one.
    for (int shot = 0; shot < 3; ++shot) {
        zorvik::ImpactInfo impact = zorvik::ImpactInfo::GetDefault();
        impact.point = hit.point;
        impact.direction = {1.0f, 0.0f, 0.0f};
        impact.weaponProjectileInfo.damage = 10.0f;
        result = target->Impact(impact);
        RunFrame();
    }
    EXPECT_TRUE(result.wasKilled);
    // One death for three hits: the earlier hits must not report it, and the last must not report
    // it twice.
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(target->targetType.target);

    // The ground strip stops a shot fired down at it.
    ASSERT_TRUE(engine::Physics::Raycast({20.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit, 100.0f, shootable));
    EXPECT_EQ(hit.collider->GetGameObject()->GetName(), "Ground");

    // The dummy hides through its counted visibility.
    auto* model = target->GetGameObject()->GetComponent<zorvik::RendererExtra>();
    ASSERT_NE(model, nullptr);
    model->SetVisible(false);
    EXPECT_FALSE(target->GetGameObject()->GetComponent<engine::Renderer>()->IsEnabled());
}

TEST_F(BootTestRangeTest, TheHeroStandsInTheRangeAndChangesItsLook) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->controller.Get(), nullptr);
    EXPECT_TRUE(hero->controller->IsEnabled()) << "placed by the level";
    EXPECT_TRUE(hero->controller->DetectsCollisions());
    EXPECT_EQ(hero->GamePlayState(), zorvik::HeroGamePlayState::Idle) << "the model's default state set the hero up";

    hero->TriggerAnimationState(zorvik::HeroAnimationStates::Run, 0.0f, 0.2f);
    RunFrames(5);
    EXPECT_EQ(hero->GamePlayState(), zorvik::HeroGamePlayState::RunNGun);
    const engine::GameObject* look = engine::Templates::Get("HeroAvatarAlternate");
    ASSERT_NE(look, nullptr);
    // The avatar is set through the template's own component, and the hero is expected to report
    // that same component as his current one.
    look->GetComponent<zorvik::HeroAvatar>()->SetAvatar();
    RunFrames(5);
    EXPECT_EQ(hero->CurrentAvatar(), look->GetComponent<zorvik::HeroAvatar>());
    // Changing the look must not restart the hero: the run begun before the swap has to survive
    // it, in both the animation state and the gameplay state.
    EXPECT_EQ(hero->CurrentState(), zorvik::HeroAnimationStates::Run);
    EXPECT_EQ(hero->GamePlayState(), zorvik::HeroGamePlayState::RunNGun);
    EXPECT_FALSE(Logged("", engine::LogLevel::Error));
}

// The hero's own weapon, from the loadout, as the player fires it: taps on a dummy bring its health
// down shot by shot until it dies, and the emptied clip reloads by itself.
TEST_F(BootTestRangeTest, TapsOnADummyFireTheHerosWeaponUntilItDiesAndTheEmptyClipReloads) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    ASSERT_NE(hero, nullptr);
    RunSeconds(1.0);
    zorvik::Weapon* weapon = hero->Weapon();
    ASSERT_NE(weapon, nullptr) << "the loadout's weapon is in the hero's hands";
    engine::GameObject* dummy = engine::GameObject::Find("TargetDummy1");
    ASSERT_NE(dummy, nullptr);
    const zorvik::Shootable* target = dummy->GetComponent<zorvik::Shootable>();
    ASSERT_NE(target, nullptr);
    const zorvik::Health* health = target->Health.Get();
    ASSERT_NE(health, nullptr);
    const zorvik::HeroCamera* rig = zorvik::HeroCamera::Instance();
    ASSERT_NE(rig, nullptr);
    const zorvik::Shootable* aimedAt = nullptr;
    // Each trigger press overwrites this, so the check after the loop sees what the last press
    // aimed at.
    weapon->onTriggerPressed.Add(nullptr, [&aimedAt](const engine::Ray&, const zorvik::TargetingInfo& info) {
        aimedAt = info.targetedShootable.Get();
    });
    const int clip = weapon->Ammo();
    ASSERT_GT(clip, 3);
    // Starts with the untouched health, and a value is added just when the health has dropped. A
    // size of at least 3 therefore means two or more separate drops, which a single killing shot
    // could not give.
    std::vector<float> healths{health->CurrentHealth()};
    for (int tap = 0; tap < 12 && health->IsAlive(); ++tap) {
        // The dummy is projected again for each tap, so the tap still lands on it if the camera or
        // the dummy has moved since the last one.
        const engine::Vector3 screen = rig->cameraNode->WorldToScreenPoint(target->TargetingPosition());
        Tap({screen.x, screen.y});
        RunSeconds(0.5);
        if (health->CurrentHealth() < healths.back()) healths.push_back(health->CurrentHealth());
    }
    EXPECT_EQ(aimedAt, target);
    EXPECT_FALSE(health->IsAlive()) << "health went " << ::testing::PrintToString(healths);
    EXPECT_GE(healths.size(), 3u) << "it fell shot by shot";
    EXPECT_LT(weapon->Ammo(), clip);

    // Empty the clip on the second dummy; the hero reloads it once the taps stop.
    engine::GameObject* second = engine::GameObject::Find("TargetDummy2");
    ASSERT_NE(second, nullptr);
    int reloads = 0;
    zorvik::Objective::onObjectEvent.Add(nullptr, [&reloads](const std::string& id, float) {
        if (id == "HeroReload") ++reloads;
    });
    // Stops at the first empty reading, so no further tap follows that could disturb the reload;
    // 40 taps bound the loop if the clip does not run down.
    for (int tap = 0; tap < 40 && weapon->Ammo() > 0; ++tap) {
        const engine::Vector3 screen = rig->cameraNode->WorldToScreenPoint(second->GetTransform()->GetPosition());
        Tap({screen.x, screen.y});
        RunSeconds(0.4);
    }
    ASSERT_EQ(weapon->Ammo(), 0);
    // Waits on the ammo count and not on a fixed time, for at most 600 frames.
    for (int frame = 0; frame < 600 && weapon->Ammo() < weapon->ammoMax; ++frame) RunFrame();
    EXPECT_EQ(weapon->Ammo(), weapon->ammoMax);
    EXPECT_FALSE(weapon->Reloading());
    // The weapon is full before the hero's pose has finished, so the pose gets another second
    // before it is checked.
    RunSeconds(1.0);
    EXPECT_FALSE(hero->IsReloading()) << "the reload pose has played out";
    EXPECT_EQ(reloads, 1);
    // The event is static and outlives this test, while its listener holds a reference to the
    // local counter. Clearing it keeps a later event from writing to a dead variable.
    zorvik::Objective::onObjectEvent.Clear();
}

// Armour thrown off from inside the hero tumbles away without shoving him into the ground: he
// still stands on it and then runs along it.
TEST_F(BootTestRangeTest, LostArmourLeavesTheHeroStandingOnTheGround) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->ArmourController.Get(), nullptr);
    const int layers = hero->ArmourController->ArmourLevel();
    // Each hit is followed by 1.5 seconds, so the thrown pieces have time to collide and push
    // before the hero's height is read.
    for (int hit = 0; hit < 2; ++hit) {
        hero->ArmourController->Damage();
        RunSeconds(1.5);
    }
    EXPECT_LT(hero->ArmourController->ArmourLevel(), layers);
    EXPECT_NEAR(hero->GetTransform()->GetPosition().y, 0.0f, 0.3f);
    hero->SetFollowSpline(engine::GameObject::Find("HeroPath")->GetComponent<engine::Spline>());
    hero->TriggerAnimationState(zorvik::HeroAnimationStates::Run, 0.0f, 0.2f);
    RunSeconds(1.0);
    EXPECT_NEAR(hero->GetTransform()->GetPosition().y, 0.0f, 0.3f) << "running on the ground, not falling";
}

TEST_F(BootTestRangeTest, TheHeroRunsTheRangePathAndJumpsAtASwipe) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    ASSERT_NE(hero, nullptr);
    const engine::GameObject* path = engine::GameObject::Find("HeroPath");
    ASSERT_NE(path, nullptr);
    hero->SetFollowSpline(path->GetComponent<engine::Spline>());
    hero->TriggerAnimationState(zorvik::HeroAnimationStates::Run, 0.0f, 0.2f);
    // Read before any frame of the run, so the distance covers the whole second that follows.
    const float x = hero->GetTransform()->GetPosition().x;
    RunSeconds(1.0);
    EXPECT_GT(hero->GetTransform()->GetPosition().x, x + 3.0f) << "running along the path";
    EXPECT_NEAR(hero->GetTransform()->GetPosition().z, -3.0f, 0.5f);

    int jumps = 0;
    hero->onJump.Add(nullptr, [&jumps] { ++jumps; });
    // Falls back to 160 where the screen reports no density, as a dpi of 0 would make a swipe of
    // no length.
    const float dpi = engine::Screen::Dpi() > 0.0f ? engine::Screen::Dpi() : 160.0f;
    const engine::Vector2 start{200.0f, 200.0f};
    TouchDown(0, start);
    RunFrame();
    // Four steps of a tenth of an inch: at 160 dpi the finger goes from y 200 through 216, 232 and
    // 248 to 264. Each step has its own frame, so the gesture is seen as movement and not as one
    // leap.
    for (int i = 1; i <= 4; ++i) {
        TouchMove(0, {start.x, start.y + dpi * 0.1f * static_cast<float>(i)}, {0.0f, dpi * 0.1f});
        RunFrame();
    }
    TouchUp(0, {start.x, start.y + dpi * 0.4f});
    RunFrames(3);
    // Exactly one: the moves of a single swipe must not each set off a jump.
    EXPECT_EQ(jumps, 1);
}

}  // namespace
