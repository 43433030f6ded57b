// The reward-case manager of the initialisation scene with its five case kinds, kept as inactive
// children of the manager: each a case with its contents and a model; the common case's model has no
// state machine. New players earn a training case and a common one, then the repeating cycle.
#include <string>

#include "audiofx/SoundEffectDefinition.h"
#include "content/CaseContent.h"
#include "content/InterfaceMaterials.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "items/CaseAnimationEvents.h"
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

engine::AnimationEvent ClipEvent(float time, const char* function) {
    engine::AnimationEvent event;
    event.time = time;
    event.functionName = function;
    return event;
}

// The case's model: a body and a lid with prepared outline meshes, so that menus mount it as is.
// An animated one idles until it is opened, bursts open in "Opening" and bounces once per reward
// in "Item", the last in "Final_Item"; on real time, as the opening popup counts.
void AddModel(engine::GameObject& root, const CaseData& data) {
    engine::GameObject* model = engine::GameObject::Create(std::string(data.name) + "Model");
    model->GetTransform()->SetParent(root.GetTransform(), false);
    content::IconModelPart(*model, "Body", {1.2f, 0.6f, 0.8f}, {0.0f, -0.1f, 0.0f});
    content::IconModelPart(*model, "Lid", {1.25f, 0.2f, 0.85f}, {0.0f, 0.3f, 0.0f});
    if (!data.animated) return;
    const std::string name = data.name;
    engine::AnimatorController* controller = engine::AnimatorController::Create(name + "Controller");
    controller->AddState("Idle", engine::AnimationClip::Create(name + "Idle", 1.0f, true));
    engine::AnimationClip* opening = engine::AnimationClip::Create(name + "Opening", 1.5f);
    opening->AddEvent(ClipEvent(0.4f, "Open"));
    controller->AddState("Opening", opening);
    controller->AddState("Item", engine::AnimationClip::Create(name + "Item", 0.6f));
    engine::AnimationClip* last = engine::AnimationClip::Create(name + "Final_Item", 1.0f);
    last->AddEvent(ClipEvent(0.8f, "Death"));
    controller->AddState("Final_Item", last);
    // The lid bursts open with sparks; after the last reward the case goes in a blast.
    auto* events = model->AddComponent<zorvik::CaseAnimationEvents>();
    events->open = content::CaseBurst(*model, "OpenSparks", 10, 18);
    events->death = content::CaseBurst(*model, "DeathBlast", 16, 24);
    events->death2 = content::CaseBurst(*model, "DeathSmoke", 6, 10);
    events->unlock_crate_explode = content::CaseSound("CaseExplode");
    auto* animator = model->AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(controller);
}

zorvik::RewardCase* AddCase(engine::GameObject& parent, const CaseData& data) {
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
    AddModel(*go, data);
    return rewardCase;
}

const engine::Statics::Registration templates{"Content.RewardCaseTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("RewardCaseManager", [](engine::GameObject& root) {
        engine::GameObject* kinds = engine::GameObject::Create("CaseTemplates");
        kinds->GetTransform()->SetParent(root.GetTransform(), false);
        zorvik::RewardCase* made[5] = {};
        for (int i = 0; i < 5; ++i) made[i] = AddCase(*kinds, kCases[i]);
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
