#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// One flip book: textures shown one after another over `length` seconds.
class FlipBookAnimation : public engine::Behaviour {
public:
    enum class PlaybackType { Standard = 0, Looping = 1 };

    // The frame at `time` seconds into the book; a Standard book stays on its last frame. None
    // (logged) without frames.
    engine::Texture* GetFrame(float time) const;

    std::vector<engine::Ref<engine::Texture>> frameTextures;
    PlaybackType playbackType = PlaybackType::Looping;
    float length = 1.0f;
};

}  // namespace zorvik
