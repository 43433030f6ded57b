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
struct Ray;
struct Vector3;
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

    // While one is held, touches reach no element, as during a menu transition: new ones are taken and
    // held ones cancelled. A flow on its way out of the menus holds one until its loading menu comes.
    class InputHold {
    public:
        InputHold();
        ~InputHold();
        InputHold(const InputHold&) = delete;
        InputHold& operator=(const InputHold&) = delete;

    private:
        engine::Ref<UIElementManager> router;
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
    // Whether a touch beginning now at the screen point would go down on the element, by the rules
    // of a new touch: the cameras in order, their hits, widgets passed over or holding the touch.
    bool TouchReaches(const engine::Vector3& screenPoint, const UIElement& element);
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
    // The hits a new touch goes through on this camera, into `hits`: all of them in priority order,
    // or the nearest shown one.
    int CastNewTouch(const InputCameraParameters& entry, const engine::Ray& ray);
    bool InputBlocked() const;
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
    int inputHolds = 0;
};

}  // namespace zorvik
