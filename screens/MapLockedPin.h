#pragma once

#include <cstdint>
#include <string>

#include "core/util/MinMaxValue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class RichText;
}  // namespace engine

namespace zorvik {

class LevelMapController;
class MapLevelSelector;

// The pin over a level that only missing medals keep locked: how many are still needed. It shows
// only once the previous level is complete, and follows both flags at once.
class MapLockedPin : public engine::Behaviour {
public:
    void Initialise(MapLevelSelector* node);
    void Show();
    void Hide();
    void Disable();
    void OnUnlockChanged();
    // Locked, with the previous level complete.
    bool Wanted() const { return !unlocked && previousCompleted; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Scene data.
    engine::Ref<engine::RichText> number;
    engine::Ref<engine::GameObject> animatedObject;
    engine::Ref<engine::Animator> animator;

    engine::Ref<LevelMapController> mapController;
    engine::Ref<MapLevelSelector> selector;
    bool unlocked = false;
    bool previousCompleted = false;
    bool showing = false;
    uint32_t onAnimationId = 0;
    uint32_t offAnimationId = 0;
    float disableTimer = -1.0f;
    std::string unlockId;
    std::string previousCompletedId;
    MinMaxValue popDistance{11.0f, 11.5f};

private:
    int MissingMedals() const;
};

}  // namespace zorvik
