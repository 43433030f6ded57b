// The reward doubler's content: its durable product, sold for gems, the upsell popup that offers
// it or a video for the run, and the display of its state beside whatever sells it.
#include <string>

#include "content/GiftBuilders.h"
#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/runtime/Invoker.h"
#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "economy/InAppPurchase.h"
#include "economy/RewardDoublerActivatedDisplay.h"
#include "economy/RewardDoublerPurchase.h"
#include "economy/RewardDoublerUpsellPopup.h"
#include "economy/ShopItem.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace {

using content::Child;
using zorvik::Constants;

// Registers two templates by name, the doubler's icon and its upsell popup, and gives other
// content code two functions that attach the product and the state display to objects it already
// has. The popup builder and the product builder both fetch the icon through its template name, so
// the tile and the popup share one look. Small helpers put together the pieces: localised labels,
// tappable boxes and a walk that sets the layer. Tappable boxes reach the popup through method
// names held as text, and visible words come from string ids, so renaming either elsewhere must be
// matched here.
constexpr const char* kIconTemplate = "RewardDoublerIcon";
constexpr int kGemPrice = 250;
constexpr float kHeadingSize = 0.5f;
constexpr float kTextSize = 0.4f;

// Places a menu label, then adds the component that carries the string id, so no wording is
// written in this code. The label is returned because callers go on to set its wrapping or take
// its game object.
engine::RichText* Text(engine::GameObject& parent, const std::string& name, const char* key, float size,
                       const engine::Vector3& at) {
    engine::RichText* text = content::MenuLabel(parent, name, size, at);
    text->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
    return text;
}

// A tap on the box calls `method` of the popup by name.
engine::GameObject* Tap(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                        const engine::Vector3& size, zorvik::RewardDoublerUpsellPopup* popup, const char* method) {
    engine::GameObject* go = Child(parent, name, at);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    go->AddComponent<zorvik::UIElement>();
    zorvik::Invoker::Listener listener;
    // The listener holds the popup's object, the component itself, its type name and the method
    // name. Type and method are plain text that the compiler can't check, so a rename in the popup
    // class has to be repeated here and in the calls to this helper.
    listener.listener = popup->GetGameObject();
    listener.subListener = popup;
    listener.subListenerTypeName = "RewardDoublerUpsellPopup";
    listener.methodName = listener.methodNameSimple = method;
    go->AddComponent<zorvik::UIButton>()->onTappedEvent.listeners.push_back(listener);
    return go;
}

// Sets the object first, then recurses into its children to any depth. It reaches just the
// children that exist at the time of the call; one added later keeps its own layer.
void SetLayerInChildren(engine::GameObject& root, int layer) {
    root.SetLayer(layer);
    engine::Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) SetLayerInChildren(*transform->GetChild(i)->GetGameObject(), layer);
}

// A flat square with the doubler's look: what its shop tiles and the popup show.
void BuildIcon(engine::GameObject& root) {
    auto* mesh = engine::World::CreateAsset<engine::Mesh>("RewardDoublerIconMesh");
    // The corners run bottom left, bottom right, top left, top right, giving a square 0.8 wide
    // centred on the origin. The texture coordinates below follow the same order, so the two lists
    // must be changed together.
    mesh->SetVertices({{-0.4f, -0.4f, 0.0f}, {0.4f, -0.4f, 0.0f}, {-0.4f, 0.4f, 0.0f}, {0.4f, 0.4f, 0.0f}});
    mesh->SetUV({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
    // Two triangles share the edge between corners 1 and 2. With x to the right and y up, both
    // 0-2-1 and 2-3-1 run clockwise, so they face the same way; reversing one would turn half of
    // the square away.
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>(kIconTemplate));
}

// The popup component is added early because the tappable boxes need a pointer to it. What the
// bubble should enclose goes under "Content"; the background and the dismiss button hang from the
// root instead.
void BuildUpsellPopup(engine::GameObject& root) {
    content::AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::RewardDoublerUpsellPopup>();
    engine::GameObject* body = Child(root, "Content");
    Text(*body, "Heading", "ID_DOUBLE_REWARD", kHeadingSize, {0.0f, 1.8f, -0.02f});
    engine::RichText* info = Text(*body, "Info", "ID_TUTORIAL_REWARD_DOUBLER_01", kTextSize, {0.0f, 1.0f, -0.02f});
    info->SetWordWrapping(true);
    info->SetWrapWidth(300.0f);
    // An empty holder for the icon; the icon itself is not built here, and the popup receives its
    // default one as a template further down.
    popup->iapIconParent = Child(*body, "IconParent", {0.0f, 0.0f, -0.02f})->GetTransform();
    // The two buttons are 2.6 wide and centred at -1.5 and 1.5, so they cover -2.8 to -0.2 and 0.2
    // to 2.8. The gap of 0.4 keeps a tap from hitting both; widen them past 3.0 and they overlap.
    engine::GameObject* buy = Tap(*body, "PurchaseButton", {-1.5f, -1.0f, 0.0f}, {2.6f, 0.9f, 0.2f}, popup, "InitiatePurcahse");
    Text(*buy, "Label", "ID_BUY", kTextSize, {0.0f, 0.0f, -0.01f});
    engine::GameObject* watch = Tap(*body, "WatchButton", {1.5f, -1.0f, 0.0f}, {2.6f, 0.9f, 0.2f}, popup, "InitiateAdWatch");
    Text(*watch, "Label", "ID_WATCH_AD", kTextSize, {0.0f, 0.0f, -0.01f});

    // The background is a sibling of the content, not a child, so the bubble is not part of the
    // object it takes as its content.
    engine::GameObject* back = Child(root, "Background", {0.0f, 0.0f, 0.05f});
    back->AddComponent<engine::MeshFilter>();
    back->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("RewardDoublerUpsellBubble"));
    auto* bubble = back->AddComponent<zorvik::StretchyBubbleBackground>();
    bubble->content = body->GetTransform();
    bubble->padding = {0.4f, 0.4f, 0.0f};
    // Walks over pointers to the four members so that all the caps get the same size.
    for (float* cap : {&bubble->topCapHeight, &bubble->bottomCapHeight, &bubble->leftCapWidth, &bubble->rightCapWidth})
        *cap = 0.25f;
    popup->background = bubble;
    popup->dismissButton = Tap(root, "DismissButton", {}, {0.8f, 0.8f, 0.2f}, popup, "Dismiss");
    popup->defaultIAPIcon = engine::Templates::Get(kIconTemplate);
    // This has to stay last: the layer is applied to the children present now, so anything
    // attached after it would be left off the popup layer.
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

const engine::Statics::Registration templates{"Content.RewardDoublerTemplates", [] {
    // The flag is a static local, so it outlives the call: a second run of this initialiser
    // returns early instead of registering the names again.
    static bool done = false;
    if (done) return;
    done = true;
    // The icon goes first, so its name is already in the table whenever the popup's builder looks
    // it up.
    engine::Templates::Register(kIconTemplate, BuildIcon);
    engine::Templates::Register(Constants::Popups::RewardDoublerUpsellPopup, BuildUpsellPopup);
}, -100};

}  // namespace

// Adds one child that is the purchase, its effect and its shop entry together. The popup's own
// product id serves as both object name and purchase id, so the popup and the shop refer to the
// same product.
void content::AddRewardDoublerProduct(engine::GameObject& products) {
    engine::GameObject* go = Child(products, zorvik::RewardDoublerUpsellPopup::productId);
    auto* product = go->AddComponent<zorvik::InAppPurchase>();
    product->id = zorvik::RewardDoublerUpsellPopup::productId;
    product->productType = zorvik::InAppPurchase::ProductType::NonConsumable;
    // These three belong together: the currency type selects virtual currency, the id says that
    // gems pay, and the price is the amount, 250.
    product->currencyType = zorvik::CurrencyType::VirtualCurrency;
    product->virtualCurrencyId = zorvik::StatID::CurrencyGems;
    product->virtualCurrencyPrice = kGemPrice;
    go->AddComponent<zorvik::RewardDoublerPurchase>();
    auto* shopItem = go->AddComponent<zorvik::ShopItem>();
    shopItem->categories = {zorvik::ShopItem::ShopItemCategory::Unlocks};
    shopItem->iconTemplate = engine::Templates::Get(kIconTemplate);
    shopItem->contentText = engine::World::CreateAsset<engine::Material>("RewardDoublerContentText");
    shopItem->priceText = engine::World::CreateAsset<engine::Material>("RewardDoublerPriceText");
    shopItem->backgroundMaterial = engine::World::CreateAsset<engine::Material>("RewardDoublerBackground");
}

// Builds both state labels at the same spot and hands their objects to the display component.
// Neither is switched off here, so choosing between them is left to that component.
zorvik::RewardDoublerActivatedDisplay* content::AddRewardDoublerDisplay(engine::GameObject& parent,
                                                                       const engine::Vector3& at) {
    engine::GameObject* go = Child(parent, "RewardDoublerDisplay", at);
    auto* display = go->AddComponent<zorvik::RewardDoublerActivatedDisplay>();
    display->notActive = Text(*go, "NotActive", "ID_DOUBLE_REWARD", kTextSize, {})->GetGameObject();
    display->active = Text(*go, "Active", "ID_REWARDS_DOUBLED", kTextSize, {})->GetGameObject();
    return display;
}
