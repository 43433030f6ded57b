// The award pieces on the game's own templates, and the late Ocean missions that field them: every
// henchman carries kill awards, its kill objectives, a head zone and blinking eyes; the hat has its
// own hit point, coin, callout and blink-out; the gunner's gun aims; the radio henchman's pack drops;
// the chicken carries its awards, bonus callout and eyes. Ocean08 and Ocean09 spawn chickens and radio
// henchmen in their cover waves.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "combat/Health.h"
#include "combat/Shootable.h"
#include "core/save/Constants.h"
#include "enemies/Coin.h"
#include "engine/animation/AnimationClip.h"
#include "enemies/Chicken.h"
#include "enemies/ChickenAwards.h"
#include "enemies/DeathCallout.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAwards.h"
#include "enemies/EnemyEyes.h"
#include "enemies/EnemyGun.h"
#include "enemies/EnemyHat.h"
#include "enemies/EnemyObjectives.h"
#include "enemies/EnemyProp.h"
#include "engine/io/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "hero/Hero.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "screens/Callout.h"
#include "screens/CalloutManager.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/widgets/Blinker.h"

namespace {

using AwardsContentTest = testing_support::EngineTest;

// Finds the first T on a template's root or below it, inactive objects included. It returns the
// template's own component rather than a spawned copy, so comparing two results by address shows
// whether pieces are wired to each other. A missing template and a missing component both give
// null.
template <class T>
T* On(const char* templateName) {
    engine::GameObject* root = engine::Templates::Get(templateName);
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
}

TEST_F(AwardsContentTest, TheEnemyTemplatesCarryTheirAwardPieces) {
    for (const char* name : {"Henchman", "GunnerHenchman", "HattedHenchman", "MissileHenchman", "RadioHenchman"}) {
        SCOPED_TRACE(name);
        const auto* enemy = On<zorvik::Enemy>(name);
        ASSERT_NE(enemy, nullptr);
        const auto* awards = On<zorvik::EnemyAwards>(name);
        ASSERT_NE(awards, nullptr);
        // Compared by address: the awards must point at this template's own enemy, and at the very
        // Health that enemy uses, not merely at something of the right type.
        EXPECT_EQ(awards->enemy.Get(), enemy);
        EXPECT_EQ(awards->health.Get(), enemy->health.Get());
        EXPECT_FLOAT_EQ(awards->awardSpawnOffset.y, 2.5f) << "from the tuning file";
        EXPECT_NE(On<zorvik::EnemyObjectives>(name), nullptr);
        EXPECT_TRUE(enemy->blinkyEyes);
        // A set, so several zones of one kind count once. The equality below needs both kinds to
        // be present and rejects any other.
        std::set<zorvik::VictomType> zones;
        for (const auto& zone : enemy->shootables) zones.insert(zone->victomType);
        EXPECT_EQ(zones, (std::set<zorvik::VictomType>{zorvik::VictomType::Enemy, zorvik::VictomType::EnemyHead}));
    }
    EXPECT_NE(On<zorvik::EnemyGun>("GunnerHenchman"), nullptr);
    const auto* radio = On<zorvik::EnemyProp>("RadioHenchman");
    // Stops the test here when the piece is missing, because the next lines dereference it.
    ASSERT_NE(radio, nullptr);
    EXPECT_FLOAT_EQ(radio->dorpPropHealthPercent, 0.5f);
    EXPECT_NE(radio->Rigidbody.Get(), nullptr);

    const auto* hat = On<zorvik::EnemyHat>("EnemyHat");
    ASSERT_NE(hat, nullptr);
    EXPECT_TRUE(hat->isHat);
    ASSERT_NE(hat->shootable.Get(), nullptr);
    EXPECT_EQ(hat->shootable->victomType, zorvik::VictomType::Hat);
    // The hat's hit zone and the hat itself share one Health. Were they apart, hits on the zone
    // would count against a different Health from the one whose maximum is checked next.
    EXPECT_EQ(hat->shootable->Health.Get(), hat->health.Get());
    EXPECT_FLOAT_EQ(hat->health->maxHealth, 1.0f);
    ASSERT_NE(hat->hatHitCallout.Get(), nullptr);
    EXPECT_EQ(hat->hatHitCallout->GetGameObject()->GetName(), "Callout.HatHit");
    EXPECT_NE(hat->coinTemplate.Get(), nullptr);
    ASSERT_NE(hat->blinkout.Get(), nullptr);
    // A clip can be assigned and still be empty, so its length is checked as well as its presence.
    EXPECT_GT(hat->blinkout->Length(), 0.0f);
    // The henchman refers to the same hat template that was checked above, so those checks hold
    // for the hat it wears.
    EXPECT_EQ(On<zorvik::Enemy>("HattedHenchman")->hatTemplate.Get(), hat);
}

TEST_F(AwardsContentTest, TheChickenIsAHarmlessEnemyWithItsAwardsAndBonusCallout) {
    const auto* chicken = On<zorvik::Enemy>("Chicken");
    ASSERT_NE(chicken, nullptr);
    EXPECT_TRUE(chicken->defaultParameters.isHarmless);
    EXPECT_EQ(chicken->defaultParameters.attackAnimation.Get(), nullptr) << "it never attacks";
    EXPECT_FALSE(chicken->isCountedAsHenchman);
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(chicken->shootables.size(), 1u);
    EXPECT_EQ(chicken->shootables[0]->victomType, zorvik::VictomType::Chicken);
    // The chicken's separate pieces must all lead back to one Enemy and one Health, so that they
    // react to the same death.
    EXPECT_EQ(On<zorvik::Chicken>("Chicken")->health.Get(), chicken->health.Get());
    EXPECT_EQ(On<zorvik::ChickenAwards>("Chicken")->enemy.Get(), chicken);
    const auto* bonus = On<zorvik::DeathCallout>("Chicken");
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(bonus->callout.Get(), nullptr);
    EXPECT_EQ(bonus->callout->GetGameObject()->GetName(), "Callout.ChickenBonus");
    EXPECT_EQ(On<zorvik::EnemyEyes>("Chicken")->health.Get(), chicken->health.Get());
}

TEST_F(AwardsContentTest, TheLateOceanMissionsFieldChickensAndRadioHenchmen) {
    // Set above Error to keep the console quiet; messages are still recorded for the Logged check
    // at the end.
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    // One boot serves both levels, so Ocean09 is entered from a running Ocean08, as in a
    // continuous session.
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    for (const char* level : {"Ocean08", "Ocean09"}) {
        SCOPED_TRACE(level);
        zorvik::LevelController::SetSelectedLevelByName(level);
        zorvik::GameModeController::TransitionToCurrentLevel("");
        ASSERT_TRUE(testing_support::RunUntilMenu(zorvik::Constants::Menus::HUDMenu, 1200));
        // Names are gathered over all 600 frames, so an enemy that comes on and leaves again still
        // counts.
        std::set<std::string> fielded;
        for (int frame = 0; frame < 600; ++frame) {
            RunFrame();
            // Inactive objects are left out, and an active enemy counts only in the Enabled state;
            // merely being in the scene is not enough.
            for (const zorvik::Enemy* enemy : engine::GameObject::FindObjectsOfType<zorvik::Enemy>(false))
                if (enemy->UpdateState() == zorvik::Enemy::EnemyUpdateState::Enabled)
                    fielded.insert(enemy->GetGameObject()->GetName());
        }
        EXPECT_TRUE(fielded.count("Chicken")) << "the first cover wave's chickens";
        EXPECT_TRUE(fielded.count("RadioHenchman"));
        // The level's callout registry hands out the awards the pieces show.
        ASSERT_NE(zorvik::CalloutManager::instance, nullptr);
        // The registry is read through a static call, so the instance is asserted first.
        EXPECT_FALSE(zorvik::CalloutManager::ChickenChainKillCallouts().empty());
        // The set of names shows that at least one chicken came on. This count, taken after the
        // last frame, asks for two alive at the same moment.
        int chickens = 0;
        for (const zorvik::Chicken* chicken : engine::GameObject::FindObjectsOfType<zorvik::Chicken>(false))
            chickens += chicken->health && chicken->health->IsAlive() ? 1 : 0;
        EXPECT_GE(chickens, 2);
    }
    // Checked once after both levels, so a warning from either fails the test.
    EXPECT_FALSE(Logged("EnemyProp GetComponent", engine::LogLevel::Warning)) << "the pack is wired in its template";
}

}  // namespace
