#pragma once

// The store's tiles of the daily blueprints and of the weapon offers.
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {
class DailyBlueprintItem;
}  // namespace zorvik

namespace content {

// A tile of daily blueprint slot `slot` on a new child of `parent`.
zorvik::DailyBlueprintItem* AddDailyBlueprintTile(engine::GameObject& parent, int slot, const engine::Vector3& at);

}  // namespace content
