/*
 * Turns the object every late frame towards the point it has just left, using the position stored
 * the frame before; Start supplies the first one.
 */
#include "enemies/PilotBossSparks.h"

#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PilotBossSparks> registration{"PilotBossSparks"};
}  // namespace

void PilotBossSparks::Start() { lastPosition = GetTransform()->GetPosition(); }

void PilotBossSparks::LateUpdate() {
    engine::Transform* own = GetTransform();
    const engine::Vector3 position = own->GetPosition();
    const engine::Vector3 back = lastPosition - position;
    // The limit is on the squared length, so moves under about 1e-6 units give no heading.
    if (back.SqrMagnitude() > 1e-12f) own->SetRotation(engine::Quaternion::LookRotation(back, engine::Vector3::Up()));
    lastPosition = position;
}

}  // namespace zorvik
