#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "hero/ArmourPart.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "items/HeroCostume.h"

namespace testing_support {

inline zorvik::ArmourPiece* ArmourPieceTemplate(const std::string& name) {
    return engine::Templates::Build(name, [](engine::GameObject& root) { root.AddComponent<zorvik::ArmourPiece>(); })
        ->GetComponent<zorvik::ArmourPiece>();
}

// Kevlar and helmet on a test hero: two layers to lose before a hit kills. The costume is set up
// before it wakes, as a template's is.
inline void DressInKevlarAndHelmet(zorvik::Hero& hero, zorvik::HeroArmourController& armour) {
    engine::GameObject* go = armour.GetGameObject();
    const bool active = go->ActiveSelf();
    go->SetActive(false);
    auto* costume = go->AddComponent<zorvik::HeroCostume>();
    costume->kevlar = ArmourPieceTemplate("KevlarPiece");
    costume->helmet = ArmourPieceTemplate("HelmetPiece");
    go->SetActive(active);
    armour.costume = costume;
    armour.hero = &hero;
    hero.ArmourController = &armour;
    armour.ResetArmour();
}

}  // namespace testing_support
