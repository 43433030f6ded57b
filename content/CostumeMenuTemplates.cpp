// The costume menu of the long-lived menu manager: a helmet panel and a kevlar panel, each browsing
// its items with a name, a position counter, a price that opens a small buy panel and an equip
// button; the menu's equip button with its disabled stand-in, and the way back. Also the armoury's
// button into it. The soak browses, goes back and now and then equips or opens the buy panel.
#include <string>

#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/runtime/Invoker.h"
#include "core/save/Constants.h"
#include "core/util/SceneObjectExtensions.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/ArmouryMenu.h"
#include "items/CostumeItemPanel.h"
#include "items/CostumeMenu.h"
#include "items/ItemSelectPanel.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/menus/UIMenu.h"

namespace content {

namespace {

using zorvik::Constants;
using zorvik::CostumeItemPanel;
using zorvik::CostumeItemType;

constexpr float kTitleSize = 0.5f;
constexpr float kTextSize = 0.4f;
const engine::Vector3 kButtonSize{2.6f, 0.9f, 0.2f};

// A button labelled with a fixed text.
engine::GameObject* ArrowButton(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                                const char* text, engine::Component* target, const std::string& componentName,
                                const std::string& method) {
    engine::RichText* label = MenuLabel(parent, name, kTitleSize, at);
    label->SetText(text);
    TapCalls(*label->GetGameObject(), {0.9f, 0.9f, 0.2f}, target, componentName, method);
    return label->GetGameObject();
}

engine::GameObject* Find(engine::GameObject& root, const std::string& path) {
    engine::Transform* found = root.GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

void Localise(engine::RichText* text, const char* key) {
    text->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
}

zorvik::DebugSoakTestButton* SoakTarget(engine::GameObject* go, const float chance) {
    auto* target = go->AddComponent<zorvik::DebugSoakTestButton>();
    target->clickChance = chance;
    return target;
}

// Opens on the price and closes at the next touch elsewhere; its content is the buy button.
void AddBuyPanel(engine::GameObject& price, CostumeItemPanel* panel, const std::string& prefix) {
    engine::GameObject* go = Child(price, "BuyPanel", {2.8f, 0.0f, -0.05f});
    engine::GameObject* content = Child(*go, "Content");
    MenuButton(*content, "BuyButton", {}, panel, "CostumeItemPanel", "BuyPressed", "ID_BUY");

    engine::AnimationClip* open = engine::AnimationClip::Create(prefix + "BuyPanelOpen", 0.1f);
    open->SetCurve({"Content", "GameObject", "active"}, [](float) { return 1.0f; });
    engine::AnimationClip* closed = engine::AnimationClip::Create(prefix + "BuyPanelClosed", 0.1f);
    closed->SetCurve({"Content", "GameObject", "active"}, [](float) { return 0.0f; });
    engine::AnimatorController* controller = engine::AnimatorController::Create(prefix + "BuyPanelController");
    controller->AddState(closed->GetName(), closed);
    controller->AddState(open->GetName(), open);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller);

    auto* select = go->AddComponent<zorvik::ItemSelectPanel>();
    select->Animator = animator;
    select->activateClip = open;
    select->deactivateClip = closed;
    TapCalls(price, kButtonSize, select, "ItemSelectPanel", "Activate");
}

CostumeItemPanel* AddPanel(engine::GameObject& root, const char* name, const CostumeItemType category,
                           const engine::Vector3& at) {
    engine::GameObject* go = Child(root, name, at);
    auto* panel = go->AddComponent<CostumeItemPanel>();
    panel->itemCategory = category;
    panel->unlockedTitle = MenuLabel(*go, "UnlockedTitle", kTextSize, {0.0f, 0.35f, 0.0f});
    panel->lockedTitle = MenuLabel(*go, "LockedTitle", kTextSize, {0.0f, 0.35f, -0.01f});
    panel->lockedTitle->GetGameObject()->SetActive(false);
    panel->counter = MenuLabel(*go, "Counter", kTextSize, {0.0f, -0.3f, 0.0f});
    engine::GameObject* lock = Child(*go, "Locked", {1.6f, 0.35f, 0.0f});
    lock->SetActive(false);
    panel->locked = lock;

    SoakTarget(ArrowButton(*go, "PreviousButton", {-2.2f, 0.0f, 0.0f}, "<", panel, "CostumeItemPanel", "PreviousItem"), 1.0f);
    SoakTarget(ArrowButton(*go, "NextButton", {2.2f, 0.0f, 0.0f}, ">", panel, "CostumeItemPanel", "NextItem"), 1.0f);

    panel->price = MenuLabel(*go, "Price", kTextSize, {0.0f, -1.0f, 0.0f});
    AddBuyPanel(*panel->price->GetGameObject(), panel, name);
    SoakTarget(panel->price->GetGameObject(), 0.1f);

    MenuButton(*go, "EquipButton", {0.0f, -1.0f, 0.0f}, panel, "CostumeItemPanel", "EquipItem", "ID_EQUIP");
    panel->equip = Find(*go, "EquipButton");
    panel->equip->SetActive(false);
    return panel;
}

void BuildCostumeMenu(engine::GameObject& root) {
    zorvik::UIMenu* menu = AddMenu(root, 0.25f, 0.25f);
    Localise(MenuLabel(root, "Title", kTitleSize, {0.0f, 3.6f, 0.0f}), "ID_MENU_TITLE_COSTUME");
    // Menus come up inactive, so the panels are found when the menu first wakes.
    auto* costume = root.AddComponent<zorvik::CostumeMenu>();
    costume->menu = menu;
    costume->panels.emplace_back(AddPanel(root, "HelmetPanel", CostumeItemType::Helmet, {-3.5f, 1.8f, 0.0f}));
    costume->panels.emplace_back(AddPanel(root, "KevlarPanel", CostumeItemType::Kevlar, {-3.5f, -1.0f, 0.0f}));

    MenuButton(root, "EquipAllButton", {3.5f, -3.4f, 0.0f}, costume, "CostumeMenu", "EquipItems", "ID_EQUIP");
    costume->equipButton = Find(root, "EquipAllButton");
    SoakTarget(costume->equipButton.Get(), 0.15f);
    // Shown in its place while some panel shows an item not owned: a label that takes no taps.
    engine::RichText* disabled = MenuLabel(root, "EquipAllButtonDisabled", kTextSize, {3.5f, -3.4f, 0.0f});
    Localise(disabled, "ID_EQUIP");
    disabled->GetGameObject()->SetActive(false);
    costume->equipButtonDisabled = disabled->GetGameObject();

    MenuButton(root, "BackButton", {-3.5f, -3.4f, 0.0f}, menu, "UIMenu", "PopTransitionMenu", "ID_BACK");
    SoakTarget(Find(root, "BackButton"), 0.5f);
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UI));
}

}  // namespace

// The armoury's way into the costume menu. The soak takes it on about a third of its visits, coming
// back at once, so the way on to the map stays the likelier tap.
void AddCostumeButton(engine::GameObject& root, const engine::Vector3& at) {
    auto* armoury = root.GetComponent<zorvik::ArmouryMenu>();
    if (!armoury) return;
    MenuButton(root, "CostumeButton", at, armoury, "ArmouryMenu", "ShowCostumeMenu", "ID_MENU_TITLE_COSTUME");
    engine::GameObject* button = Find(root, "CostumeButton");
    SoakTarget(button, 0.4f);
    zorvik::SceneObjectExtensions::SetLayerRecursively(button, engine::Layers::NameToLayer(Constants::Layers::UI));
}

namespace {

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration registration{"Content.CostumeMenuTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register(Constants::Menus::CostumeMenu, BuildCostumeMenu);
}, -100};

}  // namespace

}  // namespace content
