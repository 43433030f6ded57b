/*
 * Checks a single objective without a manager: the event bus, the moves between disabled, active
 * and complete, the criteria, the displayed texts and the hint tests. Objectives are built by the
 * fixture and mostly initialised and activated by hand, and their progress is written straight
 * into value. Such a write does not complete anything by itself; the criterion is tested when
 * OnProgressChanged is called.
 */
#include "missions/Objective.h"

#include <string>
#include <vector>

#include "combat/WeaponGroup.h"
#include "hero/Hero.h"
#include "levels/LevelDefinition.h"
#include "tests/missions/ObjectiveFixture.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using missions_test::ObjectiveTest;
using zorvik::Objective;
using zorvik::ObjectiveState;

TEST_F(ObjectiveTest, TheBusIgnoresEmptyIdsAndDeliversInSubscriptionOrder) {
    std::vector<std::string> heard;
    Objective::onObjectEvent.Add(nullptr, [&](const std::string& id, float value) { heard.push_back("a" + id + std::to_string(int(value))); });
    Objective::onObjectEvent.Add(nullptr, [&](const std::string& id, float) { heard.push_back("b" + id); });
    // An empty id is dropped before it reaches a listener, so neither of the two hears it.
    Raise("");
    EXPECT_TRUE(heard.empty());
    Raise("Kill", 2.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"aKill2", "bKill"}));
}

TEST_F(ObjectiveTest, ListenersThatRaiseOrSubscribeDuringADeliveryAreSafe) {
    std::vector<std::string> heard;
    bool subscribed = false;
    Objective::onObjectEvent.Add(nullptr, [&](const std::string& id, float) {
        heard.push_back("first:" + id);
        if (!subscribed) {
            // Set before the nested raise below, because this listener is then entered a second
            // time and would subscribe the late one twice.
            subscribed = true;
            Objective::onObjectEvent.Add(nullptr, [&](const std::string& late, float) { heard.push_back("late:" + late); });
        }
        if (id == "Outer") Raise("Inner");
    });
    Raise("Outer");
    // The nested raise is heard in full before the outer one goes on; the late listener hears only
    // raises that start after it subscribed.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:Outer", "first:Inner", "late:Inner"}));
}

TEST_F(ObjectiveTest, StateOperationsActOnlyFromTheirStates) {
    Objective* objective = MakeObjective("Goal", 5);
    objective->Initialise();
    int stateEvents = 0;
    int completes = 0;
    objective->onStateChanged.Add(nullptr, [&](Objective*) { ++stateEvents; });
    objective->onComplete.Add(nullptr, [&](Objective*) { ++completes; });

    EXPECT_FALSE(objective->GetGameObject()->ActiveSelf()) << "initialised objectives wait inactive";
    // Neither call does anything to a disabled objective: the state stays and no event is raised.
    objective->Complete();
    objective->Deactivate();
    EXPECT_TRUE(objective->IsDisabled());
    EXPECT_EQ(stateEvents, 0);

    objective->Activate();
    EXPECT_TRUE(objective->IsActive());
    EXPECT_TRUE(objective->GetGameObject()->ActiveSelf());
    objective->Complete();
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_FALSE(objective->GetGameObject()->ActiveSelf());
    // Complete is final for these calls. A second Complete raises nothing, and Activate does not
    // bring the objective back.
    objective->Complete();
    objective->Activate();
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_EQ(completes, 1);
    // One event comes from Activate and one from the first Complete. The four refused calls add
    // none.
    EXPECT_EQ(stateEvents, 2);
}

TEST_F(ObjectiveTest, AbortKeepsTheObjectActiveAndRaisesNoStateChange) {
    Objective* objective = MakeObjective("Goal", 5);
    objective->Activate();
    // Some progress short of the target of 5, so that Abort has something to clear.
    objective->value = 3;
    int stateEvents = 0;
    int aborts = 0;
    // Added after Activate, so that the state change of the activation is not counted.
    objective->onStateChanged.Add(nullptr, [&](Objective*) { ++stateEvents; });
    objective->onAbort.Add(nullptr, [&](Objective*) { ++aborts; });
    objective->Abort();
    EXPECT_TRUE(objective->IsDisabled());
    EXPECT_EQ(objective->value, 0.0f);
    EXPECT_TRUE(objective->GetGameObject()->ActiveSelf());
    EXPECT_EQ(stateEvents, 0);
    EXPECT_EQ(aborts, 1);
}

// A component that wakes on the objective's object while it is switched on sees the old state.
class StateProbe : public engine::Behaviour {
public:
    // Runs while the object is being switched on, which is the moment whose state the test wants
    // to know.
    void OnEnable() override { seen = GetComponent<Objective>()->State(); }
    // Starts at a value the test does not expect, so a probe that never woke cannot pass for one
    // that saw Disabled.
    ObjectiveState seen = ObjectiveState::Complete;
};

TEST_F(ObjectiveTest, TheObjectIsSwitchedBeforeTheStateIsStored) {
    Objective* objective = MakeObjective("Goal", 5);
    // Switches the object off before the probe is added. The probe therefore wakes during Activate
    // and not as soon as it is attached.
    objective->Initialise();
    auto* probe = objective->GetGameObject()->AddComponent<StateProbe>();
    objective->Activate();
    EXPECT_EQ(probe->seen, ObjectiveState::Disabled);
}

TEST_F(ObjectiveTest, CriteriaCompleteOnAProgressChangeWhileActive) {
    struct Case {
        bool lessOrEqual;
        float target;
        float startValue;   // set before activation
        float changedValue;  // after the first progress change
        bool completeAfterActivation;
        bool completeAfterChange;
        float remaining;  // after the change
    };
    const Case cases[] = {
        {false, 3, 0, 3, false, true, 0},
        {false, 3, 5, 5, false, true, 0},  // already past the target: waits for a change
        {false, 3, 0, 2, false, false, 1},
        {true, 2, 5, 1, false, true, 1},   // at or below: completes, remaining still target - value
        {true, 2, 5, 4, false, false, 0},
    };
    for (const Case& c : cases) {
        Objective* objective = MakeObjective("Goal", c.target, c.lessOrEqual);
        objective->value = c.startValue;
        // Activation does not test the criterion. With a target of 3 and a start value of 5 the
        // objective stays active until OnProgressChanged is called.
        objective->Activate();
        EXPECT_EQ(objective->IsComplete(), c.completeAfterActivation) << c.target << " " << c.startValue;
        objective->value = c.changedValue;
        objective->OnProgressChanged();
        EXPECT_EQ(objective->IsComplete(), c.completeAfterChange) << c.target << " " << c.changedValue;
        // Both criteria use the same formula, whatever the state. At or below 2 with a value of 4
        // gives max(0, 2 - 4) = 0 remaining, although that objective is not complete.
        EXPECT_FLOAT_EQ(objective->GetObjectiveCriteria()->GetProgressRemaining(), std::max(0.0f, c.target - c.changedValue));
        // Destroyed at once, so that the next case does not share the scene with this objective.
        engine::Object::DestroyImmediate(objective->GetGameObject());
    }
}

TEST_F(ObjectiveTest, ATargetOfZeroIsWhollyDone) {
    Objective* objective = MakeObjective("Goal", 0);
    objective->Initialise();
    // The percentage is a fraction with 1 as done, normally value over target, as 1 / 4 = 0.25
    // below. A target of 0 cannot be divided by and counts as 1.
    EXPECT_FLOAT_EQ(objective->GetObjectiveCriteria()->GetCompletionPercentage(), 1.0f);
    Objective* half = MakeObjective("Half", 4);
    half->Initialise();
    half->value = 1;
    EXPECT_FLOAT_EQ(half->GetObjectiveCriteria()->GetCompletionPercentage(), 0.25f);
}

TEST_F(ObjectiveTest, AnObjectiveWithoutACriterionIsLoggedAndNeverActivated) {
    // Built by hand, because MakeObjective always adds a criterion.
    engine::GameObject* go = engine::GameObject::Create("Broken");
    auto* objective = go->AddComponent<Objective>();
    objective->Activate();
    EXPECT_TRUE(objective->IsDisabled());
    EXPECT_TRUE(Logged("Broken has no criterion", engine::LogLevel::Error));
}

TEST_F(ObjectiveTest, TextsCarryTheTargetAndTheRemainingProgress) {
    // The plural string is a key into the language texts, so a language has to be loaded before a
    // text is asked for.
    zorvik::LocalisationManager::ChangeLanguage("Languages/en");
    Objective* objective = MakeObjective("KillEnemies", 1500);
    objective->pluralString = "PLURAL_OBJECTIVE_ENEMY";
    objective->Initialise();
    EXPECT_EQ(objective->GetBriefingString(), "Kill 1,500 enemies");
    EXPECT_EQ(objective->GetBrifingAndProgressRemainingString(), "Kill 1,500 enemies") << "no progress yet";
    objective->Activate();
    objective->value = 250;
    // The target stays in the briefing, and the rest is 1500 - 250 = 1250. Both numbers carry a
    // thousands separator.
    EXPECT_EQ(objective->GetBrifingAndProgressStringByDisplayType(), "Kill 1,500 enemies <nobr>1,250 to go</nobr>");
    objective->progressDisplayType = zorvik::ProgressDisplayType::ShowNothing;
    EXPECT_EQ(objective->GetBrifingAndProgressStringByDisplayType(), "Kill 1,500 enemies");
    objective->Complete();
    // The text follows the state and not the value, which is still 250 of 1500 here. The combined
    // text then leaves out the remaining part.
    EXPECT_EQ(objective->GetProgressRemainingString(), "Complete!");
    EXPECT_EQ(objective->GetBrifingAndProgressRemainingString(), "Kill 1,500 enemies");
}

TEST_F(ObjectiveTest, HintTestsFollowTheTrackerAndTheLevelLists) {
    Objective* plain = MakeObjective("Plain", 1);
    plain->armouryGoalHint = true;
    EXPECT_TRUE(plain->IsArmouryObjective()) << "no tracker: the authored hint";
    EXPECT_FALSE(plain->RequiresMode(zorvik::GameMode::Story));

    zorvik::LevelDefinition jungle("Jungle02");
    jungle.world = zorvik::World::Jungle;
    // The hint lists hold scenes, so the level needs the matching scene index to be found in them.
    jungle.sceneIndex = static_cast<int>(zorvik::Scene::Jungle02);
    plain->hintLevels = {zorvik::Scene::Jungle02};
    EXPECT_TRUE(plain->IsObjectiveMission(&jungle));
    plain->noHintLevels = {zorvik::Scene::Jungle02};
    EXPECT_FALSE(plain->IsObjectiveMission(&jungle)) << "never hinted wins over hinted";

    Objective* shotgun = MakeObjective("Shotgun", 1);
    shotgun->armouryGoalHint = true;
    AddTracker(shotgun, "Kill")->specificWeaponId = zorvik::WeaponId::Shotgun;
    EXPECT_TRUE(shotgun->IsArmouryObjective()) << "no hero holds the shotgun";
    // While the weapon requirement is unmet no level is hinted. The same call turns true below,
    // once the hero holds the shotgun.
    EXPECT_FALSE(shotgun->IsObjectiveMission(&jungle));
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<zorvik::Hero>();
    hero->ActiveWeaponId(zorvik::WeaponId::Shotgun);
    EXPECT_FALSE(shotgun->IsArmouryObjective()) << "the requirement is met, the authored hint is ignored";
    EXPECT_TRUE(shotgun->IsObjectiveMission(&jungle));

    Objective* ocean = MakeObjective("Ocean", 1);
    AddTracker(ocean, "Kill")->requiredWorldId = zorvik::World::Ocean;
    EXPECT_FALSE(ocean->IsObjectiveMission(&jungle));
    Objective* survival = MakeObjective("Survival", 1);
    AddTracker(survival, "Kill")->requiredGameMode = zorvik::GameMode::Survival;
    // The mode comes from the tracker's requirement, so an objective without a tracker requires
    // none.
    EXPECT_TRUE(survival->RequiresMode(zorvik::GameMode::Survival));
    EXPECT_FALSE(survival->RequiresMode(zorvik::GameMode::Story));
}

}  // namespace
