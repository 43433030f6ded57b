// The moving test target and the authoring checks.
#include <gtest/gtest.h>

#include "debug/CurrencySymbolsTest.h"
#include "debug/DebugMovingTarget.h"
#include "engine/io/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/FontAsset.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"

namespace {

using DebugAuthoringToolsTest = testing_support::EngineTest;

TEST_F(DebugAuthoringToolsTest, TheMovingTargetWeavesAndItsScalarFlattensAnAxis) {
    EXPECT_EQ(zorvik::DebugMovingTarget::VelocityAt(0.0f, {1.0f, 1.0f, 1.0f}), engine::Vector3(0.0f, 1.5f, 0.0f));
    EXPECT_EQ(zorvik::DebugMovingTarget::VelocityAt(0.0f, {1.0f, 0.0f, 1.0f}), engine::Vector3(0.0f, 0.0f, 0.0f));

    engine::GameObject* object = engine::GameObject::Create("MovingTarget");
    object->AddComponent<engine::SphereCollider>();
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* target = object->AddComponent<zorvik::DebugMovingTarget>();
    target->Rigidbody = body;
    target->scalar = {1.0f, 0.0f, 1.0f};
    RunSeconds(2.0);
    const engine::Vector3 at = object->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(at.y, 0.0f) << "only the horizontal plane";
    EXPECT_GT(std::abs(at.x) + std::abs(at.z), 1.0f);
}

TEST_F(DebugAuthoringToolsTest, CurrencySymbolsMissingFromBothFontsTurnTheLabelRedWithOneError) {
    // "$" and the euro sign: the currency font has the dollar only, the label's font neither.
    auto* currency = engine::World::CreateAsset<engine::FontAsset>("TestCurrencyFont");
    currency->AddCharacters("$", 18.0f);
    auto* display = engine::World::CreateAsset<engine::FontAsset>("TestDisplayFont");
    display->AddCharacters("0123456789.", 18.0f);

    engine::GameObject* object = engine::GameObject::Create("Symbols");
    object->SetActive(false);
    auto* label = object->AddComponent<engine::RichText>();
    label->SetFont(display);
    auto* check = object->AddComponent<zorvik::CurrencySymbolsTest>();
    check->currencyFont = currency;
    check->currencySymbols = "Debug/CurrencySymbols";  // "$€£¥"
    object->SetActive(true);

    EXPECT_EQ(check->missing, "\u20ac\u00a3\u00a5");
    EXPECT_EQ(label->GetColor(), engine::Color::Red());
    EXPECT_EQ(label->GetText(), "$\u20ac\u00a3\u00a5\n$9.99$\n\u20ac9.99\u20ac\n\u00a39.99\u00a3\n\u00a59.99\u00a5");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(Logged("Font: TestCurrencyFont is missing currency symbols: \u20ac\u00a3\u00a5", engine::LogLevel::Error));

    // The editor's refresh runs the check again; with every glyph present the label turns white.
    currency->AddCharacters("\u20ac\u00a3\u00a5", 18.0f);
    check->refresh = true;
    check->OnDrawGizmos();
    EXPECT_FALSE(check->refresh);
    EXPECT_TRUE(check->missing.empty());
    EXPECT_EQ(label->GetColor(), engine::Color::White());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u);
}

}  // namespace
