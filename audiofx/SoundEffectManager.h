#pragma once

#include <string>
#include <vector>

#include "audiofx/SoundEffectInstance.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Object;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;

// The voice pool (object pool pattern): 40 one-source and 4 five-source voices made at start-up,
// grown on demand and never destroyed. Each play request takes a free voice, or one of its own
// definition's voices under the definition's voice limit and steal rule; after every frame attached
// voices follow their source objects and idle voices go to sleep.
class SoundEffectManager : public engine::Behaviour {
public:
    static constexpr int preAllocateSoundInstanceCount = 40;
    static constexpr int preAllocateSimSoundInstanceCount = 4;

    // The voice, or none when the definition is missing or refuses (play chance, one start per frame,
    // voice limit). No source object, or a Global definition, plays on the audio root. The depth has
    // no effect.
    static SoundEffectInstance* Play(SoundEffectDefinition* definition, engine::GameObject* sourceObject, float delay,
                                     int depth);
    static SoundEffectInstance* Play(SoundEffectDefinition* definition, const engine::Vector3& position, float delay,
                                     int depth);
    // A definition as above; anything else as a clip on a voice that no limit applies to.
    static SoundEffectInstance* Play(engine::Object* clipOrDefinition, engine::GameObject* sourceObject);
    // A voice started directly, with no play-chance check.
    static SoundEffectInstance* PlayStandard(SoundEffectDefinition* definition, engine::GameObject* sourceObject,
                                             float delay);
    static SoundEffectInstance* PlayStandard(SoundEffectDefinition* definition, const engine::Vector3& position,
                                             float delay);
    // The voice a definition (or a bare clip, for none) would play on; none when it refuses.
    static SoundEffectInstance* GetSoundInstance(SoundEffectDefinition* definition);
    // Sounds without a source object go to the UI menu manager's 2D source.
    static void PlayUISound(engine::Object* clipOrDefinition, engine::GameObject* sourceObject);
    static void PlayUISound(engine::AudioClip* clip);
    // Once on the manager's own 2D source.
    static void Play2DSound(engine::AudioClip* clip);
    static float GetLength(const SoundEffectInstance* instance);
    // Active voices playing the definition, over the list it uses.
    static int GetVoiceCount(const SoundEffectDefinition* definition);

    static SoundEffectManager* GetInstance();
    static const std::vector<engine::Ref<SoundEffectInstance>>& SoundInstances();
    static const std::vector<engine::Ref<SoundEffectInstance>>& SimSoundInstances();

    void Awake() override;
    // The pool's bookkeeping, last of the after-frame pass.
    void LateUpdate() override;
    void OnDestroy() override;

    // Active voices in the last pass, for display.
    int activeEffects = 0;
    // Scene data.
    engine::Ref<engine::AudioSource> audioSource2D;

private:
    static SoundEffectInstance* CreateSoundEffectInstance(std::vector<engine::Ref<SoundEffectInstance>>& list,
                                                          const std::string& name, int sourceCount);
    static bool UsesSimList(const SoundEffectDefinition* definition);
    // The object a sound without a source object plays on; none (warned once) without an audio root.
    static engine::GameObject* AudioRootObject();
    void UpdateList(const std::vector<engine::Ref<SoundEffectInstance>>& list);
};

}  // namespace zorvik
