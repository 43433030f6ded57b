// The build list of every scene, and the level scenes whose content is not authored yet: a camera
// and a root named after the scene, so that loads succeed. The tutorial's stand-in completes the
// tutorial after a short play and returns to the main menu, as the finished level does. Each holds
// the test range: a flat ground strip along +x with two target dummies on it, which show impact
// effects when hit.
#include <limits>
#include <string>
#include <vector>

#include "audiofx/EffectDefinition.h"
#include "audiofx/RendererExtra.h"
#include "combat/Health.h"
#include "combat/Shootable.h"
#include "audiofx/AudioListenerStack.h"
#include "audiofx/AudioTheme.h"
#include "combat/ShootableImpactEffects.h"
#include "core/save/Constants.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "enemies/Enemy.h"
#include "hero/Hero.h"
#include "engine/scene/Instantiate.h"
#include "hero/HeroArmourController.h"
#include "engine/math/AnimationCurve.h"
#include "levels/DifficultyManager.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/LevelController.h"
#include "hero/HeroCamera.h"
#include "hero/HeroCameraSettings.h"
#include "levels/LevelSequence.h"
#include "levels/LevelStandIn.h"
#include "levels/SequencedEnemy.h"
#include "levels/StartLocation.h"

namespace content {
void AddCalloutManager(engine::GameObject& root);
void AddMetalFloorZone(const engine::Vector3& position, const engine::Vector3& size);
}

namespace {

using zorvik::Scene;
using zorvik::SceneHelper;

zorvik::EffectDefinition* Effect(const char* name) {
    engine::GameObject* effect = engine::Templates::Get(name);
    return effect ? effect->GetComponent<zorvik::EffectDefinition>() : nullptr;
}

// A shootable box with 30 hit points and counted visibility, standing on the ground.
void BuildTargetDummy(const std::string& name, float x) {
    engine::GameObject* dummy = engine::GameObject::Create(name);
    dummy->SetActive(false);
    dummy->GetTransform()->SetPosition({x, 1.0f, 0.0f});
    auto* box = dummy->AddComponent<engine::BoxCollider>();
    box->SetSize({1.0f, 2.0f, 1.0f});
    auto* renderer = dummy->AddComponent<engine::MeshRenderer>();
    auto* health = dummy->AddComponent<zorvik::Health>();
    health->maxHealth = 30.0f;
    auto* model = dummy->AddComponent<zorvik::RendererExtra>();
    model->mainRenderer = renderer;
    auto* shootable = dummy->AddComponent<zorvik::Shootable>();
    shootable->Collider = box;
    shootable->Health = health;
    // Bullets spark, explosions burst; every other kind shows the bullet impact.
    auto* effects = dummy->AddComponent<zorvik::ShootableImpactEffects>();
    effects->genericImpact = Effect("BulletImpactEffect");
    effects->bulletImpact = Effect("BulletImpactEffect");
    effects->explosionImpact = Effect("ExplosionEffect");
    shootable->impactEffects = effects;
    dummy->SetActive(true);
}

void BuildTestRange() {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::Ground));
    ground->GetTransform()->SetPosition({100.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 10.0f});
    // The hero's path runs along the strip in front of the dummies, past a ledge and a ladder.
    engine::GameObject* path = engine::GameObject::Create("HeroPath");
    auto* spline = path->AddComponent<engine::Spline>();
    spline->AddNode({0.0f, 0.0f, -3.0f});
    spline->AddNode({60.0f, 0.0f, -3.0f});
    engine::GameObject* ledge = engine::GameObject::Create("Ledge");
    ledge->SetLayer(ground->GetLayer());
    ledge->GetTransform()->SetPosition({40.0f, 2.5f, -1.5f});
    ledge->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 0.2f, 1.0f});
    engine::GameObject* hang = engine::GameObject::Create("Hang");
    hang->GetTransform()->SetParent(ledge->GetTransform(), false);
    hang->GetTransform()->SetLocalPosition({0.0f, -2.0f, -1.5f});
    engine::GameObject* ladder = engine::GameObject::Create("Ladder");
    ladder->GetTransform()->SetPosition({50.0f, 0.0f, -2.0f});
    ladder->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 6.0f, 0.2f});
    engine::GameObject* rungs = engine::GameObject::Create("LadderAttach");
    rungs->GetTransform()->SetParent(ladder->GetTransform(), false);
    rungs->GetTransform()->SetLocalPosition({0.0f, 0.0f, -1.0f});
    BuildTargetDummy("TargetDummy1", 8.0f);
    BuildTargetDummy("TargetDummy2", 12.0f);
}

engine::AudioClip* MusicClip(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("MusicClips/") + name);
}

// The level's camera hears the level over the UI camera's listener while the level is loaded.
void AddLevelListener(engine::GameObject& cameraObject, engine::Camera* camera) {
    if (!cameraObject.GetComponent<engine::AudioListener>()) cameraObject.AddComponent<engine::AudioListener>();
    auto* stack = cameraObject.AddComponent<zorvik::AudioListenerStack>();
    stack->stackPriority = 10;
    stack->disableCameras.emplace_back(camera);
}

// Every level plays its two loops in turn over the wind, a little under the menu's music.
void AddLevelTheme(engine::GameObject& root) {
    auto* theme = root.AddComponent<zorvik::AudioTheme>();
    theme->musicThemes = {MusicClip("LevelLoop1"), MusicClip("LevelLoop2")};
    theme->ambientSound = MusicClip("AmbientWind");
    theme->musicBalance = -3.0f;
    theme->defaultMusicTheme = true;
    theme->autoPlay = true;
}

// A henchman on the range: a root sequence that starts itself and one enemy step at x = 16, whose
// enemy enters, attacks and is removed after its third attack unless it is shot first. Sequences
// wait only while a hero lives, so the range places the hero at its start when the scene has none;
// enemies speak and leave by what the main camera sees, so the level camera is it when none is.
void BuildTestRangeEnemy() {
    if (!engine::Camera::Main())
        if (engine::GameObject* view = engine::GameObject::Find("LevelCamera")) view->SetTag("MainCamera");
    if (!engine::GameObject::FindObjectOfType<zorvik::Hero>())
        if (const engine::GameObject* heroTemplate = engine::Templates::Get("Hero")) {
            engine::GameObject* hero = engine::Instantiate(heroTemplate, engine::Vector3::Zero(), engine::Quaternion::Identity());
            hero->SetName("Hero");
        }
    engine::GameObject* sequence = engine::GameObject::Create("TestRangeSequence");
    sequence->SetActive(false);
    auto* root = sequence->AddComponent<zorvik::LevelSequence>();
    root->startSelf = true;
    engine::GameObject* spot = engine::GameObject::Create("TestRangeEnemy");
    spot->GetTransform()->SetParent(sequence->GetTransform(), false);
    spot->GetTransform()->SetPosition({16.0f, 0.0f, 0.0f});
    spot->GetTransform()->SetRotation(engine::Quaternion::AngleAxis(-90.0f, engine::Vector3::Up()));
    auto* step = spot->AddComponent<zorvik::SequencedEnemy>();
    const engine::GameObject* henchman = engine::Templates::Get("Henchman");
    step->enemyParameters.enemyTemplate = henchman ? henchman->GetComponent<zorvik::Enemy>() : nullptr;
    step->enemyParameters.attackLimit = 3;
    sequence->SetActive(true);
}

// Where the hero starts, facing +x: a volume that puts him in his standing state and becomes the
// first checkpoint.
void BuildStartLocation() {
    engine::GameObject* start = engine::GameObject::Create("StartLocation");
    start->SetLayer(zorvik::Constants::Layers::HeroTriggerLayerInt);
    start->SetActive(false);
    start->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    auto* box = start->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.0f, 4.0f, 4.0f});
    start->AddComponent<zorvik::HeroMovementStateTrigger>()->triggerState = zorvik::HeroAnimationStates::IdleStand;
    start->AddComponent<zorvik::StartLocation>();
    start->SetActive(true);
}

// Harder levels give enemies less time to aim and more danger shots.
void AddDifficulty(engine::GameObject& root) {
    auto* difficulty = root.AddComponent<zorvik::DifficultyManager>();
    difficulty->EnemyTargetingPerScalarPerDifficultyLevel = engine::AnimationCurve::Linear(0.0f, 1.0f, 3.0f, 0.7f);
    difficulty->EnemyDangerShotChanceScalarPerDifficultyLevel = engine::AnimationCurve::Linear(0.0f, 1.0f, 3.0f, 1.6f);
}

// Until the level's camera triggers hand framings over, the rig cuts to this one once the scene is
// in: far enough back to see the whole range ahead of the hero.
void CutToLevelStartFraming(engine::Scene*, engine::LoadSceneMode) {
    zorvik::HeroCamera* rig = zorvik::HeroCamera::Instance();
    const engine::GameObject* framing = engine::GameObject::Find("LevelStartFraming");
    auto* settings = framing ? framing->GetComponent<zorvik::HeroCameraSettings>() : nullptr;
    if (rig && settings) rig->Cut(settings->settings);
}

void BuildHeroCamera() {
    engine::GameObject* rig = engine::Instantiate(engine::Templates::Get("HeroCamera"));
    if (!rig) return;
    rig->SetName("HeroCamera");
    const auto* camera = rig->GetComponent<zorvik::HeroCamera>();
    engine::Camera* view = camera->cameraNode.Get();
    view->GetGameObject()->SetName("LevelCamera");
    AddLevelListener(*view->GetGameObject(), view);
    engine::GameObject* framing = engine::GameObject::Create("LevelStartFraming");
    auto* settings = framing->AddComponent<zorvik::HeroCameraSettings>();
    settings->settings.pan = {7.0f, 2.5f, -26.0f};
    settings->settings.crossfadeDuration = 0.0f;
    engine::SceneManager::sceneLoaded.Remove(&CutToLevelStartFraming);
    engine::SceneManager::sceneLoaded.Add(&CutToLevelStartFraming);
}

void BuildPlaceholderLevel(const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    BuildTestRange();
    AddLevelTheme(*root);
    content::AddCalloutManager(*root);
    BuildTestRangeEnemy();
    BuildHeroCamera();
    content::AddMetalFloorZone({6.0f, 0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
    // Only the tutorial's stand-in ends its level; every stand-in places the hero.
    auto* standIn = root->AddComponent<zorvik::LevelStandIn>();
    standIn->playSeconds = std::numeric_limits<float>::infinity();
    if (name == SceneHelper::Name(Scene::Beach01)) {
        standIn->playSeconds = 5.0f;
        standIn->tutorialFlag = zorvik::Constants::TutorialFlags::TUTORIAL_LEVEL;
    }
    BuildStartLocation();
    AddDifficulty(*root);
    // Last: once the scene's start-up is over it places the hero at once, so all else must exist.
    engine::GameObject::Create("LevelController")->AddComponent<zorvik::LevelController>();
}

// Registered at the first reset, once every static table of the game exists; the scene and template
// tables keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.LevelScenes", [] {
    static bool done = false;
    if (done) return;
    done = true;
    int count = 0;
    const std::string* names = SceneHelper::BuildNames(count);
    engine::SceneManager::SetBuildList(std::vector<std::string>(names, names + count));
    for (int index = SceneHelper::Index(Scene::Beach01); index < count; ++index) {
        const std::string name = names[index];
        if (engine::SceneManager::IsRegistered(name)) continue;
        engine::SceneManager::Register(name, [name](engine::Scene&) { BuildPlaceholderLevel(name); });
    }
}, -100};

}  // namespace
