/*
 * Holds the run's current companion and answers for her: which model and portrait to show, which
 * dialogue keys to use and which sounds to play. The static calls go through CurrentCompanion and
 * cope with there being none: keys fall back to the default prefix and sounds stay silent. Asking
 * for a model also sets the shared type that GetPopupAvatar reads, so the model should be fetched
 * before the portraits.
 */
#include "levels/Companion.h"

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/core/Statics.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

engine::Ref<Companion> Companion::CurrentCompanion;
CompanionType Companion::CurrentCompanionType = CompanionType::Briefing;

namespace {
const engine::ClassRegistration<Companion> registration{
    "Companion", [](auto& c) {
        c.Field("briefingCompanionAsset", &Companion::briefingCompanionAsset)
            .Field("holidayCompanionAsset", &Companion::holidayCompanionAsset)
            .Field("popupAvatarHappy", &Companion::popupAvatarHappy)
            .Field("popupAvatarDistressed", &Companion::popupAvatarDistressed)
            .Field("popupHolidayAvatarHappy", &Companion::popupHolidayAvatarHappy)
            .Field("popupHolidayAvatarDistressed", &Companion::popupHolidayAvatarDistressed)
            .Field("stringIdPrefix", &Companion::stringIdPrefix)
            .Field("talkSound", &Companion::talkSound)
            .Field("gaspSound", &Companion::gaspSound)
            .Field("shockSound", &Companion::shockSound)
            .Field("sighSound", &Companion::sighSound);
    }};
const engine::EnumRegistration<CompanionType> typeNames{
    "CompanionType", {{"Briefing", CompanionType::Briefing}, {"Holiday", CompanionType::Holiday}}};
const engine::EnumRegistration<PopupAvatarType> avatarNames{
    "PopupAvatarType", {{"Default", PopupAvatarType::Default}, {"Distressed", PopupAvatarType::Distressed}}};
const engine::EnumRegistration<CompanionSounds> soundNames{"CompanionSounds",
                                                           {{"Talk", CompanionSounds::Talk},
                                                            {"Shock", CompanionSounds::Shock},
                                                            {"Gasp", CompanionSounds::Gasp},
                                                            {"Sigh", CompanionSounds::Sigh}}};
// Returns both shared values to their starting state, so that a companion or a holiday type from
// an earlier run does not carry over.
const engine::Statics::Registration reset{"Companion", [] {
                                              Companion::CurrentCompanion.Reset();
                                              Companion::CurrentCompanionType = CompanionType::Briefing;
                                          }};
}  // namespace

void Companion::SetCurrentCompanion(Companion* newCompanion) {
    if (newCompanion) CurrentCompanion = newCompanion;
}

engine::GameObject* Companion::GetCompanionAsset(const CompanionType type) const {
    // The type is recorded even when the asset asked for is empty. The method can be const because
    // the type is static and not part of this companion.
    CurrentCompanionType = type;
    return type == CompanionType::Holiday ? holidayCompanionAsset.Get() : briefingCompanionAsset.Get();
}

// The portrait depends on both the mood asked for and the shared type: Distressed gives the
// holiday portrait after a holiday model was fetched and the ordinary one after a briefing model.
// A value outside the known ones ends at the ordinary happy portrait.
engine::Material* Companion::GetPopupAvatar(const PopupAvatarType avatar) const {
    const bool distressed = avatar == PopupAvatarType::Distressed;
    if (CurrentCompanionType == CompanionType::Holiday) {
        if (avatar == PopupAvatarType::Default) return popupHolidayAvatarHappy.Get();
        if (distressed) return popupHolidayAvatarDistressed.Get();
    } else if (CurrentCompanionType == CompanionType::Briefing && distressed) {
        return popupAvatarDistressed.Get();
    }
    return popupAvatarHappy.Get();
}

std::string Companion::GetStringIDPrefix() {
    const Companion* companion = CurrentCompanion.Get();
    return companion ? companion->stringIdPrefix : DefaultStringIdPrefix;
}

// Replaces each marker with the current prefix: with the default one, "COMPANION_HELLO" becomes
// "ID_GIRLFRIEND_HELLO". Text without a marker comes back unchanged.
std::string Companion::ProcessString(const std::string& text) {
    const std::string marker = CompanionKeyMarker;
    if (text.find(marker) == std::string::npos) return text;
    const std::string prefix = GetStringIDPrefix();
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, from)) {
        out.append(text, from, at - from);
        out += prefix;
        // The search goes on behind the marker in the source text, not in the output, so a prefix
        // that itself contains the marker is not expanded again and the loop ends.
        from = at + marker.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

void Companion::PlaySound(const CompanionSounds sound) {
    switch (sound) {
        case CompanionSounds::Talk:
            PlayTalkSound();
            break;
        case CompanionSounds::Shock:
            PlayShockSound();
            break;
        case CompanionSounds::Gasp:
            PlayGaspSound();
            break;
        case CompanionSounds::Sigh:
            PlaySighSound();
            break;
    }
}

// Takes a pointer to a member so that the four sound methods share one lookup: the field is read
// from whichever companion is current at the time of the call. An unset sound is skipped.
void Companion::PlayUISound(const engine::Ref<SoundEffectDefinition> Companion::*sound) {
    const Companion* companion = CurrentCompanion.Get();
    if (!companion) return;
    if (SoundEffectDefinition* definition = (companion->*sound).Get())
        SoundEffectManager::PlayUISound(definition, nullptr);
}

void Companion::PlayTalkSound() {
    PlayUISound(&Companion::talkSound);
}
void Companion::PlayGaspSound() {
    PlayUISound(&Companion::gaspSound);
}
void Companion::PlayShockSound() {
    PlayUISound(&Companion::shockSound);
}
void Companion::PlaySighSound() {
    PlayUISound(&Companion::sighSound);
}

}  // namespace zorvik
