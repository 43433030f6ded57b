// The power-ups as the game ships them: the mission HUD's bar of six slots with their effects and
// buttons, the robot suit on the hero, the hero's grenade with its arc, the recharge upgrade item;
// and, in a booted mission, slots that know the hero and answer their buttons through the HUD.
#include <string>
#include <vector>

#include "audiofx/QFLineRenderer.h"
#include "combat/AirStrike.h"
#include "combat/Grenade.h"
#include "combat/GrenadeProjectile.h"
#include "combat/GrenadeTrajectoryLine.h"
#include "combat/HeroTime.h"
#include "combat/MediPack.h"
#include "combat/NapalmStrike.h"
#include "combat/PowerUp.h"
#include "combat/PowerUpBar.h"
#include "combat/Projectile.h"
#include "combat/RoboZorvik.h"
#include "combat/ThorsHammer.h"
#include "combat/Warhead.h"
#include "combat/Weapon.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "items/InventoryItem.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/input/UIButton.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/widgets/Blinker.h"

namespace {

using zorvik::PowerUp;

// The shipped HUD and hero templates are checked first without a running mission: the slots, the
// parts they refer to and the buttons that call them. The last test then boots into a mission,
// taps a button at its screen position and opens the pause menu, to see that the slots work and
// keep running once the HUD is hidden. The names here are in bar order, and the tests rely on that
// order when they pick a slot by index: 1 is the air strike, 4 hero time and 5 the medipack.
const char* const kSlots[] = {"GrenadePowerUp",     "AirStrikePowerUp", "NapalmStrikePowerUp",
                              "ThorsHammerPowerUp", "HeroTimePowerUp",  "MediPackPowerUp"};

class PowerUpContentTest : public testing_support::EngineTest {};

TEST_F(PowerUpContentTest, TheMissionHudCarriesSixSlotsWithTheirEffectsAndButtonsBoundToThem) {
    // Emptied first, so that the search for "Actors/" errors further down is not answered by
    // messages from before this test.
    engine::Log::Clear();
    engine::GameObject* hud = engine::Templates::Get("HUDMenu");
    ASSERT_NE(hud, nullptr);
    const auto* bar = hud->GetComponentInChildren<zorvik::PowerUpBar>(true);
    ASSERT_NE(bar, nullptr);
    // Asserted rather than expected, since the code below indexes slots 0 to 5 directly.
    ASSERT_EQ(bar->powerUps.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(bar->powerUps[i]->GetGameObject()->GetName(), kSlots[i]);
    EXPECT_FALSE(Logged("Actors/", engine::LogLevel::Error)) << "the tuned numbers read cleanly";

    const engine::GameObject* air = bar->powerUps[1]->GetGameObject();
    const auto* strike = air->GetComponent<zorvik::AirStrike>();
    ASSERT_NE(strike, nullptr);
    ASSERT_TRUE(strike->weapon);
    EXPECT_TRUE(strike->weapon->projectile);
    EXPECT_TRUE(strike->weapon->warhead);
    EXPECT_EQ(bar->powerUps[1]->rechargeTime, 45.0f);
    EXPECT_NE(bar->powerUps[0]->GetGameObject()->GetComponent<zorvik::Grenade>(), nullptr);
    EXPECT_NE(bar->powerUps[2]->GetGameObject()->GetComponent<zorvik::NapalmStrike>(), nullptr);
    const auto* hammer = bar->powerUps[3]->GetGameObject()->GetComponent<zorvik::ThorsHammer>();
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->strikeHeight, 50.0f);
    // Identity is what counts: the hammer's projectile must sit on the registered LightningBolt
    // template itself, so an equal but separate object would fail.
    EXPECT_EQ(hammer->weapon->projectile->GetGameObject(),
              engine::Templates::Get("Projectiles.LightningBolt"));
    const auto* heroTime = bar->powerUps[4]->GetGameObject()->GetComponent<zorvik::HeroTime>();
    ASSERT_NE(heroTime, nullptr);
    EXPECT_EQ(heroTime->powerUpMusicClip->GetName(), "PowerUpLoop");
    EXPECT_TRUE(heroTime->timerBlipClip);
    const auto* mediPack = bar->powerUps[5]->GetGameObject()->GetComponent<zorvik::MediPack>();
    ASSERT_NE(mediPack, nullptr);
    EXPECT_TRUE(mediPack->activationBlink);
    EXPECT_TRUE(mediPack->activationEffect);

    // One button a slot, its tap calling the slot's Activate, offered now and then to the soak.
    int buttons = 0;
    // The HUD has other buttons too, so the loop picks out those whose first tap listener calls
    // "Activate" and skips the rest. The empty check has to come first, because listeners[0] is
    // read right after it.
    for (const zorvik::UIButton* button : hud->GetComponentsInChildren<zorvik::UIButton>(true)) {
        if (button->onTappedEvent.listeners.empty() ||
            button->onTappedEvent.listeners[0].methodName != "Activate")
            continue;
        const auto& listener = button->onTappedEvent.listeners[0];
        // The method name alone does not show what is being called; the cast gives null, and the
        // check fails, when the listener is unset or is not a power-up.
        EXPECT_NE(dynamic_cast<const PowerUp*>(listener.subListener.Get()), nullptr);
        const auto* soak = button->GetGameObject()->GetComponent<zorvik::DebugSoakTestButton>();
        ASSERT_NE(soak, nullptr);
        EXPECT_GT(soak->clickChance, 0.0f);
        ++buttons;
    }
    // Without this count the loop would also pass if it found no matching button at all.
    EXPECT_EQ(buttons, 6);
}

TEST_F(PowerUpContentTest, TheHeroWearsTheSuitAndThrowsAGrenadeWithItsArcAndTheUpgradeDescribesItself) {
    engine::GameObject* heroTemplate = engine::Templates::Get("Hero");
    const auto* suit = heroTemplate->GetComponentInChildren<zorvik::RoboZorvik>(true);
    ASSERT_NE(suit, nullptr);
    // The suit must point to the hero component of its own template, not to some other hero.
    EXPECT_EQ(suit->hero.Get(), heroTemplate->GetComponent<zorvik::Hero>());
    EXPECT_EQ(suit->duration, 10.0f);
    EXPECT_TRUE(suit->expiringBlink);

    const zorvik::Weapon* grenade = heroTemplate->GetComponent<zorvik::Hero>()->grenadeTemplate.Get();
    ASSERT_NE(grenade, nullptr);
    EXPECT_TRUE(grenade->projectile);
    EXPECT_TRUE(grenade->warhead);
    const auto* arc = grenade->GetGameObject()->GetComponent<zorvik::GrenadeTrajectoryLine>();
    ASSERT_NE(arc, nullptr);
    // The arc sits on the same object as the grenade weapon and must refer back to that weapon.
    EXPECT_EQ(arc->grenade.Get(), grenade);
    EXPECT_TRUE(arc->grenadeProjectile);
    EXPECT_TRUE(arc->lineRendererTemplate);

    // The description is compared as English text, so the strings are loaded and the language
    // chosen before the item is asked for it.
    zorvik::LocalisationManager::LoadStrings("Languages/Global");
    zorvik::LocalisationManager::ChangeLanguage("Languages/en");
    const auto* item =
        engine::Templates::Get("PowerUpItems.HeroTimeRecharge")->GetComponent<zorvik::InventoryItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetLocalisedItemDescription(), "Recharges 5 seconds faster");
}

TEST_F(PowerUpContentTest, InAMissionTheSlotsKnowTheHeroAnswerTheirButtonsAndOutliveAHiddenHud) {
    // One above Error puts the echo threshold past the errors too, which keeps the long boot from
    // filling the test output.
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    // The level is selected before the transition, which takes no level name of its own and goes
    // to the current selection.
    zorvik::LevelController::SetSelectedLevelByName("Ocean02");
    zorvik::GameModeController::TransitionToCurrentLevel("");
    ASSERT_TRUE(testing_support::RunUntilMenu("HUDMenu", 1200));
    RunFrames(2);
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Ocean02");

    const zorvik::PowerUpBar* bar = nullptr;
    // The search can return the HUD template's bar as well as the live one. Templates are skipped,
    // because only the live bar has been initialised with this mission's hero.
    for (const zorvik::PowerUpBar* found : engine::GameObject::FindObjectsOfType<zorvik::PowerUpBar>(true))
        if (!found->GetGameObject()->IsTemplate()) bar = found;
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->powerUps.size(), 6u);
    // Initialised at the level's start: the grenades follow this hero, the medipack his armour.
    EXPECT_EQ(bar->powerUps[0]->GetGameObject()->GetComponent<zorvik::Grenade>()->hero.Get(), hero);
    // Compares the two answers instead of expecting a fixed one: the medipack is blocked exactly
    // when the armour is full, whatever state the hero starts in.
    EXPECT_EQ(bar->powerUps[5]->BlockActivate(), hero->ArmourController->FullArmour());
    // The place in the hierarchy matters for the end of this test: a slot under the HUD would
    // become inactive along with it. The HUD is still showing here, so Find returns it.
    EXPECT_FALSE(
        bar->powerUps[4]->GetTransform()->IsChildOf(engine::GameObject::Find("HUDMenu")->GetTransform()))
        << "kept beside the HUD, not under it";

    // A tap on the hero-time button through the UI camera slows the game.
    engine::GameObject* button = engine::GameObject::Find("HeroTimePowerUpButton");
    ASSERT_NE(button, nullptr);
    // The button lies in the UI camera's world, so its collider's centre is turned into a screen
    // point and tapped there. That exercises the whole way from touch to slot, which calling
    // Activate directly would leave out.
    const engine::Vector3 at = zorvik::UIMenuManager::UICamera()->WorldToScreenPoint(
        button->GetComponent<engine::Collider>()->BoundsCenter());
    Tap({at.x, at.y});
    RunFrames(3);
    EXPECT_TRUE(hero->Herotime());
    // Having just been used, the slot must refuse a second activation even though its effect is
    // still running.
    EXPECT_FALSE(bar->powerUps[4]->CanActivate()) << "recharging";

    // The pause menu hides the HUD; the slow motion runs on, counting real time.
    zorvik::UIMenuManager::GetInstance()->TransitionToMenu("PauseMenu",
                                                           zorvik::UIMenuManager::TransitionType::Forward,
                                                           zorvik::UIMenuManager::StackOptions::Push);
    ASSERT_TRUE(testing_support::RunUntilMenu("PauseMenu", 120));
    // Find returns nothing for the HUD once it is hidden, which shows that the hero-time slot
    // checked below is active without it.
    EXPECT_FALSE(engine::GameObject::Find("HUDMenu"));
    EXPECT_TRUE(hero->Herotime());
    EXPECT_TRUE(bar->powerUps[4]->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
