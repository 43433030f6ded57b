#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace zorvik {

class EngineAudio;

// Starts a vehicle's engine sound and ends.
class SequencedStartEngine : public LevelSequence {
public:
    SequencedStartEngine();
    SequencedStartEngine(const SequencedStartEngine& other);

    void StartEngine(LevelSequence* sequence);
    std::string EditorLabel() const;

    engine::Ref<EngineAudio> engine;
};

}  // namespace zorvik
