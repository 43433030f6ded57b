#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The gameplay camera rig. For now only its single instance and the screen-effect entry points,
// which do nothing yet.
class HeroCamera : public engine::Behaviour {
public:
    // The instance; null before one is created.
    static HeroCamera* Instance();
    static void StartDamageScreenEffect();
    static void StartFlashScreenEffect();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace zorvik
