/*
 * Stretches its object by how far the camera's aspect departs from square, weighted for each axis
 * by scaleAxies.
 */
#include "ui/widgets/ScreenShapeScale.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/TaggedCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AspectScale> registration{"AspectScale"};
}

void AspectScale::Awake() {
    FindTaggedCamera(cam, cameraTag);
    Update();
}

void AspectScale::Update() {
    if (!cam) return;
    // Aspect 1.5 with a weight of 2 gives a scale of 2; weight 0 keeps 1.
    const float a = cam->GetAspect() - 1.0f;
    GetTransform()->SetLocalScale({1.0f + a * scaleAxies.x, 1.0f + a * scaleAxies.y, 1.0f + a * scaleAxies.z});
}

}  // namespace zorvik
