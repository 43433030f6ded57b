/*
 * Both ways of picking up the jetpack end in `Attach`, which hangs it on the hero's chest point,
 * hands its visibility to the hero and then zeroes its place there.
 */
#include "hero/HeroJetpack.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroJetpack> registration{
    "HeroJetpack", [](auto& c) { c.Field("autoAttach", &HeroJetpack::autoAttach); }};
}  // namespace

void HeroJetpack::OnEnable() {
    if (activatedOnce) return;
    // Set even without `autoAttach`, so only the first activation counts and a later one does not
    // strap the jetpack on again.
    activatedOnce = true;
    if (!autoAttach) return;
    if (Hero* hero = Hero::GetHero()) Attach(*hero);
}

void HeroJetpack::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->GetComponent<engine::CharacterController>()) return;
    Hero* hero = other->GetComponent<Hero>();
    if (hero && (hero->IsAlive() || hero->IsReviving)) Attach(*hero);
}

void HeroJetpack::Attach(Hero& hero) {
    engine::Transform* transform = GetTransform();
    transform->SetParent(hero.GetAttachPoint(HeroAttachPointId::Chest));
    hero.ControlVisibility(GetGameObject());
    // Local values are written after the parenting because they are relative to the chest point.
    transform->SetLocalPosition(engine::Vector3::Zero());
    transform->SetLocalRotation(engine::Quaternion::Euler(hero.GetJetpackRotationOffset()));
}

}  // namespace zorvik
