/*
 * Drives the roads that load a scene and checks what each does on the way: the main road behind
 * the loading menu, the plain one without menus and the white one behind a flash. A road holds the
 * loading state and one pause while it runs, and gives both back before it calls the caller's
 * action. The tests pass in an action that notes the state at that moment, then step frames until
 * it has been called. The fixture loads the real initialisation scene first, because the roads
 * depend on its save, ad, menu and popup managers.
 */
#include "core/startup/LoadingController.h"

#include <memory>
#include <string>

#include "core/runtime/ObjectPoolManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/time/TimeController.h"
#include "economy/AdManager.h"
#include "engine/io/Files.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/FlashToWhiteUI.h"

namespace {

using zorvik::LoadingController;
using zorvik::TimeController;
using Type = zorvik::UIMenuManager::TransitionType;

// What the closing action saw.
struct ActionRecord {
    // The starting values are the opposite of what a finished road should leave, so a record that
    // the action did not fill in can't pass by chance.
    int calls = 0;
    bool loading = true;
    int pauseCounter = -1;
    float timeScale = 0.0f;
};

class LoadingControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The managers as the game makes them.
        engine::SceneManager::LoadScene("InitialisationScene", engine::LoadSceneMode::Additive);
        // The managers need a few frames to be made and started before a road can use them.
        RunFrames(3);
        ASSERT_NE(LoadingController::GetInstance(), nullptr);
    }

    // The action holds a reference, so the record must live until the road has ended. The values
    // are read inside the action, since by the next frame they could have changed.
    LoadingController::Action Record(ActionRecord& record) {
        return [&record] {
            ++record.calls;
            record.loading = LoadingController::IsLoading();
            record.pauseCounter = TimeController::pauseCounter;
            record.timeScale = engine::Time::TimeScale();
        };
    }

    static std::string SaveFile() { return zorvik::LoadSaveManager::GetFullFileName(); }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->GetName(); }
    static std::string TopMenu() {
        const zorvik::UIMenu* menu = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu();
        // An empty name stands for no menu at all, which the white road's test relies on.
        return menu ? menu->GetGameObject()->GetName() : std::string();
    }
};

TEST_F(LoadingControllerTest, DirtySaveIsWrittenOnceAndPoolsReturnInTheSameFrameWhenNoInterstitialMayShow) {
    engine::GameObject* probeTemplate = engine::Templates::Build("Probe", [](engine::GameObject&) {});
    engine::GameObject* pooled =
        zorvik::ObjectPoolManager::InstantiatePooled(probeTemplate, {}, engine::Quaternion::Identity());
    // The object must be active to begin with, because going inactive is how the test sees that
    // the pool took it back.
    ASSERT_TRUE(pooled->ActiveSelf());
    // Gives the road something to save. The file must not exist yet, or its presence would say
    // nothing about a write.
    zorvik::UnlockablesManager::Unlock("SOME_FLAG");
    ASSERT_TRUE(zorvik::LoadSaveManager::IsDirty());
    ASSERT_FALSE(engine::Files::FileExists(SaveFile()));

    ActionRecord record;
    LoadingController::LoadScene("Ocean01", Type::Forward, Record(record), "level_start");
    EXPECT_TRUE(LoadingController::IsLoading());
    // The pause and the loading state apply as soon as the call returns, before a frame has run.
    EXPECT_EQ(TimeController::pauseCounter, 1);

    int writtenAt = -1;
    int reclaimedAt = -1;
    int writes = 0;
    // The limit ends the loop if the action is not called, and the check on the call count then
    // fails.
    for (int frame = 1; frame <= 200 && record.calls == 0; ++frame) {
        RunFrame();
        if (engine::Files::FileExists(SaveFile())) {
            // The file is deleted each time it is seen, so each sighting stands for a separate
            // write.
            ++writes;
            if (writtenAt < 0) writtenAt = frame;
            engine::Files::Delete(SaveFile());  // a second write would bring it back
        }
        if (reclaimedAt < 0 && !pooled->ActiveSelf()) reclaimedAt = frame;
    }
    EXPECT_EQ(writes, 1);
    EXPECT_GT(writtenAt, 1) << "the save waits for the loading menu's transition";
    // Saving and reclaiming the pools share a frame when no advertisement comes between them.
    EXPECT_EQ(reclaimedAt, writtenAt);
    ASSERT_EQ(record.calls, 1);
    EXPECT_FALSE(record.loading);
    // The pause is released before the action runs, so the caller starts with game time moving
    // again.
    EXPECT_EQ(record.pauseCounter, 0);
    EXPECT_FLOAT_EQ(record.timeScale, 1.0f);
    EXPECT_EQ(ActiveScene(), "Ocean01");
    EXPECT_EQ(TopMenu(), "LoadingMenu") << "the loading menu stays until the caller's action replaces it";
    EXPECT_NE(zorvik::UIMenuManager::GetInstance(), nullptr) << "the managers outlive the single load";

    // A clean save writes nothing. (The level's start may have changed the save since: write that first.)
    zorvik::LoadSaveManager::SaveIfNeeded();
    // With the old file gone, finding one after the second load could only mean a new write.
    engine::Files::Delete(SaveFile());
    ActionRecord second;
    LoadingController::LoadScene("Ocean02", Type::Forward, Record(second));
    RunFrames(120);
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(engine::Files::FileExists(SaveFile()));
    EXPECT_EQ(ActiveScene(), "Ocean02");
}

TEST_F(LoadingControllerTest, IsLoadingStaysTrueUntilTheLastOverlappingRoadEnds) {
    ActionRecord main;
    ActionRecord plain;
    LoadingController::LoadScene("", Type::Forward, Record(main));
    // Starts the plain road by hand beside the main one. Each adds its own load and its own pause,
    // so both counters stand at 2.
    LoadingController::GetInstance()->StartTask(LoadingController::LoadLevelAsyncSimple("", Record(plain)));
    EXPECT_EQ(LoadingController::LoadsRunning(), 2);
    EXPECT_EQ(TimeController::pauseCounter, 2);

    for (int frame = 0; frame < 200 && plain.calls == 0; ++frame) RunFrame();
    ASSERT_EQ(plain.calls, 1);
    ASSERT_EQ(main.calls, 0) << "the main road waits for the loading menu";
    EXPECT_TRUE(plain.loading) << "the main road still runs";
    EXPECT_TRUE(LoadingController::IsLoading());
    // The plain road gave back its own pause, which takes 2 to 1; the one left belongs to the main
    // road.
    EXPECT_EQ(plain.pauseCounter, 1);

    RunFrames(120);
    ASSERT_EQ(main.calls, 1);
    EXPECT_FALSE(main.loading);
    EXPECT_EQ(main.pauseCounter, 0);
    EXPECT_FALSE(LoadingController::IsLoading());
}

TEST_F(LoadingControllerTest, AnAdvertisementThatNeverClosesHoldsTheRoad) {
    zorvik::AdManager::OnAdOpened();  // a provider that shows and never closes
    // The name is kept to show that the scene has not changed while the road is held.
    const std::string before = ActiveScene();
    ActionRecord record;
    LoadingController::LoadScene("Ocean01", Type::Forward, Record(record), "level_start");
    // Even two minutes bring no way past the open advertisement, so the road sets no shorter limit
    // on its wait.
    RunSeconds(120.0);
    EXPECT_EQ(record.calls, 0);
    EXPECT_TRUE(LoadingController::IsLoading());
    EXPECT_EQ(ActiveScene(), before);

    // Closing the advertisement is enough to let the road finish without a new request.
    zorvik::AdManager::OnAdClosed();
    RunFrames(60);
    EXPECT_EQ(record.calls, 1);
    EXPECT_EQ(ActiveScene(), "Ocean01");
}

TEST_F(LoadingControllerTest, ScenesOutsideTheBuildAndEmptyNamesLoadNothingAndTheRoadGoesOn) {
    const std::string before = ActiveScene();
    // An empty name asks for no scene, and the other can't be found. In both cases the action must
    // still be called, or the caller would wait forever.
    for (const char* name : {"", "NoSuchScene"}) {
        ActionRecord record;
        LoadingController::LoadScene(name, Type::Forward, Record(record));
        RunFrames(120);
        EXPECT_EQ(record.calls, 1) << name;
        EXPECT_FALSE(record.loading);
        EXPECT_EQ(ActiveScene(), before) << name;
    }
    EXPECT_TRUE(Logged("NoSuchScene is not in the build", engine::LogLevel::Warning));
}

TEST_F(LoadingControllerTest, WhiteRoadWaitsItsOnDurationInRealTimeThenLoadsPlainly) {
    // This pause belongs to the test and stays on throughout, which is why the action sees a
    // counter of 1 and not 0.
    TimeController::PauseStatic(true, false);  // game time stopped: the flash still runs
    ActionRecord record;
    const double start = engine::Time::RealTime();
    LoadingController::LoadSceneWhiteTransition(0.5f, 0.5f, "Ocean03", Record(record));
    double loadingFrom = -1.0;
    for (int frame = 0; frame < 120 && record.calls == 0; ++frame) {
        RunFrame();
        // Notes the first moment at which loading is seen; the negative start value means not yet.
        if (loadingFrom < 0.0 && LoadingController::IsLoading()) loadingFrom = engine::Time::RealTime() - start;
    }
    EXPECT_GE(loadingFrom, 0.5 - 1e-6) << "the plain road starts once the flash is on";
    // Half a second of flash plus a few frames at most, so the road doesn't linger once the screen
    // is covered.
    EXPECT_LT(loadingFrom, 0.55);
    ASSERT_EQ(record.calls, 1);
    EXPECT_EQ(record.pauseCounter, 1) << "only the road's own pause is released";
    EXPECT_EQ(ActiveScene(), "Ocean03");
    EXPECT_EQ(TopMenu(), "") << "the plain road leaves the menus alone";
}

TEST_F(LoadingControllerTest, WhiteRoadCoversTheLoadWithTheOverlayAndClearsItAfterwards) {
    using zorvik::FlashToWhiteUI;
    // Looks the overlay up afresh on each call, because a pointer kept across a scene load could
    // be to a destroyed object. Null means that the object or its renderer is missing.
    const auto overlay = [] {
        const engine::GameObject* flash = engine::GameObject::Find("FlashToWhite");
        return flash ? flash->GetComponent<engine::Renderer>() : nullptr;
    };
    ASSERT_NE(overlay(), nullptr) << "the managers carry the overlay";
    EXPECT_FALSE(overlay()->IsEnabled());

    ActionRecord record;
    LoadingController::LoadSceneWhiteTransition(0.5f, 0.25f, "Ocean03", Record(record));
    float valueWhenLoading = -1.0f;
    for (int frame = 0; frame < 120 && record.calls == 0; ++frame) {
        RunFrame();
        // Takes the flash value in the first frame that shows loading, the moment when the old
        // scene is about to go.
        if (valueWhenLoading < 0.0f && LoadingController::IsLoading()) valueWhenLoading = FlashToWhiteUI::currentValue;
    }
    ASSERT_EQ(record.calls, 1);
    EXPECT_NEAR(valueWhenLoading, 1.0f, 0.05f) << "the screen is white before the scene goes";
    ASSERT_NE(overlay(), nullptr) << "the overlay outlives the load it covers";
    EXPECT_TRUE(overlay()->IsEnabled());
    // The target is already 0 while the overlay is still on, because the fade out has only just
    // begun.
    EXPECT_FLOAT_EQ(FlashToWhiteUI::targetValue, 0.0f) << "the flash goes off once the road is done";

    // A little longer than the 0.25 seconds of fading out, after which the overlay must also stop
    // drawing.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(FlashToWhiteUI::currentValue, 0.0f);
    EXPECT_FALSE(overlay()->IsEnabled());
}

// Popups are shown over the screens a scene load takes away: every road that loads a scene ends
// them, a covered one too, and a road without a scene (the loading menu alone) keeps them.
TEST_F(LoadingControllerTest, EveryRoadThatLoadsASceneTakesThePopupsAwayAndOneWithoutASceneKeepsThem) {
    using zorvik::UIPopupMananger;
    using Stack = zorvik::UIMenuManager::StackOptions;
    enum class Road { Main, Plain, White, MainWithoutScene };
    const struct {
        const char* name;
        Road road;
        bool popupsStay;
    } cases[] = {{"main", Road::Main, false},
                 {"plain", Road::Plain, false},
                 {"white", Road::White, false},
                 {"main without a scene", Road::MainWithoutScene, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The references turn false once their popup is destroyed, so they can be tested after the
        // load. The second push covers the first, which gives one hidden and one visible popup.
        const engine::Ref<zorvik::GenericPopup> covered = zorvik::GenericPopup::GetInstance(Stack::Push);
        const engine::Ref<zorvik::GenericPopup> top = zorvik::GenericPopup::GetInstance(Stack::Push);
        // Lets both popups finish opening, so the road meets a settled stack.
        RunSeconds(1.0);
        ASSERT_TRUE(covered && top);
        ActionRecord record;
        switch (c.road) {
            case Road::Main: LoadingController::LoadScene("Ocean01", Type::Forward, Record(record)); break;
            case Road::Plain:
                // The plain road has no static starter here, so its task runs on the controller
                // directly.
                LoadingController::GetInstance()->StartTask(LoadingController::LoadLevelAsyncSimple("Ocean02", Record(record)));
                break;
            case Road::White: LoadingController::LoadSceneWhiteTransition(0.2f, 0.2f, "Ocean03", Record(record)); break;
            case Road::MainWithoutScene: LoadingController::LoadScene("", Type::Forward, Record(record)); break;
        }
        for (int frame = 0; frame < 300 && record.calls == 0; ++frame) RunFrame();
        ASSERT_EQ(record.calls, 1);
        EXPECT_EQ(static_cast<bool>(top), c.popupsStay);
        EXPECT_EQ(static_cast<bool>(covered), c.popupsStay);
        EXPECT_EQ(UIPopupMananger::IsShowingPopup(), c.popupsStay);
        // Empties the popup stack so that the rounds stay independent of each other.
        UIPopupMananger::ClearPopups();
        RunFrame();
    }
}

TEST_F(LoadingControllerTest, ARoadCutShortWithItsControllerGivesItsHoldBack) {
    // No action is passed, which is allowed: the road is cut off before it could call one.
    LoadingController::LoadScene("", Type::Forward);
    RunFrame();
    ASSERT_TRUE(LoadingController::IsLoading());
    // Destroying the controller ends its task halfway. The load count and the pause must still be
    // given back, or the game would stay paused with no road left to release it.
    engine::Object::DestroyImmediate(LoadingController::GetInstance()->GetGameObject());
    EXPECT_FALSE(LoadingController::IsLoading());
    EXPECT_EQ(TimeController::pauseCounter, 0);
}

}  // namespace
