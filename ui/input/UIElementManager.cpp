/*
 * Routes pointer samples to the UI elements under them, once per frame. Update first applies the
 * state changes queued by UIElement, then feeds samples to the elements already pressed, then
 * casts unclaimed samples through the input cameras to find new ones, and last refreshes hover.
 * activeElements and hoverElements carry the press and hover state between frames, and uiInputData
 * is the one record refilled and passed to receivers. A sample's processed flag is how an element
 * claims a touch and keeps it from the others. Receivers may call back into the static methods in
 * the middle of this, so lists are copied before walking and updated with care for order.
 */
#include "ui/input/UIElementManager.h"

#include <algorithm>

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "core/runtime/LayerMaskUtility.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "core/startup/InitialisationController.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Transform.h"
#include "ui/input/UIElement.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
// Set at the end of Awake and empty before that, so the static entry points check for null.
engine::Ref<UIElementManager> uiManagerInstance;

// Compared with the world scale on x and y: 0.00005 counts as collapsed, 0.001 does not.
constexpr float kCollapsedScale = 1e-4f;

const engine::Statics::Registration reset{"UIElementManager", [] { uiManagerInstance.Reset(); }};

const engine::EnumRegistration<engine::TouchPhase> phaseNames{
    "TouchPhase", {{"Began", engine::TouchPhase::Began}, {"Moved", engine::TouchPhase::Moved},
                   {"Stationary", engine::TouchPhase::Stationary}, {"Ended", engine::TouchPhase::Ended},
                   {"Canceled", engine::TouchPhase::Canceled}}};

const engine::ClassRegistration<UIElementManager> registration{"UIElementManager", [](auto& c) {
    c.Order(-950)
        .Method("OnPostLoad", &UIElementManager::OnPostLoad)
        .Method("Flush", &UIElementManager::Flush)
        .Method("Enable", &UIElementManager::Enable)
        .Method("Disable", &UIElementManager::Disable);
}};

// The unsorted casts (inside tests and hover) use the game's shared query buffer.
std::array<engine::RaycastHit, PhysicsNoAllocHelper::maxDepth>& SharedHits() { return PhysicsNoAllocHelper::raycastResults; }

// Looks on the collider's own object only, so a collider on a child object does not count as its
// parent's element.
UIElement* ElementOf(const engine::RaycastHit& hit) {
    return hit.collider ? hit.collider->GetGameObject()->GetComponent<UIElement>() : nullptr;
}

// Hover counts as held too: both states mean the pointer is currently taken to be on the element.
// After InputCancel the state is Normal, and the element is no longer held even if it is still in
// activeElements.
bool IsHeld(const UIElement* element) {
    const UIElement::UIElementState s = element->State();
    return s == UIElement::UIElementState::Hover || s == UIElement::UIElementState::Active;
}

engine::Ray RayThrough(const engine::Camera& camera, const InputData& input) { return camera.ScreenPointToRay(input.position); }

bool IsDisabled(const UIElement& element) { return element.State() == UIElement::UIElementState::Disabled; }

// A widget switched off or shrunk to nothing on its face is not there for the player: a touch passes
// it by to whatever lies behind it. A disabled widget is still there: it takes no touch, and through
// a camera that takes the nearest hit only it keeps the touch from what lies behind it.
bool IsShown(const UIElement& element) {
    if (!element.IsActiveAndEnabled()) return false;
    // The lossy scale includes the parents, so shrinking a panel hides its widgets as well. Abs
    // keeps mirrored widgets shown, and z is ignored because depth does not matter to a flat face.
    const engine::Vector3 scale = element.GetTransform()->GetLossyScale();
    return engine::Mathf::Abs(scale.x) > kCollapsedScale && engine::Mathf::Abs(scale.y) > kCollapsedScale;
}

bool TakesTouches(const UIElement& element) { return IsShown(element) && !IsDisabled(element); }

// A collider without an element is not hidden, which is why it can still stop the ray.
bool Hidden(const engine::RaycastHit& hit) {
    const UIElement* element = ElementOf(hit);
    return element && !IsShown(*element);
}

// The nearest hit of the ray that is not a hidden widget; a collider without an element still stops it.
bool NearestShownHit(const engine::Ray& ray, uint32_t layers, engine::RaycastHit& nearest) {
    // The next cast through the shared buffer overwrites these hits, so the result is copied out
    // to the caller.
    std::array<engine::RaycastHit, PhysicsNoAllocHelper::maxDepth>& buffer = SharedHits();
    const int count = engine::Physics::RaycastAll(ray.origin, ray.direction, buffer, engine::Physics::Infinity, layers);
    const engine::RaycastHit* found = nullptr;
    // The hits come unsorted, hence the search for the smallest distance. With a hidden widget at
    // 2 and shown ones at 5 and 3, the hit at 3 is taken.
    for (int i = 0; i < count; ++i)
        if (!Hidden(buffer[i]) && (!found || buffer[i].distance < found->distance)) found = &buffer[i];
    if (found) nearest = *found;
    return found != nullptr;
}
}  // namespace

// Blocks input for as long as the object lives. Holds add up, so input resumes when the last one
// goes. A hold made while there is no router counts nothing, even if a router appears later.
UIElementManager::InputHold::InputHold() : router(GetInstance()) {
    if (UIElementManager* held = router.Get()) ++held->inputHolds;
}

// Lowers the count on the same router that was raised, and does nothing if that router is gone.
UIElementManager::InputHold::~InputHold() {
    if (UIElementManager* held = router.Get()) --held->inputHolds;
}

UIElementManager::UIElementManager() { ReserveLists(); }

// A copy takes the settings; its working state is its own.
UIElementManager::UIElementManager(const UIElementManager& other)
    : engine::Behaviour(other),
      inputCameras(other.inputCameras),
      multiTouchUI(other.multiTouchUI),
      warnOnNonUIHit(other.warnOnNonUIHit),
      disabledUILayer(other.disabledUILayer),
      priorityLayers(other.priorityLayers),
      activeElementPhysicsBuffer(other.activeElementPhysicsBuffer),
      debugActiveElement(other.debugActiveElement),
      uiMenuManager(other.uiMenuManager) {
    ReserveLists();
}

// Starting capacities that spare allocations while routing; the lists can still grow past them.
void UIElementManager::ReserveLists() {
    activeElements.reserve(4);
    tempActiveElements.reserve(4);
    hoverElements.reserve(8);
    tempHoverElements.reserve(8);
    ignoreInputElements.reserve(8);
    scratchElements.reserve(16);
}

UIElementManager* UIElementManager::GetInstance() { return uiManagerInstance.Get(); }

void UIElementManager::Awake() {
    // A second router removes its own object and returns before it registers anything, so the
    // first one stays in charge.
    if (uiManagerInstance && uiManagerInstance.Get() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    // Takes one layer index per mask, in list order; further layers in a mask are not used, and an
    // empty mask adds nothing.
    for (const uint32_t mask : priorityLayers) {
        const std::vector<int> indices = LayerMaskUtility::MaskToIndcies(mask);
        if (!indices.empty()) layerPriority.push_back(indices.front());
    }
    InitialisationController::RegisterPostLoadMessageObject(this, &UIElementManager::OnPostLoad);
    // Cameras found by tag live in the scenes; each scene load may bring new ones (the level map's).
    engine::SceneManager::sceneLoaded.Add(this, &UIElementManager::OnSceneLoaded);
    uiManagerInstance = this;
}

void UIElementManager::OnSceneLoaded(engine::Scene* /*scene*/, engine::LoadSceneMode /*mode*/) { OnPostLoad(); }

// Undoes the two registrations made in Awake, so neither source calls a destroyed router.
void UIElementManager::OnDestroy() {
    InitialisationController::UnregisterPostLoadMessageObject(this, &UIElementManager::OnPostLoad);
    engine::SceneManager::sceneLoaded.Remove(this, &UIElementManager::OnSceneLoaded);
}

// Can run repeatedly: a camera that still carries its tag is kept, and only the others are looked
// up again.
void UIElementManager::OnPostLoad() {
    for (InputCameraParameters& entry : inputCameras) {
        if (entry.camera && entry.camera->GetGameObject()->CompareTag(entry.cameraTag)) continue;
        // Without a tag there is nothing to look up, so a camera assigned by hand stays.
        if (entry.cameraTag.empty()) continue;
        if (engine::GameObject* tagged = CachedUniqueTagObjectMap::GetObject(entry.cameraTag))
            entry.camera = tagged->GetComponent<engine::Camera>();
    }
}

bool UIElementManager::Contains(const ElementList& list, const UIElement* element) {
    return std::any_of(list.begin(), list.end(), [element](const engine::Ref<UIElement>& e) { return e.Get() == element; });
}

// Passing null removes the empty refs, which the hover update relies on.
void UIElementManager::Remove(ElementList& list, const UIElement* element) {
    list.erase(std::remove_if(list.begin(), list.end(), [element](const engine::Ref<UIElement>& e) { return e.Get() == element; }),
               list.end());
}

void UIElementManager::AddOnce(ElementList& list, UIElement* element) {
    if (!Contains(list, element)) list.emplace_back(element);
}

void UIElementManager::WarnNonUIHit(const engine::RaycastHit& hit) const {
    if (warnOnNonUIHit && hit.collider)
        engine::Log::Warning(hit.collider->GetGameObject()->GetName() + " has no UIElement. Consider optimising the UI layer masks.");
}

// Blocked by a live InputHold or by a menu transition; either one is enough.
bool UIElementManager::InputBlocked() const {
    return inputHolds > 0 || (uiMenuManager && uiMenuManager->DontDetectInputBecauseOfTransition());
}

void UIElementManager::Update() {
    // Comes before routing, so the clips of a state change caused by this frame's input start in
    // the next Update.
    UIElement::UpdateUIElements();
    const std::vector<InputData*>& samples = InputManager::inputData();
    // Ignored elements get their colliders back only when no sample is left, so the touch they
    // gave away cannot land on them again.
    if (samples.empty()) {
        for (const engine::Ref<UIElement>& element : ignoreInputElements)
            if (element) element->RecieveInput();
        ignoreInputElements.clear();
    } else {
        // Without multiTouchUI only the first sample reaches the elements.
        const size_t routed = multiTouchUI ? samples.size() : 1;
        if (!activeElements.empty()) {
            // Walks a copy, because ActiveElementUpdate and the receivers it calls add to and
            // remove from activeElements.
            tempActiveElements = activeElements;
            for (const engine::Ref<UIElement>& ref : tempActiveElements) {
                UIElement* element = ref.Get();
                // An element destroyed or hidden while pressed is dropped without a cancel
                // message.
                if (!element || !element->GetGameObject()->ActiveInHierarchy()) {
                    std::erase_if(activeElements, [element](const engine::Ref<UIElement>& e) { return !e || e.Get() == element; });
                    continue;
                }
                // samples is a reference to the input manager's list, so its size is read again on
                // each pass. The id ties an element to the touch that pressed it.
                for (size_t i = 0; i < routed && i < samples.size(); ++i)
                    if (samples[i]->id == element->LastUIElementInputData().id) ActiveElementUpdate(element, samples[i]);
            }
        }
        // Runs after the pressed elements, so a sample one of them has claimed is already
        // processed and starts no new press.
        for (size_t i = 0; i < routed && i < samples.size(); ++i) {
            InputData* sample = samples[i];
            if (InputBlocked()) sample->processed = true;
            if (!sample->processed) ActivateElementCheck(sample);
        }
    }
    HoverElementsUpdate(InputManager::HoverData());
}

// Fills hits and returns how many entries are usable; entries past that count are left over from
// earlier casts. Without raycastAllCheck the result is at most one, the nearest shown hit. These
// hits are kept apart from the shared buffer, which the inside tests and hover overwrite.
int UIElementManager::CastNewTouch(const InputCameraParameters& entry, const engine::Ray& ray) {
    if (!entry.raycastAllCheck) return NearestShownHit(ray, entry.layers, hits[0]) ? 1 : 0;
    const int count = engine::Physics::RaycastAll(ray.origin, ray.direction, hits, engine::Physics::Infinity, entry.layers);
    // Sorts just the filled part. The stable sort keeps hits that compare equal in the order the
    // cast gave them.
    if (count > 0)
        std::stable_sort(hits.begin(), hits.begin() + count, [this](const engine::RaycastHit& a, const engine::RaycastHit& b) {
            return hitsComparer.Compare(a, b) < 0;
        });
    return count;
}

// Offers the touch to the hits of each camera in turn until a blocking element claims it. A
// non-blocking label in front of a blocking button, seen by a raycastAllCheck camera, means both
// get InputDown and the search ends at the button.
void UIElementManager::ActivateElementCheck(InputData* input) {
    for (const InputCameraParameters& entry : inputCameras) {
        engine::Camera* camera = entry.camera.Get();
        if (!camera) continue;
        const int count = CastNewTouch(entry, RayThrough(*camera, *input));
        for (int i = 0; i < count; ++i) {
            const engine::RaycastHit& hit = hits[i];
            // Refilled per hit, so an element gets its own world point and the camera that saw it.
            uiInputData.Initialise(*input, camera, hit.point);
            UIElement* element = ElementOf(hit);
            if (!element) {
                WarnNonUIHit(hit);
                continue;
            }
            // An element that is already pressed is skipped, and the touch goes on to what lies
            // behind it.
            if (Contains(activeElements, element)) continue;
            if (debugActiveElement) engine::Log::Info("DebugActiveElement: Activating element " + element->GetGameObject()->GetName());
            if (!TakesTouches(*element)) continue;
            // Only a starting touch presses here; a finger that slides onto an element later does
            // not.
            if (input->phase == engine::TouchPhase::Began) {
                // Both lists are filled before InputDown: a receiver may disable the element,
                // which takes it out of them, and adding it afterwards would undo that.
                AddOnce(hoverElements, element);
                AddOnce(activeElements, element);
                element->InputDown(&uiInputData);
                // CheckElementWithInput uses this as the depth at which it turns the finger buffer
                // into a world radius.
                element->ActivationDistance = engine::Vector3::Distance(uiInputData.worldPoint, camera->GetTransform()->GetPosition());
                if (uiInputData.processed) {
                    input->processed = true;
                    return;
                }
            }
            if (input->processed) break;
        }
    }
}

// Walks cameras and hits like the press search, with the same filters, but sends no messages. It
// answers whether a new touch at this point would get to the element, and it overwrites hits on
// the way.
bool UIElementManager::TouchReaches(const engine::Vector3& screenPoint, const UIElement& element) {
    if (InputBlocked()) return false;
    for (const InputCameraParameters& entry : inputCameras) {
        const engine::Camera* camera = entry.camera.Get();
        if (!camera) continue;
        const int count = CastNewTouch(entry, camera->ScreenPointToRay(screenPoint));
        for (int i = 0; i < count; ++i) {
            const UIElement* hit = ElementOf(hits[i]);
            if (!hit || Contains(activeElements, hit) || !TakesTouches(*hit)) continue;
            if (hit == &element) return true;
            // A blocking element takes the touch and ends the search; others pass it on.
            if (hit->blockInput) return false;
        }
    }
    return false;
}

// Presses children of a held element. Unlike the general search it does not look at the phase, so
// a finger dragged across a keyboard-like panel presses keys as it reaches them. Only the nearest
// shown hit per camera is considered, and only if it is in the given list.
void UIElementManager::ActivateElementCheck(const std::vector<UIElement*>& elements, InputData* input) {
    for (const InputCameraParameters& entry : inputCameras) {
        engine::Camera* camera = entry.camera.Get();
        if (!camera) continue;
        const engine::Ray ray = RayThrough(*camera, *input);
        engine::RaycastHit hit;
        if (!NearestShownHit(ray, entry.layers, hit)) continue;
        uiInputData.Initialise(*input, camera, hit.point);
        UIElement* element = ElementOf(hit);
        if (!element) {
            WarnNonUIHit(hit);
            continue;
        }
        // Hidden elements were already filtered by NearestShownHit, so the disabled check is
        // enough here.
        if (Contains(activeElements, element) || IsDisabled(*element)) continue;
        if (std::find(elements.begin(), elements.end(), element) == elements.end()) continue;
        // Hover comes before the press, so receivers get the begin message first.
        if (!Contains(hoverElements, element)) {
            element->InputHoverBegin(&uiInputData);
            hoverElements.emplace_back(element);
        }
        if (debugActiveElement) engine::Log::Info("DebugActiveElement: Activating element " + element->GetGameObject()->GetName());
        element->InputDown(&uiInputData);
        activeElements.emplace_back(element);
    }
}

void UIElementManager::ActiveElementUpdate(UIElement* element, InputData* input) {
    if (element->activateChildrenWhileActive) {
        scratchElements.clear();
        // Not recursive: this yields the first element found down each branch, not elements nested
        // inside those.
        GetUIElementChildren(element, scratchElements, false);
        std::erase(scratchElements, element);
        ActivateElementCheck(scratchElements, input);
    }
    if (debugActiveElement)
        engine::Log::Info("DebugActiveElement: Updating element with input phase " + engine::EnumDB::Name(input->phase));
    // The buffer applies only while held. A finger may stray a little outside without losing the
    // element, but after leaving it has to touch the collider itself to come back.
    const float radius = IsHeld(element) ? activeElementPhysicsBuffer : 0.0f;
    // The check stands first because it also fills uiInputData for the messages below. A sample
    // that was already claimed counts as outside, so the element gives up its press.
    const bool inside = CheckElementWithInput(element, input, radius, uiInputData) && !input->processed;

    // A hold or menu transition that begins during a press cancels it and claims the sample.
    if (InputBlocked()) {
        input->processed = true;
        element->InputCancel(&uiInputData);
        Remove(activeElements, element);
        return;
    }
    switch (input->phase) {
        case engine::TouchPhase::Began: element->InputDown(&uiInputData); break;
        case engine::TouchPhase::Moved:
            // After the cancel the element stays active, so the finger can return to it, unless
            // the sample was claimed elsewhere. Its state is then Normal, which keeps the next
            // move outside from cancelling again.
            if (IsHeld(element) && !inside) {
                element->InputCancel(&uiInputData);
                element->InputHoverEnd(&uiInputData);
                if (input->processed) Remove(activeElements, element);
            } else if (!IsHeld(element) && inside) {
                // The finger came back onto the element it went down on.
                element->InputHoverBegin(&uiInputData);
                element->InputDown(&uiInputData);
            }
            // Sent for moves outside the element as well, so a receiver can follow a drag beyond
            // its edge.
            element->InputMoved(&uiInputData);
            break;
        case engine::TouchPhase::Stationary: element->InputStationary(&uiInputData); break;
        case engine::TouchPhase::Ended:
            if (inside) {
                element->InputUp(&uiInputData);
                Remove(activeElements, element);
                // The tap follows InputUp, when the element is already off the active list.
                if (input->wasTap) element->InputTapped(&uiInputData);
            } else {
                element->InputCancel(&uiInputData);
                Remove(activeElements, element);
            }
            if (debugActiveElement)
                engine::Log::Info("DebugActiveElement: Deactivating element " + element->GetGameObject()->GetName());
            break;
        case engine::TouchPhase::Canceled: break;
    }
    // Hands the claim from the shared record back to the sample, where Update looks before it
    // starts a new press.
    if (uiInputData.processed) input->processed = true;
}

// Tests the exact ray first and then a widened one. It searches all returned hits, not just the
// nearest, so something in front does not make the finger count as outside.
bool UIElementManager::CheckElementWithInput(UIElement* element, InputData* input, float inputRadius, UIElementInputData& shared) {
    std::array<engine::RaycastHit, PhysicsNoAllocHelper::maxDepth>& buffer = SharedHits();
    const int layer = element->GetGameObject()->GetLayer();
    for (const InputCameraParameters& entry : inputCameras) {
        engine::Camera* camera = entry.camera.Get();
        // A camera whose mask lacks the element's layer cannot hit it, so its casts are skipped.
        if (!camera || !LayerMaskUtility::Contains(entry.layers, layer)) continue;
        const engine::Ray ray = RayThrough(*camera, *input);
        int count = engine::Physics::RaycastAll(ray.origin, ray.direction, buffer, engine::Physics::Infinity, entry.layers);
        for (int i = 0; i < count; ++i) {
            if (ElementOf(buffer[i]) != element) continue;
            shared.Initialise(*input, camera, buffer[i].point);
            return true;
        }
        if (element->ignorePhysicsBuffer) continue;
        // The buffer is a fraction of the viewport height, made a world radius at the element's depth.
        const float depth = element->ActivationDistance;
        // Measures the buffer as the distance between two viewport points at the same depth. With
        // an orthographic view 10 units high, a buffer of 0.05 gives a radius of 0.5.
        const float radius = engine::Vector3::Distance(camera->ViewportToWorldPoint({0.0f, inputRadius, depth}),
                                                       camera->ViewportToWorldPoint({0.0f, 0.0f, depth}));
        count = engine::Physics::SphereCastAll(ray.origin, radius, ray.direction, buffer, engine::Physics::Infinity, entry.layers);
        for (int i = 0; i < count; ++i) {
            if (ElementOf(buffer[i]) != element) continue;
            // Uses the point on the finger's ray at the hit distance, not the contact on the
            // collider, which may lie off to the side.
            shared.Initialise(*input, camera, ray.GetPoint(buffer[i].distance));
            return true;
        }
    }
    shared.valid = false;
    return false;
}

void UIElementManager::HoverElementsUpdate(InputData* hover) {
    // Starts with all hovered elements as candidates to lose hover; those still hit or pressed are
    // taken out below, and the rest get InputHoverEnd. With no valid hover sample only pressed
    // elements keep it.
    tempHoverElements = hoverElements;
    if (hover && hover->valid) {
        std::array<engine::RaycastHit, PhysicsNoAllocHelper::maxDepth>& buffer = SharedHits();
        for (const InputCameraParameters& entry : inputCameras) {
            engine::Camera* camera = entry.camera.Get();
            if (!camera) continue;
            const engine::Ray ray = RayThrough(*camera, *hover);
            const int count = engine::Physics::RaycastAll(ray.origin, ray.direction, buffer, engine::Physics::Infinity, entry.layers);
            for (int i = 0; i < count; ++i) {
                uiInputData.Initialise(*hover, camera, buffer[i].point);
                UIElement* element = ElementOf(buffer[i]);
                if (!element) {
                    WarnNonUIHit(buffer[i]);
                    continue;
                }
                if (!TakesTouches(*element)) continue;
                if (Contains(hoverElements, element)) {
                    Remove(tempHoverElements, element);
                } else if (activeElements.empty()) {
                    element->InputHoverBegin(&uiInputData);
                    hoverElements.emplace_back(element);
                    HoverParentUIElements(element);
                }
            }
        }
    }
    for (const engine::Ref<UIElement>& element : hoverElements)
        if (Contains(activeElements, element.Get())) Remove(tempHoverElements, element.Get());
    for (const engine::Ref<UIElement>& ref : tempHoverElements) {
        // Removed before the message, so a receiver finds the list already updated.
        Remove(hoverElements, ref.Get());
        if (ref && !Contains(activeElements, ref.Get())) ref->InputHoverEnd();
    }
    std::erase_if(hoverElements, [](const engine::Ref<UIElement>& e) { return !e; });
}

// Climbs to the root and does not stop at objects without an element, so a control hovers its
// enclosing panels even through plain grouping objects.
void UIElementManager::HoverParentUIElements(UIElement* element) {
    for (engine::Transform* t = element->GetTransform()->GetParent(); t; t = t->GetParent()) {
        UIElement* parent = t->GetGameObject()->GetComponent<UIElement>();
        if (!parent || Contains(hoverElements, parent)) continue;
        parent->InputHoverBegin(element);
        hoverElements.emplace_back(parent);
    }
}

// Runs twice per disable: the first pass clears the lists and calls the element, which sets its
// state and calls back; the second pass stops at the state check.
void UIElementManager::DisableUIElement(UIElement* element, bool instantTransition) {
    UIElementManager* router = GetInstance();
    if (!router || !element) return;
    Remove(router->activeElements, element);
    Remove(router->hoverElements, element);
    if (element->State() == UIElement::UIElementState::Disabled) return;
    // disabledUILayer is a mask. When it is 0 the element stays enabled, though its press and
    // hover entries are gone. A nonzero mask has at least one layer, which the front() below
    // depends on.
    if (router->disabledUILayer == 0) {
        engine::Log::Warning("Disabled UI Layer is set to " + engine::Layers::LayerToName(0) +
                             ". This should probably be a custom layer.");
        return;
    }
    element->Disable(LayerMaskUtility::MaskToIndcies(router->disabledUILayer).front(), instantTransition);
}

// Passes a touch through the element: its collider is switched off first, so the new search can
// find what lies behind. The collider stays off until Update sees no samples.
void UIElementManager::IgnoreUIElement(UIElement* element, InputData* input) {
    UIElementManager* router = GetInstance();
    if (!router || !element) return;
    Remove(router->activeElements, element);
    Remove(router->hoverElements, element);
    AddOnce(router->ignoreInputElements, element);
    element->IgnoreInput();
    // Without a valid sample there is no touch to pass on, and the element is just ignored.
    if (!input || !input->valid) return;
    // The same touch starts again on whatever lies behind the element.
    input->phase = engine::TouchPhase::Began;
    router->ActivateElementCheck(input);
}

void UIElementManager::GetUIElementChildren(UIElement* element, std::vector<UIElement*>& children, bool recursive) {
    if (element) GetUIElementChildren(element->GetTransform(), children, recursive);
}

// Appends to children and does not clear it. For a panel holding a plain group, in it a button and
// in that an icon element, the non-recursive form gives the button only, the recursive one both.
void UIElementManager::GetUIElementChildren(engine::Transform* transform, std::vector<UIElement*>& children, bool recursive) {
    if (!transform) return;
    if (recursive) {
        // Marks where the new entries begin, so removing the object's own element leaves the
        // caller's earlier entries alone.
        const size_t start = children.size();
        const std::vector<UIElement*> found = transform->GetGameObject()->GetComponentsInChildren<UIElement>();
        children.insert(children.end(), found.begin(), found.end());
        if (const UIElement* own = transform->GetGameObject()->GetComponent<UIElement>())
            children.erase(std::remove(children.begin() + static_cast<std::ptrdiff_t>(start), children.end(), own), children.end());
        return;
    }
    for (engine::Transform* child : transform->Children()) {
        if (UIElement* element = child->GetGameObject()->GetComponent<UIElement>()) children.push_back(element);
        else GetUIElementChildren(child, children, false);
    }
}

// Orders hits by the position of their layer in priority; unlisted layers come last and tie with
// each other. With priority {8, 5}, layer 8 against 5 gives -1, and layer 3 against 5 gives 1.
int32_t UIElementManager::CompareLayerPriority(const engine::RaycastHit& x, const engine::RaycastHit& y,
                                               const std::vector<int32_t>& priority) {
    auto position = [&priority](const engine::RaycastHit& hit) -> int {
        const int layer = hit.collider ? hit.collider->GetGameObject()->GetLayer() : -1;
        const auto found = std::find(priority.begin(), priority.end(), layer);
        return found == priority.end() ? -1 : static_cast<int>(found - priority.begin());
    };
    const int i1 = position(x);
    const int i2 = position(y);
    if (i1 == i2) return 0;
    if (i2 == -1) return -1;
    if (i1 == -1) return 1;
    return i1 < i2 ? -1 : 1;
}

// Cancels the current presses and then flushes the input manager. The active list is emptied
// first, so a receiver of the cancel message no longer finds its element pressed.
void UIElementManager::Flush() {
    tempActiveElements = activeElements;
    activeElements.clear();
    for (const engine::Ref<UIElement>& element : tempActiveElements) {
        // Cleared on each pass, since a receiver can trigger a search that refills the shared
        // record.
        uiInputData.valid = false;
        if (element) element->InputCancel(&uiInputData);
    }
    if (InputManager* input = InputManager::GetInstance()) input->Flush();
}

}  // namespace zorvik
