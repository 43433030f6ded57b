#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "levels/SequencedHostage.h"
#include "missions/TutorialBubble.h"

namespace zorvik {

class LevelSequence;
class SpeechBubble;

// Teaches rescuing hostages: when the captors appear it tells the player to shoot them, hints at the
// reward after the rescue, and when the hostage is killed pauses on a warning and plays the scene
// again. The flag is set once the reward is collected or has expired.
class HostageTutorial : public engine::Behaviour {
public:
    static constexpr const char* kFlag = "TUTORIAL_HOSTAGE_RESCUE";

    void Awake() override;
    void OnDestroy() override;

    void OnCaptorsStart(LevelSequence* sequence);
    void OnProgress(SequencedHostage::ProgressionEvent event);
    void HowToRescue();
    void HostageSpawned();
    void RestartTutorial();
    void PickupSpawned();

    // Scene data.
    engine::Ref<SequencedHostage> hostageSequence;
    engine::Ref<LevelSequence> captorsSequence;
    engine::Vector3 bubblePosition{0.5f, 0.75f, 0.0f};
    engine::Ref<SpeechBubble> bubbleTemplate;

    // Runtime.
    bool hostageDead = false;
    TutorialBubble bubble;

private:
    void Show(const char* key, PopupAvatarType avatar, bool dismissable, bool pause);
    LevelSequence* HostageParent() const;
};

}  // namespace zorvik
