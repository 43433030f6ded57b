// The locked content gate: opened by its flag or by medals, re-checked after loads.
#include "core/prompts/LockedContentUI.h"

#include "core/save/LoadSaveManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "engine/input/InputInjector.h"
#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using zorvik::LockedContentUI;
using zorvik::UnlockablesManager;

class LockedContentUITest : public testing_support::EngineTest {
protected:
    // The root stays inactive while the fields are filled in, so the gate first wakes with its
    // flag name, medal count and both child objects in place. Added to an active root, it would
    // run its first check on unset fields.
    LockedContentUI* Make(int requiredStars) {
        engine::GameObject* root = engine::GameObject::Create("Gate");
        root->SetActive(false);
        gate = root->AddComponent<LockedContentUI>();
        gate->locked = engine::GameObject::Create("Locked");
        gate->unlocked = engine::GameObject::Create("Unlocked");
        gate->unlockId = "SURVIVAL_MODE";
        gate->requiredStars = requiredStars;
        gate->lockedPopupMessageId = "ID_LOCKED_SURVIVAL";
        root->SetActive(true);
        return gate;
    }
    // Both children are compared, so a gate with both shown or both hidden counts as closed.
    bool Open() const { return gate->unlocked->ActiveSelf() && !gate->locked->ActiveSelf(); }

    LockedContentUI* gate = nullptr;
};

TEST_F(LockedContentUITest, NoMedalsNeededSetsTheFlagAndOpensAtOnce) {
    Make(0);
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("SURVIVAL_MODE"));
    EXPECT_TRUE(Open());
}

TEST_F(LockedContentUITest, AFlagFromAMergeOpensTheGateAtTheNextPostLoad) {
    // 1000 medals are out of reach for a fresh save, which leaves the flag as the one way to open
    // the gate.
    Make(1000);
    EXPECT_FALSE(Open());
    UnlockablesManager::Unlock("SURVIVAL_MODE");
    // Setting the flag does not notify the gate; it stays shut until the post-load event below
    // makes it check again.
    EXPECT_FALSE(Open());
    zorvik::LoadSaveManager::onPostLoad.Raise();
    EXPECT_TRUE(Open());

    // Disabled, it no longer listens; enabled again, it checks at once.
    UnlockablesManager::Lock("SURVIVAL_MODE", false);
    gate->SetEnabled(false);
    zorvik::LoadSaveManager::onPostLoad.Raise();
    // The flag is already locked here, so an open gate proves that the disabled component ignored
    // the event.
    EXPECT_TRUE(Open());
    gate->SetEnabled(true);
    EXPECT_FALSE(Open());
}

TEST_F(LockedContentUITest, LeftAltOpensOnlyInDebugBuilds) {
    Make(1000);
    engine::InputInjector::SetKey(engine::KeyCode::LeftAlt, true);
    RunFrame();
    // Both sources of debug mode are switched off, and the held key then does nothing on a click.
    engine::Application::SetDevelopmentBuild(false);
    zorvik::DebugTarloZorvik::SetForceDebug(false);
    gate->OnLockedClick();
    EXPECT_FALSE(UnlockablesManager::IsUnlocked("SURVIVAL_MODE"));
    EXPECT_FALSE(Open());

    // Forcing debug is enough by itself: the build is still marked as not a development one.
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    gate->OnLockedClick();
    EXPECT_TRUE(Open());
}

}  // namespace
