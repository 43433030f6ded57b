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
#include "screens/SurvivalProgressPanel.h"
#include "screens/SurvivalProgressTally.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/menus/UIMenu.h"

namespace content {
zorvik::UIMenu* AddMenu(engine::GameObject& root, float onSeconds, float offSeconds);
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

// Registered at the first reset, once every static table of the game exists; the scene and template
// tables keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.SurvivalMenuTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("SurvivalLevelNode", [](engine::GameObject& root) { BuildNode(root, "SurvivalNode"); });
    engine::Templates::Register("SurvivalBossLevelNode",
                                [](engine::GameObject& root) { BuildNode(root, "SurvivalBossNode"); });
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
