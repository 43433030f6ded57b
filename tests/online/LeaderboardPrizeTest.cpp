// The survival prizes: the tier texts, the prize popup that opens the case, and the consolation coins.
#include <string>
#include <vector>

#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "economy/InAppPurchase.h"
#include "economy/VirtualCurrencyManager.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/CrateRewardPopup.h"
#include "items/RaritySettings.h"
#include "items/RewardCase.h"
#include "items/RewardContainer.h"
#include "items/WeaponUIMount.h"
#include "online/LeaderboardConsolationPopup.h"
#include "online/LeaderboardPrize.h"
#include "online/LeaderboardPrizeOffer.h"
#include "online/LeaderboardPrizePopup.h"
#include "support/EngineTest.h"
#include "tests/economy/EconomyScene.h"
#include "tests/ui/UiScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::Constants;
using zorvik::LeaderboardPrizeOffer;
using zorvik::LeaderboardPrizePopup;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;
using Source = VirtualCurrencyManager::VirutalCurrencySourceType;

// Builds the scene the prize popups need: currency managers, object pools, a main menu layer with
// the camera, a popup layer and a coin counter. It also records each currency payout, so a test
// can check how many there were and where they came from, not just the total.
class LeaderboardPrizeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        ui_scene::MakeFrameServices();
        economy_scene::MakeCurrencyManagers();
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::Camera* camera = ui_scene::MakeCamera();
        ui_scene::MakeManager("Menus", [camera](engine::GameObject&, zorvik::UIMenuManager& m) { m.mainUICamera = camera; });
        ui_scene::MakeManager("PopupLayer", [](engine::GameObject& go, zorvik::UIMenuManager& m) {
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            // The popup layer opens popups from this list, so it holds the two prize popups and
            // also the crate popups that follow when a case is opened.
            for (const char* name : {Constants::Popups::LeaderboardPrizePopup, Constants::Popups::LeaderboardConsolationPopup,
                                     Constants::Popups::CrateRewardPopup, Constants::Popups::CrateRewardSummaryPopup})
                m.menusTemplates.emplace_back(engine::Templates::Get(name));
            go.AddComponent<zorvik::UIPopupMananger>();
        });
        engine::GameObject* counter = engine::GameObject::Create("CoinCounter");
        // Inactive while it is filled in, so that the target is already set when the object
        // becomes active.
        counter->SetActive(false);
        counter->AddComponent<zorvik::CoinTweenTarget>()->target = zorvik::CoinTweenTarget::TweenTarget::ArmouryCoins;
        counter->SetActive(true);
        // Keeps one record per payout. Two payouts of 50 and one of 100 give the same total but
        // not the same list.
        VirtualCurrencyManager::onVirtualCurrencySource.Add(nullptr, [this](StatID id, int value, Source source) {
            sourced.push_back({id, value, source});
        });
        RunFrame();
    }

    // A case whose container guarantees the Epic tier and holds 100 coins.
    static zorvik::RewardCase* EpicCase() {
        engine::GameObject* go = engine::GameObject::Create("EpicCase");
        auto* rewards = go->AddComponent<zorvik::RewardContainer>();
        rewards->atLeastOneOfTeir = zorvik::ItemRarity::Epic;
        // Equal bounds leave the roll no choice, so the tests can expect exactly 100 coins.
        rewards->coins.SetMinMax(100.0f, 100.0f);
        auto* prize = go->AddComponent<zorvik::RewardCase>();
        prize->rewards = rewards;
        return prize;
    }

    // The scene's prize offer: a free product and the tier looks.
    static LeaderboardPrizeOffer* PrizeOffer() {
        engine::GameObject* go = engine::GameObject::Create("SurvivalLeaderboardPrize");
        // Kept inactive until the product, the offer and the tier looks are joined up; activating
        // it earlier would expose an offer with empty fields.
        go->SetActive(false);
        auto* product = go->AddComponent<zorvik::InAppPurchase>();
        // The tests also read the purchase count from the counter of this name, so the two strings
        // have to stay the same.
        product->id = "SurvivalLeaderboardPrize";
        product->currencyType = zorvik::CurrencyType::Custom;
        auto* offer = go->AddComponent<LeaderboardPrizeOffer>();
        // Lets the same offer serve again: it is still in the scene after its prize was collected.
        offer->canRepeat = true;
        offer->inAppPurchase = product;
        auto* looks = engine::GameObject::Create("Looks")->AddComponent<zorvik::RaritySettings>();
        for (int tier = 0; tier < 4; ++tier) {
            auto* look = engine::GameObject::Create("Look")->AddComponent<zorvik::RarityGraphicDefinition>();
            // The red part encodes the tier (0, 0.1, 0.2, 0.3), so the colour of a text tells
            // which look was picked. The looks are found by their place in the list, which makes
            // the order of adding matter.
            look->textGradient = engine::CornerGradient(engine::Color(0.1f * static_cast<float>(tier), 0.5f, 0.5f, 1.0f));
            looks->graphicDefinitions.emplace_back(look);
        }
        offer->raritySettings = looks;
        go->SetActive(true);
        return offer;
    }

    // Returns null both without a popup layer and without an open popup; TopPopupName turns either
    // into an empty string.
    static zorvik::UIMenu* TopPopup() {
        const zorvik::UIMenuManager* layer = zorvik::UIPopupMananger::GetInstance();
        return layer ? layer->GetCurrentMenu() : nullptr;
    }

    static std::string TopPopupName() {
        const zorvik::UIMenu* top = TopPopup();
        return top ? top->GetGameObject()->GetName() : std::string();
    }

    // Finds the copy held by a popup as well as the scene's own offer, which is how the tests
    // notice a copy left behind.
    static std::vector<LeaderboardPrizeOffer*> Offers() {
        return engine::GameObject::FindObjectsOfType<LeaderboardPrizeOffer>();
    }

    struct Sourced {
        StatID id;
        int value;
        Source source;
    };
    std::vector<Sourced> sourced;
};

TEST_F(LeaderboardPrizeTest, TierTextsInsertTheNextPlaceWithGroupSeparators) {
    struct Case {
        int position;
        int score;
        bool valid;
        const char* name;
        const char* target;
        const char* title;
    };
    // Positions count from zero and the texts show the next number: 2 reads "TOP 3" and 999 reads
    // "TOP 1,000". Position 0 has a wording of its own, and a score that isn't valid shows as
    // dashes.
    const Case cases[] = {
        {2, 12345, true, "TOP 3", "12,345", "Top 3 Prize"},
        {0, 500, true, "FIRST PLACE!", "500", "1<sup>st</sup> Place Prize"},
        {999, 0, false, "TOP 1,000", "-----", "Top 1,000 Prize"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        zorvik::LeaderboardPrize prize(zorvik::CaseRarity::Epic, c.position);
        prize.requiredScore = c.score;
        prize.requiredScoreValid = c.valid;
        EXPECT_EQ(prize.GetLocalisedSurvivalMenuName(), c.name);
        EXPECT_EQ(prize.GetTargetScoreString(), c.target);
        EXPECT_EQ(prize.GetLocalisedLeaderboardTitle(), c.title);
    }
    // The leading space and the line break are part of the expected text.
    EXPECT_EQ(zorvik::LeaderboardPrize(zorvik::CaseRarity::Common, 2).GetLocalisedLeaderboardDescription(),
              " Finish in the top 3 to\nearn this amazing prize!");
}

TEST_F(LeaderboardPrizeTest, CollectingCountsTheProductEndsTheOfferAndOpensTheCaseOnce) {
    LeaderboardPrizeOffer* offer = PrizeOffer();
    zorvik::RewardCase* prize = EpicCase();
    // Position 0 is shown as first place, while the round is shown as given, 12.
    offer->Initialise(0, 12, prize);
    int dismissed = 0;
    offer->ShowOffer([&dismissed] { ++dismissed; }, "SurvivalLeaderboard");
    RunFrame();
    ASSERT_EQ(TopPopupName(), Constants::Popups::LeaderboardPrizePopup);
    auto* popup = TopPopup()->GetGameObject()->GetComponent<LeaderboardPrizePopup>();
    LeaderboardPrizeOffer* copy = popup->currentOffer.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, offer) << "the popup shows a copy";
    // The copy carries the original's name with nothing added to it.
    EXPECT_EQ(copy->GetGameObject()->GetName(), offer->GetGameObject()->GetName());
    EXPECT_EQ(popup->positionText->GetText(), "<color=white>You came</color> <size=+1.5>" + zorvik::LocalisationManager::GetPlaceString(1) + "</size>");
    EXPECT_EQ(popup->modeRound->GetText(),
              "<color=white>in</color> <size=+1.1>Survival</size> <color=white>round</color> <size=+1.1>12</size>");
    EXPECT_EQ(popup->prizeText->GetText(), prize->GetLocalisedName());
    // Epic is the look at index 2, and 0.1 * 2 gives the red value 0.2.
    EXPECT_EQ(popup->prizeText->colorGradient.topLeft, engine::Color(0.2f, 0.5f, 0.5f, 1.0f)) << "the Epic look";
    EXPECT_NE(popup->mount->GetIcon(), nullptr) << "the case model shows";

    // This reference tests false once the popup is destroyed, so the second tap below can't reach
    // a dead object. Both taps come in the same frame, before any closing that needs time can
    // finish.
    const engine::Ref<LeaderboardPrizePopup> held(popup);
    popup->OnCollect();
    if (held) held->OnCollect();  // a second tap, if the popup is still there
    RunFrame();
    EXPECT_EQ(zorvik::StatCounter::GetStatCounter("SurvivalLeaderboardPrize")->IntValue(), 1) << "counted once";
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(TopPopupName(), Constants::Popups::CrateRewardPopup);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<zorvik::CrateRewardPopup>().size(), 1u) << "opened once";
    EXPECT_EQ(Offers(), std::vector<LeaderboardPrizeOffer*>{offer}) << "the copy went, the offer stays for the next prize";
    // Opening the case and paying its coins takes time, so the total is read after five seconds.
    RunSeconds(5.0);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 100) << "the case's coins";
}

TEST_F(LeaderboardPrizeTest, DismissingWithoutCollectingDeliversNothingAndDestroysTheCopy) {
    LeaderboardPrizeOffer* offer = PrizeOffer();
    offer->Initialise(0, 0, EpicCase());
    offer->ShowOffer(nullptr, "SurvivalCompletion");
    RunFrame();
    auto* popup = TopPopup()->GetGameObject()->GetComponent<LeaderboardPrizePopup>();
    ASSERT_NE(popup, nullptr);
    // Round 0 is written out like any other number and not left blank.
    EXPECT_EQ(popup->modeRound->GetText().find("round</color> <size=+1.1>0</size>") != std::string::npos, true);
    // A template without the position and round texts leaves them out.
    popup->positionText = nullptr;
    popup->modeRound = nullptr;
    // Shows the offer that the popup already holds, now with two text fields missing. The popup
    // has to cope with both, and the count of offers below shows that no extra copy remains.
    popup->ShowOffer(popup->currentOffer.Get(), nullptr, "SurvivalCompletion");
    popup->Dismiss();
    RunSeconds(1.0);
    // The counter stands at 0 because showing and dismissing don't count as taking the product;
    // collecting does.
    EXPECT_EQ(zorvik::StatCounter::GetStatCounter("SurvivalLeaderboardPrize")->IntValue(), 0);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<zorvik::CrateRewardPopup>().empty());
    EXPECT_EQ(Offers(), std::vector<LeaderboardPrizeOffer*>{offer});
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 0);
}

TEST_F(LeaderboardPrizeTest, TheConsolationPaysItsCoinsOnceAsASurvivalPrizeAndOnlyWhenCollected) {
    // Position 150 counts from zero, so the text names place 151.
    zorvik::LeaderboardConsolationPopup* popup = zorvik::LeaderboardConsolationPopup::ShowPopup(150, 12);
    ASSERT_NE(popup, nullptr);
    RunFrame();
    EXPECT_EQ(popup->positionText->GetText(), "<color=white>You came</color> <size=+1.5>" + zorvik::LocalisationManager::GetPlaceString(151) + "</size>");
    EXPECT_NE(popup->speechText->GetText().find("100"), std::string::npos);
    popup->Dismiss();
    RunSeconds(1.0);
    EXPECT_TRUE(sourced.empty()) << "closed without collecting";

    // The first popup was dismissed, so collecting needs a new one. The list of payouts is still
    // empty at this point, which lets the count below start from nothing.
    popup = zorvik::LeaderboardConsolationPopup::ShowPopup(150, 12);
    ASSERT_NE(popup, nullptr);
    RunFrame();
    popup->OnCollect();
    // The second call comes in the same frame and must not pay again.
    popup->OnCollect();
    // The payout is already recorded though no frame has run since the tap, so it doesn't wait for
    // the coins to land.
    ASSERT_EQ(sourced.size(), 1u);
    EXPECT_EQ(sourced[0].id, StatID::CurrencyCoins);
    EXPECT_EQ(sourced[0].value, 100);
    EXPECT_EQ(sourced[0].source, Source::SurvivalPrize);
    int flying = 0;
    for (const zorvik::Coin* coin : engine::GameObject::FindObjectsOfType<zorvik::Coin>())
        if (coin->GetGameObject()->ActiveSelf() && coin != popup->coinTemplate.Get()) ++flying;
    EXPECT_GT(flying, 0) << "coins fly for show";
    // Time for the coins to land. If landing paid as well, the total would rise above 100.
    RunSeconds(3.0);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 100) << "the flying coins pay nothing more";
}

}  // namespace
