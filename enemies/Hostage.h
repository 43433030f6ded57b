#pragma once

#include <cstdint>
#include <vector>

#include "combat/ImpactResult.h"
#include "engine/events/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "levels/HostageSpawnParameters.h"

namespace engine {
class Animator;
class AnimatorOverrideController;
class AudioSource;
class GameObject;
class Renderer;
class Rigidbody;
class RuntimeAnimatorController;
class Transform;
}  // namespace engine

namespace zorvik {

class Callout;
class Health;
class Hero;
class HostagePickups;
class Shootable;
class SharedParticleEmitter;
class SoundEffectDefinition;

// A pooled hostage that a level step spawns. Rescued, it leaves on a rocket; shot dead, it falls as a
// ragdoll that further bullets juggle and the scrolling world drifts. It counts its spawns, rescues
// and deaths in the level stats and raises its events for the step, tutorials and stats.
class Hostage : public engine::Behaviour {
public:
    static Hostage* Spawn(const HostageSpawnParameters* request);
    void Rescue();
    // Once per spawn: back to the rest pose and into the pool.
    void DestroyMe();
    bool IsAlive() const;
    bool IsRescued() const { return isRescued; }
    void IsRescued(bool value) { isRescued = value; }
    const HostageSpawnParameters& SpawnParameters() const { return spawnParameters; }
    static Hero* HeroCache();
    void PlayVoiceSound(SoundEffectDefinition* definition);
    void PlayFoleySound(SoundEffectDefinition* definition);
    void FlyVoice();
    static bool IsJuggleImpact(const ImpactResult& impact);
    void Initialise();
    void ResetHostage();
    void OnKilled();
    void OnImpact(const ImpactResult& impact);
    void OnEndOfLevelAutoPool() { DestroyMe(); }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Event<> onDestroyed;
    engine::Event<> onKilled;
    engine::Event<> onRescued;
    engine::Event<> onSpawn;

    // Scene data.
    engine::Ref<Callout> calloutKilled;
    engine::Ref<Callout> calloutRescued;
    engine::Ref<HostagePickups> hostagePickups;
    engine::Ref<SoundEffectDefinition> hurtAlive;
    engine::Ref<SoundEffectDefinition> hurtDead;
    engine::Ref<SoundEffectDefinition> death;
    engine::Ref<SoundEffectDefinition> rescuedVO;
    engine::Ref<SoundEffectDefinition> flyAwayVO;
    engine::Ref<SoundEffectDefinition> spawnVO;
    engine::Ref<SoundEffectDefinition> rocketLaunch;
    engine::Ref<engine::Transform> heroTrackingNode;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Renderer> hostageRenderer;
    engine::Ref<engine::Renderer> rescuedRenderer;
    engine::Ref<SharedParticleEmitter> launchSmoke;
    engine::Ref<SharedParticleEmitter> rocketTrail;
    engine::Ref<Health> health;
    std::vector<engine::Ref<Shootable>> shootables;
    HostageSpawnParameters defaultParameters;
    bool isPreview = false;

    bool voiceSet = false;
    float instanceVoicePitch = 1.0f;
    engine::Ref<engine::GameObject> foleyAudioObject;
    engine::Ref<engine::AudioSource> voiceAudioSource;
    engine::Ref<engine::Transform> rigidbodyParent;
    HostageSpawnParameters spawnParameters;
    ImpactResult lastImpact;
    int impactCount = 0;
    engine::Ref<Hero> hero;
    bool destroyed = false;
    engine::MaterialPropertyBlock groundValue;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Quaternion killedRotation = engine::Quaternion::Identity();

    static engine::Ref<Hero> heroCache;

private:
    void SetFloorY(float height);
    void AttachBodyToParent();

    bool isRescued = false;
    int64_t deathFrame = -1;
    engine::Ref<engine::RuntimeAnimatorController> baseController;
    // Made at the first spawn, its clips set anew at each one; it goes with the hostage.
    engine::Ref<engine::AnimatorOverrideController> overrideController;
};

}  // namespace zorvik
