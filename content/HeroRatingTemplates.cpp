// The hero rating and the Zorvik meter as the menus show them: the rating manager of the
// initialisation scene with its ranks, prizes and cases, the rating popup, and the two widgets on
// the armoury and map menus.
#include <string>
#include <vector>

#include "audiofx/SoundEffectDefinition.h"
#include "combat/Weapon.h"
#include "content/MenuBuilders.h"
#include "content/MissionDisplayBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/runtime/Invoker.h"
#include "core/save/Constants.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "items/CaseMenuItemSimple.h"
#include "items/RewardCase.h"
#include "items/RewardContainer.h"
#include "items/WeaponUIMount.h"
#include "missions/HeroRatingDisplay.h"
#include "missions/HeroRatingManager.h"
#include "debug/DebugSoakTestButton.h"
#include "missions/HeroRatingPopup.h"
#include "screens/LevelMapMenu.h"
#include "screens/ZorvikMeterDisplay.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/widgets/Mesh9Slice.h"

namespace content {

// A tap on the box calls `method` of `target` by name.
void TapCalls(engine::GameObject& go, const engine::Vector3& size, engine::Component* target,
              const std::string& componentName, const std::string& method) {
    // Adds what a tap needs in the same order for each caller: a box to hit, the UI element, then
    // the button that holds the call.
    go.AddComponent<engine::BoxCollider>()->SetSize(size);
    go.AddComponent<zorvik::UIElement>();
    // The listener keeps the owning object, the component, its type name and the method name. The
    // last two are plain strings that the compiler can't check, so renaming a class or method also
    // means changing the text passed in by its TapCalls caller.
    zorvik::Invoker::Listener listener;
    listener.listener = target->GetGameObject();
    listener.subListener = target;
    listener.subListenerTypeName = componentName;
    listener.methodName = listener.methodNameSimple = method;
    go.AddComponent<zorvik::UIButton>()->onTappedEvent.listeners.push_back(listener);
}

// These are declared by hand, so each signature must match its definition exactly. They stand
// outside the unnamed namespace on purpose: declared inside it, they would name different
// functions with internal linkage and would not link.
void AddArmouryButtons(engine::GameObject& root);
void AddArmouryCarousel(engine::GameObject& root);
void AddCaseMenu(engine::GameObject& root, const engine::Vector3& at);
void AddGameModeMenu(engine::GameObject& root);
void AddStoreButton(engine::GameObject& menu, const engine::Vector3& at, float soakChance);
void AddCurrencyShortcuts(engine::GameObject& menu, const engine::Vector3& at);
void AddCostumeButton(engine::GameObject& root, const engine::Vector3& at);

namespace {

using zorvik::Constants;
using zorvik::HeroRatingManager;
using Prize = HeroRatingManager::HeroRatingPrizes;

// The number of rank icons the manager gets, for ranks 0 to 49.
constexpr int kRankCount = 50;
// Half the length of a full bar. Bar doubles it for its bounds, so a full bar runs from -2 to 2
// around its own origin.
constexpr float kBarHalfWidth = 2.0f;


// Puts an animator on `go` with one state per clip, each state named after its clip, so code that
// plays a state has to use the clip's name. The controller takes the object's name: an object
// called "Bar" gets "BarController".
engine::Animator* AddAnimator(engine::GameObject& go, const std::vector<engine::AnimationClip*>& clips,
                              bool percentParameter) {
    engine::AnimatorController* controller = engine::AnimatorController::Create(go.GetName() + "Controller");
    // One "Speed" value drives each state made below. It starts at 1, so clips run at their normal
    // rate until something changes it.
    controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float, 1.0f);
    // "Percent" is added only where it is asked for: the popup's bar and the rating widget. No
    // state reads it here, so it serves only as a value that can be set on the animator.
    if (percentParameter) controller->AddParameter("Percent", engine::AnimatorControllerParameterType::Float, 0.0f);
    for (engine::AnimationClip* clip : clips) controller->AddState(clip->GetName(), clip)->SetSpeedParameter("Speed");
    auto* animator = go.AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

// A menu or popup with one forward transition.
void AddMenu(engine::GameObject& root, float seconds) {
    // The root is switched off before anything is added, and this function leaves it off. Callers
    // add their content after this call, so it goes into an inactive menu.
    root.SetActive(false);
    // The clips are named after the root, so the root needs its final name before this point. A
    // root called "Shop" would get "ShopOn" and "ShopOff".
    const std::string& name = root.GetName();
    engine::AnimationClip* on = engine::AnimationClip::Create(name + "On", seconds);
    engine::AnimationClip* off = engine::AnimationClip::Create(name + "Off", seconds);
    auto* menu = root.AddComponent<zorvik::UIMenu>();
    // The same two clips go to the animator and to the transition below, so each clip the
    // transition holds has a state of its own in this controller.
    menu->animatorComponent = AddAnimator(root, {on, off}, false);
    menu->transitions.emplace_back(zorvik::UIMenuManager::TransitionType::Forward,
                                   std::vector<engine::Ref<engine::AnimationClip>>{on},
                                   std::vector<engine::Ref<engine::AnimationClip>>{off});
}

// The rating bar: a nine-slice panel whose half width is the fill.
zorvik::Mesh9Slice* Bar(engine::GameObject& parent, const engine::Vector3& at) {
    engine::GameObject* go = Child(parent, "Bar", at);
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("RatingBar"));
    auto* bar = go->AddComponent<zorvik::Mesh9Slice>();
    // Centred on the object and 4 by 0.4 in size, which is the full state of the bar.
    bar->bounds = engine::Bounds({}, {kBarHalfWidth * 2.0f, 0.4f, 0.0f});
    // The four caps share one thickness. With 0.1 at each edge, the middle part of a full bar is
    // 3.8 wide and 0.2 high. A bar narrower than 0.2 would have no room left between its side
    // caps.
    for (float* cap : {&bar->topCapHeight, &bar->bottomCapHeight, &bar->leftCapWidth, &bar->rightCapWidth}) *cap = 0.1f;
    return bar;
}

// Builds the slot that shows a reward case, for both the popup and the widget. The item and its
// mount sit on one object and are linked through uiMount; the mount point itself is a child, so it
// can be moved without moving the slot.
zorvik::CaseMenuItemSimple* CasePicture(engine::GameObject& parent, const engine::Vector3& at) {
    engine::GameObject* go = Child(parent, "RankReward", at);
    auto* picture = go->AddComponent<zorvik::CaseMenuItemSimple>();
    auto* mount = go->AddComponent<zorvik::WeaponUIMount>();
    mount->primaryMount = Child(*go, "CaseMount")->GetTransform();
    mount->iconBounds = engine::Bounds({}, {1.2f, 1.2f, 1.2f});
    picture->uiMount = mount;
    return picture;
}

// Makes an inactive child that holds the data of one case. The id serves as both the object's name
// and the caseId, and the reward container is created without contents.
zorvik::RewardCase* Case(engine::GameObject& parent, const char* caseId) {
    engine::GameObject* go = Child(parent, caseId);
    go->SetActive(false);
    auto* rewardCase = go->AddComponent<zorvik::RewardCase>();
    rewardCase->caseId = caseId;
    rewardCase->rewards = go->AddComponent<zorvik::RewardContainer>();
    return rewardCase;
}

// Fills the manager while its object is off and switches it on as the last step. Keep that order,
// so that nothing which starts on activation can find the prizes, icons or cases still unset.
void BuildHeroRatingManager(engine::GameObject& root) {
    root.SetActive(false);
    auto* manager = root.AddComponent<HeroRatingManager>();
    // Mostly standard cases, a heroic every third rank, an epic every fifth and an elite every tenth.
    manager->prizes = {Prize::StandardCase, Prize::StandardCase, Prize::HeroicCase, Prize::StandardCase,
                       Prize::EpicCase,     Prize::HeroicCase,   Prize::StandardCase, Prize::StandardCase,
                       Prize::HeroicCase,   Prize::EliteCase};
    // One mesh is shared by all the icons, so a change to it shows on each rank; only the texture
    // differs.
    engine::Mesh* iconShape = engine::World::CreateAsset<engine::Mesh>("RankIconShape");
    // Icons are pushed in rank order and numbered from 0, so the index in rankIcons matches the
    // number in the texture's name: entry 7 holds "RankIcon7".
    for (int rank = 0; rank < kRankCount; ++rank) {
        HeroRatingManager::RankIcon icon;
        icon.texture = engine::World::CreateAsset<engine::Texture2D>("RankIcon" + std::to_string(rank), 128, 128);
        icon.mesh = iconShape;
        manager->rankIcons.push_back(icon);
    }
    manager->standardCase = Case(root, "CASE_COMMON");
    manager->heroicCase = Case(root, "CASE_HEROIC");
    manager->epicCase = Case(root, "CASE_EPIC");
    manager->eliteCase = Case(root, "CASE_ELITE");
    manager->barFillSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/BarFill");
    root.SetActive(true);
}

// AddMenu comes first because it switches the root off. The popup ends up with separate animators
// for separate jobs: the root's opens and closes it, the one on "Content" plays the rank-up clips,
// and the bar has its own.
void BuildHeroRatingPopup(engine::GameObject& root) {
    AddMenu(root, 0.2f);
    auto* simple = root.AddComponent<zorvik::SimplePopup>();
    engine::GameObject* content = Child(root, "Content");
    simple->heading = Label(*content, "Heading", {0.0f, 2.0f, -0.02f});

    auto* popup = root.AddComponent<zorvik::HeroRatingPopup>();
    popup->simplePopup = simple;
    popup->animator = AddAnimator(*content, {engine::AnimationClip::Create("RankUpIcon", 0.5f),
                                             engine::AnimationClip::Create("RankUpName", 0.5f)},
                                  false);
    popup->rankReward = CasePicture(*content, {2.5f, -1.0f, -0.02f});
    popup->rankCounter = Label(*content, "RankCounter", {0.0f, 1.4f, -0.02f});
    popup->rankName = Label(*content, "RankName", {0.0f, 0.9f, -0.02f});
    popup->nextRankText = Label(*content, "NextRankText", {2.5f, -0.4f, -0.02f});
    // A fixed caption, and the only label whose text is set in this function.
    popup->nextRankText->SetText("Next Rank");
    popup->multiplier = Label(*content, "Multiplier", {-2.5f, -1.6f, -0.02f});
    // Shares its x and y with the first multiplier label but lies 0.01 apart in depth, so that the
    // two texts are not in the same plane.
    popup->multiplier2 = Label(*content, "Multiplier2", {-2.5f, -1.6f, -0.03f});

    engine::GameObject* icon = Child(*content, "RankIcon", {0.0f, 0.0f, -0.02f});
    // The icon and its outline have separate mesh filters, and neither gets a mesh here. The popup
    // keeps both, so a change of rank shape has to be applied to both.
    popup->rankIconMesh = icon->AddComponent<engine::MeshFilter>();
    auto* iconRenderer = icon->AddComponent<engine::MeshRenderer>();
    iconRenderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("RankIcon"));
    popup->rankIcon = iconRenderer;
    engine::GameObject* outline = Child(*icon, "Outline", {0.0f, 0.0f, 0.01f});
    popup->rankIconOutlineMesh = outline->AddComponent<engine::MeshFilter>();
    outline->AddComponent<engine::MeshRenderer>();

    zorvik::Mesh9Slice* bar = Bar(*content, {0.0f, -1.0f, -0.02f});
    popup->bar = bar;
    // This animator sits on the bar itself, so its clips can run apart from those on "Content".
    popup->barAnimator = AddAnimator(*bar->GetGameObject(),
                                     {engine::AnimationClip::Create("HeroRatingBarFull", 0.5f),
                                      engine::AnimationClip::Create("HeroRatingBarFullPopupOn", 0.3f)},
                                     true);
    popup->barCounter = Label(*bar->GetGameObject(), "BarCounter", {0.0f, 0.0f, -0.01f});

    // The popup's own dismiss: ignored while the rank-up sequence runs.
    engine::GameObject* dismiss = Child(root, "DismissButton", {3.5f, 2.4f, 0.0f});
    // The tap goes to the rating popup's Dismiss, not to the simple popup, although the simple
    // popup is told about the same button below.
    TapCalls(*dismiss, {0.8f, 0.8f, 0.2f}, popup, "HeroRatingPopup", "Dismiss");
    dismiss->AddComponent<zorvik::DebugSoakTestButton>();
    simple->dismissButton = dismiss;
    // Done last because it walks the children that exist at this moment. A child added after this
    // line would keep its own layer.
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

}  // namespace

// The rating widget; a tap opens the rating popup.
void AddHeroRatingDisplay(engine::GameObject& menu, const engine::Vector3& at) {
    engine::GameObject* widget = Child(menu, "HeroRatingDisplay", at);
    // The widget stays off until its last field and its tap are set, then goes on at the end. The
    // menu's own active state is not touched.
    widget->SetActive(false);
    auto* display = widget->AddComponent<zorvik::HeroRatingDisplay>();
    display->rankNumber = Label(*widget, "RankNumber", {-2.6f, 0.0f, -0.01f});
    display->multiplier = Label(*widget, "Multiplier", {-2.6f, -0.4f, -0.01f});
    display->multiplier2 = Label(*widget, "Multiplier2", {-2.6f, -0.4f, -0.02f});
    zorvik::Mesh9Slice* bar = Bar(*widget, {0.0f, 0.0f, -0.01f});
    display->bar = bar;
    display->barCounter = Label(*bar->GetGameObject(), "BarCounter", {0.0f, 0.0f, -0.01f});
    display->animator = AddAnimator(*widget, {engine::AnimationClip::Create("HeroRatingDisplayIdle", 0.1f)}, true);
    display->rankReward = CasePicture(*widget, {2.6f, 0.0f, -0.01f});
    // The box spans -3 to 3 across and -0.5 to 0.5 up, so it covers the rank number at -2.6, the
    // reward at 2.6 and the multipliers at -0.4. Moving a part outward means widening the box too.
    TapCalls(*widget, {6.0f, 1.0f, 0.2f}, display, "HeroRatingDisplay", "ShowHeroRatingPopup");
    widget->SetActive(true);
}

// The meter bar toward the next reward case; the fill is cropped through its own material.
void AddZorvikMeterDisplay(engine::GameObject& menu, const engine::Vector3& at) {
    engine::GameObject* widget = Child(menu, "ZorvikMeterDisplay", at);
    widget->SetActive(false);
    auto* display = widget->AddComponent<zorvik::ZorvikMeterDisplay>();
    engine::GameObject* fill = Child(*widget, "BarFill");
    fill->AddComponent<engine::MeshFilter>();
    auto* renderer = fill->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("ZorvikMeterFill"));
    // The display holds both the transform and the renderer of the same fill object, so they must
    // be replaced together.
    display->barFill = fill->GetTransform();
    display->barFillRenderer = renderer;
    display->barText = Label(*widget, "BarText", {0.0f, 0.0f, -0.01f});
    display->barChargeSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/MeterCharge");
    display->targetReachedSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/UIBlip");
    widget->SetActive(true);
}

namespace {

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration registration{"Content.HeroRatingTemplates", [] {
    // The callback may run again at a later reset; this flag keeps the registrations to a single
    // pass.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("HeroRatingManager", BuildHeroRatingManager);
    engine::Templates::Register(Constants::Popups::HeroRatingPopup, BuildHeroRatingPopup);
    engine::Templates::Register(Constants::Menus::ArmouryMenu, [](engine::GameObject& root) {
        AddMenu(root, 0.25f);
        // The rating's tap box is 1 high, so at 3.2 it reaches down to 2.7 and stays clear of the
        // meter at 2.4. The map menu uses the same two positions.
        AddHeroRatingDisplay(root, {0.0f, 3.2f, 0.0f});
        AddZorvikMeterDisplay(root, {0.0f, 2.4f, 0.0f});
        AddArmouryCarousel(root);
        AddArmouryButtons(root);
        AddCaseMenu(root, {0.0f, 0.2f, 0.0f});
        AddStoreButton(root, {-4.6f, 3.2f, 0.0f}, 0.1f);
        AddCurrencyShortcuts(root, {0.0f, -3.2f, 0.0f});
        AddCostumeButton(root, {6.0f, -2.0f, 0.0f});
    });
    engine::Templates::Register(Constants::Menus::LevelMapMenu, [](engine::GameObject& root) {
        AddMenu(root, 0.25f);
        AddHeroRatingDisplay(root, {0.0f, 3.2f, 0.0f});
        AddZorvikMeterDisplay(root, {0.0f, 2.4f, 0.0f});
        // The map itself is in the menu scene; this menu shows it and counts the medals.
        root.AddComponent<zorvik::LevelMapMenu>()->levelMedalCounter = Label(root, "LevelMedalCounter", {3.0f, 3.2f, 0.0f});
        AddMapObjectivesPanel(root);
        AddGameModeMenu(root);
        AddStoreButton(root, {4.6f, -3.2f, 0.0f}, 0.05f);
    });
}, -100};

}  // namespace

}  // namespace content
