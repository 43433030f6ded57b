// "StoreMenu": the store popup, one scrolling list of sections (the live offers, the daily
// blueprints, the gem, coin and energy packs, the account restore) with a close button. Each
// section is a named object built by a function of its own; the tiles of a section go under its
// "Tiles" object. Also the store button with its badge and the currency shortcuts the menus carry.
#include <string>
#include <vector>

#include "content/GiftBuilders.h"
#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "content/StoreTiles.h"
#include "core/runtime/Invoker.h"
#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "debug/DebugSoakTestButton.h"
#include "economy/DailyStoreTimeDisplay.h"
#include "economy/IAPStoreItem.h"
#include "economy/InAppPurchaseButton.h"
#include "economy/LimitedOffersPanel.h"
#include "economy/StoreBadge.h"
#include "economy/StoreMenu.h"
#include "economy/StoreSection.h"
#include "economy/VirtualCurrencyPurchase.h"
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
#include "ui/input/UIDragScroll.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/menus/TZUIHelpers.h"
#include "ui/menus/UIMenu.h"
#include "ui/widgets/ScrollingMenu.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace {

using content::Child;
using zorvik::Constants;
using zorvik::StoreSection;

constexpr float kHeadingSize = 0.5f;
constexpr float kTextSize = 0.35f;
// Every section is as wide as the list and this tall; its heading sits at its top.
constexpr float kSectionWidth = 10.0f;
constexpr float kSectionHeight = 3.2f;
constexpr float kHeadingY = 1.2f;
constexpr float kTilesY = -0.3f;
constexpr float kTileSpacing = 2.4f;
constexpr float kHeadingWrapWidth = 400.0f;  // in text units: about 7 world units at kTextSize

void SetLayerInChildren(engine::GameObject& root, int layer) {
    root.SetLayer(layer);
    engine::Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) SetLayerInChildren(*transform->GetChild(i)->GetGameObject(), layer);
}

engine::RichText* LocalisedLabel(engine::GameObject& parent, const std::string& name, float size,
                                 const engine::Vector3& at, const char* key) {
    engine::RichText* text = content::MenuLabel(parent, name, size, at);
    if (key) text->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
    return text;
}

// A flat quad behind a tile or a badge, so that it has a look and a size.
void Backdrop(engine::GameObject& parent, const std::string& name, const engine::Vector3& at, float w, float h) {
    engine::GameObject* go = Child(parent, name, at);
    auto* mesh = content::Shared<engine::Mesh>("StoreQuad", [] {
        auto* made = engine::World::CreateAsset<engine::Mesh>("StoreQuad");
        made->SetVertices({{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}});
        made->SetUV({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
        made->SetTriangles({0, 2, 1, 2, 3, 1});
        return made;
    });
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        content::Shared<engine::Material>("StoreTileBackground", [] {
            return engine::World::CreateAsset<engine::Material>("StoreTileBackground");
        }));
    go->GetTransform()->SetLocalScale({w, h, 1.0f});
}

// A touch button calling `method` of `component` on `target`; a parameter when given.
zorvik::UIElement* Button(engine::GameObject& go, const engine::Vector3& size, engine::Component* target,
                          const char* component, const char* method,
                          const std::vector<zorvik::Invoker::Parameter>& parameters = {}) {
    go.AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* element = go.AddComponent<zorvik::UIElement>();
    zorvik::Invoker::Listener listener;
    listener.listener = target->GetGameObject();
    listener.subListener = target;
    listener.subListenerTypeName = component;
    listener.methodName = listener.methodNameSimple = method;
    if (!parameters.empty()) listener.parameters(parameters);
    go.AddComponent<zorvik::UIButton>()->onTappedEvent.listeners.push_back(listener);
    return element;
}

void SoakTarget(engine::GameObject& go, float chance) {
    go.AddComponent<zorvik::DebugSoakTestButton>()->clickChance = chance;
}

// A section of the list: a named object sized for the layout, with its heading.
zorvik::ScrollingMenuElement* Section(engine::GameObject& sections, const std::string& name, const char* headingKey) {
    engine::GameObject* go = Child(sections, name);
    auto* element = go->AddComponent<zorvik::ScrollingMenuElement>();
    element->padding = {kSectionWidth, kSectionHeight, 0.0f};
    if (headingKey) {
        engine::RichText* heading = LocalisedLabel(*go, "Heading", kTextSize, {0.0f, kHeadingY, -0.02f}, headingKey);
        heading->SetWordWrapping(true);
        heading->SetWrapWidth(kHeadingWrapWidth);
    }
    return element;
}

// Where a section's tiles go: a named row under its heading.
engine::GameObject& Tiles(zorvik::ScrollingMenuElement& section) {
    return *Child(*section.GetGameObject(), "Tiles", {0.0f, kTilesY, 0.0f});
}

// A pack tile bound to its product by id: amount, price on its button, icon and callout.
void PackTile(engine::GameObject& tiles, const std::string& productId, float x, bool soakTarget) {
    engine::GameObject* go = Child(tiles, "Tile_" + productId, {x, 0.0f, 0.0f});
    auto* tile = go->AddComponent<zorvik::IAPStoreItem>();
    tile->storeItemId = productId;
    Backdrop(*go, "Background", {0.0f, 0.0f, 0.05f}, 2.2f, 2.0f);
    tile->iconParent = Child(*go, "IconParent", {0.0f, 0.5f, -0.05f})->GetTransform();
    tile->description = content::MenuLabel(*go, "Description", kTextSize, {0.0f, -0.2f, -0.02f});
    engine::GameObject* button = Child(*go, "BuyButton", {0.0f, -0.7f, -0.02f});
    tile->price = content::MenuLabel(*button, "Price", kTextSize, {0.0f, 0.0f, -0.01f});
    Button(*button, {2.0f, 0.5f, 0.2f}, tile, "IAPStoreItem", "OnClick");
    tile->button = button->GetComponent<zorvik::UIButton>();
    // The soak takes the free packs now and then; it never spends gems.
    if (soakTarget) SoakTarget(*button, 0.4f);
    engine::GameObject* callout = Child(*go, "Callout", {0.8f, 0.9f, -0.03f});
    tile->calloutText = content::MenuLabel(*callout, "CalloutText", kTextSize * 0.8f, {});
    callout->SetActive(false);
    tile->callout = callout;
}

// One tile per pack of the currency, in the order the packs are made.
void AddPackTiles(zorvik::ScrollingMenuElement& section, zorvik::StatID currency) {
    std::vector<const zorvik::VirtualCurrencyPurchase*> packs;
    if (const engine::GameObject* all = engine::Templates::Get("CurrencyPacks"))
        for (int i = 0; i < all->GetTransform()->GetChildCount(); ++i)
            if (const auto* pack = all->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<zorvik::VirtualCurrencyPurchase>())
                if (pack->currencyId == currency && pack->includeInOfferPopup) packs.push_back(pack);
    engine::GameObject& tiles = Tiles(section);
    float x = -kTileSpacing * static_cast<float>(packs.size() - 1) * 0.5f;
    for (const zorvik::VirtualCurrencyPurchase* pack : packs) {
        PackTile(tiles, pack->GetGameObject()->GetName(), x, pack->isAdReward);
        x += kTileSpacing;
    }
}

void BuildSpecialOffersSection(zorvik::StoreMenu& store, engine::GameObject& sections) {
    zorvik::ScrollingMenuElement* section = Section(sections, "SpecialOffersSection", "ID_STORE_SPECIAL_OFFERS");
    store.specialOffersElement = section;
    // Shown only while the list holds it.
    section->GetGameObject()->SetActive(false);
    // The panel lays the live offers' tiles out in its row; it hides itself without one.
    engine::GameObject& tiles = Tiles(*section);
    auto* panel = tiles.AddComponent<zorvik::SpecialOffersPanel>();
    panel->offerLocationCenter = tiles.GetTransform();
    store.specialOffersPanel = panel;
}

void BuildDailyBlueprintsSection(zorvik::StoreMenu& store, engine::GameObject& sections) {
    zorvik::ScrollingMenuElement* section = Section(sections, "DailyBlueprintsSection", "ID_STORE_DAILYITEMS");
    store.blueprintsElement = section;
    engine::GameObject* countdown = Child(*section->GetGameObject(), "DailyStoreTimer", {3.4f, kHeadingY, -0.02f});
    countdown->AddComponent<zorvik::DailyStoreTimeDisplay>()->timer =
        content::MenuLabel(*countdown, "TimerText", kTextSize, {});
    engine::GameObject& tiles = Tiles(*section);
    for (int slot = 0; slot < 3; ++slot)
        content::AddDailyBlueprintTile(tiles, slot, {kTileSpacing * static_cast<float>(slot - 1), 0.0f, 0.0f});
}

void BuildGemsSection(zorvik::StoreMenu& store, engine::GameObject& sections) {
    zorvik::ScrollingMenuElement* section = Section(sections, "GemsSection", "ID_STORE_HELP_GEMS");
    store.gemsElement = section;
    AddPackTiles(*section, zorvik::StatID::CurrencyGems);
}

void BuildCoinsSection(zorvik::StoreMenu& store, engine::GameObject& sections) {
    zorvik::ScrollingMenuElement* section = Section(sections, "CoinsSection", "ID_STORE_HELP_COINS");
    store.coinsElement = section;
    AddPackTiles(*section, zorvik::StatID::CurrencyCoins);
}

void BuildEnergySection(zorvik::StoreMenu& store, engine::GameObject& sections) {
    zorvik::ScrollingMenuElement* section = Section(sections, "EnergySection", "ID_STORE_HELP_ENERGY");
    store.energyElement = section;
    AddPackTiles(*section, zorvik::StatID::CurrencyEnergy);
}

// The account screen, where a player signs in to bring back a saved game.
void BuildRestoreAccountSection(zorvik::StoreMenu& store, engine::GameObject& sections, zorvik::TZUIHelpers& helpers) {
    zorvik::ScrollingMenuElement* section = Section(sections, "RestoreAccountSection", nullptr);
    section->padding = {kSectionWidth, 1.4f, 0.0f};
    store.restoreAccountButton = section;
    engine::GameObject* button = Child(*section->GetGameObject(), "RestoreButton", {0.0f, 0.0f, -0.02f});
    LocalisedLabel(*button, "Label", kTextSize, {0.0f, 0.0f, -0.01f}, "ID_ACCOUNT_SETTINGS");
    Button(*button, {3.0f, 0.8f, 0.2f}, &helpers, "TZUIHelpers", "DisplayAccountSettingsMenu");
}

// Above the list: the heading, and a quick video for energy (a product bound by id).
void BuildHeader(engine::GameObject& root) {
    engine::GameObject* header = Child(root, "Header", {0.0f, 3.9f, 0.0f});
    LocalisedLabel(*header, "Heading", kHeadingSize, {-3.0f, 0.0f, -0.02f}, "ID_STORE_HEADING");
    content::AddRewardDoublerDisplay(*header, {-3.0f, -0.55f, -0.02f});
    engine::GameObject* quick = Child(*header, "FreeEnergyButton", {1.6f, 0.0f, -0.02f});
    auto* buy = quick->AddComponent<zorvik::InAppPurchaseButton>();
    buy->iapId = "energyAdView";
    buy->buttonText = content::MenuLabel(*quick, "Price", kTextSize, {0.0f, 0.0f, -0.01f});
    Button(*quick, {2.0f, 0.6f, 0.2f}, buy, "InAppPurchaseButton", "OnClick");
    SoakTarget(*quick, 0.1f);
}

void BuildStoreMenu(engine::GameObject& root) {
    content::AddMenu(root, 0.2f, 0.2f);
    auto* store = root.AddComponent<zorvik::StoreMenu>();
    auto* helpers = root.AddComponent<zorvik::TZUIHelpers>();
    BuildHeader(root);

    // The list: dragged anywhere on its backing, its sections stacked from the top down.
    engine::GameObject* list = Child(root, "List", {0.0f, 2.8f, 0.0f});
    engine::GameObject* sections = Child(*list, "Sections");
    auto* scroller = list->AddComponent<zorvik::UIDragScroll>();
    scroller->contents = sections->GetTransform();
    auto* menu = list->AddComponent<zorvik::ScrollingMenu>();
    menu->dragScroll = scroller;
    menu->maxWidth = kSectionWidth;
    list->AddComponent<engine::BoxCollider>()->SetSize({kSectionWidth, 7.0f, 0.1f});
    list->GetComponent<engine::BoxCollider>()->SetCenter({0.0f, -3.2f, 0.3f});
    list->AddComponent<zorvik::UIElement>();
    store->scroller = scroller;
    store->scrollingMenu = menu;

    BuildSpecialOffersSection(*store, *sections);
    BuildDailyBlueprintsSection(*store, *sections);
    BuildGemsSection(*store, *sections);
    BuildCoinsSection(*store, *sections);
    BuildEnergySection(*store, *sections);
    BuildRestoreAccountSection(*store, *sections, *helpers);

    engine::GameObject* close = Child(root, "CloseButton", {5.0f, 3.9f, -0.05f});
    content::MenuLabel(*close, "Label", kHeadingSize, {0.0f, 0.0f, -0.01f})->SetText("X");
    Button(*close, {0.8f, 0.8f, 0.2f}, store, "StoreMenu", "Dismiss");
    SoakTarget(*close, 1.0f);
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

zorvik::Invoker::Parameter SectionParameter(StoreSection section) {
    zorvik::Invoker::Parameter parameter;
    parameter.SetEnumParameter(section);
    return parameter;
}

// A small counter badge at the button's corner, hidden until its badge component shows it.
engine::GameObject* Badge(engine::GameObject& button, const char* name, const engine::Vector3& at,
                          engine::Ref<engine::RichText>& counter) {
    engine::GameObject* badge = Child(button, name, at);
    Backdrop(*badge, "Background", {0.0f, 0.0f, 0.01f}, 0.5f, 0.5f);
    counter = content::MenuLabel(*badge, "Counter", kTextSize, {0.0f, 0.0f, -0.01f});
    badge->SetActive(false);
    return badge;
}

}  // namespace

// The store button: opens the store at its live offers (or the daily blueprints), with the badge
// of what is new there. The soak visits the store now and then.
void content::AddStoreButton(engine::GameObject& menu, const engine::Vector3& at, const float soakChance) {
    auto* helpers = menu.GetComponent<zorvik::TZUIHelpers>();
    if (!helpers) helpers = menu.AddComponent<zorvik::TZUIHelpers>();
    engine::GameObject* button = Child(menu, "StoreButton", at);
    LocalisedLabel(*button, "Label", kTextSize, {0.0f, 0.0f, -0.01f}, "ID_STORE_HEADING");
    Button(*button, {2.0f, 0.8f, 0.2f}, helpers, "TZUIHelpers", "ShowStoreFocused",
           {SectionParameter(StoreSection::SpecialOffers)});
    auto* badge = button->AddComponent<zorvik::StoreBadge>();
    badge->activation = Badge(*button, "DailyBadge", {0.9f, 0.35f, -0.02f}, badge->counter);
    badge->specialActivation = Badge(*button, "OfferBadge", {0.9f, 0.35f, -0.02f}, badge->specialCounter);
    SoakTarget(*button, soakChance);
    SetLayerInChildren(*button, engine::Layers::NameToLayer(Constants::Layers::UI));
}

// The currency shortcuts: in the armoury each opens the store at its section, elsewhere the
// currency's packs.
void content::AddCurrencyShortcuts(engine::GameObject& menu, const engine::Vector3& at) {
    auto* helpers = menu.GetComponent<zorvik::TZUIHelpers>();
    if (!helpers) helpers = menu.AddComponent<zorvik::TZUIHelpers>();
    struct Shortcut {
        const char* name;
        const char* key;
        StoreSection section;
    };
    constexpr Shortcut shortcuts[] = {{"GemsShortcut", "ID_ICON_CURRENCYGEMS", StoreSection::Gems},
                                      {"CoinsShortcut", "ID_ICON_CURRENCYCOINS", StoreSection::Coins},
                                      {"EnergyShortcut", "ID_ICON_CURRENCYENERGY", StoreSection::Energy}};
    engine::GameObject* row = Child(menu, "CurrencyShortcuts", at);
    float x = -2.2f;
    for (const Shortcut& shortcut : shortcuts) {
        engine::GameObject* button = Child(*row, shortcut.name, {x, 0.0f, 0.0f});
        LocalisedLabel(*button, "Label", kTextSize, {0.0f, 0.0f, -0.01f}, shortcut.key);
        Button(*button, {2.0f, 0.6f, 0.2f}, helpers, "TZUIHelpers", "ShowStoreFocused", {SectionParameter(shortcut.section)});
        SoakTarget(*button, 0.05f);
        x += 2.2f;
    }
    SetLayerInChildren(*row, engine::Layers::NameToLayer(Constants::Layers::UI));
}

namespace {

const engine::Statics::Registration templates{"Content.StoreTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register(Constants::Popups::StorePopup, BuildStoreMenu);
}, -100};

}  // namespace
