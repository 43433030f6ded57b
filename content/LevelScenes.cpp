// The build list of every scene, and the level scenes. A level scene is data: its own file under
// data/Levels/ and the rig every level shares, data/Levels/LevelRig.json, both read by the level
// loader. What stays here is what data cannot say: the target dummy's template, the podium end that
// every mission closes its script with, and the cut to the level's start framing once the scene is in.
#include <string>
#include <vector>

#include "audiofx/EffectDefinition.h"
#include "audiofx/RendererExtra.h"
#include "combat/Health.h"
#include "combat/Shootable.h"
#include "combat/ShootableImpactEffects.h"
#include "content/ObjectBuilders.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "hero/HeroCamera.h"
#include "hero/HeroCameraSettings.h"
#include "levels/HeroEnvironmentTriggerSequence.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/LevelSequence.h"
#include "levels/LevelLoader.h"
#include "levels/SequencedEndLevel.h"
#include "levels/SequencedPodiumCamera.h"
#include "levels/SequencedPodiumLights.h"
#include "levels/SequencedStartPodium.h"

namespace {

using zorvik::Scene;
using zorvik::SceneHelper;

zorvik::EffectDefinition* Effect(const char* name) {
    engine::GameObject* effect = engine::Templates::Get(name);
    return effect ? effect->GetComponent<zorvik::EffectDefinition>() : nullptr;
}

// A shootable box with 30 hit points and counted visibility: the "TargetDummy" the level files
// place for target practice.
void BuildTargetDummy(engine::GameObject& dummy) {
    auto* box = dummy.AddComponent<engine::BoxCollider>();
    box->SetSize({1.0f, 2.0f, 1.0f});
    auto* renderer = dummy.AddComponent<engine::MeshRenderer>();
    auto* health = dummy.AddComponent<zorvik::Health>();
    health->maxHealth = 30.0f;
    auto* model = dummy.AddComponent<zorvik::RendererExtra>();
    model->mainRenderer = renderer;
    auto* shootable = dummy.AddComponent<zorvik::Shootable>();
    shootable->Collider = box;
    shootable->Health = health;
    // Bullets spark, explosions burst; every other kind shows the bullet impact.
    auto* effects = dummy.AddComponent<zorvik::ShootableImpactEffects>();
    effects->genericImpact = Effect("BulletImpactEffect");
    effects->bulletImpact = Effect("BulletImpactEffect");
    effects->explosionImpact = Effect("ExplosionEffect");
    shootable->impactEffects = effects;
}

// "Sequences.PodiumEnd", the last node of a mission's script: the hero posed on the podium (his hits
// ignored, the enemies' fire held, no checkpoint), a moment there so that what leaving his last stand
// pays him (the time bomb's bonus) is in the final score, the podium's menus, camera and lights, then
// the level completed.
void BuildPodiumEnd(engine::GameObject& end) {
    end.AddComponent<zorvik::LevelSequence>();
    engine::GameObject* pose = content::Child(end, "PodiumPose");
    pose->AddComponent<zorvik::HeroEnvironmentTriggerSequence>();
    auto* trigger = pose->AddComponent<zorvik::HeroMovementStateTrigger>();
    trigger->triggerState = zorvik::HeroAnimationStates::Podium;
    trigger->disableCheckpoint = true;
    trigger->nonInteractable = true;
    content::Child(end, "StartPodium")->AddComponent<zorvik::SequencedStartPodium>()->startDelay = zorvik::MinMaxValue(0.1f, 0.1f);
    content::Child(end, "PodiumCamera")->AddComponent<zorvik::SequencedPodiumCamera>();
    content::Child(end, "PodiumLights")->AddComponent<zorvik::SequencedPodiumLights>();
    content::Child(end, "EndLevel")->AddComponent<zorvik::SequencedEndLevel>();
}

// Until the level's camera triggers hand framings over, the rig cuts to the rig file's
// "LevelStartFraming" once the scene is in.
void CutToLevelStartFraming(engine::Scene*, engine::LoadSceneMode) {
    zorvik::HeroCamera* rig = zorvik::HeroCamera::Instance();
    const engine::GameObject* framing = engine::GameObject::Find("LevelStartFraming");
    auto* settings = framing ? framing->GetComponent<zorvik::HeroCameraSettings>() : nullptr;
    if (rig && settings) rig->Cut(settings->settings);
}

void BuildLevel(const std::string& name) {
    engine::GameObject::Create(name);
    zorvik::LevelLoader::Load(name);
    engine::SceneManager::sceneLoaded.Remove(&CutToLevelStartFraming);
    engine::SceneManager::sceneLoaded.Add(&CutToLevelStartFraming);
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
    engine::Templates::Register("TargetDummy", BuildTargetDummy);
    engine::Templates::Register("Sequences.PodiumEnd", BuildPodiumEnd);
    for (int index = SceneHelper::Index(Scene::Beach01); index < count; ++index) {
        const std::string name = names[index];
        if (engine::SceneManager::IsRegistered(name)) continue;
        engine::SceneManager::Register(name, [name](engine::Scene&) { BuildLevel(name); });
    }
}, -100};

}  // namespace
