#pragma once

// Builders of the daily gift and the reward doubler that other content families place.
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {
class RewardDoublerActivatedDisplay;
}  // namespace zorvik

namespace content {

// The main menu's daily gift button with its gift case and contents.
void AddDailyGiftButton(engine::GameObject& menu);
// The durable "RewardDoubler" product, priced in gems, under `products`.
void AddRewardDoublerProduct(engine::GameObject& products);
// The doubler's state shown beside whatever sells it: one label while off, another while on.
zorvik::RewardDoublerActivatedDisplay* AddRewardDoublerDisplay(engine::GameObject& parent, const engine::Vector3& at);

}  // namespace content
