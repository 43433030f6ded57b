#pragma once

#include "engine/scene/Ref.h"
#include "levels/HeroEnvironmentTrigger.h"

namespace zorvik {

class LightingEffectSettings;

// A volume the hero runs into when he enters an interior or comes out again: it blends the ambient
// light to its settings and switches the interior flashes on or off.
class HeroLightingTrigger : public HeroEnvironmentTrigger {
public:
    HeroLightingTrigger();
    HeroLightingTrigger(const HeroLightingTrigger& other);

    void Awake() override;

    void ChangeLighting(Hero* hero);

    engine::Ref<LightingEffectSettings> ambientLighting;
    bool enableInteriorLightingEffects = false;

private:
    void Subscribe();
};

}  // namespace zorvik
