/*
 * Answers sound requests with pooled voices and puts those voices to sleep once they fall idle.
 * The Play overloads check a definition with ShouldPlay, then PlayStandard takes a voice from
 * GetSoundInstance and starts it. The static methods share one pool with two voice lists, one for
 * definitions with sub-sounds and one for everything else, and a request that finds no free voice
 * grows its list. LateUpdate closes the cycle: it moves active voices to their source objects and
 * clears the inactive ones for reuse.
 */
#include "audiofx/SoundEffectManager.h"

#include "audiofx/AudioController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
// State behind the static methods. It lives outside the manager component, so play requests find
// their lists even while no manager is set.
struct Pool {
    std::vector<engine::Ref<SoundEffectInstance>> soundInstances;
    std::vector<engine::Ref<SoundEffectInstance>> simSoundInstances;
    engine::Ref<SoundEffectManager> manager;
    bool warnedNoAudioRoot = false;

    // Makes room for the start-up voices in advance, so Awake can fill fresh lists without
    // reallocating them.
    Pool() {
        soundInstances.reserve(SoundEffectManager::preAllocateSoundInstanceCount);
        simSoundInstances.reserve(SoundEffectManager::preAllocateSimSoundInstanceCount);
    }
};
// Built on the first call, so other static initialisers can use the pool whatever order they run
// in.
Pool& P() {
    static Pool pool;
    return pool;
}

// One source for the definition's own clip plus one for each of up to four sub-sounds.
constexpr int kSimSourceCount = 5;

// Swapping in a new Pool clears both lists, the manager reference and the warn-once flag together,
// so none of them can outlive the others.
const engine::Statics::Registration reset{"SoundEffectManager", [] { P() = Pool(); }};
// Last of the after-frame callbacks, so a voice started in a frame sits on its source before drawing.
const engine::ClassRegistration<SoundEffectManager> registration{"SoundEffectManager",
                                                                 [](auto& c) { c.Order(10000); }};
}  // namespace

SoundEffectManager* SoundEffectManager::GetInstance() { return P().manager.Get(); }

const std::vector<engine::Ref<SoundEffectInstance>>& SoundEffectManager::SoundInstances() { return P().soundInstances; }

const std::vector<engine::Ref<SoundEffectInstance>>& SoundEffectManager::SimSoundInstances() {
    return P().simSoundInstances;
}

// Appends to whatever the lists already hold. The manager reference is set last, so GetInstance
// does not return this manager before its voices exist.
void SoundEffectManager::Awake() {
    for (int i = 0; i < preAllocateSoundInstanceCount; ++i)
        CreateSoundEffectInstance(P().soundInstances, "SoundInstance", 1);
    for (int i = 0; i < preAllocateSimSoundInstanceCount; ++i)
        CreateSoundEffectInstance(P().simSoundInstances, "SimSoundInstance", kSimSourceCount);
    P().manager = this;
}

// Sizes above the start-up counts show how far the pool had to grow. Entries whose voice was
// destroyed are counted too, since entries are not removed one by one.
void SoundEffectManager::OnDestroy() {
    engine::Log::Info("Sound Instance Count " + std::to_string(P().soundInstances.size()));
    engine::Log::Info("Sim Sound Instance Count " + std::to_string(P().simSoundInstances.size()));
}

// Builds a voice and adds it to the given list, which makes it visible to later searches. Without
// an audio controller the object simply stays unparented.
SoundEffectInstance* SoundEffectManager::CreateSoundEffectInstance(std::vector<engine::Ref<SoundEffectInstance>>& list,
                                                                   const std::string& name, int sourceCount) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* instance = object->AddComponent<SoundEffectInstance>();
    list.emplace_back(instance);
    if (AudioController* root = AudioController::GetInstance())
        object->GetTransform()->SetParent(root->GetTransform(), false);
    for (int i = 0; i < sourceCount; ++i) {
        auto* source = object->AddComponent<engine::AudioSource>();
        // A pooled source must stay silent until its voice is told to play.
        source->playOnAwake = false;
        instance->AudioSources.emplace_back(source);
    }
    return instance;
}

// A missing definition, as for a bare clip, means the one-source list. GetSoundInstance and
// GetVoiceCount both choose through this test, so counting looks in the same list that voices are
// taken from.
bool SoundEffectManager::UsesSimList(const SoundEffectDefinition* definition) {
    return definition && definition->HasSubDefinitions();
}

engine::GameObject* SoundEffectManager::AudioRootObject() {
    if (AudioController* root = AudioController::GetInstance()) return root->GetGameObject();
    // The flag sits in the pool, so the warning can appear again after a statics reset.
    if (!P().warnedNoAudioRoot) {
        P().warnedNoAudioRoot = true;
        engine::Log::Warning("SoundEffectManager: no audio root, sounds without a source object play at the world origin.");
    }
    return nullptr;
}

SoundEffectInstance* SoundEffectManager::Play(SoundEffectDefinition* definition, engine::GameObject* sourceObject,
                                              float delay, int /*depth*/) {
    if (!definition || !SoundEffectDefinition::ShouldPlay(definition)) return nullptr;
    // Global wins over a source object passed by the caller: the sound moves to the audio root
    // either way.
    if (!sourceObject || definition->attachType == SoundEffectDefinition::AttachType::Global) {
        sourceObject = AudioRootObject();
        if (!sourceObject) return PlayStandard(definition, engine::Vector3::Zero(), delay);
    }
    return PlayStandard(definition, sourceObject, delay);
}

SoundEffectInstance* SoundEffectManager::Play(SoundEffectDefinition* definition, const engine::Vector3& position,
                                              float delay, int /*depth*/) {
    if (!definition || !SoundEffectDefinition::ShouldPlay(definition)) return nullptr;
    return PlayStandard(definition, position, delay);
}

SoundEffectInstance* SoundEffectManager::Play(engine::Object* clipOrDefinition, engine::GameObject* sourceObject) {
    if (auto* definition = dynamic_cast<SoundEffectDefinition*>(clipOrDefinition))
        return Play(definition, sourceObject, 0.0f, 0);
    // Passing no definition skips both ShouldPlay and the voice limit, so this takes a free voice
    // or makes a new one.
    SoundEffectInstance* instance = GetSoundInstance(nullptr);
    if (instance)
        instance->PlayStandard(dynamic_cast<engine::AudioClip*>(clipOrDefinition),
                               AudioController::DefaultAudioSourceSettings(), sourceObject, 0.0f);
    return instance;
}

SoundEffectInstance* SoundEffectManager::PlayStandard(SoundEffectDefinition* definition,
                                                      engine::GameObject* sourceObject, float delay) {
    // Only the voice limit can refuse here, because ShouldPlay is left to the Play overloads.
    SoundEffectInstance* instance = GetSoundInstance(definition);
    if (instance) instance->PlayStandard(definition, sourceObject, delay);
    return instance;
}

SoundEffectInstance* SoundEffectManager::PlayStandard(SoundEffectDefinition* definition,
                                                      const engine::Vector3& position, float delay) {
    SoundEffectInstance* instance = GetSoundInstance(definition);
    if (!instance) return nullptr;
    // Placed before the start, because no source object is passed that could supply a position.
    instance->GetTransform()->SetPosition(position);
    instance->PlayStandard(definition, nullptr, delay);
    return instance;
}

// A single pass finds the first free voice, counts the active voices of this definition and
// remembers the oldest of them. The result is not marked as taken: until a free voice is started
// or reserved, a second call can return the same one.
SoundEffectInstance* SoundEffectManager::GetSoundInstance(SoundEffectDefinition* definition) {
    const bool sim = UsesSimList(definition);
    std::vector<engine::Ref<SoundEffectInstance>>& list = sim ? P().simSoundInstances : P().soundInstances;

    SoundEffectInstance* firstFree = nullptr;
    SoundEffectInstance* oldest = nullptr;
    int count = 0;
    for (const auto& entry : list) {
        SoundEffectInstance* voice = entry.Get();
        if (!voice) continue;
        if (!voice->IsActive()) {
            if (!firstFree) firstFree = voice;
            continue;
        }
        // Voices of other definitions do not count towards the limit, and a bare clip counts
        // nothing.
        if (!definition || voice->definition.Get() != definition) continue;
        ++count;
        // The strict comparison keeps the earlier list entry when two voices share a start time.
        if (!oldest || voice->startTime < oldest->startTime) oldest = voice;
    }

    // The limit is tested before free voices are considered. With a limit of 3 and active voices
    // started at 1.0, 1.5 and 2.0 seconds, the count is 3, so the voice from 1.0 is returned even
    // if others are idle.
    if (definition && count >= definition->voiceLimit) {
        // Oldest and LowestPriority both take over the oldest voice; a limit of 0 has none to take.
        if (definition->steal == SoundEffectDefinition::StealBehaviour::DoNotPlay) return nullptr;
        return oldest;
    }
    if (firstFree) return firstFree;

    // Reached only when every living voice in the list is active. The new voice stays in the list,
    // so a burst of sounds enlarges the pool for later requests.
    if (sim) {
        engine::Log::Warning("New Sim Sound Instance");
        return CreateSoundEffectInstance(list, "SimSoundInstance", kSimSourceCount);
    }
    engine::Log::Warning("New Sound Instance");
    return CreateSoundEffectInstance(list, "SoundInstance", 1);
}

// Only a definition with a source object takes a pooled voice, under the usual play checks. A clip
// goes to the menu manager even when a source object is given.
void SoundEffectManager::PlayUISound(engine::Object* clipOrDefinition, engine::GameObject* sourceObject) {
    auto* definition = dynamic_cast<SoundEffectDefinition*>(clipOrDefinition);
    if (!definition) {
        UIMenuManager::PlayUISound(dynamic_cast<engine::AudioClip*>(clipOrDefinition));
        return;
    }
    if (!sourceObject) {
        UIMenuManager::PlayUISound(definition);
        return;
    }
    Play(definition, sourceObject, 0.0f, 0);
}

void SoundEffectManager::PlayUISound(engine::AudioClip* clip) { UIMenuManager::PlayUISound(clip); }

// Bypasses the pool, so no voice limit applies and no voice is returned to stop or change the
// sound.
void SoundEffectManager::Play2DSound(engine::AudioClip* clip) {
    const SoundEffectManager* manager = GetInstance();
    if (!manager || !clip || !manager->audioSource2D) return;
    manager->audioSource2D->PlayOneShot(clip, 1.0f);
}

float SoundEffectManager::GetLength(const SoundEffectInstance* instance) { return instance ? instance->Length : 0.0f; }

// Uses the same test as the limit check in GetSoundInstance. A reserved voice still counts after
// its sound has ended, because being reserved keeps it active.
int SoundEffectManager::GetVoiceCount(const SoundEffectDefinition* definition) {
    if (!definition) return 0;
    int count = 0;
    for (const auto& entry : UsesSimList(definition) ? P().simSoundInstances : P().soundInstances) {
        const SoundEffectInstance* voice = entry.Get();
        if (voice && voice->definition.Get() == definition && voice->IsActive()) ++count;
    }
    return count;
}

void SoundEffectManager::LateUpdate() {
    // UpdateList adds to this total, so it is cleared once before both lists are walked.
    activeEffects = 0;
    UpdateList(P().soundInstances);
    UpdateList(P().simSoundInstances);
}

void SoundEffectManager::UpdateList(const std::vector<engine::Ref<SoundEffectInstance>>& list) {
    for (const auto& entry : list) {
        SoundEffectInstance* voice = entry.Get();
        if (!voice) continue;
        if (voice->IsActive()) {
            ++activeEffects;
            // Counted as active, but left where it is.
            if (voice->attachType == SoundEffectInstance::AttachType::Global) continue;
            // Only the position is copied, not the rotation. If the source is gone, a sound that
            // does not loop stays at its last position and plays out.
            if (const engine::Transform* source = voice->sourceTransform.Get()) {
                voice->GetTransform()->SetPosition(source->GetPosition());
            } else if (const SoundEffectDefinition* definition = voice->definition.Get(); definition && definition->loop) {
                // A loop whose owner is gone would never end.
                voice->Release();
                // Release has to come first: a reserved voice would keep its definition through
                // Stop and go on counting as active.
                voice->Stop();
            }
            continue;
        }
        // The enabled flag marks voices not yet put to sleep, so the clearing below runs once per
        // idle spell instead of every frame.
        if (!voice->IsEnabled()) continue;
        voice->SetEnabled(false);
        for (const auto& sourceRef : voice->AudioSources) {
            engine::AudioSource* source = sourceRef.Get();
            if (!source) continue;
            source->SetEnabled(false);
            source->clip.Reset();
        }
        voice->definition.Reset();
    }
}

}  // namespace zorvik
