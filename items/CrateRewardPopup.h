#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "items/RewardItem.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class AnimationEvent;
class InventoryItem;
class InventoryItemBar;
class LightningBolt;
class RarityGraphicDefinition;
class RewardContainer;
class SoundEffectDefinition;
class WeaponUIMount;

// "CrateRewardPopup": a reward container is opened here. A copy of its model flies to the centre,
// bursts open with lightning, and the rolled rewards are revealed one at a time, blueprints first,
// then coins, then gems; each reveal grants what it shows, and a tap hurries the reveals along.
// At the end the game saves, the popup closes and the summary lists everything. All of it counts
// real time, so it plays the same while the game is paused. The contents are rolled when the popup is
// asked for and kept as owed (OwedRewardCases) until every reveal has granted its share.
// A popup pushed over this one deactivates it, which stops its tasks: brought back, it takes the
// opening up again where it was, revealing only what the owed record still holds.
class CrateRewardPopup : public engine::Behaviour {
public:
    // How far the opening has come; what an activation after a cover resumes.
    enum class Stage { Idle = 0, Blending = 1, Opening = 2, Revealing = 3, Finished = 4 };

    static constexpr float blendSeconds = 0.5f;
    static constexpr float cornerBlendSeconds = 0.2f;
    static constexpr float maxOpeningSeconds = 5.0f;

    // One item drawn by find chance; none for an empty list.
    static InventoryItem* GetRandomItem(const std::vector<InventoryItem*>& list);
    // Rolls the container's contents; grants nothing.
    static RewardsCrateRewards Roll(const RewardContainer& container, bool* hasCurrencyRewards = nullptr);

    // Rolls the container, records the roll as owed and opens it in a new popup. The caller may
    // destroy its object and its contents record right after the call: the popup works on copies.
    static CrateRewardPopup* Show(engine::GameObject* container, const RewardContainer* rewards);
    // Opens an owed roll, or hands back the popup already showing it; none when nothing is owed
    // under the id or there is no popup layer.
    static CrateRewardPopup* ShowOwed(int owedId, engine::GameObject* container);
    // The case kind a container belongs to, or that its model belongs to; empty for neither.
    static std::string CaseIdOf(const RewardContainer* rewards, const engine::GameObject* model);
    void ShowCratePopup(engine::GameObject* container);
    void OnPressed();
    void Dismiss();
    bool Dismissed() const { return dismissed; }
    Stage OpeningStage() const { return stage; }

    void OnEnable() override;

    // Scene data.
    engine::Ref<engine::GameObject> coinsIcon;
    engine::Ref<engine::GameObject> gemIcon;
    engine::Ref<RewardContainer> rewardsDefinition;
    engine::Ref<engine::ParticleSystem> coinParticles;
    engine::Ref<engine::ParticleSystem> gemParticles;
    engine::Ref<engine::ParticleSystem> blueprintParticles;
    engine::Ref<AnimationEvent> animationEvent;
    engine::Ref<WeaponUIMount> currencyUIMount;
    engine::Ref<WeaponUIMount> weaponUIMount;
    engine::Ref<engine::Transform> containerGraphicParent;
    engine::Ref<engine::Animator> rewardAnimator;
    engine::Ref<engine::Transform> cornerLocator;
    bool waitForInput = true;
    engine::Ref<engine::GameObject> coinsWindow;
    engine::Ref<engine::GameObject> gemsWindow;
    engine::Ref<engine::GameObject> blueprintsWindow;
    engine::Ref<engine::GameObject> blueprintsReward;
    engine::Ref<engine::GameObject> coinsReward;
    engine::Ref<engine::GameObject> gemsReward;
    engine::Ref<engine::GameObject> coinsTotal;
    engine::Ref<engine::GameObject> gemsTotal;
    engine::Ref<engine::RichText> coinsRewardText;
    engine::Ref<engine::RichText> gemsRewardText;
    engine::Ref<engine::RichText> blueprintsRewardText;
    engine::Ref<engine::RichText> blueprintTeir;
    engine::Ref<engine::RichText> blueprintItemName;
    engine::Ref<InventoryItemBar> partsBar;
    engine::Ref<engine::Renderer> teirIcon;
    std::vector<engine::Ref<RarityGraphicDefinition>> tierDefinition;
    engine::Ref<LightningBolt> lightningEffect;
    engine::Ref<engine::GameObject> screenFlashEffect;
    engine::Ref<SoundEffectDefinition> lightning_strike;
    engine::Ref<SoundEffectDefinition> chest_rattle_and_open;
    engine::Ref<SoundEffectDefinition> reward_slide_in;
    engine::Ref<SoundEffectDefinition> coins_reward_VFX;
    engine::Ref<SoundEffectDefinition> UI_leave_screen_whoosh_down;
    engine::Ref<SoundEffectDefinition> UI_enter_screen_right_to_centre;
    engine::Ref<SoundEffectDefinition> blueprint_revealed_VFX;

    // Runtime.
    engine::Ref<engine::GameObject> containerInstance;
    engine::Ref<engine::Animator> containerInstanceAnimator;
    // What the opening gave; filled from the owed roll.
    RewardsCrateRewards result;
    // The owed roll this popup reveals.
    int owedId = 0;

private:
    engine::Task BlendContainerPosition();
    engine::Task BlendContainerToCornerPosition();
    engine::Task OpenRoutine();
    // The reveals of what is still owed, the save, the close and the summary.
    engine::Task RevealRoutine();
    void QuietMusic();
    // Ends at once when the player has tapped; a tap cuts every later one short as well until
    // waitForInput is set again.
    engine::Task SkippableWait(float seconds);
    engine::Task PlainWait(float seconds);
    engine::Task RewardRevealWait();
    engine::Task RewardExit();
    void ShowRewardObjects(bool blueprints, bool coins, bool gems);
    void RevealTier(const InventoryItem& item, int count);
    void Play(SoundEffectDefinition* sound);
    void PlayReward(const char* state);
    void CrossFadeContainer(const char* state);
    float RewardStateLength() const;
    void ClearMounts();
    void HidePartsBar();

    float animationDelay = 0.0f;
    float animationSkipPosition = 0.62f;
    bool dismissed = false;
    Stage stage = Stage::Idle;
};

}  // namespace zorvik
