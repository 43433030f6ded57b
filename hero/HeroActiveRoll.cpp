/*
 * Runs the roll swipe through the same JudgeSwipe as the jump, with its own pair of static flags,
 * so a roll being judged does not show up in the jump's Processing(). Without a hero, Update
 * leaves flags and timer as they are.
 */
#include "hero/HeroActiveRoll.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "hero/HeroSwipe.h"

namespace zorvik {

bool HeroActiveRoll::inputDetectionProcessing = false;
bool HeroActiveRoll::rolled = false;

namespace {
// Before the hero's frame step, which reads the Processing flags.
const engine::ClassRegistration<HeroActiveRoll> registration{"HeroActiveRoll", [](auto& c) { c.Order(-10); }};
const engine::Statics::Registration reset{"HeroActiveRoll", [] {
                                              HeroActiveRoll::inputDetectionProcessing = false;
                                              HeroActiveRoll::rolled = false;
                                          }};
}  // namespace

void HeroActiveRoll::Awake() {
    hero = GetComponent<zorvik::Hero>();
}

void HeroActiveRoll::Update() {
    Hero* found = hero.Get();
    if (!found) return;
    // The third member is null here, where the jump passes a check of the action state.
    const HeroSwipeRule rule{rollDirection, rollThreshold, nullptr, [](Hero& h) { return h.TryRoll(); }};
    JudgeSwipe(*found, found->CanRoll(), {inputDetectionProcessing, rolled, downPosition, stationaryTimer},
               rule);
}

}  // namespace zorvik
