// The weapon details popup with its 3D display, stat and attribute rows, parts bar and buttons; the
// stand-alone assembly and upgrade display; and the upgrade badge on the way back to the armoury.
#include <string>
#include <utility>
#include <vector>

#include "audiofx/SoundEffectDefinition.h"
#include "content/CaseContent.h"
#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/save/Constants.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "debug/DebugSoakTestButton.h"
#include "ui/input/UIElement.h"
#include "items/InventoryItemBar.h"
#include "items/WeaponUIMount.h"
#include "items/WeaponItemPopup.h"
#include "items/WeaponUpgradePopup.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/menus/UIMenu.h"

namespace content {


namespace {

using zorvik::Constants;
using zorvik::SoundEffectDefinition;

// Builds menu objects in code and registers them as two popup templates on the first reset,
// together with the sounds they load. The details popup puts the weapon display on a child object
// and keeps a pointer to it, while the stand-alone popup carries the same display on its own root.
// Pieces are stored in component fields as they are made, and each builder ends by moving its
// whole tree to a layer, so new children belong before that call. Taps are bound through type and
// method name strings, which have to follow a rename in the target class.
constexpr float kText = 0.35f;
constexpr float kSmallText = 0.25f;
constexpr float kUnlockSeconds = 1.2f;
constexpr float kUpgradeSeconds = 1.5f;

engine::Material* Material(const std::string& name) { return engine::World::CreateAsset<engine::Material>(name); }

// Attaches the string ID beside the label and writes no text itself. Use it for fixed wording;
// labels whose text the popup changes are made with MenuLabel and stored in one of its fields.
engine::RichText* Localised(engine::GameObject& parent, const std::string& name, const char* key, const engine::Vector3& at) {
    engine::RichText* label = MenuLabel(parent, name, kSmallText, at);
    label->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
    return label;
}

// A tappable button with a backing and a label; the soak taps it `chance` of the times it could.
engine::GameObject* Button(engine::GameObject& parent, const std::string& name, const engine::Vector3& at, engine::Component* target,
                           const char* type, const char* method, float chance, engine::Ref<engine::RichText>* label = nullptr) {
    engine::GameObject* go = Child(parent, name, at);
    zorvik::UIElement* element = CaseTappable(*go, {2.2f, 0.7f, 0.2f}, target, type, method);
    // The soak component is optional here: without one the button is built all the same and the
    // chance is dropped.
    if (auto* soak = element->GetGameObject()->GetComponent<zorvik::DebugSoakTestButton>()) soak->clickChance = chance;
    // Scaled to the same 2.2 by 0.7 as the tap box above, so that what the player sees and what
    // reacts to a tap agree; change both together. The backing lies at z 0.02 and the label at
    // -0.02, which keeps the text off the quad's plane.
    CaseQuad(*go, "Backing", {0.0f, 0.0f, 0.02f}, "CasePopupButton")->GetTransform()->SetLocalScale({2.2f, 0.7f, 1.0f});
    engine::RichText* text = MenuLabel(*go, "Label", kSmallText, {0.0f, 0.0f, -0.02f});
    // The function returns the button object, so a caller that wants to write the text later
    // passes a pointer to receive the label; null means that it is not needed.
    if (label) *label = text;
    return go;
}

// A help bubble template: shown as a copy where it is asked for, its text written then.
engine::GameObject* HelpBubble(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* bubble = Child(parent, name, {0.0f, 0.6f, -0.1f});
    CaseQuad(*bubble, "Backing", {0.0f, 0.0f, 0.02f}, "CasePopupBubble")->GetTransform()->SetLocalScale({3.2f, 0.8f, 1.0f});
    MenuLabel(*bubble, "Text", kSmallText, {0.0f, 0.0f, -0.02f});
    // The bubble stays in the tree as an inactive pattern, so nothing is seen until a copy is
    // asked for.
    bubble->SetActive(false);
    return bubble;
}

// A clip whose state bears its name, so that the display plays it by name.
engine::AnimationClip* DisplayClip(engine::AnimatorController& controller, const std::string& name, float length) {
    // The clip gets a length and no curves here. It is returned so that the caller can add events
    // to it or keep it in a display field.
    engine::AnimationClip* clip = engine::AnimationClip::Create(name, length);
    controller.AddState(name, clip);
    return clip;
}

// The assembled weapon and its blueprint on two mounts, driven by the unlock and upgrade clips.
void BuildWeaponDisplay(engine::GameObject& root) {
    auto* display = root.AddComponent<zorvik::WeaponUpgradePopup>();
    // The two mounts have the same size and place apart from 0.05 in z, so the weapon and its
    // blueprint overlap without sharing a plane.
    display->weapon = CaseIconMount(root, "WeaponMount", {0.0f, 0.0f, -0.3f}, {3.0f, 1.6f, 1.0f});
    display->blueprint = CaseIconMount(root, "BlueprintMount", {0.0f, 0.0f, -0.35f}, {3.0f, 1.6f, 1.0f});
    engine::AnimatorController* controller = engine::AnimatorController::Create("WeaponDisplayController");
    // The idle clip goes into no field of the display, so its state name is the only handle on it.
    DisplayClip(*controller, "WeaponDisplayIdle", 1.0f);
    engine::AnimationClip* unlock = DisplayClip(*controller, "WeaponDisplayUnlock", kUnlockSeconds);
    engine::AnimationEvent flash;
    // Derived from the clip length so that the two stay in step: 1.2 s * 0.8 puts the flash at
    // 0.96 s and leaves 0.24 s of the clip after it.
    flash.time = kUnlockSeconds * 0.8f;
    // The method is found through this string, so the compiler will not notice if it is renamed.
    flash.functionName = "ScreenFlash";
    unlock->AddEvent(flash);
    display->unlock = unlock;
    display->upgrade = DisplayClip(*controller, "WeaponDisplayUpgrade", kUpgradeSeconds);
    auto* animator = root.AddComponent<engine::Animator>();
    // Unscaled time keeps the unlock and upgrade clips running at normal speed while game time is
    // slowed or paused.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(controller);
    display->Animator = animator;
    display->screenFlash = engine::Templates::Get("Effects.CaseScreenFlash");
}

// Wires the icon and three labels, left to right, to the component on the row. No stat is chosen
// here, so all the rows come out alike and differ only in name and height.
void BuildStatRow(engine::GameObject& row) {
    auto* stat = row.AddComponent<zorvik::WeaponStatDisplay>();
    stat->iconRenderer = CaseQuad(row, "Icon", {-2.0f, 0.0f, -0.02f}, "WeaponStatIcon");
    stat->statName = MenuLabel(row, "StatName", kSmallText, {-0.8f, 0.0f, -0.02f});
    stat->value = MenuLabel(row, "Value", kSmallText, {0.8f, 0.0f, -0.02f});
    stat->upgradeValue = MenuLabel(row, "UpgradeValue", kSmallText, {1.8f, 0.0f, -0.02f});
}

// Builds the locked and the unlocked look into one row: both background materials are kept on the
// component, and the row starts with the unlocked one.
void BuildAttributeRow(engine::GameObject& row) {
    auto* attribute = row.AddComponent<zorvik::WeaponAttributeDisplay>();
    attribute->backgroundLocked = Material("WeaponAttributeLocked");
    attribute->backgroundUnlocked = Material("WeaponAttributeUnlocked");
    attribute->backgroundRenderer = CaseQuad(row, "Background", {0.0f, 0.0f, 0.02f}, "WeaponAttributeUnlocked");
    attribute->backgroundRenderer->GetTransform()->SetLocalScale({4.4f, 0.3f, 1.0f});
    attribute->iconRenderer = CaseQuad(row, "Icon", {-2.0f, 0.0f, -0.02f}, "WeaponAttributeIcon");
    attribute->statName = MenuLabel(row, "StatName", kSmallText, {0.0f, 0.0f, -0.02f});
    attribute->statName->SetColor({0.6f, 0.6f, 0.6f, 1.0f});
    // The tick and the lock share one position, so with both active one would be drawn over the
    // other.
    attribute->tickIcon = CaseQuad(row, "Tick", {2.0f, 0.0f, -0.02f}, "WeaponAttributeTick")->GetGameObject();
    attribute->lockIcon = CaseQuad(row, "Lock", {2.0f, 0.0f, -0.02f}, "WeaponAttributeLock")->GetGameObject();
    attribute->helpTipObject = HelpBubble(row, "HelpTip");
    // The soak reads the help now and then; the tap is harmless.
    CaseTappable(row, {4.4f, 0.3f, 0.2f}, attribute, "WeaponAttributeDisplay", "ShowHelpTip")
        ->GetGameObject()->GetComponent<zorvik::DebugSoakTestButton>()->clickChance = 0.05f;
}

// The menu comes first because the popup borrows its animator and closing animation. After that
// come the display, the left panel with level, parts and buttons, the right panel with the stat
// rows, and the close button.
void BuildWeaponItemPopup(engine::GameObject& root) {
    zorvik::UIMenu* menu = AddMenu(root, 0.2f, 0.3f);
    CaseInputBlocker(root);
    auto* popup = root.AddComponent<zorvik::WeaponItemPopup>();
    popup->menuAnimator = menu->animatorComponent;
    // Both lists are checked because front() on an empty one is undefined. If either is empty,
    // menuOff keeps its default.
    if (!menu->transitions.empty() && !menu->transitions.front().offAnimations.empty())
        popup->menuOff = menu->transitions.front().offAnimations.front();
    // Has the same position as the WeaponDisplay object below, so the display starts out exactly
    // on this anchor; move the two together.
    popup->panelAnchor = Child(root, "PanelAnchor", {-3.2f, 1.2f, -0.5f})->GetTransform();
    popup->centerAnchor = Child(root, "CenterAnchor", {0.0f, 0.4f, -0.5f})->GetTransform();
    // A child of the root and not of the left panel, so moving or hiding that panel leaves the
    // weapon where it is.
    engine::GameObject* display = Child(root, "WeaponDisplay", {-3.2f, 1.2f, -0.5f});
    BuildWeaponDisplay(*display);
    popup->weaponDisplay = display->GetComponent<zorvik::WeaponUpgradePopup>();

    engine::GameObject* left = Child(root, "LeftPanel", {-3.2f, -0.6f, 0.0f});
    popup->leftPanel = left;
    engine::MeshRenderer* banner = CaseQuad(*left, "TierBanner", {0.0f, 2.9f, 0.02f}, "WeaponTierBanner");
    banner->GetTransform()->SetLocalScale({4.0f, 0.5f, 1.0f});
    // This is the shared material, not the renderer: a change made through the field shows on
    // everything that uses the same material.
    popup->weaponTierBackground = banner->GetSharedMaterial();
    popup->teirIcon = CaseQuad(*left, "TierIcon", {-1.7f, 2.9f, -0.02f}, "TierIconStandard");
    popup->weaponTier = MenuLabel(*left, "Tier", kSmallText, {0.0f, 2.9f, -0.02f});
    popup->weaponTitle = MenuLabel(*left, "Title", kText, {0.0f, 3.5f, -0.02f});
    popup->weaponLevel = MenuLabel(*left, "Level", kSmallText, {-1.2f, 0.2f, -0.02f});
    popup->weaponLevelCount = MenuLabel(*left, "LevelCount", kText, {-0.3f, 0.2f, -0.02f});
    popup->weaponLevelTotal = MenuLabel(*left, "LevelTotal", kSmallText, {0.2f, 0.2f, -0.02f});
    popup->xpMultiplier = MenuLabel(*left, "XpMultiplier", kSmallText, {1.2f, 0.2f, -0.02f});
    // Same spot as the first multiplier label, 0.01 apart in z, so the two overlap instead of
    // standing side by side.
    popup->xpMultiplier2 = MenuLabel(*left, "XpMultiplier2", kSmallText, {1.2f, 0.2f, -0.03f});
    popup->xpMultiplierUpgrade = CaseQuad(*left, "XpMultiplierUpgrade", {1.7f, 0.2f, -0.02f}, "WeaponUpgradeArrow")->GetGameObject();
    // The bar is a copy of a template that has to be registered by the time this popup is built.
    // It is parented first, so the position set next is relative to the left panel.
    engine::GameObject* bar = engine::Instantiate(engine::Templates::Get("InventoryItemBar"), left->GetTransform());
    bar->GetTransform()->SetLocalPosition({0.0f, -0.4f, -0.02f});
    popup->partsBar = bar->GetComponent<zorvik::InventoryItemBar>();
    popup->blueprintsHelp = HelpBubble(*left, "BlueprintsHelp");

    popup->equip = Button(*left, "EquipButton", {-1.2f, -1.3f, -0.02f}, popup, "WeaponItemPopup", "EquipWeapon", 0.4f);
    // Finds the label by the child name that Button gives it, so the two strings have to match.
    popup->equip->GetTransform()->Find("Label")->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = "ID_EQUIP";
    // Takes the exact place of the equip button but has no tap target, so one can stand in for the
    // other without shifting the layout.
    engine::GameObject* equipOff = Child(*left, "EquipDisabled", {-1.2f, -1.3f, -0.02f});
    CaseQuad(*equipOff, "Backing", {0.0f, 0.0f, 0.02f}, "CasePopupButtonDisabled")->GetTransform()->SetLocalScale({2.2f, 0.7f, 1.0f});
    Localised(*equipOff, "Label", "ID_EQUIP", {0.0f, 0.0f, -0.02f});
    popup->equipDisabled = equipOff;
    // The label comes back through the last argument and gets no string ID, which leaves the popup
    // free to write it.
    popup->buyUpgrade = Button(*left, "UpgradeButton", {1.2f, -1.3f, -0.02f}, popup, "WeaponItemPopup", "TryUpgradeWeapon", 0.6f,
                               &popup->upgradeButtonText);
    // The extra labels are children of the button, so they move and hide along with it.
    popup->upgradeButtonText2 = MenuLabel(*popup->buyUpgrade, "Label2", kSmallText, {0.0f, 0.5f, -0.02f});
    popup->upgradePrice = MenuLabel(*popup->buyUpgrade, "Price", kSmallText, {0.0f, -0.25f, -0.02f});
    // The locked look explains what is missing when tapped.
    popup->lockedUpgrade = Button(*left, "LockedUpgradeButton", {1.2f, -1.3f, -0.02f}, popup, "WeaponItemPopup",
                                  "UpgradeWeaponHelpTip", 0.1f, &popup->lockedPrice);

    engine::GameObject* right = Child(root, "RightPanel", {2.6f, 0.0f, 0.0f});
    popup->rightPanel = right;
    // Rows go down from y 2.4 in steps of 0.45, so Stat4 lands at 2.4 - 1.8 = 0.6. That leaves 0.8
    // to the first attribute row at -0.2; a sixth stat would land at 0.15 and use up more than
    // half of it.
    for (int i = 0; i < 5; ++i) BuildStatRow(*Child(*right, "Stat" + std::to_string(i), {0.0f, 2.4f - 0.45f * static_cast<float>(i), 0.0f}));
    // Steps of 0.4 with backgrounds 0.3 high leave 0.1 between rows. The last one lands at -0.2 -
    // 2.4 = -2.6.
    for (int i = 0; i < 7; ++i)
        BuildAttributeRow(*Child(*right, "Attribute" + std::to_string(i), {0.0f, -0.2f - 0.4f * static_cast<float>(i), 0.0f}));
    popup->damageStatIcon = Material("WeaponStatDamage");
    popup->bulletsPerSecondIcon = Material("WeaponStatFireRate");
    popup->capacityIcon = Material("WeaponStatCapacity");
    popup->bulletSpeedIcon = Material("WeaponStatBulletSpeed");
    popup->chargeTimeIcon = Material("WeaponStatChargeTime");
    // These paths are the ones RegisterSounds fills, so a sound renamed there has to be renamed
    // here.
    popup->upgrade_VFX_sequence = engine::Resources::Load<SoundEffectDefinition>("SoundDefinitions/WeaponUpgradeSequence");
    popup->weapon_assemble = engine::Resources::Load<SoundEffectDefinition>("SoundDefinitions/WeaponAssemble");
    popup->tierDefinition = CaseTierLooks(root);

    // Built without Button because it needs an icon and no label. The tap box, at 0.8, is slightly
    // larger than the 0.7 icon.
    engine::GameObject* close = Child(root, "DismissButton", {5.6f, 3.4f, -0.02f});
    CaseTappable(*close, {0.8f, 0.8f, 0.2f}, popup, "WeaponItemPopup", "Dismiss");
    CaseQuad(*close, "Icon", {0.0f, 0.0f, 0.02f}, "CasePopupClose")->GetTransform()->SetLocalScale({0.7f, 0.7f, 1.0f});
    // Stays last: the walk covers the children present now, including the copied parts bar, and
    // one added afterwards would keep its own layer.
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

void BuildWeaponUpgradePopup(engine::GameObject& root) {
    AddMenu(root, 0.2f, 0.2f);
    CaseInputBlocker(root);
    // The popup is the display: with no anchor of its own it stays where the popup layer puts it.
    BuildWeaponDisplay(root);
    // Has to follow BuildWeaponDisplay, so that the two mounts it adds get the popup layer as
    // well.
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// Registers two factories per name. "WeaponAssemble" gives the 1.6 s clip
// "SoundClips/WeaponAssembleClip" and the definition "SoundDefinitions/WeaponAssemble", which
// loads that clip by its path.
void RegisterSounds() {
    const std::pair<const char*, float> sounds[] = {{"WeaponUpgradeSequence", 2.0f}, {"WeaponAssemble", 1.6f}};
    for (const auto& [name, length] : sounds) {
        const std::string clip = std::string(name) + "Clip";
        // Everything is captured by value because the factory outlives this pass of the loop.
        engine::Resources::Register("SoundClips", clip, [clip, length = length]() -> std::unique_ptr<engine::Object> {
            return std::make_unique<engine::AudioClip>(clip, length);
        });
        engine::Resources::Register("SoundDefinitions", name, [name = std::string(name), clip]() -> std::unique_ptr<engine::Object> {
            auto definition = std::make_unique<SoundEffectDefinition>(name);
            // Without the mixer the definition is still returned with its clip, only with no group
            // assigned here.
            if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"))
                definition->audioMixerGroup = mixer->FindGroup("UI");
            definition->clips.emplace_back(engine::Resources::Load<engine::AudioClip>("SoundClips/" + clip));
            return definition;
        });
    }
}

}  // namespace

// The count of affordable upgrades over a control; it gives way to `hint` when one is given.
void AddWeaponsUpgradeBadge(engine::GameObject& control, const engine::Vector3& at, engine::GameObject* hint) {
    engine::GameObject* go = Child(control, "WeaponsUpgradeBadge", at);
    // Kept inactive while it is put together, so that the badge wakes up with its counter,
    // activation object and hint already set.
    go->SetActive(false);
    auto* badge = go->AddComponent<zorvik::WeaponsUpgradeBadge>();
    // The visible part is a child of its own, so it can be switched off while the badge component
    // on the parent stays active.
    engine::GameObject* shown = Child(*go, "Badge");
    CaseQuad(*shown, "Backing", {0.0f, 0.0f, 0.02f}, "WeaponUpgradeBadge")->GetTransform()->SetLocalScale({0.45f, 0.45f, 1.0f});
    badge->counter = MenuLabel(*shown, "Counter", kSmallText, {0.0f, 0.0f, -0.02f});
    badge->activation = shown;
    badge->armouryObjectiveHint = hint;
    // Takes the layer of the control instead of the popup layer, so the badge is drawn along with
    // whatever it sits on.
    zorvik::SceneObjectExtensions::SetLayerRecursively(go, control.GetLayer());
    go->SetActive(true);
}

namespace {

// Registered at the first reset, once every static table of the game exists; the template and
// resource tables keep what is registered then across later resets.
const engine::Statics::Registration registration{"Content.WeaponPopupTemplates", [] {
    // The callback can run at more than one reset; the flag lets only the first run register
    // anything.
    static bool done = false;
    if (done) return;
    done = true;
    // The popup builders load these sounds by path, so registering them first means the paths
    // exist whenever a builder runs.
    RegisterSounds();
    engine::Templates::Register(zorvik::WeaponItemPopup::popupName, BuildWeaponItemPopup);
    engine::Templates::Register(zorvik::WeaponUpgradePopup::popupName, BuildWeaponUpgradePopup);
}, -100};

}  // namespace

}  // namespace content
