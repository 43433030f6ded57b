#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
}

namespace zorvik {

// The ambient loop that plays while the music is switched off. It only swaps its clip and fades its
// volume; whoever owns the source starts it.
class AmbientSoundController : public engine::Behaviour {
public:
    enum class FadeState { None = 0, FadeOut = 1, FadeIn = 2 };

    static AmbientSoundController* GetInstance();

    bool Activated() const { return activated; }
    void Activated(bool value);
    // On the live instance: fades out, swaps to the clip and fades back in.
    static void ChangeAmbientClip(engine::AudioClip* clip);
    void PlayAmbientSound() {}

    FadeState GetFadeState() const { return fadeState; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data.
    float volume = 0.0f;
    float fadeSpeed = 1.0f;
    engine::Ref<engine::AudioClip> nextClip;
    engine::Ref<engine::AudioSource> audioSource;
    bool activated = false;
    FadeState fadeState = FadeState::None;

private:
    void PutOnNextClip();
};

}  // namespace zorvik
