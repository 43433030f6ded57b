/*
 * Looks up the hero among the collider's parents and the hit receiver on its own object once, as
 * it wakes.
 */
#include "hero/HeroCollider.h"

#include "combat/Shootable.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroCollider> registration{"HeroCollider"};
}  // namespace

void HeroCollider::Awake() {
    Hero = GetComponentInParent<zorvik::Hero>();
    Shootable = GetComponent<zorvik::Shootable>();
}

}  // namespace zorvik
