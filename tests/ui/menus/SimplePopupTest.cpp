/*
 * Checks a popup that wraps its content in a stretchy bubble, places its corner button and records
 * its dismissal. The fixture builds two popup templates and a popup layer that instantiates them
 * on demand; only the settings template carries the component under test. Each test asks for the
 * component by template name or by the default, then reads the resulting transforms, flags and
 * layer state. Nothing is laid out until Show is called on the returned instance, so GetInstance
 * must come first.
 */
#include "ui/menus/SimplePopup.h"

#include <string>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace {

using zorvik::SimplePopup;
using zorvik::StretchyBubbleBackground;
using zorvik::UIMenuManager;
using zorvik::UIPopupMananger;
using Stack = UIMenuManager::StackOptions;

// Length of the popups' Off clip in seconds. The dismissal test waits kPopupOff + 0.1 = 0.6 s, so
// changing the value here keeps the template and the wait in step.
constexpr float kPopupOff = 0.5f;

// Parents with false, so the child keeps its local values and starts at the parent's origin rather
// than at its old world position.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    return go;
}

// A settings-like popup: a heading and a panel inside the content, wrapped by the bubble.
void BuildSettingsPopup(engine::GameObject& root) {
    ui_scene::AddMenu(&root, 0.25f, kPopupOff);
    // Deliberately off centre: the layout test expects the bubble around x = 0, which can't come
    // from the starting position by chance.
    root.GetTransform()->SetLocalPosition({-4.0f, 1.0f, 2.0f});
    auto* popup = root.AddComponent<SimplePopup>();
    engine::GameObject* content = Child(root, "Content");
    popup->heading = Child(*content, "Heading")->AddComponent<engine::RichText>();
    popup->heading->SetText("Settings");
    engine::GameObject* panel = Child(*content, "Panel");
    panel->AddComponent<engine::RichText>()->SetText("Music and sound");
    // Two units below the heading's origin, which gives the content a known minimum height for the
    // size check.
    panel->GetTransform()->SetLocalPosition({1.0f, -2.0f, 0.0f});

    // Content, Background and DismissButton are siblings. Only Content is handed to the bubble to
    // measure, so neither the bubble's own mesh nor the button is part of what it wraps.
    engine::GameObject* bubble = Child(root, "Background");
    bubble->AddComponent<engine::MeshFilter>();
    bubble->AddComponent<engine::MeshRenderer>();
    popup->background = bubble->AddComponent<StretchyBubbleBackground>();
    popup->background->content = content->GetTransform();
    popup->background->padding = {0.5f, 0.5f, 0.0f};
    popup->dismissButton = Child(root, "DismissButton");
}

class SimplePopupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        engine::GameObject* settings = engine::Templates::Build("SettingsPopup", BuildSettingsPopup);
        engine::GameObject* generic = engine::Templates::Build("GenericPopup", [](engine::GameObject& root) {
            ui_scene::AddMenu(&root, 0.25f, kPopupOff);
        });
        ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, UIMenuManager& m) {
            m.mainUIMenuManager = false;
            // Instances are made on request, and menuTransform makes the layer's object their
            // parent.
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            m.menusTemplates.emplace_back(settings);
            m.menusTemplates.emplace_back(generic);
            go.AddComponent<UIPopupMananger>();
        });
        RunFrame();
    }
};

TEST_F(SimplePopupTest, ShowFitsAndCentresTheBubbleAndShowsTheCancelButtonWhenAsked) {
    SimplePopup* popup = SimplePopup::GetInstance("SettingsPopup", Stack::Push);
    ASSERT_NE(popup, nullptr);
    // The second pass calls Show on the instance that is already laid out. It must hide the button
    // again and land on the same positions, so a layout that added its offset to the previous one
    // would fail here.
    for (const bool cancel : {true, false}) {
        popup->Show(cancel);
        EXPECT_EQ(popup->dismissButton->ActiveSelf(), cancel);

        const engine::Bounds bubble =
            popup->background->GetMeshFilter()->GetComponent<engine::Renderer>()->GetBounds();
        EXPECT_NEAR(bubble.center.x, 0.0f, 1e-4f);
        EXPECT_NEAR(bubble.center.y, -0.25f, 1e-4f);
        // The button is placed on the bubble's top right corner, and this is checked even in the
        // pass where it is inactive.
        const engine::Vector3 corner = popup->dismissButton->GetTransform()->GetPosition();
        EXPECT_NEAR(corner.x, bubble.Max().x, 1e-4f);
        EXPECT_NEAR(corner.y, bubble.Max().y, 1e-4f);
        const engine::Vector3 heading = popup->heading->GetTransform()->GetPosition();
        // With the bubble centred on x = 0, -Max().x is its left edge, so the heading sits 0.75 to
        // the right of that edge. For a Max().x of 2 it would be at -1.25.
        EXPECT_NEAR(heading.x, 0.75f - bubble.Max().x, 1e-4f);
        EXPECT_NEAR(heading.y, bubble.Max().y - 0.1f, 1e-4f);
    }
    // The bubble wraps both texts with the padding (caps lie outside the middle quad).
    const engine::Vector3 size = popup->background->contentBounds.Size();
    // The text origins are 2 apart vertically and the padding adds 0.5 above and below, which
    // makes 3. The height of the text itself makes the size strictly greater.
    EXPECT_GT(size.y, 2.0f + 1.0f);
}

TEST_F(SimplePopupTest, DismissSetsTheFlagAndTakesThePopupAway) {
    // A Ref turns false once its object is destroyed, which is what the check after the wait
    // relies on; a raw pointer could not tell.
    const engine::Ref<SimplePopup> popup(SimplePopup::GetInstance("SettingsPopup", Stack::Push));
    popup->Show(true);
    RunSeconds(1.0);
    EXPECT_FALSE(popup->Dismissed());
    popup->Dismiss();
    EXPECT_TRUE(popup->Dismissed());
    RunSeconds(kPopupOff + 0.1);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
}

TEST_F(SimplePopupTest, TemplateWithoutTheComponentGivesNone) {
    // The default template is the generic popup's, which carries no SimplePopup.
    EXPECT_EQ(SimplePopup::GetInstance(Stack::Push), nullptr);
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup()) << "a template without the component is not shown";
    EXPECT_EQ(SimplePopup::GetInstance("NoSuchPopup", Stack::Push), nullptr);
}

}  // namespace
