#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "items/RewardItem.h"

namespace engine {
class Animator;
class GameObject;
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class BlueprintPrize;
class InventoryItem;
class SoundEffectDefinition;

// "CrateRewardSummaryPopup": what an opening gave, the coins and one slot per blueprint popping up
// in one or two rows. Now and then it offers a bonus for a rewarded video: a few parts of a random
// item, or 2 to 3 gems. Closing it makes the hero react to the new items.
// A popup pushed over this one (the bonus video's own, for one) stops its tasks and, once it is
// gone, the summary plays its slots again or brings its buttons back: the way out never goes.
class CrateRewardSummaryPopup : public engine::Behaviour {
public:
    enum class Stage { Idle = 0, AnimatingOn = 1, Shown = 2, RevealingBonus = 3 };

    // A bonus the video earned: parts of an item, or gems.
    struct Bonus {
        engine::Ref<InventoryItem> item;
        int parts = 0;
        int gems = 0;
    };

    static std::string AdPlacement;
    static std::string blueprintCountString;
    static float bonusChance;
    static float bonusBlueprintChance;
    static float bonusChanceAccumulator;
    static float bonusBlueprintAccumulator;
    static bool bonusEarned;
    // The last bonus granted, which the popup then reveals.
    static Bonus earnedBonus;

    static CrateRewardSummaryPopup* Show(const RewardsCrateRewards& rewards);
    void ShowSummary();
    void BonusPressed();
    // The video's reward: the bonus is rolled and granted at once, so the ad manager's save after
    // the video holds it; the popup reveals it on the next frame.
    static void BonusEarned();
    void Dismiss();
    bool Dismissed() const { return dismissed; }
    Stage SummaryStage() const { return stage; }

    // The part count as the slots show it.
    static std::string CountText(int count);
    // The slots of a layout of `items` entries, row positions and spacing given; all at the origin
    // for a count the layout does not know.
    static std::array<engine::Vector3, 6> Layout(int items, float spacing, float topX, float topY, float bottomX,
                                                 float bottomY);

    static void Reset();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Scene data.
    engine::Ref<engine::GameObject> coins;
    std::vector<engine::Ref<BlueprintPrize>> blueprintPrizes;
    engine::Ref<engine::GameObject> bonusBlueprintButton;
    engine::Ref<engine::GameObject> bonusBlueprintButton2;
    engine::Ref<BlueprintPrize> bonusBlueprint;
    engine::Ref<engine::GameObject> bonusGems;
    engine::Ref<engine::Transform> bonusPosition;
    engine::Ref<engine::RichText> gemsCounter;
    engine::Ref<engine::RichText> currencyCounter;
    engine::Ref<SoundEffectDefinition> blueprintPopupSound;
    engine::Ref<SoundEffectDefinition> bonusBlueprintSound;
    engine::Ref<SoundEffectDefinition> bonusGemsSound;
    engine::Ref<SoundEffectDefinition> bonusOfferSound;
    engine::Ref<engine::Transform> topRowPosition;
    engine::Ref<engine::Transform> bottomRowPosition;
    engine::Ref<engine::Animator> Animator;

    // Runtime.
    RewardsCrateRewards rewards;
    float xSpacing = 0.0f;
    // Whether this summary offered the bonus.
    bool offerBonus = false;

private:
    engine::Task AnimateOn();
    static Bonus GrantBonus();
    engine::Task AnimateOnBonus();
    // Counts down by the frame's real delta; nothing skips it.
    static engine::Task Wait(float seconds);
    void Place(engine::Transform* target, const std::array<engine::Vector3, 6>& positions, int& positionIndex) const;
    static void Pop(engine::GameObject* go);
    static void Pop(engine::Animator* animator);
    void PlayUISound(SoundEffectDefinition* sound) const;

    bool dismissed = false;
    Stage stage = Stage::Idle;
};

}  // namespace zorvik
