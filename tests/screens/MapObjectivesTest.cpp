// The level map's objectives panel as the game builds it: hidden without goals, the reroll priced per
// open goal and paid before the goals change, the hint, and the goal-complete sequence on real time
// with its waits as long as the states it enters, paying the set prize once with the new set.
#include <algorithm>
#include <string>
#include <vector>

#include "content/MissionDisplayBuilders.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "enemies/Coin.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "missions/HeroRatingManager.h"
#include "missions/MissionObjectivesManager.h"
#include "screens/MapObjectives.h"
#include "screens/ObjectiveUIElement.h"
#include "tests/economy/EconomyScene.h"
#include "tests/missions/ObjectiveFixture.h"
#include "ui/UiScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::MapObjectives;
using zorvik::MissionObjectivesManager;
using zorvik::Objective;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;

// An empty behaviour on an object of its own, there to run the sequence's task. The tests close
// the panel while this host stays active, so a task that stops then does so because of the panel
// and not because its host went away.
class Driver : public engine::Behaviour {};

class MapObjectivesTest : public missions_test::ObjectiveTest {
protected:
    void SetUp() override {
        ObjectiveTest::SetUp();
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        ui_scene::MakeFrameServices();
        engine::Instantiate(engine::Templates::Get("LayerManager"));
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::Instantiate(engine::Templates::Get("UIManagers"));
        engine::Instantiate(engine::Templates::Get("HeroRatingManager"));
        economy_scene::MakeCurrencyManagers();
        currency.Listen();
        // Every finished rating tally is counted here, which lets a test tell how many lines the
        // sequence went through.
        zorvik::HeroRatingManager::onRatingTallyFinished.Add(nullptr, [this] { ++tallies; });
        driver = engine::GameObject::Create("Driver")->AddComponent<Driver>();
    }

    // Six goals "O0" … "O5", each completed by its own event; the first three are current.
    void MakeGoals(int count = 6) {
        // The goals hang under the object that later gets the manager component, and they are
        // added before it. With a count of 0 the loop adds nothing, yet the manager is still made,
        // which gives the panel a manager without goals.
        engine::GameObject* root = engine::GameObject::Create("MissionObjectivesManager");
        for (int i = 0; i < count; ++i) AddTracker(MakeObjective("O" + std::to_string(i), 1, false, root), "Kill" + std::to_string(i));
        root->AddComponent<MissionObjectivesManager>();
        RunFrame();
    }
    // Called after MakeGoals in the tests. Each call replaces menu and panel, so a test that
    // builds a second panel destroys the first menu beforehand.
    void MakePanel() {
        menu = engine::GameObject::Create("LevelMapMenu");
        content::AddMapObjectivesPanel(*menu);
        panel = menu->GetComponentInChildren<MapObjectives>(true);
        RunFrame();
    }
    // Looked up anew on each call, because a reroll or a finished set puts other goals in the same
    // places. An index past the current goals throws from at().
    static Objective* Current(size_t i) { return MissionObjectivesManager::GetCurrentObjectives().at(i); }
    // Goal and event share their number, so the id without its first letter names the event: "O1"
    // raises "Kill1". Going through the id keeps this right after a reroll, when place 1 may hold
    // "O4" and needs "Kill4".
    static void Complete(size_t i) { Raise("Kill" + Current(i)->Id().substr(1)); }
    static void SetCoins(int total) { economy_scene::SetTotal(StatID::CurrencyCoins, total); }
    zorvik::ObjectiveUIElement* Line(size_t i) const { return panel->goalUiElements.at(i).Get(); }

    // Runs the sequence from the map's side to its end; false when it takes more than `seconds`.
    bool RunSequence(double seconds = 10.0) {
        // Started on the driver, not on the panel, as a caller outside the panel would do it.
        const engine::TaskHandle task = driver->StartTask(panel->GoalCompleteSequence());
        // The limit is on real time, so a sequence that never ends gives false and fails the
        // test's assertion instead of hanging the run.
        const double end = engine::Time::RealTime() + seconds;
        while (task.IsRunning() && engine::Time::RealTime() < end) RunFrame();
        return !task.IsRunning();
    }

    economy_scene::CurrencyEvents currency;
    // Both stay null until MakePanel has run.
    engine::GameObject* menu = nullptr;
    MapObjectives* panel = nullptr;
    Driver* driver = nullptr;
    int tallies = 0;
};

TEST_F(MapObjectivesTest, ThePanelHidesWithoutGoalsAndPricesTheRerollPerOpenGoal) {
    MakeGoals(0);
    MakePanel();
    // The panel hides by its layer, while its three lines are switched off as objects, so the two
    // are checked in different ways.
    EXPECT_EQ(panel->GetGameObject()->GetLayer(), zorvik::LayerManager::GetDisabledLayer());
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Line(i)->GetGameObject()->ActiveSelf());
    // Destroyed at once and not at the end of the frame, so that no menu or manager of the empty
    // case is left when the second pair is made under the same names.
    engine::Object::DestroyImmediate(menu);
    engine::Object::DestroyImmediate(engine::GameObject::Find("MissionObjectivesManager"));

    MakeGoals();
    MakePanel();
    EXPECT_NE(panel->GetGameObject()->GetLayer(), zorvik::LayerManager::GetDisabledLayer());
    // Three open goals at 100 coins each make 300. Completing goal 1 leaves two open, hence 200
    // below.
    EXPECT_EQ(panel->GetRerollPrice(), 300);
    Complete(1);
    EXPECT_EQ(panel->GetRerollPrice(), 200) << "100 coins per open goal";
    EXPECT_TRUE(panel->rerollButton->ActiveSelf());
    // Still 0 although goal 1 is complete: a goal counts only once the sequence has shown its
    // completion. The 6 is the number MakeGoals made, not the three current ones.
    EXPECT_EQ(panel->objectiveCounter->GetText(), "0<size=-0.5>/6</size>") << "shown goals of all the game's goals";
    Complete(0);
    Complete(2);
    EXPECT_FALSE(panel->rerollButton->ActiveSelf()) << "every current goal complete";
    // The handler is called directly although its button is off, and it must refuse by itself to
    // open the popup.
    panel->RerollGoalsPressed();
    EXPECT_FALSE(zorvik::UIPopupMananger::IsShowingPopup());
}

TEST_F(MapObjectivesTest, ARerollTakesThePriceOnceBeforeTheGoalsChangeAndBeforeTheSave) {
    MakeGoals();
    MakePanel();
    // One complete goal leaves two open, so the reroll costs 200 and takes the 500 coins set next
    // down to 300.
    Complete(0);
    SetCoins(500);
    // Drops whatever setting the total may have raised, so that the one sink found later is the
    // reroll's.
    currency.Clear();
    // The hint goes on a goal the reroll will replace, so the reroll has to clear it too.
    panel->SetHintObjective(Current(1));
    std::vector<std::string> order;
    // Notes the coin total at the moment the goals change. If they changed before the payment, the
    // entry would read "goals at 500".
    MissionObjectivesManager::onGoalChanged.Add(nullptr, [&] {
        order.push_back("goals at " + std::to_string(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins)));
    });
    zorvik::LoadSaveManager::onPreSave.Add(nullptr, [&] { order.push_back("save"); });
    // The ids are copied, since the places they are read from are looked up again after the
    // reroll.
    const std::string kept = Current(0)->Id();
    const std::string replaced = Current(1)->Id();

    panel->RerollGoalsPressed();
    auto* popup = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu()->GetGameObject()->GetComponent<zorvik::GenericPopup>();
    ASSERT_NE(popup, nullptr);
    // The press on the button only opens the popup; the price is taken after its centre button
    // confirms.
    popup->CenterPressed();
    RunFrame();
    ASSERT_EQ(currency.sinks.size(), 1u);
    EXPECT_EQ(currency.sinks[0].value, 200);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 300);
    // Only the first and last entries are checked, so further goal changes or saves in between do
    // no harm.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "goals at 300") << "the goals change once the price is taken";
    EXPECT_EQ(order.back(), "save");
    EXPECT_EQ(Current(0)->Id(), kept) << "a complete goal stays";
    EXPECT_NE(Current(1)->Id(), replaced);
    EXPECT_EQ(MapObjectives::hintObjective.Get(), nullptr);
    EXPECT_TRUE(panel->animator->GetCurrentAnimatorStateInfo(0).IsName("Rerolled"));

    // Short of coins: nothing taken, nothing changed.
    SetCoins(100);
    currency.Clear();
    // A copy of the pointers, so the comparison below holds only if the very same goals stand in
    // the same order.
    const std::vector<Objective*> before = MissionObjectivesManager::GetCurrentObjectives();
    // Skips the button and the popup to reach the purchase itself, which must refuse: two goals
    // are open again at 200 together, and the wallet holds 100.
    panel->RerollPurchase();
    RunFrame();
    EXPECT_TRUE(currency.sinks.empty());
    EXPECT_EQ(MissionObjectivesManager::GetCurrentObjectives(), before);
}

TEST_F(MapObjectivesTest, TheHintLightsTheTappedOpenGoalAndClearsOnceItCompletes) {
    MakeGoals();
    MakePanel();
    std::vector<Objective*> heard;
    MapObjectives::onHintObjectiveChanged.Add(nullptr, [&](Objective* hint) { heard.push_back(hint); });
    panel->Hint(1);
    panel->Hint(1);
    EXPECT_EQ(MapObjectives::hintObjective.Get(), Current(1));
    EXPECT_TRUE(Line(1)->hintOn->ActiveSelf()) << "tapping the lit line keeps it lit";
    EXPECT_FALSE(Line(0)->hintOn->ActiveSelf());
    // Two taps, one event: the second changes nothing, so listeners hear nothing.
    EXPECT_EQ(heard, std::vector<Objective*>{Current(1)});
    Complete(1);
    EXPECT_EQ(MapObjectives::hintObjective.Get(), nullptr) << "cleared at the refresh after the change";
    // The goal is still in place 1 but complete, so the tap must not set the hint that was just
    // cleared.
    panel->Hint(1);
    EXPECT_EQ(MapObjectives::hintObjective.Get(), nullptr) << "a complete goal is no hint";
}

TEST_F(MapObjectivesTest, ASequenceWithNothingPendingAndGoalsOpenEndsAtOnce) {
    MakeGoals();
    MakePanel();
    const double start = engine::Time::RealTime();
    ASSERT_TRUE(RunSequence());
    // The limit is far below the 0.3 s of the slide's state, so waiting for even that one state
    // would fail here.
    EXPECT_LT(engine::Time::RealTime() - start, 0.05);
    EXPECT_FALSE(panel->panelOn);
    EXPECT_EQ(tallies, 0);
    EXPECT_FALSE(MapObjectives::SequenceActive());
}

TEST_F(MapObjectivesTest, EachLineCostsATallyAndTheWaitsLastTheStatesTheyEnter) {
    MakeGoals();
    MakePanel();
    Complete(0);
    // Switching the object off and on counts as a new showing, at which the line takes up the
    // completion as still to be animated.
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    ASSERT_TRUE(Line(0)->pendingCompleteAnimation);
    int experience = 0;
    // The comparison adds 1 for an "XPEarned" event and 0 for others.
    Objective::onObjectEvent.Add(nullptr, [&](const std::string& id, float) { experience += id == "XPEarned"; });
    double ticked = -1.0;
    const double start = engine::Time::RealTime();
    const engine::TaskHandle task = driver->StartTask(panel->GoalCompleteSequence());
    while (task.IsRunning()) {
        RunFrame();
        // Keeps the first frame at which the goal counts as shown; the negative start value marks
        // that it has not happened yet.
        if (ticked < 0.0 && Current(0)->CompleteAndShown) ticked = engine::Time::RealTime() - start;
    }
    // The slide's state lasts 0.3 s; one clip is not one second.
    EXPECT_NEAR(ticked, 0.3, 0.05);
    EXPECT_EQ(tallies, 3) << "every line, pending or not";
    // The slide's 0.3 s plus 0.2 s for each of three lines gives at least 0.9 s. It is a lower
    // bound because frames and other states may add to it.
    EXPECT_GE(engine::Time::RealTime() - start, 0.3 + 3 * 0.2);
    EXPECT_TRUE(panel->panelOn);
    EXPECT_FALSE(Line(0)->pendingCompleteAnimation);
    EXPECT_EQ(experience, 1) << "the goal's experience once, with its shown flag";
    EXPECT_EQ(panel->objectiveCounter->GetText(), "1<size=-0.5>/6</size>");
    EXPECT_FALSE(MapObjectives::SequenceActive());
}

TEST_F(MapObjectivesTest, TheThirdGoalPaysTheSetPrizeOnceWithTheNewSet) {
    MakeGoals();
    MakePanel();
    for (size_t i = 0; i < 3; ++i) Complete(i);
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    // A copy of the complete set, compared after the sequence to see that other goals took its
    // place.
    const std::vector<Objective*> done = MissionObjectivesManager::GetCurrentObjectives();
    std::vector<std::string> order;
    currency.Clear();
    MissionObjectivesManager::onGoalChanged.Add(nullptr, [&] { order.push_back("goals"); });
    zorvik::LoadSaveManager::onPreSave.Add(nullptr, [&] {
        order.push_back("save with " + std::to_string(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems)) + " gems");
    });
    const int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    ASSERT_TRUE(RunSequence());
    ASSERT_EQ(currency.sources.size(), 1u);
    EXPECT_EQ(currency.sources[0], (economy_scene::SourceEvent{StatID::CurrencyGems, 3, economy_scene::Source::Objective}));
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), gems + 3);
    EXPECT_NE(MissionObjectivesManager::GetCurrentObjectives(), done) << "a new set";
    ASSERT_FALSE(order.empty());
    // The last save must already hold the three gems; a save made before the payment would record
    // the old total.
    EXPECT_EQ(order.back(), "save with " + std::to_string(gems + 3) + " gems");
    EXPECT_EQ(panel->objectiveCounter->GetText(), "3<size=-0.5>/6</size>");
    EXPECT_TRUE(panel->animator->GetCurrentAnimatorStateInfo(0).IsName("ObjectivesSlideOn"));

    // The new set is open and has nothing pending, so a second run must find no prize to pay.
    ASSERT_TRUE(RunSequence());
    EXPECT_EQ(currency.sources.size(), 1u) << "the set is paid once";
}

TEST_F(MapObjectivesTest, APanelClosedDuringThePrizeWaitPaysNothingAndTheNextShowingPaysOnce) {
    MakeGoals();
    MakePanel();
    for (size_t i = 0; i < 3; ++i) Complete(i);
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    currency.Clear();
    const engine::TaskHandle task = driver->StartTask(panel->GoalCompleteSequence());
    // Past the lines and the complete state, into the prize's slide-off.
    while (!panel->animator->GetCurrentAnimatorStateInfo(0).IsName("PrizeSlideOff")) RunFrame();
    int tokens = 0;
    // Flying coins share the component with gem tokens, so the tokens are told apart by object
    // name.
    for (const zorvik::Coin* token : engine::GameObject::FindObjectsOfType<zorvik::Coin>(false))
        tokens += token->GetGameObject()->GetName() == "Tokens.Gem" ? 1 : 0;
    EXPECT_EQ(tokens, 3) << "the prize's tokens fly first";
    // Past the moment the prize used to be paid, before the state ends.
    RunSeconds(0.25);
    // Disables only the component and leaves its object active; the next test closes the panel by
    // its object instead.
    panel->SetEnabled(false);
    RunFrame();
    EXPECT_FALSE(task.IsRunning());
    EXPECT_FALSE(MapObjectives::SequenceActive());
    // Payment and new set belong together. With neither done, the complete set remains as the sign
    // that the prize is still due, and the next showing can pay it.
    EXPECT_TRUE(currency.sources.empty()) << "no gems without the new set";
    EXPECT_TRUE(MissionObjectivesManager::CurrentGoalsComplete());

    panel->SetEnabled(true);
    ASSERT_TRUE(RunSequence());
    EXPECT_EQ(currency.sources.size(), 1u);
    EXPECT_FALSE(MissionObjectivesManager::CurrentGoalsComplete());
}

TEST_F(MapObjectivesTest, APanelClosedAmidTheLinesLeavesTheRestPending) {
    MakeGoals();
    MakePanel();
    Complete(0);
    Complete(2);
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    const engine::TaskHandle task = driver->StartTask(panel->GoalCompleteSequence());
    while (!Current(0)->CompleteAndShown) RunFrame();
    // Closed in the frame where goal 0 was ticked, before the sequence reached the third line.
    // Goal 2 therefore keeps its unshown state, from which the line becomes pending again.
    panel->GetGameObject()->SetActive(false);
    RunFrame();
    EXPECT_FALSE(task.IsRunning());
    EXPECT_FALSE(MapObjectives::SequenceActive());
    EXPECT_FALSE(Current(2)->CompleteAndShown);
    panel->GetGameObject()->SetActive(true);
    EXPECT_TRUE(Line(2)->pendingCompleteAnimation) << "played at the next showing";
}

}  // namespace
