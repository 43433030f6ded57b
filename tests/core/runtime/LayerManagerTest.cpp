/*
 * Checks that the project's layers have names and slots of their own, that a reset of the statics
 * restores them, and that creating a LayerManager fills in its static layer numbers. Numbers are
 * looked up by name, except for the four fixed slots of the built-in layers.
 */
#include <set>

#include "core/runtime/LayerManager.h"
#include "core/save/Constants.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "support/EngineTest.h"

namespace {

using zorvik::LayerManager;
using LayerManagerTest = testing_support::EngineTest;
using L = zorvik::Constants::Layers;

TEST_F(LayerManagerTest, ProjectLayersAreNamedInDistinctSlotsAroundTheBuiltIns) {
    EXPECT_EQ(engine::Layers::NameToLayer(L::Default), 0);
    EXPECT_EQ(engine::Layers::NameToLayer(L::TransparentFX), 1);
    EXPECT_EQ(engine::Layers::NameToLayer(L::IgnoreRaycast), 2);
    EXPECT_EQ(engine::Layers::NameToLayer(L::UI), 5);
    std::set<int> slots;
    for (const char* name : {L::Default, L::Disabled, L::UI, L::TransparentFX, L::IgnoreRaycast, L::Hero, L::Enemy,
                             L::EnemyDangerBullet, L::BulletTravel, L::EnemyBulletTravel, L::PodiumBackground,
                             L::HeroCover, L::UIPopup, L::UIOverlay}) {
        const int layer = engine::Layers::NameToLayer(name);
        EXPECT_GE(layer, 0) << name;
        // The insert reports false when the slot is already in the set, which means that two names
        // lead to the same layer.
        EXPECT_TRUE(slots.insert(layer).second) << name << " shares a slot";
    }
    EXPECT_TRUE(engine::Tags::IsDefined(zorvik::Constants::Tags::UICamera));
}

TEST_F(LayerManagerTest, ResetsKeepTheProjectLayersAndDropTestRenames) {
    const int hero = engine::Layers::NameToLayer(L::Hero);
    // Renaming takes the project name out of the slot, so the look-ups below prove that the reset
    // puts it back at the same number and forgets the new name.
    engine::Layers::SetName(hero, "Renamed");
    engine::Statics::ResetAll();
    EXPECT_EQ(engine::Layers::NameToLayer(L::Hero), hero);
    EXPECT_EQ(engine::Layers::NameToLayer("Renamed"), -1);
}

TEST_F(LayerManagerTest, CreationLooksUpTheNumbersAndTheGroundMask) {
    engine::GameObject::Create("Layers")->AddComponent<LayerManager>();
    EXPECT_EQ(LayerManager::heroLayer, engine::Layers::NameToLayer(L::Hero));
    EXPECT_EQ(LayerManager::uiPopupLayer, engine::Layers::NameToLayer(L::UIPopup));
    EXPECT_EQ(LayerManager::GetDisabledLayer(), engine::Layers::NameToLayer(L::Disabled));
    // The ground is the Default layer, bit 0, together with the hero layer: a hero layer of 8
    // would give 1 + 256 = 257.
    EXPECT_EQ(LayerManager::GetGroundLayerMask(), 1u | engine::Layers::Mask(LayerManager::heroLayer));
}

}  // namespace
