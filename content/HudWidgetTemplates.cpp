// The in-level HUD's widgets beside the score: the run's coin and gem counters, the action callout,
// the action button, the crosshair, the danger, vulnerable and safe markers and the time-bomb panel.
#include <string>

#include "audiofx/SoundEffectDefinition.h"
#include "core/save/Constants.h"
#include "core/runtime/Invoker.h"
#include "core/save/StatID.h"
#include "core/util/ProxyCurve.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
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
#include "screens/ActionButton.h"
#include "screens/ActionCallout.h"
#include "screens/Crosshair.h"
#include "screens/DangerIndicator.h"
#include "screens/SafeIndicator.h"
#include "screens/StatCounterScaleEffect.h"
#include "screens/StatCounterSoundEffect.h"
#include "screens/StatDisplay.h"
#include "screens/StatDisplayAnchor.h"
#include "screens/TimeBombTimer.h"
#include "screens/VulnerableIndicator.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/menus/UIMenu.h"
#include "ui/widgets/AnchorToObject.h"

namespace content {

namespace {

// Assembles the HUD widgets in code from small helpers that create child objects, flat panels and
// loaded sounds. AddHudWidgets gathers the counters, button, crosshair, markers and bomb timer
// under one HudWidgets object and finishes by putting that whole tree on the UI layer.
// BuildActionCallout fills an object handed to it and looks up the HUD menu templates it may show
// under. The larger widgets stay inactive while their components are added and wired, then are
// switched on last, so code that runs on activation finds its references.
engine::GameObject* Child(engine::GameObject& parent, const char* name, const engine::Vector3& at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    go->GetTransform()->SetLocalPosition(at);
    return go;
}

// Returns the renderer, not the object, so callers that add more components go through
// GetGameObject. The material takes its name from the panel: "Icon" gets "IconMaterial".
engine::MeshRenderer* Panel(engine::GameObject& parent, const char* name, const engine::Vector3& at = {}) {
    engine::GameObject* go = Child(parent, name, at);
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>(std::string(name) + "Material"));
    return renderer;
}

// Takes the bare name and adds the folder: "CounterTick" is loaded from
// "SoundDefinitions/CounterTick". Clip does the same under "SoundClips/".
zorvik::SoundEffectDefinition* UISound(const char* name) {
    return engine::Resources::Load<zorvik::SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

engine::AudioClip* Clip(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("SoundClips/") + name);
}

// Walks the tree depth first and overwrites the layer of each object it meets, inactive ones
// included. It reaches just the children that exist at the time of the call, so it has to run
// after the tree is built; a child added later keeps its own layer.
void SetLayerInChildren(engine::GameObject& root, int layer) {
    root.SetLayer(layer);
    engine::Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) SetLayerInChildren(*transform->GetChild(i)->GetGameObject(), layer);
}

// A run counter in the top corner: the number blends, pulses and ticks as it climbs, and its icon
// stays beside the number.
zorvik::StatDisplay* AddRunCounter(engine::GameObject& root, const char* name, zorvik::StatID stat,
                                   const engine::Vector3& at, engine::Ref<zorvik::ProxyCurve> pulse) {
    engine::GameObject* counter = Child(root, name, at);
    // Held inactive until the text, scale curve, tick sound and icon anchor are set, since the
    // display and its companions sit on this same object.
    counter->SetActive(false);
    auto* display = counter->AddComponent<zorvik::StatDisplay>();
    display->displayStat = stat;
    display->blendTime = 1.0f;
    display->textMesh.emplace_back(Child(*counter, "Count")->AddComponent<engine::RichText>());
    auto* scale = counter->AddComponent<zorvik::StatCounterScaleEffect>();
    scale->scaleCurve = pulse;
    scale->realTime = true;
    auto* tick = counter->AddComponent<zorvik::StatCounterSoundEffect>();
    tick->soundDefinition = UISound("CounterTick");

    engine::MeshRenderer* icon = Panel(*counter, "Icon");
    auto* anchor = icon->GetGameObject()->AddComponent<zorvik::AnchorToObject>();
    // Relies on the Count text having been added to textMesh above; front() on an empty list would
    // be undefined.
    anchor->anchorToObject = display->textMesh.front()->GetTransform();
    // The anchors are fractions of each box: the icon's right edge (1) is tied to the number's
    // left edge (0), and the offset leaves a gap of 0.1. With the number's left edge at -0.4, the
    // icon's right edge lands at -0.5.
    anchor->objectAnchor = {0.0f, 0.5f, 0.5f};
    anchor->myAnchor = {1.0f, 0.5f, 0.5f};
    anchor->offset = {-0.1f, 0.0f, 0.0f};
    // Just x follows the number, whose width changes with its digits; the icon keeps its own
    // height and depth.
    anchor->y = anchor->z = false;
    auto* companion = counter->AddComponent<zorvik::StatDisplayAnchor>();
    companion->statCounter = display;
    companion->anchoredObject = anchor;
    counter->SetActive(true);
    return display;
}

// Null when no template has that name or when it carries no UIMenu, so callers must test the
// result.
zorvik::UIMenu* MenuTemplate(const char* name) {
    engine::GameObject* menu = engine::Templates::Get(name);
    return menu ? menu->GetComponent<zorvik::UIMenu>() : nullptr;
}

// The jump button in the lower right: a press asks the hero to jump.
void AddActionButton(engine::GameObject& root) {
    engine::MeshRenderer* face = Panel(root, "ActionButton", {5.0f, -3.5f, 0.0f});
    engine::GameObject* object = face->GetGameObject();
    // Panel hands back an active object, so it is switched off here before the input components go
    // on.
    object->SetActive(false);
    object->AddComponent<engine::BoxCollider>()->SetSize({1.6f, 1.6f, 0.2f});
    auto* element = object->AddComponent<zorvik::UIElement>();
    auto* action = object->AddComponent<zorvik::ActionButton>();
    action->uiElement = element;
    // The press is bound by text: the object, the component on it, and the method name as a
    // string. Renaming ActionButton or ActionPressed compiles without complaint here, so these
    // strings must be changed along with them.
    zorvik::Invoker::Listener listener;
    listener.listener = object;
    listener.subListener = action;
    listener.subListenerTypeName = "ActionButton";
    listener.methodName = listener.methodNameSimple = "ActionPressed";
    // Hooked to the down event, so the press acts as the finger or button goes down and not on
    // release.
    object->AddComponent<zorvik::UIButton>()->onDownEvent.listeners.push_back(listener);
    object->SetActive(true);
}

void AddCrosshair(engine::GameObject& root) {
    engine::GameObject* object = Child(root, "Crosshair");
    object->SetActive(false);
    auto* crosshair = object->AddComponent<zorvik::Crosshair>();
    crosshair->Renderer = Panel(*object, "Mark");
    // The mark starts at 1.4 times its size, dips to 0.9 halfway and settles at 1.0, so the last
    // key must stay at 1 for it to rest at full size.
    crosshair->scaleCurve = engine::AnimationCurve{{0.0f, 1.4f}, {0.5f, 0.9f}, {1.0f, 1.0f}};
    crosshair->offsetInches = {0.0f, 0.6f, 0.0f};
    object->SetActive(true);
}

void AddDangerIndicator(engine::GameObject& root) {
    engine::GameObject* object = Child(root, "DangerIndicator");
    object->SetActive(false);
    auto* indicator = object->AddComponent<zorvik::DangerIndicator>();
    indicator->dangerAnimation = engine::AnimationClip::Create("DangerIndicatorPulse", 0.6f, true);
    engine::AnimatorController* controller = engine::AnimatorController::Create("DangerIndicatorController");
    // The state carries the same name as its clip and plays the very clip stored in
    // dangerAnimation, so the two must be renamed together.
    controller->AddState("DangerIndicatorPulse", indicator->dangerAnimation.Get());
    indicator->animator = object->AddComponent<engine::Animator>();
    indicator->animator->SetController(controller);
    Panel(*object, "Mark");
    object->SetActive(true);
}

// Shown only by the danger-shot tutorial.
void AddTutorialMarkers(engine::GameObject& root) {
    // The two markers mirror each other at x -2 and 2. No fields are set on their components, so
    // they skip the inactive step the other widgets use.
    engine::MeshRenderer* vulnerable = Panel(root, "VulnerableIndicator", {-2.0f, -2.5f, 0.0f});
    vulnerable->GetGameObject()->AddComponent<zorvik::VulnerableIndicator>();
    engine::MeshRenderer* safe = Panel(root, "SafeIndicator", {2.0f, -2.5f, 0.0f});
    safe->GetGameObject()->AddComponent<zorvik::SafeIndicator>();
}

void AddTimeBombTimer(engine::GameObject& root) {
    engine::GameObject* panel = Child(root, "TimeBombTimer", {0.0f, 3.0f, 0.0f});
    panel->SetActive(false);
    // The backing sits 0.05 away in z from the Time text, which is at 0, so the two don't share a
    // plane.
    Panel(*panel, "Panel", {0.0f, 0.0f, 0.05f});
    panel->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 0.8f, 0.2f});
    auto* element = panel->AddComponent<zorvik::UIElement>();
    // Has to be set before the panel is activated at the end, so the element starts out disabled.
    element->startDisabled = true;
    auto* timer = panel->AddComponent<zorvik::TimeBombTimer>();
    timer->uiElement = element;
    timer->text = Child(*panel, "Time")->AddComponent<engine::RichText>();
    timer->text->SetAlignment(engine::TextAlignment::Center);
    timer->timeBombBeepClip = Clip("TimeBombBeep");
    timer->timeBombExplodeClip = Clip("ExplosionBoom");
    timer->timerTally = Clip("TimeBombTally");
    panel->SetActive(true);
}

}  // namespace

void AddHudWidgets(engine::GameObject& root) {
    engine::GameObject* widgets = Child(root, "HudWidgets");
    auto* pulse = widgets->AddComponent<zorvik::ProxyCurve>();
    // One curve shared by both run counters, falling from 0.25 to 0 in 0.15 seconds; an edit here
    // changes the pulse of coins and gems alike.
    pulse->curve = engine::AnimationCurve::Linear(0.0f, 0.25f, 0.15f, 0.0f);
    zorvik::StatDisplay* coins = AddRunCounter(*widgets, "RunCoins", zorvik::StatID::ModeRunCoins, {-5.0f, 4.0f, 0.0f}, pulse);
    // The coins of a level fly here, and pay on arrival.
    auto* coinTarget = coins->GetGameObject()->AddComponent<zorvik::CoinTweenTarget>();
    coinTarget->target = zorvik::CoinTweenTarget::TweenTarget::HudCoins;
    coinTarget->counter = coins;
    AddRunCounter(*widgets, "RunGems", zorvik::StatID::ModeRunGems, {-5.0f, 3.2f, 0.0f}, pulse);
    AddActionButton(*widgets);
    AddCrosshair(*widgets);
    AddDangerIndicator(*widgets);
    AddTutorialMarkers(*widgets);
    AddTimeBombTimer(*widgets);
    // Last on purpose: the helpers create objects without choosing a layer, and this one pass
    // covers them all.
    SetLayerInChildren(*widgets, engine::Layers::NameToLayer(zorvik::Constants::Layers::UI));
}

// The centre-screen callout (the level's title as a level starts, prompts such as the reload). It
// sits beside the menus rather than in a HUD: the title comes up while the briefing HUD still shows,
// before a mission's HUD does. It stays on screen only under the two HUDs.
void BuildActionCallout(engine::GameObject& object) {
    // Switches off the object it was given, not a child, so the callout's text, clips, animator
    // and menus are in place before it first runs.
    object.SetActive(false);
    auto* callout = object.AddComponent<zorvik::ActionCallout>();
    callout->richText = Child(object, "Text")->AddComponent<engine::RichText>();
    callout->richText->SetAlignment(engine::TextAlignment::Center);
    callout->subtitleText = Child(object, "Subtitle", {0.0f, -0.8f, 0.0f})->AddComponent<engine::RichText>();
    callout->subtitleText->SetAlignment(engine::TextAlignment::Center);
    callout->backgroundRenderer = Panel(object, "Background", {0.0f, -0.3f, 0.05f});
    callout->onAnimation = engine::AnimationClip::Create("ActionCalloutOn", 0.3f);
    callout->offAnimation = engine::AnimationClip::Create("ActionCalloutOff", 0.25f);
    engine::AnimatorController* controller = engine::AnimatorController::Create("ActionCalloutController");
    // Both states reuse the clips stored on the callout and share their names, so a state can be
    // found by its clip's name.
    controller->AddState("ActionCalloutOn", callout->onAnimation.Get());
    controller->AddState("ActionCalloutOff", callout->offAnimation.Get());
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(controller);
    callout->animator = animator;
    callout->onSound = UISound("UIBlip");
    callout->offSound = UISound("UIBlip");
    callout->readTime = 1.0f;
    // A HUD whose template isn't registered yet is skipped without a message and not looked up
    // again here, so both menu templates should be registered before this builder runs.
    for (const char* hud : {zorvik::Constants::Menus::HUDSimpleMenu, zorvik::Constants::Menus::HUDMenu})
        if (zorvik::UIMenu* menu = MenuTemplate(hud)) callout->calloutActiveMenus.emplace_back(menu);
    SetLayerInChildren(object, engine::Layers::NameToLayer(zorvik::Constants::Layers::UI));
    object.SetActive(true);
}

}  // namespace content
