// The survival screens: the level node and boss node templates of the progress row with their clips
// and sounds, the menu
// "SurvivalLoadingMenu" shown between two levels of a run and the end-of-run menu
// "SurvivalProgressTally", each holding a progress row with its two titles.
#include <algorithm>
#include <memory>
#include <string>

#include "audiofx/SoundEffectDefinition.h"
#include "content/MenuBuilders.h"
#include "core/save/Constants.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "levels/SurvivalLevelNode.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "items/CaseMenuItemSimple.h"
#include "screens/SurvivalMenu.h"
#include "screens/SurvivalProgressPanel.h"
#include "screens/SurvivalProgressTally.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/menus/TZUIHelpers.h"
#include "ui/menus/UIMenu.h"

namespace content {
// A single registration callback puts the node sounds, the two node templates and the three menus
// into the game's tables. BuildNode creates a controller with its clips, and those clips reach
// back into SurvivalLevelNode by field and method name, so the strings here must match that class.
// AddPanel fetches the node templates by name and hands them to the progress row, which both run
// menus share. BuildSurvivalMenu makes the screen a run is started from and stores in the menu's
// fields the parts it has to fill or switch. Sounds come before nodes, and nodes before the menus
// that use them.
void AddGameModeMenu(engine::GameObject& root);
// Declared by hand, so the parameter types must match the definition in namespace content exactly;
// a difference would declare another overload and fail at link time.
void AddWeaponsUpgradeBadge(engine::GameObject& control, const engine::Vector3& at, engine::GameObject* hint);
}

namespace {

using zorvik::Constants;

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

// The node sounds: the completion steps up in pitch along the row (the node sets it from the
// definition's range), the selection blips and the failure cracks.
void RegisterNodeSounds() {
    // The factory captures by value because it is stored and may run after this lambda has
    // returned. The name and clip are captured as bare pointers, which is sound only because
    // string literals are passed in; a temporary string's characters would be gone by then.
    const auto define = [](const char* name, const char* clip, const float lowPitch, const float highPitch) {
        engine::Resources::Register("SoundDefinitions", name, [=]() -> std::unique_ptr<engine::Object> {
            auto definition = std::make_unique<zorvik::SoundEffectDefinition>(name);
            // Without the mixer the definition is still made, and its group is left unset.
            if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"))
                definition->audioMixerGroup = mixer->FindGroup("UI");
            definition->clips.emplace_back(engine::Resources::Load<engine::AudioClip>(std::string("SoundClips/") + clip));
            definition->clipSelectionMethod = zorvik::SoundEffectDefinition::ClipSelectionType::SequentialManualReset;
            definition->pitchRange.SetMinMax(lowPitch, highPitch);
            definition->voiceLimit = 2;
            return definition;
        });
    };
    // Only this sound has a real range for the node to step through, 0.9 to 1.5. The other two
    // have equal bounds, which pins their pitch at 1.
    define("SurvivalNodeComplete", "BarFill", 0.9f, 1.5f);
    define("SurvivalNodeSelected", "UIBlip", 1.0f, 1.0f);
    define("SurvivalNodeFailed", "ThunderCrack", 1.0f, 1.0f);
}

// The folder and name must match the pair registered above: "SurvivalNodeFailed" is looked up as
// "SoundDefinitions/SurvivalNodeFailed".
zorvik::SoundEffectDefinition* NodeSound(const char* name) {
    return engine::Resources::Load<zorvik::SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

// Sets the object itself and then goes down through its children at any depth. It covers what
// exists at the time of the call, so it belongs after the last child is added.
void SetLayerInChildren(engine::GameObject& root, const int layer) {
    root.SetLayer(layer);
    engine::Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) SetLayerInChildren(*transform->GetChild(i)->GetGameObject(), layer);
}

// A fill curve from `from` to `to` over the clip's length.
void Fill(engine::AnimationClip* clip, const char* field, const float from, const float to) {
    const float length = clip->GetLength();
    // The empty path targets the animated object itself. With a length of 0.8 and a fill from 0 to
    // 1, t = 0.4 gives 0.5, and times past the end stay at 1. A zero length skips the division and
    // yields the end value at once. Equal ends make a constant curve, which holds a field still.
    clip->SetCurve({"", "SurvivalLevelNode", field},
                   [=](float t) { return from + (to - from) * (length > 0.0f ? std::min(t / length, 1.0f) : 1.0f); });
}

// The method is found by its name when the clip passes the given time, so it has to be spelled as
// on the node.
void Call(engine::AnimationClip* clip, const float time, const char* method) {
    engine::AnimationEvent event;
    event.time = time;
    event.functionName = method;
    clip->AddEvent(event);
}

// A bar under its own holder, so the node lays it out without moving the holder.
engine::Renderer* Bar(engine::GameObject& holder) {
    engine::GameObject* bar = Child(holder, "Bar");
    return bar->AddComponent<engine::MeshRenderer>();
}

// A node's clips, each a state of the node's own controller named as the clip: its three resting
// states, its selection, completion and failure, and the connector's fill; the clips animate the
// two fills and call the node's sounds.
void BuildNode(engine::GameObject& root, const std::string& prefix) {
    auto* node = root.AddComponent<zorvik::SurvivalLevelNode>();
    // The prefix keeps the names of the two node kinds apart, for example "SurvivalNodeController"
    // and "SurvivalBossNodeController".
    engine::AnimatorController* controller = engine::AnimatorController::Create(prefix + "Controller");
    // Makes the clip and its state together, so the state name cannot drift from the clip name.
    // "Selected" under the prefix "SurvivalNode" becomes "SurvivalNodeSelected", which is also the
    // name of a sound, but the two live in different tables. Capturing by reference is fine here,
    // as the lambda is used only inside this function.
    auto clip = [&](const char* name, const float length) {
        engine::AnimationClip* made = engine::AnimationClip::Create(prefix + name, length);
        controller->AddState(0, made->GetName(), made);
        return made;
    };
    // The three resting clips set both fills even where the value does not change, so a node
    // entering one of them does not keep fills left by an earlier clip.
    node->defaultUnfilled = clip("Default", 0.2f);
    Fill(node->defaultUnfilled.Get(), "backgroundFill", 0.0f, 0.0f);
    Fill(node->defaultUnfilled.Get(), "connectorFill", 0.0f, 0.0f);
    node->defaultFilled = clip("Filled", 0.3f);
    Fill(node->defaultFilled.Get(), "backgroundFill", 1.0f, 1.0f);
    Fill(node->defaultFilled.Get(), "connectorFill", 1.0f, 1.0f);
    // A selected node is reached but not yet completed: its connector is full and its background
    // empty.
    node->defaultSelected = clip("Selected", 0.3f);
    Fill(node->defaultSelected.Get(), "backgroundFill", 0.0f, 0.0f);
    Fill(node->defaultSelected.Get(), "connectorFill", 1.0f, 1.0f);
    // Has no fill curves, just the sound at the very start, so the clip itself prescribes no fill
    // values.
    node->selectedAnimation = clip("Select", 0.6f);
    Call(node->selectedAnimation.Get(), 0.0f, "PlaySelectedSound");
    node->completeAnimation = clip("Complete", 0.8f);
    Fill(node->completeAnimation.Get(), "backgroundFill", 0.0f, 1.0f);
    // At 0.4 of the clip's 0.8 seconds the background is half full, so the sound falls in the
    // middle of the fill.
    Call(node->completeAnimation.Get(), 0.4f, "PlayCompletedSound");
    node->failedAnimation = clip("Failed", 1.2f);
    Call(node->failedAnimation.Get(), 0.0f, "PlayFailedSound");
    // The connector has its own clip, apart from the completion, so a node's background and the
    // link to it can be filled at different times.
    node->connectorFillClip = clip("ConnectorFill", 0.8f);
    Fill(node->connectorFillClip.Get(), "connectorFill", 0.0f, 1.0f);
    node->animator = root.AddComponent<engine::Animator>();
    node->animator->SetController(controller);
    // Both node kinds share these three sounds. They are looked up while the node is built, so
    // RegisterNodeSounds has to run before that.
    node->completeSound = NodeSound("SurvivalNodeComplete");
    node->selectedSound = NodeSound("SurvivalNodeSelected");
    node->failedSound = NodeSound("SurvivalNodeFailed");
    node->background = Bar(*Child(root, "Background"));
    engine::GameObject* connector = Child(root, "Connector");
    // The offset to the left places the connector on the side of the preceding node in a row that
    // runs left to right.
    connector->GetTransform()->SetLocalPosition({-1.25f, 0.0f, 0.0f});
    node->connector = Bar(*connector);
    engine::GameObject* counter = Child(root, "LevelCounter");
    counter->GetTransform()->SetLocalPosition({0.0f, -0.8f, 0.0f});
    node->levelCounter = counter->AddComponent<engine::RichText>();
}

zorvik::SurvivalProgressPanel* AddPanel(engine::GameObject& root) {
    engine::GameObject* row = Child(root, "SurvivalProgressPanel");
    // The row stays off until its templates, centre and titles are set, so the panel does not
    // become active with half its fields empty. It is switched on again at the end.
    row->SetActive(false);
    auto* panel = row->AddComponent<zorvik::SurvivalProgressPanel>();
    panel->levelNodeTemplate = engine::Templates::Get("SurvivalLevelNode");
    panel->bossLevelNodeTemplate = engine::Templates::Get("SurvivalBossLevelNode");
    panel->centerTransform = Child(*row, "Center")->GetTransform();
    // Both titles take the same place above the row, so they would overlap if shown together. The
    // name decides the string id and the panel field alike; wrapping it in std::string makes the
    // comparison one of characters and not of pointers.
    for (const char* name : {"CompleteTitle", "FailedTitle"}) {
        engine::GameObject* title = Child(*row, name);
        title->GetTransform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
        title->AddComponent<engine::RichText>();
        title->AddComponent<zorvik::LocalisedRichText>()->stringID =
            std::string(name) == "CompleteTitle" ? "ID_SURVIVAL_COMPLETE" : "ID_SURVIVAL_FAILED";
        (std::string(name) == "CompleteTitle" ? panel->completeTitle : panel->failedTitle) = title;
    }
    row->SetActive(true);
    return panel;
}

zorvik::CaseMenuItemSimple* CaseIcon(engine::GameObject& parent, const char* name, const engine::Vector3& at) {
    engine::GameObject* icon = Child(parent, name);
    icon->GetTransform()->SetLocalPosition(at);
    icon->AddComponent<engine::MeshRenderer>();
    return icon->AddComponent<zorvik::CaseMenuItemSimple>();
}

// A prize target's pulse: still by default, looping once its score is known.
engine::Animator* TargetAnimator(engine::GameObject& target, const int index) {
    const std::string name = "SurvivalTarget" + std::to_string(index);
    engine::AnimatorController* controller = engine::AnimatorController::Create(name + "Controller");
    controller->AddState(0, "Default");
    const std::string loop = "Loop" + std::to_string(index);
    controller->AddState(0, loop, engine::AnimationClip::Create(name + loop, 1.0f, true));
    controller->AddParameter(loop, engine::AnimatorControllerParameterType::Trigger);
    // Starting from any state, the trigger reaches the loop whatever the target is playing at the
    // time. State and trigger share one name, so a caller needs just that string.
    controller->AddAnyStateTransition(0, loop)->When(engine::AnimatorConditionMode::If, loop);
    controller->SetDefaultState(0, "Default");
    auto* animator = target.AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

void BuildSurvivalMenu(engine::GameObject& root) {
    content::AddMenu(root, 0.3f, 0.25f);
    auto* menu = root.AddComponent<zorvik::SurvivalMenu>();
    constexpr float text = 0.4f;
    engine::GameObject* preview = Child(root, "Preview");
    preview->GetTransform()->SetLocalPosition({-3.0f, 1.5f, 0.0f});
    auto* picture = preview->AddComponent<engine::MeshRenderer>();
    picture->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("SurvivalPreview"));
    menu->previewImage = picture;
    menu->levelsName = content::MenuLabel(root, "LevelsName", 0.5f, {-3.0f, 3.0f, 0.0f});
    menu->levelsCount = content::MenuLabel(root, "LevelsCount", text, {-3.0f, 0.2f, 0.0f});
    menu->timer = content::MenuLabel(root, "Timer", text, {0.0f, 3.6f, 0.0f});

    // Today's and tomorrow's prize are drawn at the same position under separate parents, so the
    // menu can swap them by switching the parents.
    engine::GameObject* today = Child(root, "PrizeToday");
    menu->prizeToday = today;
    menu->completionPrize = CaseIcon(*today, "CompletionPrize", {3.0f, 2.0f, 0.0f});
    engine::GameObject* tomorrow = Child(root, "PrizeTomorrow");
    menu->prizeTomorrow = tomorrow;
    menu->nextCompletionPrize = CaseIcon(*tomorrow, "NextCompletionPrize", {3.0f, 2.0f, 0.0f});

    engine::GameObject* online = Child(root, "LeaderboardOnline");
    menu->leaderboardOnline = online;
    menu->leaderboardPosition = content::MenuLabel(*online, "Position", text, {0.0f, 1.0f, 0.0f});
    menu->leaderboardBestScore = content::MenuLabel(*online, "BestScore", text, {0.0f, 0.5f, 0.0f});
    // The offline text takes the place of the online position label at y 1.0, so the two groups
    // are alternatives.
    engine::GameObject* offline = Child(root, "LeaderboardOffline");
    menu->leaderboardOffline = offline;
    content::MenuLabel(*offline, "CompeteOnline", text, {0.0f, 1.0f, 0.0f})
        ->GetGameObject()
        ->AddComponent<zorvik::LocalisedRichText>()
        ->stringID = "ID_SURVIVAL_MISSION_TEXT";

    engine::GameObject* targets = Child(root, "LeaderboardTargetOnline");
    menu->leaderboardTargetOnline = targets;
    // The menu has numbered fields and not arrays, so these tables of pointers let one loop fill
    // them: i = 0 writes targetPrize1, leaderboardTargetPlace1 and leaderboardTargetScore1.
    engine::Ref<zorvik::CaseMenuItemSimple>* icons[3] = {&menu->targetPrize1, &menu->targetPrize2, &menu->targetPrize3};
    engine::Ref<engine::RichText>* places[3] = {&menu->leaderboardTargetPlace1, &menu->leaderboardTargetPlace2,
                                                &menu->leaderboardTargetPlace3};
    engine::Ref<engine::RichText>* scores[3] = {&menu->leaderboardTargetScore1, &menu->leaderboardTargetScore2,
                                                &menu->leaderboardTargetScore3};
    for (int i = 0; i < 3; ++i) {
        // Gives -2, 0 and 2 for the three targets, a row centred on the screen.
        const float x = -2.0f + 2.0f * static_cast<float>(i);
        engine::GameObject* target = Child(*targets, ("Target" + std::to_string(i + 1)).c_str());
        target->GetTransform()->SetLocalPosition({x, -1.0f, 0.0f});
        *icons[i] = CaseIcon(*target, "Case", {0.0f, 0.0f, 0.0f});
        *places[i] = content::MenuLabel(*target, "Place", text, {0.0f, -0.7f, 0.0f});
        *scores[i] = content::MenuLabel(*target, "Score", text, {0.0f, -1.1f, 0.0f});
        // The array counts from 0 but the names count from 1, so targetAnimators[1] belongs to
        // "Target2" and answers to the trigger "Loop2".
        menu->targetAnimators[static_cast<size_t>(i)] = TargetAnimator(*target, i + 1);
    }
    engine::GameObject* tempter = Child(root, "LeaderboardTargetOffline");
    menu->leaderboardTargetOffline = tempter;
    // Sits where the middle target is in the online group, so it stands in for that row when the
    // online group is hidden.
    menu->competeOnlinePrizeTempter = CaseIcon(*tempter, "CompeteOnlinePrizeTempter", {0.0f, -1.0f, 0.0f});

    content::MenuButton(root, "PlayButton", {0.0f, -3.2f, 0.0f}, menu, "SurvivalMenu", "TryStartSurvival", "ID_PLAY");
    // The free and energy icons share one spot to the right of the play button and are kept in
    // separate fields, so that either can be shown alone.
    menu->freeIcon = Child(root, "FreeIcon");
    menu->freeIcon->GetTransform()->SetLocalPosition({1.6f, -3.2f, 0.0f});
    menu->energyIcon = Child(root, "EnergyIcon");
    menu->energyIcon->GetTransform()->SetLocalPosition({1.6f, -3.2f, 0.0f});
    content::MenuButton(root, "LeaderboardButton", {3.0f, -3.2f, 0.0f}, menu, "SurvivalMenu", "ShowLeaderboard",
                        "ID_LEADERBOARD");
    content::AddGameModeMenu(root);
    // The back button calls a helper component and not the menu, so the helper must be on the root
    // before the button is bound to it.
    auto* helpers = root.AddComponent<zorvik::TZUIHelpers>();
    content::MenuButton(root, "ArmouryButton", {-3.0f, -3.2f, 0.0f}, helpers, "TZUIHelpers", "ArmouryMenuInstant", "ID_BACK");
    // The button is found by name among the root's children and followed without a null check, so
    // it has to be created first, under this exact name.
    content::AddWeaponsUpgradeBadge(*root.GetTransform()->Find("ArmouryButton")->GetGameObject(), {1.1f, 0.35f, -0.05f}, nullptr);
    // The buttons take touches through the UI camera.
    const int ui = engine::Layers::NameToLayer(Constants::Layers::UI);
    // Runs after the badge is attached, so the badge on the armoury button gets the UI layer too.
    // The names must match those given to MenuButton above, as the results of Find are used
    // unchecked.
    for (const char* name : {"PlayButton", "LeaderboardButton", "ArmouryButton"})
        SetLayerInChildren(*root.GetTransform()->Find(name)->GetGameObject(), ui);
    // After a run the soak goes back to the story as often as it plays another.
    root.GetTransform()->Find("PlayButton")->GetGameObject()->AddComponent<zorvik::DebugSoakTestButton>()->clickChance = 0.7f;
    root.GetTransform()->Find("ArmouryButton")->GetGameObject()->AddComponent<zorvik::DebugSoakTestButton>()->clickChance = 0.5f;
    root.GetTransform()->Find("LeaderboardButton")->GetGameObject()->AddComponent<zorvik::DebugSoakTestButton>()->clickChance = 0.3f;
}

// Registered at the first reset, once every static table of the game exists; the scene and template
// tables keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.SurvivalMenuTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    // Comes first, so that the sound definitions can be found whenever a node template is built.
    RegisterNodeSounds();
    engine::Templates::Register("SurvivalLevelNode", [](engine::GameObject& root) { BuildNode(root, "SurvivalNode"); });
    engine::Templates::Register("SurvivalBossLevelNode",
                                [](engine::GameObject& root) { BuildNode(root, "SurvivalBossNode"); });
    engine::Templates::Register(Constants::Menus::SurvivalMenu, BuildSurvivalMenu);
    // The pointer AddPanel returns is dropped here; the panel remains as a child of the root. The
    // tally below keeps it in a field.
    engine::Templates::Register(Constants::Menus::SurvivalLoadingMenu, [](engine::GameObject& root) {
        content::AddMenu(root, 0.25f, 0.25f);
        AddPanel(root);
    });
    engine::Templates::Register(Constants::Menus::SurvivalProgressTally, [](engine::GameObject& root) {
        content::AddMenu(root, 0.25f, 0.25f);
        root.AddComponent<zorvik::SurvivalProgressTally>()->survivalProgressPanel = AddPanel(root);
    });
}, -100};

}  // namespace
