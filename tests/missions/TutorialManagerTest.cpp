#include "missions/TutorialManager.h"

#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/SceneHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "hero/ArmourPart.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "support/EngineTest.h"

namespace {

using zorvik::GameMode;
using zorvik::GameModeController;
using zorvik::TutorialManager;

class TutorialManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Hero");
        armour = object->AddComponent<zorvik::HeroArmourController>();
        hero = object->AddComponent<zorvik::Hero>();
        hero->ArmourController = armour;
        kevlar = engine::GameObject::Create("Kevlar")->AddComponent<zorvik::ArmourPiece>();
        level = engine::World::CreateAsset<zorvik::LevelDefinition>("TestLevel");
        zorvik::LevelController::SetSelectedLevel(level);
        RunFrame();
    }

    void Set(int index, bool hasArmour, int deaths, bool runNGun) {
        level->sceneIndex = zorvik::SceneHelper::Index(zorvik::Scene::Beach01) + index;
        armour->armourPieces[static_cast<size_t>(zorvik::ArmourPieceId::Kevlar)] = hasArmour ? kevlar : nullptr;
        zorvik::StatCounter::GetStatCounter(zorvik::StatID::LevelHeroDeaths)->SetIntValue(deaths);
        hero->CanJump(runNGun);
        hero->CanRoll(false);
    }

    // What the new-player rules allow, read off the level table: in normal play with armour every
    // shot, without armour none below index 5, one death below 8, two below 10, then no limit; a
    // running hero that can jump counts as four levels earlier for harm and three for kills.
    static bool Expected(int index, bool hasArmour, int deaths, bool runNGun) {
        const int harmIndex = runNGun ? index - 4 : index;
        if (harmIndex < 0) return false;
        if (hasArmour) return true;
        const int killIndex = runNGun ? index - 3 : index;
        if (killIndex < 5) return false;
        if (killIndex < 8) return deaths < 1;
        if (killIndex < 10) return deaths < 2;
        return true;
    }

    zorvik::HeroArmourController* armour = nullptr;
    zorvik::Hero* hero = nullptr;
    zorvik::ArmourPiece* kevlar = nullptr;
    zorvik::LevelDefinition* level = nullptr;
};

TEST_F(TutorialManagerTest, DangerShotsFollowTheNewPlayerTableByLevelArmourDeathsAndRunning) {
    for (int index = 0; index <= 13; ++index)
        for (const bool hasArmour : {true, false})
            for (const int deaths : {0, 1, 2})
                for (const bool runNGun : {false, true}) {
                    Set(index, hasArmour, deaths, runNGun);
                    TutorialManager::nextRunNGunDangerShotTime = 0.0f;
                    EXPECT_EQ(TutorialManager::ShouldShootDangerBullet(hero), Expected(index, hasArmour, deaths, runNGun))
                        << "index " << index << " armour " << hasArmour << " deaths " << deaths << " running " << runNGun;
                }
}

TEST_F(TutorialManagerTest, ACompletedLevelOrAMissingHeroOrLevelAllowsEveryShot) {
    Set(0, false, 3, true);
    EXPECT_FALSE(TutorialManager::ShouldShootDangerBullet(hero));
    EXPECT_TRUE(TutorialManager::ShouldShootDangerBullet(nullptr));
    level->MarkAsComplete();
    EXPECT_TRUE(TutorialManager::ShouldShootDangerBullet(hero));
    zorvik::LevelController::SetSelectedLevel(nullptr);
    EXPECT_TRUE(TutorialManager::ShouldShootDangerBullet(hero));
}

TEST_F(TutorialManagerTest, RunningShotsAreSpacedInStoryAndSurvivalSpacingIsOnlyRecorded) {
    Set(4, true, 0, true);
    TutorialManager::DangerShotLaunched(0.0f);
    const float now = static_cast<float>(engine::Time::GameTime());
    EXPECT_GE(TutorialManager::nextRunNGunDangerShotTime, now + 0.7f - 1e-4f);
    EXPECT_LE(TutorialManager::nextRunNGunDangerShotTime, now + 1.4f + 1e-4f);
    EXPECT_FALSE(TutorialManager::ShouldShootDangerBullet(hero)) << "too soon after the last one";
    RunSeconds(1.5);
    EXPECT_TRUE(TutorialManager::ShouldShootDangerBullet(hero));

    GameModeController::SelectedMode(GameMode::Survival);
    Set(0, false, 0, true);
    for (int shot = 0; shot < 20; ++shot) {
        TutorialManager::DangerShotLaunched(0.0f);
        EXPECT_LE(TutorialManager::nextRunNGunDangerShotTime, static_cast<float>(engine::Time::GameTime()) + 2.1f + 1e-4f);
    }
    EXPECT_FALSE(TutorialManager::ShouldShootDangerBullet(hero)) << "index 0 without armour kills no one";
    Set(5, true, 0, true);
    EXPECT_TRUE(TutorialManager::ShouldShootDangerBullet(hero)) << "no running case in Survival";
}

TEST_F(TutorialManagerTest, TheTutorialLevelIsActiveInItsSceneAndALevelStartClearsASection) {
    EXPECT_FALSE(TutorialManager::TutorialLevelActive());
    TutorialManager::TutorialSectionActive(true);
    EXPECT_TRUE(TutorialManager::TutorialLevelActive());
    zorvik::LevelController::onLevelStart.Raise();
    EXPECT_FALSE(TutorialManager::TutorialSectionActive());

    engine::SceneManager::LoadScene(zorvik::SceneHelper::Name(zorvik::Scene::Beach01));
    for (int frame = 0; frame < 200 && !TutorialManager::TutorialLevelActive(); ++frame) RunFrame();
    EXPECT_TRUE(TutorialManager::TutorialLevelActive()) << "the tutorial scene, with no section";
}

TEST_F(TutorialManagerTest, SkippingSetsEveryFlagAndCompletingOrSkippingOneSetsOnlyIt) {
    TutorialManager::MarkTutorialSkip(zorvik::Constants::TutorialFlags::TUTORIAL_JUMP);
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked("TUTORIAL_JUMP"));
    EXPECT_FALSE(zorvik::UnlockablesManager::IsUnlocked("TUTORIAL_GRENADE"));
    TutorialManager::testTutorials = true;
    TutorialManager::SkipTutorials();
    EXPECT_FALSE(zorvik::UnlockablesManager::IsUnlocked("TUTORIAL_GRENADE")) << "testing tutorials keeps them";
    TutorialManager::testTutorials = false;
    TutorialManager::SkipTutorials();
    for (const char* flag : {"TUTORIAL_LEVEL", "TUTORIAL_WEAPON_AUTOMATIC", "TUTORIAL_DANGER_SHOT", "TUTORIAL_GRENADE",
                             "TUTORIAL_HOSTAGE_RESCUE", "TUTORIAL_JUMP", "TUTORIAL_MISSILE", "TUTORIAL_REVIVE",
                             "TUTORIAL_GAME_COMPLETE"})
        EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked(flag)) << flag;
}

}  // namespace
