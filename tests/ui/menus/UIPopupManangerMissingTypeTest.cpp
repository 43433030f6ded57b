// Asking the popup layer for a component its template lacks must not leave an empty popup behind.
#include <string>

#include "engine/scene/Templates.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::GenericPopup;
using zorvik::SimplePopup;
using zorvik::UIMenuManager;
using zorvik::UIPopupMananger;
using Stack = UIMenuManager::StackOptions;

// Sets up a popup layer with two templates that both lack GenericPopup: one has nothing but a
// menu, the other carries a different popup component.
class UIPopupManangerMissingTypeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        engine::GameObject* plain = engine::Templates::Build("PlainPopup", [](engine::GameObject& root) {
            ui_scene::AddMenu(&root, 0.25f, 0.25f);
        });
        engine::GameObject* simple = engine::Templates::Build("SettingsPopupInGame", [](engine::GameObject& root) {
            ui_scene::AddMenu(&root, 0.25f, 0.25f);
            root.AddComponent<SimplePopup>();
        });
        layer = ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, UIMenuManager& m) {
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            // Instances would be created under the layer's own object, so its child count shows
            // whether one was ever left there.
            m.menuTransform = go.GetTransform();
            m.menusTemplates.emplace_back(plain);
            m.menusTemplates.emplace_back(simple);
            go.AddComponent<UIPopupMananger>();
        });
        RunFrame();
    }

    UIMenuManager* layer = nullptr;
};

TEST_F(UIPopupManangerMissingTypeTest, AMissingComponentLogsAndPushesNothing) {
    const struct {
        const char* templateName;
        const char* logged;
    } cases[] = {
        {"PlainPopup", "\"PlainPopup\" has no GenericPopup component"},
        {"SettingsPopupInGame", "\"SettingsPopupInGame\" has no GenericPopup component"},
    };
    // Taken once before all six requests, so a change made by any of them stays visible in the
    // later checks.
    const size_t stackBefore = layer->MenuStack().size();
    for (const auto& c : cases) {
        // Pop and Clear are included because they would remove elements as well as add one; the
        // refusal has to come before either step.
        for (const Stack option : {Stack::Push, Stack::Pop, Stack::Clear}) {
            EXPECT_EQ(GenericPopup::GetInstance(c.templateName, option), nullptr) << c.templateName;
            EXPECT_TRUE(Logged(c.logged)) << c.templateName;
            EXPECT_EQ(layer->MenuStack().size(), stackBefore) << c.templateName << ": nothing was pushed";
            EXPECT_FALSE(UIPopupMananger::IsShowingPopup()) << c.templateName;
        }
    }
    RunFrames(3);
    EXPECT_EQ(layer->GetTransform()->GetChildCount(), 0) << "no instance was made";
}

TEST_F(UIPopupManangerMissingTypeTest, ARefusedRequestLeavesTheShownPopupInPlace) {
    // The same template is valid for this type, so the refusal below depends on the component
    // asked for and not on the template.
    SimplePopup* shown = SimplePopup::GetInstance("SettingsPopupInGame", Stack::Push);
    ASSERT_NE(shown, nullptr);
    // Lets the 0.25 s On clip finish first, so the popup is at rest when the refused request
    // arrives.
    RunSeconds(0.5);
    const size_t stackBefore = layer->MenuStack().size();

    // Even Clear, which would take every popup down, changes nothing when refused.
    EXPECT_EQ(GenericPopup::GetInstance("SettingsPopupInGame", Stack::Clear), nullptr);
    // Longer than the 0.25 s Off clip, so a popup that had wrongly begun to leave would be gone by
    // the checks below.
    RunSeconds(0.5);
    // Ends the test if the depth changed, before the current menu is dereferenced.
    ASSERT_EQ(layer->MenuStack().size(), stackBefore);
    EXPECT_EQ(layer->GetCurrentMenu()->GetGameObject(), shown->GetGameObject());
    EXPECT_TRUE(shown->GetGameObject()->ActiveSelf());
}

}  // namespace
