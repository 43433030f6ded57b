#include "combat/WeaponMaterialModifier.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponMaterialModifier> registration{"WeaponMaterialModifier", [](auto& c) {
    using P = WeaponMaterialModifier::MaterialPair;
    c.Records("swapMaterials", &WeaponMaterialModifier::swapMaterials,
              [](auto& r) { r.Field("Key", &P::Key).Field("Value", &P::Value); });
}};

// The renderers of the weapon's parts that are switched on. The instance itself is built inactive,
// so the root's own state does not count; parts switched off below it are skipped.
void CollectRenderers(const engine::Transform& part, std::vector<engine::Renderer*>& found) {
    for (engine::Renderer* renderer : part.GetGameObject()->GetComponents<engine::Renderer>()) found.push_back(renderer);
    for (const engine::Transform* child : part.Children())
        if (child->GetGameObject()->ActiveSelf()) CollectRenderers(*child, found);
}
}  // namespace

void WeaponMaterialModifier::ModifyInternal(Weapon& weapon) {
    std::vector<engine::Renderer*> renderers;
    CollectRenderers(*weapon.GetTransform(), renderers);
    for (engine::Renderer* renderer : renderers)
        for (const MaterialPair& pair : swapMaterials)
            if (pair.Key && renderer->GetSharedMaterial() == pair.Key.Get()) renderer->SetSharedMaterial(pair.Value.Get());
}

}  // namespace zorvik
