// The level map: the start-level and level-locked popups, and the map itself in the menu scene: a
// camera path past one node per story level in scene order, each linked to the next, with the
// you-are-here tag, the sky, a moon, the XP token and the completion and unlock effects.
#include <string>
#include <vector>

#include "audiofx/EffectDefinition.h"
#include "content/ObjectBuilders.h"
#include "content/SceneEffectTemplates.h"
#include "core/runtime/Invoker.h"
#include "core/save/Constants.h"
#include "core/util/SceneObjectExtensions.h"
#include "enemies/Coin.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/spline/Spline.h"
#include "engine/text/RichText.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/LevelLockedPopup.h"
#include "screens/LevelMapController.h"
#include "screens/MapInfoPin.h"
#include "screens/MapLevelIcon.h"
#include "screens/MapLockedPin.h"
#include "screens/MapLevelSelector.h"
#include "screens/MapObjectives.h"
#include "screens/StartLevelPopup.h"
#include "screens/YouAreHereTag.h"
#include "debug/DebugSoakTestButton.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace content {

namespace {

using zorvik::Constants;

// Builds two popup templates and, when called, a whole level map in the scene. The map takes the
// level list in order and derives from a level's index its place along z, its side of the path and
// its link to the next node. Materials, meshes, textures and animator controllers come from a
// keyed store of shared assets, while the game objects are made anew at each call. The map root
// stays inactive until the wiring is done. The map's menu is looked up during the build, so the
// menus have to exist before the call.
constexpr float kNodeSpacing = 6.0f;

// Makes an object react to taps through a collider of the given size, a UI element and a button
// with one listener. `target` must not be null, as its game object is read at once. The type and
// method are passed as text, so renaming a handler such as TryPlay means changing the string at
// the call too.
void Tappable(engine::GameObject& go, const engine::Vector3& size, engine::Component* target, const char* type,
              const char* method) {
    go.AddComponent<engine::BoxCollider>()->SetSize(size);
    go.AddComponent<zorvik::UIElement>();
    zorvik::Invoker::Listener listener;
    listener.listener = target->GetGameObject();
    listener.subListener = target;
    listener.subListenerTypeName = type;
    listener.methodName = listener.methodNameSimple = method;
    // Added only once every field is set: the list takes a copy, so later changes to the local
    // listener would not reach the button.
    go.AddComponent<zorvik::UIButton>()->onTappedEvent.listeners.push_back(listener);
}

// The name serves twice, as the clip's name and as the name of the animator state that plays it.
struct ClipSpec {
    std::string name;
    float length = 0.0f;
};

// An animator whose controller has one state per clip; the controller and its clips are made once
// under `key` and shared by every object and every load of the map.
engine::Animator* AddAnimator(engine::GameObject& go, const std::string& key, const std::vector<ClipSpec>& clips) {
    // The key alone decides what is shared. A second call with the same key gets the first
    // controller, whatever clips it passes, so a different clip list needs a key of its own. The
    // controller's name comes from whichever object asked first.
    auto* controller = Shared<engine::AnimatorController>("LevelMap/" + key, [&] {
        engine::AnimatorController* made = engine::AnimatorController::Create(go.GetName() + "Controller");
        // Starts at 1 and drives every state made below, so one parameter sets the playback speed
        // of all the clips.
        made->AddParameter("Speed", engine::AnimatorControllerParameterType::Float, 1.0f);
        for (const ClipSpec& clip : clips)
            made->AddState(clip.name, engine::AnimationClip::Create(clip.name, clip.length))->SetSpeedParameter("Speed");
        return made;
    });
    auto* animator = go.AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

// Serves for any asset that can be created from a name alone: AddIcon uses it for meshes as well
// as materials. The name becomes part of the key, so asking again for "MapIcon" returns the same
// object, and a change to it shows wherever it is used.
template <class T>
T* SharedMaterial(const std::string& name) {
    return Shared<T>("LevelMap/" + name, [&name] { return engine::World::CreateAsset<T>(name); });
}

// Offers a tappable object to the soak test's taps, seen through `camera` (the UI camera when none).
void SoakTarget(engine::GameObject& go, engine::Camera* camera = nullptr) {
    // Without a camera the component's own `cam` value is left alone, which suits the popups; map
    // nodes pass the map camera because they are not seen by the UI camera.
    auto* target = go.AddComponent<zorvik::DebugSoakTestButton>();
    if (camera) target->cam = camera;
}

// Both popup builders call this first, so the root is already inactive when the rest is added, and
// it is still inactive when they return. Clip names grow from the root's name: "StartLevelPopup"
// gives "StartLevelPopupOn" and "StartLevelPopupOff".
void AddPopupMenu(engine::GameObject& root) {
    root.SetActive(false);
    engine::AnimationClip* on = engine::AnimationClip::Create(root.GetName() + "On", 0.2f);
    engine::AnimationClip* off = engine::AnimationClip::Create(root.GetName() + "Off", 0.2f);
    engine::AnimatorController* controller = engine::AnimatorController::Create(root.GetName() + "Controller");
    controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float, 1.0f);
    // Each state takes its clip's name, so the clips listed in the transition below and the
    // controller's states go by the same names.
    for (engine::AnimationClip* clip : {on, off}) controller->AddState(clip->GetName(), clip)->SetSpeedParameter("Speed");
    auto* menu = root.AddComponent<zorvik::UIMenu>();
    menu->animatorComponent = root.AddComponent<engine::Animator>();
    menu->animatorComponent->SetController(controller);
    // One Forward entry holds both directions: the first list has the clip for appearing, the
    // second the clip for leaving.
    menu->transitions.emplace_back(zorvik::UIMenuManager::TransitionType::Forward,
                                   std::vector<engine::Ref<engine::AnimationClip>>{on},
                                   std::vector<engine::Ref<engine::AnimationClip>>{off});
}

// The three medals start out with the same shared material, so telling them apart means giving a
// renderer another material, not changing this one.
engine::Renderer* Medal(engine::GameObject& parent, const char* name, const engine::Vector3& at) {
    engine::GameObject* go = Child(parent, name, at);
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(SharedMaterial<engine::Material>("Medal/Coloured"));
    return renderer;
}

// The fields for text and medals are filled with references only; apart from names and positions,
// nothing about a level is known at this point. The play button sits under Content, while the
// dismiss button hangs directly on the root.
void BuildStartLevelPopup(engine::GameObject& root) {
    AddPopupMenu(root);
    content::AddMenuTransitionSound(root);
    auto* popup = root.AddComponent<zorvik::StartLevelPopup>();
    engine::GameObject* content = Child(root, "Content");
    popup->levelTitle = Label(*content, "LevelTitle", {0.0f, 1.6f, -0.02f});
    popup->medal1 = Medal(*content, "Medal1", {-1.5f, 0.6f, -0.02f});
    popup->medal2 = Medal(*content, "Medal2", {0.0f, 0.6f, -0.02f});
    popup->medal3 = Medal(*content, "Medal3", {1.5f, 0.6f, -0.02f});
    popup->medal1Score = Label(*content, "Medal1Score", {-1.5f, 0.1f, -0.02f});
    popup->medal2Score = Label(*content, "Medal2Score", {0.0f, 0.1f, -0.02f});
    popup->medal3Score = Label(*content, "Medal3Score", {1.5f, 0.1f, -0.02f});
    popup->bestScoreTitle = Label(*content, "BestScoreTitle", {0.0f, -0.5f, -0.02f});
    popup->bestScore = Label(*content, "BestScore", {0.0f, -0.9f, -0.02f});
    engine::GameObject* play = Child(*content, "PlayButton", {0.0f, -1.7f, -0.02f});
    popup->playButtonText = Label(*play, "PlayButtonText", {0.0f, 0.0f, -0.01f});
    Tappable(*play, {2.6f, 0.9f, 0.2f}, popup, "StartLevelPopup", "TryPlay");
    SoakTarget(*play);
    engine::GameObject* dismiss = Child(root, "DismissButton");
    Tappable(*dismiss, {0.8f, 0.8f, 0.2f}, popup, "StartLevelPopup", "Dismiss");
    SoakTarget(*dismiss);
    popup->dismissButton = dismiss;
    // Runs when both buttons and all labels exist, because it covers only the children present at
    // the time.
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// Follows the plan of the start-level popup, with the same menu set-up first and the layer last,
// but adds no transition sound.
void BuildLevelLockedPopup(engine::GameObject& root) {
    AddPopupMenu(root);
    auto* popup = root.AddComponent<zorvik::LevelLockedPopup>();
    engine::GameObject* content = Child(root, "Content");
    popup->popupTitle = Label(*content, "PopupTitle", {0.0f, 1.4f, -0.02f});
    popup->worldName = Label(*content, "WorldName", {0.0f, 0.8f, -0.02f});
    popup->medalsRequired = Label(*content, "MedalsRequired", {0.0f, 0.2f, -0.02f});
    engine::GameObject* buy = Child(*content, "UnlockButton", {0.0f, -1.0f, -0.02f});
    popup->unlockNowPrice = Label(*buy, "UnlockNowPrice", {0.0f, 0.0f, -0.01f});
    // Unlike the play and dismiss buttons, this one is not followed by SoakTarget, so the builder
    // does not offer the purchase to the soak test's taps.
    Tappable(*buy, {2.6f, 0.9f, 0.2f}, popup, "LevelLockedPopup", "BuyNow");
    engine::GameObject* dismiss = Child(root, "DismissButton");
    Tappable(*dismiss, {0.8f, 0.8f, 0.2f}, popup, "LevelLockedPopup", "Dismiss");
    SoakTarget(*dismiss);
    popup->dismissButton = dismiss;
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// Alpha has keys of its own in a gradient, so it is taken out of the two colours and set
// separately. Two whites with alpha 0 and 1, as the stars use, give a fade in with no change of
// colour.
engine::Gradient Fade(const engine::Color& from, const engine::Color& to) {
    engine::Gradient gradient;
    gradient.SetKeys({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
    return gradient;
}

// One look per node state: a mesh and a texture each.
void AddIcon(engine::GameObject& node) {
    node.AddComponent<engine::MeshFilter>();
    node.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(SharedMaterial<engine::Material>("MapIcon"));
    auto* icon = node.AddComponent<zorvik::MapLevelIcon>();
    // Fills the two references it is given. "Locked" uses the key "LevelMap/MapIconLocked" for the
    // mesh and "LevelMap/MapIconTextureLocked" for the texture; the extra word keeps the keys
    // apart although both assets are named "MapIconLocked".
    const auto look = [](const char* name, engine::Ref<engine::Mesh>& mesh, engine::Ref<engine::Texture>& texture) {
        mesh = SharedMaterial<engine::Mesh>(std::string("MapIcon") + name);
        texture = Shared<engine::Texture2D>(std::string("LevelMap/MapIconTexture") + name, [name] {
            return engine::World::CreateAsset<engine::Texture2D>(std::string("MapIcon") + name, 64, 64);
        });
    };
    // Every state has to be listed here to get its look, and each boss state has assets separate
    // from those of the ordinary one.
    look("Locked", icon->lockedMesh, icon->lockedTexture);
    look("Unlocked", icon->unlockedMesh, icon->unlockedTexture);
    look("Completed", icon->completedMesh, icon->completedTexture);
    look("Briefing", icon->briefingMesh, icon->briefingTexture);
    look("BossLocked", icon->bossLockedMesh, icon->bossLockedTexture);
    look("BossUnlocked", icon->bossUnlockedMesh, icon->bossUnlockedTexture);
    look("BossCompleted", icon->bossCompletedMesh, icon->bossCompletedTexture);
}

// The pin component sits on the outer object and the animator on the child "Animated", which also
// carries the number, the stars and the hint, so all visible parts belong to the animated object.
zorvik::MapInfoPin* InfoPinTemplate(engine::GameObject& root) {
    engine::GameObject* go = Child(root, "InfoPinTemplate");
    go->SetActive(false);
    auto* pin = go->AddComponent<zorvik::MapInfoPin>();
    engine::GameObject* body = Child(*go, "Animated");
    pin->animatedObject = body;
    pin->animator = AddAnimator(*body, "InfoPin", {{"On", 0.25f}, {"Off", 0.25f}});
    pin->number = Label(*body, "Number", {0.0f, 0.3f, -0.01f});
    // The shadow is a second label moved by 0.02 right and down, so it has to be given the same
    // text as the number.
    pin->numberShadow = Label(*body, "NumberShadow", {0.02f, 0.28f, 0.0f});
    pin->starEmpty = SharedMaterial<engine::Material>("StarEmpty");
    pin->starBronze = SharedMaterial<engine::Material>("StarBronze");
    pin->starSilver = SharedMaterial<engine::Material>("StarSilver");
    pin->starGold = SharedMaterial<engine::Material>("StarGold");
    // Pointers to the three fields let the loop fill them by index, so their order must follow the
    // star names. Star1, Star2 and Star3 land at x -0.3, 0 and 0.3.
    engine::Ref<engine::Renderer>* stars[] = {&pin->star1, &pin->star2, &pin->star3};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* star = Child(*body, "Star" + std::to_string(i + 1), {-0.3f + 0.3f * static_cast<float>(i), 0.0f, -0.01f});
        star->AddComponent<engine::MeshFilter>();
        *stars[i] = star->AddComponent<engine::MeshRenderer>();
    }
    pin->hint = Child(*body, "Hint", {0.0f, 0.6f, -0.01f});
    return pin;
}

// Has the same outer and animated objects as the info pin, but only a number inside. Its clips
// match the info pin's in name and length, yet it uses a key of its own and therefore a separate
// controller.
zorvik::MapLockedPin* LockedPinTemplate(engine::GameObject& root) {
    engine::GameObject* go = Child(root, "LockedPinTemplate");
    go->SetActive(false);
    auto* pin = go->AddComponent<zorvik::MapLockedPin>();
    engine::GameObject* body = Child(*go, "Animated");
    pin->animatedObject = body;
    pin->animator = AddAnimator(*body, "LockedPin", {{"On", 0.25f}, {"Off", 0.25f}});
    pin->number = Label(*body, "Number", {0.0f, 0.0f, -0.01f});
    return pin;
}

}  // namespace

// The map of the menu scene, hooked to the "LevelMapMenu" of the main menu manager when it exists.
void AddLevelMap() {
    // The order of this list is the order along the path, so it decides positions, sides and links
    // all at once.
    const std::vector<zorvik::LevelDefinition*> levels = zorvik::LevelController::LevelDefinitions();
    engine::GameObject* root = engine::GameObject::Create("LevelMap");
    // Kept inactive while the parts are created and connected, so the map does not start with half
    // its references empty.
    root->SetActive(false);
    // Moves the map 100 units down, away from what stands around the origin of the scene.
    root->GetTransform()->SetPosition({0.0f, -100.0f, 0.0f});
    auto* map = root->AddComponent<zorvik::LevelMapController>();

    // Leaves one spacing before the first node and one after the last: 10 levels give a length of
    // 66 with nodes from z 6 to 60. With no levels the length is still 6, so the start and the end
    // never fall together.
    const float length = kNodeSpacing * static_cast<float>(levels.size() + 1);
    engine::GameObject* path = Child(*root, "CameraSpline");
    auto* spline = path->AddComponent<engine::Spline>();
    // Five nodes in equal steps; a length of 66 puts them at z 0, 16.5, 33, 49.5 and 66. The start
    // and end nodes below use the same two end points, so a change to the length has to reach all
    // three.
    for (int i = 0; i <= 4; ++i) spline->AddNode(engine::Vector3(0.0f, 0.0f, length * static_cast<float>(i) / 4.0f));
    map->cameraSpline = spline;
    map->startNode = Child(*root, "StartNode", {0.0f, 0.0f, 0.0f})->GetTransform();
    map->endNode = Child(*root, "EndNode", {0.0f, 0.0f, length})->GetTransform();
    map->iterations = 2;
    // The camera, the sky and the moon are all children of this node, so moving it along the path
    // keeps the sky and the moon at a fixed offset from the camera.
    engine::GameObject* cameraNode = Child(*root, "CameraPositionNode");
    map->cameraPositionNode = cameraNode->GetTransform();
    engine::GameObject* mapCamera = Child(*cameraNode, "MapCamera");
    // The UI router finds it by its tag after each scene load, so taps reach the nodes.
    mapCamera->SetTag(Constants::Tags::MapCamera);
    map->mapCamera = mapCamera->AddComponent<engine::Camera>();

    engine::GameObject* sky = Child(*cameraNode, "Sky", {0.0f, 0.0f, 40.0f});
    sky->AddComponent<engine::MeshFilter>();
    map->skyRenderer = sky->AddComponent<engine::MeshRenderer>();
    map->defaultSkyMaterial = SharedMaterial<engine::Material>("MapSky");
    // The gradients and curves from here on are defined from 0 to 1, so they are meant to be read
    // with a position scaled to that range and not with a distance in units.
    map->skyColour1 = Fade({0.2f, 0.4f, 0.9f, 1.0f}, {0.05f, 0.05f, 0.2f, 1.0f});
    map->skyColour2 = Fade({0.8f, 0.9f, 1.0f, 1.0f}, {0.1f, 0.1f, 0.3f, 1.0f});
    map->starsFade = Fade({1.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    map->starsScroll = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    map->starsDistance = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.2f);
    engine::GameObject* moon = Child(*cameraNode, "Moon", {8.0f, 6.0f, 30.0f});
    moon->AddComponent<engine::MeshFilter>();
    // Moons are held in a list, so another renderer can be appended without a new field.
    map->moonRenderers.emplace_back(moon->AddComponent<engine::MeshRenderer>());
    map->moonColor = Fade({1.0f, 1.0f, 0.9f, 1.0f}, {0.9f, 0.9f, 1.0f, 1.0f});

    // Stays inactive as a template; its two side objects match the left and right values that the
    // nodes choose between below.
    engine::GameObject* tag = Child(*root, "YouAreHereTemplate");
    tag->SetActive(false);
    auto* tagComponent = tag->AddComponent<zorvik::YouAreHereTag>();
    tagComponent->animator = AddAnimator(*tag, "YouAreHere", {{"On", 0.3f}, {"Off", 0.3f}});
    tagComponent->leftSide = Child(*tag, "Left");
    tagComponent->rightSide = Child(*tag, "Right");
    map->youAreHereTemplate = tagComponent;
    engine::GameObject* token = Child(*root, "XPToken");
    // Hidden from the start, since the token exists before there is anything to show with it.
    token->SetActive(false);
    token->AddComponent<engine::MeshRenderer>();
    map->xpToken = token->AddComponent<zorvik::Coin>();
    // Looked up once before the loop; each node then uses the same template for both completion
    // and unlocking.
    engine::GameObject* effects = engine::Templates::Get("NewWeaponEffect");
    // One pin of each kind is made for the whole map, and the nodes refer to them as templates
    // instead of owning a pin each.
    zorvik::MapInfoPin* infoPin = InfoPinTemplate(*root);
    zorvik::MapLockedPin* lockedPin = LockedPinTemplate(*root);

    zorvik::MapLevelSelector* previous = nullptr;
    for (size_t i = 0; i < levels.size(); ++i) {
        // Even indexes go to x 2 and odd ones to x -2, while z grows by one spacing: index 0 lies
        // at x 2, z 6 and index 1 at x -2, z 12. The path itself runs along x 0, between the two
        // rows.
        const float side = i % 2 == 0 ? 2.0f : -2.0f;
        engine::GameObject* nodeObject =
            Child(*root, levels[i]->GetName(), {side, 0.0f, kNodeSpacing * static_cast<float>(i + 1)});
        AddIcon(*nodeObject);
        auto* node = nodeObject->AddComponent<zorvik::MapLevelSelector>();
        node->mapController = map;
        node->levelDefinition = levels[i];
        // The tag goes on the node's own side, which points it away from the path in the middle.
        node->youAreHereTagSide = side > 0.0f ? zorvik::YouAreHereTagSide::Right : zorvik::YouAreHereTagSide::Left;
        node->levelCompletedEffect = effects;
        node->unlockEffect = effects;
        node->pinTemplate = infoPin;
        node->lockedPinTemplate = lockedPin;
        // The node is both the tapped object and the listener, so a tap calls OnSelected on this
        // very selector.
        Tappable(*nodeObject, {1.5f, 1.5f, 1.5f}, node, "MapLevelSelector", "OnSelected");
        // The node itself offers 1 while unlocked and 0 while locked during a soak.
        SoakTarget(*nodeObject, map->mapCamera.Get());
        // Links are made one step late, because the next node does not exist yet when a node is
        // built. The last node's nextLevel is left unset, and a single level gets no link at all.
        if (previous) previous->nextLevel = node;
        previous = node;
    }
    // Without a menu manager the map is still built, only with mapMenu and mapObjectives left
    // unset. The menu itself may be missing too, hence the second test before its children are
    // searched.
    if (const zorvik::UIMenuManager* menus = zorvik::UIMenuManager::GetInstance()) {
        map->mapMenu = menus->GetMenu(Constants::Menus::LevelMapMenu);
        // The objectives panel hangs on the map's menu.
        if (const zorvik::UIMenu* menu = map->mapMenu.Get())
            map->mapObjectives = menu->GetGameObject()->GetComponentInChildren<zorvik::MapObjectives>(true);
    }
    // Comes last, once the nodes, their links and the menu references are in place.
    root->SetActive(true);
}

namespace {

// Only the two popups are registered here. The map is no template and appears when AddLevelMap is
// called.
const engine::Statics::Registration registration{"Content.LevelMapTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register(Constants::Popups::StartLevelPopup, BuildStartLevelPopup);
    engine::Templates::Register(Constants::Popups::LevelLockedPopup, BuildLevelLockedPopup);
}, -100};

}  // namespace

}  // namespace content
