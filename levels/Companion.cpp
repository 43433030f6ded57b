#include "levels/Companion.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"

namespace zorvik {

engine::Ref<Companion> Companion::CurrentCompanion;
CompanionType Companion::CurrentCompanionType = CompanionType::Briefing;

namespace {
const engine::ClassRegistration<Companion> registration{"Companion"};
const engine::Statics::Registration reset{"Companion", [] {
    Companion::CurrentCompanion.Reset();
    Companion::CurrentCompanionType = CompanionType::Briefing;
}};
}  // namespace

void Companion::SetCurrentCompanion(Companion* newCompanion) {
    if (newCompanion) CurrentCompanion = newCompanion;
}

engine::Material* Companion::GetPopupAvatar(PopupAvatarType avatar) const {
    const bool distressed = avatar == PopupAvatarType::Distressed;
    if (CurrentCompanionType == CompanionType::Holiday)
        return distressed ? popupHolidayAvatarDistressed.Get() : popupHolidayAvatarHappy.Get();
    return distressed ? popupAvatarDistressed.Get() : popupAvatarHappy.Get();
}

}  // namespace zorvik
