#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace zorvik {

// Keeps a level's sky centred on the camera and turns its dome meshes about their own vertical
// axes as the view travels sideways through the scrolling world; larger meshes turn more slowly.
class SkyDome : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // Turns every mesh by a change of the view's position.
    void Rotate(const engine::Vector3& change);

    // Scene data.
    float rotationSpeed = 1.0f;
    bool followY = false;

    // Runtime.
    std::vector<engine::Ref<engine::Renderer>> meshes;
    // 1 / the depth of each mesh's world bounds; 0 for a mesh without depth, which does not turn.
    std::vector<float> inverseMeshSizes;
    engine::Vector3 lastPosition;
    engine::Ref<engine::Camera> cam;

private:
    void SetUp();
};

}  // namespace zorvik
