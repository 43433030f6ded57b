#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;

enum class CompanionType : int32_t { Briefing = 0, Holiday = 1 };
enum class PopupAvatarType : int32_t { Default = 0, Distressed = 1 };
enum class CompanionSounds : int32_t { Talk = 0, Shock = 1, Gasp = 2, Sigh = 3 };

// The companion who briefs the hero and talks to the player in speech bubbles: her briefing
// models, her portraits, the key prefix her dialogue is written with and her voice. The current
// one is shared for the whole run; "COMPANION_" in a dialogue key stands for her prefix.
class Companion : public engine::Behaviour {
public:
    static constexpr const char* DefaultStringIdPrefix = "ID_GIRLFRIEND_";
    static constexpr const char* CompanionKeyMarker = "COMPANION_";

    static Companion* GetCurrentCompanion() { return CurrentCompanion.Get(); }
    // None leaves the current companion as it was.
    static void SetCurrentCompanion(Companion* newCompanion);
    // Also makes `type` the type whose portraits the bubbles use.
    engine::GameObject* GetCompanionAsset(CompanionType type) const;
    engine::Material* GetPopupAvatar(PopupAvatarType avatar) const;
    static std::string GetStringIDPrefix();
    static std::string ProcessString(const std::string& text);
    static void PlaySound(CompanionSounds sound);
    static void PlayTalkSound();
    static void PlayGaspSound();
    static void PlayShockSound();
    static void PlaySighSound();

    // Asset data.
    engine::Ref<engine::GameObject> briefingCompanionAsset;
    engine::Ref<engine::GameObject> holidayCompanionAsset;
    engine::Ref<engine::Material> popupAvatarHappy;
    engine::Ref<engine::Material> popupAvatarDistressed;
    engine::Ref<engine::Material> popupHolidayAvatarHappy;
    engine::Ref<engine::Material> popupHolidayAvatarDistressed;
    std::string stringIdPrefix = DefaultStringIdPrefix;
    engine::Ref<SoundEffectDefinition> talkSound;
    engine::Ref<SoundEffectDefinition> gaspSound;
    engine::Ref<SoundEffectDefinition> shockSound;
    engine::Ref<SoundEffectDefinition> sighSound;

    // Weak: a companion that is gone reads as none.
    static engine::Ref<Companion> CurrentCompanion;
    static CompanionType CurrentCompanionType;

private:
    static void PlayUISound(const engine::Ref<SoundEffectDefinition> Companion::*sound);
};

}  // namespace zorvik
