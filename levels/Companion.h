#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
}

namespace zorvik {

enum class CompanionType : int32_t { Briefing = 0, Holiday = 1 };
enum class PopupAvatarType : int32_t { Default = 0, Distressed = 1 };

// The companion who talks to the player in speech bubbles; the current one is shared.
class Companion : public engine::Behaviour {
public:
    static Companion* GetCurrentCompanion() { return CurrentCompanion.Get(); }
    // None leaves the current companion as it was.
    static void SetCurrentCompanion(Companion* newCompanion);
    engine::Material* GetPopupAvatar(PopupAvatarType avatar) const;

    // Scene data.
    engine::Ref<engine::Material> popupAvatarHappy;
    engine::Ref<engine::Material> popupAvatarDistressed;
    engine::Ref<engine::Material> popupHolidayAvatarHappy;
    engine::Ref<engine::Material> popupHolidayAvatarDistressed;

    static engine::Ref<Companion> CurrentCompanion;
    static CompanionType CurrentCompanionType;
};

}  // namespace zorvik
