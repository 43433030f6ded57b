#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/TimeSpan.h"
#include "items/RewardCase.h"

namespace engine {
class Animator;
class GameObject;
class RichText;
}  // namespace engine

namespace zorvik {

class UIMenu;
class WeaponUIMount;
class WeaponUIMountOffset;

// One case slot as a button: the case's model placed by its state, the empty, locked, unlocking
// and unlocked faces, the timer, the speed multiplier, the open-now price and a hint when an advert
// could help. A tap opens the case when its timer has run out, else the case details popup.
class CaseMenuItem : public engine::Behaviour {
public:
    RewardCase* rewardCase() const;

    void Initialise(int slot);
    void UpdateDisplay() { Refresh(); }
    void Refresh();
    void Prompt(UIMenu* newMenu, UIMenu* previousMenu);
    void OnRewardedVideoStateChanged();
    void OnClick();
    void OpenWithConnection(bool connected);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Scene data.
    engine::Ref<WeaponUIMount> uiMount;
    int caseSlot = -1;
    engine::Ref<engine::GameObject> empty;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::GameObject> adNotifier;
    engine::Ref<engine::RichText> totalTime;
    engine::Ref<WeaponUIMountOffset> lockedIconOffset;
    engine::Ref<engine::GameObject> unlockPrompt;
    engine::Ref<engine::GameObject> openPrompt;
    engine::Ref<engine::GameObject> lockedText;
    engine::Ref<engine::GameObject> unlocking;
    engine::Ref<engine::RichText> timer;
    engine::Ref<engine::RichText> timerMultiplier;
    bool showMultiplierTextAtRegularSpeed = false;
    engine::Ref<engine::Animator> multiplierAnimator;
    engine::Ref<engine::RichText> price;
    engine::Ref<WeaponUIMountOffset> unlockingIconOffset;
    engine::Ref<engine::GameObject> unlocked;
    RewardCaseState state = RewardCaseState::Locked;
    engine::Ref<WeaponUIMountOffset> unlockedIconOffset;
    engine::TimeSpan lastTimeLeft;

private:
    void UpdateTimer();
    // The prompts of the current menu; the unlock prompt also waits for no openable case when asked.
    void SetPrompts(bool requireNothingOpenable);
};

}  // namespace zorvik
