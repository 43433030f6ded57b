#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "levels/SequencedHostage.h"

namespace zorvik {

class SequencedSpeechBubble;

// Sits on a speech-bubble step and closes that step's bubble when the given hostage is killed.
class HostageKilledDismissBubble : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnProgress(SequencedHostage::ProgressionEvent event);

    // Scene data.
    engine::Ref<SequencedHostage> hostage;

    // Runtime.
    engine::Ref<SequencedSpeechBubble> bubble;
};

}  // namespace zorvik
