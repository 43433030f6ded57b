// "InventoryItemCarouselElement": one weapon tile of the armoury's carousel, also shown by the daily
// blueprint popup. Its background takes one of four state materials; its offer for a direct sale
// for game currency is built like the offer engine's weapon offers and set up at each tap.
#include <string>

#include "content/CaseContent.h"
#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/save/Constants.h"
#include "core/util/SceneObjectExtensions.h"
#include "debug/DebugSoakTestButton.h"
#include "economy/InAppPurchase.h"
#include "economy/WeaponOffer.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "items/InventoryItemBar.h"
#include "items/InventoryItemCarouselElement.h"
#include "items/WeaponUIMount.h"
#include "ui/input/UIElement.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace {

using content::CaseQuad;
using content::Child;
using content::MenuLabel;

// Used twice: as the key of the template and as the class name for the tap handler. It therefore
// has to stay equal to the name of the element's class.
constexpr const char* kTemplateName = "InventoryItemCarouselElement";
constexpr float kText = 0.3f;
constexpr float kSmallText = 0.22f;
// Sets the background's scale and, in x and y, the size of the tap area, so the visible tile and
// the area that takes taps change together.
const engine::Vector3 kTileSize{3.2f, 2.0f, 1.0f};
// The soak taps a tile now and then; with every weapon a tile, each stays rare.
constexpr float kSoakChance = 0.1f;

// A square quad, `size` wide and high. It returns the object and not the renderer, because the
// element holds its tick and lock as whole objects.
engine::GameObject* Icon(engine::GameObject& parent, const std::string& name, const engine::Vector3& at, const char* material,
                         float size) {
    engine::MeshRenderer* quad = CaseQuad(parent, name, at, material);
    quad->GetTransform()->SetLocalScale({size, size, 1.0f});
    return quad->GetGameObject();
}

// The direct sale: inactive, so that the product is only set up (id, currency, price) at the tap.
zorvik::WeaponOffer* PurchaseOffer(engine::GameObject& parent) {
    engine::GameObject* go = Child(parent, "PurchaseOffer");
    // Switched off before the components are added, so neither of them is ever added to an active
    // object.
    go->SetActive(false);
    auto* product = go->AddComponent<zorvik::InAppPurchase>();
    product->currencyType = zorvik::CurrencyType::VirtualCurrency;
    auto* offer = go->AddComponent<zorvik::WeaponOffer>();
    offer->offerType = zorvik::SpecialOfferType::Instant;
    // The same offer object is used for tap after tap, so one sale must not use it up.
    offer->canRepeat = true;
    offer->inAppPurchase = product;
    return offer;
}

// The element on the root is the hub: the parts are built around it and stored in its fields.
// Positions are local to the tile, and a smaller z lies nearer the front, from the background at
// 0.05 to the lock at -0.4.
void BuildCarouselElement(engine::GameObject& root) {
    auto* element = root.AddComponent<zorvik::InventoryItemCarouselElement>();
    // The chance is set on the soak button found on the tappable's object. The lookup is not
    // tested for null, so CaseTappable has to supply that component.
    content::CaseTappable(root, {kTileSize.x, kTileSize.y, 0.2f}, element, kTemplateName, "OnClick")
        ->GetGameObject()
        ->GetComponent<zorvik::DebugSoakTestButton>()
        ->clickChance = kSoakChance;
    auto* menuItem = root.AddComponent<zorvik::ScrollingMenuElement>();
    menuItem->padding = {0.0f, 0.2f, 0.0f};

    engine::MeshRenderer* background = CaseQuad(root, "Background", {0.0f, 0.0f, 0.05f}, "WeaponTileNoUpgrade");
    background->GetTransform()->SetLocalScale(kTileSize);
    element->backgroundRenderers.emplace_back(background);
    // Taken from the quad and not created again, so the look the tile starts with and its "no
    // upgrade" state share one material object.
    element->upgradeNotAvailabeMaterial = background->GetSharedMaterial();
    const auto material = [](const char* name) { return engine::World::CreateAsset<engine::Material>(name); };
    element->upgradeAvailableMaterial = material("WeaponTileUpgradeAvailable");
    element->upgradeAffordableMaterial = material("WeaponTileUpgradeAffordable");
    element->lockedMaterial = material("WeaponTileLocked");

    element->weaponUIMount = content::CaseIconMount(root, "WeaponMount", {0.0f, 0.2f, -0.3f}, {2.4f, 1.0f, 1.0f});

    // The bar is an instance of another template, so "InventoryItemBar" has to be registered by
    // the time this builder runs.
    engine::GameObject* bar = engine::Instantiate(engine::Templates::Get("InventoryItemBar"), root.GetTransform());
    bar->GetTransform()->SetLocalPosition({0.0f, -0.7f, -0.02f});
    bar->GetTransform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    // The element keeps the bar component and not its object, so the bar template needs an
    // InventoryItemBar on its root.
    element->bar = bar->GetComponent<zorvik::InventoryItemBar>();

    // Starts with the standard tier's icon; the looks stored in rarityDefinitions a few lines
    // below cover the tiers.
    element->teirIcon = CaseQuad(root, "TierIcon", {-1.35f, 0.75f, -0.02f}, "TierIconStandard");
    element->teirIcon->GetTransform()->SetLocalScale({0.35f, 0.35f, 1.0f});
    element->weaponTier = MenuLabel(root, "Tier", kSmallText, {-0.6f, 0.75f, -0.02f});
    element->rarityDefinitions = content::CaseTierLooks(root);
    element->levelText = MenuLabel(root, "Level", kSmallText, {1.1f, 0.75f, -0.02f});
    element->upgradeIconRenderer = CaseQuad(root, "UpgradeArrow", {1.35f, -0.35f, -0.02f}, "WeaponUpgradeArrow");
    element->upgradeIconRenderer->GetTransform()->SetLocalScale({0.35f, 0.35f, 1.0f});
    element->tickIcon = Icon(root, "Tick", {1.35f, 0.35f, -0.02f}, "WeaponAttributeTick", 0.35f);

    // At z -0.4 the lock lies in front of the weapon mount, which is centred on the same point at
    // -0.3.
    engine::GameObject* locked = Icon(root, "Lock", {0.0f, 0.2f, -0.4f}, "WeaponTileLock", 0.6f);
    element->lockedIcon = locked;
    // Shares the strip at y -0.7 with the bar and the price tag, but lies well in front of both.
    element->lockedIconName = MenuLabel(root, "LockedName", kText, {0.0f, -0.7f, -0.4f});

    // Backing and price hang under one object, so switching the tag switches both. Their z values
    // are relative to the tag: 0.01 and -0.01 come out at -0.02 and -0.04 on the tile.
    engine::GameObject* tag = Child(root, "PriceTag", {0.0f, -0.7f, -0.03f});
    CaseQuad(*tag, "Backing", {0.0f, 0.0f, 0.01f}, "WeaponTilePriceTag")->GetTransform()->SetLocalScale({1.6f, 0.4f, 1.0f});
    element->priceText = MenuLabel(*tag, "Price", kText, {0.0f, 0.0f, -0.01f});
    element->priceTag = tag;

    // Grouped like the price tag, so the badge and its timer can be shown or hidden through
    // specialObject alone.
    engine::GameObject* special = Child(root, "OfferBadge", {-1.0f, -0.25f, -0.03f});
    CaseQuad(*special, "Backing", {0.0f, 0.0f, 0.01f}, "WeaponTileOfferBadge")->GetTransform()->SetLocalScale({1.1f, 0.4f, 1.0f});
    element->specialTimer = MenuLabel(*special, "Timer", kSmallText, {0.0f, 0.0f, -0.01f});
    element->specialObject = special;

    element->purchaseOffer = PurchaseOffer(root);
    // Runs after the last part is added, so that the bar instance and the offer object get the
    // layer too.
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(zorvik::Constants::Layers::UI));
}

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration registration{"Content.ArmouryCarouselTemplates", [] {
    // Set on the first run and kept for the life of the program, so later resets leave at the next
    // line.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register(kTemplateName, BuildCarouselElement);
}, -100};

}  // namespace
