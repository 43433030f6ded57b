#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

// Shows whether sound effects are muted and flips it; follows changes made elsewhere while enabled.
class UISoundMuteToggle : public engine::Behaviour {
public:
    void ToggleSoundMute();
    void SetState();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<engine::GameObject> unmuteState;
    engine::Ref<engine::GameObject> muteState;

private:
    void Subscribe();
    bool started = false;
};

}  // namespace zorvik
