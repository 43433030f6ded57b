/*
 * Exercises a popup that shows a text with up to two buttons, a cancel button or a loading icon.
 * The fixture builds one template with GenericPopup and one without it, and hands both to a popup
 * layer. Tests take an instance from GetInstance, which pushes it on the layer's menu stack, fill
 * it with Show or a translating variant, and read its parts back. A pressed button or Dismiss
 * closes the popup, and time has to run past the Off transition before a new case can start with
 * no popup showing.
 */
#include "ui/menus/GenericPopup.h"

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/reflect/ClassDB.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace {

using zorvik::GenericPopup;
using zorvik::StretchyBubbleBackground;
using zorvik::UIMenuManager;
using zorvik::UIPopupMananger;
using Stack = UIMenuManager::StackOptions;

// Transition lengths in seconds, given to both templates. Waits are derived from them: kPopupOff +
// 0.1 = 0.6 s outlasts the Off transition.
constexpr float kPopupOn = 0.25f;
constexpr float kPopupOff = 0.5f;

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    return go;
}

engine::RichText* Label(engine::GameObject& parent, const std::string& name) {
    return Child(parent, name)->AddComponent<engine::RichText>();
}

// The mesh components go on the same object as the bubble, since BubbleOf later reaches the
// renderer through the bubble's mesh filter.
StretchyBubbleBackground* Bubble(engine::GameObject& go, engine::Transform* content) {
    go.AddComponent<engine::MeshFilter>();
    go.AddComponent<engine::MeshRenderer>();
    auto* bubble = go.AddComponent<StretchyBubbleBackground>();
    bubble->content = content;
    return bubble;
}

// The label is created under the button, so hiding the button hides its text too. It is handed
// back through the reference parameter, which lets the caller fill the popup's button and text
// fields in one line.
zorvik::UIElement* Button(engine::GameObject& parent, const std::string& name, engine::Ref<engine::RichText>& label) {
    engine::GameObject* go = Child(parent, name);
    go->AddComponent<engine::BoxCollider>();
    label = Label(*go, name + "Label");
    return go->AddComponent<zorvik::UIElement>();
}

// The popup as its template lays it out: the content under one root that the main bubble wraps,
// the information text in a bubble of its own, and the cancel button outside the content.
void BuildGenericPopup(engine::GameObject& root) {
    ui_scene::AddMenu(&root, kPopupOn, kPopupOff);
    // Deliberately away from the origin, so that the centring test can tell a popup that was moved
    // in x and y from one that was left where it stood.
    root.GetTransform()->SetLocalPosition({3.0f, 2.0f, 5.0f});
    auto* popup = root.AddComponent<GenericPopup>();
    engine::GameObject* content = Child(root, "Content");
    popup->heading = Label(*content, "Heading");
    popup->info = Label(*content, "Info");
    popup->textBubbleBackground = Bubble(*Child(*content, "InfoBubble"), popup->info->GetTransform());
    popup->leftButton = Button(*content, "LeftButton", popup->leftText);
    popup->rightButton = Button(*content, "RightButton", popup->rightText);
    popup->centerButton = Button(*content, "CenterButton", popup->centerText);
    popup->loadingIcon = Child(*content, "LoadingIcon");
    // The bubble's object sits beside Content, not inside it, so the bubble is not part of the
    // content it wraps.
    popup->background = Bubble(*Child(root, "Background"), content->GetTransform());
    popup->background->offset = {0.5f, 0.2f, 0.0f};
    engine::GameObject* dismiss = Child(root, "DismissButton");
    // The size counts in the long text test, which needs the whole collider on screen: at 0.8 wide
    // it reaches 0.4 to either side of its centre.
    dismiss->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.2f});
    popup->dismissButton = dismiss;
}

// Looks at the object's own flag only, so a part can count as shown although a parent is inactive.
bool Shown(const engine::Component* component) { return component->GetGameObject()->ActiveSelf(); }

// The bounds follow the popup's position, so they must be read again after a call that may move or
// resize it.
engine::Bounds BubbleOf(StretchyBubbleBackground* bubble) {
    return bubble->GetMeshFilter()->GetComponent<engine::Renderer>()->GetBounds();
}

class GenericPopupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        engine::GameObject* generic = engine::Templates::Build("GenericPopup", BuildGenericPopup);
        // A valid menu that lacks GenericPopup, used to check that GetInstance returns null for
        // such a template.
        engine::GameObject* plain = engine::Templates::Build("PlainPopup", [](engine::GameObject& root) {
            ui_scene::AddMenu(&root, kPopupOn, kPopupOff);
        });
        layer = ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, UIMenuManager& m) {
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            m.menusTemplates.emplace_back(generic);
            m.menusTemplates.emplace_back(plain);
            go.AddComponent<UIPopupMananger>();
        });
        // Lets the layer run a frame before a test asks it for a popup.
        RunFrame();
    }

    UIMenuManager* layer = nullptr;
};

// Two button texts show the left and right buttons, a single one shows the centre button instead,
// and none shows the loading icon unless cancelling is allowed. In the row "only right", the texts
// "" and "Retry" hide the pair and put "Retry" on the centre button, which then runs the right
// action.
TEST_F(GenericPopupTest, ButtonTextsChooseTheButtonsAndTheLoadingIcon) {
    struct Case {
        const char* name;
        const char* left;
        const char* right;
        bool cancel;
        bool pair, center, loading;
        const char* centerLabel;
    } cases[] = {
        {"only right", "", "Retry", false, false, true, false, "Retry"},
        {"only left", "Back", "", false, false, true, false, "Back"},
        {"both", "Back", "Retry", false, true, false, false, ""},
        {"none", "", "", false, false, false, true, ""},
        {"none with cancel", "", "", true, false, false, false, ""},
    };
    for (const Case& c : cases) {
        // Both actions hold a reference to this string, which lives for one pass of the loop. The
        // popup must therefore be closed before the pass ends, as the wait at the bottom makes
        // sure.
        std::string ran;
        GenericPopup* popup = GenericPopup::GetInstance(Stack::Push);
        ASSERT_NE(popup, nullptr);
        popup->Show("Info", c.left, [&ran] { ran += "left"; }, c.right, [&ran] { ran += "right"; }, c.cancel, "");

        EXPECT_EQ(Shown(popup->leftButton.Get()), c.pair) << c.name;
        EXPECT_EQ(Shown(popup->rightButton.Get()), c.pair) << c.name;
        EXPECT_EQ(Shown(popup->centerButton.Get()), c.center) << c.name;
        EXPECT_EQ(popup->loadingIcon->ActiveSelf(), c.loading) << c.name;
        EXPECT_EQ(popup->dismissButton->ActiveSelf(), c.cancel) << c.name;
        if (c.pair) {
            EXPECT_EQ(popup->leftText->GetText(), c.left);
            EXPECT_EQ(popup->rightText->GetText(), c.right);
            popup->LeftPressed();
            EXPECT_EQ(ran, "left");
        } else if (c.center) {
            EXPECT_EQ(popup->centerText->GetText(), c.centerLabel) << c.name;
            popup->CenterPressed();
            // Reading the first character tells whether the right text is empty: for "Back" and ""
            // it is the terminating zero, so "left" is expected.
            EXPECT_EQ(ran, *c.right ? "right" : "left") << c.name << ": the centre runs the present text's action";
        } else {
            // Without buttons there is no action to end the popup. Dismiss closes it even in the
            // row where the dismiss button is hidden.
            popup->Dismiss();
        }
        // The instance stays alive through its Off transition; the next case needs it gone so that
        // its own popup is the only one.
        RunSeconds(kPopupOff + 0.1);
        EXPECT_FALSE(UIPopupMananger::IsShowingPopup()) << c.name;
    }
}

TEST_F(GenericPopupTest, BubblesAndHeadingFollowTheTexts) {
    GenericPopup* popup = GenericPopup::GetInstance(Stack::Push);
    // All texts are empty and cancelling is off, which leaves the loading icon as the only visible
    // part.
    popup->Show("", "", nullptr, "", nullptr, false, "");
    EXPECT_TRUE(popup->loadingIcon->ActiveSelf());
    EXPECT_FALSE(Shown(popup->background.Get())) << "a bare waiting indicator has no bubble";
    EXPECT_FALSE(Shown(popup->textBubbleBackground.Get()));
    EXPECT_FALSE(Shown(popup->info.Get()));
    EXPECT_FALSE(Shown(popup->heading.Get()));

    // Shown again on the same instance, with content.
    popup->Show("Loading your save", "", nullptr, "", nullptr, false, "Please wait");
    EXPECT_TRUE(popup->loadingIcon->ActiveSelf());
    EXPECT_TRUE(Shown(popup->background.Get())) << "with an information text the bubble stays";
    EXPECT_TRUE(Shown(popup->textBubbleBackground.Get()));
    EXPECT_EQ(popup->info->GetText(), "Loading your save");
    EXPECT_EQ(popup->heading->GetText(), "Please wait");
    EXPECT_TRUE(Shown(popup->heading.Get()));

    // The text bubble wraps the text laid out in the same call.
    const engine::Bounds text = popup->info->GetBounds();
    const engine::Bounds wrapped = popup->textBubbleBackground->contentBounds;
    // Guards the next check, which would also pass if the text had not been laid out and both
    // widths were zero.
    EXPECT_GT(text.Size().x, 0.0f);
    EXPECT_NEAR(wrapped.Size().x, text.Size().x, 1e-3f);
}

TEST_F(GenericPopupTest, TranslatesKeysAndShowsMissingKeysAsThemselves) {
    zorvik::LocalisationManager::ChangeLanguage(
        "xx", {{"ID_ABORT", "Abort the mission?"}, {"ID_YES", "Yes"}, {"ID_NO", "No"}, {"ID_WAIT", "Wait"}});

    GenericPopup* popup = GenericPopup::GetInstance(Stack::Push);
    // The actions are null, yet both buttons appear: the texts decide which buttons are shown, not
    // the actions. No heading key is given, so the heading stays hidden.
    popup->ShowPopupAndTranslate("ID_ABORT", "ID_NO", nullptr, "ID_YES", nullptr, false);
    EXPECT_EQ(popup->info->GetText(), "Abort the mission?");
    EXPECT_EQ(popup->leftText->GetText(), "No");
    EXPECT_EQ(popup->rightText->GetText(), "Yes");
    EXPECT_FALSE(Shown(popup->heading.Get()));

    // Reuses the instance that just showed two buttons. The loading icon can only return if the
    // earlier button texts no longer count.
    popup->ShowPopupAndTranslate("ID_NOT_IN_ANY_FILE");
    EXPECT_EQ(popup->info->GetText(), "ID_NOT_IN_ANY_FILE");
    EXPECT_TRUE(popup->loadingIcon->ActiveSelf()) << "empty button keys stay empty";
    EXPECT_FALSE(Shown(popup->heading.Get()));

    // The flag allows cancelling, so the dismiss button takes the place of the loading icon, as in
    // the row "none with cancel" above.
    popup->ShowLocalisedWithNoOptions("ID_ABORT", true, "ID_WAIT");
    EXPECT_EQ(popup->heading->GetText(), "Wait");
    EXPECT_FALSE(popup->loadingIcon->ActiveSelf());
    EXPECT_TRUE(popup->dismissButton->ActiveSelf());
}

TEST_F(GenericPopupTest, ActionRunsWhileThePopupIsOnTopAndMayShowTheNextOne) {
    // Held as Refs because the test asks after destruction whether the popups still exist; a Ref
    // then tests false, where a raw pointer would dangle.
    const engine::Ref<GenericPopup> first(GenericPopup::GetInstance(Stack::Push));
    engine::Ref<GenericPopup> second;
    bool wasOnTop = false;
    first->Show("Abort?", "", nullptr, "Yes", [&] {
        // Recorded before the second popup is pushed, since afterwards that one would be the
        // current menu.
        wasOnTop = layer->GetCurrentMenu()->GetGameObject() == first->GetGameObject();
        second = GenericPopup::GetInstance(Stack::Push)->Show("Sure?", "No", nullptr, "Yes", nullptr, false, "");
    }, true, "");
    // One second outlasts the On transition of 0.25 s, so the button is pressed on a popup that is
    // fully on.
    RunSeconds(1.0);
    EXPECT_FALSE(first->Dismissed());
    // Counted with the first popup on the stack. The action pushes one popup and the press removes
    // one, so the size must come out unchanged.
    const size_t stackBefore = layer->MenuStack().size();

    first->CenterPressed();
    EXPECT_TRUE(wasOnTop) << "the action runs before the Off transition";
    EXPECT_FALSE(first) << "no longer on top, so removed at once";
    ASSERT_TRUE(second);
    EXPECT_EQ(layer->MenuStack().size(), stackBefore) << "the new popup took the old one's place";
    EXPECT_EQ(layer->GetCurrentMenu()->GetGameObject(), second->GetGameObject());

    // Bound by name from the template's buttons; the metadata argument is ignored.
    const std::vector<engine::Value> meta{engine::Value(second->GetGameObject())};
    EXPECT_TRUE(engine::ClassDB::Call(*second, "Dismiss", meta));
    // Dismissed is true at once, while the object itself lives on until the Off transition has
    // run; the Ref turns false only after the wait.
    EXPECT_TRUE(second->Dismissed());
    RunSeconds(kPopupOff + 0.1);
    EXPECT_FALSE(second);
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
}

TEST_F(GenericPopupTest, CentresThePopupOnItsBubbleAndPlacesTheCorners) {
    GenericPopup* popup = GenericPopup::GetInstance(Stack::Push);
    // Read before Show, because Show is what moves the popup.
    const float depth = popup->GetTransform()->GetPosition().z;
    popup->Show("A longer information text", "", nullptr, "OK", nullptr, true, "Note");

    engine::Bounds bubble = BubbleOf(popup->background.Get());
    // The template stands at (3, 2), yet the bubble's centre ends at the bubble's own x offset of
    // 0.5 and at y = 0.2 - 0.25 = -0.05.
    EXPECT_NEAR(bubble.center.x, 0.5f, 1e-4f);
    EXPECT_NEAR(bubble.center.y, 0.2f - 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(popup->GetTransform()->GetPosition().z, depth) << "the popup keeps its depth";

    const auto expectAt = [](const engine::GameObject* go, const engine::Vector3& at) {
        const engine::Vector3 p = go->GetTransform()->GetPosition();
        EXPECT_NEAR(p.x, at.x, 1e-4f) << go->GetName();
        EXPECT_NEAR(p.y, at.y, 1e-4f) << go->GetName();
        EXPECT_NEAR(p.z, at.z, 1e-4f) << go->GetName();
    };
    expectAt(popup->dismissButton.Get(), {bubble.Max().x, bubble.Max().y, bubble.Min().z});
    // The heading's x is measured from the mirrored right edge, not from the left edge. With a
    // right edge at 4 it would sit at 0.75 - 4 = -3.25, and 0.1 below the top.
    expectAt(popup->heading->GetGameObject(), {0.75f - bubble.Max().x, bubble.Max().y - 0.1f, bubble.Min().z});

    // A negative alignment mirrors the dismiss button to the left.
    GenericPopup::CenterPopup(popup->GetGameObject(), popup->background.Get(), popup->dismissButton.Get(), -1, nullptr);
    bubble = BubbleOf(popup->background.Get());
    // Mirroring is about x = 0, not about the bubble's centre. A bubble centred on 0.5 that spans
    // -3 to 4 puts the button at -4, not at -3.
    expectAt(popup->dismissButton.Get(), {-bubble.Max().x, bubble.Max().y, bubble.Min().z});
}

TEST_F(GenericPopupTest, AVeryLongTextKeepsTheDismissButtonOnScreen) {
    engine::Camera* camera = ui_scene::MakeCamera();
    // Makes the camera known to a menu manager, so that the popup can be placed against the same
    // view the checks below use.
    ui_scene::MakeManager("Menus", [camera](engine::GameObject&, UIMenuManager& m) { m.mainUICamera = camera; });
    RunFrame();
    // One word too long to wrap, as a link or an untranslated key would be.
    std::string longText;
    // Gives 80 * 11 = 880 letters without a space.
    for (int part = 0; part < 80; ++part) longText += "Information";
    struct Case {
        const char* name;
        std::string text;
        int alignment;
        // Whether the bubble's corner is expected to fall outside the view, and the button
        // therefore to leave that corner.
        bool wide;
    } cases[] = {
        {"short", "A short note", 1, false},
        {"long, right corner", longText, 1, true},
        {"long, left corner", longText, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenericPopup* popup = GenericPopup::GetInstance(Stack::Push);
        // The game's sizes and wrap width.
        popup->heading->SetFontSize(0.5f);
        popup->info->SetFontSize(0.4f);
        popup->info->SetWordWrapping(true);
        popup->info->SetWrapWidth(300.0f);
        popup->centerText->SetFontSize(0.4f);
        popup->Show(c.text, "", nullptr, "OK", nullptr, true, "Note");
        engine::GameObject* dismiss = popup->dismissButton.Get();
        // Show has already placed the button at the right corner; this second call applies the
        // alignment of the case.
        GenericPopup::CenterPopup(popup->GetGameObject(), popup->background.Get(), dismiss, c.alignment, nullptr);

        const engine::Bounds bubble = BubbleOf(popup->background.Get());
        const engine::Vector3 corner{c.alignment < 0 ? -bubble.Max().x : bubble.Max().x, bubble.Max().y, bubble.Min().z};
        const float cornerX = camera->WorldToViewportPoint(corner).x;
        // Confirms what the case relies on: if the long text happened to fit, the screen checks
        // below would pass without the button ever being moved.
        EXPECT_EQ(cornerX < 0.0f || cornerX > 1.0f, c.wide) << "the bubble's corner is off screen";
        const engine::Vector3 at = dismiss->GetTransform()->GetPosition();
        if (!c.wide) {
            EXPECT_LT((at - corner).Magnitude(), 1e-4f) << "a button on screen stays at the corner";
        }
        EXPECT_NEAR(at.y, corner.y, 1e-3f);
        EXPECT_NEAR(at.z, corner.z, 1e-3f) << "it keeps its depth";
        const auto* collider = dismiss->GetComponent<engine::BoxCollider>();
        // Viewport coordinates run from 0 to 1 across the screen. Testing two opposite corners of
        // the collider shows that the whole button is in view, not just its centre.
        for (const engine::Vector3& point : {collider->BoundsMin(), collider->BoundsMax()}) {
            const engine::Vector3 v = camera->WorldToViewportPoint(point);
            EXPECT_GE(v.x, 0.0f);
            EXPECT_LE(v.x, 1.0f);
            EXPECT_GE(v.y, 0.0f);
            EXPECT_LE(v.y, 1.0f);
        }
        popup->Dismiss();
        // Longer than both transitions together, 0.25 + 0.5 = 0.75 s, so the next case starts
        // without this popup.
        RunSeconds(1.0);
    }
}

TEST_F(GenericPopupTest, TemplatesWithoutTheComponentGiveNoPopup) {
    // The first name is a known template without the component, the second no template at all. The
    // last call shows that the same layer still delivers a popup after both.
    EXPECT_EQ(GenericPopup::GetInstance("PlainPopup", Stack::Push), nullptr);
    EXPECT_EQ(GenericPopup::GetInstance("NoSuchPopup", Stack::Push), nullptr);
    EXPECT_NE(GenericPopup::GetInstance("GenericPopup", Stack::Push), nullptr);
}

}  // namespace
