#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelSequence.h"
#include "support/EngineTest.h"

namespace levels_test {

// A level holder for sequence steps and a living hero (the steps' waits count only while he
// lives); the tree wakes when the holder is activated, as a loaded scene does.
class StepTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        heroObject = engine::GameObject::Create("Hero");
        heroObject->AddComponent<zorvik::HeroArmourController>();
        hero = heroObject->AddComponent<zorvik::Hero>();
        holder = engine::GameObject::Create("Level");
        holder->SetActive(false);
    }

    template <class T = zorvik::LevelSequence>
    T* Node(const std::string& name, zorvik::LevelSequence* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(parent ? parent->GetTransform() : holder->GetTransform(), false);
        return go->AddComponent<T>();
    }
    void Wake() {
        holder->SetActive(true);
        RunFrame();
    }
    // Starts a node and runs the frame in which it starts.
    static void Start(zorvik::LevelSequence& node) {
        node.StartSequence();
        RunFrame();
    }

    engine::GameObject* heroObject = nullptr;
    zorvik::Hero* hero = nullptr;
    engine::GameObject* holder = nullptr;
};

}  // namespace levels_test
