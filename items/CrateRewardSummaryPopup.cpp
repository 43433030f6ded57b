/*
 * Runs the summary screen after a crate is opened: it pops up the coins and each blueprint in turn
 * and may end with an offer to watch a video for a bonus. Show copies the rewards in and
 * ShowSummary rolls the offer, then AnimateOn plays the sequence as a task spread over frames. The
 * video's callback is static and touches no popup: it grants the bonus, stores it in earnedBonus
 * and raises bonusEarned, which Update polls to start AnimateOnBonus. The stage field records
 * which sequence is under way, so OnEnable can start it again after the popup was covered.
 */
#include "items/CrateRewardSummaryPopup.h"

#include <algorithm>
#include <climits>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/time/TimeController.h"
#include "core/util/ListExtensions.h"
#include "core/util/ToStringExtensions.h"
#include "economy/AdManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "hero/Hero.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroAudioController.h"
#include "items/BlueprintPrize.h"
#include "items/CrateRewardPopup.h"
#include "items/InventoryItem.h"
#include "items/LoadoutManager.h"
#include "items/WeaponUIMount.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

std::string CrateRewardSummaryPopup::AdPlacement = "bonusitem";
std::string CrateRewardSummaryPopup::blueprintCountString = "<size=80%>x</size>{0}";
float CrateRewardSummaryPopup::bonusChance = 0.5f;
float CrateRewardSummaryPopup::bonusBlueprintChance = 0.5f;
// Both accumulators are static, so they carry over from one summary to the next: a failed roll
// raises the odds of the following one until a success sets the sum back to 0.
float CrateRewardSummaryPopup::bonusChanceAccumulator = 0.0f;
float CrateRewardSummaryPopup::bonusBlueprintAccumulator = 0.0f;
bool CrateRewardSummaryPopup::bonusEarned = false;
CrateRewardSummaryPopup::Bonus CrateRewardSummaryPopup::earnedBonus;

namespace {
using S = CrateRewardSummaryPopup;
const engine::ClassRegistration<CrateRewardSummaryPopup> registration{"CrateRewardSummaryPopup", [](auto& c) {
    c.Field("coins", &S::coins)
        .Field("blueprintPrizes", &S::blueprintPrizes)
        .Field("bonusBlueprintButton", &S::bonusBlueprintButton)
        .Field("bonusBlueprintButton2", &S::bonusBlueprintButton2)
        .Field("bonusBlueprint", &S::bonusBlueprint)
        .Field("bonusGems", &S::bonusGems)
        .Field("bonusPosition", &S::bonusPosition)
        .Field("gemsCounter", &S::gemsCounter)
        .Field("currencyCounter", &S::currencyCounter)
        .Field("blueprintPopupSound", &S::blueprintPopupSound)
        .Field("bonusBlueprintSound", &S::bonusBlueprintSound)
        .Field("bonusGemsSound", &S::bonusGemsSound)
        .Field("bonusOfferSound", &S::bonusOfferSound)
        .Field("topRowPosition", &S::topRowPosition)
        .Field("bottomRowPosition", &S::bottomRowPosition)
        .Field("Animator", &S::Animator)
        .Method("BonusPressed", &S::BonusPressed)
        .Method("Dismiss", &S::Dismiss);
}};
const engine::Statics::Registration reset{"CrateRewardSummaryPopup", [] { CrateRewardSummaryPopup::Reset(); }};
}  // namespace

// Repeats the initial values given above, so a changed default has to be changed in both places.
void CrateRewardSummaryPopup::Reset() {
    AdPlacement = "bonusitem";
    blueprintCountString = "<size=80%>x</size>{0}";
    bonusChance = 0.5f;
    bonusBlueprintChance = 0.5f;
    bonusChanceAccumulator = 0.0f;
    bonusBlueprintAccumulator = 0.0f;
    bonusEarned = false;
    earnedBonus = {};
}

CrateRewardSummaryPopup* CrateRewardSummaryPopup::Show(const RewardsCrateRewards& rewards) {
    auto* popup = UIPopupMananger::ShowPopup<CrateRewardSummaryPopup>(Constants::Popups::CrateRewardSummaryPopup,
                                                                      UIMenuManager::StackOptions::Push);
    if (!popup) return nullptr;
    // The rewards must be in place before ShowSummary, whose task reads them. Until then the stage
    // is Idle, for which OnEnable starts nothing, so enabling the popup cannot play an empty
    // summary.
    popup->rewards = rewards;
    popup->ShowSummary();
    return popup;
}

void CrateRewardSummaryPopup::Awake() {
    // The current value doubles as the fallback, so the chance stays as it was when the setting is
    // absent.
    bonusChance = RemoteSettingsHelper::GetFloat("RewardBonusChance", bonusChance);
    xSpacing = 0.0f;
    // The spacing is measured here because AnimateOn later moves these same slots. With the first
    // two at x = -2 and x = 1 it is 3; with fewer than two slots it stays 0 and the entries of a
    // row share one x.
    if (blueprintPrizes.size() >= 2 && blueprintPrizes[0] && blueprintPrizes[1])
        xSpacing = blueprintPrizes[1]->GetTransform()->GetPosition().x - blueprintPrizes[0]->GetTransform()->GetPosition().x;
}

// Back from under another popup: the animator is at its idle pose again, which hides the buttons.
void CrateRewardSummaryPopup::OnEnable() {
    if (dismissed) return;
    switch (stage) {
        // The sequence starts over from its first step, since AnimateOn hides everything again
        // before it pops anything up. The offer is not rolled again, as that happens in
        // ShowSummary.
        case Stage::AnimatingOn: StartTask(AnimateOn()); break;
        // Safe to repeat for the player's balance: AnimateOnBonus only displays earnedBonus, and
        // the grant was made in BonusEarned.
        case Stage::RevealingBonus: StartTask(AnimateOnBonus()); break;
        case Stage::Shown:
            if (Animator) Animator->Play("EnableButtons");
            break;
        case Stage::Idle: break;
    }
}

// A bonus earned while the slots still pop up is revealed after them; its offer goes at once, so
// that no second video is asked for it.
void CrateRewardSummaryPopup::Update() {
    if (!bonusEarned) return;
    if (bonusBlueprintButton) bonusBlueprintButton->SetActive(false);
    if (bonusBlueprintButton2) bonusBlueprintButton2->SetActive(false);
    if (stage == Stage::AnimatingOn) return;
    // Cleared before the task starts, so the next frame does not start a second reveal. Setting
    // the stage along with it lets OnEnable resume the reveal if the popup is covered during it.
    bonusEarned = false;
    stage = Stage::RevealingBonus;
    StartTask(AnimateOnBonus());
}

void CrateRewardSummaryPopup::ShowSummary() {
    // The flag is static, so one left by an earlier popup would otherwise make this summary reveal
    // an old bonus.
    bonusEarned = false;
    // The offer is rolled once; slots played again after a cover keep it.
    bonusChanceAccumulator += engine::Random::Value();
    // With a chance of 0.5 the threshold is 0.5: a roll of 0.3 gives no offer, and a second 0.3
    // brings the sum to 0.6 and does. If no video is ready the sum is kept, so a later summary can
    // make the offer as soon as one is.
    offerBonus = bonusChanceAccumulator >= 1.0f - bonusChance && AdManager::HasRewardedVideoReady(AdPlacement);
    if (offerBonus) bonusChanceAccumulator = 0.0f;
    stage = Stage::AnimatingOn;
    StartTask(AnimateOn());
}

void CrateRewardSummaryPopup::BonusPressed() {
    // Covers the time from the grant to the end of the reveal, so a second press cannot start
    // another video for the same offer.
    if (bonusEarned || stage == Stage::RevealingBonus) return;
    AdManager::ShowRewardedVideo(AdPlacement, [] { BonusEarned(); }, nullptr, nullptr);
}

void CrateRewardSummaryPopup::BonusEarned() {
    // The bonus is stored before the flag is raised, because Update takes the flag as the sign
    // that earnedBonus is ready to show.
    earnedBonus = GrantBonus();
    bonusEarned = true;
}

void CrateRewardSummaryPopup::Dismiss() {
    // Set before the popup is taken down, so that an OnEnable arriving afterwards starts no
    // animation.
    dismissed = true;
    UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward);
    Hero* hero = Hero::GetHero();
    if (!hero) return;
    if (hero->animator) hero->animator->SetTrigger(HeroAnimationHelper::Hash(HeroAnimationProperty::NewWeapon));
    if (hero->heroAudio) hero->heroAudio->OnNewItem();
}

std::string CrateRewardSummaryPopup::CountText(const int count) {
    std::string text = blueprintCountString;
    const std::string number = ToStringExtensions::ToStringLookup(count);
    // The search goes on behind the inserted number, so replaced text is not scanned again. A
    // count of 12 turns the default pattern into "<size=80%>x</size>12", and a pattern without {0}
    // comes back unchanged.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

std::array<engine::Vector3, 6> CrateRewardSummaryPopup::Layout(const int items, const float s, const float tx,
                                                               const float top, const float bx, const float bottom) {
    // One to three entries form a single row halfway between the two row heights, centred on x =
    // 0, and ignore tx and bx. With top = 3 and bottom = -1 that row lies at y = 1.
    const float middle = (top + bottom) / 2.0f;
    std::array<engine::Vector3, 6> p{};
    switch (items) {
        case 1: p[0] = {0.0f, middle, 0.0f}; break;
        case 2:
            p[0] = {-s / 2.0f, middle, 0.0f};
            p[1] = {s / 2.0f, middle, 0.0f};
            break;
        case 3:
            p[0] = {-s, middle, 0.0f};
            p[1] = {0.0f, middle, 0.0f};
            p[2] = {s, middle, 0.0f};
            break;
        case 4:
            p[0] = {tx - s / 2.0f, top, 0.0f};
            p[1] = {tx + s / 2.0f, top, 0.0f};
            p[2] = {bx - s / 2.0f, bottom, 0.0f};
            p[3] = {bx + s / 2.0f, bottom, 0.0f};
            break;
        case 5:
            // Each row is centred on its own x. With s = 2 and tx = bx = 0 the top row stands at
            // -2, 0 and 2, and the bottom row at -1 and 1.
            p[0] = {tx - s, top, 0.0f};
            p[1] = {tx, top, 0.0f};
            p[2] = {tx + s, top, 0.0f};
            p[3] = {bx - s / 2.0f, bottom, 0.0f};
            p[4] = {bx + s / 2.0f, bottom, 0.0f};
            break;
        case 6:
            p[0] = {tx - s, top, 0.0f};
            p[1] = {tx, top, 0.0f};
            p[2] = {tx + s, top, 0.0f};
            p[3] = {bx - s, bottom, 0.0f};
            p[4] = {bx, bottom, 0.0f};
            p[5] = {bx + s, bottom, 0.0f};
            break;
        default: break;
    }
    return p;
}

engine::Task CrateRewardSummaryPopup::Wait(const float seconds) {
    float left = seconds;
    // Subtracts a frame's delta before yielding. At 0.1 s a frame, 0.35 s runs down through 0.25,
    // 0.15 and 0.05 to -0.05 and so takes four frames; a wait of 0 or less returns without
    // yielding.
    while (left > 0.0f) {
        left -= TimeController::deltaRealtime;
        co_await engine::NextFrame{};
    }
}

void CrateRewardSummaryPopup::Place(engine::Transform* target, const std::array<engine::Vector3, 6>& positions,
                                    int& positionIndex) const {
    // A null target still uses up its position, so the entries after it keep the places the layout
    // meant for them. The index stops at 5, the last element, so surplus entries share that place
    // instead of reading past the array.
    if (target) target->SetPosition(positions[static_cast<size_t>(positionIndex)]);
    positionIndex = std::min(positionIndex + 1, 5);
}

void CrateRewardSummaryPopup::Pop(engine::GameObject* go) {
    if (go) Pop(go->GetComponent<engine::Animator>());
}

void CrateRewardSummaryPopup::Pop(engine::Animator* animator) {
    if (animator) animator->Play("Popup");
}

void CrateRewardSummaryPopup::PlayUISound(SoundEffectDefinition* sound) const {
    if (sound) SoundEffectManager::PlayUISound(sound, nullptr);
}

engine::Task CrateRewardSummaryPopup::AnimateOn() {
    if (currencyCounter) currencyCounter->SetText(ToStringExtensions::ToStringLookup(rewards.coins));
    // Everything is hidden first because this task may be a second run after a cover, with some
    // slots already on screen.
    if (coins) coins->SetActive(false);
    for (const auto& prize : blueprintPrizes)
        if (prize) prize->GetGameObject()->SetActive(false);

    // Not again once the bonus is earned.
    const bool offer = offerBonus && !bonusEarned;
    // This button shows from the start of the sequence while the other one waits for the end, so
    // the video can be watched while the slots are still popping up.
    if (bonusBlueprintButton2) bonusBlueprintButton2->SetActive(offer);
    if (bonusBlueprintButton) bonusBlueprintButton->SetActive(false);
    if (bonusBlueprint) bonusBlueprint->GetGameObject()->SetActive(false);
    if (bonusGems) bonusGems->SetActive(false);

    co_await Wait(0.35f);

    const int rewardCount = static_cast<int>(rewards.rewardItems.size());
    // One entry for the coins and one for the offer. Three blueprints with an offer make 5: coins
    // and two blueprints on top, the third blueprint and the bonus below. It counts offerBonus
    // even when the bonus is already earned, so the bonus keeps its place for the reveal.
    const int items = rewardCount + 1 + (offerBonus ? 1 : 0);
    const float top = topRowPosition ? topRowPosition->GetPosition().y : 0.0f;
    const float bottom = bottomRowPosition ? bottomRowPosition->GetPosition().y : 0.0f;
    const float tx = topRowPosition ? topRowPosition->GetPosition().x : 0.0f;
    const float bx = bottomRowPosition ? bottomRowPosition->GetPosition().x : 0.0f;
    const std::array<engine::Vector3, 6> positions = Layout(items, xSpacing, tx, top, bx, bottom);

    int positionIndex = 0;
    if (coins) {
        coins->SetActive(true);
        Place(coins->GetTransform(), positions, positionIndex);
        Pop(coins.Get());
    } else {
        Place(nullptr, positions, positionIndex);
    }
    SoundEffectDefinition::ResetClipSelection(blueprintPopupSound.Get());
    PlayUISound(blueprintPopupSound.Get());
    co_await Wait(0.3f);

    const int slots = static_cast<int>(blueprintPrizes.size());
    // Stops at the shorter of the two lists; rewards beyond the scene's slots are not shown here.
    for (int i = 0; i < rewardCount && i < slots; ++i) {
        BlueprintPrize* prize = blueprintPrizes[static_cast<size_t>(i)].Get();
        const RewardItem& reward = rewards.rewardItems[static_cast<size_t>(i)];
        if (prize) {
            Place(prize->GetTransform(), positions, positionIndex);
            prize->GetGameObject()->SetActive(true);
            Pop(prize->Animator.Get());
            if (reward.item && prize->mount) reward.item->MountBlueprint(prize->mount.Get());
            if (prize->counter) prize->counter->SetText(CountText(reward.count));
            if (prize->itemName && reward.item) prize->itemName->SetText(reward.item->GetLocalisedName());
        } else {
            Place(nullptr, positions, positionIndex);
        }
        PlayUISound(blueprintPopupSound.Get());
        co_await Wait(0.3f);
    }

    // The index now stands just behind the last blueprint. With three of them and an offer it is
    // 4, the fifth and last place of that layout.
    Place(bonusPosition.Get(), positions, positionIndex);
    // Worked out again instead of reusing the value from the start, since the bonus may have been
    // earned during one of the waits in between.
    const bool stillOffered = offerBonus && !bonusEarned;
    if (bonusBlueprintButton) bonusBlueprintButton->SetActive(stillOffered);
    if (bonusBlueprintButton2 && !stillOffered) bonusBlueprintButton2->SetActive(false);
    if (stillOffered) {
        Pop(bonusBlueprintButton.Get());
        PlayUISound(blueprintPopupSound.Get());
    }
    co_await Wait(0.25f);

    if (offerBonus && !bonusEarned) PlayUISound(bonusOfferSound.Get());
    // From here Update may start a waiting reveal, and a return from under another popup just
    // brings the buttons back instead of replaying the slots.
    stage = Stage::Shown;
    if (Animator) Animator->Play("EnableButtons");
}

CrateRewardSummaryPopup::Bonus CrateRewardSummaryPopup::GrantBonus() {
    std::vector<InventoryItem*> avaliable = LoadoutManager::items;
    // Walks backwards so that an erase only shifts entries already checked; the i-- in the
    // condition also copes with an empty list. The list is a copy, so filtering and shuffling
    // leave the loadout's own order alone.
    for (size_t i = avaliable.size(); i-- > 0;)
        if (!avaliable[i] || !avaliable[i]->CanBeFound()) avaliable.erase(avaliable.begin() + static_cast<std::ptrdiff_t>(i));
    ListExtensions::Shuffle(avaliable);
    InventoryItem* bonusItem = CrateRewardPopup::GetRandomItem(avaliable);

    bonusBlueprintAccumulator += engine::Random::Value();
    // Works like the offer roll, with its own sum: at a chance of 0.5, rolls of 0.4 and then 0.3
    // reach 0.7 and win. A win clears the sum even when no blueprints are available and gems are
    // given instead.
    const bool bonusBlueprintSuccess = bonusBlueprintAccumulator > 1.0f - bonusBlueprintChance;
    if (bonusBlueprintSuccess) bonusBlueprintAccumulator = 0.0f;
    const bool wonBonusBlueprint = bonusBlueprintSuccess && LoadoutManager::GetBlueprintsAvailable(ItemRarity::All) > 0;

    Bonus bonus;
    if (wonBonusBlueprint && bonusItem) {
        int parts = 1;
        // The remainder sets the range: 1 to 3 parts for Standard, 1 or 2 for Heroic, and 1 for
        // other tiers. A draw of 7 for a Standard item gives 7 % 3 + 1 = 2.
        if (bonusItem->tier == ItemRarity::Standard)
            parts = engine::Random::Range(0, INT_MAX) % 3 + 1;
        else if (bonusItem->tier == ItemRarity::Heroic)
            parts = engine::Random::Range(0, INT_MAX) % 2 + 1;
        // Never more than the item lacks: the load check would take the surplus back.
        parts = std::min(parts, bonusItem->GetUpgradePartsAvailable());
        bonusItem->AddParts(parts);
        bonus.item = bonusItem;
        bonus.parts = parts;
    } else {
        // Also reached after a won roll if no item could be picked. The upper bound is exclusive,
        // so this is 2 or 3 gems.
        bonus.gems = engine::Random::Range(2, 4);
        VirtualCurrencyManager::SourceCurrency(StatID::CurrencyGems, bonus.gems,
                                               VirtualCurrencyManager::VirutalCurrencySourceType::BonusAdViewRewards);
    }
    LoadSaveManager::MarkDirty();
    return bonus;
}

// Reveals the bonus the video has already granted.
engine::Task CrateRewardSummaryPopup::AnimateOnBonus() {
    if (bonusBlueprintButton) bonusBlueprintButton->SetActive(false);
    if (bonusBlueprintButton2) bonusBlueprintButton2->SetActive(false);
    // Copied before the wait, so the whole reveal works from one bonus even if the static is
    // written meanwhile.
    const Bonus bonus = earnedBonus;

    co_await Wait(0.35f);

    // GrantBonus fills in either the item with its parts or the gems, so the item alone tells
    // which kind to show.
    if (InventoryItem* bonusItem = bonus.item.Get()) {
        PlayUISound(bonusBlueprintSound.Get());
        if (bonusBlueprint) {
            bonusBlueprint->GetGameObject()->SetActive(true);
            Pop(bonusBlueprint->Animator.Get());
            if (bonusBlueprint->mount) bonusItem->MountBlueprint(bonusBlueprint->mount.Get());
            if (bonusBlueprint->counter) bonusBlueprint->counter->SetText(CountText(bonus.parts));
            if (bonusBlueprint->itemName) bonusBlueprint->itemName->SetText(bonusItem->GetLocalisedName());
        }
    } else {
        PlayUISound(bonusGemsSound.Get());
        if (bonusGems) {
            bonusGems->SetActive(true);
            Pop(bonusGems.Get());
        }
        if (gemsCounter) gemsCounter->SetText(ToStringExtensions::ToStringLookup(bonus.gems));
    }
    // Left until the reveal is complete: a cover before this point makes OnEnable play the reveal
    // again.
    stage = Stage::Shown;
    if (Animator) Animator->Play("EnableButtons");
    LoadSaveManager::Save();
}

}  // namespace zorvik
