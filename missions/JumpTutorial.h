#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/TutorialBubble.h"

namespace zorvik {

class Hero;
class LevelSequence;
class SpeechBubble;

// Teaches jumping over hazards: each respawn of the hero while armed (as after a fall into a hazard)
// freezes the game under two bubbles, how to time a jump and how to jump. Its completion step sets
// the flag.
class JumpTutorial : public engine::Behaviour {
public:
    static constexpr const char* kFlag = "TUTORIAL_JUMP";

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnSequenceStart(LevelSequence* sequence);
    void TutorialComplete(LevelSequence* sequence);
    void OnFall();

    // Scene data.
    engine::Ref<LevelSequence> tutorialCompletedSequence;
    engine::Ref<SpeechBubble> bubbleTemplate;
    engine::Vector3 bubblePosition{0.5f, 0.75f, 0.0f};

    // Runtime.
    engine::Ref<LevelSequence> tutorialSequence;
    TutorialBubble bubble;
    engine::Ref<Hero> hero;
    bool complete = false;
    bool paused = false;

private:
    engine::Task StartTutorial();
    void Show(const char* key);

    engine::TaskHandle lesson;
};

}  // namespace zorvik
