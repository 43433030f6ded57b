#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Hero;
class LevelSequence;
class SequencedSpeechBubble;

// Sits on a speech-bubble step and closes that step's bubble as soon as the hero jumps.
class JumpDismissBubble : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnStart(LevelSequence* sequence);
    void OnEnd(LevelSequence* sequence);
    void OnJump();

    engine::Ref<SequencedSpeechBubble> bubble;
    engine::Ref<Hero> hero;

private:
    void ForgetHero();
};

}  // namespace zorvik
