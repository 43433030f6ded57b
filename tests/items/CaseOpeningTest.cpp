/*
 * Drives the case opening from a rolled container to the summary popup in simulated 60 Hz frames,
 * and checks what is shown, what is granted and when. A shared fixture builds the popup scene,
 * puts in a controllable ad service and records objective events and saves; a derived one adds a
 * single progress bar. Wallet totals, the owed records, the bonus chances and the log are reached
 * through static calls, so the tests compare against totals read beforehand and dismiss one
 * summary before opening the next. The later tests feed saved records and seeded or peeked random
 * draws into the same popups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audiofx/SoundEffectManager.h"
#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/time/TimeController.h"
#include "economy/AdManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/text/RichText.h"
#include "items/BlueprintPrize.h"
#include "items/CrateRewardPopup.h"
#include "items/CrateRewardSummaryPopup.h"
#include "items/InventoryItem.h"
#include "items/InventoryItemBar.h"
#include "items/LoadoutManager.h"
#include "items/OwedRewardCases.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/OwedRecords.h"
#include "items/RewardContainer.h"
#include "items/WeaponItem.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "tests/economy/EconomyScene.h"
#include "ui/UiScene.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::CrateRewardPopup;
using zorvik::CrateRewardSummaryPopup;
using zorvik::InventoryItem;
using zorvik::InventoryItemBar;
using zorvik::ItemRarity;
using zorvik::RewardContainer;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;

// Rewarded videos that are ready when the test says and finish at once.
class ReadyAds : public engine::AdService {
public:
    // This one flag feeds both IsReady and PlacementState, so the two answers cannot disagree. A
    // test sets it before showing a summary, because the offer is already decided when Show
    // returns.
    bool ready = false;
    void Initialize(const std::string&, bool) override {}
    bool IsInitialized() const override { return true; }
    bool IsReady(const std::string&) const override { return ready; }
    engine::AdPlacementState PlacementState(const std::string&) const override {
        return ready ? engine::AdPlacementState::Ready : engine::AdPlacementState::NoFill;
    }
    bool IsShowing() const override { return false; }
    // The result arrives inside the call, before Show returns, and it is Finished whatever the
    // flag says. An empty callback is skipped because calling an empty std::function throws.
    void Show(const std::string&, std::function<void(engine::AdShowResult)> onResult) override {
        if (onResult) onResult(engine::AdShowResult::Finished);
    }
};

// The game's own popup layer with the opening and summary templates, and the currency managers.
class CaseOpeningTest : public testing_support::EngineTest {
protected:
    // The base scene comes first, then the ad service, and the AdManager template after that, so
    // the manager finds the test's service when it starts. The last frame lets the new objects
    // start up before a test body runs.
    void SetUp() override {
        EngineTest::SetUp();
        ads = std::make_shared<ReadyAds>();
        engine::Services::SetAds(ads);
        economy_scene::MakeShopScene();
        engine::Instantiate(engine::Templates::Get("AdManager"));
        // The value is cut to a whole number for the text, so an event of 1.0 is stored as
        // "OpenRewardCase=1". Events are kept in the order they fire, and the tests compare the
        // whole list.
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float value) {
            events.push_back(id + "=" + std::to_string(static_cast<int>(value)));
        });
        zorvik::LoadSaveManager::onPreSave.Add(nullptr, [this] { ++saves; });
        RunFrame();
    }

    // The id and tier are set before Initialise so that it runs with them in place. Unlike Weapon,
    // this does not enter the item in LoadoutManager, so such an item reaches an opening through
    // the container alone.
    static InventoryItem* MakeItem(const std::string& id, ItemRarity tier = ItemRarity::Standard) {
        auto* item = engine::GameObject::Create(id)->AddComponent<InventoryItem>();
        item->ItemId = id;
        item->tier = tier;
        item->Initialise();
        return item;
    }

    // A weapon of the registry, which the summary's bonus draws from.
    static zorvik::WeaponItem* Weapon(const std::string& id) {
        // The weapon is pushed into both registry lists. The bonus tests rely on the general list
        // to fill up earlier weapons, so a weapon missing there would change what the draw can
        // pick.
        auto* item = engine::GameObject::Create(id)->AddComponent<zorvik::WeaponItem>();
        item->ItemId = id;
        item->tier = ItemRarity::Standard;
        item->Initialise();
        zorvik::LoadoutManager::items.push_back(item);
        zorvik::LoadoutManager::weaponItems.push_back(item);
        return item;
    }

    // Minimum and maximum are set equal, so the currency amounts do not depend on the random draw.
    // The part count also serves as the limit on different items, so that limit cannot keep the
    // roll from spreading. Container({rifle, pistol}, 4, 50, 3) asks for 4 parts, 50 coins and 3
    // gems.
    static RewardContainer* Container(std::vector<InventoryItem*> items, int parts, float coins, float gems) {
        auto* container = engine::GameObject::Create("Contents")->AddComponent<RewardContainer>();
        for (InventoryItem* item : items) container->specificItems.emplace_back(item);
        container->numRewardItems = parts;
        container->maxUniqueItems = parts;
        container->coins.SetMinMax(coins, coins);
        container->eagles.SetMinMax(gems, gems);
        return container;
    }

    // A case model whose state machine has the opening states, on real time.
    static engine::GameObject* AnimatedModel() {
        // The clip lengths are part of the expected timings: the 1.5 s of "Opening" is what the
        // gem test adds up and what a tap cuts short. Changing a length here means changing those
        // numbers too.
        engine::GameObject* go = engine::GameObject::Create("CaseModel");
        engine::Animator* animator = ui_scene::AddAnimator(
            go, {engine::AnimationClip::Create("Idle", 1.0f, true), engine::AnimationClip::Create("Opening", 1.5f),
                 engine::AnimationClip::Create("Item", 0.6f), engine::AnimationClip::Create("Final_Item", 1.0f)});
        // Unscaled time keeps the model moving while the game clock is paused; on scaled time the
        // paused opening would wait on a frozen state.
        animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        return go;
    }

    // Looks at the top menu alone. The result is null with no menu open, while the opening popup
    // is on top, or when another popup covers the summary.
    static CrateRewardSummaryPopup* Summary() {
        const zorvik::UIMenu* top = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
        return top ? top->GetGameObject()->GetComponent<CrateRewardSummaryPopup>() : nullptr;
    }

    // Runs frames until the summary is up (or the limit passes); the real seconds it took.
    double RunUntilSummary(double limit = 30.0) {
        // The time is counted in nominal frames of 1/60 s, not read from a clock. The condition is
        // tested before each frame, so a summary that is already up gives 0. Reaching the limit is
        // not reported, so callers that need the summary check Summary() afterwards.
        double seconds = 0.0;
        while (!Summary() && seconds < limit) {
            RunFrame();
            seconds += 1.0 / 60.0;
        }
        return seconds;
    }

    // A second reference beside the one given to Services, so that a test can change readiness
    // while the service is in use.
    std::shared_ptr<ReadyAds> ads;
    std::vector<std::string> events;
    int saves = 0;
};

// --- The item progress bar ---

class ItemBarTest : public CaseOpeningTest {
protected:
    void SetUp() override {
        CaseOpeningTest::SetUp();
        bar = engine::Instantiate(engine::Templates::Get("InventoryItemBar"))->GetComponent<InventoryItemBar>();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // the bar without checking it again.
        ASSERT_NE(bar, nullptr);
    }
    // The fill is scaled along x, so its local scale is the shown share of the bar: 0.25 for one
    // part of four.
    float QuadWidth() const { return bar->fillRenderer->GetTransform()->GetLocalScale().x; }
    std::string Counter() const { return bar->upgradeBarText->GetText(); }
    InventoryItemBar* bar = nullptr;
};

// The look depends on the parts first and the coins second: 3 of 4 parts shows the plain look even
// though the coins are there, and 4 of 4 splits into affordable and merely available.
TEST_F(ItemBarTest, SetBarPicksTheLookByPartsAndCoinsAndScalesTheFillOnItsOwnMaterial) {
    const struct {
        int current;
        int total;
        bool canAfford;
        float fill;
        const char* iconState;
    } cases[] = {
        {3, 4, true, 0.75f, "Default"},
        {4, 4, true, 1.0f, "UpgradeAvailable"},
        {4, 4, false, 1.0f, "Default"},
    };
    // These three arrays run parallel to the cases: index 0 is the plain look, 1 the affordable
    // one and 2 the available one. Reordering the cases means reordering all three.
    const engine::Material* fills[] = {bar->noUpgradeFill.Get(), bar->affordableUpgradeFill.Get(), bar->availableUpgradeFill.Get()};
    const engine::Material* backs[] = {bar->noUpgradeBackground.Get(), bar->affordableUpgradeBackground.Get(),
                                       bar->availableUpgradeBackground.Get()};
    const engine::Material* icons[] = {bar->noUpgradeIcon.Get(), bar->affordableUpgradeIcon.Get(), bar->availableUpgradeIcon.Get()};
    // Hiding first gives the ActiveSelf check its meaning: SetBar has to show the bar again by
    // itself.
    bar->Hide();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        bar->SetBar(c.current, c.total, c.canAfford, "ID_ITEM_BAR_BLUEPRINTS_SHORT");
        RunFrame();
        EXPECT_TRUE(bar->GetGameObject()->ActiveSelf()) << i;
        EXPECT_FLOAT_EQ(QuadWidth(), c.fill) << i;
        // The quad shrinks about its centre, so it is moved to keep its left edge in place. At
        // 0.75 the centre is at 0.75 * 0.5 - 0.5 = -0.125, and half the width to the left of that
        // is -0.5, the same edge as for a full bar.
        EXPECT_FLOAT_EQ(bar->fillRenderer->GetTransform()->GetLocalPosition().x, c.fill * 0.5f - 0.5f) << i;
        engine::Material* own = bar->fillRenderer->GetSharedMaterial();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->GetName(), fills[i]->GetName() + " (Instance)") << "the fill draws with its own copy";
        // The texture is tiled by the same share as the quad is scaled, so the picture is cut off
        // at the end of the fill instead of being squeezed. This is why the fill needs its own
        // material: the scale would otherwise show on every user of the shared one.
        EXPECT_FLOAT_EQ(own->GetTextureScale("_MainTex").x, c.fill) << i;
        EXPECT_FLOAT_EQ(fills[i]->GetTextureScale("_MainTex").x, 1.0f) << "the shared look is untouched";
        EXPECT_EQ(bar->backgroundRenderer->GetSharedMaterial(), backs[i]) << i;
        EXPECT_EQ(bar->iconRenderer->GetSharedMaterial(), icons[i]) << i;
        EXPECT_TRUE(bar->iconAnimator->GetCurrentAnimatorStateInfo(0).IsName(c.iconState)) << i;
        EXPECT_EQ(Counter(), std::to_string(c.current) + "<sub>/" + std::to_string(c.total) + "</sub>") << i;
    }
}

// The arguments are the total, the starting count and the final count. From 1 to 3 of 4, the
// counter begins at 2 because the first gained part is counted at once, while the fill still
// stands at 1/4 and slides to 3/4.
TEST_F(ItemBarTest, AnimateBarHoldsThenSlidesWhileTheCounterTicksAndOnlyAFillPlaysTheFullSound) {
    bar->AnimateBar(4, 1, 3, false, "ID_ITEM_BAR_BLUEPRINTS_SHORT");
    EXPECT_EQ(Counter(), "2<sub>/4</sub>") << "the first part counts at once";
    RunFrame();
    EXPECT_FLOAT_EQ(QuadWidth(), 0.25f);
    // With the frame before it this comes to about 0.097 s, just inside the hold. The next 0.05 s
    // lands in the middle of the slide, where the width must lie strictly between both ends.
    RunSeconds(0.08);
    EXPECT_FLOAT_EQ(QuadWidth(), 0.25f) << "the fill holds its start for 0.1 s";
    RunSeconds(0.05);
    EXPECT_EQ(Counter(), "3<sub>/4</sub>");
    EXPECT_GT(QuadWidth(), 0.25f);
    EXPECT_LT(QuadWidth(), 0.75f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(QuadWidth(), 0.75f);
    // The bar ended at 3 of 4, so the full sound must have no voice yet. This also gives the zero
    // from which the single voice further down is counted.
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(bar->counterFullSound.Get()), 0);

    // Past the total: the counter goes on, the fill stops full, the full sound plays once.
    bar->AnimateBar(4, 3, 5, true, "ID_ITEM_BAR_BLUEPRINTS_SHORT");
    RunSeconds(0.4);
    EXPECT_EQ(Counter(), "5<sub>/4</sub>");
    // 5 of 4 would be a scale of 1.25; the fill is held at 1 while the text still shows the real
    // count.
    EXPECT_FLOAT_EQ(QuadWidth(), 1.0f);
    EXPECT_EQ(bar->fillRenderer->GetSharedMaterial()->GetName(), bar->affordableUpgradeFill->GetName() + " (Instance)");
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(bar->counterFullSound.Get()), 1);
}

// Covers the two ways a running animation ends early: a second call replaces it, and disabling the
// object stops it for good.
TEST_F(ItemBarTest, ANewAnimationOrDisablingStopsTheRunningOne) {
    bar->AnimateBar(10, 0, 8, false, "ID_ITEM_BAR_BLUEPRINTS_SHORT");
    RunSeconds(0.15);
    // The second run goes from 5 to 6 while the first is still on its way to 8. Had both gone on,
    // the counter and the fill would not rest at 6 and 0.6 after a second.
    bar->AnimateBar(10, 5, 6, false, "ID_ITEM_BAR_BLUEPRINTS_SHORT");
    RunSeconds(1.0);
    EXPECT_EQ(Counter(), "6<sub>/10</sub>") << "the first counter no longer ticks";
    EXPECT_FLOAT_EQ(QuadWidth(), 0.6f);

    bar->AnimateBar(10, 0, 8, false, "ID_ITEM_BAR_BLUEPRINTS_SHORT");
    RunSeconds(0.15);
    bar->GetGameObject()->SetActive(false);
    // The text and width are read while the object is off. Equal values a second after it is on
    // again show that the old animation does not resume.
    const std::string shown = Counter();
    const float width = QuadWidth();
    bar->GetGameObject()->SetActive(true);
    RunSeconds(1.0);
    EXPECT_EQ(Counter(), shown);
    EXPECT_FLOAT_EQ(QuadWidth(), width);
}

// --- The opening ---

struct Grant {
    // The first field names the total that changed, the second is the loop frame in which the
    // change was first seen.
    std::string what;
    int frame;
};

TEST_F(CaseOpeningTest, ASeededOpeningRevealsBlueprintsThenCoinsThenGemsGrantingEachAtItsRevealAndSavesOnce) {
    // A fixed seed makes the roll repeatable, so a failure can be reproduced.
    engine::Random::InitState(7);
    // The Elite item lacks 2 of the 4 parts: the rest goes to the Standard one, after it.
    InventoryItem* rifle = MakeItem("rifle", ItemRarity::Elite);
    rifle->AddParts(rifle->GetUpgradePartsAvailable() - 2);
    const int rifleStart = rifle->TotalItemParts();
    InventoryItem* pistol = MakeItem("pistol");
    RewardContainer* contents = Container({rifle, pistol}, 4, 50.0f, 3.0f);
    // The guarantee puts the Elite rifle into the roll. As it has room for just 2 of the 4 parts,
    // the pistol must take the others, which gives the two entries checked below.
    contents->atLeastOneOfTeir = ItemRarity::Elite;
    const int gemsStart = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    const int coinsStart = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    engine::GameObject* model = AnimatedModel();

    CrateRewardPopup* popup = CrateRewardPopup::Show(model, contents);
    ASSERT_NE(popup, nullptr);
    // The popup destroys itself after its exit transition, and the raw pointer must not be used
    // from then on. The Ref turns false at that point, which is how the end is observed later.
    const engine::Ref<CrateRewardPopup> held = popup;
    // Both sources are destroyed before the opening has run a frame, so an opening that still
    // leaned on them could not finish as expected.
    engine::Object::Destroy(model);
    engine::Object::Destroy(contents->GetGameObject());
    ASSERT_NE(popup->containerInstance.Get(), nullptr) << "the popup works on its own copy";

    std::vector<Grant> grants;
    int rifleParts = rifleStart, pistolParts = 0, coins = coinsStart, gems = gemsStart;
    for (int frame = 0; frame < 60 * 30 && !Summary(); ++frame) {
        RunFrame();
        // Records a grant when a total differs from the last one seen, then moves the last value
        // on. Because the last values are references to the outer variables, coins and gems hold
        // the final totals after the loop, and the checks below use them.
        const auto seen = [&](const char* what, int now, int& last) {
            if (now != last) grants.push_back({what, frame});
            last = now;
        };
        seen("rifle", rifle->TotalItemParts(), rifleParts);
        seen("pistol", pistol->TotalItemParts(), pistolParts);
        seen("coins", VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), coins);
        seen("gems", VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), gems);
    }
    CrateRewardSummaryPopup* summary = Summary();
    ASSERT_NE(summary, nullptr);
    const auto& rolled = summary->rewards.rewardItems;
    ASSERT_EQ(rolled.size(), 2u);
    ASSERT_EQ(grants.size(), 4u);
    EXPECT_EQ(grants[0].what, "rifle");
    EXPECT_EQ(rolled[0].item, rifle);
    EXPECT_EQ(grants[1].what, "pistol");
    EXPECT_EQ(grants[2].what, "coins");
    EXPECT_EQ(grants[3].what, "gems");
    // More than 30 frames is over half a second at 60 frames a second. Paying everything in one go
    // at the end would give equal frame numbers and fail here.
    for (size_t i = 1; i < grants.size(); ++i)
        EXPECT_GT(grants[i].frame, grants[i - 1].frame + 30) << "each at its own reveal";
    // How the 4 parts split between the items is left open; what is pinned is that none is lost or
    // added.
    EXPECT_EQ(rifle->TotalItemParts() - rifleStart + pistol->TotalItemParts(), 4);
    EXPECT_EQ(coins - coinsStart, 50);
    EXPECT_EQ(gems - gemsStart, 3);
    // One opening gives two events in this order: the plain one and one with the tier's name
    // appended.
    EXPECT_EQ(events, (std::vector<std::string>{"OpenRewardCase=1", "OpenRewardCaseElite=1"}));
    // Four separate grants still lead to a single save, so the popup must not save at each reveal.
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(popup->Dismissed());

    // Without a bonus: coins and two prizes in one row of three; no gems.
    RunSeconds(1.5);
    EXPECT_FALSE(held) << "the opening popup is gone after its transition";
    ASSERT_FALSE(summary->offerBonus);
    // Three entries centred on zero stand at -xSpacing, 0 and +xSpacing, with the coins first and
    // the prizes in the order of the roll.
    const engine::Vector3 c = summary->coins->GetTransform()->GetPosition();
    const engine::Vector3 p0 = summary->blueprintPrizes[0]->GetTransform()->GetPosition();
    const engine::Vector3 p1 = summary->blueprintPrizes[1]->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(c.x, -summary->xSpacing);
    EXPECT_FLOAT_EQ(p0.x, 0.0f);
    EXPECT_FLOAT_EQ(p1.x, summary->xSpacing);
    EXPECT_FLOAT_EQ(c.y, p0.y);
    EXPECT_FLOAT_EQ(p1.y, p0.y);
    EXPECT_TRUE(summary->blueprintPrizes[1]->GetGameObject()->ActiveSelf());
    // The third prize slot has nothing to show and must be switched off, or it would appear beside
    // the row.
    EXPECT_FALSE(summary->blueprintPrizes[2]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(summary->blueprintPrizes[0]->counter->GetText(), "<size=80%>x</size>" + std::to_string(rolled[0].count));
    EXPECT_EQ(summary->currencyCounter->GetText(), "50");
    EXPECT_FALSE(summary->bonusGems->ActiveSelf());
}

// Without an Animator there is no clip to wait for, so fixed pauses take its place and the grant
// must not hang on an animation event.
TEST_F(CaseOpeningTest, AModelWithoutAStateMachinePausesHalfASecondAndStillGrantsEachReveal) {
    InventoryItem* rifle = MakeItem("rifle");
    engine::GameObject* plain = engine::GameObject::Create("PlainCase");
    CrateRewardPopup* popup = CrateRewardPopup::Show(plain, Container({rifle}, 1, 0.0f, 0.0f));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->containerInstanceAnimator.Get(), nullptr);
    // 0.5 s to the centre, 0.5 s opening pause and 0.2 s more, then the roll and the reveal.
    RunSeconds(1.15);
    // The roll is due at 0.5 + 0.5 + 0.2 = 1.2 s. Checking at 1.15 s and again at 1.30 s brackets
    // it from both sides.
    EXPECT_EQ(rifle->TotalItemParts(), 0);
    RunSeconds(0.15);
    EXPECT_EQ(rifle->TotalItemParts(), 1) << "granted without an animated reveal";
    const double rest = RunUntilSummary();
    EXPECT_NEAR(rest, 0.5 + 0.35, 0.1) << "a 0.5 s wait and the panel's exit";
}

TEST_F(CaseOpeningTest, GemsAloneShowTheGemPanelRightAfterTheBlueprintPanel) {
    const int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    CrateRewardPopup* popup = CrateRewardPopup::Show(AnimatedModel(), Container({}, 0, 0.0f, 2.0f));
    ASSERT_NE(popup, nullptr);
    double seconds = 0.0;
    // The loop stops on the first frame that shows the gem panel, so the counted time is the
    // moment of its appearance. Checking the coin panel on each frame also catches one that
    // flashes up briefly.
    for (; seconds < 10.0 && !popup->gemsWindow->ActiveSelf(); seconds += 1.0 / 60.0) {
        RunFrame();
        EXPECT_FALSE(popup->coinsWindow->ActiveSelf());
    }
    // 0.5 s to the centre, the 1.5 s opening and 0.2 s: the gems come in the frame of the roll.
    EXPECT_NEAR(seconds, 2.2, 0.1);
    EXPECT_TRUE(popup->gemsWindow->ActiveSelf());
    // With no parts and no coins in the roll, the gem panel has to replace the blueprint panel,
    // not join it.
    EXPECT_FALSE(popup->blueprintsWindow->ActiveSelf());
    EXPECT_EQ(popup->gemsRewardText->GetText(), "2");
    RunUntilSummary();
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems) - gems, 2);
}

TEST_F(CaseOpeningTest, TheOpeningPlaysTheSameWhileGameTimeIsPausedAndATapHurriesIt) {
    int opened = 0;
    const int coinsStart = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    // Runs one whole opening and returns how long the summary took. Each call uses a new item id
    // and pays 20 coins, so three calls add up to the 60 checked at the end.
    const auto open = [&](bool paused, bool tap) {
        InventoryItem* item = MakeItem("item" + std::to_string(++opened));
        if (paused) zorvik::TimeController::PauseStatic();
        CrateRewardPopup* popup = CrateRewardPopup::Show(AnimatedModel(), Container({item}, 1, 20.0f, 0.0f));
        double seconds = 0.0;
        if (tap) {
            // At 0.6 s the model has reached the centre and is about 0.1 s into its 1.5 s opening
            // clip, so the tap has some 1.4 s of it left to skip.
            RunSeconds(0.6);
            popup->OnPressed();
            // The time before the tap is counted in, so that the result compares with the runs
            // without one.
            seconds = 0.6;
        }
        seconds += RunUntilSummary();
        EXPECT_EQ(item->TotalItemParts(), 1);
        if (paused) zorvik::TimeController::UnpauseStatic(true);
        // The summary has to be gone before the next call; otherwise RunUntilSummary would find
        // the old one and return 0.
        Summary()->Dismiss();
        RunSeconds(1.0);
        return seconds;
    };
    const double running = open(false, false);
    const double paused = open(true, false);
    EXPECT_NEAR(paused, running, 0.05);
    EXPECT_LT(open(false, true), running - 1.0) << "a tap skips the opening and the waits after it";
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins) - coinsStart, 60);
}

TEST_F(CaseOpeningTest, BadContainersAndAPopupWithoutItsOptionalPartsStillOpenAndClose) {
    InventoryItem* complete = MakeItem("complete");
    // Adding as many parts as are still open leaves the item with no room, so a container holding
    // just this item has no part to give.
    complete->AddParts(complete->GetUpgradePartsAvailable());
    struct Case {
        const char* name;
        std::function<RewardContainer*()> contents;
        bool bare;
    };
    // The contents are made by functions so that each container comes into being right before its
    // own opening. The bare flag marks the case whose popup loses its optional references.
    const Case cases[] = {
        {"empty container", [] { return Container({}, 0, 0.0f, 0.0f); }, false},
        {"items all complete", [&] { return Container({complete}, 3, 10.0f, 0.0f); }, false},
        {"no optional parts", [&] { return Container({MakeItem("fresh")}, 2, 5.0f, 1.0f); }, true},
    };
    int coins = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    const int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    for (const Case& c : cases) {
        const RewardContainer* contents = c.contents();
        // The minimum equals the maximum here, so it is the exact payout. The expected total grows
        // through the cases by 0, 10 and 5.
        coins += static_cast<int>(contents->coins.Min());
        CrateRewardPopup* popup = CrateRewardPopup::Show(nullptr, contents);
        ASSERT_NE(popup, nullptr) << c.name;
        if (c.bare) {
            // The references are cleared after Show but before the next frame, so the whole
            // sequence runs without animator, sounds, particles and mounts. The reveals must still
            // grant and the summary must still come.
            popup->rewardAnimator = nullptr;
            popup->animationEvent = nullptr;
            popup->partsBar = nullptr;
            popup->coinParticles = popup->gemParticles = popup->blueprintParticles = nullptr;
            popup->lightning_strike = popup->chest_rattle_and_open = popup->reward_slide_in = nullptr;
            popup->coins_reward_VFX = popup->UI_leave_screen_whoosh_down = nullptr;
            popup->UI_enter_screen_right_to_centre = popup->blueprint_revealed_VFX = nullptr;
            popup->lightningEffect = nullptr;
            popup->screenFlashEffect = nullptr;
            popup->weaponUIMount = popup->currencyUIMount = nullptr;
        }
        RunUntilSummary();
        ASSERT_NE(Summary(), nullptr) << c.name;
        EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), coins) << c.name;
        Summary()->Dismiss();
        RunSeconds(1.0);
    }
    EXPECT_EQ(complete->GetUpgradePartsAvailable(), 0);
    // The one gem belongs to the bare case, which shows that its last reveal was reached as well.
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems) - gems, 1);
}

// --- Openings owed from an earlier run ---

// A record whose first blueprint was granted before the game ended: offered again, the opening reveals
// and grants only the rest, and the summary still lists the whole roll.
TEST_F(CaseOpeningTest, AnOpeningOfferedAgainGrantsOnlyWhatIsStillOwed) {
    InventoryItem* rifle = MakeItem("rifle", ItemRarity::Heroic);
    InventoryItem* pistol = MakeItem("pistol");
    RewardContainer* contents = Container({rifle, pistol}, 3, 30.0f, 0.0f);
    contents->atLeastOneOfTeir = ItemRarity::Heroic;
    const int coins = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    // Owe makes the roll at once and keeps it as a record. The id is the handle for granting
    // shares, finding the record and showing the popup.
    const int id = zorvik::OwedRewardCases::Owe(*contents, "");
    ASSERT_EQ(zorvik::OwedRewardCases::Find(id)->parts.size(), 2u);
    // Granting share 0 by hand puts the record in the state it has when a game ends after the
    // first reveal.
    ASSERT_TRUE(zorvik::OwedRewardCases::GrantParts(id, 0));
    EXPECT_FALSE(zorvik::OwedRewardCases::GrantParts(id, 0)) << "a share is granted once";
    // Both counts are taken after that first share, so the rifle must stay as it is and the pistol
    // must grow during the popup.
    const int rifleParts = rifle->TotalItemParts();
    const int pistolParts = pistol->TotalItemParts();

    CrateRewardPopup* popup = CrateRewardPopup::ShowOwed(id, AnimatedModel());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CrateRewardPopup::ShowOwed(id, nullptr), popup) << "one popup per record";
    RunUntilSummary();
    ASSERT_NE(Summary(), nullptr);
    EXPECT_EQ(rifle->TotalItemParts(), rifleParts);
    EXPECT_EQ(pistol->TotalItemParts() + rifle->TotalItemParts(), 3);
    EXPECT_GT(pistol->TotalItemParts(), pistolParts);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins) - coins, 30);
    EXPECT_EQ(Summary()->rewards.rewardItems.size(), 2u);
    // Once every share is paid the record is removed, so the same opening cannot be offered again.
    EXPECT_EQ(zorvik::OwedRewardCases::Find(id), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"OpenRewardCase=1", "OpenRewardCaseHeroic=1"}));
}

// Each saved record is read on its own: a damaged one is dropped with a warning naming it, and the
// good one beside it is kept, also by the next store.
TEST_F(CaseOpeningTest, ADamagedOwedRecordIsDroppedAloneWithAWarning) {
    using zorvik::GlobalDataManager;
    using zorvik::OwedRewardCases;
    const std::string me = zorvik::OwedRecords::ThisDevice();
    // Wraps the given fields in an object that carries this device's name, so the cases differ in
    // nothing but the fields under test.
    const auto mine = [&me](std::string fields) { return R"({"device":")" + me + "\"," + fields + "}"; };
    const std::string good = mine(R"("id":1,"coins":5,"parts":[{"itemId":"rifle","count":2}])");
    // The warning tells how far reading got. A usable id is named in "does not read", a missing or
    // out-of-range one gives "names no device and id", and a repeated one "is there twice". Some
    // values sit right at an edge: 2147483648 is one past the int range, and 16777217 is 2^24 + 1,
    // the first whole number a float cannot hold exactly.
    const struct {
        const char* name;
        std::string bad;
        const char* warning;
    } cases[] = {
        {"coins of the wrong kind", mine(R"("id":2,"coins":"x")"), "Owed reward case 2 does not read"},
        {"coins with a fraction", mine(R"("id":2,"coins":1.5)"), "Owed reward case 2 does not read"},
        {"coins past the int range", mine(R"("id":2,"coins":2147483648)"), "Owed reward case 2 does not read"},
        {"coins past the wallet", mine(R"("id":2,"coins":16777217)"), "Owed reward case 2 does not read"},
        {"negative gems", mine(R"("id":2,"gems":-5)"), "Owed reward case 2 does not read"},
        {"a tier that is none", mine(R"("id":2,"guaranteed":9)"), "Owed reward case 2 does not read"},
        {"negative parts", mine(R"("id":2,"parts":[{"itemId":"pistol","count":-2}])"), "Owed reward case 2 does not read"},
        {"more parts than an item takes", mine(R"("id":2,"parts":[{"itemId":"pistol","count":122}])"),
         "Owed reward case 2 does not read"},
        {"parts near the int limit", mine(R"("id":2,"parts":[{"itemId":"pistol","count":2147483647}])"),
         "Owed reward case 2 does not read"},
        {"one item twice", mine(R"("id":2,"parts":[{"itemId":"pistol","count":1},{"itemId":"pistol","count":1}])"),
         "Owed reward case 2 does not read"},
        {"id 0", mine(R"("id":0,"coins":3)"), "names no device and id"},
        {"a negative id", mine(R"("id":-3,"coins":3)"), "names no device and id"},
        {"an id past the largest", mine(R"("id":2147483647,"coins":3)"), "names no device and id"},
        {"an id given twice", mine(R"("id":1,"coins":7)"), "is there twice"},
        {"not a record", "[1,2]", "names no device and id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Many cases expect the same text, so the log is cleared to keep an earlier case's warning
        // from passing this one.
        engine::Log::Clear();
        // The good record stands first. In the case with the repeated id 1 the first one wins, so
        // the coins read back as 5 and not 7.
        GlobalDataManager::SetString(OwedRewardCases::OWED_REWARD_CASES, R"({"list":[)" + good + "," + c.bad + "]}");
        OwedRewardCases::OnPostLoad();
        ASSERT_EQ(OwedRewardCases::All().size(), 1u);
        EXPECT_EQ(OwedRewardCases::All().front().coins, 5);
        EXPECT_TRUE(Logged(c.warning, engine::LogLevel::Warning));
        // Saving and loading again shows that the damaged neighbour does not cost the good record
        // its place in the store.
        OwedRewardCases::OnSave();
        OwedRewardCases::OnPostLoad();
        EXPECT_EQ(OwedRewardCases::All().size(), 1u) << "the store keeps the good record";
    }
    // A value that is no list at all holds nothing that can be read.
    GlobalDataManager::SetString(OwedRewardCases::OWED_REWARD_CASES, "not a list");
    OwedRewardCases::OnPostLoad();
    // A load replaces what was held before, so the good record left by the last case is gone too.
    EXPECT_TRUE(OwedRewardCases::All().empty());
    EXPECT_TRUE(Logged("Owed records under OWED_REWARD_CASES do not read", engine::LogLevel::Warning));
}

// Coins the wallet cannot take (its earnings at their largest exact amount) stay owed with their
// record, in the save too; the rest of the opening is paid and nothing is paid twice.
TEST_F(CaseOpeningTest, CoinsTheWalletCannotTakeStayOwed) {
    using zorvik::OwedRewardCases;
    // The 30 coins owed below are more than this room, and a part payment of 20 would show in the
    // total.
    const int room = 20;
    // The amount is the largest exact one, less the room, less what is already there, which leaves
    // the wallet 20 short of its limit.
    VirtualCurrencyManager::SourceCurrency(StatID::CurrencyCoins,
                                           VirtualCurrencyManager::largestExactAmount - room -
                                               VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins),
                                           VirtualCurrencyManager::VirutalCurrencySourceType::Debug);
    const int full = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    const int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    const int id = OwedRewardCases::Owe(*Container({}, 0, 30.0f, 2.0f), "");
    CrateRewardPopup::ShowOwed(id, AnimatedModel());
    RunUntilSummary();
    ASSERT_NE(Summary(), nullptr);
    // The coin share is paid whole or not at all: the 20 that would fit are not taken from the 30.
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), full);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), gems + 2) << "what the wallet takes is paid";
    ASSERT_NE(OwedRewardCases::Find(id), nullptr);
    EXPECT_FALSE(OwedRewardCases::Find(id)->coinsGranted);
    EXPECT_TRUE(Logged("the wallet cannot take 30 coins; they stay owed", engine::LogLevel::Warning));
    EXPECT_TRUE(events.empty()) << "the opening is not over";
    Summary()->Dismiss();
    RunSeconds(1.0);

    // The test does not save by itself here, so the record read back is one that the opening had
    // already stored.
    OwedRewardCases::OnPostLoad();
    ASSERT_EQ(OwedRewardCases::All().size(), 1u) << "still owed after a load";
    EXPECT_FALSE(OwedRewardCases::All().front().coinsGranted);
    // Finishing tries the remaining shares again. The wallet is still full, so the record stays,
    // and the gems marked as granted are not paid a second time.
    OwedRewardCases::Finish(id);
    EXPECT_NE(OwedRewardCases::Find(id), nullptr);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), full);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), gems + 2);
}

// A record with the largest id does not carry the next id past it.
TEST_F(CaseOpeningTest, TheNextIdStaysInRangeAfterTheLargestOne) {
    using zorvik::OwedRewardCases;
    zorvik::GlobalDataManager::SetString(
        OwedRewardCases::OWED_REWARD_CASES,
        R"({"list":[{"device":")" + zorvik::OwedRecords::ThisDevice() + R"(","id":1000000000,"coins":1}]})");
    OwedRewardCases::OnPostLoad();
    ASSERT_EQ(OwedRewardCases::All().size(), 1u);
    const int id = OwedRewardCases::Owe(*Container({}, 0, 4.0f, 0.0f), "");
    // One more than 1000000000 would be outside the accepted ids, so counting starts again at 1,
    // which is free. The next call then goes on to 2.
    EXPECT_EQ(id, 1);
    EXPECT_EQ(OwedRewardCases::Owe(*Container({}, 0, 4.0f, 0.0f), ""), 2);
}

// --- The summary's bonus ---

TEST_F(CaseOpeningTest, TheBonusIsOfferedOnceTheAccumulatorPassesAndAVideoIsReady) {
    const struct {
        float firstValue;
        bool video;
        bool offered;
    } cases[] = {{0.7f, true, true}, {0.3f, true, false}, {0.7f, false, false}};
    for (const auto& c : cases) {
        // The accumulator is static and carries over between summaries, so each case starts from a
        // reset one.
        CrateRewardSummaryPopup::Reset();
        // The summary's own draw is peeked so that the accumulator reaches firstValue with it.
        const engine::RandomState state = engine::Random::GetState();
        // Draws the value and puts the generator back, so that the summary draws the same one. If
        // 0.2 is drawn and 0.7 wanted, the accumulator starts at 0.5 and Show brings it to 0.7.
        const float drawn = engine::Random::Value();
        engine::Random::SetState(state);
        CrateRewardSummaryPopup::bonusChanceAccumulator = c.firstValue - drawn;
        ads->ready = c.video;
        zorvik::RewardsCrateRewards rewards;
        rewards.coins = 10;
        CrateRewardSummaryPopup* summary = CrateRewardSummaryPopup::Show(rewards);
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->offerBonus, c.offered) << c.firstValue << c.video;
        EXPECT_EQ(summary->bonusBlueprintButton2->ActiveSelf(), c.offered);
        // An offered bonus uses up the accumulator, which goes back to 0. A value that is too low,
        // or a missing video, leaves the sum in place for the next summary.
        EXPECT_FLOAT_EQ(CrateRewardSummaryPopup::bonusChanceAccumulator, c.offered ? 0.0f : c.firstValue)
            << "without a video the accumulator keeps its value";
        summary->Dismiss();
        RunSeconds(1.0);
    }
}

TEST_F(CaseOpeningTest, ABlueprintBonusNeverGivesMoreThanTheItemLacksAndShowsWhatItAdded) {
    ads->ready = true;
    // With both chances at 1 each seed gets an offer and the offer is a blueprint, so the seed
    // affects just the number of parts drawn.
    CrateRewardSummaryPopup::bonusChance = 1.0f;
    CrateRewardSummaryPopup::bonusBlueprintChance = 1.0f;
    // A Standard bonus draws 1 to 3 parts; over several seeds an uncapped one would exceed 1.
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        // Fills up every registered item first, so the weapon made next is the single one with
        // room and the draw must pick it.
        for (InventoryItem* item : zorvik::LoadoutManager::items) item->AddParts(item->GetUpgradePartsAvailable());
        InventoryItem* almost = Weapon("almost" + std::to_string(seed));
        // One missing part is the tightest cap: a draw of 2 or 3 has to be cut to 1.
        almost->AddParts(almost->GetUpgradePartsAvailable() - 1);
        engine::Random::InitState(seed);
        CrateRewardSummaryPopup* summary = CrateRewardSummaryPopup::Show(zorvik::RewardsCrateRewards{});
        RunSeconds(1.5);
        ASSERT_TRUE(summary->offerBonus);
        const int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
        summary->BonusPressed();
        RunSeconds(1.0);
        EXPECT_FALSE(summary->bonusBlueprintButton->ActiveSelf());
        EXPECT_EQ(almost->GetUpgradePartsAvailable(), 0) << seed;
        // The counter shows the parts really added, so an uncut draw would show here as x2 or x3
        // even if the item itself refused the surplus.
        EXPECT_EQ(summary->bonusBlueprint->counter->GetText(), "<size=80%>x</size>1") << seed;
        // The cut parts are not made good in gems.
        EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), gems);
        summary->Dismiss();
        RunSeconds(1.0);
    }
}

TEST_F(CaseOpeningTest, WithNothingLeftToFindTheBonusIsTwoOrThreeGems) {
    // The sole weapon registered by this test is complete, so even a blueprint chance of 1 finds
    // no item and the bonus falls back to gems.
    InventoryItem* complete = Weapon("complete");
    complete->AddParts(complete->GetUpgradePartsAvailable());
    ads->ready = true;
    CrateRewardSummaryPopup::bonusChance = 1.0f;
    CrateRewardSummaryPopup::bonusBlueprintChance = 1.0f;
    // Taken before the summary is shown, so the difference below is the whole bonus; the rewards
    // passed in are empty.
    const int before = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    CrateRewardSummaryPopup* summary = CrateRewardSummaryPopup::Show(zorvik::RewardsCrateRewards{});
    RunSeconds(1.5);
    summary->BonusPressed();
    RunSeconds(1.0);
    const int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems) - before;
    EXPECT_GE(gems, 2);
    EXPECT_LE(gems, 3);
    // The amount is random within its range, so the text is compared with what the wallet really
    // gained.
    EXPECT_EQ(summary->gemsCounter->GetText(), std::to_string(gems));
    EXPECT_TRUE(summary->bonusGems->ActiveSelf());
    // The draw from an empty pool leaves this message in the log, which shows that the gems came
    // by the fallback and not by the blueprint chance.
    EXPECT_TRUE(Logged("List empty!"));
}

}  // namespace
