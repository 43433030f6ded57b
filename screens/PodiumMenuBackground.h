#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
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
    // Copies the armoury lighting object into the scene; nothing without a backdrop.
    static void SpawnArmouryLights();

    void Awake() override;
    void OnDestroy() override;

    bool armouryState = false;
    // Scene data: where the hero stands on the podium.
    engine::Ref<engine::Transform> heroAttachNode;
    // Scene data: the object whose copy lights the armoury.
    engine::Ref<engine::GameObject> armouryLightingSettings;

    static engine::Ref<PodiumMenuBackground> instance;
};

}  // namespace zorvik
