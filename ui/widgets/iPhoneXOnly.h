#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

namespace zorvik {

// Shows a renderer only on phones with a screen notch.
class iPhoneXOnly : public engine::Behaviour {
public:
    void OnEnable() override;

    engine::Ref<engine::Renderer> Renderer;
};

}  // namespace zorvik
