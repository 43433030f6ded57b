/*
 * Holds the scroll state that the input handlers and the per-frame update share. Handlers write
 * velocity and localTravel, UpdatePosition uses them up, and blendOffset carries the contents to
 * rest after a release. Scene limits and the visible window are inputs; the working limits are
 * derived from them and must be generated again when the contents change size.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/input/UIElementInputData.h"

namespace engine {
class Camera;
class Rigidbody;
class Transform;
}  // namespace engine

namespace zorvik {

// Moves a contents transform along one axis by touch drags and the mouse wheel, within limits from
// the contents' extent and a visible window, and on release glides onto the nearest landing point.
// Everything runs on real time so that lists scroll while the game is paused.
class UIDragScroll : public engine::Behaviour {
public:
    UIDragScroll();
    UIDragScroll(const UIDragScroll& other) = default;

    void OnInputDown(UIElementInputData* input);
    void OnInputMoved(UIElementInputData* input);
    void OnInputStationary(UIElementInputData* input);
    void OnInputUp(UIElementInputData* input);
    void OnInputCanceled(UIElementInputData* input);

    engine::Vector3 GetCurrentScrollPosition();
    engine::Vector3 GetFinalRestPosition();
    void GenerateScrollLimit();
    // Replaces the working limits until the next GenerateScrollLimit, which works from the scene
    // data or the measured bounds again.
    void SetScrollLimit(const engine::Bounds& extent);
    void SetScrollerPosition(const engine::Vector3& localPosition, bool forceWithinLimits);
    void BlendToPosition(const engine::Vector3& localPosition);
    void BlendToPosition(const engine::Vector3& localPosition, engine::Vector3 useVelocity);
    engine::Vector3 GetNearestLandingPoint(const engine::Vector3& point) const;
    engine::Vector3 GetNearestLandingPoint(const engine::Vector3& point, const engine::Vector3& direction) const;
    void SetLandingPoints(std::vector<engine::Vector3> points);
    // Only asks for the reset; the next UpdatePosition carries it out.
    void ResetPosition() { resetPosition = true; }
    void InputLost(const UIElementInputData* input);
    void UpdatePosition(float deltaTime);

    void Start() override;
    void Update() override;

    // Scene data.
    engine::Ref<engine::Transform> contents;
    bool inerita = true;
    // The share of velocity lost per sixtieth of a second; it also shortens how far ahead a
    // release aims.
    float friction = 0.1f;
    // How far the pointer must be from the press before a drag counts; at 0 every move counts.
    float scrollThreshold = 0.0f;
    engine::Vector3 scrollAxis{0.0f, 1.0f, 0.0f};
    engine::Bounds visiableArea;
    // Both scene limits are used only when dynamicExtents is off.
    engine::Vector3 upperScrollLimit;
    engine::Vector3 lowerScrollLimit;
    // When off, SetScrollerPosition clamps only if told to, but landing points are still clamped.
    bool lockToLimits = true;
    bool dynamicExtents = true;
    float inputScrollAxisSensitivity = 1.0f;
    std::string inputScrollAxis = "Mouse ScrollWheel";

    // Effective limits of the contents' local position.
    engine::Vector3 useLowerScrollLimit;
    engine::Vector3 useUpperScrollLimit;

    std::function<void(const engine::Vector3&)> onBlendToPosition;
    std::vector<engine::Vector3> landingPoints;

private:
    void Initialise();
    engine::Vector3 ClampToLimits(engine::Vector3 p) const;
    void ApplyVisibleArea(const engine::Vector3& lower, const engine::Vector3& upper);

    engine::Vector3 downPosition;
    engine::Vector3 downWorldPosition;
    engine::Vector3 velocity;
    // Survives the decay of velocity, so a release can still read the speed of the last drag
    // sample.
    engine::Vector3 lastVelocity;
    engine::Vector3 localTravel;
    // The previous sample, from which the next move is measured; its valid flag is cleared on
    // release, so two touches are never joined.
    UIElementInputData lastInput;
    engine::Ref<engine::Camera> scrollCam;
    engine::Vector3 startingLocalPosition;
    bool scrolling = false;
    bool resetPosition = false;
    bool initialised = false;
    engine::Ref<engine::Rigidbody> rigidbodyNode;
    engine::Vector3 blendOffset;
    engine::Vector3 blendOffsetVelocity;
    bool scrollAxisActive = false;
    float inputScrollAxisValue = 0.0f;
};

}  // namespace zorvik
