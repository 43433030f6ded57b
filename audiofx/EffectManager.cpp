#include "audiofx/EffectManager.h"

namespace zorvik {

EffectInstance EffectManager::SpawnEffect(const EffectDefinition* /*effect*/, const engine::Vector3& /*position*/,
                                          const engine::Quaternion& /*rotation*/, engine::Transform* /*attachTo*/) {
    return {};
}

EffectInstance EffectManager::SpawnEffect(const engine::GameObject* /*effect*/, const engine::Vector3& /*position*/,
                                          const engine::Quaternion& /*rotation*/, engine::Transform* /*attachTo*/) {
    return {};
}

}  // namespace zorvik
