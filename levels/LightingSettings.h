#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// A level's lighting. For now only the hand-over: one that becomes active destroys the object of
// the one active before it.
class LightingSettings : public engine::Behaviour {
public:
    static LightingSettings* Current() { return current.Get(); }

    void OnEnable() override;
    void OnDestroy() override;

    static engine::Ref<LightingSettings> current;
};

}  // namespace zorvik
