/*
 * Runs the end-of-run tally as a task on a separate host object and checks what it shows, pays and
 * saves, then tests its star widget alone. Each tally test goes through Run, which writes the
 * run's score, coins and gems into the stat counters before it starts the task. Frames then run
 * until a condition on the buttons, the counters or the task handle holds. A fake ad network gives
 * the doubler's answers on demand, and recorded currency and objective events show what was
 * granted. Level, meters and high score carry over between runs within one test.
 */
#include "screens/TallyScreen.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "economy/AdManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "enemies/CoinTweenTarget.h"
#include "screens/StatDisplay.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "items/RewardCaseManager.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/Objective.h"
#include "missions/ZorvikMeterManager.h"
#include "screens/TallyStar.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"
#include "ui/UiScene.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using economy_scene::Source;
using economy_scene::SourceEvent;
using zorvik::RewardCaseManager;
using zorvik::StatCounter;
using zorvik::StatID;
using zorvik::TallyScreen;
using Meter = zorvik::ZorvikMeterManager;

// A network whose readiness the test sets and whose results the test sends.
class FakeAds : public engine::AdService {
public:
    // A placement missing from this map is not ready, so no test has a video unless it asks for
    // one.
    std::map<std::string, bool> ready;
    // Holds the callback of the video being shown; a callback being held is also what IsShowing
    // reports.
    std::function<void(engine::AdShowResult)> pending;
    void Initialize(const std::string&, bool) override {}
    bool IsInitialized() const override { return true; }
    bool IsReady(const std::string& placement) const override { return ready.count(placement) && ready.at(placement); }
    engine::AdPlacementState PlacementState(const std::string&) const override { return engine::AdPlacementState::Ready; }
    bool IsShowing() const override { return static_cast<bool>(pending); }
    void Show(const std::string&, std::function<void(engine::AdShowResult)> onResult) override { pending = std::move(onResult); }
    // Ends the video with the given result. The callback is moved out and pending cleared before
    // the call, so code inside the callback already sees IsShowing as false and may call Show
    // again without its new callback being wiped. With nothing pending the call does nothing.
    void Result(engine::AdShowResult result) {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(result);
    }
};

// The long-lived object the tally runs on, as the game-mode controller is.
class TaskHost : public engine::Behaviour {};

// Builds the services, managers and menus the tally needs and leaves the tally screen as the
// current menu, with level Ocean01 in Story mode, a first target of 1000 and no high score. Tests
// that need another mode select it before they call Run.
class TallyScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        remote = std::make_shared<testing_support::FakeRemoteSettings>();
        // Both fakes are in place before any manager is instantiated, so no manager can start up
        // against other services.
        engine::Services::SetRemoteSettings(remote);
        ads = std::make_shared<FakeAds>();
        engine::Services::SetAds(ads);
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        ui_scene::MakeFrameServices();
        engine::Instantiate(engine::Templates::Get("LayerManager"));
        engine::Instantiate(engine::Templates::Get("UIManagers"));
        engine::GameObject::Create("Sounds")->AddComponent<zorvik::SoundEffectManager>();
        economy_scene::MakeCurrencyManagers();
        engine::Instantiate(engine::Templates::Get("AdManager"));
        // Cases earned on the tally come from the game's own case cycle.
        engine::Instantiate(engine::Templates::Get("RewardCaseManager"));
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        // The armoury's coin counter: each token that lands ticks its shown count on by one.
        engine::GameObject* coinsObject = engine::GameObject::Create("ArmouryCoins");
        // The object stays inactive until its target kind and counter are set, so the component is
        // not enabled half wired.
        coinsObject->SetActive(false);
        auto* coins = coinsObject->AddComponent<zorvik::CoinTweenTarget>();
        coins->target = zorvik::CoinTweenTarget::TweenTarget::ArmouryCoins;
        coinCounter = coinsObject->AddComponent<zorvik::StatDisplay>();
        coinCounter->blendTime = 0.0f;
        coins->counter = coinCounter;
        coinsObject->SetActive(true);
        coinTarget = coins;
        currency.Listen();
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float value) {
            // XPEarned is left out so that tests can compare the whole list with the events they
            // care about. Values are cut to whole numbers, as in "MedalsEarned=2".
            if (id != "XPEarned") objectiveEvents.push_back(id + "=" + std::to_string(static_cast<int>(value)));
        });
        zorvik::LoadSaveManager::onPreSave.Add(nullptr, [this] { ++saves; });
        zorvik::LevelController::Initialise();
        zorvik::LevelController::SetSelectedLevelByName("Ocean01");
        level = zorvik::LevelController::CurrentLevel();
        ASSERT_NE(level, nullptr);
        // Only the first target is set here; the tests rely on the second being 3000 and the third
        // 5000 with this value.
        level->targetScore1 = 1000;
        level->SetHighScore(0);
        zorvik::GameModeController::SelectedMode(zorvik::GameMode::Story);
        RunFrame();
        zorvik::UIMenuManager::GetInstance()->TransitionToMenu(zorvik::Constants::Menus::TallyMenu,
                                                               zorvik::UIMenuManager::TransitionType::Forward,
                                                               zorvik::UIMenuManager::StackOptions::Clear);
        // The screen can be fetched only once the transition has made the tally menu the current
        // one.
        ASSERT_TRUE(testing_support::RunUntilMenu(zorvik::Constants::Menus::TallyMenu, 200));
        screen = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu()->GetGameObject()->GetComponent<TallyScreen>();
        ASSERT_NE(screen, nullptr);
    }

    static bool Enabled(const engine::Ref<zorvik::UIElement>& button) {
        // A button reference that is not set counts as not enabled.
        return button && button->State() != zorvik::UIElement::UIElementState::Disabled;
    }
    static StatCounter& Stat(StatID id) { return *StatCounter::GetStatCounter(id); }

    // Starts a tally for a run with these results. The stats are written before the task starts,
    // and the event lists and save count are emptied so that a second call in one test sees only
    // its own. The high score, both meters, the case slots and a failed level are not reset.
    void Run(int score, int coins, int gems) {
        Stat(StatID::ModeRunScore).SetIntValue(score);
        Stat(StatID::ModeRunCoins).SetIntValue(coins);
        Stat(StatID::ModeRunGems).SetIntValue(gems);
        currency.Clear();
        objectiveEvents.clear();
        saves = 0;
        host = engine::GameObject::Create("GameModeController")->AddComponent<TaskHost>();
        tally = host->StartTask(screen->Tally());
        RunFrames(2);  // the buttons' disabled state lands a frame later
    }

    // Frames until the condition holds or the seconds pass; true when it held.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30.0) {
        // The limit is in game time, so it does not depend on the frame length. The condition is
        // tested before the first frame, and one that already holds costs no frame.
        const double end = engine::Time::GameTime() + seconds;
        while (!condition()) {
            if (engine::Time::GameTime() > end) return false;
            RunFrame();
        }
        return true;
    }

    // An enabled button is not enough: the static flag must be clear as well.
    bool ContinueOffered() const { return Enabled(screen->continueButton) && !TallyScreen::waitForContinueToRewards; }
    bool Finished() const { return !tally.IsRunning(); }
    // Waits out the medal count and presses continue. It returns void because ASSERT_TRUE leaves
    // the function it stands in with a plain return.
    void FinishMedals() {
        ASSERT_TRUE(RunUntil([this] { return ContinueOffered(); }));
        screen->ContinuePressed();
    }
    // Keeps the order in which the events arrived, which the comparisons in the tests depend on.
    std::vector<SourceEvent> Sources(Source kind) const {
        std::vector<SourceEvent> found;
        for (const SourceEvent& e : currency.sources)
            if (e.source == kind) found.push_back(e);
        return found;
    }

    std::shared_ptr<testing_support::FakeRemoteSettings> remote;
    std::shared_ptr<FakeAds> ads;
    economy_scene::CurrencyEvents currency;
    std::vector<std::string> objectiveEvents;
    int saves = 0;
    zorvik::LevelDefinition* level = nullptr;
    TallyScreen* screen = nullptr;
    TaskHost* host = nullptr;
    // Handle of the latest tally; Finished reads it, so a new Run makes it refer to the new task.
    engine::TaskHandle tally;
    engine::Ref<zorvik::CoinTweenTarget> coinTarget;
    engine::Ref<zorvik::StatDisplay> coinCounter;
};

TEST_F(TallyScreenTest, AFirstRunFillsTheStarsInTurnAndPaysAGemAndExperiencePerNewMedal) {
    // 3500 passes the targets 1000 and 3000 but not 5000, which makes two new medals and so two
    // gems.
    Run(3500, 0, 0);
    // Zero stands for "not seen yet", so each time is written once, on the first frame its
    // condition holds.
    double filled[3] = {0, 0, 0};
    double countStart = 0;
    zorvik::TallyStar* stars[3] = {screen->medal1.Get(), screen->medal2.Get(), screen->medal3.Get()};
    ASSERT_TRUE(RunUntil([&] {
        if (countStart == 0 && Stat(StatID::TallyScreenEarnedScore).IntValue() > 0) countStart = engine::Time::GameTime();
        for (int i = 0; i < 3; ++i)
            if (filled[i] == 0 && stars[i]->Filled()) filled[i] = engine::Time::GameTime();
        return ContinueOffered();
    }));
    // Three stars animate, so each takes a third of the second; the third only fills to 3500 of 5000.
    EXPECT_NEAR(filled[0] - countStart, 1.0 / 3.0, 0.05);
    EXPECT_NEAR(filled[1] - countStart, 2.0 / 3.0, 0.05);
    EXPECT_EQ(filled[2], 0.0);
    EXPECT_EQ(Stat(StatID::TallyScreenEarnedScore).IntValue(), 3500);
    RunFrame();
    const engine::Transform* shown = screen->scoresPanel->GetTransform()->Find("EarnedScore/EarnedScoreText");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetGameObject()->GetComponent<engine::RichText>()->GetText(), "3500") << "the screen's stat display";
    EXPECT_EQ(Stat(StatID::ModeRunGems).IntValue(), 2);
    EXPECT_EQ(objectiveEvents, (std::vector<std::string>{"MedalsEarned=2"})) << "no Highscore on a first score";
    EXPECT_EQ(level->GetHighScore(), 3500);
    EXPECT_EQ(screen->highScoreHeading->GetText(), "Gold Target");
    // The next target to aim for is shown: with 3500 reached, that is the third star's 5000.
    EXPECT_EQ(Stat(StatID::TallyScreenHighscore).IntValue(), 5000);
    EXPECT_EQ(saves, 1);

    // A gem icon comes up at each new medal's star and stays while the screen shows, not after.
    const auto gemIcons = [this] {
        // Only direct children of the screen are counted, and by the start of their name, so
        // whatever follows the prefix does not matter.
        int count = 0;
        const engine::Transform* root = screen->GetTransform();
        for (int i = 0; i < root->GetChildCount(); ++i)
            count += root->GetChild(i)->GetGameObject()->GetName().starts_with("GemMedalRewardIcon") ? 1 : 0;
        return count;
    };
    EXPECT_EQ(gemIcons(), 2);

    screen->ContinuePressed();
    ASSERT_TRUE(RunUntil([this] { return Finished(); }));
    // The coins event is sent even for an amount of 0, and the 2 gems are those the medals added
    // to the run.
    EXPECT_EQ(Sources(Source::EarnedLevel), (std::vector<SourceEvent>{{StatID::CurrencyCoins, 0, Source::EarnedLevel},
                                                                       {StatID::CurrencyGems, 2, Source::EarnedLevel}}));
    EXPECT_FALSE(TallyScreen::IsTallying);
    screen->GetGameObject()->SetActive(false);
    RunFrame();
    EXPECT_EQ(gemIcons(), 0);
}

TEST_F(TallyScreenTest, AReplayBelowTheFirstTargetSettlesEarlierMedalsWithoutGems) {
    // A best of 3000 means the first two medals were earned before, while the new score of 500
    // reaches no target.
    level->SetHighScore(3000);
    Run(500, 0, 0);
    zorvik::TallyStar* second = screen->medal2.Get();
    // Stopping at 499 of 500 catches the count at its end but before the settling, so star 2 can
    // be checked in between.
    ASSERT_TRUE(RunUntil([this] { return Stat(StatID::TallyScreenEarnedScore).IntValue() >= 499; }));
    EXPECT_TRUE(second->Filled());
    EXPECT_FLOAT_EQ(second->previousProgress, 0.0f) << "star 2 is not animated during the count";
    FinishMedals();
    EXPECT_FLOAT_EQ(second->previousProgress, 1.0f) << "its filled moment came at the settling";
    EXPECT_EQ(Stat(StatID::ModeRunGems).IntValue(), 0);
    EXPECT_TRUE(objectiveEvents.empty()) << "no medal reached, no better score";
    EXPECT_EQ(level->GetHighScore(), 3000);

    // Beating the best fires the difference.
    ASSERT_TRUE(RunUntil([this] { return Finished(); }));
    // The best is still 3000, as 500 did not replace it, so the event carries 3400 - 3000 = 400.
    // Both medals the score reaches are reported, although they were earned earlier.
    Run(3400, 0, 0);
    FinishMedals();
    EXPECT_EQ(objectiveEvents, (std::vector<std::string>{"MedalsEarned=2", "Highscore=400"}));
}

TEST_F(TallyScreenTest, ALevelWithoutTargetsGrantsNoGemAndNoMedalEvent) {
    // Without this, a score of 800 would be measured against a target; with 0 it must not count as
    // having passed one.
    level->targetScore1 = 0;
    Run(800, 0, 0);
    FinishMedals();
    EXPECT_EQ(Stat(StatID::ModeRunGems).IntValue(), 0);
    EXPECT_TRUE(objectiveEvents.empty());
}

TEST_F(TallyScreenTest, SurvivalSkipsTheMedalsAndTalliesTheRewardsAtOnce) {
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Survival);
    Run(2000, 30, 1);
    // No continue press is needed here, unlike in Story mode, since the task ends by itself.
    ASSERT_TRUE(RunUntil([this] { return Finished(); }));
    EXPECT_FALSE(screen->scoresPanel->ActiveSelf());
    EXPECT_EQ(Stat(StatID::ModeRunGems).IntValue(), 1);
    EXPECT_EQ(Sources(Source::EarnedLevel).size(), 2u);
    // The run's 2000 points go into the meter one for one.
    EXPECT_EQ(Meter::Progress(), 2000);
    EXPECT_EQ(saves, 1) << "one save, at the end";

    zorvik::GameModeController::SelectedMode(zorvik::GameMode::None);
    Run(2000, 30, 1);
    // The two frames inside Run are enough, as in this mode the task has nothing to wait for.
    EXPECT_TRUE(Finished());
}

TEST_F(TallyScreenTest, AWatchedDoublerPaysTwiceAndPoursDoublePointsIntoTheMeter) {
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Survival);
    ads->ready["rewardDoubler"] = true;
    // A chance of 1 takes luck out of the offer. The value must be set before the update call,
    // which passes it on to the game.
    remote->values["adsTallyDoublerChance"] = 1.0f;
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    Run(1500, 40, 3);
    ASSERT_TRUE(RunUntil([this] { return Enabled(screen->doublerButton); }));
    EXPECT_FALSE(screen->xpPanelObject->ActiveSelf()) << "the meters wait while the doubler is offered";
    EXPECT_TRUE(currency.sources.empty()) << "nothing is paid before the answer";
    screen->RewardDoublerClicked();
    // The frame lets the click reach Show. Result would be dropped if it came before a callback is
    // pending.
    RunFrame();
    ads->Result(engine::AdShowResult::Finished);
    ASSERT_TRUE(RunUntil([this] { return Finished(); }));
    // Each currency is paid and then paid again under its own source, coins before gems, so the
    // plain and the doubled share can be told apart.
    EXPECT_EQ(currency.sources, (std::vector<SourceEvent>{{StatID::CurrencyCoins, 40, Source::EarnedLevel},
                                                          {StatID::CurrencyCoins, 40, Source::RewardedVideoDoubled},
                                                          {StatID::CurrencyGems, 3, Source::EarnedLevel},
                                                          {StatID::CurrencyGems, 3, Source::RewardedVideoDoubled}}));
    EXPECT_EQ(objectiveEvents, (std::vector<std::string>{"CoinsDoubled=40", "ZorvikDoubled=1500"}));
    // The doubled points reach the meter too: 1500 + 1500.
    EXPECT_EQ(Meter::Progress(), 3000);
}

TEST_F(TallyScreenTest, ADeclinedCancelledOrFailedRunDoublesNothing) {
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Survival);
    ads->ready["rewardDoubler"] = true;
    remote->values["adsTallyDoublerChance"] = 1.0f;
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    // Both ways a video can end without a reward must still let the tally finish and must pay the
    // plain amounts only.
    for (engine::AdShowResult result : {engine::AdShowResult::Skipped, engine::AdShowResult::Failed}) {
        Run(100, 10, 0);
        ASSERT_TRUE(RunUntil([this] { return Enabled(screen->doublerButton); }));
        screen->RewardDoublerClicked();
        RunFrame();
        ads->Result(result);
        ASSERT_TRUE(RunUntil([this] { return Finished(); }));
        EXPECT_TRUE(Sources(Source::RewardedVideoDoubled).empty());
    }
    Run(100, 10, 0);
    ASSERT_TRUE(RunUntil([this] { return Enabled(screen->noThanksButton); }));
    screen->DoublerNoThanksPressed();
    ASSERT_TRUE(RunUntil([this] { return Finished(); }));
    EXPECT_TRUE(Sources(Source::RewardedVideoDoubled).empty());

    // This comes last because Run does not clear the failed state. The video is still ready and
    // the chance still 1, so the failure alone withholds the offer.
    zorvik::LevelController::LevelFailed();
    Run(100, 10, 0);
    ASSERT_TRUE(RunUntil([this] { return Finished(); })) << "a failed run is never offered the doubler";
    EXPECT_FALSE(TallyScreen::adRewardDoubler);
}

TEST_F(TallyScreenTest, GemsCountAThirdOfASecondEachAndPointsEarnACasePerFullBar) {
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Survival);
    // Takes one slot and leaves two free for the run to fill.
    RewardCaseManager::CaseEarned();
    Run(11000, 0, 10);
    double firstGem = 0;
    double allGems = 0;
    double firstPoint = 0;
    ASSERT_TRUE(RunUntil([&] {
        const double now = engine::Time::GameTime();
        const int shownGems = Stat(StatID::TallyScreenEarnedGems).IntValue();
        if (firstGem == 0 && shownGems >= 1) firstGem = now;
        if (allGems == 0 && shownGems == 10) allGems = now;
        if (firstPoint == 0 && Stat(StatID::TallyScreenEarnedZorvik).IntValue() > 0) firstPoint = now;
        return Finished();
    }));
    // From the first gem to the tenth there are nine steps of 0.33 s, 2.97 s in all, and one more
    // step passes before the points start.
    EXPECT_NEAR(allGems - firstGem, 2.97, 0.04);
    EXPECT_NEAR(firstPoint - allGems, 0.33, 0.04);
    // Two free slots take two cases; the bar refills against each new level's target.
    EXPECT_FALSE(RewardCaseManager::HasEmptyCaseSlot());
    // The first bar takes 5000 points and the second 5500. That uses 10500 of the 11000, fills
    // both free slots and leaves 500 for the coins meter.
    EXPECT_EQ(Meter::Level(), 2);
    EXPECT_EQ(Meter::Progress(), 0);
    EXPECT_EQ(Stat(StatID::TallyCoinsZorvikMeter).IntValue(), 500) << "what no slot could take";
}

TEST_F(TallyScreenTest, TheCoinsMeterPaysPerTenThousandAndABonusWhenFull) {
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Survival);
    // With every slot taken, all points go to the coins meter.
    for (int i = 0; i < RewardCaseManager::MAX_CASE_SLOTS; ++i) RewardCaseManager::CaseEarned();
    // The meter before the run, the run's points, the coins paid, the tokens that land on the
    // counter and the meter afterwards.
    struct Case {
        int meter, points, paid, flown, after;
    };
    // 45000 + 8000 only reaches the 50000 mark, where the meter stops, and that full step pays 50
    // with 20 tokens. A meter that starts full begins again: four steps of 10 and the full one
    // give 90 coins, and 4 x 10 + 20 gives 60 tokens. 19999 + 1 lands exactly on 20000, which
    // already counts as a step of 10.
    const Case cases[] = {{45000, 8000, 50, 20, 50000}, {50000, 100000, 90, 60, 50000}, {19999, 1, 10, 10, 20000}};
    for (const Case& c : cases) {
        Stat(StatID::TallyCoinsZorvikMeter).SetIntValue(c.meter);
        // Zeroed for each row, so that the counter's value is the number of this row's tokens.
        coinCounter->SetText(0.0f);
        Run(c.points, 0, 0);
        ASSERT_TRUE(RunUntil([this] { return Finished(); }, 60.0));
        // The steps are summed into one event rather than paid one by one.
        EXPECT_EQ(Sources(Source::ZorvikReward), (std::vector<SourceEvent>{{StatID::CurrencyCoins, c.paid, Source::ZorvikReward}}))
            << c.meter << "+" << c.points;
        // The last of up to 60 tokens lands 0.05 s after the one before it.
        RunSeconds(4.0);
        EXPECT_EQ(static_cast<int>(coinCounter->TargetValue()), c.flown);
        EXPECT_EQ(Stat(StatID::TallyCoinsZorvikMeter).IntValue(), c.after);
    }
}

TEST_F(TallyScreenTest, AChargeSoundOfNoLengthFillsAtOnceAndStillPaysEveryStep) {
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Survival);
    auto* silent = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Silent");
    // A clip of zero seconds is the edge case for any timing taken from the charge sound.
    silent->clips.emplace_back(engine::AudioClip::Create("SilentClip", 0.0f));
    screen->xpChargeSound = silent;
    // Two cases leave one slot free, so exactly one bar can turn into a case.
    RewardCaseManager::CaseEarned();
    RewardCaseManager::CaseEarned();
    Stat(StatID::TallyCoinsZorvikMeter).SetIntValue(0);
    // 5000 points fill the first bar and take the last slot. The other 40000 go to the coins meter
    // and pass four marks at 10 coins each.
    Run(5000 + 40000, 0, 0);
    ASSERT_TRUE(RunUntil([this] { return Finished(); }));
    EXPECT_EQ(Meter::Level(), 1);
    EXPECT_EQ(Stat(StatID::TallyCoinsZorvikMeter).IntValue(), 40000);
    EXPECT_EQ(Sources(Source::ZorvikReward), (std::vector<SourceEvent>{{StatID::CurrencyCoins, 40, Source::ZorvikReward}}));
}

TEST_F(TallyScreenTest, DisablingTheScreenMidTallyClearsTheFlagAndReleasesTheChargeVoice) {
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Survival);
    Run(4000, 0, 0);
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(screen->chargeSource); }));
    // The voice is kept separately because disabling the screen empties chargeSource, and its
    // reserved flag must be read afterwards.
    zorvik::SoundEffectInstance* voice = screen->chargeSource.Get();
    EXPECT_TRUE(TallyScreen::IsTallying);
    screen->GetGameObject()->SetActive(false);
    // No frame runs after the disabling, so the clean-up has to happen within SetActive itself.
    EXPECT_FALSE(TallyScreen::IsTallying);
    EXPECT_FALSE(screen->chargeSource);
    EXPECT_FALSE(voice->reserved);
}

TEST_F(TallyScreenTest, StarHelpNamesTheTargetAndTheNoVideoPopupLetsTheTallyGoOn) {
    screen->TargetScore2StarPressed();
    RunFrames(3);
    const zorvik::UIMenu* top = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
    ASSERT_NE(top, nullptr);
    auto* popup = top->GetGameObject()->GetComponent<zorvik::GenericPopup>();
    ASSERT_NE(popup, nullptr);
    // 3,000 is the second star's target, written with a thousands separator.
    EXPECT_EQ(popup->info->GetText(), "Achieve 3,000 Zorvik to earn this medal.");

    // Set by hand, as no tally is running in this test. No placement is ready, so the click opens
    // a popup instead of a video, and its centre button has to clear the flag or a waiting tally
    // would never go on.
    TallyScreen::waitingForDoubler = true;
    screen->RewardDoublerClicked();
    RunFrames(3);
    top = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
    ASSERT_NE(top, nullptr);
    popup = top->GetGameObject()->GetComponent<zorvik::GenericPopup>();
    ASSERT_NE(popup, nullptr);
    popup->CenterPressed();
    EXPECT_FALSE(TallyScreen::waitingForDoubler);
}

}  // namespace

namespace {

class TallyStarTest : public testing_support::EngineTest {};

TEST_F(TallyStarTest, FillsFromTheBottomSwapsItsLookWhenFullAndPlaysItsMomentOncePerEnabling) {
    engine::GameObject* go = engine::GameObject::Create("Star");
    // Kept inactive while the renderer, shader name and sound are wired up, so the star is first
    // enabled with all of them set.
    go->SetActive(false);
    engine::GameObject* fill = engine::GameObject::Create("Fill");
    fill->GetTransform()->SetParent(go->GetTransform(), false);
    auto* renderer = fill->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("Star/Filled"));
    auto* star = go->AddComponent<zorvik::TallyStar>();
    star->starRenderer = renderer;
    star->notFilledShader = "Star/Partial";
    auto* sound = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Medal");
    // Five seconds outlast the few frames below, so a voice that has started is still counted at
    // the end. The limit of 5 leaves room for the second one.
    sound->clips.emplace_back(engine::AudioClip::Create("MedalClip", 5.0f));
    sound->voiceLimit = 5;
    star->medalFilledSound(sound);
    go->SetActive(true);
    engine::GameObject::Create("Sounds")->AddComponent<zorvik::SoundEffectManager>();
    RunFrames(3);

    // Half a percent counts as empty, and the renderer is switched off instead of drawing a
    // sliver.
    star->SetFill(0.005f);
    EXPECT_FALSE(renderer->IsEnabled());
    star->SetFill(0.4f);
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_FALSE(star->Filled());
    // The fill is one unit high around its centre, so its bottom edge is at -0.5. Scaled to 0.4,
    // the centre must move to -0.5 + 0.4 / 2 = -0.3 to keep that edge in place.
    EXPECT_NEAR(fill->GetTransform()->GetLocalPosition().y, -0.3f, 1e-5f);
    EXPECT_NEAR(fill->GetTransform()->GetLocalScale().y, 0.4f, 1e-5f);
    // The texture is scaled with the mesh, so the picture is cut off at the fill line and not
    // squashed.
    EXPECT_NEAR(renderer->GetSharedMaterial()->GetMainTextureScale().y, 0.4f, 1e-5f);
    EXPECT_EQ(renderer->GetSharedMaterial()->GetShader(), "Star/Partial");
    star->SetFill(1.0f);
    EXPECT_TRUE(star->Filled());
    EXPECT_EQ(renderer->GetSharedMaterial()->GetShader(), "Star/Filled");

    // The moment is heard: one medal voice per moment.
    star->Fill(0.6f, 0.6f);
    // The first number is the fill and the second the progress; the sound needs both at 1.
    star->Fill(1.0f, 0.9f);
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(sound), 0) << "full, but its progress is not through";
    star->Fill(1.0f, 1.0f);
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(sound), 1);
    RunFrames(2);
    star->Fill(1.0f, 1.0f);
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(sound), 1) << "once per enabling";
    // Turning the star off and on arms its moment again, so the same call adds a second voice.
    go->SetActive(false);
    go->SetActive(true);
    star->Fill(1.0f, 1.0f);
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(sound), 2);
}

}  // namespace
