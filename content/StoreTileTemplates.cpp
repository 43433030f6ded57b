// The store's tiles: one per daily blueprint slot (the blueprint, its stock and price, or sold out)
// and the tile each live weapon offer is shown on in the store list; and "DailyBlueprintsPopup",
// which sells one part or the rest of the day's parts of one slot.
#include <string>

#include "content/CaseContent.h"
#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "content/StoreTiles.h"
#include "core/save/Constants.h"
#include "core/util/SceneObjectExtensions.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "items/DailyBlueprintItem.h"
#include "items/DailyBlueprintsPopup.h"
#include "items/InventoryItemCarouselElement.h"
#include "items/InventoryItemBar.h"
#include "items/WeaponUIMount.h"
#include "items/WeaponOfferStoreItem.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/widgets/ScrollingMenuElement.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace content {

namespace {

using zorvik::Constants;

// Object trees are built in code and put in the template table under fixed names, from which
// copies are made by name. A builder adds the tile or popup component to the root, creates the
// children and stores those the component has to change later in its fields, leaving texts and
// switching to it. Taps are bound by class and method name given as strings, so these must match
// the handlers. AddDailyBlueprintTile copies the blueprint tile, gives it its slot number and
// binds it again if it is already live.
constexpr const char* kDailyTile = "DailyBlueprintItem";
constexpr const char* kOfferTile = "WeaponOfferStoreItem";
// The popup builder looks this name up and does not register it, so it allows for getting no copy.
constexpr const char* kCarouselElement = "InventoryItemCarouselElement";
constexpr float kText = 0.35f;
constexpr float kSmallText = 0.25f;
// A tile fits the store's rows, whose tiles sit 2.4 apart.
constexpr float kTileWidth = 2.2f;
constexpr float kTileHeight = 2.2f;
// The soak taps a tile now and then: buying parts and opening offers, without stalling its run.
constexpr float kTileTapChance = 0.3f;

// Does nothing when the element's object carries no soak button, so builders can call it without
// asking. The element itself must not be null, since it is followed at once.
void SetTapChance(zorvik::UIElement* element, float chance) {
    if (auto* soak = element->GetGameObject()->GetComponent<zorvik::DebugSoakTestButton>()) soak->clickChance = chance;
}

// The label gets no text here: the string id goes to a LocalisedRichText on the label's own
// object, beside the RichText. The RichText is returned for callers that keep it in a field.
engine::RichText* Localised(engine::GameObject& parent, const std::string& name, const char* key, float size,
                            const engine::Vector3& at) {
    engine::RichText* label = MenuLabel(parent, name, size, at);
    label->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
    return label;
}

// Returns null when the bar's template cannot be copied. The callers store the result as it comes,
// so the bar fields of the tile and the popup may be null.
zorvik::InventoryItemBar* PartsBar(engine::GameObject& parent, const engine::Vector3& at) {
    engine::GameObject* bar = engine::Instantiate(engine::Templates::Get("InventoryItemBar"), parent.GetTransform());
    if (!bar) return nullptr;
    bar->GetTransform()->SetLocalPosition(at);
    bar->GetTransform()->SetLocalScale({0.6f, 0.6f, 0.6f});
    return bar->GetComponent<zorvik::InventoryItemBar>();
}

void BuildDailyBlueprintTile(engine::GameObject& root) {
    auto* tile = root.AddComponent<zorvik::DailyBlueprintItem>();
    // The whole tile is the tap target; the price button drawn at its foot has no handler of its
    // own. CaseTappable has to run first, because the element it returns leads to the soak button.
    SetTapChance(CaseTappable(root, {kTileWidth, kTileHeight, 0.2f}, tile, "DailyBlueprintItem", "OnClick"), kTileTapChance);
    // A smaller z is nearer the viewer: this quad at 0.05 lies behind the texts at -0.02 and the
    // mount at -0.3. Nested offsets add up, so the price button's backing lands at -0.02 + 0.02 =
    // 0.0, still in front of this quad, and the price at -0.04.
    CaseQuad(root, "Backing", {0.0f, 0.0f, 0.05f}, "StoreTileBacking")->GetTransform()->SetLocalScale({kTileWidth, kTileHeight, 1.0f});

    // Everything specific to a slot with stock hangs under this object, so switching it off hides
    // name, tier, bar and price together.
    engine::GameObject* stock = Child(root, "InStock");
    tile->inStock = stock;
    tile->mount = CaseIconMount(*stock, "BlueprintMount", {0.0f, 0.3f, -0.3f}, {1.8f, 0.7f, 0.7f});
    tile->itemName = MenuLabel(*stock, "ItemName", kSmallText, {0.1f, 0.85f, -0.02f});
    tile->tierIcon = CaseQuad(*stock, "TierIcon", {-0.85f, 0.85f, -0.02f}, "TierIconStandard");
    tile->tierIcon->GetTransform()->SetLocalScale({0.3f, 0.3f, 1.0f});
    tile->partsLeftCounter = MenuLabel(*stock, "PartsLeft", kSmallText, {0.0f, -0.25f, -0.02f});
    tile->bar = PartsBar(*stock, {0.0f, -0.55f, -0.02f});
    engine::GameObject* button = Child(*stock, "PriceButton", {0.0f, -0.88f, -0.02f});
    CaseQuad(*button, "Backing", {0.0f, 0.0f, 0.02f}, "CasePopupButton")->GetTransform()->SetLocalScale({1.9f, 0.36f, 1.0f});
    tile->price = MenuLabel(*button, "Price", kSmallText, {0.0f, 0.0f, -0.02f});

    engine::GameObject* sold = Child(root, "SoldOut");
    // Off in the template while InStock stays on, so a copy starts with just one of the two
    // overlapping groups showing.
    sold->SetActive(false);
    tile->soldOut = sold;
    tile->soldOutText = Localised(*sold, "SoldOutText", "ID_DAILY_BLUEPRINTS_SOLD_OUT", kText, {0.0f, 0.0f, -0.02f});
    // Set last, because the recursion can reach only the children that exist by now; one added
    // afterwards would keep its own layer.
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

void BuildWeaponOfferTile(engine::GameObject& root) {
    auto* tile = root.AddComponent<zorvik::WeaponOfferStoreItem>();
    SetTapChance(CaseTappable(root, {kTileWidth, kTileHeight, 0.2f}, tile, "WeaponOfferStoreItem", "ShowOffer"), kTileTapChance);
    tile->scrollingMenuElement = root.AddComponent<zorvik::ScrollingMenuElement>();
    CaseQuad(root, "Backing", {0.0f, 0.0f, 0.05f}, "StoreTileBacking")->GetTransform()->SetLocalScale({kTileWidth, kTileHeight, 1.0f});

    tile->mount = CaseIconMount(root, "WeaponMount", {0.0f, 0.3f, -0.3f}, {1.8f, 0.7f, 0.7f});
    tile->weaponName = MenuLabel(root, "WeaponName", kSmallText, {0.1f, 0.85f, -0.02f});
    tile->tierIcon = CaseQuad(root, "TierIcon", {-0.85f, 0.85f, -0.02f}, "TierIconStandard");
    tile->tierIcon->GetTransform()->SetLocalScale({0.3f, 0.3f, 1.0f});
    tile->oldPrice = MenuLabel(root, "OldPrice", kSmallText, {0.0f, -0.5f, -0.02f});
    // As a child of the old price the strike moves and hides with that label, and z -0.01 puts it
    // just in front of the digits.
    CaseQuad(*tile->oldPrice->GetGameObject(), "Strike", {0.0f, 0.0f, -0.01f}, "StoreTileStrike")
        ->GetTransform()
        ->SetLocalScale({1.0f, 0.03f, 1.0f});
    engine::GameObject* button = Child(root, "PriceButton", {0.0f, -0.88f, -0.02f});
    CaseQuad(*button, "Backing", {0.0f, 0.0f, 0.02f}, "CasePopupButton")->GetTransform()->SetLocalScale({1.9f, 0.36f, 1.0f});
    tile->price = MenuLabel(*button, "Price", kSmallText, {0.0f, 0.0f, -0.02f});

    // The badge is 0.6 wide at x 0.75, so it reaches 1.05 and stays inside the tile's edge at 1.1.
    // Badge and text share this parent, so one switch covers both.
    engine::GameObject* percent = Child(root, "PercentOff", {0.75f, 0.6f, -0.05f});
    CaseQuad(*percent, "Badge", {0.0f, 0.0f, 0.01f}, "StoreTileDiscountBadge")->GetTransform()->SetLocalScale({0.6f, 0.6f, 1.0f});
    tile->percentOffObject = percent;
    tile->percentOffText = MenuLabel(*percent, "Text", kSmallText, {0.0f, 0.0f, -0.01f});

    engine::GameObject* timer = Child(root, "Timer", {0.0f, -0.2f, -0.02f});
    // The timer and the one-time text below share the spot at y -0.2 and would overlap if shown
    // together; both start hidden.
    timer->SetActive(false);
    CaseQuad(*timer, "Frame", {0.0f, 0.0f, 0.01f}, "StoreTileTimerFrame")->GetTransform()->SetLocalScale({1.6f, 0.3f, 1.0f});
    tile->timerObject = timer;
    tile->timerText = MenuLabel(*timer, "TimerText", kSmallText, {0.0f, 0.0f, -0.01f});

    engine::GameObject* oneTime = Child(root, "OneTimeOffer", {0.0f, -0.2f, -0.02f});
    oneTime->SetActive(false);
    // The wording is fixed by its string id, so the label is not kept; the tile holds just the
    // parent object to switch.
    Localised(*oneTime, "Text", "ID_ONE_TIME_OFFER_SUB_TEXT", kSmallText, {0.0f, 0.0f, -0.01f});
    tile->oneTimeOfferObject = oneTime;
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// Sells one slot's parts; the bubble is fitted around the content when shown.
void BuildDailyBlueprintsPopup(engine::GameObject& root) {
    AddMenu(root, 0.2f, 0.2f);
    CaseInputBlocker(root);
    auto* popup = root.AddComponent<zorvik::DailyBlueprintsPopup>();
    // What the bubble has to frame goes under Content. The bubble and the dismiss button hang from
    // the root instead, which keeps them out of the transform that is measured.
    engine::GameObject* content = Child(root, "Content");

    // Without a copy of the element the popup is still built, and weaponDisplay is simply left
    // unset.
    if (engine::GameObject* element = engine::Instantiate(engine::Templates::Get(kCarouselElement), content->GetTransform())) {
        element->GetTransform()->SetLocalPosition({-1.6f, 0.3f, -0.1f});
        popup->weaponDisplay = element->GetComponent<zorvik::InventoryItemCarouselElement>();
    }
    popup->weaponTitle = MenuLabel(*content, "WeaponTitle", kText, {1.4f, 1.5f, -0.02f});
    popup->partsCounter = MenuLabel(*content, "PartsCounter", kText, {1.4f, 0.9f, -0.02f});
    popup->partsBar = PartsBar(*content, {1.4f, 0.4f, -0.02f});

    // The two buttons are 2.0 wide, so this one spans -0.7 to 1.3 and the other 1.5 to 3.5. That
    // leaves a gap of 0.2 centred on x 1.4, the column of the title, counter and bar.
    engine::GameObject* one = Child(*content, "BuyOneButton", {0.3f, -0.6f, -0.02f});
    CaseTappable(*one, {2.0f, 0.8f, 0.2f}, popup, "DailyBlueprintsPopup", "TryBuyOne");
    CaseQuad(*one, "Backing", {0.0f, 0.0f, 0.02f}, "CasePopupButton")->GetTransform()->SetLocalScale({2.0f, 0.8f, 1.0f});
    popup->buyOneText = MenuLabel(*one, "Label", kSmallText, {0.0f, 0.15f, -0.02f});
    popup->buyOnePrice = MenuLabel(*one, "Price", kSmallText, {0.0f, -0.15f, -0.02f});
    engine::GameObject* all = Child(*content, "BuyAllButton", {2.5f, -0.6f, -0.02f});
    CaseTappable(*all, {2.0f, 0.8f, 0.2f}, popup, "DailyBlueprintsPopup", "TryBuyAll");
    CaseQuad(*all, "Backing", {0.0f, 0.0f, 0.02f}, "CasePopupButton")->GetTransform()->SetLocalScale({2.0f, 0.8f, 1.0f});
    popup->buyAllText = MenuLabel(*all, "Label", kSmallText, {0.0f, 0.15f, -0.02f});
    popup->buyAllPrice = MenuLabel(*all, "Price", kSmallText, {0.0f, -0.15f, -0.02f});

    engine::GameObject* bubble = Child(root, "Background", {0.0f, 0.0f, 0.05f});
    bubble->AddComponent<engine::MeshFilter>();
    bubble->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("DailyBlueprintsBubble"));
    auto* background = bubble->AddComponent<zorvik::StretchyBubbleBackground>();
    background->content = content->GetTransform();
    background->padding = {0.4f, 0.4f, 0.0f};
    // Looping over the addresses writes straight into the component's own fields, so the four caps
    // keep one common size.
    for (float* cap : {&background->topCapHeight, &background->bottomCapHeight, &background->leftCapWidth,
                       &background->rightCapWidth})
        *cap = 0.25f;
    popup->background = background;

    engine::GameObject* close = Child(root, "DismissButton");
    CaseTappable(*close, {0.8f, 0.8f, 0.2f}, popup, "DailyBlueprintsPopup", "Dismiss");
    CaseQuad(*close, "Icon", {0.0f, 0.0f, 0.02f}, "CasePopupClose")->GetTransform()->SetLocalScale({0.7f, 0.7f, 1.0f});
    popup->dismissButton = close;
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

const engine::Statics::Registration registration{"Content.StoreTileTemplates", [] {
    // The flag lives as long as the program, so a second run of this callback returns before
    // registering anything again.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register(kDailyTile, BuildDailyBlueprintTile);
    engine::Templates::Register(kOfferTile, BuildWeaponOfferTile);
    engine::Templates::Register(zorvik::DailyBlueprintsPopup::popupName, BuildDailyBlueprintsPopup);
}, -100};

}  // namespace

// Returns null when the template is not registered or the copy fails, so callers must check. For
// slot 2 the copy is named "DailyBlueprint2" and placed relative to the parent.
zorvik::DailyBlueprintItem* AddDailyBlueprintTile(engine::GameObject& parent, const int slot, const engine::Vector3& at) {
    const engine::GameObject* tileTemplate = engine::Templates::Get(kDailyTile);
    if (!tileTemplate) return nullptr;
    engine::GameObject* go = engine::Instantiate(tileTemplate, parent.GetTransform());
    if (!go) return nullptr;
    go->SetName("DailyBlueprint" + std::to_string(slot));
    go->GetTransform()->SetLocalPosition(at);
    auto* tile = go->GetComponent<zorvik::DailyBlueprintItem>();
    // Stored before the check below, so that SetDailyItem works with the right slot and an
    // inactive copy already holds its number when it wakes.
    tile->dailyItemId = slot;
    // A copy made in a live scene bound itself to slot 0 as it woke.
    if (tile->IsActiveAndEnabled()) tile->SetDailyItem();
    return tile;
}

}  // namespace content
