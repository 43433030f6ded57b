#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {

// A sound asset: a name and a length in seconds. Headless, there are no samples to hold.
class AudioClip : public Object {
public:
    static AudioClip* Create(std::string name, float lengthSeconds);
    explicit AudioClip(std::string name = "", float lengthSeconds = 0.0f)
        : Object(std::move(name)), length(lengthSeconds > 0.0f ? lengthSeconds : 0.0f) {}

    float GetLength() const { return length; }

private:
    float length = 0.0f;
};

}  // namespace engine
