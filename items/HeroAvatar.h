#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class RuntimeAnimatorController;
}  // namespace engine

namespace zorvik {

class Companion;

// One hero look: its model, animations, fitting offsets and companion.
class HeroAvatar : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> avatar;
    engine::Ref<engine::RuntimeAnimatorController> animationController;
    float weaponScale = 1.0f;
    float helmetScale = 1.0f;
    engine::Vector3 headOffset;
    engine::Vector3 helmetOffset;
    engine::Vector3 jetpackRotationOffset;
    engine::Ref<Companion> companion;

    // Makes this the hero's look; a look without a companion keeps the current one.
    void SetAvatar();
};

}  // namespace zorvik
