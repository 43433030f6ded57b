/*
 * Checks the menu stack: which menus are active, how long a change blocks input, what happens to
 * backgrounds, and how interface sounds are played. Menus get short clips of known length, and the
 * tests step time to points just before and after those clips end. The stack starts with one empty
 * element, so depths are one higher than the number of menus pushed. Changes made with ShowMenu
 * apply at once, while TransitionToMenu and PopTransitionMenu return how long they take.
 */
#include "ui/menus/UIMenuManager.h"

#include "audiofx/SoundEffectDefinition.h"
#include "core/time/TimeController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/menus/UIMenu.h"

namespace {

using zorvik::UIMenu;
using zorvik::UIMenuManager;
using Type = UIMenuManager::TransitionType;
using Stack = UIMenuManager::StackOptions;
using Options = UIMenuManager::TransitionOptions;

class UIMenuManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        RunFrame();
    }

    // Registers menus that already exist in the scene; the tests then address them by object name.
    UIMenuManager* MakeMain(std::vector<UIMenu*> sceneMenus) {
        return ui_scene::MakeManager("Menus", [&](engine::GameObject&, UIMenuManager& m) {
            for (UIMenu* menu : sceneMenus) m.menus.emplace_back(menu);
        });
    }

    // Reads the menu object's own active flag, not that of its parents.
    static bool Active(const UIMenu* menu) { return menu->GetGameObject()->ActiveSelf(); }
};

TEST_F(UIMenuManagerTest, PushSwallowsInputForTheLongerClipInRealTimeAndPopBringsTheMenuBack) {
    // The arguments are the On and Off clip lengths in seconds. They differ between A and B so
    // that each wait below can tell which clip decided the result.
    UIMenu* a = ui_scene::MakeMenu("A", 0.5f, 0.5f);
    UIMenu* b = ui_scene::MakeMenu("B", 1.0f, 0.25f);
    UIMenuManager* manager = MakeMain({a, b});
    ASSERT_EQ(UIMenuManager::GetInstance(), manager);
    EXPECT_EQ(manager->GetCurrentMenu(), nullptr);  // no default menu: an empty element

    manager->TransitionToMenu("A", Type::Forward, Stack::Push);
    // Longer than A's 0.5 s On clip, so the next change starts from rest.
    RunSeconds(0.6);
    ASSERT_FALSE(manager->DontDetectInputBecauseOfTransition());

    zorvik::TimeController::PauseStatic();
    int aOn = 0;
    // Added after A has come on for the first time, so only its return at the pop is counted.
    a->onTransitionOn.Add(nullptr, [&aOn](UIMenu::TransitionType) { ++aOn; });
    // Both clips run together: A's Off takes 0.5 and B's On takes 1.0, and the longer one is
    // returned.
    EXPECT_FLOAT_EQ(manager->TransitionToMenu("B", Type::Forward, Stack::Push, Options::TransitionBoth), 1.0f);
    EXPECT_TRUE(manager->DontDetectInputBecauseOfTransition());
    // Past A's 0.5 s but short of B's 1.0 s.
    RunSeconds(0.9);
    EXPECT_TRUE(manager->DontDetectInputBecauseOfTransition()) << "counted in real time while game time is paused";
    EXPECT_FALSE(Active(a)) << "A deactivates once its Off clip has run";
    EXPECT_TRUE(Active(b));
    RunSeconds(0.2);
    EXPECT_FALSE(manager->DontDetectInputBecauseOfTransition());
    EXPECT_EQ(manager->MenuStack().size(), 3u);  // the empty start element, then A under B

    // Now B's Off takes 0.25 and A's On 0.5, so A decides the length.
    EXPECT_FLOAT_EQ(manager->PopTransitionMenu(Type::Forward), 0.5f);
    EXPECT_EQ(manager->GetCurrentMenu(), a);
    EXPECT_TRUE(Active(a));
    EXPECT_EQ(aOn, 1);
    // At 0.3 s B's clip is over and A's is not: B is gone while the transition still counts as
    // running. The next 0.3 s pass the 0.5 s mark.
    RunSeconds(0.3);
    EXPECT_FALSE(Active(b));
    EXPECT_TRUE(manager->Transitioning());
    RunSeconds(0.3);
    EXPECT_FALSE(manager->Transitioning());
}

TEST_F(UIMenuManagerTest, BackgroundShownUnderAnEmptyElementIsTakenDownWhenTheBackgroundChanges) {
    UIMenu* first = ui_scene::MakeMenu("FirstBackground", 0.25f, 0.25f);
    UIMenu* second = ui_scene::MakeMenu("SecondBackground", 0.25f, 0.25f);
    UIMenu* menu = ui_scene::MakeMenu("Shop", 0.25f, 0.25f);
    menu->menuBackground = second;
    UIMenuManager* manager = MakeMain({first, second, menu});
    ASSERT_EQ(manager->GetCurrentMenu(), nullptr);

    // Raised while the top is an empty element, so no menu on the stack names this background as
    // its own.
    manager->TransitionMenuBackground("FirstBackground", Type::Forward, Options::TransitionBoth);
    ASSERT_TRUE(Active(first));
    int backgroundEvents = 0;
    // Added after the first background is up, so the count covers only the switch to the second.
    // It stays attached during the pop below, where an event carrying any other background would
    // fail its inner check.
    manager->onUIBackgroundChanged.Add(nullptr, [&](UIMenu* shown, UIMenu*) {
        ++backgroundEvents;
        EXPECT_EQ(shown, second);
    });

    manager->TransitionToMenu("Shop", Type::Forward, Stack::Push);
    RunSeconds(0.5);
    EXPECT_FALSE(Active(first));
    EXPECT_TRUE(Active(second));
    EXPECT_EQ(manager->MenuBackground(), second);
    EXPECT_EQ(backgroundEvents, 1);

    // Popping the shop takes its background down too: nothing is left on screen.
    manager->PopTransitionMenu(Type::Forward, 2);
    RunSeconds(0.5);
    EXPECT_FALSE(Active(second));
    EXPECT_FALSE(Active(menu));
    EXPECT_EQ(manager->MenuBackground(), nullptr);
}

TEST_F(UIMenuManagerTest, ChangesByNameFollowTheStackOption) {
    struct Case {
        Stack option;
        size_t depthAfter;
    };
    // Before the second change the stack holds the empty element and A, a depth of 2. Push adds B
    // for 3, Pop swaps A for B and stays at 2, and Clear leaves B alone for 1.
    for (const Case& c : {Case{Stack::Push, 3u}, Case{Stack::Pop, 2u}, Case{Stack::Clear, 1u}}) {
        // Each case needs a fresh main manager, and the frame services have to be made again after
        // the reset.
        engine::Statics::ResetAll();
        ui_scene::MakeFrameServices();
        UIMenuManager* manager = MakeMain({ui_scene::MakeMenu("A", 0.1f, 0.1f), ui_scene::MakeMenu("B", 0.1f, 0.1f)});
        manager->ShowMenu("A", Stack::Push);
        manager->ShowMenu("B", c.option);
        EXPECT_EQ(manager->MenuStack().size(), c.depthAfter) << static_cast<int>(c.option);
        EXPECT_EQ(manager->GetCurrentMenu(), manager->GetMenu("B"));
        EXPECT_FALSE(Active(manager->GetMenu("A"))) << "instant changes hide the old top at once";
        EXPECT_FALSE(manager->Transitioning());
        // An unknown name changes nothing; an empty one pushes an empty element.
        EXPECT_FLOAT_EQ(manager->TransitionToMenu("Nowhere", Type::Forward, Stack::Push), 0.0f);
        EXPECT_EQ(manager->MenuStack().size(), c.depthAfter);
        manager->TransitionToMenu("", Type::Forward, Stack::Push);
        EXPECT_EQ(manager->GetCurrentMenu(), nullptr);
        // With an empty element on top, a name that matches no menu counts as current. A true
        // result is therefore no proof that the named menu exists.
        EXPECT_TRUE(manager->IsCurrentMenu("Nowhere"));
    }
}

TEST_F(UIMenuManagerTest, DefinitionUISoundsPlayTheirNextClipAsAOneShotOnTheMainSource) {
    auto* definition = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Click");
    // Sequential order makes the index after each call predictable: 0 after the first, 1 after the
    // second.
    definition->clipSelectionMethod = zorvik::SoundEffectDefinition::ClipSelectionType::Sequential;
    definition->clips.emplace_back(engine::AudioClip::Create("ClickA", 1.0f));
    definition->clips.emplace_back(engine::AudioClip::Create("ClickB", 1.0f));

    // Without a main manager nothing plays, but the definition's sequence still moves on.
    UIMenuManager::PlayUISound(definition);
    EXPECT_EQ(definition->previousClipIndex, 0);
    // The cast gives the null pointer a definite type for the call; a null definition must be
    // tolerated.
    UIMenuManager::PlayUISound(static_cast<zorvik::SoundEffectDefinition*>(nullptr));

    engine::AudioSource* source = nullptr;
    ui_scene::MakeManager("Menus", [&](engine::GameObject& go, UIMenuManager& m) {
        source = go.AddComponent<engine::AudioSource>();
        m.AudioSource = source;
    });
    UIMenuManager::PlayUISound(definition);
    // The index moves from 0 to 1, which shows that the silent call above did use up the first
    // clip.
    EXPECT_EQ(definition->previousClipIndex, 1);
    EXPECT_EQ(source->ActiveOneShotCount(), 1);
    EXPECT_EQ(source->clip.Get(), nullptr) << "a one-shot leaves the source's own clip alone";
    EXPECT_TRUE(source->IsPlaying());

    definition->clips.clear();
    UIMenuManager::PlayUISound(definition);
    EXPECT_EQ(source->ActiveOneShotCount(), 1) << "no clip, no sound";
    // The clips last 1.0 s, so the one-shot has ended by now. It was the only thing keeping the
    // source playing.
    RunSeconds(1.1);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
