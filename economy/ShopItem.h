#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
}  // namespace engine

namespace zorvik {

class ShopMenuItem;

// An item for sale as the shop lists show it: the categories it is listed under, its sort key, its
// 3D icon and the materials of the tiles and buttons that show it. It registers itself with the
// shop item registry when it is created.
class ShopItem : public engine::Behaviour {
public:
    enum class ShopItemCategory { Unlocks = 0, Revives = 1, Coins = 2, Eagles = 3, None = 4 };
    enum class Priority { Low = 0, Medium = 1, High = 2 };

    // High moves the item a shift ahead of its default place, Low a shift behind.
    void SetPriority(Priority setting);

    void Awake() override;

    // Scene data.
    std::vector<ShopItemCategory> categories;
    int32_t priority = 0;
    // Kept with the item; nothing here reads them.
    std::string titleId;
    std::string descriptionId;
    std::string priceTextId;
    std::string buttonTextId;
    std::string moreInfoId;
    engine::Ref<ShopMenuItem> overrideTemplate;
    engine::Ref<engine::GameObject> iconTemplate;
    engine::Ref<engine::Material> contentText;
    engine::Ref<engine::Material> priceText;
    engine::Ref<engine::Material> backgroundMaterial;
    int PriorityShift = 1000;

    // Runtime.
    int defaultPriority = 0;
};

}  // namespace zorvik
