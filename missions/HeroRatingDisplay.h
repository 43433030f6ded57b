#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class RichText;
}  // namespace engine

namespace zorvik {

class CaseMenuItemSimple;
class EffectDefinition;
class Mesh9Slice;

// The compact hero-rating widget of the menus: rank number, experience multiplier, the bar with its
// numbers and the prize case of the current rank, which lights up once when the bar fills. A tap
// opens the rating popup.
class HeroRatingDisplay : public engine::Behaviour {
public:
    void UpdateDisplay();
    void UpdateBar();
    void ShowHeroRatingPopup();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<engine::RichText> rankNumber;
    engine::Ref<engine::RichText> barCounter;
    engine::Ref<engine::RichText> multiplier;
    engine::Ref<engine::RichText> multiplier2;
    engine::Ref<Mesh9Slice> bar;
    engine::Ref<CaseMenuItemSimple> rankReward;
    engine::Ref<EffectDefinition> caseEarnedEffect;
    engine::Ref<engine::Animator> animator;

    // The bar's half width when full.
    float fullBar = 0.0f;
    // The bar was last shown full.
    bool full = false;
};

}  // namespace zorvik
