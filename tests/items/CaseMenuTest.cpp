/*
 * Follows reward cases from the slot buttons to the opening: button faces, timers and prices, the
 * details popup, adverts that start or speed up a case, prize previews and clip events. The
 * fixture swaps in a scripted advert service and sets the device clock, so a test decides how a
 * video ends and when a timer runs out. Cases live in the static case manager; tests put one in a
 * slot, start it, run a frame and read what the buttons or the top popup show. Clock times count
 * from the 10:00 set at the start, so the usual 120-minute timer ends at 12:00.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "content/CaseContent.h"
#include "core/runtime/LayerManager.h"
#include "core/save/Constants.h"
#include "core/time/UnbiasedTime.h"
#include "economy/AdManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/text/RichText.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "items/CaseAnimationEvents.h"
#include "items/CaseItemPopup.h"
#include "items/CaseMenu.h"
#include "items/CaseMenuItem.h"
#include "items/CaseMenuItemSimple.h"
#include "items/CrateRewardPopup.h"
#include "items/RaritySettings.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "items/WeaponUIMount.h"
#include "screens/TallyScreen.h"
#include "support/EngineTest.h"
#include "tests/economy/EconomyScene.h"
#include "ui/input/UIButton.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace content {
// Declared here by hand: the parameter types must match the definition, or the calls below will
// not link.
void AddCaseMenu(engine::GameObject& root, const engine::Vector3& at);
}  // namespace content

namespace {

using engine::DateTime;
using zorvik::CaseItemPopup;
using zorvik::CaseMenuItem;
using zorvik::RewardCase;
using zorvik::RewardCaseState;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;
using Manager = zorvik::RewardCaseManager;

// Rewarded videos ready per placement; a shown one ends at once with the result the test sets, or,
// while `playing` is set, when the test ends it.
class PlacementAds : public engine::AdService {
public:
    // A placement missing from the map counts as not ready, so a test lists just the ones it
    // needs.
    std::map<std::string, bool> ready;
    engine::AdShowResult result = engine::AdShowResult::Finished;
    bool playing = false;
    // The callback of the video in play, filled when Show is called with `playing` set. The test
    // calls it to end the video and then clears it.
    std::function<void(engine::AdShowResult)> end;
    void Initialize(const std::string&, bool) override {}
    bool IsInitialized() const override { return true; }
    // Uses find, since the map's index operator would insert the missing placement and cannot be
    // used in a const method.
    bool IsReady(const std::string& placement) const override {
        const auto found = ready.find(placement);
        return found != ready.end() && found->second;
    }
    engine::AdPlacementState PlacementState(const std::string& placement) const override {
        return IsReady(placement) ? engine::AdPlacementState::Ready : engine::AdPlacementState::NoFill;
    }
    // Stays false even while a callback is held back in `end`.
    bool IsShowing() const override { return false; }
    // Without `playing` the callback runs inside Show, before Show returns, and an empty one is
    // skipped. With it the callback is only stored, replacing an earlier one.
    void Show(const std::string&, std::function<void(engine::AdShowResult)> onResult) override {
        if (playing) end = std::move(onResult);
        else if (onResult) onResult(result);
    }
};

// The game's popup layer and reward-case manager, with the case menu of the armoury on a menu root.
class CaseMenuTest : public testing_support::EngineTest {
protected:
    // The order matters: the advert service is in place before the AdManager is made, and the
    // clock reads 10:00 before the case manager starts, so neither begins with the real service or
    // the real time.
    void SetUp() override {
        EngineTest::SetUp();
        ads = std::make_shared<PlacementAds>();
        engine::Services::SetAds(ads);
        economy_scene::MakeShopScene();
        engine::Instantiate(engine::Templates::Get("AdManager"));
        SetClock(10, 0);
        engine::Instantiate(engine::Templates::Get("RewardCaseManager"));
        RunFrame();
    }

    // Sets the time of day on one fixed date and runs a frame so that buttons and popups see it.
    // The time may also go backwards, which the unreasonable-time test uses.
    static void SetClock(int hour, int minute, int second = 0) {
        engine::DeviceClock::SetUtcNowTicks(DateTime(2026, 3, 1, hour, minute, second).Ticks());
        RunFrame();
    }

    // A case in the next slot with a 120-minute timer.
    static RewardCase* Earn() {
        // The result is used without a check, so a slot must be free. The timer fields are then
        // overwritten, so that the times in the tests do not depend on which case was earned.
        RewardCase* held = Manager::CaseEarned();
        held->timerMinutes = 120;
        held->timerSeconds = 0;
        held->canSpeedUpTimer = true;
        // The fields were changed directly, so listeners are told by hand; otherwise they could go
        // on showing the earlier timer.
        Manager::onStateChanged.Raise();
        return held;
    }

    // The armoury's case menu on a root of its own.
    static zorvik::CaseMenu* MakeMenu() {
        engine::GameObject* root = engine::GameObject::Create("Menu");
        content::AddCaseMenu(*root, {0.0f, 0.0f, 0.0f});
        // The buttons are made during this frame, and callers index caseItems straight away.
        RunFrame();
        return root->GetComponentInChildren<zorvik::CaseMenu>();
    }

    // Empty when there is no popup, when the top one is not a GenericPopup, or when it has no info
    // label. A matching text therefore also proves the kind of popup.
    static std::string TopText() {
        const zorvik::UIMenu* top = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
        const auto* popup = top ? top->GetGameObject()->GetComponent<zorvik::GenericPopup>() : nullptr;
        return popup && popup->info ? popup->info->GetText() : std::string();
    }
    // Looks at the current popup alone: null means that none is up or that another kind is on top.
    template <class T>
    static T* Top() {
        const zorvik::UIMenu* top = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
        return top ? top->GetGameObject()->GetComponent<T>() : nullptr;
    }

    // A null reference counts as off, so optional buttons can be tested like the others. An active
    // object under an inactive parent is off as well.
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveInHierarchy(); }

    std::shared_ptr<PlacementAds> ads;
};

// --- The menu and its slot buttons ---

TEST_F(CaseMenuTest, TheMenuPutsOneButtonOnEachPlaceholderAndTwoPlaceholdersGiveTwoSlots) {
    engine::GameObject* root = engine::GameObject::Create("Menu");
    // Inactive while the placeholders are edited, so the menu builds its buttons from the edited
    // set once the root is switched on.
    root->SetActive(false);
    content::AddCaseMenu(*root, {1.0f, 2.0f, 0.0f});
    auto* menu = root->GetComponentInChildren<zorvik::CaseMenu>(true);
    engine::Transform* slots = menu->caseMenuElementParent.Get();
    engine::Object::Destroy(slots->GetChild(2)->GetGameObject());
    slots->GetChild(1)->SetLocalScale({0.5f, 0.5f, 0.5f});
    // Lets the destroyed placeholder leave the hierarchy before the menu counts what is left.
    RunFrame();
    // Read before the build, because the placeholder will be gone afterwards and its button must
    // stand in the same place at the same half scale.
    const engine::Vector3 second = slots->GetChild(1)->GetPosition();
    root->SetActive(true);
    RunFrame();
    ASSERT_EQ(menu->caseItems.size(), 2u);
    EXPECT_EQ(menu->caseMenuItems.size(), 2u);
    EXPECT_EQ(slots->GetChildCount(), 2) << "the placeholders are gone";
    // The list index must equal the slot number, since the button looks up its case by that slot.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(menu->caseItems[static_cast<size_t>(i)]->caseSlot, i);
    EXPECT_EQ(menu->caseItems[1]->GetTransform()->GetPosition(), second);
    EXPECT_EQ(menu->caseItems[1]->GetTransform()->GetLocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(CaseMenuTest, EachButtonShowsTheFaceOfItsSlotAndANoSlotButtonShowsNothing) {
    zorvik::CaseMenu* menu = MakeMenu();
    CaseMenuItem* first = menu->caseItems[0];
    CaseMenuItem* second = menu->caseItems[1];
    EXPECT_TRUE(On(first->empty));
    EXPECT_FALSE(On(first->locked));

    // Goes to slot 0, the first free one, so the second button must stay empty.
    RewardCase* held = Earn();
    RunFrame();
    EXPECT_FALSE(On(first->empty));
    EXPECT_TRUE(On(first->locked));
    ASSERT_NE(first->uiMount->GetIcon(), nullptr) << "the case model is mounted";
    EXPECT_TRUE(On(second->empty));

    // Called on the case itself and with no event raised by the test, so the button has to notice
    // the change on its own.
    held->StartUnlocking();
    RunFrame();
    EXPECT_TRUE(On(first->unlocking)) << "the per-frame check follows the state";
    EXPECT_FALSE(On(first->locked));
    // One minute past the end: 10:00 plus 120 minutes is 12:00.
    SetClock(12, 1);
    EXPECT_TRUE(On(first->unlocked));

    // A button straight from the template belongs to no menu, so its slot stays -1. Refreshing and
    // tapping it must neither mount a model nor open a popup.
    engine::GameObject* loose = engine::Instantiate(engine::Templates::Get("CaseMenuItem"));
    auto* none = loose->GetComponent<CaseMenuItem>();
    none->Refresh();
    RunFrame();
    EXPECT_EQ(none->caseSlot, -1);
    EXPECT_EQ(none->uiMount->GetIcon(), nullptr);
    none->OnClick();
    EXPECT_FALSE(zorvik::UIPopupMananger::IsShowingPopup());
}

TEST_F(CaseMenuTest, TheTimerShowsSpeedAndPriceAndOneStampHidesTheMultiplierByLayer) {
    zorvik::CaseMenu* menu = MakeMenu();
    CaseMenuItem* button = menu->caseItems[0];
    Earn();
    // On a locked case this starts the timer at regular speed. The same call on a running case, as
    // further down, raises the speed by one step, from 1 to 2.
    Manager::TryStartUnlocking(0);
    RunFrame();
    // With this option on, the label would show at regular speed as well and the layer check below
    // would fail.
    ASSERT_FALSE(button->showMultiplierTextAtRegularSpeed);
    engine::GameObject* label = button->timerMultiplier->GetGameObject();
    EXPECT_EQ(label->GetLayer(), zorvik::LayerManager::disabledLayer);
    EXPECT_TRUE(label->ActiveSelf()) << "hidden by layer, still active";
    const std::string price = button->price->GetText();
    // The full 120-minute timer gives a price with 12 in it. The text is searched rather than
    // compared whole, so other characters around the number do not matter.
    EXPECT_NE(price.find("12"), std::string::npos) << price;
    // Leaves 90 of the 120 minutes, so the price has to differ from the first one.
    SetClock(10, 30);
    RunFrame();
    EXPECT_NE(button->price->GetText(), price) << "the price keeps updating";

    Manager::TryStartUnlocking(0);
    RunFrame();
    // Shown again by returning to the button's own layer.
    EXPECT_EQ(label->GetLayer(), button->GetGameObject()->GetLayer());
    EXPECT_EQ(button->timerMultiplier->GetText(), "2x <size=-0.5>Speed</size>");
}

TEST_F(CaseMenuTest, AnUnverifiedClockWithAnUnreasonableTimeShowsTheOfflineText) {
    zorvik::CaseMenu* menu = MakeMenu();
    RewardCase* held = Earn();
    held->StartUnlocking();
    // The case was started at 10:00, so at 9:00 there seem to be 180 minutes left of a 120-minute
    // timer.
    SetClock(9, 0);  // behind the stamp: more left than the whole timer
    ASSERT_FALSE(held->GetTimeLeftIsReasonable());
    RunFrames(70);
    EXPECT_NE(menu->caseItems[0]->timer->GetText().find("Connect to the internet"), std::string::npos)
        << menu->caseItems[0]->timer->GetText();
}

TEST_F(CaseMenuTest, TappingASlotEmptyLockedOrUnlockedDoesWhatItsStateAsks) {
    zorvik::CaseMenu* menu = MakeMenu();
    CaseMenuItem* button = menu->caseItems[0];
    button->OnClick();
    RunSeconds(0.5);
    EXPECT_EQ(TopText(), zorvik::LocalisationManager::GetLocalisedString("ID_EMPTY_CASE_HELP_TIP"));
    Top<zorvik::GenericPopup>()->Dismiss();
    RunSeconds(0.5);

    Earn();
    RunFrame();
    // Ignored while the tally counts.
    zorvik::TallyScreen::IsTallying = true;
    button->OnClick();
    RunFrame();
    EXPECT_FALSE(zorvik::UIPopupMananger::IsShowingPopup());
    zorvik::TallyScreen::IsTallying = false;
    button->OnClick();
    RunSeconds(0.5);
    ASSERT_NE(Top<CaseItemPopup>(), nullptr);
    Top<CaseItemPopup>()->Dismiss();
    RunSeconds(0.5);

    // Unlocked without internet: the case stays.
    zorvik::UnbiasedTime::timeServiceBaseAddress() = "http://127.0.0.1:9";
    Manager::GetCaseBySlot(0)->StartUnlocking();
    SetClock(12, 1);
    button->OnClick();
    // Time for the attempt to fail and the message to open; the case must still be in its slot
    // afterwards.
    RunSeconds(6.0);
    EXPECT_EQ(TopText(), zorvik::LocalisationManager::GetLocalisedString("ID_CASE_NO_INTERNET"));
    EXPECT_NE(Manager::GetCaseBySlot(0), nullptr);
    Top<zorvik::GenericPopup>()->Dismiss();
    RunSeconds(0.5);

    // With the connection (offline mode after a load): opened, without the details popup.
    zorvik::UnbiasedTime::OnLoad();
    button->OnClick();
    RunFrame();
    EXPECT_EQ(Manager::GetCaseBySlot(0), nullptr);
    EXPECT_NE(Top<zorvik::CrateRewardPopup>(), nullptr);
    EXPECT_TRUE(On(button->empty));
}

// --- The details popup ---

TEST_F(CaseMenuTest, ALockedCaseOffersUnlockAndOpenNowOrWhileAnotherUnlocksTheAdvertStart) {
    Earn();
    CaseItemPopup* popup = CaseItemPopup::ShowCase(0);
    ASSERT_NE(popup, nullptr);
    RunFrame();
    EXPECT_TRUE(On(popup->unlockButton));
    EXPECT_TRUE(On(popup->openNowButton));
    // The price of the full 120 minutes, as on the slot button, since the timer has not started.
    EXPECT_NE(popup->openNowButtonText->GetText().find("12"), std::string::npos);
    EXPECT_FALSE(On(popup->startUnlockAdWatchButton));
    EXPECT_FALSE(On(popup->startUnlockAdWatchButtonNoAd));
    EXPECT_FALSE(On(popup->openButton));
    EXPECT_EQ(popup->coinsCount->GetText(), "50 - 100");
    EXPECT_EQ(popup->caseItem->GetGameObject()->GetComponent<zorvik::UIButton>(), nullptr)
        << "the popup's slot button does not open another popup";
    EXPECT_FALSE(Logged("has no mesh filter")) << "the bubble draws";
    popup->Dismiss();
    RunSeconds(0.5);

    // The first case still holds slot 0, so this one lands in slot 1. With slot 0 running, it can
    // be started beside it through an advert.
    Earn();
    Manager::TryStartUnlocking(0);
    // The two advert buttons exclude each other: with a video ready the working one shows, without
    // one its no-advert twin does, and the popup keeps a timer to ask again.
    for (const bool video : {true, false}) {
        ads->ready["multipleCaseUnlock"] = video;
        popup = CaseItemPopup::ShowCase(1);
        RunFrame();
        EXPECT_FALSE(On(popup->unlockButton)) << video;
        EXPECT_EQ(On(popup->startUnlockAdWatchButton), video);
        EXPECT_EQ(On(popup->startUnlockAdWatchButtonNoAd), !video);
        if (!video) {
            EXPECT_GT(popup->recheckAdTimer, 0.0f) << "the recheck runs";
        }
        // Closed in each round, so the next ShowCase fills the popup from the new advert state.
        popup->Dismiss();
        RunSeconds(0.5);
    }
}

TEST_F(CaseMenuTest, ASpeedUpAdvertRefillsThePopupAndTheTimerFallsFaster) {
    RewardCase* held = Earn();
    Manager::TryStartUnlocking(0);
    // The second call raises the speed to 2, which is why the popup offers X3.
    Manager::TryStartUnlocking(0);
    ads->ready["fasterCaseUnlock"] = true;
    CaseItemPopup* popup = CaseItemPopup::ShowCase(0);
    RunFrame();
    ASSERT_TRUE(On(popup->fasterUnlockAdWatchButton));
    EXPECT_EQ(popup->fasterUnlockAdWatchButtonText->GetText(), "X3") << "the speed the advert gives";

    // Closed early: nothing.
    ads->result = engine::AdShowResult::Skipped;
    popup->TryFasterUnlockAd();
    RunFrames(3);
    EXPECT_EQ(held->TimerSpeed(), 2);

    ads->result = engine::AdShowResult::Finished;
    const double before = held->GetTimeLeft().TotalSeconds();
    popup->TryFasterUnlockAd();
    RunFrames(3);
    EXPECT_EQ(held->TimerSpeed(), 3);
    // A new speed must apply from now on. If it were applied to time already passed, the time left
    // would change at the moment of the switch.
    EXPECT_NEAR(held->GetTimeLeft().TotalSeconds(), before, 2.0) << "the time left does not jump";
    EXPECT_TRUE(popup->caseItem->multiplierAnimator->GetCurrentAnimatorStateInfo(0).IsName("MultiplierEarned"));
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(popup->multiplierEarnedSound.Get()), 1);
    SetClock(10, 10);
    // Ten minutes at speed 3 take 3 * 600 = 1800 seconds off, so about 7200 seconds become about
    // 5400. The tolerance allows for the time that the frames themselves take.
    EXPECT_NEAR(held->GetTimeLeft().TotalSeconds(), before - 3 * 600.0, 5.0);
}

// The popup goes while its video plays (a scene change): the video watched still starts the case in
// the slot it showed, or speeds it up.
TEST_F(CaseMenuTest, AVideoWatchedPaysItsCaseAfterThePopupWent) {
    RewardCase* first = Earn();
    RewardCase* second = Earn();
    // Slot 0 runs at speed 1 and slot 1 stays locked, so one video has a case to speed up and the
    // other has one to start.
    Manager::TryStartUnlocking(0);
    ads->ready["multipleCaseUnlock"] = ads->ready["fasterCaseUnlock"] = true;
    ads->playing = true;
    // Pairs a slot with the popup method that starts its video, so both kinds go through the same
    // steps.
    const struct {
        int slot;
        void (CaseItemPopup::*watch)();
    } videos[] = {{0, &CaseItemPopup::TryFasterUnlockAd}, {1, &CaseItemPopup::TryStartUnlockAd}};
    for (const auto& video : videos) {
        CaseItemPopup* popup = CaseItemPopup::ShowCase(video.slot);
        RunFrame();
        (popup->*video.watch)();
        // Destroyed after the video began and before it ends, so the result handler cannot rely on
        // the popup. The pointer must not be used after this line.
        engine::Object::Destroy(popup->GetGameObject());
        RunFrames(2);
        ASSERT_TRUE(ads->end);
        ads->end(engine::AdShowResult::Finished);
        // Cleared so that the assertion in the next round cannot pass on the callback of this one.
        ads->end = nullptr;
        RunFrames(3);
    }
    // Speed 1 from the start plus one step from the video.
    EXPECT_EQ(first->TimerSpeed(), 2) << "sped up";
    EXPECT_TRUE(second->IsUnlocking()) << "started beside the other";
}

TEST_F(CaseMenuTest, WhenTheTimerRunsOutOpenReplacesOpenNowAndOpensWithoutGems) {
    Earn();
    Manager::TryStartUnlocking(0);
    CaseItemPopup* popup = CaseItemPopup::ShowCase(0);
    // Tells whether the popup was destroyed; the raw pointer may dangle after the opening.
    const engine::Ref<CaseItemPopup> held = popup;
    RunFrame();
    EXPECT_TRUE(On(popup->openNowButton));
    // The popup is not shown again here: the frame run by SetClock must be enough for it to swap
    // its buttons.
    SetClock(12, 1);
    EXPECT_FALSE(On(popup->openNowButton));
    EXPECT_TRUE(On(popup->openButton));
    // Read just before the opening, so an equal total afterwards shows that nothing was charged.
    const int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    popup->OpenWhenTimerZero();
    RunFrame();
    EXPECT_EQ(Manager::GetCaseBySlot(0), nullptr);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), gems);
    EXPECT_FALSE(held) << "closed under the opening";
    EXPECT_NE(Top<zorvik::CrateRewardPopup>(), nullptr);
}

TEST_F(CaseMenuTest, ASlotEmptiedUnderTheOpenPopupAndMissingOptionalButtonsShowNothing) {
    Earn();
    Earn();
    Manager::TryStartUnlocking(0);
    CaseItemPopup* popup = CaseItemPopup::ShowCase(1);
    // No video is ready and slot 0 is running, so for slot 1 the popup would want to show this
    // no-advert button. With both such references cleared, it has to cope with null.
    popup->startUnlockAdWatchButtonNoAd = nullptr;
    popup->fasterUnlockAdWatchButtonNoAd = nullptr;
    popup->SetButtonStates();
    RunFrame();
    EXPECT_FALSE(On(popup->startUnlockAdWatchButton));
    // Empties the slot behind the open popup. The three calls that follow must then find no case
    // and do nothing, and the popup stays open.
    Manager::ClearCases();
    RunFrames(3);
    popup->SetButtonStates();
    popup->TryOpenNow();
    popup->OpenWhenTimerZero();
    RunFrame();
    EXPECT_FALSE(On(popup->openNowButton));
    EXPECT_FALSE(On(popup->openButton));
    EXPECT_FALSE(popup->Dismissed());
}

// --- Prize previews and clip events ---

TEST_F(CaseMenuTest, APreviewHidesWithoutACaseAndGreyAndColourPreviewsOfOneKindDiffer) {
    engine::GameObject* pair[2];
    zorvik::CaseMenuItemSimple* previews[2];
    for (int i = 0; i < 2; ++i) {
        pair[i] = engine::GameObject::Create("Preview" + std::to_string(i));
        previews[i] = pair[i]->AddComponent<zorvik::CaseMenuItemSimple>();
        previews[i]->uiMount = content::CaseIconMount(*pair[i], "Mount", {}, {1.0f, 1.0f, 1.0f});
        previews[i]->caseTier = engine::GameObject::Create("Caption")->AddComponent<engine::RichText>();
    }
    RunFrame();
    EXPECT_FALSE(pair[0]->ActiveSelf()) << "no case hides the display";
    RewardCase* kind = Manager::GetCaseByRarity(zorvik::CaseRarity::Heroic);
    // Both previews show the same kind, so they need separate materials: with a shared one, the
    // later scalar of 0 would overwrite the 1 set on the first preview.
    previews[0]->SetCase(kind, true);
    previews[1]->SetCase(kind, false);
    previews[0]->SetGreyScalar(1.0f);
    previews[1]->SetGreyScalar(0.0f);
    RunFrame();
    EXPECT_TRUE(pair[0]->ActiveSelf());
    const auto grey = [](engine::GameObject* go) {
        for (auto* renderer : go->GetComponentsInChildren<engine::MeshRenderer>())
            if (renderer->GetSharedMaterial() && renderer->GetSharedMaterial()->HasProperty("_GreyScalar"))
                return renderer->GetSharedMaterial()->GetFloat("_GreyScalar");
        // Outside the 0 to 1 used here, so a model without the property fails both checks.
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(grey(pair[0]), 1.0f);
    EXPECT_FLOAT_EQ(grey(pair[1]), 0.0f);

    previews[1]->FlashOpenText(true);
    RunFrame();
    EXPECT_EQ(previews[1]->caseTier->GetText(), "Open") << "the open caption first";
    // Long enough for the flash to move on from "Open" to the case's own caption.
    RunSeconds(1.6);
    EXPECT_EQ(previews[1]->caseTier->GetText(), previews[1]->caseTierText);
}

TEST_F(CaseMenuTest, TheCaseModelsClipEventsBurstFromTheFirstBurstAndPlayTheExplosion) {
    RewardCase* kind = Manager::GetCaseByRarity(zorvik::CaseRarity::Heroic);
    engine::GameObject* model = engine::Instantiate(kind->GetGameObject());
    // The component search below is made without the flag for inactive objects, so the copy has to
    // be active for its events to be found.
    model->SetActive(true);
    auto* events = model->GetComponentInChildren<zorvik::CaseAnimationEvents>();
    ASSERT_NE(events, nullptr);
    events->Open();
    const engine::ParticleBurst burst = events->open->emission.GetBurst(0);
    // The number of particles lies in a half-open range: the minimum can occur, the maximum
    // cannot.
    EXPECT_GE(events->open->ParticleCount(), burst.minCount);
    EXPECT_LT(events->open->ParticleCount(), burst.maxCount);
    events->Death();
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(events->unlock_crate_explode.Get()), 1);

    // Both effects are optional. The calls below have no expectations after them: getting through
    // without a crash is the check.
    events->open = nullptr;
    events->death2 = nullptr;
    events->Open();
    events->Death();
}

}  // namespace
