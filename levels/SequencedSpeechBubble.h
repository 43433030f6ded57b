#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace engine {
class Material;
}  // namespace engine

namespace zorvik {

class SpeechBubble;

enum class EndSequenceType : int32_t {
    PlayerDismiss = 0,
    SiblingsFinished = 1,
    Manual = 2,
    Timer = 3,
    ParentFinished = 4
};

// Shows one speech bubble of the companion's text. It ends when the bubble is dismissed: by the
// player's touch, by its own timer, on request, or once its siblings have ended; or it lives as
// long as its parent, which ends it.
class SequencedSpeechBubble : public LevelSequence {
public:
    SequencedSpeechBubble();
    SequencedSpeechBubble(const SequencedSpeechBubble& other);

    void Show(LevelSequence* sequence);
    // Tutorials end a bubble with this; nothing while the step does not run.
    void ManualDismiss();
    void CheckEndSequence(LevelSequence* sequence);
    void DismissOnExit(LevelSequence* sequence);
    void OnBubbleDismissed();
    std::string EditorLabel() const;

    engine::Ref<SpeechBubble> speechBubbleTemplate;
    engine::Vector3 viewportPosition{0.75f, 0.9f, 0.0f};
    std::string textId;
    // The current companion's portrait when unset.
    engine::Ref<engine::Material> portraitMaterial;
    float minReadTime = 1.0f;
    bool showTag = true;
    SpeechBubbleTagPosition tagPosition = SpeechBubbleTagPosition::Left;
    SpeechBubbleTagPosition tagDirection = SpeechBubbleTagPosition::Right;
    EndSequenceType endSequenceType = EndSequenceType::PlayerDismiss;

    // Runtime: the bubble of the last start.
    engine::Ref<SpeechBubble> bubble;
};

}  // namespace zorvik
