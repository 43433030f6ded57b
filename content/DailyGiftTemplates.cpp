// The daily video gift: its manager among the long-lived ones, and the main menu's gift button
// with the case it opens and what that case holds. The soak presses the button now and then, so
// that its video, gift popup, case and reminder question play through and lead back to the menu.
#include <string>

#include "content/GiftBuilders.h"
#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/runtime/Invoker.h"
#include "debug/DebugSoakTestButton.h"
#include "economy/DailyAdWatchUIHelper.h"
#include "economy/RewardedVideoRewardManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/RewardContainer.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"

namespace {

constexpr float kLabelSize = 0.4f;
// The menu is on screen briefly; the soak should not press the gift at every visit.
constexpr float kSoakChance = 0.5f;

// The heroic case's model: the gift looks like a case the player knows.
engine::GameObject* GiftModel() {
    engine::GameObject* cases = engine::Templates::Get("RewardCaseManager");
    engine::Transform* model = cases ? cases->GetTransform()->Find("CaseTemplates/HeroicCase/HeroicCaseModel") : nullptr;
    return model ? model->GetGameObject() : nullptr;
}

void AddContents(zorvik::RewardContainer& rewards) {
    rewards.coins.SetMinMax(100.0f, 250.0f);
    rewards.eagles.SetMinMax(1.0f, 3.0f);
    rewards.numRewardItems = 2;
    rewards.maxUniqueItems = 1;
    rewards.atLeastOneOfTeir = zorvik::ItemRarity::Standard;
}

engine::Animator* PopAnimator(engine::GameObject& go, engine::AnimationClip* pop) {
    engine::AnimatorController* controller = engine::AnimatorController::Create("DailyGiftButtonController");
    controller->AddState("Idle", engine::AnimationClip::Create("DailyGiftButtonIdle", 1.0f, true));
    controller->AddState(pop->GetName(), pop);
    auto* animator = go.AddComponent<engine::Animator>();
    // Menus move on real time.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(controller);
    return animator;
}

const engine::Statics::Registration templates{"Content.DailyGiftTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("RewardedVideoRewardManager",
                                [](engine::GameObject& root) { root.AddComponent<zorvik::RewardedVideoRewardManager>(); });
}, -100};

}  // namespace

void content::AddDailyGiftButton(engine::GameObject& menu) {
    engine::GameObject* go = Child(menu, "DailyGiftButton", {3.6f, -1.0f, 0.0f});
    go->AddComponent<engine::BoxCollider>()->SetSize({2.2f, 0.9f, 0.2f});
    auto* element = go->AddComponent<zorvik::UIElement>();
    auto* helper = go->AddComponent<zorvik::DailyAdWatchUIHelper>();
    zorvik::Invoker::Listener press;
    press.listener = go;
    press.subListener = helper;
    press.subListenerTypeName = "DailyAdWatchUIHelper";
    press.methodName = press.methodNameSimple = "StartRewardedVideoAd";
    go->AddComponent<zorvik::UIButton>()->onTappedEvent.listeners.push_back(press);
    go->AddComponent<zorvik::DebugSoakTestButton>()->clickChance = kSoakChance;

    helper->element = element;
    helper->text = MenuLabel(*go, "Label", kLabelSize, {0.0f, 0.0f, -0.01f});
    engine::AnimationClip* pop = engine::AnimationClip::Create("DailyGiftButtonPop", 0.5f);
    helper->popAnimation = pop;
    helper->animator = PopAnimator(*go, pop);
    helper->gift = GiftModel();
    auto* rewards = Child(*go, "DailyGiftRewards")->AddComponent<zorvik::RewardContainer>();
    AddContents(*rewards);
    helper->dailyRewards = rewards;
}
