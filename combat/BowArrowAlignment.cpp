/*
 * Each LateUpdate turns the arrow to look at the bow's position; a missing reference, or an arrow
 * whose own object is switched off, means no turn is made.
 */
#include "combat/BowArrowAlignment.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<BowArrowAlignment> registration{"BowArrowAlignment", [](auto& c) {
    c.Field("arrow", &BowArrowAlignment::arrow).Field("bow", &BowArrowAlignment::bow);
}};
}  // namespace

void BowArrowAlignment::LateUpdate() {
    engine::Transform* shown = arrow.Get();
    const engine::Transform* model = bow.Get();
    if (shown && model && shown->GetGameObject()->ActiveSelf()) shown->LookAt(model->GetPosition());
}

}  // namespace zorvik
