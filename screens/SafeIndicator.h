#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

// A HUD object that registers itself and starts switched off; only the danger-shot tutorial
// switches it.
class SafeIndicator : public engine::Behaviour {
public:
    static engine::GameObject* Instance() { return instance.Get(); }

    void Awake() override;

    static engine::Ref<engine::GameObject> instance;
};

}  // namespace zorvik
