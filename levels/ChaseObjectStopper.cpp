/*
 * Searches from the object that hit this one up through its parents for a chase object and stops
 * it; a collision with anything else has no effect.
 */
#include "levels/ChaseObjectStopper.h"

#include "core/util/SceneObjectExtensions.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/Registration.h"
#include "levels/ChaseObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ChaseObjectStopper> registration{"ChaseObjectStopper"};
}  // namespace

void ChaseObjectStopper::OnCollisionEnter(const engine::Collision& collision) {
    if (ChaseObject* chase =
            SceneObjectExtensions::GetComponentInParents<ChaseObject>(collision.GetGameObject(), true))
        chase->StopChase();
}

}  // namespace zorvik
