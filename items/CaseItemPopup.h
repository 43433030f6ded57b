#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "items/RewardCase.h"

namespace engine {
class GameObject;
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class CaseMenuItem;
class RarityGraphicDefinition;
class SoundEffectDefinition;
class StretchyBubbleBackground;

// "CaseItemPopup": one case slot in detail, with its contents and the actions that fit its state:
// start unlocking, start a second case by advert, speed up by advert, open now for gems, or open
// once the timer has run out.
class CaseItemPopup : public engine::Behaviour {
public:
    // The speed cap in stamps; 0 or less means none.
    static int maxTimerMultiplier;
    static constexpr const char* multiplePlacement = "multipleCaseUnlock";
    static constexpr const char* fasterPlacement = "fasterCaseUnlock";

    static CaseItemPopup* ShowCase(int slot);
    RewardCase* CurrentItem() const;
    void Show(int slot);
    void SetButtonStates();
    void StartUnlock();
    void StartUnlockWithConnection(bool connected);
    void TryStartUnlockAd();
    void StartUnlockAdReward();
    void StartUnlockNoAd();
    void TryFasterUnlockAd();
    void FasterUnlockAd();
    void TryFasterUnlockNoAd();
    void TryOpenNow();
    void OpenWhenTimerZero();
    void Unlock(bool success, const std::string& error);
    void Dismiss();
    bool Dismissed() const { return dismissed; }

    static void Reset();

    void Update() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<CaseMenuItem> caseItem;
    engine::Ref<engine::RichText> title;
    engine::Ref<engine::RichText> coinsCount;
    engine::Ref<engine::RichText> blueprintsCount;
    engine::Ref<engine::RichText> teirText;
    std::vector<engine::Ref<RarityGraphicDefinition>> rarityDefinitions;
    std::vector<engine::Ref<engine::Renderer>> teirIcons;
    engine::Ref<engine::GameObject> teirObjects;
    engine::Ref<engine::GameObject> unlockButton;
    engine::Ref<engine::GameObject> openButton;
    engine::Ref<engine::GameObject> openNowButton;
    engine::Ref<engine::RichText> openNowButtonText;
    engine::Ref<engine::GameObject> startUnlockAdWatchButton;
    engine::Ref<engine::GameObject> startUnlockAdWatchButtonNoAd;
    engine::Ref<engine::GameObject> fasterUnlockAdWatchButton;
    engine::Ref<engine::GameObject> fasterUnlockAdWatchButtonNoAd;
    engine::Ref<engine::RichText> fasterUnlockAdWatchButtonText;
    engine::Ref<engine::RichText> fasterUnlockAdWatchButtonNoAdText;
    engine::Ref<engine::GameObject> timerSpeedMaxed;
    engine::Ref<SoundEffectDefinition> multiplierEarnedSound;
    engine::Ref<StretchyBubbleBackground> background;
    engine::Ref<engine::GameObject> dismissButton;

    // Runtime.
    int displaySlot = -1;
    bool registered = false;
    float recheckAdTimer = -1.0f;
    bool speedEffects = false;
    RewardCaseState previousState = RewardCaseState::Locked;

private:
    // Starts the timer or adds a speed step, then refills the popup and plays the speed effect.
    void StartOrSpeedUp();
    void ShowVideo(const std::string& placement, void (CaseItemPopup::*reward)());
    static void VideoReward(int slot, const RewardCase* held);
    void WritePrice();
    static void Explain(const char* textId);

    bool dismissed = false;
};

}  // namespace zorvik
