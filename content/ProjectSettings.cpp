// The project's layer names and tags, set during static initialisation so that they are part of the
// start-up state every reset returns to.
//
// Layer slots (the engine's built-ins stay where they are):
//    0 Default            1 TransparentFX      2 Ignore Raycast     4 Water (engine)
//    5 UI                 8 Hero               9 Disabled          10 Enemy
//   11 EnemyDangerBullet 12 BulletTravel      13 EnemyBulletTravel 14 HeroCover
//   15 PodiumBackground  16 UIOverlay         17 UIPopup           18 Ground
//   19 Props             20 CollisionFX
// Slots 3, 6 and 7 stay free for engine use; 21 to 31 are unassigned.
//
// The collision matrix is part of the physics state, which every reset clears, so it is applied
// after the physics reset each time.
#include "core/save/Constants.h"
#include "engine/core/Statics.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TagsAndLayers.h"

namespace {

struct ProjectSettings {
    ProjectSettings() {
        using L = zorvik::Constants::Layers;
        const struct {
            int layer;
            const char* name;
        } layers[] = {{0, L::Default},
                      {1, L::TransparentFX},
                      {2, L::IgnoreRaycast},
                      {5, L::UI},
                      {8, L::Hero},
                      {9, L::Disabled},
                      {10, L::Enemy},
                      {11, L::EnemyDangerBullet},
                      {12, L::BulletTravel},
                      {13, L::EnemyBulletTravel},
                      {14, L::HeroCover},
                      {15, L::PodiumBackground},
                      {16, L::UIOverlay},
                      {17, L::UIPopup},
                      {18, L::Ground},
                      {19, L::Props},
                      {20, L::CollisionFX}};
        for (const auto& entry : layers) engine::Layers::SetName(entry.layer, entry.name);
        engine::Tags::Define(zorvik::Constants::Tags::UICamera);
        engine::Tags::Define(zorvik::Constants::Tags::MapCamera);
    }
};

const ProjectSettings projectSettings;

// Parked objects (speed-pooled projectiles stay active there) touch nothing, nor do the menus'
// colliders, which are there for touches only (a button shown where the hero stands must not shove
// him); a grenade in flight passes the hero and other grenades; enemy shots pass the enemies, each
// other and the hero on their travel layers and on the danger shots' own layer (a shot colliding on
// the default layer passes enemies and shots in its contact handler); debris passes the hero.
void ApplyCollisionMatrix() {
    using L = zorvik::Constants::Layers;
    for (const char* name : {L::Disabled, L::UI, L::UIOverlay, L::UIPopup}) {
        const int apart = engine::Layers::NameToLayer(name);
        for (int layer = 0; layer < engine::Layers::Count; ++layer) engine::Physics::IgnoreLayerCollision(apart, layer);
    }
    const int bulletTravel = engine::Layers::NameToLayer(L::BulletTravel);
    for (const char* name : {L::Hero, L::HeroCover, L::BulletTravel})
        engine::Physics::IgnoreLayerCollision(bulletTravel, engine::Layers::NameToLayer(name));
    const int enemyBulletTravel = engine::Layers::NameToLayer(L::EnemyBulletTravel);
    for (const char* name : {L::Enemy, L::EnemyBulletTravel})
        engine::Physics::IgnoreLayerCollision(enemyBulletTravel, engine::Layers::NameToLayer(name));
    const int enemyDangerBullet = engine::Layers::NameToLayer(L::EnemyDangerBullet);
    for (const char* name : {L::Enemy, L::EnemyDangerBullet, L::EnemyBulletTravel})
        engine::Physics::IgnoreLayerCollision(enemyDangerBullet, engine::Layers::NameToLayer(name));
    engine::Physics::IgnoreLayerCollision(engine::Layers::NameToLayer(L::CollisionFX), engine::Layers::NameToLayer(L::Hero));
    // A danger shot reaches the hero only through its hit test, and a plain shot cannot hurt him: the
    // body of neither may shove him.
    for (const char* name : {L::EnemyDangerBullet, L::EnemyBulletTravel})
        engine::Physics::IgnoreLayerCollision(engine::Layers::NameToLayer(name), engine::Layers::NameToLayer(L::Hero));
}

const engine::Statics::Registration collisionMatrix{"Content.CollisionMatrix", [] { ApplyCollisionMatrix(); }, -30};

}  // namespace
