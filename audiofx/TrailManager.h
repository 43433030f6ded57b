#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

// Starts and ends trail segments from a pooled trail template: a live trail follows its parent, an
// ended one is handed to the pool's root, where it stays put and fades before it is recycled.
class TrailManager : public engine::Behaviour {
public:
    // Ends the live trail first; none while disabled or without a template.
    engine::GameObject* StartNewTrail(const engine::Vector3& position, const engine::Quaternion& rotation);
    // At the trail parent's pose.
    engine::GameObject* StartNewTrail();
    // Lets the live trail fade, then recycles it.
    void EndTrail();
    // Recycles the live trail at once.
    void KillTrail();
    bool HasTrail() const { return static_cast<bool>(currentTrail); }

    engine::Ref<engine::GameObject> trailTemplate;
    engine::Ref<engine::Transform> trailParent;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::GameObject> currentTrail;
};

}  // namespace zorvik
