// The kill-award callouts of the levels as the level content builds them: the manager's lists,
// the pools it fills up front, and one award shown, paid and put back; and the hostage's callouts.
#include <string>

#include "core/runtime/ObjectPoolManager.h"
#include "core/save/StatCounter.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "combat/Health.h"
#include "enemies/Hostage.h"
#include "levels/HostageSpawnParameters.h"
#include "missions/ComboCounter.h"
#include "missions/ScoreCounter.h"
#include "screens/Callout.h"
#include "screens/CalloutManager.h"
#include "support/EngineTest.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using zorvik::CalloutManager;
using zorvik::ComboCounter;
using zorvik::ObjectPoolManager;
using zorvik::ScoreCounter;

// Builds by hand the few objects that callouts depend on, then shows awards through them. The
// fixture creates the pool manager, score counter and combo counter before the callout manager,
// whose lists the tests read through static accessors. An award taken from the pool pays into
// score and multiplier within a frame, writes its counter text and is inactive again two seconds
// later. The hostage test reaches callouts from the other side, by freeing or killing a hostage
// and reading the titles on screen.
class CalloutContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        zorvik::LocalisationManager::LoadStrings("Languages/Global");
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        engine::GameObject::Create("Pools")->AddComponent<ObjectPoolManager>();
        engine::GameObject::Create("HUD")->AddComponent<ScoreCounter>();
        engine::GameObject::Create("Combo")->AddComponent<ComboCounter>();
        // Four seconds is far longer than the single frame between killing the hostage and reading
        // the titles below, so the combo cannot simply run out in between.
        ComboCounter::duration = 4.0f;
        // Comes last because the manager fills its pools up front and needs the ObjectPoolManager
        // in place for that.
        engine::Instantiate(engine::Templates::Get("CalloutManager"));
        // Gives the manager a frame to start before a test reads its instance or its pools.
        RunFrame();
    }
};

TEST_F(CalloutContentTest, TheLevelManagerHoldsEveryAwardListAndPoolsTheCommonOnes) {
    ASSERT_NE(CalloutManager::instance, nullptr);
    for (const auto* list : {&CalloutManager::MultiKillCallouts(), &CalloutManager::HeadshotStreakCallouts(),
                             &CalloutManager::PowerShotCallouts(), &CalloutManager::ChainKillCallouts(),
                             &CalloutManager::RapidKillCallouts(), &CalloutManager::ChickenMultiKillCallouts(),
                             &CalloutManager::ChickenChainKillCallouts()}) {
        // Without this an empty list would pass, since the loop below would have nothing to check.
        ASSERT_FALSE(list->empty());
        for (const auto& entry : *list) EXPECT_NE(entry->GetComponent<zorvik::Callout>(), nullptr);
    }
    for (engine::GameObject* single :
         {CalloutManager::QuickDrawCallout(), CalloutManager::JuggleCallout(), CalloutManager::PinnedCallout(),
          CalloutManager::ChickenBarrelKillCallout(), CalloutManager::ChickenFlameCallout()}) {
        ASSERT_NE(single, nullptr);
        EXPECT_NE(single->GetComponent<zorvik::Callout>(), nullptr);
    }
    // Bigger counts pay more: the award logic indexes the lists from the smallest count up.
    const auto& multiKill = CalloutManager::MultiKillCallouts();
    // The exact size protects index 2 below. Only the first and last entries are compared; the
    // middle one may pay any amount.
    ASSERT_EQ(multiKill.size(), 3u);
    EXPECT_LT(multiKill[0]->GetComponent<zorvik::Callout>()->multiplierAddition,
              multiKill[2]->GetComponent<zorvik::Callout>()->multiplierAddition);
    // Exact equality holds because this test has not taken an award out of a pool; showing one
    // first would lower the count for its template.
    for (const auto& pooled : CalloutManager::instance->preAllocate)
        EXPECT_EQ(ObjectPoolManager::GetAvailableCount(pooled.Get()), CalloutManager::preAllocateCount);
}

TEST_F(CalloutContentTest, AShownAwardPaysShowsItsCounterAndReturnsToThePool) {
    engine::GameObject* award = CalloutManager::MultiKillCallouts()[1].Get();
    // The expected amounts come from the template, while the counter text is read from the shown
    // copy.
    const auto* callout = award->GetComponent<zorvik::Callout>();
    // Taken before the award appears, as the check below is relative: with an addition of 2, a
    // multiplier of 1 would have to read 3.
    const float multiplierBefore = ComboCounter::multiplier->FloatValue();
    engine::GameObject* shown = ObjectPoolManager::InstantiatePooled(award, engine::Vector3(0, 0, 10),
                                                                     engine::Quaternion::Identity());
    ASSERT_NE(shown, nullptr);
    RunFrame();
    // 70 % at once, the rest counted up.
    EXPECT_GE(ScoreCounter::animatedScore, 0.7f * static_cast<float>(callout->scoreAddition));
    // The strict bound shows that the rest is still being counted up after one frame. For an award
    // of 100 the score must lie from 70 up to, but not including, 100.
    EXPECT_LT(ScoreCounter::animatedScore, static_cast<float>(callout->scoreAddition));
    // Unlike the score, the multiplier receives its whole addition in the first frame.
    EXPECT_FLOAT_EQ(ComboCounter::multiplier->FloatValue(), multiplierBefore + static_cast<float>(callout->multiplierAddition));
    const auto* counter = shown->GetComponent<zorvik::Callout>()->counterText.Get();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetText(), zorvik::LocalisationManager::GetLocalisedString(
                                      "ID_CALLOUT_MULTI", {std::to_string(callout->multiplierAddition)}));
    // The comparison above builds both sides from the same string entry, so it would also hold if
    // the number were never filled in. This line proves that the 2 reached the text.
    EXPECT_NE(counter->GetText().find("+2"), std::string::npos);
    RunSeconds(2.0);
    // The pointer can still be read because the award is switched off and put back for reuse
    // rather than destroyed.
    EXPECT_FALSE(shown->ActiveSelf());
}

// The hostage's two callouts: a cheer where it is freed, the combo lost where it is shot while a
// combo runs.
TEST_F(CalloutContentTest, AFreedHostageIsCheeredAndOneShotDuringAComboLosesIt) {
    // Joins the titles of the callouts found, each followed by a semicolon, and gives an empty
    // string when there are none. A callout without a Label/Title child is skipped.
    const auto titles = [] {
        std::string shown;
        for (const zorvik::Callout* callout : engine::GameObject::FindObjectsOfType<zorvik::Callout>(false))
            if (const engine::Transform* title = callout->GetTransform()->Find("Label/Title"))
                shown += title->GetGameObject()->GetComponent<engine::RichText>()->GetText() + ";";
        return shown;
    };
    // One request serves both spawns, so it has to stay alive for the whole test.
    zorvik::HostageSpawnParameters request;
    request.hostageTemplate = engine::Templates::Get("Hostage")->GetComponent<zorvik::Hostage>();
    zorvik::Hostage* freed = zorvik::Hostage::Spawn(&request);
    ASSERT_NE(freed, nullptr);
    RunFrame();
    freed->Rescue();
    RunFrame();
    // Full equality, so a second titled callout beside the cheer would fail.
    EXPECT_EQ(titles(), zorvik::LocalisationManager::GetLocalisedString("ID_CALLOUT_RESCUED") + ";");
    // Lets the cheer disappear before the second half begins.
    RunSeconds(2.0);

    ComboCounter::AddHit(1.0f);
    // A precondition: without a running combo there is nothing for the hostage's death to lose.
    ASSERT_TRUE(ComboCounter::IsComboActive());
    zorvik::Hostage* shot = zorvik::Hostage::Spawn(&request);
    ASSERT_NE(shot, nullptr);
    RunFrame();
    shot->health->ForceKill();
    RunFrame();
    // A search instead of equality, so other callouts may be on screen at the same time.
    EXPECT_NE(titles().find(zorvik::LocalisationManager::GetLocalisedString("ID_CALLOUT_COMBOLOST1")), std::string::npos);
}

}  // namespace
