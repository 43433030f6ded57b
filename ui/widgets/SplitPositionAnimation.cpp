/*
 * Every frame places the object at the sum of its starting local position, an accumulated scroll
 * offset and the eased x, y, z. Start has to run first, since it records the base that Update adds
 * to.
 */
#include "ui/widgets/SplitPositionAnimation.h"

#include <limits>

#include "core/runtime/GlobalSettings.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SplitPositionAnimation> registration{"SplitPositionAnimation", [](auto& c) {
    c.Field("x", &SplitPositionAnimation::x).Field("y", &SplitPositionAnimation::y).Field("z", &SplitPositionAnimation::z);
}};
// A jump this long is taken at once rather than smoothed.
constexpr float kSmoothLimit = 10.0f;
}  // namespace

void SplitPositionAnimation::Start() {
    startOffset = GetTransform()->GetLocalPosition();
    smoothPosition = {x, y, z};
}

void SplitPositionAnimation::Update() {
    const float dt = engine::Time::DeltaTime();
    if (globalMovement) globalOffset += GlobalSettings::GlobalMovement * dt;
    const engine::Vector3 target(x, y, z);
    // The distance is measured from the eased position: resting at 0, a target of 9 is approached
    // gradually while one of 12 is taken in that frame.
    if (smoothBlend && engine::Vector3::Distance(smoothPosition, target) < kSmoothLimit)
        smoothPosition = engine::Mathf::SmoothDamp(smoothPosition, target, velocity, smoothTime,
                                                   std::numeric_limits<float>::infinity(), dt);
    else
        smoothPosition = target;
    GetTransform()->SetLocalPosition(startOffset + globalOffset + smoothPosition);
}

}  // namespace zorvik
