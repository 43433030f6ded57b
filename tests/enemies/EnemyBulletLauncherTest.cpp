/*
 * Signals enemy launchers to fire and checks which shots are charged, when they launch and what
 * holds them back. The fixture builds a hero, an aim camera and projectile templates; its Launcher
 * helper creates a configured launcher and hooks its events to the counters. OnPrepareShot queues
 * and charges a burst at once, and the shots leave later as RunSeconds advances time, so
 * conditions can be changed between charge and launch. The danger tally and the launch count are
 * shared between launchers.
 */
#include "enemies/EnemyBulletLauncher.h"

#include <string>
#include <vector>

#include "combat/Projectile.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "enemies/EnemyThrowingWeapon.h"
#include "engine/render/MeshRenderer.h"
#include "missions/DangerShotWarning.h"
#include "support/EngineTest.h"

namespace {

using zorvik::EnemyBulletLauncher;
using zorvik::Projectile;

class EnemyBulletLauncherTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Layers::SetName(9, "Disabled");
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject* rig = engine::GameObject::Create("HeroCamera");
        // Held inactive until aimCamera is assigned, so the hero camera wakes with its camera in
        // place.
        rig->SetActive(false);
        engine::GameObject* cameraObject = engine::GameObject::Create("AimCamera");
        cameraObject->GetTransform()->SetPosition({0.0f, 2.0f, -20.0f});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        auto* heroCamera = rig->AddComponent<zorvik::HeroCamera>();
        heroCamera->aimCamera = camera;
        rig->SetActive(true);
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        heroObject->GetTransform()->SetPosition({-6.0f, 0.0f, 0.0f});
        heroObject->AddComponent<zorvik::HeroArmourController>();
        hero = heroObject->AddComponent<zorvik::Hero>();
        // An ordinary state in which enemies may fire; the Podium state tested below stops them.
        hero->GamePlayState(zorvik::HeroGamePlayState::Cover);
        bullet = engine::Templates::Build("TestEnemyBullet", [](engine::GameObject& go) { go.AddComponent<Projectile>(); })
                     ->GetComponent<Projectile>();
        dangerBullet = engine::Templates::Build("TestDangerBullet", [](engine::GameObject& go) { go.AddComponent<Projectile>(); })
                           ->GetComponent<Projectile>();
        warning = engine::Templates::Build("TestWarning", [](engine::GameObject& go) {
                      go.AddComponent<zorvik::DangerShotWarning>();
                  })->GetComponent<zorvik::DangerShotWarning>();
    }

    // A launcher at x in view, counting what it charges and launches.
    template <class F>
    EnemyBulletLauncher* Launcher(float x, F configure) {
        engine::GameObject* go = engine::GameObject::Create("Launcher");
        go->SetActive(false);
        go->GetTransform()->SetPosition({x, 1.0f, 0.0f});
        auto* launcher = go->AddComponent<EnemyBulletLauncher>();
        launcher->defaultProjectile = bullet;
        launcher->dangerProjectile = dangerBullet;
        launcher->dangerShotWarning = warning;
        configure(*launcher);
        go->SetActive(true);
        launcher->onChargingDangerShot.Add(nullptr, [this](EnemyBulletLauncher*) { ++dangerCharges; });
        launcher->onChargingShot.Add(nullptr, [this](EnemyBulletLauncher*) { ++charges; });
        // Ordinary and danger launches go into the same list, as game times, so its size counts
        // both kinds.
        launcher->onLaunchedShot.Add(nullptr, [this](EnemyBulletLauncher*, Projectile*) {
            launches.push_back(static_cast<float>(engine::Time::GameTime()));
        });
        launcher->onLaunchedDangerShot.Add(nullptr, [this](EnemyBulletLauncher*, Projectile*) {
            launches.push_back(static_cast<float>(engine::Time::GameTime()));
        });
        RunFrame();
        return launcher;
    }
    EnemyBulletLauncher* Launcher(float x) {
        return Launcher(x, [](EnemyBulletLauncher&) {});
    }

    zorvik::Hero* hero = nullptr;
    Projectile* bullet = nullptr;
    Projectile* dangerBullet = nullptr;
    zorvik::DangerShotWarning* warning = nullptr;
    // Counts ordinary shots only; danger shots go to dangerCharges.
    int charges = 0;
    int dangerCharges = 0;
    std::vector<float> launches;
};

TEST_F(EnemyBulletLauncherTest, TheSharedTallyMakesEveryFifthBurstADangerBurst) {
    std::vector<EnemyBulletLauncher*> launchers;
    for (int i = 0; i < 5; ++i) launchers.push_back(Launcher(static_cast<float>(i)));
    for (int i = 0; i < 5; ++i) {
        // A different launcher fires each time, so only a tally shared between them can reach the
        // danger burst. Five equal steps bring it to 1, which is 0.2 a burst, and leave nothing
        // over.
        launchers[static_cast<size_t>(i)]->OnPrepareShot(0, false);
        EXPECT_EQ(dangerCharges, i == 4 ? 1 : 0) << "burst " << i + 1;
    }
    // Five bursts gave four ordinary charges and one danger charge, so a default burst has one
    // shot.
    EXPECT_EQ(charges, 4);
    EXPECT_NEAR(EnemyBulletLauncher::DangerChance(), 0.0f, 1e-5f) << "a tally that reaches 1 counts and gives 1 back";

    // A harmless signal never opens with a danger shot; a chance of 1 always does and leaves the tally.
    RunSeconds(1.0);
    launchers[0]->dangerShotChance = 1.0f;
    // The true marks the signal as harmless, and it outranks even a chance of 1: the danger count
    // stays where it was. The same call with false then raises it.
    launchers[0]->OnPrepareShot(0, true);
    EXPECT_EQ(dangerCharges, 1);
    RunSeconds(1.0);
    launchers[0]->OnPrepareShot(0, false);
    EXPECT_EQ(dangerCharges, 2);
    EXPECT_NEAR(EnemyBulletLauncher::DangerChance(), 0.0f, 1e-5f);
    RunSeconds(1.0);
    // Five bursts from the loop and the two signals after it make 7 launches; ordinary and danger
    // shots count alike.
    EXPECT_EQ(EnemyBulletLauncher::EnemyBulletsLaunched(), 7);
}

TEST_F(EnemyBulletLauncherTest, ABurstAgainstAHeroAbleToJumpLaunchesAfterTheLongerWarning) {
    EnemyBulletLauncher* launcher = Launcher(2.0f, [](EnemyBulletLauncher& l) {
        l.burst = zorvik::MinMaxValue(3.0f, 3.0f);
        l.dangerWarningTime = 0.4f;
    });
    hero->CanJump(true);
    const float signal = static_cast<float>(engine::Time::GameTime());
    // The whole burst is charged at the signal, before anything has launched, so charges is 3 at
    // once.
    launcher->OnPrepareShot(0, false);
    EXPECT_EQ(charges, 3);
    RunSeconds(1.2, 1.0f / 100.0f);
    ASSERT_EQ(launches.size(), 3u);
    // The first shot leaves 0.6 s after the signal and the others follow 0.2 s apart. The
    // tolerance of 0.011 allows for one frame of 0.01 s.
    const float expected[] = {0.6f, 0.8f, 1.0f};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(launches[i] - signal, expected[i], 0.011f) << i;

    // A second signal while the first burst is pending drops its early shots two at a time.
    launches.clear();
    charges = 0;
    launcher->OnPrepareShot(0, false);
    // Both signals come in the same frame; if the bursts did not exclude each other, 6 shots would
    // be charged.
    launcher->OnPrepareShot(0, false);
    EXPECT_EQ(charges, 3) << "the second burst falls inside the first: its shots are dropped two at a time";
}

TEST_F(EnemyBulletLauncherTest, WeaponIndexAndPodiumAndSneakingHoldTheFire) {
    // With index 2 the launcher answers only to signals for weapon 2, so the calls with 0 and 1 do
    // nothing.
    EnemyBulletLauncher* launcher = Launcher(1.0f, [](EnemyBulletLauncher& l) { l.weaponIndex = 2; });
    launcher->OnPrepareShot(0, false);
    launcher->OnPrepareShot(1, false);
    EXPECT_EQ(charges, 0);
    launcher->OnPrepareShot(2, false);
    EXPECT_EQ(charges, 1);
    RunSeconds(1.0);
    // This state is checked at the signal: the shot is not even charged, so the count stays at 1.
    hero->GamePlayState(zorvik::HeroGamePlayState::Podium);
    launcher->OnPrepareShot(2, false);
    EXPECT_EQ(charges, 1);
    hero->GamePlayState(zorvik::HeroGamePlayState::Cover);
    launcher->OnPrepareShot(2, false);
    // Set after the signal on purpose: the shot is already queued, so only a check at launch time
    // can drop it. The one launch counted is the earlier shot.
    hero->Sneaking(true);
    RunSeconds(1.0);
    EXPECT_EQ(launches.size(), 1u) << "a shot queued before the hero sneaks is dropped at launch";
}

TEST_F(EnemyBulletLauncherTest, MissingTemplatesAndHostileValuesGiveNoShotAndOneWarning) {
    EnemyBulletLauncher* bare = Launcher(1.0f, [](EnemyBulletLauncher& l) {
        l.defaultProjectile = nullptr;
        l.dangerProjectile = nullptr;
        l.dangerShotWarning = nullptr;
        // A chance of 0 keeps the shared tally from choosing a danger shot.
        l.dangerShotChance = 0.0f;
    });
    for (int i = 0; i < 3; ++i) {
        bare->OnPrepareShot(0, false);
        // Each signal gets a second to itself, so all three reach the missing template and the
        // single warning is not due to overlapping bursts.
        RunSeconds(1.0);
    }
    EXPECT_TRUE(launches.empty());
    int warnings = 0;
    for (const engine::LogEntry& entry : engine::Log::Entries())
        if (entry.level == engine::LogLevel::Warning && entry.text.find("has no") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1) << "one warning per launcher";

    // Both ends of the burst range are negative, so whatever is drawn from it is below zero and
    // must launch nothing.
    EnemyBulletLauncher* hostile = Launcher(3.0f, [](EnemyBulletLauncher& l) { l.burst = zorvik::MinMaxValue(-4.0f, -2.0f); });
    hostile->OnPrepareShot(0, false);
    RunSeconds(1.0);
    EXPECT_TRUE(launches.empty());

    // Out of the aim camera's view nothing is queued.
    EnemyBulletLauncher* far = Launcher(400.0f);
    far->OnPrepareShot(0, false);
    RunSeconds(1.0);
    EXPECT_TRUE(launches.empty());
}

TEST_F(EnemyBulletLauncherTest, AThrowingWeaponShowsWhileItsShotChargesAndHidesAtTheFirstLaunch) {
    EnemyBulletLauncher* launcher = Launcher(1.0f, [](EnemyBulletLauncher& l) { l.burst = zorvik::MinMaxValue(3.0f, 3.0f); });
    engine::GameObject* held = engine::GameObject::Create("Knife");
    // The knife is made a child and given its renderer before it is activated, because the weapon
    // searches its parents for the launcher when it wakes.
    held->SetActive(false);
    held->GetTransform()->SetParent(launcher->GetTransform(), false);
    auto* renderer = held->AddComponent<engine::MeshRenderer>();
    // Starts hidden, so its appearance after the signal can only come from the weapon component.
    renderer->SetEnabled(false);
    held->AddComponent<zorvik::EnemyThrowingWeapon>()->Renderer = renderer;
    held->SetActive(true);
    EXPECT_TRUE(Logged("Knife GetComponent<EnemyBulletLauncher>()", engine::LogLevel::Warning)) << "found in its parents";

    launcher->OnPrepareShot(0, false);
    EXPECT_TRUE(renderer->IsEnabled());
    // Long enough for the first of the three shots but not the second, which separates hiding at
    // the first launch from hiding at the end of the burst.
    RunSeconds(0.5);
    EXPECT_EQ(launches.size(), 1u);
    EXPECT_FALSE(renderer->IsEnabled()) << "gone with the first projectile";
    RunSeconds(0.5);
    EXPECT_EQ(launches.size(), 3u);
    // The two later launches of the burst must not bring the knife back.
    EXPECT_FALSE(renderer->IsEnabled());
}

}  // namespace
