// The HUD's run score and combo counter as the game's menu template builds them.
#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "missions/ComboCounter.h"
#include "missions/ScoreCounter.h"
#include "support/EngineTest.h"

namespace {

using zorvik::ComboCounter;
using zorvik::ScoreCounter;

// Instantiates the HUD template on its own and sends one hit and one multiplier through the static
// combo calls, then follows the result from the expired combo to the score stat and the displayed
// number.
class HudScoreContentTest : public testing_support::EngineTest {};

TEST_F(HudScoreContentTest, TheHudCountsTheScoreAndRunsAFourSecondCombo) {
    engine::GameObject* hud = engine::Instantiate(engine::Templates::Get(zorvik::Constants::Menus::HUDMenu));
    ASSERT_NE(hud, nullptr);
    hud->SetActive(true);
    RunFrame();
    ASSERT_NE(ScoreCounter::instance, nullptr);
    ASSERT_NE(ComboCounter::instance, nullptr);
    EXPECT_FLOAT_EQ(ComboCounter::ComboDuration(), 4.0f);
    EXPECT_FALSE(ScoreCounter::instance->AudioSources.empty());

    ComboCounter::AddHit(12.0f);
    RunFrames(2);
    ComboCounter::AddMultiplier(1.0f, 1.0f);
    // Half a second more than the combo's 4 seconds, so it has run out.
    RunSeconds(4.5);
    EXPECT_FALSE(ComboCounter::IsComboActive());
    // The hit of 12 is doubled: a base of 1 plus the added 1 gives 12 x 2 = 24.
    EXPECT_FLOAT_EQ(ScoreCounter::score->FloatValue(), 24.0f);
    RunSeconds(1.0);
    EXPECT_EQ(ScoreCounter::DisplayedScore(), 24);
}

}  // namespace
