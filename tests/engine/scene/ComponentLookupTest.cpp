/*
 * Checks that component look-up by type works for concrete classes, base classes and plain
 * interfaces alike. Two objects carry different mixes of components, and the same queries are
 * repeated on both. A query must give the first match in the order the components were added, and
 * for an interface the pointer to that part of the component.
 */
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using ComponentLookupTest = testing_support::EngineTest;

// Not derived from Component, so a look-up has to find it through the dynamic type of the
// components.
struct Shootable {
    virtual ~Shootable() = default;
    virtual int Points() const = 0;
};
struct Named {
    virtual ~Named() = default;
    std::string label = "named";
};

class Base : public engine::Behaviour {};
class Derived : public Base {};
// The interfaces sit after the component part, so their pointers differ from the component's.
class Target : public engine::Behaviour, public Named, public Shootable {
public:
    int points = 5;
    int Points() const override { return points; }
};
// Matches Base and Derived by inheritance and Shootable by interface, so several queries can end
// at the same component.
class OtherTarget : public Derived, public Shootable {
public:
    int Points() const override { return 7; }
};
// Sits ahead of the others on a without being a Behaviour, so look-ups for the other types must
// pass over it.
class Plain : public engine::Component {};

// Each look-up by type is answered per class of component after the first; every class must still get
// its own answer and an interface its own part of the object.
TEST_F(ComponentLookupTest, LookUpsByTypeFindTheFirstMatchOfEveryKindOfClass) {
    engine::GameObject* a = engine::GameObject::Create("a");
    a->AddComponent<Plain>();
    Derived* derived = a->AddComponent<Derived>();
    Target* target = a->AddComponent<Target>();
    engine::GameObject* b = engine::GameObject::Create("b");
    OtherTarget* other = b->AddComponent<OtherTarget>();
    // Comes after other, so Shootable must give other while Named, which other lacks, must give
    // this one.
    b->AddComponent<Target>();

    // The first round may work out the answers and later rounds reuse them, so a remembered answer
    // that is wrong shows in round 1 or 2.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(a->GetComponent<Base>(), derived) << round;
        EXPECT_EQ(a->GetComponent<Derived>(), derived) << round;
        EXPECT_EQ(a->GetComponent<OtherTarget>(), nullptr) << round;
        EXPECT_EQ(a->GetComponent<Target>(), target) << round;
        Shootable* shootable = a->GetComponent<Shootable>();
        // The cast moves the pointer to the Shootable part. Returning the component's own address
        // would fail here, before Points() is called through it.
        ASSERT_EQ(shootable, static_cast<Shootable*>(target)) << round;
        EXPECT_EQ(shootable->Points(), 5);
        ASSERT_EQ(a->GetComponent<Named>(), static_cast<Named*>(target)) << round;
        EXPECT_EQ(a->GetComponent<Named>()->label, "named");
        EXPECT_EQ(a->GetComponent<engine::Transform>(), a->GetTransform()) << round;
        // The transform comes with the object, ahead of anything added, so it is the first match
        // for the common base.
        EXPECT_EQ(a->GetComponent<engine::Component>(), a->GetTransform()) << round;

        EXPECT_EQ(b->GetComponent<Base>(), other) << round;
        EXPECT_EQ(b->GetComponent<Shootable>(), static_cast<Shootable*>(other)) << round;
        EXPECT_EQ(b->GetComponent<Shootable>()->Points(), 7);
        EXPECT_EQ(b->GetComponent<Named>(), static_cast<Named*>(b->GetComponent<Target>())) << round;
        EXPECT_EQ(b->GetComponents<Shootable>().size(), 2u) << round;
        // Plain and the transform are left out as they are not behaviours, and the rest keep the
        // order in which they were added.
        EXPECT_EQ(a->GetComponents<engine::Behaviour>(), (std::vector<engine::Behaviour*>{derived, target})) << round;
    }
}

}  // namespace
