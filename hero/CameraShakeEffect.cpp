#include "hero/CameraShakeEffect.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CameraShakeEffect> registration{"CameraShakeEffect"};
}  // namespace

void CameraShakeEffect::ShakeOneshot(const engine::Vector3& /*position*/) {}

}  // namespace zorvik
