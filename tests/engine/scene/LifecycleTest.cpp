/*
 * Checks when the engine calls a behaviour's lifecycle methods and in what order. Recorder
 * components append their label and the method name to one shared list, which the tests compare
 * after creating, activating, cloning, loading or destroying objects. Creation callbacks run
 * inside the call that makes or activates an object, frame steps run from RunFrame, and Destroy
 * and scene loads take effect at the end of the frame. The later tests change the object tree from
 * within destruction callbacks and check that nothing is left hanging.
 */
#include <string>
#include <vector>

#include "engine/reflect/Registration.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace {

// Shared by the behaviours in this file. Tests also clear it midway, to look at the calls of one
// step alone.
std::vector<std::string> calls;

class Recorder : public engine::Behaviour {
public:
    // On an active object Awake and OnEnable run inside AddComponent, before a caller can set the
    // label. Those two lines then read "r." while later ones carry the given name.
    std::string label = "r";
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void FixedUpdate() override { calls.push_back(label + ".FixedUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

class Early : public Recorder {};
// Built before the tests run, this gives Early an order of -100, ahead of behaviours that set
// none.
const engine::ClassRegistration<Early> earlyRegistration{"Early", [](auto& c) { c.Order(-100); }};

// Holds handles into its own tree and out of it.
class Linker : public engine::Behaviour {
public:
    // The child, self and list handles point inside the tree and must follow a clone, while
    // outside must keep pointing at the original object.
    engine::Ref<engine::GameObject> child;
    engine::Ref<Linker> self;
    engine::Ref<engine::GameObject> outside;
    std::vector<engine::Ref<engine::Transform>> list;
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }

    // Sets the label after the component is added, so it comes too late for Awake and OnEnable
    // unless go is inactive or part of something still being built.
    static Recorder* Make(engine::GameObject* go, const std::string& label) {
        auto* r = go->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
};

TEST_F(LifecycleTest, AddComponentCreatesAndEnablesInsideTheCall) {
    engine::GameObject* go = engine::GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // The 0.02 seconds hold one fixed step, which runs after Start and before Update.
    RunFrame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update",
                                               "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsForActivation) {
    engine::GameObject* go = engine::GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    // Frames pass without even an Awake: an inactive object holds back creation, not just the
    // frame steps.
    RunFrames(2);
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, TreeActivatedMidFrameRunsCallbacksInPreOrderInsideTheCall) {
    engine::GameObject* parent = engine::GameObject::Create("p");
    engine::GameObject* child = engine::GameObject::Create("c");
    engine::GameObject* grandchild = engine::GameObject::Create("g");
    child->GetTransform()->SetParent(parent->GetTransform());
    grandchild->GetTransform()->SetParent(child->GetTransform());
    parent->SetActive(false);
    // Added in the order g, p, c, unlike the tree order p, c, g. Creation callbacks and starts
    // must follow the tree, while Update and LateUpdate must follow this order. With the tree
    // inactive the labels are also set in time for Awake.
    Make(grandchild, "g");
    Make(parent, "p");
    Make(child, "c");
    RunFrame();
    ASSERT_TRUE(calls.empty());

    // Activated from inside another behaviour's Update.
    struct Activator : engine::Behaviour {
        engine::Ref<engine::GameObject> target;
        void Update() override {
            // Activates once; without this test every later frame would add the two marker lines
            // again.
            if (target->ActiveSelf()) return;
            calls.push_back("activate");
            target->SetActive(true);
            calls.push_back("activated");
        }
    };
    engine::GameObject* driver = engine::GameObject::Create("d");
    driver->AddComponent<Activator>()->target = parent;
    RunFrame();
    // The first frame runs the activation inside the driver's Update, and the tree gets its Start
    // and frame steps in this second one.
    RunFrame();
    const std::vector<std::string> expected{"activate", "p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable",
                                            "g.Awake", "g.OnEnable", "activated",
                                            // next frame: starts in the order they were enabled,
                                            // then frame steps in creation order
                                            "p.Start", "c.Start", "g.Start", "g.Update", "p.Update", "c.Update",
                                            "g.LateUpdate", "p.LateUpdate", "c.LateUpdate"};
    std::vector<std::string> seen;
    // Fixed steps are dropped because their number depends on the length of the frame, which this
    // test does not set.
    for (const std::string& c : calls)
        if (!c.ends_with("FixedUpdate")) seen.push_back(c);
    // Cuts off anything recorded after the expected lines. A shorter record keeps its length and
    // so still fails the comparison.
    seen.resize(std::min(seen.size(), expected.size()));
    EXPECT_EQ(seen, expected);
}

TEST_F(LifecycleTest, DeactivationDisablesAndDestructionIsDeferredToTheEndOfTheFrame) {
    engine::GameObject* go = engine::GameObject::Create("a");
    Make(go, "a");
    RunFrame();
    calls.clear();
    go->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable"}));
    go->SetActive(true);
    // Drops the OnEnable of the reactivation, so the final list holds the destruction callbacks
    // alone.
    calls.clear();

    engine::Ref<engine::GameObject> handle(go);
    // Destroy just marks the object: the handle and Find still answer until RunFrame. The marked
    // object gets no Update in that frame, then OnDisable and OnDestroy at its end.
    engine::Object::Destroy(go);
    EXPECT_TRUE(handle) << "a destroyed object still answers until the end of the frame";
    EXPECT_EQ(engine::GameObject::Find("a"), go);
    RunFrame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine::GameObject::Find("a"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"})) << "no frame step after marking";
}

TEST_F(LifecycleTest, SelfDestroyingSingletonGetsNoStartOrUpdate) {
    // Asks for its own destruction from Awake, inside AddComponent, so the mark is set before the
    // first frame could start it.
    struct Duplicate : engine::Behaviour {
        void Awake() override {
            calls.push_back("Awake");
            engine::Object::Destroy(GetGameObject());
        }
        void Start() override { calls.push_back("Start"); }
        void Update() override { calls.push_back("Update"); }
        void OnDestroy() override { calls.push_back("OnDestroy"); }
    };
    engine::GameObject::Create("dup")->AddComponent<Duplicate>();
    RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnDestroy"}));
}

TEST_F(LifecycleTest, ExecutionOrderRunsLowerOrdersFirstThenCreationOrder) {
    Make(engine::GameObject::Create("a"), "a");
    // Created between a and b yet updated before both, because of its lower order. Between a and
    // b, which have equal orders, the earlier created goes first.
    engine::GameObject::Create("e")->AddComponent<Early>()->label = "e";
    Make(engine::GameObject::Create("b"), "b");
    RunFrame();
    std::vector<std::string> updates;
    for (const std::string& c : calls)
        if (c.ends_with(".Update")) updates.push_back(c);
    EXPECT_EQ(updates, (std::vector<std::string>{"e.Update", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoStepsAndEnableRunsInsideTheCall) {
    Recorder* r = Make(engine::GameObject::Create("a"), "a");
    // Disabled before the first frame, so neither Start nor Update may show up. OnDisable already
    // carries the label a, which was set after Awake and OnEnable.
    r->SetEnabled(false);
    RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "a.OnDisable"}));
    calls.clear();
    r->SetEnabled(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable"}));
}

TEST_F(LifecycleTest, CloneOfTemplatePointsAtItselfNotAtTheTemplate) {
    engine::GameObject* outside = engine::GameObject::Create("outside");
    // Objects made in the builder belong to the template: their links are recorded, but no
    // callbacks run for them.
    engine::GameObject* templ = engine::Templates::Build("Linked", [&](engine::GameObject& root) {
        engine::GameObject* child = engine::GameObject::Create("child");
        child->GetTransform()->SetParent(root.GetTransform());
        auto* linker = root.AddComponent<Linker>();
        linker->child = child;
        linker->self = linker;
        linker->outside = outside;
        linker->list = {child->GetTransform(), root.GetTransform()};
    });
    ASSERT_TRUE(templ->IsTemplate());
    // A second clone shows that making the first one did not redirect the template's own handles.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* clone = engine::Instantiate(templ);
        auto* linker = clone->GetComponent<Linker>();
        ASSERT_NE(linker, nullptr);
        EXPECT_FALSE(clone->IsTemplate());
        EXPECT_EQ(clone->GetName(), "Linked");
        // Handles to objects within the template are redirected to their counterparts in the
        // clone, also inside the list. The handle to outside has no counterpart and stays as it
        // was.
        EXPECT_EQ(linker->self.Get(), linker);
        EXPECT_EQ(linker->child.Get(), clone->GetTransform()->GetChild(0)->GetGameObject());
        EXPECT_EQ(linker->outside.Get(), outside);
        ASSERT_EQ(linker->list.size(), 2u);
        EXPECT_EQ(linker->list[0].Get(), clone->GetTransform()->GetChild(0));
        EXPECT_EQ(linker->list[1].Get(), clone->GetTransform());
    }
    // The template itself is never created or stepped.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Linker>(true).size(), 2u);
}

TEST_F(LifecycleTest, InstantiateCreatesTheWholeTreeBeforeReturningAndInactiveClonesWait) {
    engine::GameObject* templ = engine::Templates::Build("Pair", [](engine::GameObject& root) {
        Make(&root, "root");
        engine::GameObject* child = engine::GameObject::Create("child");
        child->GetTransform()->SetParent(root.GetTransform());
        Make(child, "child");
    });
    // Building the template records nothing. The labels set there are copied with the components,
    // so the clones' Awake lines already read root and child, not r.
    EXPECT_TRUE(calls.empty());
    engine::Instantiate(templ);
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    calls.clear();
    engine::InstantiateOptions inactive;
    // The whole clone is held back until it is activated, which then runs two callbacks for each
    // of the two recorders, four in all.
    inactive.inactive = true;
    engine::GameObject* dormant = engine::Instantiate(templ, inactive);
    EXPECT_TRUE(calls.empty());
    dormant->SetActive(true);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(LifecycleTest, SceneLoadConstructsEverythingBeforeCreatingAndReplacesTheOldScene) {
    // The builder runs when the scene is loaded, not when it is registered. Since both objects
    // exist before either gets its Awake, the labels are already set when the callbacks run.
    engine::SceneManager::Register("First", [](engine::Scene&) {
        Make(engine::GameObject::Create("one"), "one");
        Make(engine::GameObject::Create("two"), "two");
        EXPECT_TRUE(calls.empty()) << "no creation while the scene is built";
    });
    engine::SceneManager::Register("Second", [](engine::Scene&) { Make(engine::GameObject::Create("three"), "three"); });
    engine::GameObject* kept = engine::GameObject::Create("kept");
    // Takes the object out of scene replacement, so it must outlive two loads.
    engine::SceneManager::DontDestroyOnLoad(kept);
    ASSERT_TRUE(engine::SceneManager::LoadScene("First"));
    EXPECT_TRUE(calls.empty()) << "a load happens at the end of the frame";
    RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"one.Awake", "one.OnEnable", "two.Awake", "two.OnEnable"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "First");

    calls.clear();
    auto op = engine::SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    // The asynchronous load is not done after one frame and is done after the second, so code
    // waiting on it must check IsDone rather than count on the next frame.
    RunFrame();
    EXPECT_FALSE(op->IsDone());
    RunFrame();
    EXPECT_TRUE(op->IsDone());
    // The object of the first scene went with that scene, while the new one and the kept one can
    // be found.
    EXPECT_EQ(engine::GameObject::Find("one"), nullptr);
    EXPECT_NE(engine::GameObject::Find("three"), nullptr);
    EXPECT_NE(engine::GameObject::Find("kept"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneLoadsNothingAndSaysSo) {
    // An unregistered name is refused at the call, with false or a null operation and a logged
    // error. Nothing is queued, so the frame below leaves the active scene as it was.
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(Logged("Nowhere", engine::LogLevel::Error));
    RunFrame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Untitled");
}

}  // namespace

namespace {

TEST_F(LifecycleTest, DestroyingAnObjectBeforeItStartedIsSafe) {
    engine::GameObject* go = engine::GameObject::Create("brief");
    Make(go, "brief");
    // Destroyed within the call, while its Start is still due. The two frames that follow must not
    // try to run that Start on the freed behaviour.
    engine::Object::DestroyImmediate(go);
    RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "brief.OnDisable", "brief.OnDestroy"}));
}

}  // namespace

namespace {

// Lets its child go to the top level as it is destroyed, as an icon mount does with its icon.
class Releaser : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> child;
    void OnDestroy() override {
        // Runs in the middle of the parent's destruction and makes the child a root of the scene,
        // although it is going down with the same tree.
        if (child) child->GetTransform()->SetParent(nullptr, true);
    }
};

TEST_F(LifecycleTest, APartMovedToTheTopLevelWhileItsTreeIsDestroyedLeavesTheScene) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject* child = engine::GameObject::Create("child");
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    parent->AddComponent<Releaser>()->child = child;
    // Counts the parent but not the child, which hangs below it. With one root the result must be
    // 0; a child left in the list after its release would make it 1.
    const size_t roots = engine::SceneManager::GetActiveScene()->GetRootGameObjects().size();
    engine::Object::Destroy(parent);
    RunFrame();
    // Read by count: a freed object left among the roots must not be touched.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetRootGameObjects().size(), roots - 1);
}

}  // namespace


namespace {

// Builds a new part under its own object as it goes, as the hero dresses himself again when a
// suit's end is what takes him down; or hands its child to an object that stays.
class Rebuilder : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> keeper;
    engine::Ref<engine::GameObject> child;
    // Runs while the tree is being destroyed and changes it in two ways: the child leaves for the
    // keeper, and a new part joins the departing object.
    void OnDisable() override {
        if (keeper && child) child->GetTransform()->SetParent(keeper->GetTransform(), false);
        engine::GameObject* part = engine::GameObject::Create("part");
        part->GetTransform()->SetParent(GetTransform(), false);
        // The departing object still counts as active, so Awake and OnEnable run here, before the
        // label is set.
        auto* r = part->AddComponent<Recorder>();
        r->label = "part";
    }
};

TEST_F(LifecycleTest, PartsMadeOrMovedWhileATreeIsDestroyedNeverHangFromAFreedObject) {
    engine::GameObject* keeper = engine::GameObject::Create("keeper");
    engine::GameObject* doomed = engine::GameObject::Create("doomed");
    engine::GameObject* child = engine::GameObject::Create("child");
    child->GetTransform()->SetParent(doomed->GetTransform(), false);
    auto* rebuilder = doomed->AddComponent<Rebuilder>();
    rebuilder->keeper = keeper;
    rebuilder->child = child;
    // The id is taken while the child is alive, as the pointer may not be read once the object is
    // freed.
    const engine::ObjectId childId = child->GetInstanceId();
    calls.clear();
    engine::Object::Destroy(doomed);
    RunFrame();
    // The part made under the departing object went with it, after its own callbacks.
    EXPECT_EQ(engine::GameObject::Find("part"), nullptr);
    // The first two lines come from adding the recorder and the last two from its destruction, so
    // the late part gets the full set of callbacks and no frame step.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "part.OnDisable", "part.OnDestroy"}));
    // The child moved under the keeper went too and left the keeper's list.
    EXPECT_FALSE(engine::Object::IsAlive(childId));
    // A count of 1 would mean the keeper still lists the freed child.
    EXPECT_EQ(keeper->GetTransform()->GetChildCount(), 0);
    // Further frames step what remains, so a leftover reference to a freed object would be met
    // here.
    RunFrames(2);
}

}  // namespace
