// The reward-case manager of the initialisation scene with its five case kinds, kept as inactive
// children of the manager: each a case with its contents and a model; the common case's model has no
// state machine. New players earn a training case and a common one, then the repeating cycle.
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "items/InventoryItem.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "items/RewardContainer.h"

namespace {

using zorvik::CaseRarity;
using zorvik::ItemRarity;

struct CaseData {
    const char* name;
    const char* caseId;
    int timerMinutes;
    float coinsMin, coinsMax, gemsMin, gemsMax;
    int numRewardItems;
    int maxUniqueItems;
    ItemRarity guaranteed;
    bool canSpeedUpTimer;
    bool animated;
};

constexpr CaseData kCases[] = {
    {"TrainingCase", "CASE_TRAINING", 5, 50.0f, 100.0f, 0.0f, 0.0f, 1, 1, ItemRarity::Standard, true, true},
    {"CommonCase", "CASE_STANDARD", 60, 100.0f, 300.0f, 0.0f, 0.0f, 2, 2, ItemRarity::Standard, true, false},
    {"HeroicCase", "CASE_HEROIC", 180, 300.0f, 600.0f, 0.0f, 2.0f, 5, 2, ItemRarity::Heroic, true, true},
    {"EpicCase", "CASE_EPIC", 480, 600.0f, 1200.0f, 1.0f, 5.0f, 8, 3, ItemRarity::Epic, false, true},
    {"EliteCase", "CASE_ELITE", 720, 1000.0f, 2000.0f, 5.0f, 10.0f, 10, 3, ItemRarity::Elite, true, true},
};

engine::Mesh* CaseMesh() {
    auto* mesh = engine::World::CreateAsset<engine::Mesh>("RewardCaseMesh");
    mesh->SetVertices({{-0.6f, -0.4f, -0.4f}, {0.6f, -0.4f, -0.4f}, {-0.6f, 0.4f, -0.4f}, {0.6f, 0.4f, 0.4f}});
    mesh->SetTriangles({0, 2, 1, 1, 2, 3});
    return mesh;
}

// The case's model; an animated one plays "Idle" until it is opened.
void AddModel(engine::GameObject& root, const CaseData& data, engine::Mesh* mesh) {
    engine::GameObject* model = engine::GameObject::Create(std::string(data.name) + "Model");
    model->GetTransform()->SetParent(root.GetTransform(), false);
    model->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::World::CreateAsset<engine::Material>(std::string(data.name) + "Material"));
    if (!data.animated) return;
    engine::AnimatorController* controller = engine::AnimatorController::Create(std::string(data.name) + "Controller");
    controller->AddState("Idle", engine::AnimationClip::Create(std::string(data.name) + "Idle", 1.0f));
    controller->AddState("Open", engine::AnimationClip::Create(std::string(data.name) + "Open", 2.0f));
    model->AddComponent<engine::Animator>()->SetController(controller);
}

zorvik::RewardCase* AddCase(engine::GameObject& parent, const CaseData& data, engine::Mesh* mesh) {
    engine::GameObject* go = engine::GameObject::Create(data.name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    go->SetActive(false);
    auto* rewards = go->AddComponent<zorvik::RewardContainer>();
    rewards->coins.SetMinMax(data.coinsMin, data.coinsMax);
    rewards->eagles.SetMinMax(data.gemsMin, data.gemsMax);
    rewards->numRewardItems = data.numRewardItems;
    rewards->maxUniqueItems = data.maxUniqueItems;
    rewards->atLeastOneOfTeir = data.guaranteed;
    auto* rewardCase = go->AddComponent<zorvik::RewardCase>();
    rewardCase->rewards = rewards;
    rewardCase->caseId = data.caseId;
    rewardCase->timerMinutes = data.timerMinutes;
    rewardCase->canSpeedUpTimer = data.canSpeedUpTimer;
    AddModel(*go, data, mesh);
    return rewardCase;
}

const engine::Statics::Registration templates{"Content.RewardCaseTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("RewardCaseManager", [](engine::GameObject& root) {
        engine::GameObject* kinds = engine::GameObject::Create("CaseTemplates");
        kinds->GetTransform()->SetParent(root.GetTransform(), false);
        engine::Mesh* mesh = CaseMesh();
        zorvik::RewardCase* made[5] = {};
        for (int i = 0; i < 5; ++i) made[i] = AddCase(*kinds, kCases[i], mesh);
        // The first case teaches the blueprint of the weapon behind a locked level.
        if (engine::GameObject* shotgun = engine::Templates::Get("Shotgun"))
            made[0]->rewards->specificItems.emplace_back(shotgun->GetComponent<zorvik::InventoryItem>());
        auto* manager = root.AddComponent<zorvik::RewardCaseManager>();
        manager->trainingCase = made[0];
        manager->commonCase = made[1];
        manager->heroicCase = made[2];
        manager->epicCase = made[3];
        manager->eliteCase = made[4];
        manager->trainingCycle = {CaseRarity::Training, CaseRarity::Common};
        manager->caseCycle = {CaseRarity::Common, CaseRarity::Heroic, CaseRarity::Common,
                              CaseRarity::Epic,   CaseRarity::Common, CaseRarity::Elite};
    });
}, -100};

}  // namespace
