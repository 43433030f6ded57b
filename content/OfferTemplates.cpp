// The special offers: the offer registry and the offer engine on one long-lived manager object,
// with the weapon lists the engine makes its offers from and the two free gifts (500 coins and a
// heroic reward case) as children; the weapon offer every engine offer is made from; and the two
// offer popups, "WeaponOfferPopup" and "FreeOfferPopup". The discounts and the coin gift's amount are
// tuned in data/Actors/OfferDiscounts.json and data/Actors/FreeCoinGift.json.
#include <string>
#include <vector>

#include "audiofx/SoundEffectDefinition.h"
#include "content/ActorTuning.h"
#include "content/InterfaceMaterials.h"
#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "economy/DynamicOfferManager.h"
#include "economy/FreeCaseOffer.h"
#include "economy/FreeCurrencyOffer.h"
#include "economy/FreeOfferPopup.h"
#include "economy/InAppPurchase.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "economy/ShopItem.h"
#include "economy/WeaponOffer.h"
#include "economy/WeaponOfferPopup.h"
#include "enemies/Coin.h"
#include "engine/core/Statics.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/CornerGradient.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/text/TextGradientPreset.h"
#include "items/RaritySettings.h"
#include "items/RewardCase.h"
#include "items/WeaponItem.h"
#include "items/WeaponOfferStoreItem.h"
#include "items/WeaponUIMount.h"
#include "debug/DebugSoakTestButton.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/menus/UIMenu.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace {

using content::Child;
using zorvik::Constants;

constexpr float kHeadingSize = 0.5f;
constexpr float kTextSize = 0.4f;

// The weapons of each kind of engine offer; a weapon that cannot be bought gets no offer.
struct OfferWeapons {
    // A pointer to member: it names which list of the manager the row fills, so that one loop in
    // BuildSpecialOffers can serve every kind of offer.
    zorvik::DynamicOfferManager::WeaponList zorvik::DynamicOfferManager::*list;
    // Template names, resolved through ArmouryWeapon when the offers are built.
    const char* first;
    const char* second;
};

// Within a row the first weapon is appended before the second, so the first row fills
// standard24HourOfferWeapons with Shotgun, then Smg. A new kind of offer needs only another row
// here, not another loop.
constexpr OfferWeapons kOfferWeapons[] = {
    {&zorvik::DynamicOfferManager::standard24HourOfferWeapons, "Shotgun", "Smg"},
    {&zorvik::DynamicOfferManager::big48HourOneTimeOfferWeapons, "Sniper", "Smg"},
    {&zorvik::DynamicOfferManager::massiveInstantOneTimeOfferWeapons, "Sniper", "Shotgun"},
    {&zorvik::DynamicOfferManager::standardInstantOfferWeapons, "Shotgun", "Sniper"},
    {&zorvik::DynamicOfferManager::bigInstantOfferWeapons, "Smg", "Sniper"},
};

// Gives null when no template has this name or the template carries no WeaponItem.
// BuildSpecialOffers relies on that to pass over the weapon instead of storing an empty entry.
zorvik::WeaponItem* ArmouryWeapon(const char* name) {
    engine::GameObject* item = engine::Templates::Get(name);
    return item ? item->GetComponent<zorvik::WeaponItem>() : nullptr;
}

zorvik::SoundEffectDefinition* LightningSound() {
    return engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/LightningStrike");
}

// Popups draw and take touches on their own layer, above the menus.
void SetLayerInChildren(engine::GameObject& root, int layer) {
    // Goes down the whole tree, this object first and then each child's subtree. It reaches only
    // the children that exist at the time of the call, which is why both popup builders call it
    // last.
    root.SetLayer(layer);
    engine::Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) SetLayerInChildren(*transform->GetChild(i)->GetGameObject(), layer);
}

// A flat panel drawn with its own material.
engine::MeshRenderer* Panel(engine::GameObject& parent, const std::string& name, const engine::Vector3& at) {
    engine::GameObject* go = Child(parent, name, at);
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // Each call makes a new material, so a change to one panel's material leaves the other panels
    // alone. The panel's name goes into the asset name: "Strike" gives "OfferPanelStrike".
    renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("OfferPanel" + name));
    return renderer;
}

// Builds the chain IconMount, Mount, then Primary and Secondary side by side under Mount. All the
// inner objects sit at their parent's origin, so `at` alone places the icon, and moving Mount
// carries both weapon positions with it. The bounds are centred on that same origin.
zorvik::WeaponUIMount* IconMount(engine::GameObject& parent, const engine::Vector3& at, const engine::Vector3& size) {
    engine::GameObject* go = Child(parent, "IconMount", at);
    auto* mount = go->AddComponent<zorvik::WeaponUIMount>();
    engine::GameObject* anchor = Child(*go, "Mount");
    mount->mount = anchor->GetTransform();
    mount->primaryMount = Child(*anchor, "Primary")->GetTransform();
    mount->secondaryMount = Child(*anchor, "Secondary")->GetTransform();
    mount->iconBounds = engine::Bounds({}, size);
    mount->outlineMaterial = content::InterfaceMaterial("Outline");
    mount->blueprintMaterial = content::InterfaceMaterial("Blueprint");
    return mount;
}

// A button the soak test's taps may press.
void SoakButton(engine::GameObject& root, const char* name) {
    // The name is looked up from `root`, so the caller must pass the object that the button was
    // made under. A name that isn't found is skipped without any report.
    if (engine::Transform* button = root.GetTransform()->Find(name))
        button->GetGameObject()->AddComponent<zorvik::DebugSoakTestButton>();
}

// The look of each tier: badge, name colours and name.
std::vector<engine::Ref<zorvik::RarityGraphicDefinition>> TierLooks(engine::GameObject& root) {
    // The name serves three times: as the child object's name, as the text key and as the end of
    // the icon material's name.
    struct Look {
        const char* name;
        engine::Color top;
        engine::Color bottom;
    };
    // The popup receives the looks in this order, standard first and elite last, so reordering the
    // rows reorders its tierDefinition list.
    static const Look looks[] = {
        {"ID_STANDARD", {0.75f, 0.75f, 0.75f, 1.0f}, {0.45f, 0.45f, 0.45f, 1.0f}},
        {"ID_HEROIC", {0.35f, 0.65f, 1.0f, 1.0f}, {0.1f, 0.3f, 0.7f, 1.0f}},
        {"ID_EPIC", {0.75f, 0.4f, 1.0f, 1.0f}, {0.4f, 0.1f, 0.6f, 1.0f}},
        {"ID_ELITE", {1.0f, 0.8f, 0.2f, 1.0f}, {0.8f, 0.45f, 0.0f, 1.0f}},
    };
    // The definitions are components, so each needs an object to live on. Keeping them under one
    // holder in the popup ties their lifetime to the popup's.
    engine::GameObject* holder = Child(root, "TierLooks");
    std::vector<engine::Ref<zorvik::RarityGraphicDefinition>> made;
    for (const Look& look : looks) {
        auto* definition = Child(*holder, look.name)->AddComponent<zorvik::RarityGraphicDefinition>();
        definition->stringID = look.name;
        // The top colour fills the first two corners and the bottom colour the last two, so a name
        // fades downwards with no change from left to right.
        definition->textGradient = engine::CornerGradient(look.top, look.top, look.bottom, look.bottom);
        definition->iconMaterial = engine::World::CreateAsset<engine::Material>(std::string("OfferTierIcon") + look.name);
        made.emplace_back(definition);
    }
    return made;
}

// Creates the popup's parts and stores each in the field through which the popup reaches it;
// names, prices and timer text are not filled in here. Most parts go under Content, while the
// close button and the tier looks hang directly on the root.
void BuildWeaponOfferPopup(engine::GameObject& root) {
    content::AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::WeaponOfferPopup>();
    engine::GameObject* content = Child(root, "Content");
    popup->offerTitle = content::MenuLabel(*content, "OfferTitle", kHeadingSize, {0.0f, 2.6f, -0.02f});
    // Shares the title's x and y but lies 0.04 further back in z, so that the title is drawn in
    // front of it.
    engine::GameObject* bubble = Child(*content, "OfferTitleBackground", {0.0f, 2.6f, 0.02f});
    bubble->AddComponent<engine::MeshFilter>();
    bubble->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("OfferTitleBubble"));
    auto* background = bubble->AddComponent<zorvik::StretchyBubbleBackground>();
    // The bubble is fitted round the title's transform, so the title has to be made before this
    // line. The padding is the margin left around the text.
    background->content = popup->offerTitle->GetTransform();
    background->padding = {0.3f, 0.15f, 0.0f};
    // The four caps are separate float fields; looping over their addresses gives them one common
    // size.
    for (float* cap : {&background->topCapHeight, &background->bottomCapHeight, &background->leftCapWidth,
                       &background->rightCapWidth})
        *cap = 0.2f;
    popup->offerTitleBackground = background;
    popup->offerSubText = content::MenuLabel(*content, "OfferSubText", kTextSize, {0.0f, 2.0f, -0.02f});
    popup->timerText = content::MenuLabel(*content, "TimerText", kTextSize, {0.0f, 1.5f, -0.02f});

    popup->mount = IconMount(*content, {-1.8f, 0.3f, -0.1f}, {2.4f, 1.2f, 1.2f});
    popup->weaponName = content::MenuLabel(*content, "WeaponName", kHeadingSize, {1.6f, 0.8f, -0.02f});
    popup->weaponDescription = content::MenuLabel(*content, "WeaponDescription", kTextSize, {1.6f, 0.2f, -0.02f});
    // Wrapping takes both calls: this one turns it on and the next sets the width at which lines
    // break.
    popup->weaponDescription->SetWordWrapping(true);
    popup->weaponDescription->SetWrapWidth(180.0f);
    popup->weaponTier = content::MenuLabel(*content, "WeaponTier", kTextSize, {1.6f, -0.4f, -0.02f});
    popup->tierIcon = Panel(*content, "TierIcon", {0.6f, -0.4f, -0.02f});
    popup->weaponTierBackground = Panel(*content, "WeaponTierBackground", {0.0f, 0.3f, 0.05f});
    // Passed the root and not Content, so the definitions stay outside the part of the tree that
    // holds the visible pieces.
    popup->tierDefinition = TierLooks(root);

    // The value text and its badge panel are both children of this object, so switching
    // offerValueObject on or off takes the two together.
    engine::GameObject* badge = Child(*content, "OfferValue", {-3.2f, 1.6f, -0.03f});
    popup->offerValueObject = badge;
    popup->offerValueText = content::MenuLabel(*badge, "OfferValueText", kTextSize, {0.0f, 0.0f, -0.01f});
    Panel(*badge, "OfferValueBadge", {0.0f, 0.0f, 0.01f});

    popup->oldPrice = content::MenuLabel(*content, "OldPrice", kTextSize, {-1.5f, -1.2f, -0.02f});
    // Placed exactly over the old price but slightly nearer in z, so the line crosses the text.
    // The popup keeps the object rather than the renderer, so the strike can be switched apart
    // from the price.
    popup->strike = Panel(*content, "Strike", {-1.5f, -1.2f, -0.03f})->GetGameObject();
    popup->price = content::MenuLabel(*content, "Price", kHeadingSize, {1.5f, -1.2f, -0.02f});
    // The button's action is given as text, a class name and a method name. Renaming
    // WeaponOfferPopup::TryPurchase or Dismiss means changing these strings too, as the compiler
    // doesn't check them.
    content::MenuButton(*content, "BuyButton", {1.5f, -2.2f, 0.0f}, popup, "WeaponOfferPopup", "TryPurchase", "ID_BUY_NOW");
    content::MenuButton(root, "CloseButton", {-1.5f, -2.2f, 0.0f}, popup, "WeaponOfferPopup", "Dismiss", "ID_NO_THANKS");
    // Only the closing button is marked in this popup, not the buying one. It was made under the
    // root, so the root is searched.
    SoakButton(root, "CloseButton");
    popup->lightningSound = LightningSound();
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// Follows the same plan as the weapon popup, with fewer parts: fields filled from new objects,
// buttons bound by text, and the layer set once everything is in place.
void BuildFreeOfferPopup(engine::GameObject& root) {
    content::AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::FreeOfferPopup>();
    engine::GameObject* content = Child(root, "Content");
    // The heading is the same for every free gift, so its text key is fixed here on the label's
    // own object and the popup gets no field for it. The item's name and description vary, so
    // those labels are handed to the popup.
    content::MenuLabel(*content, "Heading", kHeadingSize, {0.0f, 2.6f, -0.02f})
        ->GetGameObject()
        ->AddComponent<zorvik::LocalisedRichText>()
        ->stringID = "ID_FREE_OFFER_POPUP";
    popup->itemName = content::MenuLabel(*content, "ItemName", kHeadingSize, {0.0f, 1.9f, -0.02f});
    popup->mount = IconMount(*content, {0.0f, 0.6f, -0.1f}, {1.6f, 1.6f, 1.6f});
    popup->description = content::MenuLabel(*content, "Description", kTextSize, {0.0f, -0.6f, -0.02f});
    popup->description->SetWordWrapping(true);
    popup->description->SetWrapWidth(300.0f);
    content::MenuButton(*content, "CollectButton", {1.5f, -1.8f, 0.0f}, popup, "FreeOfferPopup", "OnCollect", "ID_CLAIM");
    content::MenuButton(root, "CloseButton", {-1.5f, -1.8f, 0.0f}, popup, "FreeOfferPopup", "Dismiss", "ID_NO_THANKS");
    // Here it is the collecting button that is marked, and it lives under Content, so Content is
    // passed; CloseButton gets no mark.
    SoakButton(*content, "CollectButton");
    popup->lightningSound = LightningSound();
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// The weapon offer the engine makes each of its offers from. Inactive, so that every offer made from
// it is set up (its id, weapon and price) before it is created.
void BuildWeaponOffer(engine::GameObject& root) {
    root.SetActive(false);
    auto* product = root.AddComponent<zorvik::InAppPurchase>();
    product->currencyType = zorvik::CurrencyType::VirtualCurrency;
    auto* offer = root.AddComponent<zorvik::WeaponOffer>();
    // Offer and product sit on the same object, so a copy of this object brings its own product
    // along for its price and id.
    offer->inAppPurchase = product;
    // Without the tile template, or without the component on it, the offer has no template for its
    // place in the store.
    if (engine::GameObject* tile = engine::Templates::Get("WeaponOfferStoreItem"))
        offer->storePlacementTemplate = tile->GetComponent<zorvik::WeaponOfferStoreItem>();
    root.AddComponent<zorvik::ShopItem>()->categories = {zorvik::ShopItem::ShopItemCategory::Unlocks};
}

// A free gift's product: it is never sold, only collected in its popup.
zorvik::InAppPurchase* GiftProduct(engine::GameObject& go) {
    // Takes its id from the object's name, so the object must already carry the gift's id when
    // this is called.
    auto* product = go.AddComponent<zorvik::InAppPurchase>();
    product->id = go.GetName();
    product->currencyType = zorvik::CurrencyType::Custom;
    product->virtualCurrencyPrice = 0;
    // Never listed for sale.
    go.AddComponent<zorvik::ShopItem>()->categories = {zorvik::ShopItem::ShopItemCategory::None};
    return product;
}

// The part common to both gifts; `Offer` must be a component type with the fields set below. The
// id travels by way of the object's name: "free_offer_coins" names the child, and GiftProduct
// copies that name into the product's id. The typed result lets CoinGift and CaseGift go on to
// fill in their own fields.
template <class Offer>
Offer* Gift(engine::GameObject& parent, const char* id, const char* nameId, const char* descriptionId) {
    engine::GameObject* go = Child(parent, id);
    zorvik::InAppPurchase* product = GiftProduct(*go);
    auto* offer = go->AddComponent<Offer>();
    // An instant offer has no running time, hence the duration of 0 below, and canRepeat lets the
    // same gift come round again.
    offer->offerType = zorvik::SpecialOfferType::Instant;
    offer->canRepeat = true;
    offer->offerDurationHours = 0;
    // The two flags work as a pair: the gift is logged as a free offer and not also as a special
    // one.
    offer->logAnalyticsAsSpecialOffer = false;
    offer->logAnalyticsAsFreeOffer = true;
    offer->inAppPurchase = product;
    offer->nameId = nameId;
    offer->descriptionId = descriptionId;
    return offer;
}

// The template is registered at the end of this file under the same name; the two strings must
// stay equal, or the coin gift is left without its flying coin.
zorvik::Coin* FlyingCoin() {
    engine::GameObject* coin = engine::Templates::Get("OfferFlyingCoin");
    return coin ? coin->GetComponent<zorvik::Coin>() : nullptr;
}

// The offer says which currency is given and how it looks; the amount is held by the
// VirtualCurrencyPurchase added to the same object further down.
zorvik::FreeCurrencyOffer* CoinGift(engine::GameObject& parent) {
    auto* offer = Gift<zorvik::FreeCurrencyOffer>(parent, "free_offer_coins", "ID_FREE_OFFER_COINS",
                                                  "ID_FREE_OFFER_COINS_DESCRIPTION");
    offer->currency = zorvik::StatID::CurrencyCoins;
    offer->uiIconTemplate = FlyingCoin();
    offer->icon = engine::Templates::Get("CoinPackIcon");
    const engine::Color gold{1.0f, 0.85f, 0.25f, 1.0f};
    const engine::Color deep{0.9f, 0.55f, 0.05f, 1.0f};
    offer->headingColour = engine::World::CreateAsset<engine::TextGradientPreset>("OfferGoldHeading",
                                                                                  engine::CornerGradient(gold, gold, deep, deep));
    // A gift pack is never one of the packs the shortfall popup and the store offer.
    auto* pack = offer->GetGameObject()->AddComponent<zorvik::VirtualCurrencyPurchase>();
    // Must name the same currency as offer->currency above, since the quantity is counted in it.
    pack->currencyId = zorvik::StatID::CurrencyCoins;
    pack->quantity = 500;
    pack->includeInOfferPopup = false;
    // Comes after the pack is added and its 500 is set, so the tuning file finds the component
    // there and its values replace the ones written here.
    content::ApplyTuning(*offer->GetGameObject(), "FreeCoinGift");
    return offer;
}

// The gift takes its reward from the case manager's template instead of building a case of its
// own, so it follows changes to the heroic case.
zorvik::FreeCaseOffer* CaseGift(engine::GameObject& parent) {
    auto* offer = Gift<zorvik::FreeCaseOffer>(parent, "free_offer_case", "ID_FREE_OFFER_REWARD_CASE",
                                              "ID_FREE_OFFER_REWARD_CASE_DESCRIPTION");
    engine::GameObject* cases = engine::Templates::Get("RewardCaseManager");
    // The path goes down two levels, to HeroicCase under CaseTemplates. If the manager or the case
    // isn't found, the offer is returned with its reward and icon unset.
    engine::Transform* heroic = cases ? cases->GetTransform()->Find("CaseTemplates/HeroicCase") : nullptr;
    if (!heroic) return offer;
    offer->rewardCase = heroic->GetGameObject()->GetComponent<zorvik::RewardCase>();
    if (engine::Transform* model = heroic->Find("HeroicCaseModel")) offer->icon = model->GetGameObject();
    return offer;
}

// Puts both offer components on one root, then fills the second from templates looked up by name.
// The tuning is applied at the end, over the defaults set here.
void BuildSpecialOffers(engine::GameObject& root) {
    root.AddComponent<zorvik::SpecialOfferManager>();
    auto* engineOffers = root.AddComponent<zorvik::DynamicOfferManager>();
    engine::GameObject* offerTemplate = engine::Templates::Get("WeaponOffer");
    engineOffers->weaponOfferTemplate = offerTemplate ? offerTemplate->GetComponent<zorvik::WeaponOffer>() : nullptr;
    // Each row's member pointer selects the list to append to. If "Smg" had no weapon template,
    // the first row would leave just Shotgun in its list.
    for (const OfferWeapons& kind : kOfferWeapons)
        for (const char* name : {kind.first, kind.second})
            if (zorvik::WeaponItem* weapon = ArmouryWeapon(name)) (engineOffers->*kind.list).emplace_back(weapon);
    // Fractions in spite of the field names: 0.25 is 25 percent. These are the starting values
    // that OfferDiscounts may replace.
    engineOffers->standardDiscountPercent = 0.25f;
    engineOffers->bigDiscountPercent = 0.5f;
    engineOffers->massiveDiscountPercent = 0.75f;
    engine::GameObject* gifts = Child(root, "FreeOffers");
    // The coin gift goes in first and the case second, so that is their order in the list.
    engineOffers->freeInstantOffers.emplace_back(CoinGift(*gifts));
    engineOffers->freeInstantOffers.emplace_back(CaseGift(*gifts));
    content::ApplyTuning(root, "OfferDiscounts");
}

// Runs at each reset, but the static flag lets only the first run register the templates.
const engine::Statics::Registration templates{"Content.SpecialOfferTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    // The coin starts inactive, so it is neither drawn nor updated until something activates it.
    engine::Templates::Register("OfferFlyingCoin", [](engine::GameObject& root) {
        root.SetActive(false);
        root.AddComponent<engine::MeshFilter>();
        root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("OfferCoin"));
        root.AddComponent<zorvik::Coin>();
    });
    engine::Templates::Register("WeaponOffer", BuildWeaponOffer);
    engine::Templates::Register(Constants::Popups::WeaponOfferPopup, BuildWeaponOfferPopup);
    engine::Templates::Register(Constants::Popups::FreeOfferPopup, BuildFreeOfferPopup);
    // Its builder asks for "WeaponOffer" and "OfferFlyingCoin" by name, so those registrations
    // have to keep their names.
    engine::Templates::Register("SpecialOffers", BuildSpecialOffers);
}, -100};

}  // namespace
