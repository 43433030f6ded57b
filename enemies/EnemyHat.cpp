#include "enemies/EnemyHat.h"

#include "core/runtime/ObjectPoolManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyHat> registration{"EnemyHat", [](auto& c) {
    c.Method("DestroyMe", &EnemyHat::DestroyMe);
}};
}  // namespace

void EnemyHat::DestroyMe() {
    enemy.Reset();
    ObjectPoolManager::DestroyPooled(GetGameObject());
}

}  // namespace zorvik
