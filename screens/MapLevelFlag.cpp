/*
 * Restarts one of two animator states from its beginning on request and does nothing when no
 * animator is bound; both methods are registered by name with the class.
 */
#include "screens/MapLevelFlag.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MapLevelFlag> registration{"MapLevelFlag", [](auto& c) {
    c.Method("SpawnStatic", &MapLevelFlag::SpawnStatic).Method("PlaySpawnAnimation", &MapLevelFlag::PlaySpawnAnimation);
}};
}  // namespace

void MapLevelFlag::SpawnStatic() {
    if (animator) animator->Play("Static", 0, 0.0f);
}

void MapLevelFlag::PlaySpawnAnimation() {
    if (animator) animator->Play("Spawn", 0, 0.0f);
}

}  // namespace zorvik
