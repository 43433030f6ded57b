// The layer manager of the initialisation scene with its tuned masks, one shared mask holder each.
#include <string>
#include <vector>

#include "core/runtime/LayerManager.h"
#include "core/runtime/LayerMaskUtility.h"
#include "core/save/Constants.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace {

using L = zorvik::Constants::Layers;

// Registers a builder that adds a layer manager to the template's root and fills nine mask fields.
// Each field refers to a component on a child object of its own, named after the mask, and the
// mask value is worked out from layer names when the template is built. To change what a mask
// covers, edit its list of names in the builder.
engine::Ref<zorvik::ProxyLayerMask> Mask(engine::GameObject& root, const std::string& name,
                                         const std::vector<std::string>& layers) {
    engine::GameObject* holder = engine::GameObject::Create(name);
    holder->GetTransform()->SetParent(root.GetTransform(), false);
    auto* mask = holder->AddComponent<zorvik::ProxyLayerMask>();
    mask->layerMask = zorvik::LayerMaskUtility::NamesToMask(layers);
    return mask;
}

const engine::Statics::Registration content{"Content.LayerManagerTemplate", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("LayerManager", [](engine::GameObject& root) {
        auto* manager = root.AddComponent<zorvik::LayerManager>();
        manager->enemyBulletObstructionLayers = Mask(root, "EnemyBulletObstruction", {L::Default, L::Ground, L::Props});
        // Also what blocks the camera's line of sight.
        manager->heroShootableLayers =
            Mask(root, "HeroShootable", {L::Default, L::Ground, L::Props, L::Enemy, L::EnemyDangerBullet});
        // This layer is also in the auto-aim mask below, so these targets are a subset of that
        // mask and not a separate set.
        manager->autoAimAlwaysHitLayers = Mask(root, "AutoAimAlwaysHit", {L::EnemyDangerBullet});
        manager->autoAimLayers = Mask(root, "AutoAim", {L::Enemy, L::EnemyDangerBullet});
        manager->comboPropLayers = Mask(root, "ComboProp", {L::Props});
        manager->heroLayers = Mask(root, "Hero", {L::Hero});
        // Props are left out here but are in the explodable mask below, so the two lists differ on
        // purpose of use and should be edited separately.
        manager->explosionBlockingLayers = Mask(root, "ExplosionBlocking", {L::Default, L::Ground});
        manager->collisionFXLayers = Mask(root, "CollisionFX", {L::CollisionFX});
        manager->explodableLayers = Mask(root, "Explodable", {L::Default, L::Props, L::Enemy, L::EnemyDangerBullet});
    });
}, -100};

}  // namespace
