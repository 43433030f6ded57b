/*
 * Passes a look to the current hero, if there is one, and its companion to Companion in either
 * case.
 */
#include "items/HeroAvatar.h"

#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/scene/GameObject.h"
#include "hero/Hero.h"
#include "levels/Companion.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroAvatar> heroAvatarRegistration{"HeroAvatar"};
}  // namespace

void HeroAvatar::SetAvatar() {
    if (Hero* hero = Hero::GetHero()) hero->SetHeroAvatar(this);
    Companion::SetCurrentCompanion(companion.Get());
}

}  // namespace zorvik
