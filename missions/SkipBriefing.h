#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Lets a player skip a briefing or the final cut scene seen before: the next level is selected and
// the armoury opens. Shown only in such a level once it is complete.
class SkipBriefing : public engine::Behaviour {
public:
    void Skip();
    void OnStartLevel();

    void Awake() override;
    // A HUD first shown after its level started wakes its button late: the button looks then.
    void Start() override;
    void OnDestroy() override;
};

}  // namespace zorvik
