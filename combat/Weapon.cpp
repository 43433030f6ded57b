#include "combat/Weapon.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Weapon> registration{"Weapon"};
}  // namespace

void Weapon::AttachToTransforms(engine::Transform* primary, engine::Transform* /*secondary*/, Hero* /*hero*/) {
    if (!primary) return;
    GetTransform()->SetParent(primary, false);
    GetTransform()->ResetLocal();
}

void Weapon::DestroyMe() { engine::Object::Destroy(GetGameObject()); }

}  // namespace zorvik
