#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace zorvik {

class InvokerComponent;
class UIElementInputData;

// A control with any number of states that steps to the next one on every release. A state is
// current while its object sits on its own layer, and set aside on a layer no camera shows.
class UIToggle : public engine::Behaviour {
public:
    struct ToggleState {
        void SetLayerVariables();
        void Activate();
        void Deactivate();
        void QuietActivate();
        void QuietDeactivate();
        void Inisitalise();

        std::string name = "newState";
        engine::Ref<engine::GameObject> toggleStateObject;
        uint32_t deactivatedLayerMask = 0;
        engine::Ref<engine::AudioClip> toggleStateActiveSound;
        int32_t deactivatedLayer = 0;
        int32_t originalLayer = 0;
        engine::Ref<InvokerComponent> onActivatedEvent;
        engine::Ref<InvokerComponent> onDeactivatedEvent;
        bool initialisedLayers = false;

    private:
        void MoveTo(int32_t layer);
    };

    UIToggle() = default;
    UIToggle(const UIToggle& other) = default;

    void OnInputUp(UIElementInputData* input);
    void ChangeToggleState();
    void SetToggleState(int32_t stateIndex);
    void QuietlySetToggleState(int32_t stateIndex);
    int32_t CurrentToggleStateIndex() const { return currentToggleStateIndex; }
    void FireEvent(InvokerComponent* invoker);

    void Awake() override;
    void OnEnable() override;

    // Scene data.
    bool debugEvents = false;
    engine::Ref<engine::AudioClip> onUpSound;
    bool resetOnEnable = false;
    int32_t resetState = 0;
    std::vector<ToggleState> toggleStates;
    int32_t currentToggleStateIndex = 0;

private:
    bool InRange(int32_t stateIndex) const;
    void WarnOutOfRange(int32_t stateIndex) const;
};

}  // namespace zorvik
