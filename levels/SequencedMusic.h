/*
 * Declares the music step, its transition choices and the scene fields that StartSound reads.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace zorvik {

// The explicit numbers keep each value independent of its place in the list.
enum class MusicTransitionType : int32_t {
    FadeOutIn = 0,
    CutIn = 1,
    CutInAtEndOfLoop = 2,
    FadeOut = 3,
    StopAndOneShot = 4,
    OverlayOneShot = 5
};

// Changes the music in one of six ways and ends.
class SequencedMusic : public LevelSequence {
public:
    static constexpr float OverlayDuckTime = 0.2f;
    // Used by StopAndOneShot only.
    static constexpr float ResumeFadeLength = 2.0f;
    static constexpr float RestoreBlendTime = 2.0f;

    SequencedMusic();
    SequencedMusic(const SequencedMusic& other);

    void StartSound(LevelSequence* sequence);
    void RestoreMusicMixerVolume();
    std::string EditorLabel() const;

    MusicTransitionType transitionType = MusicTransitionType::FadeOutIn;
    engine::Ref<engine::AudioClip> leadin;
    // Only CutIn passes this on; the other transitions ignore it.
    float leadInStartTime = 0.0f;
    // May stay empty while leadin is set.
    engine::Ref<engine::AudioClip> clip;
    bool loopClip = true;
    bool setAsDefaultTrack = false;
    bool autoPlayDefaultTrack = true;
    // Read only by OverlayOneShot, as the volume to hold under the clip.
    float overlayMusicMixerVolume = -5.0f;
};

}  // namespace zorvik
