/*
 * Turns an authored emotion value into one call on the current hero when the step starts, then
 * ends the step. The same value gives the editor label its text through Name.
 */
#include "levels/SequencedHeroEmotion.h"

#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedHeroEmotion> registration{
    "SequencedHeroEmotion", [](auto& c) { c.Field("heroEmotion", &SequencedHeroEmotion::heroEmotion); }};
// The enumerators are listed here, in Name and in the switch of StartSound, so a new emotion needs
// an entry in all three.
const engine::EnumRegistration<HeroEmotion> emotionNames{"HeroEmotion",
                                                         {{"Excitement", HeroEmotion::Excitement},
                                                          {"Scream", HeroEmotion::Scream},
                                                          {"Confused", HeroEmotion::Confused},
                                                          {"Effort", HeroEmotion::Effort},
                                                          {"Chickens", HeroEmotion::Chickens}}};

const char* Name(const HeroEmotion emotion) {
    switch (emotion) {
        case HeroEmotion::Excitement:
            return "Excitement";
        case HeroEmotion::Scream:
            return "Scream";
        case HeroEmotion::Confused:
            return "Confused";
        case HeroEmotion::Effort:
            return "Effort";
        case HeroEmotion::Chickens:
            return "Chickens";
    }
    // Reached only by a value outside the five enumerators, such as 7, which the int32_t
    // underlying type can hold.
    return "";
}
}  // namespace

SequencedHeroEmotion::SequencedHeroEmotion() {
    onSequenceStart.Add(this, &SequencedHeroEmotion::StartSound);
}

SequencedHeroEmotion::SequencedHeroEmotion(const SequencedHeroEmotion& other)
    : LevelSequence(other), heroEmotion(other.heroEmotion) {
    onSequenceStart.Add(this, &SequencedHeroEmotion::StartSound);
}

void SequencedHeroEmotion::StartSound(LevelSequence* /*sequence*/) {
    if (Hero* hero = Hero::GetHero()) {
        // A value that matches no case plays nothing, and the step still ends below.
        switch (heroEmotion) {
            case HeroEmotion::Excitement:
                hero->Excitement();
                break;
            case HeroEmotion::Scream:
                hero->ScreamEmotion();
                break;
            // The hero's method names differ from the enumerators here: Confused is played by
            // OnSurpriseEmotion, so search for both names when tracing it.
            case HeroEmotion::Confused:
                hero->OnSurpriseEmotion();
                break;
            case HeroEmotion::Effort:
                hero->OnEffortEmotion();
                break;
            case HeroEmotion::Chickens:
                hero->OnChickensEmotion();
                break;
        }
    }
    EndSequence();
}

std::string SequencedHeroEmotion::EditorLabel() const {
    return std::string("SequencedHeroEmotion - ") + Name(heroEmotion);
}

}  // namespace zorvik
