#pragma once

// Power-up effects on a standing test hero: the layer manager, a pool, the time controller, the
// input manager, the hero camera rig (view and aim cameras 30 units back), the menu manager whose
// UI source plays the effects' UI sounds, and a slot with the effect under test beside it.
#include <vector>

#include "combat/PowerUp.h"
#include "core/runtime/InputManager.h"
#include "core/time/TimeController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "support/EnemyShotRig.h"
#include "ui/menus/UIMenuManager.h"

namespace powerup_test {

class PowerUpEffectTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
        engine::GameObject::Create("Input")->AddComponent<zorvik::InputManager>();
        engine::GameObject* menus = engine::GameObject::Create("Menus");
        menus->SetActive(false);
        uiSource = menus->AddComponent<engine::AudioSource>();
        auto* manager = menus->AddComponent<zorvik::UIMenuManager>();
        manager->mainUIMenuManager = true;
        manager->AudioSource = uiSource;
        menus->SetActive(true);
        const testing_support::EnemyShotWorld world = testing_support::BuildEnemyShotWorld(-30.0f);
        hero = world.hero;
        armour = world.armour;
        if (zorvik::HeroCamera* rig = zorvik::HeroCamera::Instance()) rig->cameraNode = rig->aimCamera;
        RunFrame();
    }

    // A slot object with the effect `E` beside it, set up by `setUp` before it wakes.
    template <class E>
    E* Slot(const std::function<void(engine::GameObject&, E&)>& setUp = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Slot");
        object->SetActive(false);
        slot = object->AddComponent<zorvik::PowerUp>();
        E* effect = object->AddComponent<E>();
        if (setUp) setUp(*object, *effect);
        object->SetActive(true);
        slot->Initialise();
        return effect;
    }

    // A UI sound clip whose plays can be told apart frame by frame.
    static engine::AudioClip* Blip() { return engine::AudioClip::Create("Blip", 0.1f); }

    // Runs frames for `seconds` of real time, noting the real time of every new UI sound.
    std::vector<double> UISoundsFor(double seconds) {
        std::vector<double> at;
        const double end = engine::Time::RealTime() + seconds;
        int last = uiSource->ActiveOneShotCount();
        while (engine::Time::RealTime() < end) {
            RunFrame();
            const int now = uiSource->ActiveOneShotCount();
            if (now > last) at.push_back(engine::Time::RealTime());
            last = now;
        }
        return at;
    }

    zorvik::Hero* hero = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    zorvik::PowerUp* slot = nullptr;
    engine::AudioSource* uiSource = nullptr;
};

}  // namespace powerup_test
