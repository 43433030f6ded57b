#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace zorvik {

// The data of one sound, an asset shared by the components that play it.
class SoundEffectDefinition : public engine::Object {
public:
    SoundEffectDefinition() = default;
    explicit SoundEffectDefinition(std::string name) : engine::Object(std::move(name)) {}
};

}  // namespace zorvik
