/*
 * Stores the current frame number when the main camera is about to render the object; other
 * cameras, or none, leave the stored value unchanged.
 */
#include "audiofx/WillRenderTracker.h"

#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WillRenderTracker> registration{"WillRenderTracker"};
}  // namespace

void WillRenderTracker::OnWillRenderObject(engine::Camera* camera) {
    if (camera && camera == engine::Camera::Main()) LastVisibleFrame = engine::Time::FrameCount();
}

}  // namespace zorvik
