#pragma once

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace zorvik {

class MapLevelSelector;

// A level node's look: one of seven mesh and texture pairs by the level's kind and state. The
// texture goes through a per-renderer block so the shared icon material is never copied.
class MapLevelIcon : public engine::Behaviour {
public:
    void SetIcon();

    // Scene data.
    engine::Ref<engine::Mesh> lockedMesh;
    engine::Ref<engine::Mesh> unlockedMesh;
    engine::Ref<engine::Mesh> completedMesh;
    engine::Ref<engine::Mesh> briefingMesh;
    engine::Ref<engine::Mesh> bossLockedMesh;
    engine::Ref<engine::Mesh> bossUnlockedMesh;
    engine::Ref<engine::Mesh> bossCompletedMesh;
    engine::Ref<engine::Texture> lockedTexture;
    engine::Ref<engine::Texture> unlockedTexture;
    engine::Ref<engine::Texture> completedTexture;
    engine::Ref<engine::Texture> briefingTexture;
    engine::Ref<engine::Texture> bossLockedTexture;
    engine::Ref<engine::Texture> bossUnlockedTexture;
    engine::Ref<engine::Texture> bossCompletedTexture;

    engine::MaterialPropertyBlock textureBlock;
    engine::Ref<MapLevelSelector> mapSelector;
};

}  // namespace zorvik
