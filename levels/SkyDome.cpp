/*
 * Moves the sky to the main camera each frame and turns its meshes to match sideways travel. SetUp
 * collects the camera, the child renderers and a size factor for each; Update places the dome and
 * passes the view's change of position to Rotate. The meshes and inverseMeshSizes lists run in
 * parallel, so they must be filled and cleared together.
 */
#include "levels/SkyDome.h"

#include <cmath>

#include "core/runtime/GlobalSettings.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SkyDome> registration{
    "SkyDome",
    [](auto& c) { c.Field("rotationSpeed", &SkyDome::rotationSpeed).Field("followY", &SkyDome::followY); }};

// Below this alignment of the motion with the camera's right axis (about 66 degrees off) nothing turns.
constexpr float kTurnAlignment = 0.4f;
}  // namespace

void SkyDome::Awake() {
    SetUp();
}

void SkyDome::SetUp() {
    cam = engine::Camera::Main();
    meshes.clear();
    inverseMeshSizes.clear();
    for (engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        meshes.emplace_back(renderer);
        const float depth = renderer->GetBounds().Size().z;
        // Turning is scaled by this factor: a mesh 200 deep gets 0.005, one 400 deep 0.0025 and so
        // half the turn.
        inverseMeshSizes.push_back(std::fabs(depth) > 0.0f ? 1.0f / depth : 0.0f);
    }
}

void SkyDome::Update() {
    // Looks again when the camera has gone or was not there yet, or when no mesh was found.
    if (!cam || meshes.empty()) SetUp();
    const engine::Camera* camera = cam.Get();
    if (!camera) return;
    engine::Vector3 position = camera->GetTransform()->GetPosition();
    // This also takes height out of the change computed below, so climbing alone does not turn the
    // sky.
    if (!followY) position.y = 0.0f;
    GetTransform()->SetPosition(position);
    // The world scrolls past the view, so its movement is subtracted. With a still camera, a
    // scroll of -10 along x and a frame of 0.02 seconds, the change is 0.2, as if the camera had
    // moved forward along x.
    Rotate(position - lastPosition - GlobalSettings::GlobalMovement * engine::Time::DeltaTime());
    lastPosition = position;
}

void SkyDome::Rotate(const engine::Vector3& change) {
    const engine::Camera* camera = cam.Get();
    if (!camera) return;
    const engine::Vector3 cameraRight = camera->GetTransform()->Right();
    const float alignment = std::fabs(engine::Vector3::Dot(change.Normalized(), cameraRight));
    // Fades the turn in instead of switching it on: an alignment of 0.4 or less gives 0, 0.7 gives
    // 0.5 and 1 gives the full turn.
    const float weight =
        engine::Mathf::SmoothStep(0.0f, 1.0f, engine::Mathf::InverseLerp(kTurnAlignment, 1.0f, alignment));
    // Flips the direction when the dome's right axis points against the camera's.
    const float side = engine::Mathf::Sign(engine::Vector3::Dot(GetTransform()->Right(), cameraRight));
    const float amount = change.x * weight * side;
    for (size_t i = 0; i < meshes.size(); ++i)
        if (engine::Renderer* mesh = meshes[i].Get())
            mesh->GetTransform()->Rotate(
                engine::Vector3::Up(), -(amount * inverseMeshSizes[i] * rotationSpeed), engine::Space::Self);
}

}  // namespace zorvik
