// The case manager as the initialisation scene makes it: five kinds, the training run, the cycle.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/services/Services.h"
#include "items/InventoryItem.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "items/RewardContainer.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using Manager = zorvik::RewardCaseManager;

// Makes the case manager from its template, checks the kinds it holds, then asks for earned cases
// one after another. The manager's state is static and each earned case depends on the calls
// before it, so the order of the checks matters.
class RewardCaseContentTest : public testing_support::EngineTest {};

TEST_F(RewardCaseContentTest, TheManagerHoldsFiveNamedKindsAndEarnsTheTrainingRunFirst) {
    // The fake settings and the language are set before the manager is made, so they are in place
    // for anything it reads while starting. The name checks below need the English text.
    engine::Services::SetRemoteSettings(std::make_shared<testing_support::FakeRemoteSettings>());
    zorvik::LocalisationManager::ChangeLanguage("Languages/en");
    ASSERT_NE(engine::Instantiate(engine::Templates::Get("RewardCaseManager")), nullptr);
    RunFrame();
    ASSERT_EQ(Manager::caseTemplates.size(), 5u);
    std::vector<std::string> ids;
    for (const auto& kind : Manager::caseTemplates) {
        ASSERT_TRUE(kind);
        ASSERT_TRUE(kind->rewards) << kind->caseId;
        ids.push_back(kind->caseId);
        // A name equal to its own key, such as ID_CASE_EPIC, counts as untranslated. The short
        // name may hold spaces but not consist of them: for an empty or all-blank string the
        // search returns npos.
        EXPECT_NE(kind->GetLocalisedName(), "ID_" + kind->caseId) << "a name in English";
        EXPECT_NE(kind->GetLocalisedShortName().find_first_not_of(' '), std::string::npos);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"CASE_TRAINING", "CASE_STANDARD", "CASE_HEROIC", "CASE_EPIC", "CASE_ELITE"}));
    EXPECT_EQ(Manager::GetCaseByRarity(zorvik::CaseRarity::Training)->timerMinutes, 5);
    EXPECT_FALSE(Manager::GetCaseByRarity(zorvik::CaseRarity::Epic)->canSpeedUpTimer);
    EXPECT_EQ(Manager::GetCaseByRarity(zorvik::CaseRarity::Elite)->rewards->atLeastOneOfTeir, zorvik::ItemRarity::Elite);

    const zorvik::RewardCase* first = Manager::CaseEarned();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->caseId, "CASE_TRAINING");
    ASSERT_EQ(first->rewards->specificItems.size(), 1u);
    EXPECT_EQ(first->rewards->specificItems[0]->ItemId, "shotgun");
    // CaseEarned is not a plain getter. Three calls in a row give training, standard, standard, so
    // one more call anywhere above would shift these answers.
    EXPECT_EQ(Manager::CaseEarned()->caseId, "CASE_STANDARD");
    EXPECT_EQ(Manager::CaseEarned()->caseId, "CASE_STANDARD") << "the cycle from index 2: Common, Heroic, Common, Epic ...";
}

}  // namespace
