#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Invoker.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class AudioClip;
class Renderer;
}  // namespace engine

namespace zorvik {

class UIElement;
class UIElementInputData;
class UIMenuManager;

// The push button of every menu. It answers its element's input messages with one scene-wired event
// per kind of input and a UI sound, shows a pressed look while held, hands a touch that moves too far
// to whatever lies behind it, and can also be driven by a key or a named input axis.
class UIButton : public engine::Behaviour {
public:
    UIButton();
    UIButton(const UIButton& other) = default;

    void OnInputDown(UIElementInputData* input);
    void OnInputUp(UIElementInputData* input);
    void OnInputCanceled(UIElementInputData* input);
    void OnInputHoverBegin(UIElementInputData* input);
    void OnInputHoverBegin(UIElement* child);
    void OnInputHoverEnd();
    void OnInputMoved(UIElementInputData* input);
    void OnInputStationary(UIElementInputData* input);
    void OnInputTapped(UIElementInputData* input);
    void OnInputDownInternal();
    void OnInputUpInternal();

    void InitialisePressedRenderers(bool reset);
    void SetPressedMaterials(bool pressed);
    void FireEvent(Invoker& invoker);
    engine::Task UpdateButton();
    void OnPostLoad();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Scene data.
    bool debugEvents = false;
    bool ignoreInputOnMove = false;
    float ignoreInputOnMoveMovementThreshold = 10.0f;
    bool enableKeyCode = false;
    engine::KeyCode keyCode = engine::KeyCode::None;
    bool enableKeyAxes = false;
    bool disableForSoak = false;
    std::string accessName;
    engine::Ref<engine::AudioClip> onDownSound;
    engine::Ref<engine::AudioClip> onUpSound;
    engine::Ref<engine::AudioClip> onTappedSound;
    engine::Ref<engine::AudioClip> onHoverSound;
    std::vector<engine::Ref<engine::Renderer>> Renderers;
    bool pressedMaterialEnabled = true;
    bool pressedOffsetOverride = false;
    engine::Vector3 pressedOffset;
    Invoker onTappedEvent{"On Tapped Event", true};
    Invoker onDownEvent{"On Down Event", true};
    Invoker onUpEvent{"On Up Event", true};
    Invoker onCanceledEvent{"On Canceled Event", true};
    Invoker onStationaryEvent{"On Stationary Event", true};
    Invoker onMovedEvent{"On Moved Event", true};
    Invoker onHoverBeginEvent{"On Hover Begin Event", true};
    Invoker onHoverEndEvent{"On Hover End Event", true};

private:
    bool Ignores(const UIElementInputData* input) const;
    void Fire(Invoker& invoker, engine::AudioClip* sound);
    void RunKeys();

    engine::Ref<UIMenuManager> uiMenuManager;
    engine::Vector3 firstTouchPosition;
    engine::Ref<UIElement> uiElement;
    bool accessWasOn = false;
    engine::MaterialPropertyBlock pressedPropertyBlock;
    engine::MaterialPropertyBlock defaultPropertyBlock;
    int32_t enabledFrame = -1;
};

}  // namespace zorvik
