#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "screens/PodiumMenuStates.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

// The podium backdrop of the menu scene. For now the flag that tells the screen flow the menu scene
// is up, and the state its camera was last sent to.
class PodiumMenuBackground : public engine::Behaviour {
public:
    // True while the menu scene's backdrop exists.
    static bool Exists();
    // Puts the backdrop in its armoury state; nothing without a backdrop.
    static void SetArmouryState();
    // Cross-fade (or cut, for the last) the backdrop's camera to the tally or survival-levels
    // setting of the state; nothing without a backdrop.
    static void TransitionToTallyState(PodiumMenuStates state);
    static void TransitionsToSurvivalLevelsState(PodiumMenuStates state);
    static void SetSurvivalLevelsState(PodiumMenuStates state);

    void Awake() override;
    void OnDestroy() override;

    bool armouryState = false;
    // The setting the camera was last sent to: none, "Tally" or "SurvivalLevels", and its state.
    const char* cameraSetting = "";
    PodiumMenuStates podiumState = PodiumMenuStates::Victory;
    // Scene data: where the hero stands on the podium.
    engine::Ref<engine::Transform> heroAttachNode;

    static engine::Ref<PodiumMenuBackground> instance;
};

}  // namespace zorvik
