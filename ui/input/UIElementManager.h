#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "ui/input/HitComparer.h"
#include "ui/input/UIElementInputData.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace zorvik {

class InputData;
class UIElement;
class UIMenuManager;

// The one router between the frame's pointer samples and the world-space UI: rays from the input
// cameras find the elements a touch begins on, the elements follow their finger while it is held,
// the mouse hovers elements, and samples an element consumes are marked processed for later readers.
// Runs after input capture and before the time controller.
class UIElementManager : public engine::Behaviour {
public:
    struct InputCameraParameters {
        engine::Ref<engine::Camera> camera;
        std::string cameraTag;
        uint32_t layers = 0;
        bool raycastAllCheck = false;
    };

    UIElementManager();
    UIElementManager(const UIElementManager& other);

    static UIElementManager* GetInstance();
    static void DisableUIElement(UIElement* element, bool instantTransition);
    static void IgnoreUIElement(UIElement* element, InputData* input);
    static void GetUIElementChildren(UIElement* element, std::vector<UIElement*>& children, bool recursive = true);
    static void GetUIElementChildren(engine::Transform* transform, std::vector<UIElement*>& children, bool recursive = true);
    static int32_t CompareLayerPriority(const engine::RaycastHit& x, const engine::RaycastHit& y,
                                        const std::vector<int32_t>& priority);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    void Flush();
    void OnPostLoad();
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data.
    std::vector<InputCameraParameters> inputCameras;
    bool multiTouchUI = false;
    bool warnOnNonUIHit = true;
    uint32_t disabledUILayer = 0;
    std::vector<uint32_t> priorityLayers;
    float activeElementPhysicsBuffer = 0.1f;
    bool debugActiveElement = false;
    engine::Ref<UIMenuManager> uiMenuManager;

private:
    using ElementList = std::vector<engine::Ref<UIElement>>;

    void ActivateElementCheck(InputData* input);
    void ActivateElementCheck(const std::vector<UIElement*>& elements, InputData* input);
    void ActiveElementUpdate(UIElement* element, InputData* input);
    bool CheckElementWithInput(UIElement* element, InputData* input, float inputRadius, UIElementInputData& shared);
    void HoverElementsUpdate(InputData* hover);
    void HoverParentUIElements(UIElement* element);
    bool BlockedByTransition() const;
    static bool Contains(const ElementList& list, const UIElement* element);
    static void Remove(ElementList& list, const UIElement* element);
    static void AddOnce(ElementList& list, UIElement* element);
    void WarnNonUIHit(const engine::RaycastHit& hit) const;
    void ReserveLists();

    std::vector<int32_t> layerPriority;
    ElementList activeElements;
    ElementList tempActiveElements;
    ElementList hoverElements;
    ElementList tempHoverElements;
    ElementList ignoreInputElements;
    std::vector<UIElement*> scratchElements;
    UIElementInputData uiInputData;
    HitComparer hitsComparer{layerPriority};
    std::array<engine::RaycastHit, 10> hits;
};

}  // namespace zorvik
