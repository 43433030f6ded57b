/*
 * Builds small trees of LevelSequence nodes under an inactive holder, wakes them and checks how
 * starts, ends, delays, pauses and repeats travel between parent and child. The fixture supplies a
 * living hero, because waits stand still without one. The usual order is to link the nodes and set
 * their fields, then activate the holder, then start the root. CountingStep is the leaf that does
 * not end by itself, so a test decides when a child finishes and reads from its counters what it
 * heard. Ends without a delay pass up the tree inside the call that causes them.
 */
#include "levels/LevelSequence.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "support/EngineTest.h"

namespace {

using zorvik::LevelSequence;
using zorvik::SubSequenceExecution;

// A step as the game writes them: it subscribes in its constructor (and again in its copy, whose
// events start empty) and counts what it hears; the test ends it.
class CountingStep : public LevelSequence {
public:
    CountingStep() { Subscribe(); }
    CountingStep(const CountingStep& other) : LevelSequence(other) { Subscribe(); }

    // The copy constructor above does not name these counters, so a copy takes the initialisers
    // here and starts from 0, whatever its source had counted.
    int starts = 0;
    int ends = 0;
    int resets = 0;
    int resumes = 0;

private:
    void Subscribe() {
        onSequenceStart.Add(this, &CountingStep::OnStart);
        onSequenceEnd.Add(this, &CountingStep::OnEnd);
        onSequenceReset.Add(this, &CountingStep::OnReset);
        onSequenceResumed.Add(this, &CountingStep::OnResumed);
    }
    void OnStart(LevelSequence*) { ++starts; }
    void OnEnd(LevelSequence*) { ++ends; }
    void OnReset(LevelSequence*) { ++resets; }
    void OnResumed(LevelSequence*) { ++resumes; }
};

class LevelSequenceTest : public testing_support::EngineTest {
protected:
    // The armour controller is kept because a test marks the hero dead and alive through it. The
    // holder is made inactive before anything hangs under it, so components added later sleep
    // until Wake() and their fields can still be set.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        armour = heroObject->AddComponent<zorvik::HeroArmourController>();
        heroObject->AddComponent<zorvik::Hero>();
        holder = engine::GameObject::Create("Level");
        holder->SetActive(false);
    }

    // A node on its own object under parent (the level holder when none); the tree wakes when the
    // holder is activated, as a loaded scene does.
    template <class T = LevelSequence>
    T* Node(const std::string& name, LevelSequence* parent = nullptr) {
        // The object joins its parent before the component is added. The other way round, the
        // component would be added outside the inactive holder and could wake before the test has
        // set its fields.
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(parent ? parent->GetTransform() : holder->GetTransform(), false);
        return go->AddComponent<T>();
    }
    template <class T = LevelSequence>
    std::vector<T*> Children(LevelSequence* parent, int count) {
        std::vector<T*> nodes;
        for (int i = 0; i < count; ++i) nodes.push_back(Node<T>("Child" + std::to_string(i), parent));
        return nodes;
    }
    void Wake() { holder->SetActive(true); }

    template <class T>
    static std::vector<bool> RunningFlags(const std::vector<T*>& nodes) {
        std::vector<bool> flags;
        for (const T* node : nodes) flags.push_back(node->Running());
        return flags;
    }

    zorvik::HeroArmourController* armour = nullptr;
    engine::GameObject* holder = nullptr;
};

// No delay is set here, so ending a step also starts the next one before the call returns, and no
// frame has to run. The root does not set endSelf; it ends because its last child has ended.
TEST_F(LevelSequenceTest, SequentialChildrenRunInTurnAndTheNodeEndsAfterTheLast) {
    auto* root = Node("Root");
    const std::vector<CountingStep*> steps = Children<CountingStep>(root, 3);
    int progressed = 0;
    root->onSequenceProgressed.Add(root, [&](LevelSequence*) { ++progressed; });
    Wake();

    root->StartSequence();
    EXPECT_TRUE(root->Running());
    EXPECT_EQ(RunningFlags(steps), (std::vector<bool>{true, false, false}));
    for (int i = 0; i < 3; ++i) {
        // Counts the children still to finish, the running one included: 3, 2 and 1 before the
        // three ends.
        EXPECT_EQ(root->ProgressLeft(), 3 - i);
        steps[static_cast<size_t>(i)]->EndSequence();
        EXPECT_TRUE(steps[static_cast<size_t>(i)]->Ended());
    }
    EXPECT_EQ(root->ProgressLeft(), 0);
    EXPECT_TRUE(root->Ended());
    EXPECT_FALSE(root->Running());
    EXPECT_EQ(progressed, 2) << "no progress is reported once the node has ended";
    for (const CountingStep* step : steps) EXPECT_EQ(step->starts, 1);
    EXPECT_EQ(steps[0]->ParentSequence(), root);
}

// Without stagger a free place is filled at once: child 0 ends and child 2 starts. With stagger
// the places refill only when the whole group is done, so after child 0 only child 1 runs, and
// after child 1 both 2 and 3 start.
TEST_F(LevelSequenceTest, SimultaneousChildrenKeepToTheirLimit) {
    struct Case {
        int limit;
        bool stagger;
        std::vector<bool> atStart;
        std::vector<bool> afterFirstEnd;
        std::vector<bool> afterSecondEnd;
    };
    // The third row has a limit of 1 but expects the same flags as a limit of 2: two children
    // still run together.
    const Case cases[] = {
        {2, false, {true, true, false, false}, {false, true, true, false}, {false, false, true, true}},
        {2, true, {true, true, false, false}, {false, true, false, false}, {false, false, true, true}},
        {1, false, {true, true, false, false}, {false, true, true, false}, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << " stagger " << c.stagger);
        // Each case needs a new holder, since the last one is active after Wake() and nodes added
        // to it would wake at once.
        holder = engine::GameObject::Create("Level");
        holder->SetActive(false);
        auto* root = Node("Root");
        root->subSequenceExecution = SubSequenceExecution::Simultaneous;
        root->limitSimultaneousSubSequences = true;
        root->subSequenceSimultaneousLimit = c.limit;
        root->staggerSimultaneousLimit = c.stagger;
        const std::vector<CountingStep*> steps = Children<CountingStep>(root, 4);
        Wake();

        root->StartSequence();
        EXPECT_EQ(RunningFlags(steps), c.atStart);
        steps[0]->EndSequence();
        EXPECT_EQ(RunningFlags(steps), c.afterFirstEnd);
        steps[1]->EndSequence();
        EXPECT_EQ(RunningFlags(steps), c.afterSecondEnd);
        steps[2]->EndSequence();
        steps[3]->EndSequence();
        EXPECT_TRUE(root->Ended());
    }
}

// With five children and a limit of 2, the node ends with its second child. The other three stay
// in the tree but get no start.
TEST_F(LevelSequenceTest, ALimitLeavesTheLaterChildrenOut) {
    auto* root = Node("Root");
    root->limitSubSequences = true;
    root->subSequenceLimit = 2;
    const std::vector<CountingStep*> steps = Children<CountingStep>(root, 5);
    Wake();

    EXPECT_EQ(root->GetSubSequenceCount(), 2);
    root->StartSequence();
    steps[0]->EndSequence();
    steps[1]->EndSequence();
    EXPECT_TRUE(root->Ended());
    for (size_t i = 2; i < steps.size(); ++i) EXPECT_EQ(steps[i]->starts, 0) << i;
}

// Neither node sets endSelf. The plain node has no child to wait for and ends inside
// StartSequence(), while the CountingStep runs on until something ends it.
TEST_F(LevelSequenceTest, ANodeWithNothingToDoEndsAtOnceAndOneWithAStepWaits) {
    auto* empty = Node("Empty");
    auto* step = Node<CountingStep>("Step");
    Wake();
    int emptyEnds = 0;
    empty->onSequenceEnd.Add(empty, [&](LevelSequence*) { ++emptyEnds; });

    empty->StartSequence();
    EXPECT_TRUE(empty->Ended());
    EXPECT_EQ(emptyEnds, 1);

    step->StartSequence();
    EXPECT_TRUE(step->Running());
    EXPECT_EQ(step->starts, 1);
    RunSeconds(1.0);
    EXPECT_FALSE(step->Ended()) << "a step that never ends itself holds";
}

// The ends come by different routes: First ends because its child Inner does, Second by its own
// endSelf, and Third by endSelf although the test does not end its child Late. A parent must cope
// with a child that has already ended when the child's start returns.
TEST_F(LevelSequenceTest, AChainOfZeroDelayNodesStartsAndEndsWithinOneCall) {
    auto* root = Node("Root");
    auto* first = Node("First", root);
    Node("Inner", first)->endSelf = true;
    Node("Second", root)->endSelf = true;
    auto* third = Node("Third", root);
    third->endSelf = true;
    Node<CountingStep>("Late", third);
    Wake();

    root->StartSequence();
    EXPECT_TRUE(root->Ended()) << "each end reached its parent inside the parent's start";
}

TEST_F(LevelSequenceTest, DelaysKeepToTheirTimesAtAnyFrameRate) {
    // Four steps of 0.3 s start delay and 0.2 s end delay in turn: 2 s. A wait queued during a frame
    // takes none of that frame's step, and each counts from when the one before it was due.
    for (const float fps : {20.0f, 30.0f, 60.0f, 144.0f}) {
        holder = engine::GameObject::Create("Level");
        holder->SetActive(false);
        auto* root = Node("Root");
        for (auto* step : Children(root, 4)) {
            // Equal bounds fix the wait, and they survive the halving on waking, which does not
            // take the maximum below the minimum.
            step->startDelay.SetMinMax(0.3f, 0.3f);
            step->endDelay.SetMinMax(0.2f, 0.2f);
            step->endSelf = true;
        }
        Wake();
        RunFrame(1.0f / fps);
        const double start = engine::Time::GameTime();
        root->StartSequence();
        while (!root->Ended() && engine::Time::GameTime() - start < 5.0) RunFrame(1.0f / fps);
        const double took = engine::Time::GameTime() - start;
        EXPECT_GE(took, 2.0 - 1e-4) << fps << " fps";
        // One frame is all the slack there is. At 144 fps, rounding each wait up to whole frames
        // would make 0.3 s 44 frames and 0.2 s 29, so the four steps would take 292 frames, about
        // 2.03 s; the bound is about 2.007 s.
        EXPECT_LE(took, 2.0 + 1.0 / fps + 1e-4) << fps << " fps";
    }
}

TEST_F(LevelSequenceTest, TheStartDelayIsHalvedAtCreation) {
    struct Case {
        float min;
        float max;
        float expectedMin;
        float expectedMax;
    };
    // The maximum is halved but held at the minimum: 2 to 6 becomes 2 to 3, while half of 6 is
    // below 4 in the second case, so 4 to 6 becomes 4 to 4.
    for (const Case& c : {Case{2.0f, 6.0f, 2.0f, 3.0f}, Case{4.0f, 6.0f, 4.0f, 4.0f}}) {
        holder = engine::GameObject::Create("Level");
        holder->SetActive(false);
        auto* step = Node<CountingStep>("Step");
        // Set after AddComponent and before Wake(): the halving happens as the node wakes, not
        // when the component is built or the sequence starts.
        step->startDelay.SetMinMax(c.min, c.max);
        Wake();
        EXPECT_FLOAT_EQ(step->startDelay.Min(), c.expectedMin);
        EXPECT_FLOAT_EQ(step->startDelay.Max(), c.expectedMax);

        RunFrame();
        step->StartSequence();
        float waited = 0.0f;
        while (!step->Running() && waited < 10.0f) {
            RunFrame();
            waited += 1.0f / 60.0f;
        }
        EXPECT_GE(waited, c.expectedMin - 0.05f);
        EXPECT_LE(waited, c.expectedMax + 0.05f);
    }
}

// Only time with a living hero and no pause counts towards the 1 s end delay. The two 2 s spans
// add nothing, so the delay stands at 0.9 s when the step is last seen running and at 1.05 s when
// it has ended.
TEST_F(LevelSequenceTest, WaitsStandStillWhileTheHeroIsDeadOrTheNodeIsPaused) {
    auto* root = Node("Root");
    auto* step = Node<CountingStep>("Step", root);
    step->endDelay.SetMinMax(1.0f, 1.0f);
    Wake();
    RunFrame();
    root->StartSequence();

    step->EndSequence();
    RunSeconds(0.5);
    armour->IsAlive(false);
    RunSeconds(2.0);
    EXPECT_FALSE(step->Ended());
    armour->IsAlive(true);
    RunSeconds(0.2);
    root->PauseSequence();
    EXPECT_TRUE(step->Paused());
    RunSeconds(2.0);
    EXPECT_FALSE(step->Ended()) << "a paused node's queue does not advance";
    root->ResumeSequence();
    RunSeconds(0.2);
    EXPECT_FALSE(step->Ended());
    RunSeconds(0.15);
    EXPECT_TRUE(step->Ended()) << "0.5 s before the death, 0.2 + 0.2 + 0.15 after";
    EXPECT_TRUE(root->Ended());
}

// The step has no delay set, and still its start is held while there is no hero. The request is
// kept, not dropped: once a hero exists, the next frame starts the step without a second
// StartSequence().
TEST_F(LevelSequenceTest, WithoutAHeroNothingAdvances) {
    engine::Object::Destroy(zorvik::Hero::GetHero()->GetGameObject());
    RunFrame();
    auto* step = Node<CountingStep>("Step");
    Wake();
    step->StartSequence();
    RunSeconds(0.5);
    EXPECT_EQ(step->starts, 0);

    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    heroObject->AddComponent<zorvik::HeroArmourController>();
    heroObject->AddComponent<zorvik::Hero>();
    RunFrame();
    EXPECT_EQ(step->starts, 1);
}

TEST_F(LevelSequenceTest, QueuedActionsRunInOrderAndOnlyTheHeadCountsDown) {
    auto* node = Node("Node");
    Wake();
    RunFrame();
    std::vector<std::string> ran;
    node->DelayAction(0.5f, [&] { ran.push_back("first"); });
    node->DelayAction(0.0f, [&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty()) << "a zero wait behind another one waits its turn";
    EXPECT_TRUE(node->IsCountingDown());
    EXPECT_TRUE(node->IsEnabled());
    RunSeconds(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    RunFrame();
    EXPECT_FALSE(node->IsCountingDown()) << "the per-frame update stops with the queue";
    EXPECT_TRUE(node->IsEnabled()) << "the enabled flag, which parents read, stays as it was";
}

// Ending the step ends the root, which resets its subtree and starts again, all inside
// step->EndSequence(). That is why both resets are 1, both starts are 2 and the step is running
// straight after.
TEST_F(LevelSequenceTest, RepeatRestartsTheSubtreeAndOnlyRepeatingNodesStartAgain) {
    auto* root = Node<CountingStep>("Root");
    root->repeat = true;
    auto* step = Node<CountingStep>("Step", root);
    auto* once = Node<CountingStep>("Once");
    Wake();

    root->StartSequence();
    step->EndSequence();
    EXPECT_EQ(step->resets, 1);
    EXPECT_EQ(root->resets, 1);
    EXPECT_EQ(root->starts, 2);
    EXPECT_EQ(step->starts, 2);
    EXPECT_TRUE(step->Running());

    once->StartSequence();
    once->EndSequence();
    once->StartSequence();
    EXPECT_EQ(once->starts, 1) << "an ended node without repeat stays ended";
    // The flag counts when a start is asked for, so setting it on a node that has already ended is
    // enough to let it start again.
    once->repeat = true;
    once->StartSequence();
    EXPECT_EQ(once->starts, 2);
}

TEST_F(LevelSequenceTest, ANodeLeftOutForFirstPlayJoinsOnceTheLevelIsComplete) {
    auto* level = engine::World::CreateAsset<zorvik::LevelDefinition>("Ocean01");
    struct Case {
        bool select;
        bool complete;
        int children;
    };
    // The order matters: the cases share one level asset and nothing here undoes MarkAsComplete(),
    // so the incomplete case comes first. With no level selected the node takes part, and the last
    // case also leaves the selection empty.
    for (const Case& c : {Case{true, false, 1}, Case{true, true, 2}, Case{false, false, 2}}) {
        zorvik::LevelController::SetSelectedLevel(c.select ? level : nullptr);
        if (c.complete) level->MarkAsComplete();
        holder = engine::GameObject::Create("Level");
        holder->SetActive(false);
        auto* root = Node("Root");
        Node<CountingStep>("Always", root);
        Node<CountingStep>("Later", root)->disabledOnFirstPlay = true;
        Wake();
        EXPECT_EQ(root->GetSubSequenceCount(), c.children) << c.select << c.complete;
    }
}

// Step 1 has ended while step 0 runs. The pause passes over step 1, but the resume is heard by
// both, so a listener to onSequenceResumed can be called for a node that was not paused.
TEST_F(LevelSequenceTest, PauseReachesRunningDescendantsAndResumeAlsoTheEndedOnes) {
    auto* root = Node("Root");
    root->subSequenceExecution = SubSequenceExecution::Simultaneous;
    const std::vector<CountingStep*> steps = Children<CountingStep>(root, 2);
    Wake();
    root->StartSequence();
    steps[1]->EndSequence();

    root->PauseSequence();
    EXPECT_TRUE(root->Paused());
    EXPECT_TRUE(steps[0]->Paused());
    EXPECT_FALSE(steps[1]->Paused()) << "an ended node ignores the pause";
    root->ResumeSequence();
    EXPECT_FALSE(steps[0]->Paused());
    EXPECT_EQ(steps[0]->resumes, 1);
    EXPECT_EQ(steps[1]->resumes, 1);

    steps[1]->PauseSequence();
    EXPECT_FALSE(steps[1]->Paused());
}

// The event is static, so the count of 3 holds only if no node from elsewhere is still subscribed.
// A forced end does not hand the turn on: step 1 is not started when step 0 ends.
TEST_F(LevelSequenceTest, AForcedEndEndsEachRunningNodeOnceAndDestroyedNodesLeaveTheList) {
    auto* root = Node<CountingStep>("Root");
    const std::vector<CountingStep*> steps = Children<CountingStep>(root, 2);
    Wake();
    EXPECT_EQ(LevelSequence::forceEndDebugEvent.Count(), 3u) << "one subscription per node";
    root->StartSequence();

    LevelSequence::ForceEndCurrentSequences();
    EXPECT_EQ(root->ends, 1);
    EXPECT_EQ(steps[0]->ends, 1);
    EXPECT_EQ(steps[1]->starts, 0);
    EXPECT_TRUE(root->Ended());

    engine::Object::Destroy(holder);
    RunFrame();
    EXPECT_EQ(LevelSequence::forceEndDebugEvent.Count(), 0u);
    LevelSequence::ForceEndCurrentSequences();
}

// The forced end arrives while the first end is still counting down. If both reached the parent,
// it would move on twice and start the third step during the second one's turn.
TEST_F(LevelSequenceTest, AStepEndedTwiceWhileItsEndDelayRunsEndsOnceAndTheNextStepWaits) {
    auto* root = Node("Root");
    const std::vector<CountingStep*> steps = Children<CountingStep>(root, 3);
    steps[0]->endDelay.SetMinMax(0.5f, 0.5f);
    Wake();
    root->StartSequence();

    steps[0]->EndSequence();
    steps[0]->ForceEndSequence();  // still running while its delay counts down
    for (int frame = 0; frame < 60; ++frame) RunFrame();
    EXPECT_EQ(steps[0]->ends, 1);
    EXPECT_EQ(RunningFlags(steps), (std::vector<bool>{false, true, false})) << "the third step waits its turn";
    EXPECT_EQ(steps[2]->starts, 0);
}

// Created as C, A, B, so creation order differs from name order and only sorting gives A, B, C.
TEST_F(LevelSequenceTest, ChildrenCanBeOrderedByName) {
    auto* root = Node("Root");
    root->subSequenceOrdering = zorvik::SubSequenceOrdering::AlphabeticalOrder;
    auto* c = Node<CountingStep>("C", root);
    auto* a = Node<CountingStep>("A", root);
    auto* b = Node<CountingStep>("B", root);
    Wake();
    ASSERT_EQ(root->SubSequences().size(), 3u);
    EXPECT_EQ(root->SubSequences()[0].Get(), a);
    EXPECT_EQ(root->SubSequences()[1].Get(), b);
    EXPECT_EQ(root->SubSequences()[2].Get(), c);
}

// The clone's step counts a start only if its copy subscribed anew, and the clone's root ends only
// if the copied step reports to it and not to the template's root. The template has startSelf set
// too but must stay unstarted, hence the 0 at the end.
TEST_F(LevelSequenceTest, AClonedTreeRunsWithItsOwnSubscriptions) {
    engine::GameObject* tree = engine::Templates::Build("Tree", [](engine::GameObject& root) {
        auto* node = root.AddComponent<LevelSequence>();
        node->startSelf = true;
        engine::GameObject* child = engine::GameObject::Create("Step");
        child->GetTransform()->SetParent(root.GetTransform(), false);
        child->AddComponent<CountingStep>();
    });
    engine::GameObject* clone = engine::Instantiate(tree);
    RunFrame();

    auto* step = clone->GetComponentInChildren<CountingStep>();
    auto* root = clone->GetComponent<LevelSequence>();
    EXPECT_EQ(step->starts, 1) << "startSelf starts the clone in its first frame";
    step->EndSequence();
    EXPECT_TRUE(root->Ended());
    EXPECT_EQ(tree->GetComponentInChildren<CountingStep>(true)->starts, 0);
}

}  // namespace
