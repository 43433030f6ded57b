#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The tester's way out of the tutorial level, in debug builds only: the tutorial and the first
// briefing count as done, the first mission is unlocked and the main menu opens.
class SkipTutorial : public engine::Behaviour {
public:
    void Skip();
    // Marks the tutorial as skipped; with setLevel also selects the first mission.
    static void SkipStatic(bool setLevel);
    void OnStartLevel();

    void Awake() override;
    // A HUD first shown after its level started wakes its button late: the button looks then.
    void Start() override;
    void OnDestroy() override;
};

}  // namespace zorvik
