/*
 * Plays up to two authored sounds through the hero's audio controller when the step starts, then
 * ends without waiting for them to finish.
 */
#include "levels/SequencedHeroSound.h"

#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "hero/HeroAudioController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedHeroSound> registration{
    "SequencedHeroSound", [](auto& c) {
        c.Field("voiceSound", &SequencedHeroSound::voiceSound)
            .Field("foleySound", &SequencedHeroSound::foleySound);
    }};
}  // namespace

SequencedHeroSound::SequencedHeroSound() {
    onSequenceStart.Add(this, &SequencedHeroSound::StartSound);
}

SequencedHeroSound::SequencedHeroSound(const SequencedHeroSound& other)
    : LevelSequence(other), voiceSound(other.voiceSound), foleySound(other.foleySound) {
    onSequenceStart.Add(this, &SequencedHeroSound::StartSound);
}

void SequencedHeroSound::StartSound(LevelSequence* /*sequence*/) {
    if (const Hero* hero = Hero::GetHero())
        if (HeroAudioController* audio = hero->heroAudio.Get()) {
            // The two sounds are tested separately, so either may be left null and both may play
            // from one start.
            if (foleySound) audio->PlayFoleySound(foleySound.Get(), 1.0f);
            if (voiceSound) audio->PlayVoiceSound(voiceSound.Get(), false);
        }
    EndSequence();
}

std::string SequencedHeroSound::EditorLabel() const {
    // Foley wins in the label: with both sounds set only the foley name is shown, although
    // StartSound plays both.
    if (foleySound) return "SequencedHeroSound - Foley - " + foleySound->GetName();
    if (voiceSound) return "SequencedHeroSound - Voice - " + voiceSound->GetName();
    return "SequencedHeroSound - No sound definition";
}

}  // namespace zorvik
