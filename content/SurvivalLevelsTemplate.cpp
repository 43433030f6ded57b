// The survival levels manager of the initialisation scene: a preview image for each of the six
// daily runs, and the two offers that present the daily completion prize and a finished round's
// leaderboard prize.
#include <string>

#include "economy/InAppPurchase.h"
#include "economy/ShopItem.h"
#include "engine/core/Statics.h"
#include "engine/math/Color.h"
#include "engine/math/CornerGradient.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "levels/SurvivalLevels.h"
#include "items/RaritySettings.h"
#include "online/LeaderboardPrizeOffer.h"

namespace {

constexpr const char* kRunPreviews[] = {"Ocean", "Jungle", "AlpineRail", "Rocketbase", "Moon", "All"};

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

// The name colours of each case tier's guaranteed item tier.
zorvik::RaritySettings* PrizeLooks(engine::GameObject& root) {
    struct Look {
        const char* name;
        engine::Color top;
        engine::Color bottom;
    };
    static const Look looks[] = {
        {"ID_STANDARD", {0.75f, 0.75f, 0.75f, 1.0f}, {0.45f, 0.45f, 0.45f, 1.0f}},
        {"ID_HEROIC", {0.35f, 0.65f, 1.0f, 1.0f}, {0.1f, 0.3f, 0.7f, 1.0f}},
        {"ID_EPIC", {0.75f, 0.4f, 1.0f, 1.0f}, {0.4f, 0.1f, 0.6f, 1.0f}},
        {"ID_ELITE", {1.0f, 0.8f, 0.2f, 1.0f}, {0.8f, 0.45f, 0.0f, 1.0f}},
    };
    engine::GameObject* holder = Child(root, "PrizeLooks");
    auto* settings = holder->AddComponent<zorvik::RaritySettings>();
    for (const Look& look : looks) {
        auto* definition = Child(*holder, look.name)->AddComponent<zorvik::RarityGraphicDefinition>();
        definition->stringID = look.name;
        definition->textGradient = engine::CornerGradient(look.top, look.top, look.bottom, look.bottom);
        settings->graphicDefinitions.emplace_back(definition);
    }
    return settings;
}

// A prize is a free, repeatable offer whose product is only ever collected.
zorvik::LeaderboardPrizeOffer* Offer(engine::GameObject& root, const char* name, zorvik::RaritySettings* looks) {
    engine::GameObject* child = Child(root, name);
    child->SetActive(false);
    auto* product = child->AddComponent<zorvik::InAppPurchase>();
    product->id = name;
    product->currencyType = zorvik::CurrencyType::Custom;
    product->virtualCurrencyPrice = 0;
    child->AddComponent<zorvik::ShopItem>()->categories = {zorvik::ShopItem::ShopItemCategory::None};
    auto* offer = child->AddComponent<zorvik::LeaderboardPrizeOffer>();
    offer->offerType = zorvik::SpecialOfferType::Instant;
    offer->canRepeat = true;
    offer->offerDurationHours = 0;
    offer->logAnalyticsAsSpecialOffer = false;
    offer->logAnalyticsAsFreeOffer = true;
    offer->inAppPurchase = product;
    offer->raritySettings = looks;
    child->SetActive(true);
    return offer;
}

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration content{"Content.SurvivalLevelsTemplate", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("SurvivalLevels", [](engine::GameObject& root) {
        auto* levels = root.AddComponent<zorvik::SurvivalLevels>();
        for (const char* run : kRunPreviews)
            levels->previewImages.emplace_back(
                engine::World::CreateAsset<engine::Texture2D>(std::string("SurvivalPreview") + run, 256, 128));
        zorvik::RaritySettings* looks = PrizeLooks(root);
        levels->survivalCompletionPrize = Offer(root, "SurvivalCompletionPrize", looks);
        levels->survivalLeaderboardPrize = Offer(root, "SurvivalLeaderboardPrize", looks);
    });
}, -100};

}  // namespace
