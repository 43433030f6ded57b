/*
 * Puts its object under a chosen parent on Awake and resets its placement there; without a parent
 * it changes nothing.
 */
#include "audiofx/AttachOnStart.h"

#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AttachOnStart> registration{"AttachOnStart"};
}  // namespace

void AttachOnStart::Awake() {
    engine::Transform* to = parent.Get();
    if (!to) return;
    engine::Transform* own = GetTransform();
    own->SetParent(to, false);
    own->SetLocalPosition(engine::Vector3::Zero());
    // This is the world rotation, so the parent's own turn is cancelled, not inherited.
    own->SetRotation(engine::Quaternion::Identity());
    own->SetLocalScale(engine::Vector3::One());
}

}  // namespace zorvik
