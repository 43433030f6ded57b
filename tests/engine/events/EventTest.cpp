/*
 * Checks how an event treats its handlers around a raise: their order, changes made by a running
 * handler, destroyed owners, nested raises and copying. Handlers append to a vector in the test
 * body, through a captured reference or Listener's pointer, so one comparison shows both who ran
 * and in which order.
 */
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using EventTest = testing_support::EngineTest;

struct Listener : engine::Behaviour {
    // Must be set before the first raise, because OnValue dereferences it without a check.
    std::vector<int>* seen = nullptr;
    int id = 0;
    // Packs listener and value into one number: id 2 with value 5 gives 205.
    void OnValue(int v) { seen->push_back(id * 100 + v); }
};

TEST_F(EventTest, HandlersRunInOrderAndChangesDuringARaiseFollowTheSnapshotRule) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    uint64_t selfToken = 0;
    uint64_t victimToken = 0;
    // Captured by reference, since Add returns the token only after the lambda has been built.
    selfToken = event.Add(nullptr, [&](int) {
        calls.push_back("self-removing");
        event.Remove(selfToken);
    });
    event.Add(nullptr, [&](int) {
        calls.push_back("remover");
        event.Remove(victimToken);
        // Waits for the next raise: "late" is missing from the first list and last in the second.
        event.Add(nullptr, [&](int) { calls.push_back("late"); });
    });
    victimToken = event.Add(nullptr, [&](int) { calls.push_back("victim"); });
    event.Add(nullptr, [&](int) { calls.push_back("last"); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"self-removing", "remover", "last"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "last", "late"}));
}

TEST_F(EventTest, DestroyedOwnersAreNeverCalledAndDuplicatesRunTwice) {
    std::vector<int> seen;
    auto* a = engine::GameObject::Create("a")->AddComponent<Listener>();
    auto* b = engine::GameObject::Create("b")->AddComponent<Listener>();
    a->seen = b->seen = &seen;
    a->id = 1;
    b->id = 2;
    engine::Event<int> event;
    event.Add(a, &Listener::OnValue);
    event.Add(b, &Listener::OnValue);
    event.Add(b, &Listener::OnValue);
    event.Raise(5);
    EXPECT_EQ(seen, (std::vector<int>{105, 205, 205}));

    // Removes one of b's two registrations, so 206 appears once below.
    event.Remove(b, &Listener::OnValue);
    engine::Object::DestroyImmediate(a->GetGameObject());
    seen.clear();
    event.Raise(6);
    EXPECT_EQ(seen, (std::vector<int>{206}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, ReentrantRaiseReachesEveryHandlerOnce) {
    engine::Event<int> event;
    std::vector<int> seen;
    event.Add(nullptr, [&](int depth) {
        seen.push_back(depth);
        // The argument bounds the recursion: 0 raises 1, 1 raises 2, and 2 stops.
        if (depth < 2) event.Raise(depth + 1);
    });
    event.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST_F(EventTest, CopiedEventsStartEmpty) {
    engine::Event<> original;
    int calls = 0;
    original.Add(nullptr, [&] { ++calls; });
    engine::Event<> copy = original;
    copy.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(copy.HasSubscribers());
}

}  // namespace
