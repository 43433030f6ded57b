// Popups of the booted game covered by others and brought back: a case opening and its summary go on
// where they were and finish, granting each share once; and while any popup is up, a tap on the
// armoury beneath it reaches nothing.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/time/UnbiasedTime.h"
#include "economy/AdManager.h"
#include "economy/StoreMenu.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/Services.h"
#include "items/CaseMenu.h"
#include "items/CaseMenuItem.h"
#include "items/CrateRewardPopup.h"
#include "items/CrateRewardSummaryPopup.h"
#include "items/InventoryItem.h"
#include "items/LoadoutManager.h"
#include "items/OwedRewardCases.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/input/UIElement.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using testing_support::TopPopup;

using namespace zorvik;

// The store's free-energy video.
constexpr const char* kVideo = "energyAdView";

// No fill, or the usual fill delay again, for the network's placements a request may map to.
void VideosFill(bool fill) {
    auto& ads = dynamic_cast<engine::LocalAdService&>(engine::Services::Ads());
    for (const char* placement : {kVideo, "rewardedVideo", CrateRewardSummaryPopup::AdPlacement.c_str()})
        ads.SetReady(placement, fill ? std::nullopt : std::optional<bool>(false));
}

// Coins, gems and parts held.
struct Held {
    int coins = 0;
    int gems = 0;
    int parts = 0;
    bool operator==(const Held&) const = default;
};

Held Now() {
    Held held;
    held.coins = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    held.gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    for (const InventoryItem* item : LoadoutManager::items) held.parts += item->TotalItemParts();
    return held;
}

std::ostream& operator<<(std::ostream& out, const Held& h) {
    return out << h.coins << " coins, " << h.gems << " gems, " << h.parts << " parts";
}

// What the record still owes, added to what is held.
Held WithOwed(const Held& held, const OwedRewardCase& record) {
    Held total = held;
    if (!record.coinsGranted) total.coins += record.coins;
    if (!record.gemsGranted) total.gems += record.gems;
    for (const OwedParts& parts : record.parts)
        if (!parts.granted) total.parts += parts.count;
    return total;
}

bool ArmourySettled() {
    return testing_support::TopMenuName() == Constants::Menus::ArmouryMenu &&
           !UIMenuManager::GetInstance()->Transitioning() && !UIPopupMananger::IsShowingPopup();
}

class BootCoveredPopupsTest : public testing_support::EngineTest {
protected:
    // Through the tutorial to the main menu, then the armoury.
    static bool BootToTheArmoury() {
        engine::SceneManager::LoadScene(0);
        if (!testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200)) return false;
        if (!testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames)) return false;
        UIFlowController::ShowArmoury(UIMenuManager::TransitionType::Forward, nullptr, false, false);
        if (!testing_support::RunUntilMenu(Constants::Menus::ArmouryMenu, 1500)) return false;
        RunSeconds(1.0);
        return ArmourySettled();
    }

    // An epic case in a slot, its timer run out: coins, gems and parts in every opening.
    static int ReadyCase() {
        RewardCase* held = RewardCaseManager::CaseEarned(RewardCaseManager::GetCaseByRarity(CaseRarity::Epic));
        if (!held) return -1;
        held->StartUnlocking();
        held->timeStamps = {UnbiasedTime::UtcNow().AddDays(-1.0)};
        RunFrames(2);
        return RewardCaseManager::GetCaseSlot(held);
    }

    static void TapOn(const engine::GameObject* target) {
        ASSERT_NE(target, nullptr);
        const engine::Collider* box = target->GetComponent<engine::Collider>();
        const engine::Vector3 at = box ? box->BoundsCenter() : target->GetTransform()->GetPosition();
        const engine::Vector3 p = UIMenuManager::UICamera()->WorldToScreenPoint(at);
        Tap({p.x, p.y});
    }

    // The armoury's button of a case slot.
    static const engine::GameObject* SlotButton(int slot) {
        const UIMenu* armoury = UIMenuManager::GetInstance()->GetMenu(Constants::Menus::ArmouryMenu);
        const CaseMenu* menu = armoury ? armoury->GetGameObject()->GetComponentInChildren<CaseMenu>() : nullptr;
        if (!menu) return nullptr;
        for (const auto& item : menu->caseItems)
            if (item && item->caseSlot == slot) return item->GetGameObject();
        return nullptr;
    }

    // Taps the centre button of the message popup on top once it is there.
    static bool AnswerTheMessage(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            GenericPopup* message = TopPopup<GenericPopup>();
            if (message && message->centerButton && message->centerButton->GetGameObject()->ActiveInHierarchy() &&
                !UIPopupMananger::SelfTransitioning()) {
                TapOn(message->centerButton->GetGameObject());
                return true;
            }
            RunFrame();
        }
        return false;
    }

    // Runs until the summary is up and its close button shows, then closes it with a tap.
    static bool CloseTheSummary(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            CrateRewardSummaryPopup* summary = TopPopup<CrateRewardSummaryPopup>();
            const engine::Transform* close = summary ? summary->GetTransform()->Find("Content/Buttons/CloseButton") : nullptr;
            if (close && close->GetGameObject()->ActiveInHierarchy() && !UIPopupMananger::SelfTransitioning()) {
                // The summary is gone once its Off transition ends; a handle reads as none then.
                const engine::Ref<CrateRewardSummaryPopup> held = summary;
                TapOn(close->GetGameObject());
                RunFrames(30);
                return !held || held->Dismissed();
            }
            RunFrame();
        }
        return false;
    }
};

// The opening's moments at which a cover arrives.
struct Moment {
    const char* name;
    std::function<bool(const CrateRewardPopup&, const OwedRewardCase&)> reached;
};

// What covers it, and the player's answer that takes the cover away.
struct Cover {
    const char* name;
    std::function<void()> push;
    std::function<bool()> answer;
};

// A case opened in the armoury and covered at each moment by each popup: brought back, the opening
// finishes (granted, closed, summary) and what is held is what was held plus the roll, once.
TEST_F(BootCoveredPopupsTest, ACaseOpeningCoveredAtAnyMomentFinishesAndGrantsItsRollOnce) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    ASSERT_TRUE(BootToTheArmoury());
    using Stage = CrateRewardPopup::Stage;
    const Moment moments[] = {
        {"flying in", [](const CrateRewardPopup& p, const OwedRewardCase&) { return p.OpeningStage() == Stage::Blending; }},
        {"bursting open", [](const CrateRewardPopup& p, const OwedRewardCase&) { return p.OpeningStage() == Stage::Opening; }},
        {"revealing the first blueprint",
         [](const CrateRewardPopup& p, const OwedRewardCase& r) {
             return p.OpeningStage() == Stage::Revealing && !r.parts.empty() && !r.parts.front().granted;
         }},
        {"after the first blueprint's grant",
         [](const CrateRewardPopup&, const OwedRewardCase& r) { return !r.parts.empty() && r.parts.front().granted; }},
        {"after the coins' grant", [](const CrateRewardPopup&, const OwedRewardCase& r) { return r.coinsGranted; }},
    };
    const Cover covers[] = {
        // The video plays and closes by itself; its loading popup covered the opening meanwhile.
        {"a rewarded video", [] { AdManager::ShowRewardedVideo(kVideo, nullptr, nullptr, nullptr); },
         [] {
             for (int i = 0; i < 900 && AdManager::ShowingAd(); ++i) RunFrame();
             return !AdManager::ShowingAd();
         }},
        // No video comes: after its wait the request's try-again popup comes over the opening.
        {"the video's try-again popup",
         [] {
             VideosFill(false);
             AdManager::ShowRewardedVideo(kVideo, nullptr, nullptr, nullptr);
         },
         [] {
             const bool answered = AnswerTheMessage(900);
             VideosFill(true);
             return answered;
         }},
        {"a message",
         [] {
             GenericPopup::GetInstance(UIMenuManager::StackOptions::Push)
                 ->ShowPopupAndTranslate("ID_CASE_NO_INTERNET", "", nullptr, "ID_OK", nullptr, false);
         },
         [] { return AnswerTheMessage(300); }},
    };
    for (const Cover& cover : covers) {
        for (const Moment& moment : moments) {
            SCOPED_TRACE(std::string(cover.name) + " while " + moment.name);
            const int slot = ReadyCase();
            ASSERT_GE(slot, 0);
            const Held before = Now();
            TapOn(SlotButton(slot));
            engine::Ref<CrateRewardPopup> popup;
            for (int i = 0; i < 120 && !popup; ++i) {
                popup = TopPopup<CrateRewardPopup>();
                if (!popup) RunFrame();
            }
            ASSERT_TRUE(popup) << "the tap opens the case";
            ASSERT_EQ(OwedRewardCases::All().size(), 1u);
            const int id = OwedRewardCases::All().front().id;
            const Held expected = WithOwed(before, OwedRewardCases::All().front());

            bool reached = false;
            for (int i = 0; i < 1200 && !reached; ++i) {
                const OwedRewardCase* record = OwedRewardCases::Find(id);
                ASSERT_NE(record, nullptr) << "the opening ended before the moment came";
                reached = moment.reached(*popup, *record);
                if (!reached) RunFrame();
            }
            ASSERT_TRUE(reached);
            const Held cut = Now();
            cover.push();
            RunSeconds(1.0);
            EXPECT_FALSE(popup->IsActiveAndEnabled()) << "covered";
            EXPECT_EQ(Now(), cut) << "nothing is granted under the cover";
            ASSERT_TRUE(cover.answer());

            EXPECT_TRUE(CloseTheSummary(3000)) << "the opening finishes and its summary closes";
            EXPECT_EQ(OwedRewardCases::Find(id), nullptr);
            EXPECT_EQ(Now(), expected);
            for (int i = 0; i < 300 && !ArmourySettled(); ++i) RunFrame();
            EXPECT_TRUE(ArmourySettled()) << testing_support::TopMenuName();
            EXPECT_EQ(RewardCaseManager::GetCaseBySlot(slot), nullptr);
        }
    }
    // And saved so: a later run holds the same.
    LoadSaveManager::SaveToDisk();
    EXPECT_TRUE(OwedRewardCases::All().empty());
}

// A popup up over the armoury takes the tap on a ready case beneath it: the loading popup of the
// store's free-energy video still on its way, the store itself (its list lets a touch on to what
// lies behind it) and a message. Once the popup is gone the same tap opens the case.
TEST_F(BootCoveredPopupsTest, APopupUpOverTheArmouryTakesTheTapsMeantForItsCases) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    ASSERT_TRUE(BootToTheArmoury());
    const int slot = ReadyCase();
    ASSERT_GE(slot, 0);
    const Cover popups[] = {
        // The store's free energy asked for while no video comes: its loading popup waits.
        {"a video's loading popup",
         [] {
             VideosFill(false);
             StoreMenu::ShowStore();
             RunSeconds(0.5);
             StoreMenu* store = TopPopup<StoreMenu>();
             ASSERT_NE(store, nullptr);
             const engine::Transform* energy = store->GetTransform()->Find("Header/FreeEnergyButton");
             ASSERT_NE(energy, nullptr);
             TapOn(energy->GetGameObject());
             RunFrames(2);
             ASSERT_TRUE(AdManager::ShowingAd()) << "the video is on its way";
         },
         [] {
             const bool answered = AnswerTheMessage(900);
             VideosFill(true);
             for (int i = 0; i < 60 && !TopPopup<StoreMenu>(); ++i) RunFrame();
             if (StoreMenu* store = TopPopup<StoreMenu>()) store->Dismiss();
             return answered;
         }},
        {"the store", [] { StoreMenu::ShowStore(); },
         [] {
             if (StoreMenu* store = TopPopup<StoreMenu>()) store->Dismiss();
             return true;
         }},
        {"a message",
         [] {
             GenericPopup::GetInstance(UIMenuManager::StackOptions::Push)
                 ->ShowPopupAndTranslate("ID_CASE_NO_INTERNET", "", nullptr, "ID_OK", nullptr, false);
         },
         [] { return AnswerTheMessage(300); }},
    };
    for (const Cover& popup : popups) {
        SCOPED_TRACE(popup.name);
        popup.push();
        RunSeconds(0.5);
        ASSERT_TRUE(UIPopupMananger::IsShowingPopup());
        TapOn(SlotButton(slot));
        RunSeconds(0.5);
        EXPECT_EQ(TopPopup<CrateRewardPopup>(), nullptr);
        EXPECT_TRUE(OwedRewardCases::All().empty()) << "nothing opened";
        EXPECT_NE(RewardCaseManager::GetCaseBySlot(slot), nullptr);
        ASSERT_TRUE(popup.answer());
        for (int i = 0; i < 300 && !ArmourySettled(); ++i) RunFrame();
        ASSERT_TRUE(ArmourySettled()) << testing_support::TopMenuName();
    }
    TapOn(SlotButton(slot));
    RunSeconds(0.5);
    EXPECT_NE(TopPopup<CrateRewardPopup>(), nullptr) << "the way to the case is open again";
    EXPECT_TRUE(CloseTheSummary(3000));
    EXPECT_EQ(RewardCaseManager::GetCaseBySlot(slot), nullptr);
}

// The summary covered while its slots pop up, or by its own bonus video, shows its close button
// again once it is back on top, whether the video came or not; a bonus watched is held once.
TEST_F(BootCoveredPopupsTest, ACoveredSummaryComesBackWithItsWayOut) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    ASSERT_TRUE(BootToTheArmoury());
    CrateRewardSummaryPopup::bonusChance = 1.0f;
    using Stage = CrateRewardSummaryPopup::Stage;
    struct Case {
        const char* name;
        Stage coverAt;
        Cover cover;
        bool bonus;
    };
    // The offer shows below the slots while they pop up, and in its own slot once they are all up.
    const auto tapTheBonus = [] {
        CrateRewardSummaryPopup* summary = TopPopup<CrateRewardSummaryPopup>();
        ASSERT_NE(summary, nullptr);
        ASSERT_TRUE(summary->offerBonus);
        const bool late = summary->bonusBlueprintButton->ActiveInHierarchy();
        TapOn(late ? summary->bonusBlueprintButton.Get() : summary->bonusBlueprintButton2.Get());
    };
    const auto watch = [] {
        for (int i = 0; i < 900 && AdManager::ShowingAd(); ++i) RunFrame();
        return !AdManager::ShowingAd();
    };
    const Case cases[] = {
        {"a message while the slots pop up", Stage::AnimatingOn,
         {"", [] {
              GenericPopup::GetInstance(UIMenuManager::StackOptions::Push)
                  ->ShowPopupAndTranslate("ID_CASE_NO_INTERNET", "", nullptr, "ID_OK", nullptr, false);
          },
          [] { return AnswerTheMessage(300); }},
         false},
        {"its bonus video, which does not come", Stage::Shown,
         {"",
          [&] {
              VideosFill(false);
              tapTheBonus();
          },
          [] {
              const bool answered = AnswerTheMessage(900);
              VideosFill(true);
              return answered;
          }},
         false},
        {"its bonus video, watched", Stage::Shown, {"", [&] { tapTheBonus(); }, watch}, true},
        // Its offer asked for while the slots pop up: they all come, then the bonus, and the offer
        // is gone meanwhile.
        {"its bonus video while the slots pop up, watched", Stage::AnimatingOn,
         {"", [&] { tapTheBonus(); },
          [&] {
              const bool watched = watch();
              RunFrames(2);
              CrateRewardSummaryPopup* summary = TopPopup<CrateRewardSummaryPopup>();
              EXPECT_TRUE(summary && !summary->bonusBlueprintButton2->ActiveInHierarchy());
              tapTheBonus();
              return watched && !AdManager::ShowingAd();
          }},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int slot = ReadyCase();
        ASSERT_GE(slot, 0);
        TapOn(SlotButton(slot));
        engine::Ref<CrateRewardSummaryPopup> summary;
        // On top and still, at the stage.
        const auto reached = [&] {
            return summary && summary->SummaryStage() == c.coverAt && !UIPopupMananger::SelfTransitioning();
        };
        for (int i = 0; i < 3000 && !reached(); ++i) {
            if (CrateRewardPopup* opening = TopPopup<CrateRewardPopup>()) opening->OnPressed();
            RunFrame();
            if (!summary) summary = TopPopup<CrateRewardSummaryPopup>();
        }
        ASSERT_TRUE(reached());
        const Held shown = Now();
        c.cover.push();
        RunSeconds(1.0);
        EXPECT_FALSE(summary->IsActiveAndEnabled()) << "covered";
        ASSERT_TRUE(c.cover.answer());
        RunSeconds(1.0);
        const Held after = Now();
        if (c.bonus)
            EXPECT_TRUE(after.gems > shown.gems || after.parts > shown.parts) << after << " against " << shown;
        else
            EXPECT_EQ(after, shown);
        EXPECT_TRUE(CloseTheSummary(600)) << "its close button is back";
        EXPECT_EQ(Now(), after) << "the bonus is given once";
        for (int i = 0; i < 300 && !ArmourySettled(); ++i) RunFrame();
        EXPECT_TRUE(ArmourySettled()) << testing_support::TopMenuName();
    }
}

}  // namespace
