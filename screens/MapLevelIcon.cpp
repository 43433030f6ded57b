/*
 * Chooses a mesh and texture from the level's type, lock and completion state, then applies both
 * to components on the same object. The result is a snapshot: nothing here watches the level, so
 * SetIcon has to run again after a state change, as MapLevelSelector::Refresh does.
 */
#include "screens/MapLevelIcon.h"

#include "engine/reflect/Registration.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelType.h"
#include "screens/MapLevelSelector.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MapLevelIcon> registration{"MapLevelIcon"};
}  // namespace

void MapLevelIcon::SetIcon() {
    // Looked up once and kept; without a selector or a level the previous look stays as it is.
    if (!mapSelector) mapSelector = GetGameObject()->GetComponentInParent<MapLevelSelector>();
    if (!mapSelector || !mapSelector->levelDefinition) return;
    const LevelDefinition& level = *mapSelector->levelDefinition;
    engine::Texture* texture = nullptr;
    engine::Mesh* mesh = nullptr;
    const bool briefing = level.levelType == LevelType::Briefing || level.levelType == LevelType::Tutorial;
    // The lock is tested first, so a locked briefing gets the plain locked pair even if its boss
    // flag is set, and completion matters only for unlocked levels that are neither briefings nor
    // tutorials.
    if (!level.IsUnlocked()) {
        const bool boss = !briefing && level.isBossMission;
        texture = boss ? bossLockedTexture.Get() : lockedTexture.Get();
        mesh = boss ? bossLockedMesh.Get() : lockedMesh.Get();
    } else if (briefing) {
        texture = briefingTexture.Get();
        mesh = briefingMesh.Get();
    } else if (level.isBossMission) {
        texture = level.IsComplete() ? bossCompletedTexture.Get() : bossUnlockedTexture.Get();
        mesh = level.IsComplete() ? bossCompletedMesh.Get() : bossUnlockedMesh.Get();
    } else {
        texture = level.IsComplete() ? completedTexture.Get() : unlockedTexture.Get();
        mesh = level.IsComplete() ? completedMesh.Get() : unlockedMesh.Get();
    }
    textureBlock.SetTexture("_MainTex", texture);
    if (auto* filter = GetGameObject()->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);
    if (auto* renderer = GetGameObject()->GetComponent<engine::Renderer>()) {
        renderer->SetPropertyBlock(textureBlock);
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    }
}

}  // namespace zorvik
