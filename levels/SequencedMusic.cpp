/*
 * Hands one music change to the MusicController when the step starts and ends the step without
 * waiting for the audio. StartSound picks the controller call from transitionType, using clip and
 * leadin, and then updates the controller's default track settings. Only the overlay one-shot also
 * touches the music mixer volume, lowering it and scheduling its return.
 */
#include "levels/SequencedMusic.h"

#include "audiofx/AudioController.h"
#include "audiofx/AudioMixerController.h"
#include "audiofx/MusicController.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedMusic> registration{
    "SequencedMusic", [](auto& c) {
        using S = SequencedMusic;
        c.Method("RestoreMusicMixerVolume", &S::RestoreMusicMixerVolume)
            .Field("transitionType", &S::transitionType)
            .Field("leadin", &S::leadin)
            .Field("leadInStartTime", &S::leadInStartTime)
            .Field("clip", &S::clip)
            .Field("loopClip", &S::loopClip)
            .Field("setAsDefaultTrack", &S::setAsDefaultTrack)
            .Field("autoPlayDefaultTrack", &S::autoPlayDefaultTrack)
            .Field("overlayMusicMixerVolume", &S::overlayMusicMixerVolume);
    }};
const engine::EnumRegistration<MusicTransitionType> transitionNames{
    "MusicTransitionType",
    {{"FadeOutIn", MusicTransitionType::FadeOutIn},
     {"CutIn", MusicTransitionType::CutIn},
     {"CutInAtEndOfLoop", MusicTransitionType::CutInAtEndOfLoop},
     {"FadeOut", MusicTransitionType::FadeOut},
     {"StopAndOneShot", MusicTransitionType::StopAndOneShot},
     {"OverlayOneShot", MusicTransitionType::OverlayOneShot}}};
}  // namespace

SequencedMusic::SequencedMusic() {
    onSequenceStart.Add(this, &SequencedMusic::StartSound);
}

SequencedMusic::SequencedMusic(const SequencedMusic& other)
    : LevelSequence(other),
      transitionType(other.transitionType),
      leadin(other.leadin),
      leadInStartTime(other.leadInStartTime),
      clip(other.clip),
      loopClip(other.loopClip),
      setAsDefaultTrack(other.setAsDefaultTrack),
      autoPlayDefaultTrack(other.autoPlayDefaultTrack),
      overlayMusicMixerVolume(other.overlayMusicMixerVolume) {
    // Bound to this object, so the copy has to hook its own StartSound.
    onSequenceStart.Add(this, &SequencedMusic::StartSound);
}

void SequencedMusic::StartSound(LevelSequence* /*sequence*/) {
    // The controller or its music source may be absent. All music work is then skipped, but
    // EndSequence at the bottom still runs.
    const AudioController* root = AudioController::GetInstance();
    MusicController* music = root ? root->musicSource.Get() : nullptr;
    if (music) {
        // A lead-in alone is enough to start a track; the controller then receives a null clip
        // beside it.
        const bool anyClip = clip || leadin;
        // The one-shot modes play a single clip: the lead-in if there is one, otherwise clip. With
        // both set, clip is not played as the one-shot.
        engine::AudioClip* oneShot = leadin ? leadin.Get() : clip.Get();
        switch (transitionType) {
            case MusicTransitionType::FadeOutIn:
                // With neither clip nor lead-in, this mode and CutIn turn into a plain fade-out.
                if (anyClip)
                    music->FadeInNewTrack(clip.Get(), loopClip, leadin.Get());
                else
                    music->FadeOut();
                break;
            case MusicTransitionType::CutIn:
                if (anyClip)
                    music->CutToNewTrack(clip.Get(), loopClip, leadInStartTime, leadin.Get());
                else
                    music->FadeOut();
                break;
            case MusicTransitionType::CutInAtEndOfLoop:
                // With nothing to play, this mode still asks for a cut at the end of the loop,
                // passing null clips, rather than fading out like the two cases above.
                if (anyClip)
                    music->CutToNewTrackEndOfLoop(clip.Get(), loopClip, leadin.Get());
                else
                    music->CutToNewTrackEndOfLoop(nullptr, true, nullptr);
                break;
            case MusicTransitionType::FadeOut:
                music->FadeOut();
                break;
            case MusicTransitionType::StopAndOneShot:
                // Without a clip the call is skipped and the current music is left as it is.
                if (oneShot) music->StopAndPlayOneShot(oneShot, ResumeFadeLength);
                break;
            case MusicTransitionType::OverlayOneShot:
                if (oneShot) {
                    // Pending invokes on this step are cancelled before the new duck begins. The
                    // restore is delayed by the clip's length, so a GetLength() of 3 passes 3 as
                    // the delay.
                    CancelInvoke();
                    AudioMixerController::SetMusicMixerVolumeStatic(overlayMusicMixerVolume, OverlayDuckTime);
                    music->PlayOneShot(oneShot);
                    AudioMixerController::RestoreMusicMixerVolumeStaticDelayed(oneShot->GetLength());
                }
                break;
        }
        // Applies after every transition type, FadeOut and the one-shots included. It takes clip
        // and not the lead-in, so an empty clip passes null.
        if (setAsDefaultTrack) music->SetDefaultTrack(clip.Get());
        // Sent on each start, even when setAsDefaultTrack is false.
        music->AutoStartDefaultTrack(autoPlayDefaultTrack);
    }
    EndSequence();
}

void SequencedMusic::RestoreMusicMixerVolume() {
    AudioMixerController::RestoreMusicMixerVolumeStatic(RestoreBlendTime);
}

std::string SequencedMusic::EditorLabel() const {
    // Looks at clip only: a step with just a lead-in is also labelled "Null Clip".
    return clip ? "SequencedMusic - " + clip->GetName() : "SequencedMusic - Null Clip";
}

}  // namespace zorvik
