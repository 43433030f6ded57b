/*
 * Feeds the jump swipe to JudgeSwipe once a frame, together with the hero's current permission to
 * jump. The two flags are static, so all instances share them and Processing() can be asked
 * without an instance; the Statics registration sets both back to false.
 */
#include "hero/HeroActiveJump.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "hero/HeroSwipe.h"

namespace zorvik {

bool HeroActiveJump::inputDetectionProcessing = false;
bool HeroActiveJump::jumpped = false;

namespace {
// Before the hero's frame step, which reads the Processing flags.
const engine::ClassRegistration<HeroActiveJump> registration{"HeroActiveJump", [](auto& c) { c.Order(-10); }};
const engine::Statics::Registration reset{"HeroActiveJump", [] {
                                              HeroActiveJump::inputDetectionProcessing = false;
                                              HeroActiveJump::jumpped = false;
                                          }};
}  // namespace

void HeroActiveJump::Awake() {
    hero = GetComponent<zorvik::Hero>();
}

void HeroActiveJump::Update() {
    Hero* found = hero.Get();
    if (!found) return;
    // The first callback holds as long as the action state is not Disabled; the second hands back
    // what TryJump returns.
    const HeroSwipeRule rule{jumpDirection, jumpThreshold,
                             [](const Hero& h) { return h.HeroActionState() != HeroActionState::Disabled; },
                             [](Hero& h) { return h.TryJump(); }};
    JudgeSwipe(*found, found->CanJump(), {inputDetectionProcessing, jumpped, downPosition, stationaryTimer},
               rule);
}

}  // namespace zorvik
