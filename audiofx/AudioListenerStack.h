#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioListener;
class Camera;
}  // namespace engine

namespace zorvik {

// One entry of the stack of listeners: of all registered entries, only the one of highest priority
// hears the game, and its cameras are the only ones on.
class AudioListenerStack : public engine::Behaviour {
public:
    static const std::vector<engine::Ref<AudioListenerStack>>& Listeners() { return listeners; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Scene data.
    int stackPriority = 0;
    engine::Ref<engine::AudioListener> listener;
    std::vector<engine::Ref<engine::Camera>> disableCameras;
    bool start = false;

    static std::vector<engine::Ref<AudioListenerStack>> listeners;

private:
    static void Reevaluate();
    void Register();
};

}  // namespace zorvik
