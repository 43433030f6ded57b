#pragma once

#include <cstdint>
#include <vector>

#include "combat/ImpactInfo.h"
#include "combat/ImpactResult.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class GameObject;
class Mesh;
class MeshFilter;
class Renderer;
}  // namespace engine

namespace zorvik {

class Shootable;

// A pane of glass that takes a few hits: each leaves a bullet hole stuck to it, the last smashes it
// (a smash effect, a broken or hidden pane, the holes gone, an objective event), and an explosion
// smashes it at once. It counts its own hits instead of using a Health, and is hit through its
// shootable, by the collision-effect sweep of passing shots and by solid bodies entering its
// trigger, such as the hero jumping through.
class SmashableWindow : public engine::Behaviour {
public:
    // Receiver of "TriggerFXCollision": a shot passing through.
    void TriggerFXCollision(const ImpactInfo& impactInfo);
    void ResetWindow();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // Scene data.
    bool invincible = false;
    bool enableSmashOnTriggerEnter = true;
    // Hits left; the window smashes when it reaches exactly 0 and does nothing below.
    int32_t health = 4;
    engine::Ref<zorvik::Shootable> shootable;
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::Mesh> aliveMesh;
    std::vector<engine::Ref<engine::Mesh>> deadMeshes;
    engine::Ref<engine::GameObject> bulletHoleEffect;
    engine::Ref<engine::GameObject> smashEffect;

    // Runtime.
    std::vector<engine::Ref<engine::GameObject>> bulletHoles;
    int32_t defaultLayer = 0;

private:
    void OnImpact(const ImpactResult& impactResult);
    // One counted hit with a hole at `point`, or the smash.
    void Hit(const engine::Vector3& point);
    void ImpactHole(const engine::Vector3& point);
    void OnDeath();
    void ClearHoles();
};

}  // namespace zorvik
