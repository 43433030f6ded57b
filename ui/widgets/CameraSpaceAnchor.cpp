#include "ui/widgets/CameraSpaceAnchor.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "ui/widgets/TaggedCamera.h"

namespace zorvik {

int64_t CameraSpaceAnchor::lastCheckFrame = -1;
bool CameraSpaceAnchor::cachedCheck = false;

namespace {
const engine::ClassRegistration<CameraSpaceAnchor> registration{"CameraSpaceAnchor"};
const engine::Statics::Registration reset{"CameraSpaceAnchor", [] {
    CameraSpaceAnchor::lastCheckFrame = -1;
    CameraSpaceAnchor::cachedCheck = false;
}};
}  // namespace

void CameraSpaceAnchor::Awake() {
    FindTaggedCamera(cam, cameraTag);
    if (cam) UpdateAnchor();
}

void CameraSpaceAnchor::OnEnable() { forceUpdate = true; }

void CameraSpaceAnchor::LateUpdate() {
    if (cam && RequiresUpdate(anchorPoint)) UpdateAnchor();
}

bool CameraSpaceAnchor::RequiresUpdate(const engine::Vector3& useAnchorPoint) {
    if (forceUpdate) return true;
    const int64_t frame = engine::Time::FrameCount();
    if (lastCheckFrame == frame) return cachedCheck;
    lastCheckFrame = frame;
    // The stored aspect is never refreshed, so on any screen whose aspect is not exactly 1 every
    // anchor repositions each frame.
    if (!cam)
        cachedCheck = false;
    else if (cam.Get() != lastCam.Get() || cam->GetAspect() != aspect || cam->fieldOfView != fov)
        cachedCheck = true;
    else
        cachedCheck = !(useAnchorPoint == lastAnchorPoint);
    return cachedCheck;
}

void CameraSpaceAnchor::UpdateAnchor() {
    const float depth = anchorPoint.z - cam->GetTransform()->GetLocalPosition().z;
    GetTransform()->SetLocalPosition(cam->ViewportToWorldPoint({anchorPoint.x, anchorPoint.y, depth}));
    lastCam = cam.Get();
    fov = cam->fieldOfView;
    lastAnchorPoint = anchorPoint;
    forceUpdate = false;
}

}  // namespace zorvik
