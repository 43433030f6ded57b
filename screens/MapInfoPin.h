#pragma once

#include <cstdint>
#include <string>

#include "core/util/MinMaxValue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Material;
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class LevelMapController;
class MapLevelSelector;

// The floating pin over an unlocked mission or briefing: its number and three medal stars. It pops
// up as the camera comes near and goes as it leaves, with a small gap so it does not flicker.
class MapInfoPin : public engine::Behaviour {
public:
    void Initialise(MapLevelSelector* node);
    void Show();
    void Hide();
    void Disable();
    void OnUnlockChanged();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Scene data.
    engine::Ref<engine::RichText> number;
    engine::Ref<engine::RichText> numberShadow;
    engine::Ref<engine::Renderer> star1;
    engine::Ref<engine::Renderer> star2;
    engine::Ref<engine::Renderer> star3;
    engine::Ref<engine::Material> starEmpty;
    engine::Ref<engine::Material> starBronze;
    engine::Ref<engine::Material> starSilver;
    engine::Ref<engine::Material> starGold;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> animatedObject;
    engine::Ref<engine::Animator> animator;

    engine::Ref<LevelMapController> mapController;
    engine::Ref<MapLevelSelector> selector;
    bool unlocked = false;
    bool showing = false;
    uint32_t onAnimationId = 0;
    uint32_t offAnimationId = 0;
    float disableTimer = -1.0f;
    std::string unlockId;
    MinMaxValue popDistance{11.0f, 11.5f};
};

}  // namespace zorvik
