/*
 * Passes footstep events from the model's animation clips up to the hero, through a cached parent
 * lookup that is repeated while it finds none.
 */
#include "hero/HeroAnimator.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroAnimator> registration{
    "HeroAnimator", [](auto& c) { c.Method("OnFootstep", &HeroAnimator::OnFootstep); }};
}  // namespace

void HeroAnimator::Awake() { hero = GetComponentInParent<zorvik::Hero>(); }

zorvik::Hero* HeroAnimator::Hero() {
    if (!hero) hero = GetComponentInParent<zorvik::Hero>();
    return hero.Get();
}

void HeroAnimator::OnFootstep(int index) {
    // With no hero in the parents the event is dropped.
    if (zorvik::Hero* found = Hero()) found->OnFootstep(index);
}

}  // namespace zorvik
