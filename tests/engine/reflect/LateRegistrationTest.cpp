#include <string>

#include "engine/reflect/Registration.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

class Latecomer : public engine::Behaviour {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

using LateRegistrationTest = testing_support::EngineTest;

// Registrations are filled in when the class database is first read; one made after that read (a
// class from code loaded later) is filled in at the next read, with its name, fields and methods.
TEST_F(LateRegistrationTest, ARegistrationMadeAfterTheFirstReadIsFilledInAtTheNext) {
    ASSERT_NE(engine::ClassDB::Find("Camera"), nullptr);
    EXPECT_EQ(engine::ClassDB::Find("Latecomer"), nullptr);
    static const engine::ClassRegistration<Latecomer> registration{"Latecomer", [](auto& c) {
        c.Order(7).Field("hits", &Latecomer::hits).Method("Hit", &Latecomer::Hit);
    }};
    const engine::ClassInfo* info = engine::ClassDB::Find("Latecomer");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->executionOrder, 7);

    engine::GameObject* go = engine::GameObject::Create("late");
    auto* late = go->AddComponent(std::string_view("Latecomer"));
    ASSERT_NE(late, nullptr);
    const engine::FieldInfo* hits = engine::ClassDB::FindField(*late, "hits");
    ASSERT_NE(hits, nullptr);
    EXPECT_TRUE(hits->set(*late, engine::Value(int64_t{2})));
    EXPECT_TRUE(engine::ClassDB::Call(*late, "Hit", {}));
    EXPECT_EQ(static_cast<Latecomer*>(late)->hits, 3);
}

}  // namespace
