/*
 * Each LateUpdate picks an end point from the weapon's trigger state, then turns the string toward
 * it and stretches it along its own forward axis to reach.
 */
#include "combat/BowString.h"

#include <cmath>

#include "combat/Weapon.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<BowString> registration{"BowString", [](auto& c) {
    c.Field("bowString", &BowString::bowString)
        .Field("arrorEnd", &BowString::arrorEnd)
        .Field("defaultPoint", &BowString::defaultPoint)
        .Field("bow", &BowString::bow);
}};
}  // namespace

void BowString::LateUpdate() {
    engine::Transform* string = bowString.Get();
    const Weapon* weapon = bow.Get();
    if (!string || !weapon) return;
    const engine::Transform* target = weapon->TriggerAction() == TriggerAction::Released ? defaultPoint.Get() : arrorEnd.Get();
    const engine::Transform* parent = string->GetParent();
    if (!target || !parent) return;
    // A collapsed parent or a string on its own end point leaves it as it is.
    const float scale = std::fabs(parent->GetLossyScale().x);
    if (scale < engine::Mathf::Epsilon) return;
    // The parent's scale multiplies the local one, so the world gap is divided by it first: a gap
    // of 1.5 under a parent scaled 0.5 needs a stretch of 3. Only the parent's x is read, so its
    // scale is taken as uniform.
    const float stretch = engine::Vector3::Distance(string->GetPosition(), target->GetPosition()) / scale;
    if (stretch < engine::Mathf::Epsilon) return;
    string->LookAt(target->GetPosition());
    string->SetLocalScale({1.0f, 1.0f, stretch});
}

}  // namespace zorvik
