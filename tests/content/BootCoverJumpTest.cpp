// Nothing but his own moves carries the hero from where he stands in a moon level: enemy shells that
// reach him in its second cover (reached by the soak's play) do not shove him out of it, a jump out of
// it (a swipe up with the grenadier's grenade caught) lands where a jump should, with a shell lodged in
// his side at take-off, and the pause menu, whose buttons stand where he starts, leaves him there.
#include <gtest/gtest.h>

#include <cmath>

#include "core/save/Constants.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "enemies/EnemyArcingBullet.h"
#include "engine/io/Log.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Hero;
using engine::Vector3;

class BootCoverJumpTest : public testing_support::EngineTest {
protected:
    // Runs frames until `done`, at most `seconds` of game time; false when it did not come.
    template <class Done>
    static bool RunUntil(Done done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            RunFrame();
            if (done()) return true;
        }
        return false;
    }

    // Boots into the level and lets the soak play it up to its second cover (at x = 63, past the run);
    // the hero there, or none.
    static Hero* InSecondCover() {
        engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
        zorvik::DebugTarloZorvik::SetForceDebug(true);
        if (!testing_support::BootIntoTheFirstLevel() || !testing_support::EnterLevel("Moon09")) return nullptr;
        zorvik::DebugSoakTest::StartGameplaySoak(false);
        const bool reached = RunUntil([] {
            const Hero* hero = Hero::GetHero();
            return hero && hero->InCover && hero->GetTransform()->GetPosition().x > 60.0f;
        }, 120.0);
        zorvik::DebugSoakTest::StopSoak();
        return reached ? Hero::GetHero() : nullptr;
    }

    // An enemy shell inside the hero's chest height.
    static bool ShellAgainst(const Hero& hero) {
        const Vector3 chest = hero.GetTransform()->GetPosition() + Vector3(0.0f, 1.0f, 0.0f);
        for (engine::Collider* collider : engine::Physics::OverlapSphere(chest, 0.6f))
            if (collider->GetGameObject()->GetComponent<zorvik::EnemyArcingBullet>()) return true;
        return false;
    }

    // A tap on a button of the named menu, where the UI camera shows it.
    static bool TapOn(const char* menu, const char* button) {
        const zorvik::UIMenu* shown = zorvik::UIMenuManager::GetInstance()->GetMenu(menu);
        const engine::Transform* found = shown ? shown->GetTransform()->Find(button) : nullptr;
        const engine::Camera* camera = zorvik::UIMenuManager::UICamera();
        if (!found || !camera) return false;
        const Vector3 p = camera->WorldToScreenPoint(found->GetPosition());
        Tap({p.x, p.y});
        return true;
    }

    // A quick swipe up the screen, released on the fifth frame.
    static void SwipeUp() {
        const engine::Vector2 start{600.0f, 300.0f};
        TouchDown(0, start);
        RunFrame();
        for (int step = 1; step <= 3; ++step) {
            TouchMove(0, {start.x, start.y + 20.0f * static_cast<float>(step)}, {0.0f, 20.0f});
            RunFrame();
        }
        TouchUp(0, {start.x, start.y + 60.0f});
        RunFrame();
    }
};

TEST_F(BootCoverJumpTest, ShellsThatReachTheHeroInCoverDoNotShoveHimOutOfIt) {
    Hero* hero = InSecondCover();
    ASSERT_NE(hero, nullptr) << "the soak plays the level up to its second cover";
    const Vector3 cover = hero->GetTransform()->GetPosition();
    int shellFrames = 0;
    for (int frame = 0; frame < 20 * 60 && hero->IsAlive(); ++frame) {
        RunFrame();
        shellFrames += ShellAgainst(*hero);
    }
    ASSERT_GT(shellFrames, 0) << "the mortar's shells reach him";
    const Vector3 at = hero->GetTransform()->GetPosition();
    EXPECT_NEAR(at.x, cover.x, 0.01f);
    EXPECT_NEAR(at.z, cover.z, 0.01f);
}

TEST_F(BootCoverJumpTest, AJumpFromCoverWithAShellInHisSideLandsWithinAJumpsReach) {
    Hero* hero = InSecondCover();
    ASSERT_NE(hero, nullptr) << "the soak plays the level up to its second cover";
    ASSERT_TRUE(RunUntil([hero] { return hero->IsGrenadeActive(); }, 30.0)) << "the grenadier's grenade is caught";
    int jumps = 0;
    hero->onJump.Add(nullptr, [&jumps] { ++jumps; });
    SwipeUp();
    ASSERT_EQ(jumps, 1) << "a grenade in hand lets him jump from cover";
    ASSERT_FALSE(hero->Grounded());

    // Lodged 0.4 deep in his side, ahead of him along the path, for one frame, as a shell that
    // reaches him in the air is until it bursts.
    const Vector3 takeOff = hero->GetTransform()->GetPosition();
    engine::GameObject* lodged = engine::GameObject::Create("Lodged");
    lodged->GetTransform()->SetPosition(takeOff + Vector3(0.25f, 1.0f, 0.0f));
    lodged->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    lodged->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    RunFrame();
    engine::Object::DestroyImmediate(lodged);

    int airFrames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++airFrames > 1 && hero->Grounded(); }, 5.0)) << "he lands";
    const float reach = Hero::jumpSpeed * static_cast<float>(airFrames) / 60.0f;
    const float travelled = std::fabs(hero->GetTransform()->GetPosition().x - takeOff.x);
    EXPECT_LT(travelled, reach) << "within a jump's reach";
    EXPECT_LT(travelled, 0.05f) << "a jump out of cover goes up, not along the path";
}

TEST_F(BootCoverJumpTest, ThePauseMenuOpenedWhereTheHeroStartsLeavesHimWhereHeStands) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(testing_support::EnterLevel("Moon09"));
    ASSERT_TRUE(testing_support::RunUntilMenu(zorvik::Constants::Menus::HUDMenu, 120));
    RunFrames(30);
    const Hero* hero = Hero::GetHero();
    const Vector3 start = hero->GetTransform()->GetPosition();

    ASSERT_TRUE(TapOn(zorvik::Constants::Menus::HUDMenu, "PauseButton"));
    ASSERT_TRUE(testing_support::RunUntilMenu(zorvik::Constants::Menus::PauseMenu, 120));
    bool overlapped = false;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(start + Vector3(0.0f, 1.0f, 0.0f), 0.5f))
        overlapped = overlapped || collider->GetGameObject()->GetName().ends_with("Button");
    EXPECT_TRUE(overlapped) << "its buttons stand where he does";
    ASSERT_TRUE(TapOn(zorvik::Constants::Menus::PauseMenu, "ResumeButton"));
    ASSERT_TRUE(testing_support::RunUntilMenu(zorvik::Constants::Menus::HUDMenu, 120));
    RunFrames(30);
    const Vector3 at = hero->GetTransform()->GetPosition();
    EXPECT_NEAR(at.x, start.x, 0.01f);
    EXPECT_NEAR(at.z, start.z, 0.01f);
}

}  // namespace
