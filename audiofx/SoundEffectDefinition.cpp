/*
 * Chooses a sound's next clip, draws its volume and pitch, and copies its settings onto an audio
 * source. SetAudioSourceSettings is the main path: it advances SelectClip, then fills in the
 * source, with the mixer group falling back to the default settings. ShouldPlay is a separate gate
 * that a caller asks before starting a sound. Selection and chance are kept in the definition
 * between calls, so the order of calls from different players affects what each one gets.
 */
#include "audiofx/SoundEffectDefinition.h"

#include <algorithm>

#include "audiofx/AudioController.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace zorvik {

engine::AudioClip* SoundEffectDefinition::SelectClip() {
    const int count = static_cast<int>(clips.size());
    if (count == 0) return nullptr;
    if (count == 1) return clips.front().Get();

    int index = -1;
    switch (clipSelectionMethod) {
        case ClipSelectionType::Sequential:
            // Starting from -1, three clips come out as 0, 1, 2, 0 and so on.
            index = (previousClipIndex + 1) % count;
            break;
        case ClipSelectionType::SequentialManualReset:
            // Three clips come out as 0, 1, 2, 2, staying on the last until ResetClipSelection.
            index = std::clamp(previousClipIndex + 1, 0, count - 1);
            break;
        case ClipSelectionType::RandomNoRepeat:
            // With two clips, barring a repeat would force strict alternation, so short lists use
            // a plain draw that may repeat.
            if (previousClipIndex < 0 || count < 3) {
                index = engine::Random::Cosmetic().Range(0, count);
            } else {
                // One slot fewer, stepping over the previous pick so it never repeats.
                index = engine::Random::Cosmetic().Range(0, count - 1);
                // With four clips and a previous pick of 1, draws of 0, 1 and 2 become 0, 2 and 3,
                // each equally likely.
                if (index == previousClipIndex) ++index;
            }
            break;
    }
    if (index < 0) return nullptr;

    // Stored before the null check, so a sequence moves past an empty slot instead of sticking to
    // it.
    previousClipIndex = index;
    previousClip = clips[static_cast<size_t>(index)];
    engine::AudioClip* clip = previousClip.Get();
    if (!clip) engine::Log::Error("Null clip in definition: " + GetName(), this);
    return clip;
}

float SoundEffectDefinition::GetMaxLength(int depth) {
    if (cachedLongestLength > 0.0f) return cachedLongestLength;
    if (clips.empty()) return 0.0f;

    float longest = 0.0f;
    for (const auto& clip : clips)
        if (clip) longest = std::max(longest, clip->GetLength());
    // The limit ends the recursion even when definitions list each other.
    if (depth < MaxDepth)
        for (const auto& sub : simaltaniousSounds)
            if (sub) longest = std::max(longest, sub->GetMaxLength(depth + 1));

    // A clip played at pitch p lasts its length divided by p.
    cachedLongestLength = delay.Max() + longest / pitchRange.Min();
    // A largest delay of 0.5, a longest sound of 2 seconds and a lowest pitch of 0.8 give 0.5 +
    // 2.5 = 3 seconds.
    return cachedLongestLength;
}

void SoundEffectDefinition::ResetClipSelection(SoundEffectDefinition* definition) {
    if (!definition) return;
    definition->previousClip.Reset();
    // With -1 the sequential methods begin again at the first clip, and the random one draws from
    // the whole list.
    definition->previousClipIndex = -1;
}

engine::AudioClip* SoundEffectDefinition::GetRandomClip(SoundEffectDefinition* definition,
                                                        engine::AudioClip* defaultClip) {
    // The default stands in only for a missing definition; one that yields no clip returns null.
    return definition ? definition->SelectClip() : defaultClip;
}

engine::AudioClip* SoundEffectDefinition::GetRandomClip(SoundEffectDefinition* definition,
                                                        const std::vector<engine::Ref<engine::AudioClip>>& defaultClips) {
    if (definition) return definition->SelectClip();
    if (defaultClips.empty()) return nullptr;
    return defaultClips[static_cast<size_t>(engine::Random::Cosmetic().Range(0, static_cast<int>(defaultClips.size())))].Get();
}

float SoundEffectDefinition::GetRandomPitch(SoundEffectDefinition* definition, float defaultPitch) {
    return definition ? definition->RandomPitch() : defaultPitch;
}

float SoundEffectDefinition::GetVolume(SoundEffectDefinition* definition, float defaultVolume) {
    return definition ? definition->Volume() : defaultVolume;
}

engine::AudioMixerGroup* SoundEffectDefinition::GetAudioMixerGroup(const SoundEffectDefinition* definition) {
    if (definition && definition->audioMixerGroup) return definition->audioMixerGroup.Get();
    engine::Log::Info("Mixer group not set in definition: " + (definition ? definition->GetName() : std::string()),
                      definition);
    const SoundEffectDefinition* defaults = AudioController::DefaultAudioSourceSettings();
    return defaults ? defaults->audioMixerGroup.Get() : nullptr;
}

engine::AudioClip* SoundEffectDefinition::SetAudioSourceSettings(SoundEffectDefinition* definition,
                                                                 engine::AudioSource* source, bool setClip) {
    if (!source) return nullptr;
    if (!definition) {
        // Only the clip is cleared; the other settings stay as the last sound left them.
        source->clip.Reset();
        return nullptr;
    }
    // The selection moves on even when the clip is not wanted.
    engine::AudioClip* clip = GetRandomClip(definition, source->clip.Get());
    if (setClip && clip != source->clip.Get()) source->clip = clip;

    source->pitch = definition->RandomPitch();
    engine::AudioMixerGroup* group = GetAudioMixerGroup(definition);
    if (source->outputAudioMixerGroup.Get() != group) source->outputAudioMixerGroup = group;
    source->volume = definition->Volume();
    source->panStereo = definition->panStereo;
    source->spatialBlend = definition->spatialBlend;
    // A custom curve is never authored for run time; it plays as linear.
    source->rolloffMode = definition->rolloffMode == engine::AudioRolloffMode::Custom ? engine::AudioRolloffMode::Linear
                                                                                      : definition->rolloffMode;
    source->spread = definition->spread;
    source->dopplerLevel = definition->dopplerLevel;
    source->minDistance = definition->rolloffDistance.Min();
    source->maxDistance = definition->rolloffDistance.Max();
    source->priority = definition->priority;
    source->loop = definition->loop;
    // Null tells the caller there is nothing to play. With setClip off, this is the clip the
    // source held before the call.
    return source->clip.Get();
}

bool SoundEffectDefinition::ShouldPlay(SoundEffectDefinition* definition) {
    if (!definition) return false;
    // Loops are exempt from the one-start-per-frame rule.
    if (!definition->loop && definition->onePlayPerFrame &&
        definition->LastPlayedFrame == static_cast<int>(engine::Time::FrameCount()))
        return false;
    if (definition->playChance >= 1.0f) return true;
    // Adds the chance on average per request, so plays spread out instead of clumping.
    definition->accumulatedChance += 2.0f * engine::Random::Cosmetic().Value() * definition->playChance;
    // At a chance of 0.25 each request adds 0 to 0.5, and 0.75 is enough to play. A chance of 0
    // adds nothing, so a fresh accumulator never reaches its threshold of 1.
    if (definition->accumulatedChance >= 1.0f - definition->playChance) {
        // Taking off a whole unit may leave a debt: playing at 0.8 leaves -0.2, so at a chance of
        // 0.25 at least the next request is refused. This keeps the long-run rate near one play in
        // four.
        definition->accumulatedChance -= 1.0f;
        return true;
    }
    return false;
}

}  // namespace zorvik
