#include "enemies/DangerProp.h"

#include "combat/Health.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "screens/DangerIndicator.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DangerProp> registration{"DangerProp"};
}  // namespace

void DangerProp::Awake() { health = SceneObjectExtensions::GetComponentInParents<zorvik::Health>(GetGameObject(), true); }

// The marker hides itself in any frame in which it was not shown.
void DangerProp::LateUpdate() {
    if (!dangerIndicatorActive) return;
    if (const zorvik::Health* life = health.Get(); life && !life->IsAlive()) return;
    const engine::Transform* locator = indicatorLocator.Get();
    DangerIndicator::Show((locator ? locator : GetTransform())->GetPosition());
}

}  // namespace zorvik
