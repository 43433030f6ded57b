#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class ProxyLayerMask;

// The layer numbers looked up once by name, and the masks the manager scene tunes. Creating the
// component makes its values the static ones that weapons, hero, enemies and camera read.
class LayerManager : public engine::Behaviour {
public:
    static int GetDisabledLayer();
    static int GetUILayer();
    // "Default" and "Hero".
    static uint32_t GetGroundLayerMask();
    // Looks up every layer number and fills the ground mask cache.
    static void Initialise();

    void Awake() override;

    // Scene data.
    engine::Ref<ProxyLayerMask> enemyBulletObstructionLayers;
    engine::Ref<ProxyLayerMask> heroShootableLayers;
    engine::Ref<ProxyLayerMask> autoAimAlwaysHitLayers;
    engine::Ref<ProxyLayerMask> autoAimLayers;
    engine::Ref<ProxyLayerMask> comboPropLayers;
    engine::Ref<ProxyLayerMask> heroLayers;
    engine::Ref<ProxyLayerMask> explosionBlockingLayers;
    engine::Ref<ProxyLayerMask> collisionFXLayers;
    engine::Ref<ProxyLayerMask> explodableLayers;

    static int defaultLayer;
    static int disabledLayer;
    static int uiLayer;
    static int uiOverlayLayer;
    static int uiPopupLayer;
    static int transparentFXLayer;
    static int ignoreRaycastLayer;
    static int heroLayer;
    static int enemyDangerBulletLayer;
    static int bulletTravelLayer;
    static int enemyBulletTravelLayer;

    static engine::Ref<ProxyLayerMask> enemyBulletObstructionLayerMask;
    static engine::Ref<ProxyLayerMask> heroShootableLayerMask;
    static engine::Ref<ProxyLayerMask> autoAimAlwaysHitLayerMask;
    static engine::Ref<ProxyLayerMask> autoAimLayerMask;
    static engine::Ref<ProxyLayerMask> comboPropLayerMask;
    static engine::Ref<ProxyLayerMask> heroLayerMask;
    static engine::Ref<ProxyLayerMask> explosionBlockingLayerMask;
    static engine::Ref<ProxyLayerMask> collisionFXLayerMask;
    static engine::Ref<ProxyLayerMask> explodableLayerMask;

    static bool initialised;
    static uint32_t groundLayerMaskCache;
};

}  // namespace zorvik
