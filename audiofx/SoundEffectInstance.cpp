/*
 * Runs one voice, a group of audio sources that sound together as a single effect. PlayStandard
 * clears the previous sound, sets up the sources from a definition or a given clip, starts each at
 * once or after a delay, and works out the total Length. The first activeAudioSourceCount entries
 * of AudioSources belong to the current sound; stopping and the setters walk over them, while the
 * getters read the first source. The reservation and the start stamps feed IsActive, which tells
 * whether the voice is still taken.
 */
#include "audiofx/SoundEffectInstance.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SoundEffectInstance> registration{"SoundEffectInstance"};

float GameTime() { return static_cast<float>(engine::Time::GameTime()); }
int FrameNumber() { return static_cast<int>(engine::Time::FrameCount()); }
}  // namespace

void SoundEffectInstance::Stop() {
    // A reserved voice keeps its definition and owner, so its holder can still read them after the
    // stop.
    if (!reserved) {
        definition.Reset();
        sourceObject.Reset();
        sourceTransform.Reset();
    }
    // Both bounds are needed, as the count and the list are separate values and the index must
    // stay inside each.
    for (int i = 0; i < activeAudioSourceCount && i < static_cast<int>(AudioSources.size()); ++i) {
        engine::AudioSource* source = AudioSources[static_cast<size_t>(i)].Get();
        if (!source || !source->IsPlaying()) continue;
        source->Stop();
        // The source stays disabled until Play, StartNow or StartAfter enables it again.
        source->SetEnabled(false);
    }
}

// Restarts the sources with the settings they already carry. Length and the start stamps are not
// renewed.
void SoundEffectInstance::Play(bool reserve) {
    SetEnabled(true);
    reserved = reserve;
    for (int i = 0; i < activeAudioSourceCount && i < static_cast<int>(AudioSources.size()); ++i) {
        engine::AudioSource* source = AudioSources[static_cast<size_t>(i)].Get();
        if (!source) continue;
        source->SetEnabled(true);
        source->Play();
    }
}

float SoundEffectInstance::Volume() const {
    const engine::AudioSource* first = AudioSource();
    return first ? first->volume : 0.0f;
}

// Every active source gets the same value, which replaces any separate volumes its layers were
// started with.
void SoundEffectInstance::Volume(float value) {
    for (int i = 0; i < activeAudioSourceCount && i < static_cast<int>(AudioSources.size()); ++i)
        if (engine::AudioSource* source = AudioSources[static_cast<size_t>(i)].Get()) source->volume = value;
}

float SoundEffectInstance::Pitch() const {
    const engine::AudioSource* first = AudioSource();
    // Without a source the neutral pitch of 1 is reported, so dividing a length by it changes
    // nothing.
    return first ? first->pitch : 1.0f;
}

void SoundEffectInstance::Pitch(float value) {
    for (int i = 0; i < activeAudioSourceCount && i < static_cast<int>(AudioSources.size()); ++i)
        if (engine::AudioSource* source = AudioSources[static_cast<size_t>(i)].Get()) source->pitch = value;
}

engine::AudioMixerGroup* SoundEffectInstance::Output() const {
    const engine::AudioSource* first = AudioSource();
    return first ? first->outputAudioMixerGroup.Get() : nullptr;
}

void SoundEffectInstance::Output(engine::AudioMixerGroup* group) {
    for (int i = 0; i < activeAudioSourceCount && i < static_cast<int>(AudioSources.size()); ++i)
        if (engine::AudioSource* source = AudioSources[static_cast<size_t>(i)].Get())
            source->outputAudioMixerGroup = group;
}

engine::AudioSource* SoundEffectInstance::AudioSource() const {
    return AudioSources.empty() ? nullptr : AudioSources.front().Get();
}

bool SoundEffectInstance::IsPlaying() const {
    const engine::AudioSource* first = AudioSource();
    return first && first->IsPlaying();
}

// A start in frame 100 counts as active through frame 102. A sound delayed by 2 seconds at time 10
// has a startTime of 12, so it stays active until 12.1 even if its source is not yet playing.
bool SoundEffectInstance::IsActive() const {
    // The grace keeps a voice just started, or waiting out its delay, from being handed out again
    // before its source reports playing.
    return reserved || IsPlaying() || FrameNumber() <= startFrame + 2 || GameTime() < startTime + 0.1f;
}

// The reservation and the settings on the sources are left alone. If PlayStandard returns early
// after this, the count and Length of 0 show that nothing was started.
void SoundEffectInstance::Clear() {
    SetEnabled(true);
    activeAudioSourceCount = 0;
    definition.Reset();
    sourceObject.Reset();
    sourceTransform.Reset();
    Length = 0.0f;
    startTime = 0.0f;
    startFrame = 0;
}

void SoundEffectInstance::TakeSource(engine::GameObject* newSourceObject) {
    sourceObject = newSourceObject;
    if (!newSourceObject) return;
    sourceTransform = newSourceObject->GetTransform();
    // The position is copied once, at the start. Without an owner the voice stays where the
    // previous sound left it.
    GetTransform()->SetPosition(newSourceObject->GetTransform()->GetPosition());
}

void SoundEffectInstance::StartNow(engine::AudioSource* source) {
    source->Stop();
    const float volume = source->volume;
    // The source is silent during the seek and the start, and then gets back the volume it was set
    // up with.
    source->volume = 0.0f;
    source->SetTime(0.0f);
    source->SetEnabled(true);
    source->Play();
    source->volume = volume;
}

void SoundEffectInstance::StartAfter(engine::AudioSource* source, float delay) {
    // Enabling comes first because an earlier Stop may have left the source disabled.
    source->SetEnabled(true);
    source->PlayDelayed(delay);
}

void SoundEffectInstance::PlayStandard(SoundEffectDefinition* newDefinition, engine::GameObject* newSourceObject,
                                       float playDelay) {
    Clear();
    engine::AudioSource* first = AudioSource();
    if (!first || !newDefinition) return;
    // A definition without a usable clip ends here, before any source is counted or the play frame
    // is recorded.
    if (!SoundEffectDefinition::SetAudioSourceSettings(newDefinition, first, true)) return;

    activeAudioSourceCount = 1;
    definition = newDefinition;
    attachType = newDefinition->attachType;
    startTime = GameTime();
    startFrame = FrameNumber();
    // ShouldPlay compares this with the current frame to refuse a second start in the same frame.
    newDefinition->LastPlayedFrame = startFrame;
    TakeSource(newSourceObject);
    if (newDefinition->loop && !sourceTransform) engine::Log::Error("no owner of looping sound!", newDefinition);

    const float delay = newDefinition->delay.RandomRange(engine::Random::Cosmetic()) + playDelay;
    if (delay > 0.0f) {
        // Moving the stamp to the real start keeps IsActive true throughout the wait.
        startTime = GameTime() + delay;
        StartAfter(first, delay);
    } else {
        StartNow(first);
    }

    // Source 0 carries the main clip, so the layers begin at 1.
    size_t sourceIndex = 1;
    for (const auto& sub : newDefinition->simaltaniousSounds) {
        // Layers beyond the number of sources are dropped.
        if (sourceIndex >= AudioSources.size()) break;
        engine::AudioSource* source = AudioSources[sourceIndex].Get();
        if (!source) break;
        engine::AudioClip* clip = SoundEffectDefinition::SetAudioSourceSettings(sub.Get(), source, true);
        // The index does not advance, so the next layer reuses this source. That keeps the active
        // sources in one unbroken run, as the loops over activeAudioSourceCount require.
        if (!clip) continue;
        ++activeAudioSourceCount;
        // Each layer makes its own draw from the main definition's delay, so layers may start at
        // different times.
        const float subDelay = newDefinition->delay.RandomRange(engine::Random::Cosmetic()) + playDelay;
        if (subDelay > 0.0f)
            StartAfter(source, subDelay);
        else
            StartNow(source);
        // Length is the latest end among the layers. A main clip ending at 2 seconds and a layer
        // of 3 seconds at pitch 1.5 after a delay of 0.5 give 2.5.
        Length = std::max(Length, subDelay + clip->GetLength() / source->pitch);
        ++sourceIndex;
    }
    Length = std::max(Length, delay + first->clip->GetLength() / first->pitch);
}

void SoundEffectInstance::PlayStandard(engine::AudioClip* clip, SoundEffectDefinition* settingsDefinition,
                                       engine::GameObject* newSourceObject, float playDelay) {
    Clear();
    engine::AudioSource* first = AudioSource();
    if (!first || !clip) return;

    activeAudioSourceCount = 1;
    attachType = AttachType::Attached;
    startTime = GameTime();
    startFrame = FrameNumber();
    TakeSource(newSourceObject);
    // Lends only its settings here, though its clip selection still advances. The voice's own
    // definition stays empty.
    SoundEffectDefinition::SetAudioSourceSettings(settingsDefinition, first, false);
    // This must follow the settings call, which clears the source's clip when there is no settings
    // definition.
    first->clip = clip;
    if (playDelay > 0.0f) {
        startTime = GameTime() + playDelay;
        StartAfter(first, playDelay);
    } else {
        StartNow(first);
    }
    // A clip of 3 seconds at pitch 1.5 with a delay of 1 gives 2 + 1 = 3 seconds.
    Length = clip->GetLength() / first->pitch + playDelay;
}

}  // namespace zorvik
