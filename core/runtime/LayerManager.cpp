/*
 * Resolves the project's layer numbers by name into statics and publishes the manager component's
 * masks beside them. Initialise fills the numbers and the ground mask; Awake runs it and then
 * copies the mask references, which have no other source here. Because the getters can trigger
 * Initialise themselves, the numbers may be filled while the mask references are still empty.
 * Outside play the getters return fresh lookups instead of the cached values.
 */
#include "core/runtime/LayerManager.h"

#include "core/runtime/LayerMaskUtility.h"
#include "core/save/Constants.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/TagsAndLayers.h"

namespace zorvik {

// Code that reads these fields directly, not through a getter, sees the starting values until
// Initialise has run: 0 for the default layer, -1 for the others.
int LayerManager::defaultLayer = 0;
int LayerManager::disabledLayer = -1;
int LayerManager::uiLayer = -1;
int LayerManager::uiOverlayLayer = -1;
int LayerManager::uiPopupLayer = -1;
int LayerManager::transparentFXLayer = -1;
int LayerManager::ignoreRaycastLayer = -1;
int LayerManager::heroLayer = -1;
int LayerManager::enemyDangerBulletLayer = -1;
int LayerManager::bulletTravelLayer = -1;
int LayerManager::enemyBulletTravelLayer = -1;
engine::Ref<ProxyLayerMask> LayerManager::enemyBulletObstructionLayerMask;
engine::Ref<ProxyLayerMask> LayerManager::heroShootableLayerMask;
engine::Ref<ProxyLayerMask> LayerManager::autoAimAlwaysHitLayerMask;
engine::Ref<ProxyLayerMask> LayerManager::autoAimLayerMask;
engine::Ref<ProxyLayerMask> LayerManager::comboPropLayerMask;
engine::Ref<ProxyLayerMask> LayerManager::heroLayerMask;
engine::Ref<ProxyLayerMask> LayerManager::explosionBlockingLayerMask;
engine::Ref<ProxyLayerMask> LayerManager::collisionFXLayerMask;
engine::Ref<ProxyLayerMask> LayerManager::explodableLayerMask;
// Becomes true only in Initialise and false again in the statics reset, which makes the next
// getter call during play look everything up anew.
bool LayerManager::initialised = false;
uint32_t LayerManager::groundLayerMaskCache = 0;

namespace {
const engine::ClassRegistration<LayerManager> registration{"LayerManager"};

// Puts each static of the class back to its starting value; a static added to the class needs a
// line here too, or it would carry its old value over.
const engine::Statics::Registration reset{"LayerManager", [] {
    LayerManager::initialised = false;
    LayerManager::groundLayerMaskCache = 0;
    LayerManager::defaultLayer = 0;
    for (int* layer : {&LayerManager::disabledLayer, &LayerManager::uiLayer, &LayerManager::uiOverlayLayer,
                       &LayerManager::uiPopupLayer, &LayerManager::transparentFXLayer, &LayerManager::ignoreRaycastLayer,
                       &LayerManager::heroLayer, &LayerManager::enemyDangerBulletLayer, &LayerManager::bulletTravelLayer,
                       &LayerManager::enemyBulletTravelLayer})
        *layer = -1;
    // Initialise does not bring these back. They stay empty until a component awakes again.
    for (engine::Ref<ProxyLayerMask>* mask :
         {&LayerManager::enemyBulletObstructionLayerMask, &LayerManager::heroShootableLayerMask,
          &LayerManager::autoAimAlwaysHitLayerMask, &LayerManager::autoAimLayerMask, &LayerManager::comboPropLayerMask,
          &LayerManager::heroLayerMask, &LayerManager::explosionBlockingLayerMask, &LayerManager::collisionFXLayerMask,
          &LayerManager::explodableLayerMask})
        mask->Reset();
}};

// The bits of both layers are joined: if Default were layer 0 and Hero layer 9, the mask would be
// 1 | 512 = 513.
uint32_t ComputeGroundMask() {
    return LayerMaskUtility::NamesToMask({std::string(Constants::Layers::Default), std::string(Constants::Layers::Hero)});
}
}  // namespace

void LayerManager::Initialise() {
    using L = Constants::Layers;
    defaultLayer = engine::Layers::NameToLayer(L::Default);
    disabledLayer = engine::Layers::NameToLayer(L::Disabled);
    uiLayer = engine::Layers::NameToLayer(L::UI);
    uiOverlayLayer = engine::Layers::NameToLayer(L::UIOverlay);
    uiPopupLayer = engine::Layers::NameToLayer(L::UIPopup);
    transparentFXLayer = engine::Layers::NameToLayer(L::TransparentFX);
    ignoreRaycastLayer = engine::Layers::NameToLayer(L::IgnoreRaycast);
    heroLayer = engine::Layers::NameToLayer(L::Hero);
    enemyDangerBulletLayer = engine::Layers::NameToLayer(L::EnemyDangerBullet);
    bulletTravelLayer = engine::Layers::NameToLayer(L::BulletTravel);
    enemyBulletTravelLayer = engine::Layers::NameToLayer(L::EnemyBulletTravel);
    groundLayerMaskCache = ComputeGroundMask();
    // Set last, once the numbers and the ground mask are all in place.
    initialised = true;
}

// The numbers are looked up on first use as well, so code running before the manager scene (and
// tests without it) still gets the project's layers.
int LayerManager::GetDisabledLayer() {
    // Outside play the name is resolved on each call and the cache is left alone, so a layer that
    // has been renumbered meanwhile is picked up.
    if (!engine::Application::IsPlaying()) return engine::Layers::NameToLayer(Constants::Layers::Disabled);
    if (!initialised) Initialise();
    return disabledLayer;
}

int LayerManager::GetUILayer() {
    if (!engine::Application::IsPlaying()) return engine::Layers::NameToLayer(Constants::Layers::UI);
    if (!initialised) Initialise();
    return uiLayer;
}

uint32_t LayerManager::GetGroundLayerMask() {
    if (!initialised) Initialise();
    return engine::Application::IsPlaying() ? groundLayerMaskCache : ComputeGroundMask();
}

void LayerManager::Awake() {
    // Runs even when a getter has already filled the numbers, so they are refreshed along with the
    // masks.
    Initialise();
    // The last component to awake wins: its references replace those of an earlier one, and a
    // field left empty empties its static too.
    enemyBulletObstructionLayerMask = enemyBulletObstructionLayers;
    heroShootableLayerMask = heroShootableLayers;
    autoAimAlwaysHitLayerMask = autoAimAlwaysHitLayers;
    autoAimLayerMask = autoAimLayers;
    comboPropLayerMask = comboPropLayers;
    heroLayerMask = heroLayers;
    explosionBlockingLayerMask = explosionBlockingLayers;
    collisionFXLayerMask = collisionFXLayers;
    explodableLayerMask = explodableLayers;
}

}  // namespace zorvik
