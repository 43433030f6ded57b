// The survival screens: the level node and boss node templates of the progress row, the menu
// "SurvivalLoadingMenu" shown between two levels of a run and the end-of-run menu
// "SurvivalProgressTally", each holding a progress row with its two titles.
#include <string>

#include "core/save/Constants.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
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
#include "ui/menus/UIMenu.h"

namespace content {
zorvik::UIMenu* AddMenu(engine::GameObject& root, float onSeconds, float offSeconds);
engine::RichText* MenuLabel(engine::GameObject& parent, const std::string& name, float size, const engine::Vector3& at);
void MenuButton(engine::GameObject& parent, const std::string& name, const engine::Vector3& at, engine::Component* target,
                const std::string& componentName, const std::string& method, const char* key);
}

namespace {

using zorvik::Constants;

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

// A node's clips, each a state of the node's own controller named as the clip.
void BuildNode(engine::GameObject& root, const std::string& prefix) {
    auto* node = root.AddComponent<zorvik::SurvivalLevelNode>();
    engine::AnimatorController* controller = engine::AnimatorController::Create(prefix + "Controller");
    auto clip = [&](const char* name, const float length) {
        engine::AnimationClip* made = engine::AnimationClip::Create(prefix + name, length);
        controller->AddState(0, made->GetName(), made);
        return made;
    };
    node->defaultAnimation = clip("Default", 0.2f);
    node->filledAnimation = clip("Filled", 0.3f);
    node->selectedAnimation = clip("Selected", 0.6f);
    node->completeAnimation = clip("Complete", 0.8f);
    node->failedAnimation = clip("Failed", 1.2f);
    node->connectorFillClip = clip("ConnectorFill", 0.8f);
    node->animator = root.AddComponent<engine::Animator>();
    node->animator->SetController(controller);
    root.AddComponent<engine::MeshRenderer>();
    engine::GameObject* connector = Child(root, "Connector");
    connector->GetTransform()->SetLocalPosition({-1.25f, 0.0f, 0.0f});
    connector->AddComponent<engine::MeshRenderer>();
    node->connector = connector;
    engine::GameObject* counter = Child(root, "LevelCounter");
    counter->GetTransform()->SetLocalPosition({0.0f, -0.8f, 0.0f});
    node->levelCounter = counter->AddComponent<engine::RichText>();
}

zorvik::SurvivalProgressPanel* AddPanel(engine::GameObject& root) {
    engine::GameObject* row = Child(root, "SurvivalProgressPanel");
    row->SetActive(false);
    auto* panel = row->AddComponent<zorvik::SurvivalProgressPanel>();
    panel->levelNodeTemplate = engine::Templates::Get("SurvivalLevelNode");
    panel->bossLevelNodeTemplate = engine::Templates::Get("SurvivalBossLevelNode");
    panel->centerTransform = Child(*row, "Center")->GetTransform();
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
    engine::GameObject* offline = Child(root, "LeaderboardOffline");
    menu->leaderboardOffline = offline;
    content::MenuLabel(*offline, "CompeteOnline", text, {0.0f, 1.0f, 0.0f})
        ->GetGameObject()
        ->AddComponent<zorvik::LocalisedRichText>()
        ->stringID = "ID_SURVIVAL_MISSION_TEXT";

    engine::GameObject* targets = Child(root, "LeaderboardTargetOnline");
    menu->leaderboardTargetOnline = targets;
    engine::Ref<zorvik::CaseMenuItemSimple>* icons[3] = {&menu->targetPrize1, &menu->targetPrize2, &menu->targetPrize3};
    engine::Ref<engine::RichText>* places[3] = {&menu->leaderboardTargetPlace1, &menu->leaderboardTargetPlace2,
                                                &menu->leaderboardTargetPlace3};
    engine::Ref<engine::RichText>* scores[3] = {&menu->leaderboardTargetScore1, &menu->leaderboardTargetScore2,
                                                &menu->leaderboardTargetScore3};
    for (int i = 0; i < 3; ++i) {
        const float x = -2.0f + 2.0f * static_cast<float>(i);
        engine::GameObject* target = Child(*targets, ("Target" + std::to_string(i + 1)).c_str());
        target->GetTransform()->SetLocalPosition({x, -1.0f, 0.0f});
        *icons[i] = CaseIcon(*target, "Case", {0.0f, 0.0f, 0.0f});
        *places[i] = content::MenuLabel(*target, "Place", text, {0.0f, -0.7f, 0.0f});
        *scores[i] = content::MenuLabel(*target, "Score", text, {0.0f, -1.1f, 0.0f});
        menu->targetAnimators[static_cast<size_t>(i)] = TargetAnimator(*target, i + 1);
    }
    engine::GameObject* tempter = Child(root, "LeaderboardTargetOffline");
    menu->leaderboardTargetOffline = tempter;
    menu->competeOnlinePrizeTempter = CaseIcon(*tempter, "CompeteOnlinePrizeTempter", {0.0f, -1.0f, 0.0f});

    content::MenuButton(root, "PlayButton", {0.0f, -3.2f, 0.0f}, menu, "SurvivalMenu", "TryStartSurvival", "ID_PLAY");
    menu->freeIcon = Child(root, "FreeIcon");
    menu->freeIcon->GetTransform()->SetLocalPosition({1.6f, -3.2f, 0.0f});
    menu->energyIcon = Child(root, "EnergyIcon");
    menu->energyIcon->GetTransform()->SetLocalPosition({1.6f, -3.2f, 0.0f});
    content::MenuButton(root, "LeaderboardButton", {3.0f, -3.2f, 0.0f}, menu, "SurvivalMenu", "ShowLeaderboard",
                        "ID_LEADERBOARD");
}

// Registered at the first reset, once every static table of the game exists; the scene and template
// tables keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.SurvivalMenuTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("SurvivalLevelNode", [](engine::GameObject& root) { BuildNode(root, "SurvivalNode"); });
    engine::Templates::Register("SurvivalBossLevelNode",
                                [](engine::GameObject& root) { BuildNode(root, "SurvivalBossNode"); });
    engine::Templates::Register(Constants::Menus::SurvivalMenu, BuildSurvivalMenu);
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
