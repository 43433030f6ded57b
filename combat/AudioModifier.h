#pragma once

#include "combat/WeaponModifier.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
}

namespace zorvik {

// Gives the weapon another fire sound; none silences the shot.
class AudioModifier : public WeaponModifier {
public:
    // Scene data.
    engine::Ref<engine::AudioClip> fire;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
