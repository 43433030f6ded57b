#include "screens/ActionButton.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelType.h"
#include "ui/input/UIElement.h"

namespace zorvik {

engine::Ref<Hero> ActionButton::hero;

namespace {
const engine::ClassRegistration<ActionButton> registration{"ActionButton", [](auto& c) {
    c.Method("ActionPressed", &ActionButton::ActionPressed);
}};
const engine::Statics::Registration reset{"ActionButton", [] { ActionButton::hero.Reset(); }};

bool LevelAllowsActions() {
    const LevelDefinition* level = LevelController::CurrentLevel();
    return level && level->levelType != LevelType::Briefing && level->levelType != LevelType::FinalCutScene;
}
}  // namespace

Hero* ActionButton::HeroInstance() {
    if (!hero) hero = Hero::GetHero();
    return hero.Get();
}

void ActionButton::UpdateState(HeroActionState state) {
    UIElement* element = uiElement.Get();
    if (!element) return;
    const Hero* player = HeroInstance();
    const bool on = LevelAllowsActions() && !(player && player->NonInteractable) && state != HeroActionState::Disabled;
    const bool disabled = element->State() == UIElement::UIElementState::Disabled;
    if (on && disabled)
        element->Enable();
    else if (!on && !disabled)
        element->Disable();
}

void ActionButton::ActionPressed() {
    if (Hero* player = HeroInstance()) player->TryJump();
}

void ActionButton::ResetActionButtonInstance() {
    const Hero* player = HeroInstance();
    UpdateState(player ? player->HeroActionState() : HeroActionState::Disabled);
}

void ActionButton::OnEnable() {
    LevelController::onLevelReset.Add(this, &ActionButton::ResetActionButtonInstance);
    Hero::onActionStateChanged.Add(this, &ActionButton::UpdateState);
    ResetActionButtonInstance();
}

void ActionButton::OnDisable() {
    LevelController::onLevelReset.Remove(this, &ActionButton::ResetActionButtonInstance);
    Hero::onActionStateChanged.Remove(this, &ActionButton::UpdateState);
    ResetActionButtonInstance();
}

}  // namespace zorvik
