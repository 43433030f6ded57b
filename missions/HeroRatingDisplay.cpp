/*
 * Shows the static state of HeroRatingManager and keeps none of the rating itself. While enabled
 * it listens to two events: each tally step redraws the bar through UpdateBar, and a rank-up
 * redraws everything through UpdateDisplay, which ends in UpdateBar.
 */
#include "missions/HeroRatingDisplay.h"

#include <string>

#include "audiofx/EffectDefinition.h"
#include "engine/animation/Animator.h"
#include "engine/io/Format.h"
#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "items/CaseMenuItemSimple.h"
#include "missions/HeroRatingManager.h"
#include "ui/widgets/Mesh9Slice.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroRatingDisplay> registration{"HeroRatingDisplay", [](auto& c) {
    c.Method("ShowHeroRatingPopup", &HeroRatingDisplay::ShowHeroRatingPopup);
}};
}  // namespace

void HeroRatingDisplay::Awake() {
    // Taken once, while the bar still has its scene width. UpdateBar overwrites the same extent,
    // so reading it later would give an already shortened bar.
    if (bar) fullBar = bar->bounds.extents.x;
}

void HeroRatingDisplay::OnEnable() {
    // Forgetting the full state lets a bar that is already full light up its case again each time
    // the widget is enabled.
    full = false;
    HeroRatingManager::onRatingTally.Add(this, &HeroRatingDisplay::UpdateBar);
    HeroRatingManager::onRankUp.Add(this, &HeroRatingDisplay::UpdateDisplay);
    // Catches up with changes whose events were missed while the widget was disabled.
    UpdateDisplay();
}

void HeroRatingDisplay::OnDisable() {
    StopAllTasks();
    HeroRatingManager::onRatingTally.Remove(this, &HeroRatingDisplay::UpdateBar);
    HeroRatingManager::onRankUp.Remove(this, &HeroRatingDisplay::UpdateDisplay);
}

void HeroRatingDisplay::UpdateDisplay() {
    // Ranks count from 0 but are shown from 1 with two digits, so rank 0 reads "01".
    if (rankNumber) rankNumber->SetText(engine::Format::Number(HeroRatingManager::Rank + 1, "00"));
    if (rankReward) rankReward->SetCase(HeroRatingManager::GetNextPrizeTemplate(), false);
    const std::string text = "<size=60%>X</size>" + std::to_string(HeroRatingManager::GetXPMultiplier());
    if (multiplier) multiplier->SetText(text);
    if (multiplier2) multiplier2->SetText(text);
    UpdateBar();
}

void HeroRatingDisplay::UpdateBar() {
    const float percent = HeroRatingManager::ProgressPercent();
    if (percent < 1.0f) {
        full = false;
        if (rankReward) rankReward->SetGreyScalar(1.0f);
    } else if (!full) {
        // The full flag makes the effect play once on reaching 100%, not on each later call. A
        // rank-up puts the progress back to 0, which clears the flag and greys the case again.
        full = true;
        if (rankReward) {
            rankReward->SetGreyScalar(0.0f);
            if (caseEarnedEffect) caseEarnedEffect->SpawnEffect(rankReward->GetTransform());
            rankReward->FlashOpenText(true);
        }
    }
    if (barCounter)
        barCounter->SetText(HeroRatingManager::ProgressString() + "<size=80%>/" + HeroRatingManager::TargetString() +
                            "</size>");
    if (animator) animator->SetFloat("Percent", percent);
    if (bar) {
        // A full half width of 2 at 25% becomes 0.5.
        bar->bounds.extents.x = fullBar * percent;
        bar->UpdateMesh();
    }
}

void HeroRatingDisplay::ShowHeroRatingPopup() { HeroRatingManager::ShowHeroRatingPopup(); }

}  // namespace zorvik
