/*
 * Copies the camera's orthographic size to all three local scale axes, first in Start and then on
 * every Update.
 */
#include "ui/widgets/OrthographicScale.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/TaggedCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<OrthographicScale> registration{"OrthographicScale"};
}

void OrthographicScale::Start() {
    FindTaggedCamera(cam, cameraTag);
    Update();
}

void OrthographicScale::Update() {
    // Without a camera the scale stays as it was.
    if (!cam) return;
    const float s = cam->orthographicSize;
    GetTransform()->SetLocalScale({s, s, s});
}

}  // namespace zorvik
