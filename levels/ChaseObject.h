#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace zorvik {

enum class ChadeState : int32_t { Set = 0, Rolling = 1, Ended = 2 };

// A heavy thing that rolls after the hero until a stopper halts it; the hero's respawn puts it back.
class ChaseObject : public engine::Behaviour {
public:
    void StartChase();
    void StopChase();
    void ResetChase();
    void ResetChaseEvent();

    void Start() override;
    void FixedUpdate() override;

    engine::Ref<engine::Rigidbody> body;
    float catchupSpeed = 1.0f;
    engine::Ref<engine::AudioSource> rollingSound;
    ChadeState state = ChadeState::Ended;
};

}  // namespace zorvik
