#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}

namespace zorvik {

// The pause menu's title and subtitle of the mission in hand: the level's name and sub-text, or the
// survival run's level of today's count.
class PauseMissionHeading : public engine::Behaviour {
public:
    void ShowLevelTitle();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::RichText> richText;
    engine::Ref<engine::RichText> subtitleText;
};

}  // namespace zorvik
