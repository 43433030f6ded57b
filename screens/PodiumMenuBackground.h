#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

// The podium backdrop of the menu scene. For now only the flag that tells the screen flow the menu
// scene is up.
class PodiumMenuBackground : public engine::Behaviour {
public:
    // True while the menu scene's backdrop exists.
    static bool Exists();
    // Puts the backdrop in its armoury state; nothing without a backdrop.
    static void SetArmouryState();
    // Puts the backdrop in its level-map state; nothing without a backdrop.
    static void SetMapState();

    void Awake() override;
    void OnDestroy() override;

    bool armouryState = false;
    bool mapState = false;
    // Scene data: where the hero stands on the podium.
    engine::Ref<engine::Transform> heroAttachNode;

    static engine::Ref<PodiumMenuBackground> instance;
};

}  // namespace zorvik
