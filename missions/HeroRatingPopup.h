#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/HeroRatingManager.h"

namespace engine {
class Animator;
class MeshFilter;
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class CaseMenuItemSimple;
class EffectDefinition;
class Mesh9Slice;
class RewardCase;
class SimplePopup;

// The popup "HeroRatingPopup": the rank's name, icon and counter and the bar. Opening it tallies
// pending experience; a bar that ends full ranks the hero up in a short sequence on real time and
// opens the prize case of the rank just completed. The dismiss button waits for the sequence.
class HeroRatingPopup : public engine::Behaviour {
public:
    static std::string GetRankCounterString();
    void SetRankIcon(const HeroRatingManager::RankIcon& icon);
    void OnRatingTally();
    void OnRatingTallyFinished();
    void Dismiss();
    void ShowInfo() {}
    engine::Task RankUpSequence();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The rank-up sequence is running.
    bool tallying = false;
    engine::Ref<CaseMenuItemSimple> rankReward;
    // The prize chosen when the popup opened.
    engine::Ref<RewardCase> reward;
    engine::Ref<engine::RichText> rankCounter;
    engine::Ref<engine::RichText> rankName;
    engine::Ref<engine::RichText> barCounter;
    engine::Ref<engine::RichText> nextRankText;
    engine::Ref<engine::RichText> multiplier;
    engine::Ref<engine::RichText> multiplier2;
    engine::Ref<engine::Renderer> rankIcon;
    engine::Ref<engine::MeshFilter> rankIconMesh;
    engine::Ref<engine::MeshFilter> rankIconOutlineMesh;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> barAnimator;
    engine::Ref<EffectDefinition> rankUpEffectBar;
    engine::Ref<EffectDefinition> rankUpEffectIcon;
    engine::Ref<EffectDefinition> rankUpEffectName;
    engine::Ref<SimplePopup> simplePopup;
    engine::Ref<Mesh9Slice> bar;
    // The bar's half width when full.
    float barWidth = 0.0f;
    bool delayRankUp = false;
    bool full = false;
};

}  // namespace zorvik
