#include "enemies/EnemyHat.h"

#include "core/runtime/ObjectPoolManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyHat> registration{"EnemyHat"};
}  // namespace

void EnemyHat::DestroyMe() {
    enemy.Reset();
    ObjectPoolManager::DestroyPooled(GetGameObject());
}

}  // namespace zorvik
