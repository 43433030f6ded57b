#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/time/TimeSpan.h"

namespace engine {
class AnimationClip;
class Animator;
class RichText;
}  // namespace engine

namespace zorvik {

class RewardContainer;
class UIElement;

// The daily gift button: enabled while the gift is due (before the first request since the start or
// a resume even without a ready video, afterwards only with one), its label the gift or the time to
// the next, and the flow from the "dailyGift" video through the gift popup and the gift case to the
// reminder question.
class DailyAdWatchUIHelper : public engine::Behaviour {
public:
    static constexpr const char* PlacementId = "dailyGift";

    // The button's press action.
    void StartRewardedVideoAd();
    void SetReward();
    void OnRewardedVideoCacheChanged();
    void OfferedAd();
    void ShowGiftPopup();
    void ShowCanceledPopup();
    void ShowErrorResult();
    void GiftReward();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Scene data.
    engine::Ref<engine::GameObject> gift;
    engine::Ref<RewardContainer> dailyRewards;
    engine::Ref<UIElement> element;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> popAnimation;
    engine::Ref<engine::RichText> text;

    // State.
    bool firstAttemptAtAdViewFromAppStart = true;
    bool started = false;
    bool newOffer = true;
    bool placementActive = false;
    bool showingAd = false;
    engine::TimeSpan lastTimeLeft = engine::TimeSpan::Zero();

private:
    void EnableStep();
    void Write(const std::string& label);
    static engine::Task GiftRewardRoutine(engine::Ref<engine::GameObject> giftCase, int owedGift);

    // The gift a watched video made owed, taken by the claim: one video opens one case.
    int giftToClaim = 0;
};

}  // namespace zorvik
