#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
}  // namespace engine

namespace zorvik {

// How an item for sale looks where it is offered: its 3D icon and the materials of the tiles and
// buttons that show it.
class ShopItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> iconTemplate;
    engine::Ref<engine::Material> contentText;
    engine::Ref<engine::Material> priceText;
    engine::Ref<engine::Material> backgroundMaterial;
};

}  // namespace zorvik
