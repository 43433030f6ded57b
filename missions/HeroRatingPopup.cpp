/*
 * Takes the hero rating popup from opening to prize. Enabling it picks the prize, draws the
 * current rank, hooks the manager's two tally events and then starts the tally; one event redraws
 * the bar, the other starts the rank-up sequence if the bar ended full. That sequence raises and
 * saves the rank, records the prize as owed, shows the change in stages and opens the case, while
 * a shared flag keeps Dismiss from closing the popup.
 */
#include "missions/HeroRatingPopup.h"

#include "audiofx/EffectDefinition.h"
#include "engine/animation/Animator.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/text/RichText.h"
#include "items/CaseMenuItemSimple.h"
#include "combat/Weapon.h"
#include "items/WeaponUIMount.h"
#include "items/CrateRewardPopup.h"
#include "items/OwedRewardCases.h"
#include "items/RewardCase.h"
#include "items/RewardContainer.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/SimplePopup.h"
#include "ui/widgets/Mesh9Slice.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroRatingPopup> registration{"HeroRatingPopup", [](auto& c) {
    c.Method("Dismiss", &HeroRatingPopup::Dismiss).Method("ShowInfo", &HeroRatingPopup::ShowInfo);
}};

std::string BarCounterText() {
    return HeroRatingManager::ProgressString() + "<size=80%>/" + HeroRatingManager::TargetString() + "</size>";
}

void Spawn(EffectDefinition* effect, engine::Component* on) {
    if (effect && on) effect->SpawnEffect(on->GetTransform());
}
}  // namespace

// Rank counts from zero, so one is added for display: Rank 4 of 50 reads 05, with /50 after it in
// smaller type.
std::string HeroRatingPopup::GetRankCounterString() {
    return engine::Format::Number(HeroRatingManager::Rank + 1, "00") + "<size=50%>/" +
           std::to_string(HeroRatingManager::RankCount()) + "</size>";
}

void HeroRatingPopup::SetRankIcon(const HeroRatingManager::RankIcon& icon) {
    if (rankIcon)
        if (engine::Material* material = rankIcon->GetSharedMaterial()) material->SetMainTexture(icon.texture.Get());
    if (rankIconMesh) rankIconMesh->SetSharedMesh(icon.mesh.Get());
    if (rankIconOutlineMesh) {
        rankIconOutlineMesh->SetSharedMesh(icon.mesh.Get());
        // Its own copy, smoothed across every edge so the outline stays closed.
        if (engine::Mesh* outline = rankIconOutlineMesh->GetMesh()) outline->RecalculateNormals(180.0f);
    }
}

void HeroRatingPopup::Awake() {
    // Has to be read before the first redraw, because OnRatingTally overwrites the same extent
    // with a scaled value.
    if (bar) barWidth = bar->bounds.extents.x;
}

void HeroRatingPopup::OnEnable() {
    // Chosen before any rank-up, because the manager picks the prize by the current rank;
    // RankUpSequence later awards this same case.
    reward = HeroRatingManager::GetNextPrizeTemplate();
    if (rankReward) rankReward->SetCase(reward.Get(), false);
    if (HeroRatingManager::IsHighestRank() && nextRankText) nextRankText->SetText("Next Reward");
    if (rankCounter) rankCounter->SetText(GetRankCounterString());
    if (rankName) rankName->SetText(HeroRatingManager::GetLocalisedRankName());
    SetRankIcon(HeroRatingManager::GetRankIcon());
    if (barCounter) barCounter->SetText(BarCounterText());
    const std::string multiplierText = LocalisationManager::GetLocalisedString(
        "ID_XP_MULTIPLIER_LONG", {std::to_string(HeroRatingManager::GetXPMultiplier())});
    if (multiplier) multiplier->SetText(multiplierText);
    if (multiplier2) multiplier2->SetText(multiplierText);

    // Both listeners go on before StartTally below, so an event raised as soon as the tally runs
    // is not missed.
    HeroRatingManager::onRatingTally.Add(this, &HeroRatingPopup::OnRatingTally);
    HeroRatingManager::onRatingTallyFinished.Add(this, &HeroRatingPopup::OnRatingTallyFinished);
    OnRatingTally();

    delayRankUp = false;
    // A bar that is already full on opening, say 100 of 100, gets its own animation, and the flag
    // makes the sequence wait half a second before ranking up.
    if (HeroRatingManager::Progress >= HeroRatingManager::Target) {
        delayRankUp = true;
        if (barAnimator) barAnimator->Play("HeroRatingBarFullPopupOn");
    }
    StartTask(HeroRatingManager::StartTally());
}

void HeroRatingPopup::OnDisable() {
    // A sequence cut short by closing would leave this set, and Dismiss would then refuse when the
    // popup is opened again.
    tallying = false;
    HeroRatingManager::onRatingTally.Remove(this, &HeroRatingPopup::OnRatingTally);
    HeroRatingManager::onRatingTallyFinished.Remove(this, &HeroRatingPopup::OnRatingTallyFinished);
}

void HeroRatingPopup::OnRatingTally() {
    const float percent = HeroRatingManager::ProgressPercent();
    if (percent < 1.0f) {
        full = false;
        if (rankReward) rankReward->SetGreyScalar(1.0f);
    } else if (!full) {
        // Remembers that the bar was full, so the open text flashes once per fill and not on every
        // tally event; a fill below 1 arms it again.
        full = true;
        if (rankReward) {
            rankReward->SetGreyScalar(0.0f);
            rankReward->FlashOpenText(true);
        }
    }
    if (barCounter) barCounter->SetText(BarCounterText());
    if (barAnimator) barAnimator->SetFloat("Percent", percent);
    if (bar) {
        // Scales the stored full width, not the current one: with a barWidth of 2, a fill of 0.25
        // gives 0.5.
        bar->bounds.extents.x = barWidth * percent;
        bar->UpdateMesh();
    }
}

void HeroRatingPopup::OnRatingTallyFinished() {
    if (HeroRatingManager::ProgressPercent() >= 1.0f) StartTask(RankUpSequence());
}

void HeroRatingPopup::Dismiss() {
    if (tallying || !simplePopup) return;
    simplePopup->Dismiss();
}

engine::Task HeroRatingPopup::RankUpSequence() {
    tallying = true;
    // Checked again because the method can also be called directly; a bar short of its target must
    // not rank up.
    if (HeroRatingManager::Progress < HeroRatingManager::Target) {
        tallying = false;
        co_return;
    }
    if (delayRankUp) co_await engine::WaitRealSeconds{0.5f};

    HeroRatingManager::RankUp();
    // The rank's prize is owed from the moment the rank is reached, and the new rank is in the
    // store with it.
    HeroRatingManager::Save();
    // A missing case or one without rewards leaves the id at 0, which skips the reward popup at
    // the end and logs an error instead.
    RewardCase* prize = reward.Get();
    const int owedPrize = prize && prize->rewards ? OwedRewardCases::Owe(*prize->rewards, prize->caseId) : 0;
    if (barAnimator) barAnimator->Play("HeroRatingBarFull");
    Spawn(rankUpEffectBar.Get(), bar.Get());
    co_await engine::WaitRealSeconds{0.5f};

    if (rankCounter) rankCounter->SetText(GetRankCounterString());
    SetRankIcon(HeroRatingManager::GetRankIcon());
    if (animator) animator->Play("RankUpIcon");
    Spawn(rankUpEffectIcon.Get(), rankIcon.Get());
    co_await engine::WaitRealSeconds{0.5f};

    if (rankName) rankName->SetText(HeroRatingManager::GetLocalisedRankName());
    Spawn(rankUpEffectName.Get(), rankName.Get());
    if (animator) animator->Play("RankUpName");
    co_await engine::WaitRealSeconds{1.0f};

    tallying = false;
    engine::GameObject* caseObject = nullptr;
    // The mounted icon is preferred, then the case set's own object; null is passed on if neither
    // exists.
    if (rankReward && rankReward->uiMount) caseObject = rankReward->uiMount->GetIcon();
    if (!caseObject && rankReward && rankReward->caseSet) caseObject = rankReward->caseSet->GetGameObject();
    if (owedPrize != 0) CrateRewardPopup::ShowOwed(owedPrize, caseObject);
    else engine::Log::Error("Hero rating: no prize case for the new rank", GetGameObject());
    if (bar) {
        bar->bounds.extents.x = 0.0f;
        bar->SetVerticies();
    }
}

}  // namespace zorvik
