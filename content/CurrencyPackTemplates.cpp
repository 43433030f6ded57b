// The currency packs the shortfall popup and the store offer, kept alive with the managers: coin
// and energy packs priced in gems, and free packs earned by a rewarded video on placements of their
// own. Gems are only ever earned by video: nothing here sells them for money.
#include <string>

#include "audiofx/SoundEffectDefinition.h"
#include "content/GiftBuilders.h"
#include "content/InterfaceMaterials.h"
#include "core/save/StatID.h"
#include "economy/InAppPurchase.h"
#include "economy/ShopItem.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace {

using zorvik::CurrencyType;
using zorvik::StatID;

struct PackData {
    const char* id;
    StatID grants;
    int quantity;
    int gemPrice;  // 0: earned by a video
    int priority;
};

constexpr PackData kPacks[] = {
    {"pack.coins_small", StatID::CurrencyCoins, 500, 50, 0},
    {"pack.coins_medium", StatID::CurrencyCoins, 1200, 100, 0},
    {"pack.coins_large", StatID::CurrencyCoins, 3000, 220, 0},
    {"pack.energy_small", StatID::CurrencyEnergy, 5, 10, 0},
    {"pack.energy_large", StatID::CurrencyEnergy, 15, 25, 0},
    {"coinAdView", StatID::CurrencyCoins, 50, 0, 1},
    {"energyAdView", StatID::CurrencyEnergy, 2, 0, 1},
    {"gemAdView", StatID::CurrencyGems, 5, 0, 1},
};

const char* CurrencyName(StatID currency) {
    switch (currency) {
        case StatID::CurrencyCoins: return "Coin";
        case StatID::CurrencyEnergy: return "Energy";
        default: return "Gem";
    }
}

// A flat square showing the currency: what a pack button shows above its amount, and the free
// offer's icon, whose mount draws the outline from the prepared smooth mesh.
void BuildPackIcon(engine::GameObject& root, const std::string& name) {
    auto* mesh = engine::World::CreateAsset<engine::Mesh>(name + "Mesh");
    mesh->SetVertices({{-0.4f, -0.4f, 0.0f}, {0.4f, -0.4f, 0.0f}, {-0.4f, 0.4f, 0.0f}, {0.4f, 0.4f, 0.0f}});
    mesh->SetUV({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>(name));
    content::PrepareOutlineMesh(root);
}

zorvik::ShopItem::ShopItemCategory Category(StatID currency) {
    using C = zorvik::ShopItem::ShopItemCategory;
    switch (currency) {
        case StatID::CurrencyCoins: return C::Coins;
        case StatID::CurrencyEnergy: return C::Revives;
        default: return C::Eagles;
    }
}

// The look of a pack where it is offered, shared by every pack of its currency; listed under its
// currency, the free pack first, then by size.
void AddShopItem(engine::GameObject& go, StatID currency, int order) {
    const std::string name = CurrencyName(currency);
    auto* shopItem = go.AddComponent<zorvik::ShopItem>();
    shopItem->categories = {Category(currency)};
    shopItem->priority = order;
    shopItem->iconTemplate = engine::Templates::Get(name + "PackIcon");
    shopItem->contentText = engine::World::CreateAsset<engine::Material>(name + "PackContentText");
    shopItem->priceText = engine::World::CreateAsset<engine::Material>(name + "PackPriceText");
    shopItem->backgroundMaterial = engine::World::CreateAsset<engine::Material>(name + "PackBackground");
}

const engine::Statics::Registration templates{"Content.CurrencyPackTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    for (const StatID currency : {StatID::CurrencyCoins, StatID::CurrencyEnergy, StatID::CurrencyGems}) {
        const std::string name = std::string(CurrencyName(currency)) + "PackIcon";
        engine::Templates::Register(name, [name](engine::GameObject& root) { BuildPackIcon(root, name); });
    }
    engine::Templates::Register("CurrencyPacks", [](engine::GameObject& root) {
        int order = 0;
        for (const PackData& data : kPacks) {
            ++order;
            engine::GameObject* go = engine::GameObject::Create(data.id);
            go->GetTransform()->SetParent(root.GetTransform(), false);
            auto* product = go->AddComponent<zorvik::InAppPurchase>();
            product->id = data.id;
            const bool adView = data.gemPrice == 0;
            product->currencyType = adView ? CurrencyType::Custom : CurrencyType::VirtualCurrency;
            product->virtualCurrencyId = StatID::CurrencyGems;
            product->virtualCurrencyPrice = data.gemPrice;
            auto* pack = go->AddComponent<zorvik::VirtualCurrencyPurchase>();
            pack->currencyId = data.grants;
            pack->quantity = data.quantity;
            pack->priority = data.priority;
            pack->isAdReward = adView;
            AddShopItem(*go, data.grants, adView ? 0 : order);
            pack->purchaseSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/PackPurchased");
            if (adView) {
                pack->adPlacement = data.id;
                // The free coin pack covers exactly what is missing.
                pack->dynamicallyScaleToShortfall = data.grants == StatID::CurrencyCoins;
            }
        }
        content::AddRewardDoublerProduct(root);
    });
}, -100};

}  // namespace
