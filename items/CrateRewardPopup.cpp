/*
 * Rolls what a reward container holds and plays its opening in a popup. The static entry points
 * record the roll as owed first and only then open the popup, so the reveals read the owed record
 * and never roll again. From there the tasks hand over to one another: the model blends to the
 * centre, the case bursts open, then each owed share is shown and granted in turn. The stage field
 * is set before each hand-over so that OnEnable can resume an interrupted opening. waitForInput is
 * shared by the skippable waits: true means keep waiting, false means the player has tapped.
 */
#include "items/CrateRewardPopup.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "audiofx/AnimationEvent.h"
#include "audiofx/MusicController.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/LightningBolt.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/time/TimeController.h"
#include "core/util/ListExtensions.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/ToStringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "items/CrateRewardSummaryPopup.h"
#include "items/InventoryItem.h"
#include "items/InventoryItemBar.h"
#include "items/LoadoutManager.h"
#include "items/OwedRewardCases.h"
#include "items/RaritySettings.h"
#include "items/RewardCase.h"
#include "items/RewardContainer.h"
#include "items/WeaponUIMount.h"
#include "screens/PodiumMenuBackground.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
// The strings are the names under which the fields and the two methods are registered, separate
// from the C++ identifiers, so renaming a member leaves its string as it is. rewardsDefinition and
// the runtime fields are not registered; the code fills them.
const engine::ClassRegistration<CrateRewardPopup> registration{"CrateRewardPopup", [](auto& c) {
    using P = CrateRewardPopup;
    c.Field("coinsIcon", &P::coinsIcon)
        .Field("gemIcon", &P::gemIcon)
        .Field("coinParticles", &P::coinParticles)
        .Field("gemParticles", &P::gemParticles)
        .Field("blueprintParticles", &P::blueprintParticles)
        .Field("animationEvent", &P::animationEvent)
        .Field("currencyUIMount", &P::currencyUIMount)
        .Field("weaponUIMount", &P::weaponUIMount)
        .Field("containerGraphicParent", &P::containerGraphicParent)
        .Field("rewardAnimator", &P::rewardAnimator)
        .Field("cornerLocator", &P::cornerLocator)
        .Field("waitForInput", &P::waitForInput)
        .Field("coinsWindow", &P::coinsWindow)
        .Field("gemsWindow", &P::gemsWindow)
        .Field("blueprintsWindow", &P::blueprintsWindow)
        .Field("blueprintsReward", &P::blueprintsReward)
        .Field("coinsReward", &P::coinsReward)
        .Field("gemsReward", &P::gemsReward)
        .Field("coinsTotal", &P::coinsTotal)
        .Field("gemsTotal", &P::gemsTotal)
        .Field("coinsRewardText", &P::coinsRewardText)
        .Field("gemsRewardText", &P::gemsRewardText)
        .Field("blueprintsRewardText", &P::blueprintsRewardText)
        .Field("blueprintTeir", &P::blueprintTeir)
        .Field("blueprintItemName", &P::blueprintItemName)
        .Field("partsBar", &P::partsBar)
        .Field("teirIcon", &P::teirIcon)
        .Field("tierDefinition", &P::tierDefinition)
        .Field("lightningEffect", &P::lightningEffect)
        .Field("screenFlashEffect", &P::screenFlashEffect)
        .Field("lightning_strike", &P::lightning_strike)
        .Field("chest_rattle_and_open", &P::chest_rattle_and_open)
        .Field("reward_slide_in", &P::reward_slide_in)
        .Field("coins_reward_VFX", &P::coins_reward_VFX)
        .Field("UI_leave_screen_whoosh_down", &P::UI_leave_screen_whoosh_down)
        .Field("UI_enter_screen_right_to_centre", &P::UI_enter_screen_right_to_centre)
        .Field("blueprint_revealed_VFX", &P::blueprint_revealed_VFX)
        .Method("OnPressed", &P::OnPressed)
        .Method("Dismiss", &P::Dismiss);
}};

// Sizes the per-tier arrays in Roll and bounds the tier indices, which run from 0 (Standard) to 3
// (Elite).
constexpr int kTiers = 4;
constexpr const char* kPartsText = "ID_ITEM_BAR_BLUEPRINTS_SHORT";

int Tier(const InventoryItem& item) { return static_cast<int>(item.tier); }

// The tier of a container's guarantee; anything but the four tiers guarantees nothing.
int Guaranteed(ItemRarity rarity) {
    // Tier 0 also yields 0, so 0 doubles as "no guarantee" for the caller. Nothing is lost by
    // that, since no part can be below Standard.
    const int value = static_cast<int>(rarity);
    return value > 0 && value < kTiers ? value : 0;
}

// Takes out the first match and keeps the order of the rest; an item that is not in the list
// changes nothing.
void Remove(std::vector<InventoryItem*>& list, const InventoryItem* item) {
    const auto at = std::find(list.begin(), list.end(), item);
    if (at != list.end()) list.erase(at);
}

void SetActive(const engine::Ref<engine::GameObject>& go, const bool active) {
    if (go) go->SetActive(active);
}

// 0.5 (1 - cos(pi t)): slow at both ends.
float Ease(const float t) { return 0.5f * (1.0f - std::cos(engine::Mathf::PI * t)); }

// Stays a double so that the difference of two late readings keeps its precision; the blends
// narrow to float only after subtracting and dividing.
double RealNow() { return engine::Time::RealTime(); }
}  // namespace

// Walks the running sum of find chances until it reaches a random share of the total. With chances
// 1 and 3 and a random value of 0.5 the target is 2: the first item reaches 1, the second 4, so
// the second is drawn.
InventoryItem* CrateRewardPopup::GetRandomItem(const std::vector<InventoryItem*>& list) {
    if (list.empty()) {
        engine::Log::Error("List empty!");
        return nullptr;
    }
    float total = 0.0f;
    for (const InventoryItem* item : list) total += item->GetFindChance();
    const float target = total * engine::Random::Value();
    float running = 0.0f;
    for (InventoryItem* item : list) {
        running += item->GetFindChance();
        if (running >= target) return item;
    }
    // Reached only when rounding leaves the running sum just short of the target; a non-empty list
    // therefore still gives an item, which Roll relies on when it uses the result unchecked.
    return list.front();
}

// Works in passes: decide how many parts each tier gets, shift counts that a tier cannot hold,
// then turn the counts into items. The result holds items with part counts, and an item appears at
// most once because it leaves its list when drawn. If there are no candidates at all, the counts
// travel up and back down, find no reward to join, and only currency is returned.
RewardsCrateRewards CrateRewardPopup::Roll(const RewardContainer& container, bool* hasCurrencyRewards) {
    // Currency.
    MinMaxValue coinRange = container.coins;
    MinMaxValue gemRange = container.eagles;
    const int coinRewardValue = coinRange.RandomRangeInt();
    const int gemRewardValue = gemRange.RandomRangeInt();
    if (hasCurrencyRewards) *hasCurrencyRewards = coinRewardValue > 0 || gemRewardValue > 0;

    // Candidates: the container's own items while any still lacks parts, else everything findable.
    std::vector<InventoryItem*> avaliable;
    // An item that lacks no more parts is passed over, so a container whose own items are all
    // complete falls through to the general list below.
    for (const auto& specific : container.specificItems)
        if (specific && specific->GetUpgradePartsAvailable() >= 1) avaliable.push_back(specific.Get());
    if (avaliable.empty()) {
        for (InventoryItem* item : LoadoutManager::items)
            if (item && item->CanBeFound()) avaliable.push_back(item);
    }

    // Parts per tier: the guarantee first, then one weighted draw per part.
    std::array<int, kTiers> count{};
    const float rarityWeightTotal = InventoryItem::GetSumRarityWeight();
    int startCount = 0;
    if (const int guaranteed = Guaranteed(container.atLeastOneOfTeir); guaranteed != 0) {
        // The guaranteed part counts towards numRewardItems: with 5 parts and a guarantee, 4 are
        // left to draw. With numRewardItems at 0 the guaranteed part is still given.
        startCount = 1;
        count[static_cast<size_t>(guaranteed)] += 1;
    }
    for (int k = startCount; k < container.numRewardItems; ++k) {
        const float r = engine::Random::Value() * rarityWeightTotal;
        float running = 0.0f;
        // The top tier stands in when rounding keeps the running sum below r for every tier.
        int chosen = kTiers - 1;
        for (int t = 0; t < kTiers; ++t) {
            running += InventoryItem::GetRarityWeight(static_cast<ItemRarity>(t));
            if (running >= r) {
                chosen = t;
                break;
            }
        }
        count[static_cast<size_t>(chosen)] += 1;
    }

    RewardsCrateRewards result;
    result.coins = coinRewardValue;
    result.gems = gemRewardValue;

    ListExtensions::Shuffle(avaliable);
    // left holds the parts a tier's candidates can still absorb, and lists the candidates not yet
    // drawn. Both must be complete before the counts are shifted.
    std::array<int, kTiers> left{};
    std::array<std::vector<InventoryItem*>, kTiers> lists;
    for (InventoryItem* item : avaliable) {
        const int t = Tier(*item);
        // The tier indexes fixed-size arrays, so an item with a value outside them is left out.
        if (t < 0 || t >= kTiers) continue;
        left[static_cast<size_t>(t)] += item->GetUpgradePartsAvailable();
        lists[static_cast<size_t>(t)].push_back(item);
    }

    // More parts than a tier's items lack move up a tier.
    for (size_t t = 0; t + 1 < kTiers; ++t) {
        // Going upwards lets an excess carry through several tiers. With counts 5, 1, 0, 0 and
        // room for 3, 4, 2, 1, two parts move up and the counts become 3, 3, 0, 0. The top tier is
        // not capped here; its excess comes back down in the next loop.
        if (count[t] > left[t]) {
            count[t + 1] += count[t] - left[t];
            count[t] = left[t];
        }
    }

    // Elite down to Heroic; what a tier cannot place falls to the one below.
    for (size_t t = kTiers - 1; t >= 1; --t) {
        while (count[t] > 0) {
            // The whole rest moves down in one step. The tier below may have no room for it
            // either, in which case the loop passes it on again until it reaches Standard.
            if (left[t] == 0 || lists[t].empty()) {
                count[t - 1] += count[t];
                count[t] = 0;
                break;
            }
            InventoryItem* item = GetRandomItem(lists[t]);
            Remove(lists[t], item);
            // Either the item is filled completely or the count is used up, so at most one item
            // per tier is left with parts it could still take.
            const int n = std::min(item->GetUpgradePartsAvailable(), count[t]);
            result.rewardItems.emplace_back(item, n);
            left[t] -= n;
            count[t] -= n;
        }
    }

    // Standard: split at random while different items are still wanted, then each takes all it can.
    const int uniqueRewards = static_cast<int>(result.rewardItems.size());
    // Shapes the split and does not stop the loop. With maxUniqueItems 4 and 2 rewards placed it
    // is 2: the first Standard item takes a random share, the second all it can, and a third is
    // drawn only if parts remain. When the limit is already used up, the floor of 1 makes the
    // first item take all it can.
    int maxStandardUniqueRewards = std::max(1, container.maxUniqueItems - uniqueRewards);
    int remainder = 0;
    while (count[0] > 0) {
        // The list can be empty while left[0] is still positive, because a drawn item leaves the
        // list even if it took only a share: one that lacks 6 and takes 2 leaves 4 counted in
        // left[0]. Both checks are needed before the next draw.
        if (left[0] == 0 || lists[0].empty()) {
            remainder = count[0];
            count[0] = 0;
            break;
        }
        InventoryItem* item = GetRandomItem(lists[0]);
        Remove(lists[0], item);
        int n = std::min(item->GetUpgradePartsAvailable(), count[0]);
        if (maxStandardUniqueRewards >= 2) n = engine::Random::Range(1, n + 1);
        result.rewardItems.emplace_back(item, n);
        left[0] -= n;
        count[0] -= n;
        maxStandardUniqueRewards -= 1;
    }

    // Parts no Standard item took go to earlier rewards, up to what each item lacks.
    for (auto it = result.rewardItems.rbegin(); it != result.rewardItems.rend() && remainder > 0; ++it) {
        // Runs from the last reward to the first. With 5 parts over and a reward that holds 2 of
        // the 6 its item lacks, 4 are added and 1 goes on to the reward before it. Parts that fit
        // nowhere are dropped.
        const int add = std::min(remainder, it->item->GetUpgradePartsAvailable() - it->count);
        if (add > 0) {
            it->count += add;
            remainder -= add;
        }
    }
    return result;
}

// If no popup can be opened the result is null, but the roll is already recorded and can be opened
// later through ShowOwed.
CrateRewardPopup* CrateRewardPopup::Show(engine::GameObject* container, const RewardContainer* rewards) {
    if (!rewards) {
        engine::Log::Error("CrateRewardPopup.Show without a container");
        return nullptr;
    }
    // Owed before anything is shown: whatever saves next holds the roll.
    const int owedId = OwedRewardCases::Owe(*rewards, CaseIdOf(rewards, container));
    CrateRewardPopup* popup = ShowOwed(owedId, container);
    if (!popup) return nullptr;
    // The contents are kept on the popup itself: a slot's case is destroyed right after this call.
    auto* own = popup->GetGameObject()->AddComponent<RewardContainer>();
    // These are field-by-field copies, so a new field on RewardContainer has to be added here as
    // well. The reveals do not read this copy; they take everything from the owed record.
    own->coins = rewards->coins;
    own->eagles = rewards->eagles;
    own->maxUniqueItems = rewards->maxUniqueItems;
    own->numRewardItems = rewards->numRewardItems;
    own->atLeastOneOfTeir = rewards->atLeastOneOfTeir;
    own->specificItems = rewards->specificItems;
    popup->rewardsDefinition = own;
    return popup;
}

CrateRewardPopup* CrateRewardPopup::ShowOwed(const int owedId, engine::GameObject* container) {
    const OwedRewardCase* record = OwedRewardCases::Find(owedId);
    if (!record) {
        engine::Log::Warning("CrateRewardPopup: nothing is owed under " + std::to_string(owedId));
        return nullptr;
    }
    // One owed roll has one popup at a time. A second popup would reveal the same shares again.
    if (CrateRewardPopup* shown = OwedRewardCases::Showing(owedId)) return shown;
    engine::Log::Info("Reward case " + record->name + " opened");
    auto* popup = UIPopupMananger::ShowPopup<CrateRewardPopup>(Constants::Popups::CrateRewardPopup,
                                                               UIMenuManager::StackOptions::Push);
    if (!popup) return nullptr;
    // The id must be set before ShowCratePopup starts the tasks, since RevealRoutine looks up the
    // record through it.
    popup->owedId = owedId;
    OwedRewardCases::SetShowing(owedId, popup);
    popup->ShowCratePopup(container);
    return popup;
}

// The component beside the contents wins; only without one is the model's hierarchy searched, from
// the model itself up to its root, and the nearest match counts.
std::string CrateRewardPopup::CaseIdOf(const RewardContainer* rewards, const engine::GameObject* model) {
    if (const RewardCase* own = rewards ? rewards->GetComponent<RewardCase>() : nullptr) return own->caseId;
    for (const engine::Transform* at = model ? model->GetTransform() : nullptr; at; at = at->GetParent())
        if (const RewardCase* kind = at->GetGameObject()->GetComponent<RewardCase>()) return kind->caseId;
    return {};
}

// A null container is accepted: there is then no model and no container animator, the blend only
// lets its time pass, and the rewards are shown with shorter waits.
void CrateRewardPopup::ShowCratePopup(engine::GameObject* container) {
    HidePartsBar();
    if (container) {
        engine::Transform* from = container->GetTransform();
        engine::GameObject* copy = engine::Instantiate(container, from->GetPosition(), from->GetRotation());
        if (copy) {
            // Set while the copy has no parent yet, so its local scale equals the source's world
            // scale. SetParent then keeps the world pose, and the flight starts exactly where the
            // source stands.
            copy->GetTransform()->SetLocalScale(from->GetLossyScale());
            if (containerGraphicParent) {
                copy->GetTransform()->SetParent(containerGraphicParent.Get(), true);
                SceneObjectExtensions::SetLayerRecursively(copy, containerGraphicParent->GetGameObject()->GetLayer());
            }
            copy->SetActive(true);
            containerInstance = copy;
            containerInstanceAnimator = copy->GetComponentInChildren<engine::Animator>();
            if (containerInstanceAnimator) containerInstanceAnimator->Rebind();
        }
    }
    // Leaves Idle before the task starts. From here on an activation counts as a return from under
    // a cover.
    stage = Stage::Blending;
    StartTask(BlendContainerPosition());
    if (coinsRewardText) coinsRewardText->SetText("");
}

// Only lowers the flag; the running SkippableWait sees it on its next check and ends.
void CrateRewardPopup::OnPressed() { waitForInput = false; }

// Brought back from under another popup, whose arrival stopped every task here: the opening goes on
// from the stage it had reached. A reveal cut short is shown again, unless its share was granted.
void CrateRewardPopup::OnEnable() {
    // An activation before ShowCratePopup finds Idle and starts nothing, so the opening is not
    // started twice. After the end or a dismissal there is nothing to resume.
    if (stage == Stage::Idle || stage == Stage::Finished || dismissed) return;
    waitForInput = true;
    if (stage == Stage::Blending) {
        // The blend reads its start pose from the copy as it is now, so it goes on from the point
        // where it stopped, again over the full blend time.
        StartTask(BlendContainerPosition());
        return;
    }
    // The case has burst open already; its model shows the end of that, not its closed pose.
    QuietMusic();
    // Opening and Revealing both resume at the reveals, so the burst is not replayed. Normalised
    // time 1 is the end of the state, and the zero-length update applies that pose at once.
    if (containerInstanceAnimator) {
        containerInstanceAnimator->Play("Opening", 0, 1.0f);
        containerInstanceAnimator->Update(0.0f);
    }
    stage = Stage::Revealing;
    StartTask(RevealRoutine());
}

void CrateRewardPopup::QuietMusic() {
    if (MusicController* music = MusicController::GetInstance()) {
        music->AutoStartDefaultTrack(false);
        music->FadeOut();
    }
    PodiumMenuBackground::MuteSound(true);
}

// Touches no owed record: shares not granted before the call stay owed.
void CrateRewardPopup::Dismiss() {
    if (containerInstance) engine::Object::Destroy(containerInstance.Get());
    containerInstance = nullptr;
    if (weaponUIMount) weaponUIMount->ClearWeaponMount();
    // Raised before the manager is called, so that an activation during the closing does not
    // restart the reveals.
    dismissed = true;
    UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward);
}

void CrateRewardPopup::HidePartsBar() {
    if (partsBar) partsBar->Hide();
}

void CrateRewardPopup::ShowRewardObjects(const bool blueprints, const bool coins, const bool gems) {
    SetActive(blueprintsWindow, blueprints);
    SetActive(blueprintsReward, blueprints);
    SetActive(coinsWindow, coins);
    SetActive(coinsTotal, coins);
    SetActive(coinsReward, coins);
    SetActive(gemsWindow, gems);
    SetActive(gemsTotal, gems);
    SetActive(gemsReward, gems);
}

void CrateRewardPopup::ClearMounts() {
    if (currencyUIMount) currencyUIMount->ClearWeaponMount();
    if (weaponUIMount) weaponUIMount->ClearWeaponMount();
}

void CrateRewardPopup::Play(SoundEffectDefinition* sound) {
    if (sound) SoundEffectManager::Play(sound, GetGameObject(), 0.0f, 0);
}

void CrateRewardPopup::PlayReward(const char* state) {
    if (!rewardAnimator) return;
    rewardAnimator->Play(state);
    // A zero-length update makes the new state current right away. Without it RewardStateLength,
    // which is read next, could still report the state before.
    rewardAnimator->Update(0.0f);
}

void CrateRewardPopup::CrossFadeContainer(const char* state) {
    if (containerInstanceAnimator) containerInstanceAnimator->CrossFadeInFixedTime(state, 0.1f, -1);
}

// Without an animator the length is 0, so the waits based on it end at once.
float CrateRewardPopup::RewardStateLength() const {
    return rewardAnimator ? rewardAnimator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

engine::Task CrateRewardPopup::SkippableWait(const float seconds) {
    float left = seconds;
    while (waitForInput && left > 0.0f) {
        left -= TimeController::deltaRealtime;
        co_await engine::NextFrame{};
    }
}

// Ignores taps, unlike SkippableWait; used for pauses that must not vanish because of an earlier
// tap.
engine::Task CrateRewardPopup::PlainWait(const float seconds) {
    float left = seconds;
    while (left > 0.0f) {
        left -= TimeController::deltaRealtime;
        co_await engine::NextFrame{};
    }
}

engine::Task CrateRewardPopup::BlendContainerPosition() {
    HidePartsBar();
    ShowRewardObjects(false, false, false);
    engine::Transform* copy = containerInstance ? containerInstance->GetTransform() : nullptr;
    const engine::Vector3 position = copy ? copy->GetLocalPosition() : engine::Vector3();
    const engine::Vector3 scale = copy ? copy->GetLocalScale() : engine::Vector3::One();
    const engine::Quaternion rotation = copy ? copy->GetLocalRotation() : engine::Quaternion::Identity();
    // The centre of the model's bounds in its own space. Moving to its negative puts the visible
    // middle, not the pivot, on the parent's origin once the scale is one and the rotation is
    // identity.
    const engine::Vector3 centerOffset =
        copy ? SceneObjectExtensions::CalculateBounds(containerInstance.Get(), engine::Space::Self, {}, true, true).center
             : engine::Vector3();
    const double start = RealNow();
    while (true) {
        const float t = engine::Mathf::Clamp01(static_cast<float>((RealNow() - start) / blendSeconds));
        // With a 0.5 second blend, 0.125 seconds give t = 0.25 and e of about 0.146; halfway
        // through, both are 0.5.
        const float e = Ease(t);
        // Checked anew each frame, because Dismiss can destroy the copy while the task is
        // suspended.
        if (containerInstance) {
            copy = containerInstance->GetTransform();
            copy->SetLocalPosition(engine::Vector3::LerpUnclamped(position, -centerOffset, e));
            copy->SetLocalScale(engine::Vector3::LerpUnclamped(scale, engine::Vector3::One(), e));
            copy->SetLocalRotation(engine::Quaternion::Slerp(rotation, engine::Quaternion::Identity(), e));
        }
        co_await engine::NextFrame{};
        // Tested after the wait, so the final pose at t = 1 is set and stays for a frame before
        // the opening starts.
        if (t >= 1.0f) break;
    }
    stage = Stage::Opening;
    StartTask(OpenRoutine());
}

// Started without being awaited, so the model moves aside while the first reward is already coming
// in. Position and rotation are blended in world space, scale in local space.
engine::Task CrateRewardPopup::BlendContainerToCornerPosition() {
    if (!containerInstance || !cornerLocator) co_return;
    engine::Transform* copy = containerInstance->GetTransform();
    const engine::Vector3 position = copy->GetPosition();
    const engine::Vector3 scale = copy->GetLocalScale();
    const engine::Quaternion rotation = copy->GetRotation();
    const double start = RealNow();
    while (true) {
        const float t = engine::Mathf::Clamp01(static_cast<float>((RealNow() - start) / cornerBlendSeconds));
        const float e = Ease(t);
        if (!containerInstance || !cornerLocator) co_return;
        copy = containerInstance->GetTransform();
        copy->SetPosition(engine::Vector3::LerpUnclamped(position, cornerLocator->GetPosition(), e));
        copy->SetLocalScale(engine::Vector3::LerpUnclamped(scale, cornerLocator->GetLocalScale(), e));
        copy->SetRotation(engine::Quaternion::Slerp(rotation, cornerLocator->GetRotation(), e));
        co_await engine::NextFrame{};
        if (t >= 1.0f) break;
    }
}

engine::Task CrateRewardPopup::RewardRevealWait() {
    animationDelay = RewardStateLength();
    co_await SkippableWait(animationDelay);
    // After a tap the animation jumps ahead to the skip position, but only if it has not passed
    // it; otherwise it would jump back.
    if (!waitForInput && rewardAnimator &&
        rewardAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime < animationSkipPosition)
        rewardAnimator->Play("RewardOn", 0, animationSkipPosition);
    // Re-arms the flag so that the tap that cut the animation does not also cut the hold. A tap
    // during the hold is not cleared: it also shortens RewardExit and the start of the next
    // reveal.
    waitForInput = true;
    co_await SkippableWait(0.5f);
    if (rewardAnimator) rewardAnimator->CrossFadeInFixedTime("RewardTally", 0.1f, -1, 0.0f);
    co_await SkippableWait(0.1f);
}

engine::Task CrateRewardPopup::RewardExit() {
    co_await SkippableWait(0.5f);
    if (rewardAnimator) rewardAnimator->Play("RewardOff");
    Play(UI_leave_screen_whoosh_down.Get());
    if (rewardAnimator) rewardAnimator->Update(0.0f);
    animationDelay = RewardStateLength();
    co_await SkippableWait(animationDelay);
}

// A tier without a definition leaves the icon and tier label as they were; the name and the count
// are set either way.
void CrateRewardPopup::RevealTier(const InventoryItem& item, const int count) {
    const int tier = Tier(item);
    const RarityGraphicDefinition* look =
        tier >= 0 && tier < static_cast<int>(tierDefinition.size()) ? tierDefinition[static_cast<size_t>(tier)].Get() : nullptr;
    if (look) {
        if (teirIcon) teirIcon->SetSharedMaterial(look->iconMaterial.Get());
        if (blueprintTeir) {
            blueprintTeir->enableVertexGradient = true;
            blueprintTeir->colorGradient = look->textGradient;
            blueprintTeir->SetText(look->LocalisedName());
        }
    }
    if (blueprintItemName) blueprintItemName->SetText(item.GetLocalisedName());
    if (blueprintsRewardText) blueprintsRewardText->SetText(ToStringExtensions::ToStringLookup(count));
}

engine::Task CrateRewardPopup::OpenRoutine() {
    if (MusicController* music = MusicController::GetInstance()) {
        music->AutoStartDefaultTrack(false);
        music->FadeOut();
    }
    HidePartsBar();
    ShowRewardObjects(false, false, false);
    Play(reward_slide_in.Get());

    const engine::Vector3 here = GetTransform()->GetPosition();
    // One bolt goes up from the popup's position and one goes down.
    for (const float y : {8.0f, -8.0f}) {
        LightningBolt* bolt = ObjectPoolManager::InstantiatePooled(lightningEffect.Get(), here, engine::Quaternion::Identity());
        if (!bolt) continue;
        bolt->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.5f});
        bolt->StartLightningEffect({0.0f, y, 0.0f});
    }
    PodiumMenuBackground::MuteSound(true);
    Play(lightning_strike.Get());
    for (int i = 0; i < 2; ++i)
        if (screenFlashEffect) ObjectPoolManager::InstantiatePooled(screenFlashEffect.Get(), here, engine::Quaternion::Identity());

    animationDelay = 0.0f;
    if (!containerInstanceAnimator) {
        co_await PlainWait(0.5f);
    } else {
        // The second update makes "Opening" the current state, so the length read below belongs to
        // it. maxOpeningSeconds caps the wait if the clip is longer.
        containerInstanceAnimator->Update(0.0f);
        containerInstanceAnimator->Play("Opening");
        containerInstanceAnimator->Update(0.0f);
        Play(chest_rattle_and_open.Get());
        animationDelay = std::min(containerInstanceAnimator->GetCurrentAnimatorStateInfo(0).length, maxOpeningSeconds);
        // Forgets taps made while the model was flying in, so the burst is not skipped by
        // accident.
        waitForInput = true;
        co_await SkippableWait(animationDelay);
        if (!waitForInput && containerInstanceAnimator) containerInstanceAnimator->Play("Opening", 0, 1.0f);
    }
    // The short pause after the burst is left out for a player who tapped.
    if (waitForInput) co_await PlainWait(0.2f);

    stage = Stage::Revealing;
    StartTask(RevealRoutine());
}

// Can be run again after an interruption: it rebuilds its list from the owed record each time, and
// each share is granted between its reveal and its exit. A stop before the grant shows the share
// again, a stop after it does not.
engine::Task CrateRewardPopup::RevealRoutine() {
    StartTask(BlendContainerToCornerPosition());
    ClearMounts();
    // The roll was made when the opening was paid for; what is still owed is revealed.
    struct Reveal {
        // The position in the record's parts, which GrantParts needs. It differs from the position
        // in reveals once parts are left out: with part 0 already granted, reveals[0] carries
        // index 1.
        size_t index;
        InventoryItem* item;
        int count;
    };
    std::vector<Reveal> reveals;
    bool coinsOwed = false;
    bool gemsOwed = false;
    if (const OwedRewardCase* record = OwedRewardCases::Find(owedId)) {
        result = OwedRewardCases::Rewards(*record);
        for (size_t i = 0; i < record->parts.size(); ++i) {
            InventoryItem* item = OwedRewardCases::ItemOf(record->parts[i]);
            if (!record->parts[i].granted && item) reveals.push_back({i, item, record->parts[i].count});
        }
        coinsOwed = !record->coinsGranted && record->coins >= 1;
        gemsOwed = !record->gemsGranted && record->gems >= 1;
    }
    const bool hasCurrencyRewards = coinsOwed || gemsOwed;

    ShowRewardObjects(true, false, false);
    animationSkipPosition = 0.62f;
    if (animationEvent) {
        animationEvent->particles = blueprintParticles;
        animationEvent->soundEffect = blueprint_revealed_VFX;
    }
    for (size_t i = 0; i < reveals.size(); ++i) {
        const Reveal& reward = reveals[i];
        InventoryItem* item = reward.item;
        RevealTier(*item, reward.count);
        // Read before the grant below, so the bar can run from the old number of parts to the new
        // one.
        const int current = item->ItemPartsForCurrentLevel();
        const int total = item->GetUpgradePartsRequired();
        const bool canAfford = item->CanAffordUpgrade();
        if (partsBar) partsBar->SetBar(current, total, canAfford, kPartsText);
        SetActive(coinsTotal, false);
        if (weaponUIMount) item->MountBlueprint(weaponUIMount.Get());

        if (containerInstanceAnimator) {
            if (rewardAnimator) rewardAnimator->Play("RewardOn");
            Play(UI_enter_screen_right_to_centre.Get());
            if (rewardAnimator) rewardAnimator->Update(0.0f);
            // "Final_Item" is kept for the very last reveal, so a last blueprint gets it only if
            // no currency follows.
            CrossFadeContainer(i + 1 == reveals.size() && !hasCurrencyRewards ? "Final_Item" : "Item");
            co_await RewardRevealWait();
        }
        // Adds in 64 bits and clamps, so a huge stock cannot overflow: 2147483640 plus 20 becomes
        // 2147483647.
        const int after = static_cast<int>(std::min<int64_t>(int64_t{current} + reward.count, INT_MAX));
        if (partsBar) partsBar->AnimateBar(total, current, after, canAfford, kPartsText);
        OwedRewardCases::GrantParts(owedId, reward.index);
        co_await RewardExit();
    }

    ClearMounts();
    SetActive(blueprintsWindow, false);
    SetActive(blueprintsReward, false);
    HidePartsBar();

    if (coinsOwed) {
        SetActive(coinsWindow, true);
        SetActive(coinsTotal, true);
        SetActive(coinsReward, true);
        if (currencyUIMount && coinsIcon) currencyUIMount->MountInstanceOfTemplate(coinsIcon.Get(), false);
        if (coinsRewardText) coinsRewardText->SetText(ToStringExtensions::ToStringLookup(result.coins));
        Play(UI_enter_screen_right_to_centre.Get());
        if (animationEvent) {
            animationEvent->particles = coinParticles;
            animationEvent->soundEffect = coins_reward_VFX;
        }
        if (containerInstanceAnimator) {
            PlayReward("RewardOn");
            CrossFadeContainer(gemsOwed ? "Item" : "Final_Item");
            co_await RewardRevealWait();
        }
        OwedRewardCases::GrantCoins(owedId);
        co_await RewardExit();
    }

    if (gemsOwed) {
        ShowRewardObjects(false, false, true);
        if (currencyUIMount && gemIcon) currencyUIMount->MountInstanceOfTemplate(gemIcon.Get(), false);
        if (gemsRewardText) gemsRewardText->SetText(ToStringExtensions::ToStringLookup(result.gems));
        Play(reward_slide_in.Get());
        if (animationEvent) {
            animationEvent->particles = gemParticles;
            animationEvent->soundEffect = coins_reward_VFX;
        }
        if (containerInstanceAnimator) {
            PlayReward("RewardOn");
            CrossFadeContainer("Final_Item");
            co_await RewardRevealWait();
        }
        OwedRewardCases::GrantGems(owedId);
        // Clears an earlier tap so that the last exit plays out unless the player taps again.
        waitForInput = true;
        co_await RewardExit();
    }

    if (MusicController* music = MusicController::GetInstance()) {
        music->AutoStartDefaultTrack(true);
        music->FadeInDefaultTrack();
    }
    PodiumMenuBackground::MuteSound(false);

    // The objective events, and nothing is owed any more.
    OwedRewardCases::Finish(owedId);

    // Dismissing may take this popup at once; only locals are read after it.
    stage = Stage::Finished;
    // Copied because result is a member and goes away with the popup, while the summary opens
    // after Dismiss.
    const RewardsCrateRewards shown = result;
    // Saved after every grant and after Finish, so the saved state has the rewards and no longer
    // the debt.
    LoadSaveManager::Save();
    Dismiss();
    CrateRewardSummaryPopup::Show(shown);
}

}  // namespace zorvik
