/*
 * Ranks two hits by layer priority and falls back on distance only when the layers tie.
 */
#include "ui/input/HitComparer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "ui/input/UIElementManager.h"

namespace zorvik {

// Distances are compared rather than subtracted and cast, so 0.2 against 0.7 gives -1, not 0.
int32_t HitComparer::Compare(const engine::RaycastHit& x, const engine::RaycastHit& y) const {
    const int32_t byLayer = UIElementManager::CompareLayerPriority(x, y, *layers);
    if (byLayer != 0) return byLayer;
    if (x.distance < y.distance) return -1;
    if (x.distance > y.distance) return 1;
    return 0;
}

}  // namespace zorvik
