/*
 * Fades the ambient loop out, swaps its clip and fades it back in, a small volume step each frame.
 * ChangeAmbientClip only records the clip and sets FadeOut on the instance that Awake registered;
 * Update then runs the volume down to zero, has PutOnNextClip make the swap, and runs it up to
 * one. While the controller is not activated Update does nothing, so a requested change waits for
 * activation.
 */
#include "audiofx/AmbientSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
engine::Ref<AmbientSoundController> instance;

const engine::Statics::Registration reset{"AmbientSoundController", [] { instance.Reset(); }};
const engine::ClassRegistration<AmbientSoundController> registration{"AmbientSoundController"};
}  // namespace

AmbientSoundController* AmbientSoundController::GetInstance() { return instance.Get(); }

// Switching off keeps the volume and sets FadeOut, so the next activation first runs down what is
// left and then starts nextClip. From 0.5 at fadeSpeed 1 that takes half a second.
void AmbientSoundController::Activated(bool value) {
    activated = value;
    if (activated) return;
    if (audioSource) audioSource->Stop();
    fadeState = FadeState::FadeOut;
}

void AmbientSoundController::ChangeAmbientClip(engine::AudioClip* clip) {
    AmbientSoundController* ambient = instance.Get();
    if (!ambient) return;
    ambient->nextClip = clip;
    ambient->fadeState = FadeState::FadeOut;
}

void AmbientSoundController::Awake() {
    // The first live instance stays; a later one returns before it looks for a source.
    if (instance && instance.Get() != this) return;
    if (!audioSource) {
        engine::Log::Warning("AmbientSoundController: no audio source set, using the one on its object.", this);
        audioSource = GetComponent<engine::AudioSource>();
    }
    instance = this;
}

void AmbientSoundController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void AmbientSoundController::Update() {
    if (!activated) return;
    const float step = fadeSpeed * engine::Time::DeltaTime();
    const FadeState stepped = fadeState;
    if (fadeState == FadeState::FadeOut) {
        volume -= step;
        if (volume <= 0.0f) {
            volume = 0.0f;
            PutOnNextClip();
            fadeState = FadeState::FadeIn;
        }
    } else if (fadeState == FadeState::FadeIn) {
        volume += step;
        if (volume >= 1.0f) {
            volume = 1.0f;
            fadeState = FadeState::None;
        }
    }
    // The step that ends a fade-in writes its full volume too.
    if (stepped != FadeState::None && audioSource) audioSource->volume = volume;
}

// The loop comes to play when its clip is put on, silent until the fade-in raises it.
void AmbientSoundController::PutOnNextClip() {
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    source->clip = nextClip;
    source->loop = true;
    source->volume = 0.0f;
    // Without a clip nothing is started, yet the state still moves on to FadeIn.
    if (nextClip && source->IsActiveAndEnabled()) source->Play();
}

}  // namespace zorvik
