#pragma once

#include <string>
#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The data of one sound, an asset shared by everything that plays it: which clips, how the next one
// is chosen, volume, pitch and distance, delay, how often, how many voices at once and the mixer
// group. The selection, play-chance and last-frame state live here, so every user shares them.
class SoundEffectDefinition : public engine::Object {
public:
    enum class ClipSelectionType { RandomNoRepeat = 0, Sequential = 1, SequentialManualReset = 2 };
    enum class StealBehaviour { Oldest = 0, LowestPriority = 1, DoNotPlay = 2 };
    enum class AttachType { Attached = 0, Global = 1 };

    // Sub-definitions are followed one level deep.
    static constexpr int MaxDepth = 1;

    SoundEffectDefinition() = default;
    explicit SoundEffectDefinition(std::string name) : engine::Object(std::move(name)) {}

    // A fresh draw from volumeRange / pitchRange on every call.
    float Volume() { return volumeRange.RandomRange(engine::Random::Cosmetic()); }
    float RandomPitch() { return pitchRange.RandomRange(engine::Random::Cosmetic()); }
    // The next clip, or none: none without clips; the only clip of a one-clip list (state untouched);
    // otherwise by clipSelectionMethod, remembered as the previous choice. A hole in the list logs.
    engine::AudioClip* SelectClip();
    // Seconds from a play request until the last sound of the definition ends; callers pass 0.
    float GetMaxLength(int depth);

    // Each accepts a missing definition.
    static void ResetClipSelection(SoundEffectDefinition* definition);
    static engine::AudioClip* GetRandomClip(SoundEffectDefinition* definition, engine::AudioClip* defaultClip);
    static engine::AudioClip* GetRandomClip(SoundEffectDefinition* definition,
                                            const std::vector<engine::Ref<engine::AudioClip>>& defaultClips);
    static float GetRandomPitch(SoundEffectDefinition* definition, float defaultPitch);
    static float GetVolume(SoundEffectDefinition* definition, float defaultVolume);
    // Falls back to the default settings' group (logged) when the definition has none.
    static engine::AudioMixerGroup* GetAudioMixerGroup(const SoundEffectDefinition* definition);
    // Puts the definition's settings (and, with setClip, its next clip) on the source; returns the
    // clip the source now holds. No definition clears the source's clip.
    static engine::AudioClip* SetAudioSourceSettings(SoundEffectDefinition* definition, engine::AudioSource* source,
                                                     bool setClip);
    // Whether a play request may sound now: one start per frame, then the play-chance accumulator.
    static bool ShouldPlay(SoundEffectDefinition* definition);

    bool HasSubDefinitions() const { return !simaltaniousSounds.empty(); }

    // Scene data.
    engine::Ref<engine::AudioMixerGroup> audioMixerGroup;
    MinMaxValue volumeRange{1.0f, 1.0f};
    MinMaxValue pitchRange{1.0f, 1.0f};
    float panStereo = 0.0f;
    float spatialBlend = 0.0f;
    float dopplerLevel = 0.0f;
    float spread = 0.0f;
    engine::AudioRolloffMode rolloffMode = engine::AudioRolloffMode::Linear;
    MinMaxValue rolloffDistance{30.0f, 500.0f};
    ClipSelectionType clipSelectionMethod = ClipSelectionType::RandomNoRepeat;
    std::vector<engine::Ref<engine::AudioClip>> clips;
    std::vector<engine::Ref<SoundEffectDefinition>> simaltaniousSounds;
    bool loop = false;
    MinMaxValue delay{0.0f, 0.0f};
    AttachType attachType = AttachType::Attached;
    bool repeat = false;
    MinMaxValue repeatDelay{0.0f, 0.0f};
    float playChance = 1.0f;
    bool onePlayPerFrame = true;
    // Frame at which a voice last started this definition; the voice writes it.
    int LastPlayedFrame = 0;
    StealBehaviour steal = StealBehaviour::LowestPriority;
    int voiceLimit = 3;
    int priority = 128;

    // Run-time state.
    float cachedLongestLength = -1.0f;
    float accumulatedChance = 0.0f;
    engine::Ref<engine::AudioClip> previousClip;
    // -1 until a clip has been chosen from a list of two or more (and after a reset).
    int previousClipIndex = -1;
};

// Marks a field that takes a sound definition, for the editor; no run-time effect.
struct SoundDefinitionAttribute {};

}  // namespace zorvik
