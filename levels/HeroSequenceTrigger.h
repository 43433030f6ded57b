#pragma once

#include "engine/scene/Ref.h"
#include "levels/HeroEnvironmentTrigger.h"

namespace zorvik {

class LevelSequence;

// Starts, pauses, resumes, resets and ends the sequence on its object: how most of a level's
// sequence trees begin.
class HeroSequenceTrigger : public HeroEnvironmentTrigger {
public:
    HeroSequenceTrigger();
    HeroSequenceTrigger(const HeroSequenceTrigger& other);

    void Awake() override;

    engine::Ref<LevelSequence> levelSequence;

private:
    void Subscribe();
    void TriggerSequence(Hero* hero);
    void PauseSequence(Hero* hero);
    void ResumeSequence(Hero* hero);
    void ResetSequence(Hero* hero);
    void EndSequence(Hero* hero);
};

}  // namespace zorvik
