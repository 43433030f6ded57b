// Build scene 2, the menu scene: its camera, the podium backdrop that tells the screen flow the
// menu scene is up, and the level map. The menus themselves belong to the long-lived menu manager.
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/render/Camera.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "screens/PodiumMenuBackground.h"

namespace content {
void AddLevelMap();
}

namespace {

// Registered at the first reset, once every static table of the game exists; the scene and template
// tables keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.ArmouryScene", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::SceneManager::Register(zorvik::SceneHelper::Name(zorvik::Scene::ArmouryScene), [](engine::Scene&) {
        engine::GameObject* cameraObject = engine::GameObject::Create("MenuCamera");
        cameraObject->GetTransform()->SetPosition({0.0f, 1.5f, -12.0f});
        cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* podium = engine::GameObject::Create("PodiumMenuBackground");
        podium->AddComponent<zorvik::PodiumMenuBackground>();
        content::AddLevelMap();
    });
}, -100};

}  // namespace
