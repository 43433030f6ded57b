/*
 * Checks the looks attached to items: the graphic definition chosen for a rarity tier, and the
 * avatar that gives the hero a model, animations and a companion. Tiers select by position in a
 * list, with a fallback for those beyond its end. An avatar acts on the current hero and
 * companion, which are shared state, so the hero has to exist before SetAvatar is called.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "items/HeroAvatar.h"
#include "items/RaritySettings.h"
#include "levels/Companion.h"
#include "support/EngineTest.h"
#include "ui/localisation/LocalisationManager.h"

using zorvik::ItemRarity;
using zorvik::RarityGraphicDefinition;
using zorvik::RaritySettings;

namespace {

class ItemLooksTest : public testing_support::EngineTest {};

TEST_F(ItemLooksTest, ATierPastTheListTakesTheLastLookAndAnEmptyListNone) {
    auto* object = engine::GameObject::Create("looks");
    auto* settings = object->AddComponent<RaritySettings>();
    // Asked while the list is still empty, where even falling back to the last entry is
    // impossible.
    EXPECT_EQ(settings->GetRaritySettings(ItemRarity::Standard), nullptr);

    std::vector<RarityGraphicDefinition*> looks;
    for (int tier = 0; tier < 5; ++tier) {
        looks.push_back(object->AddComponent<RarityGraphicDefinition>());
        settings->graphicDefinitions.emplace_back(looks.back());
    }
    // Five looks fill positions 0 to 4. Elite finds its own at 3, while All lies past the end and
    // ends up at 4, the last one.
    const std::vector<std::pair<ItemRarity, int>> cases{
        {ItemRarity::Standard, 0}, {ItemRarity::Elite, 3}, {ItemRarity::Count, 4}, {ItemRarity::All, 4}};
    for (auto [tier, index] : cases) EXPECT_EQ(settings->GetRaritySettings(tier), looks[static_cast<size_t>(index)]) << index;

    // Only the first corner is red, so the check below shows that the plain text colour is taken
    // from that corner.
    looks[1]->textGradient = engine::CornerGradient(engine::Color::Red(), engine::Color::Blue(), engine::Color::Blue(),
                                                    engine::Color::Blue());
    looks[1]->stringID = "ID_TEST_TIER";
    zorvik::LocalisationManager::ChangeString("ID_TEST_TIER", "Heroic");
    EXPECT_EQ(looks[1]->textColor(), engine::Color::Red());
    EXPECT_EQ(looks[1]->LocalisedName(), "Heroic");
}

TEST_F(ItemLooksTest, ALookGivesTheHeroItsModelAndAnimationsAndKeepsTheCompanionWhenItHasNone) {
    auto* heroObject = engine::GameObject::Create("hero");
    auto* model = engine::GameObject::Create("model");
    // The model with its animator is placed under the hero before the Hero component is added, so
    // the hero starts with something to replace.
    model->GetTransform()->SetParent(heroObject->GetTransform());
    model->AddComponent<engine::Animator>();
    auto* hero = heroObject->AddComponent<zorvik::Hero>();
    auto* companion = engine::GameObject::Create("companion")->AddComponent<zorvik::Companion>();

    auto* look = engine::GameObject::Create("robo")->AddComponent<zorvik::HeroAvatar>();
    look->avatar = engine::Templates::Build("RoboModel", [](engine::GameObject& root) { root.AddComponent<engine::Animator>(); });
    look->animationController = engine::AnimatorController::Create("Robo");
    look->companion = companion;
    look->SetAvatar();
    EXPECT_EQ(hero->CurrentAvatar(), look);
    // The animator is looked up again after the change, because the new look brings its own model
    // and an earlier pointer could be stale.
    const auto* animator = heroObject->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetController(), look->animationController.Get());
    EXPECT_EQ(zorvik::Companion::GetCurrentCompanion(), companion);

    // A look without a model changes nothing on the hero; the companion stays too.
    auto* plain = engine::GameObject::Create("plain")->AddComponent<zorvik::HeroAvatar>();
    // This look has neither model nor companion, so both the hero's avatar and the companion from
    // the first look must remain.
    plain->SetAvatar();
    EXPECT_EQ(hero->CurrentAvatar(), look);
    EXPECT_EQ(zorvik::Companion::GetCurrentCompanion(), companion);
}

}  // namespace
