#include "screens/ContinueMenu.h"

#include "audiofx/SoundEffectDefinition.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/GameModeController.h"
#include "levels/HeroMovementStateTrigger.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

std::string ContinueMenu::proTipId;

namespace {
const engine::ClassRegistration<ContinueMenu> registration{
    "ContinueMenu", [](auto& c) { c.Method("Continue", &ContinueMenu::Continue); }};
const engine::Statics::Registration reset{"ContinueMenu", [] { ContinueMenu::Reset(); }};
}  // namespace

void ContinueMenu::Reset() { proTipId.clear(); }

void ContinueMenu::StartCountDown() {
    StopTask(countDown);
    const int seconds = GameModeController::GetSelectedGameModeDefinition().continueTimerDuration;
    countingDown = true;
    countDown = StartTask(CountDown(static_cast<float>(seconds)));
}

engine::Task ContinueMenu::CountDown(const float seconds) {
    co_await engine::WaitRealSeconds{seconds};
    countingDown = false;
    GameModeController::OnDidNotContinue();
}

void ContinueMenu::Continue() {
    if (!countingDown) return;
    countingDown = false;
    StopTask(countDown);
    if (reviveSound) UIMenuManager::PlayUISound(reviveSound.Get());
    if (Hero* hero = Hero::GetHero())
        if (HeroArmourController* armour = hero->ArmourController.Get()) armour->ResetArmour();
    HeroMovementStateTrigger::TriggerCheckpoint(false);
    if (UIMenuManager* manager = UIMenuManager::GetInstance()) manager->PopTransitionMenu();
}

}  // namespace zorvik
