/*
 * Converts drags and wheel turns into movement of the contents. The input handlers record travel
 * and velocity, and Update calls UpdatePosition, which applies them through SetScrollerPosition. A
 * release, or the wheel coming to rest, goes to InputLost, which projects a target and has
 * BlendToPosition pick a landing point. The distance left to that point is held in blendOffset and
 * worked off over the following frames. Initialise must have run before limits or positions are
 * used, so the methods that need it call it themselves.
 */
#include "ui/input/UIDragScroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/time/TimeController.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
constexpr float kBlendSmoothTime = 0.1f;
constexpr float kFlingLength = 5.0f;
constexpr float kStillVelocity = 0.01f;

// These methods are registered by name, so renaming one means changing its string as well.
const engine::ClassRegistration<UIDragScroll> registration{"UIDragScroll", [](auto& c) {
    c.Method("OnInputDown", &UIDragScroll::OnInputDown)
        .Method("OnInputMoved", &UIDragScroll::OnInputMoved)
        .Method("OnInputStationary", &UIDragScroll::OnInputStationary)
        .Method("OnInputUp", &UIDragScroll::OnInputUp)
        .Method("OnInputCanceled", &UIDragScroll::OnInputCanceled)
        .Method("ResetPosition", &UIDragScroll::ResetPosition)
        .Method("GenerateScrollLimit", &UIDragScroll::GenerateScrollLimit);
}};

// Below the minimum gives the minimum, else above the maximum gives the maximum, in that order, so
// limits that cross (contents smaller than the window) settle on the lower one.
float ClampAxis(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}


}  // namespace

UIDragScroll::UIDragScroll() { lastInput.valid = false; }

void UIDragScroll::Start() { Initialise(); }

// Runs once, from Start or from whichever method needs it first. Without a contents reference the
// behaviour scrolls its own transform.
void UIDragScroll::Initialise() {
    if (initialised) return;
    if (!contents) contents = GetTransform();
    rigidbodyNode = contents->GetGameObject()->GetComponent<engine::Rigidbody>();
    startingLocalPosition = contents->GetLocalPosition();
    // Set before GenerateScrollLimit, which calls Initialise again; in the other order the two
    // would call each other without end.
    initialised = true;
    GenerateScrollLimit();
}

engine::Vector3 UIDragScroll::GetCurrentScrollPosition() {
    Initialise();
    return contents->GetLocalPosition();
}

// The contents' position plus the distance still to be blended; with no blend under way it equals
// the current position.
engine::Vector3 UIDragScroll::GetFinalRestPosition() { return GetCurrentScrollPosition() + blendOffset; }

// Turns the limits of the extent into limits that keep the window filled. Contents from y -30 to 0
// give lower 0 and upper 30; with a window from -10 to 0 the results are 0 + 0 = 0 and 30 - 10 =
// 20, so the contents can move up by 20.
void UIDragScroll::ApplyVisibleArea(const engine::Vector3& lower, const engine::Vector3& upper) {
    useLowerScrollLimit = lower + visiableArea.Max();
    useUpperScrollLimit = upper + visiableArea.Min();
}

void UIDragScroll::GenerateScrollLimit() {
    Initialise();
    engine::Vector3 lower = lowerScrollLimit;
    engine::Vector3 upper = upperScrollLimit;
    // The extent is measured with the contents at their starting place.
    const engine::Vector3 remembered = contents->GetLocalPosition();
    contents->SetLocalPosition(startingLocalPosition);
    // Measured bounds replace the scene's limits. They are negated because showing the top of the
    // contents means moving them down, and the reverse.
    if (dynamicExtents) {
        const engine::Bounds b = SceneObjectExtensions::CalculateBounds(GetGameObject(), engine::Space::Self,
                                                                        engine::Vector3::Zero(), false, true);
        lower = -b.Max();
        upper = -b.Min();
    }
    ApplyVisibleArea(lower, upper);
    // The contents were moved only for measuring, so they go back to where the user had scrolled
    // them.
    contents->SetLocalPosition(remembered);
}

void UIDragScroll::SetScrollLimit(const engine::Bounds& extent) {
    Initialise();
    const engine::Vector3 remembered = contents->GetLocalPosition();
    contents->SetLocalPosition(startingLocalPosition);
    ApplyVisibleArea(-extent.Max(), -extent.Min());
    contents->SetLocalPosition(remembered);
}

// Only axes with a positive scrollAxis component are limited; the others pass through unchanged.
engine::Vector3 UIDragScroll::ClampToLimits(engine::Vector3 p) const {
    if (scrollAxis.x > 0.0f) p.x = ClampAxis(p.x, useLowerScrollLimit.x, useUpperScrollLimit.x);
    if (scrollAxis.y > 0.0f) p.y = ClampAxis(p.y, useLowerScrollLimit.y, useUpperScrollLimit.y);
    if (scrollAxis.z > 0.0f) p.z = ClampAxis(p.z, useLowerScrollLimit.z, useUpperScrollLimit.z);
    return p;
}

// Takes a local position but moves in world space, because the rigidbody is given a world target.
// The clamp comes first, so the displacement is worked out from the limited position.
void UIDragScroll::SetScrollerPosition(const engine::Vector3& localPosition, bool forceWithinLimits) {
    Initialise();
    const engine::Vector3 p = lockToLimits || forceWithinLimits ? ClampToLimits(localPosition) : localPosition;
    const engine::Vector3 move = contents->LocalToWorldMatrix().MultiplyVector(p - contents->GetLocalPosition());
    const engine::Vector3 target = contents->GetPosition() + move;
    if (rigidbodyNode)
        rigidbodyNode->MovePosition(target);
    else
        contents->SetPosition(target);
}

// Doesn't move the contents itself: it stores the distance to the landing point, which
// UpdatePosition then works off. lastVelocity is folded into the blend and cleared, so it can't be
// used twice. The callback gets the chosen landing point at the start of the blend, not on
// arrival.
void UIDragScroll::BlendToPosition(const engine::Vector3& localPosition) {
    const engine::Vector3 landing = GetNearestLandingPoint(localPosition);
    blendOffset = landing - GetCurrentScrollPosition();
    blendOffsetVelocity += lastVelocity;
    lastVelocity = engine::Vector3::Zero();
    if (onBlendToPosition) onBlendToPosition(landing);
}

void UIDragScroll::BlendToPosition(const engine::Vector3& localPosition, engine::Vector3 useVelocity) {
    // Beyond the near-still range only the direction counts, so a fast fling and a slow one favour
    // the same side.
    if (useVelocity.Magnitude() > kStillVelocity) useVelocity = useVelocity.Normalized();
    const engine::Vector3 landing = GetNearestLandingPoint(localPosition, useVelocity);
    blendOffset = landing - GetCurrentScrollPosition();
    blendOffsetVelocity += useVelocity;
    lastVelocity = engine::Vector3::Zero();
    if (onBlendToPosition) onBlendToPosition(landing);
}

// With no landing points the given point itself is the answer. On equal distances the earlier
// entry wins, and the result is clamped, so a landing point outside the limits is pulled in.
engine::Vector3 UIDragScroll::GetNearestLandingPoint(const engine::Vector3& point) const {
    engine::Vector3 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Vector3& landing : landingPoints) {
        const float d = engine::Vector3::Distance(point, landing);
        if (d < bestDistance) {
            bestDistance = d;
            best = landing;
        }
    }
    return ClampToLimits(best);
}

// Considers only landing points that lie ahead of the contents in the given direction. With points
// at y 0, 10 and 20, contents at 11 and a target of 12 moving up, the plain search gives 10, but
// this one skips it as behind and gives 20.
engine::Vector3 UIDragScroll::GetNearestLandingPoint(const engine::Vector3& point, const engine::Vector3& direction) const {
    // The plain search is the fallback for when nothing lies ahead, as at the end of a list.
    engine::Vector3 best = GetNearestLandingPoint(point);
    const engine::Vector3 current = contents ? contents->GetLocalPosition() : engine::Vector3::Zero();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Vector3& landing : landingPoints) {
        if (engine::Vector3::Dot((landing - current).Normalized(), direction) <= 0.0f) continue;
        const float d = engine::Vector3::Distance(point, landing);
        if (d < bestDistance) {
            bestDistance = d;
            best = landing;
        }
    }
    return ClampToLimits(best);
}

void UIDragScroll::SetLandingPoints(std::vector<engine::Vector3> points) { landingPoints = std::move(points); }

void UIDragScroll::OnInputDown(UIElementInputData* input) {
    if (!IsEnabled() || !input) return;
    downPosition = input->position;
    downWorldPosition = input->worldPoint;
    // A press stops a running glide and drops any travel not yet applied.
    velocity = lastVelocity = localTravel = engine::Vector3::Zero();
    lastInput.Initialise(*input);
    scrollCam = input->cam.Get();
}

void UIDragScroll::OnInputStationary(UIElementInputData* input) {
    if (!IsEnabled() || !input) return;
    lastInput.Initialise(*input);
    // Holding still clears the speed, so a later release doesn't fling the contents with a stale
    // velocity.
    velocity = lastVelocity = localTravel = engine::Vector3::Zero();
}

void UIDragScroll::OnInputMoved(UIElementInputData* input) {
    if (!IsEnabled() || !input) return;
    Initialise();
    if (input->cam) scrollCam = input->cam.Get();
    // Travel needs an earlier sample and a known camera; without either, the sample is just stored
    // as the base for the next one.
    if (lastInput.valid && scrollCam) {
        const engine::Vector3 w = input->worldPoint - lastInput.worldPoint;
        // World travel becomes local and is then masked by the axis: with axis (0, 1, 0), local
        // travel (3, 4, 0) leaves (0, 4, 0).
        localTravel = engine::Vector3::Scale(contents->WorldToLocalMatrix().MultiplyVector(w), scrollAxis);
        // Returning here keeps lastInput at the older sample, so the first move past the threshold
        // includes the travel held back so far.
        if (!scrolling && engine::Vector3::Distance(downPosition, input->position) < scrollThreshold) return;
        // A factor of 0 stands for a zero time step, which avoids a division by zero.
        float k = 0.0f;
        // With game time stopped the sample's own delta is of no use; the finger still drags.
        if (engine::Time::TimeScale() == 0.0f)
            k = TimeController::deltaRealtime > 0.0f ? TimeController::inverseDeltaRealtime : 0.0f;
        else
            k = input->deltaTime > 0.0f ? 1.0f / input->deltaTime : 0.0f;
        velocity = lastVelocity = localTravel * k;
    }
    lastInput.Initialise(*input);
}

void UIDragScroll::OnInputUp(UIElementInputData* input) {
    if (!IsEnabled() || !input) return;
    lastInput.Initialise(*input);
    lastInput.valid = false;
    InputLost(input);
}

// A cancelled touch ends just like a lifted one, so the contents still settle on a landing point.
void UIDragScroll::OnInputCanceled(UIElementInputData* input) { OnInputUp(input); }

void UIDragScroll::InputLost(const UIElementInputData* input) {
    // Aims a little ahead of the contents: with friction 0.1 the factor is 0.9 * 0.2 = 0.18, so a
    // velocity of 10 aims 1.8 further on.
    const engine::Vector3 target = GetCurrentScrollPosition() + lastVelocity * ((1.0f - friction) * 0.2f);
    engine::Vector3 u = lastVelocity;
    // After a hold the velocity is near zero, so the way dragged since the press gives the
    // direction. The wheel passes null and has no press to measure from.
    if (input && lastVelocity.Magnitude() < kStillVelocity) u = input->worldPoint - downWorldPosition;
    if (u.Magnitude() > kFlingLength)
        BlendToPosition(target, u);
    else
        BlendToPosition(target);
    // Cleared after the blend is set up, so the glide and the blend don't both carry the contents
    // on.
    velocity = engine::Vector3::Zero();
    scrolling = false;
    lastInput.valid = false;
}

void UIDragScroll::UpdatePosition(float deltaTime) {
    Initialise();
    // A reset drops all motion and any blend first; otherwise they would pull the contents away
    // from the start again.
    if (resetPosition) {
        scrolling = resetPosition = false;
        velocity = lastVelocity = localTravel = blendOffset = blendOffsetVelocity = engine::Vector3::Zero();
        SetScrollerPosition(startingLocalPosition, false);
        return;
    }
    engine::Vector3 travel;
    if (scrolling && (lastInput.valid || scrollAxisActive)) {
        // Recorded travel is applied once and then zeroed, so a frame without new input doesn't
        // repeat it.
        travel = localTravel;
        velocity = localTravel = engine::Vector3::Zero();
    } else if (inerita) {
        // This frame moves at the old speed and the loss comes afterwards. With friction 0.1, a
        // step of 1/30 s keeps 0.9 squared, or 0.81, the same as two steps of 1/60 s.
        travel = velocity * deltaTime;
        const engine::Vector3 old = velocity;
        // Friction is the share lost per sixtieth of a second, so the glide is the same at any frame
        // rate.
        velocity *= std::pow(std::max(0.0f, 1.0f - friction), deltaTime * 60.0f);
        if (engine::Vector3::Dot(velocity, old) <= 0.0f) velocity = engine::Vector3::Zero();
    } else {
        velocity = engine::Vector3::Zero();
    }
    const engine::Vector3 newOffset =
        engine::Mathf::SmoothDamp(blendOffset, engine::Vector3::Zero(), blendOffsetVelocity, kBlendSmoothTime,
                                  std::numeric_limits<float>::max(), TimeController::deltaRealtime);
    // The contents move by as much as the offset shrank: from 3 to 2.4 means a step of 0.6, so
    // position plus offset stays at the landing point. The blend is timed by deltaRealtime, not by
    // the deltaTime argument.
    const engine::Vector3 step = blendOffset - newOffset;
    blendOffset = newOffset;
    SetScrollerPosition(contents->GetLocalPosition() + travel + step, false);
}

void UIDragScroll::Update() {
    const float dt = TimeController::deltaRealtime;
    // Movement comes before the wheel is read, so wheel travel recorded below is applied in the
    // next frame.
    UpdatePosition(dt);
    if (engine::Input::MousePresent()) {
        const engine::Vector2 mouse = engine::Input::MousePosition();
        // Wheel turns count only while the pointer is inside the screen.
        if (mouse.x >= 0.0f && mouse.x <= static_cast<float>(engine::Screen::Width()) && mouse.y >= 0.0f &&
            mouse.y <= static_cast<float>(engine::Screen::Height()))
            inputScrollAxisValue += engine::Input::GetAxis(inputScrollAxis);
    }
    // The collected wheel value fades by a tenth for each hundredth of a second: a step of 0.02 s
    // takes a fifth, and 0.1 s or more clears it.
    inputScrollAxisValue -= engine::Mathf::Min(1.0f, dt * 10.0f) * inputScrollAxisValue;
    if (inputScrollAxisValue != 0.0f && engine::Input::GetAxisRaw(inputScrollAxis) != 0.0f) {
        // The minus sign makes a positive wheel reading move the contents against scrollAxis.
        localTravel = scrollAxis * (-inputScrollAxisValue) * inputScrollAxisSensitivity;
        velocity = lastVelocity = localTravel * (dt > 0.0f ? 1.0f / dt : 0.0f);
        scrollAxisActive = scrolling = true;
        return;
    }
    // The first frame without wheel input counts as a release, so the contents settle on a landing
    // point as they do after a drag.
    if (scrollAxisActive) {
        velocity = lastVelocity;
        scrolling = scrollAxisActive = false;
        InputLost(nullptr);
    }
}

}  // namespace zorvik
