// The menus and popups of the main and popup menu managers: each a template with an animator and
// one forward transition, an On clip and an Off clip. The popups also carry their content: labels
// in the popup font, buttons wired by name to the popup component, and the stretchy bubbles. The
// companion's speech bubble shares their font and bubble art.
#include <string>
#include <vector>

#include "content/GiftBuilders.h"
#include "content/MenuBuilders.h"
#include "content/MissionDisplayBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/prompts/UIPushNotificationsToggle.h"
#include "audiofx/AudioTheme.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/LightningBolt.h"
#include "core/runtime/Invoker.h"
#include "core/save/Constants.h"
#include "core/time/TimeControllerHelper.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassDB.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/FontAsset.h"
#include "engine/text/RichText.h"
#include "economy/EnergyTimerDisplay.h"
#include "debug/CurrencySymbolsTest.h"
#include "debug/DebugBoostCoins.h"
#include "debug/DebugEnableSoakMode.h"
#include "debug/DebugSoakTestButton.h"
#include "debug/LanguageCharacterSetTest.h"
#include "debug/SkipLevel.h"
#include "items/ArmouryMenu.h"
#include "ui/input/UIBatterySaverToggle.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIGraphicsQualityToggle.h"
#include "ui/input/UIMusicMuteToggle.h"
#include "ui/input/UISoundMuteToggle.h"
#include "screens/ContinueMenu.h"
#include "missions/SkipBriefing.h"
#include "missions/SkipTutorial.h"
#include "ui/menus/GameModeMenu.h"
#include "ui/menus/GenericPopup.h"
#include "economy/NotEnoughCurrencyOptionButton.h"
#include "economy/NotEnoughCurrencyOptionsPopup.h"
#include "economy/NotEnoughCurrencyPopup.h"
#include "ui/widgets/ScrollingMenuElement.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/ShowMenuOnSuspend.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/TZUIHelpers.h"
#include "ui/localisation/LanguageButton.h"
#include "ui/localisation/LanguagePopup.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/menus/UIMenu.h"
#include "ui/widgets/SpeechBubble.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace content {
void AddHudScoreAndCombo(engine::GameObject& root);
void AddArmouryButtons(engine::GameObject& root);
void AddHudWidgets(engine::GameObject& root);
void AddGameModeMenu(engine::GameObject& root);
void AddPowerUpBar(engine::GameObject& hud);
}

namespace {

using content::Child;
using zorvik::Constants;
using zorvik::UIMenu;
using zorvik::StretchyBubbleBackground;
using zorvik::UIMenuManager;

UIMenu* AddMenu(engine::GameObject& root, float onSeconds, float offSeconds) {
    root.SetActive(false);
    const std::string& name = root.GetName();
    engine::AnimationClip* on = engine::AnimationClip::Create(name + "On", onSeconds);
    engine::AnimationClip* off = engine::AnimationClip::Create(name + "Off", offSeconds);
    engine::AnimatorController* controller = engine::AnimatorController::Create(name + "Controller");
    controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float, 1.0f);
    controller->AddState(on->GetName(), on)->SetSpeedParameter("Speed");
    controller->AddState(off->GetName(), off)->SetSpeedParameter("Speed");
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* menu = root.AddComponent<UIMenu>();
    menu->animatorComponent = animator;
    menu->transitions.emplace_back(UIMenuManager::TransitionType::Forward,
                                   std::vector<engine::Ref<engine::AnimationClip>>{on},
                                   std::vector<engine::Ref<engine::AnimationClip>>{off});
    return menu;
}

// Popup text sizes, in world units per font point: the popup font has an advance of 18 at 36 points.
constexpr float kHeadingSize = 0.5f;
constexpr float kInfoSize = 0.4f;
constexpr float kButtonLabelSize = 0.4f;
constexpr float kInfoWrapWidth = 300.0f;  // in text units: about 6 world units at kInfoSize

// Made with the first popup template that needs them.
engine::Ref<engine::FontAsset> font;
engine::Ref<engine::Material> bubbleMaterial;
const engine::Statics::Registration resetAssets{"Content.PopupAssets", [] {
    font.Reset();
    bubbleMaterial.Reset();
}};

// The popup font: fixed metrics for every printable ASCII character, shared by all popups.
engine::FontAsset* PopupFont() {
    if (font) return font.Get();
    engine::FontAsset* made = engine::World::CreateAsset<engine::FontAsset>("PopupFont");
    made->pointSize = 36.0f;
    made->lineHeight = 43.2f;
    made->ascender = 34.56f;
    made->defaultAdvance = 18.0f;
    std::string printable;
    for (char c = ' '; c <= '~'; ++c) printable += c;
    made->AddCharacters(printable, 18.0f);
    for (const char narrow : std::string(" .,:;'!|il")) made->SetAdvance(static_cast<char32_t>(narrow), 9.0f);
    for (const char wide : std::string("MWmw@")) made->SetAdvance(static_cast<char32_t>(wide), 27.0f);
    made->material = engine::World::CreateAsset<engine::Material>("PopupFontMaterial");
    font = made;
    return made;
}

// The glyphs of the currency signs beyond ASCII, as wide as the popup font's digits.
engine::FontAsset* CurrencyFont() {
    engine::FontAsset* made = engine::World::CreateAsset<engine::FontAsset>("CurrencyFont");
    made->AddCharacters("\u20ac\u00a3\u00a5", 18.0f);
    return made;
}

engine::Material* BubbleMaterial() {
    if (!bubbleMaterial) bubbleMaterial = engine::World::CreateAsset<engine::Material>("PopupBubble");
    return bubbleMaterial.Get();
}

engine::RichText* Label(engine::GameObject& parent, const std::string& name, float size, const engine::Vector3& at = {}) {
    auto* text = Child(parent, name, at)->AddComponent<engine::RichText>();
    text->SetFont(PopupFont());
    text->SetFontSize(size);
    text->SetAlignment(engine::TextAlignment::Center);
    return text;
}

// A bubble around `content`; it sits a little behind what it wraps.
StretchyBubbleBackground* Bubble(engine::GameObject& parent, const std::string& name, engine::Transform* content,
                                 const engine::Vector3& padding, float depth) {
    engine::GameObject* go = Child(parent, name, {0.0f, 0.0f, depth});
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(BubbleMaterial());
    auto* bubble = go->AddComponent<StretchyBubbleBackground>();
    bubble->content = content;
    bubble->padding = padding;
    for (float* cap : {&bubble->topCapHeight, &bubble->bottomCapHeight, &bubble->leftCapWidth, &bubble->rightCapWidth})
        *cap = 0.25f;
    return bubble;
}

// Calls `method` of the `component` on `target` by name.
void Bind(zorvik::Invoker& event, engine::Component* target, const std::string& componentName, const std::string& method) {
    zorvik::Invoker::Listener listener;
    listener.listener = target->GetGameObject();
    listener.subListener = target;
    listener.subListenerTypeName = componentName;
    listener.methodName = listener.methodNameSimple = method;
    event.listeners.push_back(listener);
}

// A touch button: its box, element and button, with the label given back; a tap calls the method.
zorvik::UIElement* Button(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                          const engine::Vector3& size, engine::Component* target, const std::string& componentName,
                          const std::string& method, engine::Ref<engine::RichText>* label) {
    engine::GameObject* go = Child(parent, name, at);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    if (label) *label = Label(*go, name + "Label", kButtonLabelSize, {0.0f, 0.0f, -0.01f});
    auto* element = go->AddComponent<zorvik::UIElement>();
    Bind(go->AddComponent<zorvik::UIButton>()->onTappedEvent, target, componentName, method);
    return element;
}

// Offers a button to the soak test's taps.
zorvik::UIElement* SoakTarget(zorvik::UIElement* element) {
    element->GetGameObject()->AddComponent<zorvik::DebugSoakTestButton>();
    return element;
}

// Popups draw and take touches on their own layer, above the menus.
void SetLayerInChildren(engine::GameObject& root, int layer) {
    root.SetLayer(layer);
    engine::Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) SetLayerInChildren(*transform->GetChild(i)->GetGameObject(), layer);
}

void BuildGenericPopup(engine::GameObject& root) {
    AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::GenericPopup>();
    engine::GameObject* content = Child(root, "Content");
    popup->heading = Label(*content, "Heading", kHeadingSize, {0.0f, 1.6f, -0.02f});
    popup->heading->SetAlignment(engine::TextAlignment::Left);
    popup->info = Label(*content, "Info", kInfoSize, {0.0f, 0.7f, -0.02f});
    popup->info->SetWordWrapping(true);
    popup->info->SetWrapWidth(kInfoWrapWidth);
    popup->textBubbleBackground = Bubble(*content, "InfoBubble", popup->info->GetTransform(), {0.3f, 0.2f, 0.0f}, 0.02f);

    const engine::Vector3 buttonSize{2.6f, 0.9f, 0.2f};
    popup->leftButton = Button(*content, "LeftButton", {-1.5f, -0.6f, 0.0f}, buttonSize, popup, "GenericPopup",
                               "LeftPressed", &popup->leftText);
    popup->rightButton = SoakTarget(Button(*content, "RightButton", {1.5f, -0.6f, 0.0f}, buttonSize, popup, "GenericPopup",
                                "RightPressed", &popup->rightText));
    popup->centerButton = SoakTarget(Button(*content, "CenterButton", {0.0f, -0.6f, 0.0f}, buttonSize, popup, "GenericPopup",
                                 "CenterPressed", &popup->centerText));
    popup->loadingIcon = Child(*content, "LoadingIcon", {0.0f, -0.6f, 0.0f});

    popup->background = Bubble(root, "Background", content->GetTransform(), {0.4f, 0.4f, 0.0f}, 0.05f);
    // A soak target too: an info popup has no other way out.
    popup->dismissButton =
        SoakTarget(Button(root, "DismissButton", {}, {0.8f, 0.8f, 0.2f}, popup, "GenericPopup", "Dismiss", nullptr))
            ->GetGameObject();
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// One pack button: its amount above, its price on the button; the template stays inactive and the
// popup makes its buttons from it.
zorvik::NotEnoughCurrencyOptionButton* OptionButton(engine::GameObject& parent, const std::string& name,
                                                   const engine::Vector3& at) {
    engine::GameObject* go = Child(parent, name, at);
    auto* option = go->AddComponent<zorvik::NotEnoughCurrencyOptionButton>();
    option->title = Label(*go, "Title", kInfoSize, {0.0f, 0.6f, -0.02f});
    option->iconParent = Child(*go, "IconParent", {0.0f, 1.3f, -0.02f})->GetTransform();
    zorvik::UIElement* element = Button(*go, "Button", {0.0f, -0.3f, 0.0f}, {1.8f, 0.8f, 0.2f}, option,
                                        "NotEnoughCurrencyOptionButton", "OnPressed", &option->buttonText);
    option->button = element->GetGameObject()->GetComponent<zorvik::UIButton>();
    engine::GameObject* backdrop = Child(*go, "ItemBackground", {0.0f, 0.6f, 0.03f});
    backdrop->AddComponent<engine::MeshFilter>();
    option->itemBackgroundRenderer = backdrop->AddComponent<engine::MeshRenderer>();
    option->scrollingMenuElement = go->AddComponent<zorvik::ScrollingMenuElement>();
    return option;
}

void BuildNotEnoughCurrencyOptionsPopup(engine::GameObject& root) {
    AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::NotEnoughCurrencyOptionsPopup>();
    engine::GameObject* content = Child(root, "Content");
    popup->IAPTitleText = Label(*content, "Title", kHeadingSize, {0.0f, 1.6f, -0.02f});
    popup->IAPInfoText = Label(*content, "Info", kInfoSize, {0.0f, 1.0f, -0.02f});
    popup->IAPInfoText->SetWordWrapping(true);
    popup->IAPInfoText->SetWrapWidth(kInfoWrapWidth);
    popup->textBubble = Bubble(*content, "InfoBubble", popup->IAPInfoText->GetTransform(), {0.3f, 0.2f, 0.0f}, 0.02f);
    engine::GameObject* buttons = Child(*content, "Buttons", {0.0f, -0.4f, 0.0f});
    popup->vcpButtonParent = buttons->GetTransform();
    popup->vcpButtonTemplate = OptionButton(root, "OptionButtonTemplate", {});
    popup->vcpButtonTemplate->GetGameObject()->SetActive(false);
    popup->adButton = OptionButton(*content, "AdButton", {0.0f, -2.0f, 0.0f});
    // The soak takes the free pack or gives up; it never spends gems or money.
    SoakTarget(popup->adButton->button->GetGameObject()->GetComponent<zorvik::UIElement>());
    popup->background = Bubble(root, "Background", content->GetTransform(), {0.4f, 0.4f, 0.0f}, 0.05f);
    popup->dismissButton = SoakTarget(Button(root, "DismissButton", {}, {0.8f, 0.8f, 0.2f}, popup,
                                             "NotEnoughCurrencyOptionsPopup", "DismissPressed", nullptr))
                               ->GetGameObject();
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

void BuildNotEnoughCurrencyPopup(engine::GameObject& root) {
    AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::NotEnoughCurrencyPopup>();
    engine::GameObject* content = Child(root, "Content");
    popup->IAPTitleText = Label(*content, "Title", kHeadingSize, {0.0f, 1.6f, -0.02f});
    popup->purchaseInfoText = Label(*content, "PurchaseInfo", kInfoSize, {0.0f, 0.8f, -0.02f});
    popup->iapIconParent = Child(*content, "IconParent", {-2.0f, 0.8f, -0.02f})->GetTransform();
    popup->defaultIAPIcon = engine::Templates::Get("CoinPackIcon");
    Button(*content, "BuyButton", {0.0f, 0.0f, 0.0f}, {2.6f, 0.9f, 0.2f}, popup, "NotEnoughCurrencyPopup",
           "InitiatePurcahse", nullptr);
    engine::GameObject* ad = Child(*content, "AdWatchSubSection", {0.0f, -1.2f, 0.0f});
    popup->adWatchSubSection = ad;
    popup->watchAdInfoText = Label(*ad, "WatchAdInfo", kInfoSize, {0.0f, 0.4f, -0.02f});
    popup->adWatchCurrencyIcon = Label(*ad, "WatchAdCurrencyIcon", kInfoSize, {-2.0f, 0.4f, -0.02f});
    SoakTarget(Button(*ad, "AdButton", {0.0f, -0.4f, 0.0f}, {2.6f, 0.9f, 0.2f}, popup, "NotEnoughCurrencyPopup",
                      "InitiateAdWatch", nullptr));
    popup->background = Bubble(root, "Background", content->GetTransform(), {0.4f, 0.4f, 0.0f}, 0.05f);
    popup->dismissButton = SoakTarget(Button(root, "DismissButton", {}, {0.8f, 0.8f, 0.2f}, popup,
                                             "NotEnoughCurrencyPopup", "Dismiss", nullptr))
                               ->GetGameObject();
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// A label that shows a localised text and follows language changes.
engine::RichText* LocalisedLabel(engine::GameObject& parent, const std::string& name, float size, const engine::Vector3& at,
                                 const char* key) {
    engine::RichText* text = Label(parent, name, size, at);
    text->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
    return text;
}

// A settings row: a heading on the left, and on the right a button bound to `method` of the
// toggle with one label per state of the setting; the toggle shows the label that matches.
struct SettingsRow {
    engine::GameObject* row;
    engine::GameObject* firstState;
    engine::GameObject* secondState;
};

template <class Toggle>
SettingsRow AddSettingsRow(engine::GameObject& content, Toggle*& toggle, const std::string& name, const char* headingKey,
                           float y, const char* method, const char* firstKey, const char* secondKey) {
    engine::GameObject* row = Child(content, name, {0.0f, y, 0.0f});
    toggle = row->AddComponent<Toggle>();
    LocalisedLabel(*row, "Heading", kInfoSize, {-1.6f, 0.0f, -0.02f}, headingKey);
    zorvik::UIElement* button = Button(*row, "Button", {1.6f, 0.0f, 0.0f}, {2.2f, 0.6f, 0.2f}, toggle,
                                       engine::ClassDB::NameOf(*toggle), method, nullptr);
    engine::GameObject& face = *button->GetGameObject();
    return {row, LocalisedLabel(face, "First", kButtonLabelSize, {0.0f, 0.0f, -0.01f}, firstKey)->GetGameObject(),
            LocalisedLabel(face, "Second", kButtonLabelSize, {0.0f, 0.0f, -0.01f}, secondKey)->GetGameObject()};
}

// The four player settings: music, sound effects, battery saver and graphics quality.
void AddSettingsToggles(engine::GameObject& content) {
    zorvik::UIMusicMuteToggle* music = nullptr;
    SettingsRow r = AddSettingsRow(content, music, "MusicToggle", "ID_MUSIC_VOLUME_HEADING", 0.6f, "ToggleMusicMute",
                                   "ID_OPTION_ON", "ID_OPTION_OFF");
    music->unmuteState = r.firstState;
    music->muteState = r.secondState;

    zorvik::UISoundMuteToggle* sound = nullptr;
    r = AddSettingsRow(content, sound, "SoundToggle", "ID_SOUND_FX_VOLUME_HEADING", -0.1f, "ToggleSoundMute",
                       "ID_OPTION_ON", "ID_OPTION_OFF");
    sound->unmuteState = r.firstState;
    sound->muteState = r.secondState;

    zorvik::UIBatterySaverToggle* saver = nullptr;
    r = AddSettingsRow(content, saver, "BatterySaverToggle", "ID_BATTERY_SAVER", -0.8f, "ToggleBatterySaver",
                       "ID_OPTION_ON", "ID_OPTION_OFF");
    saver->saverOn = r.firstState;
    saver->saverOff = r.secondState;

    engine::GameObject* row = Child(content, "GraphicsQualityToggle", {0.0f, -1.5f, 0.0f});
    auto* quality = row->AddComponent<zorvik::UIGraphicsQualityToggle>();
    quality->qualityName = Label(*row, "QualityName", kInfoSize, {1.6f, 0.0f, -0.02f});
    const engine::Vector3 arrowSize{0.6f, 0.6f, 0.2f};
    engine::GameObject* left = Button(*row, "LeftArrow", {0.4f, 0.0f, 0.0f}, arrowSize, quality, "UIGraphicsQualityToggle",
                                      "LowerQuality", nullptr)->GetGameObject();
    Label(*left, "Label", kButtonLabelSize, {0.0f, 0.0f, -0.01f})->SetText("<");
    engine::GameObject* right = Button(*row, "RightArrow", {2.8f, 0.0f, 0.0f}, arrowSize, quality,
                                       "UIGraphicsQualityToggle", "RaiseQuality", nullptr)->GetGameObject();
    Label(*right, "Label", kButtonLabelSize, {0.0f, 0.0f, -0.01f})->SetText(">");
    quality->leftArrow = left;
    quality->rightArrow = right;
}

// The settings popups: the four settings under a heading, closed with the dismiss button; the
// menus' settings also hold the reminder switch.
void BuildSettings(engine::GameObject& root, const char* headingKey, bool withReminders) {
    AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::SimplePopup>();
    engine::GameObject* content = Child(root, "Content");
    popup->heading = Label(*content, "Heading", kHeadingSize, {0.0f, 1.4f, -0.02f});
    popup->heading->SetAlignment(engine::TextAlignment::Left);
    popup->heading->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = headingKey;
    AddSettingsToggles(*content);
    if (withReminders) {
        zorvik::UIPushNotificationsToggle* reminders = nullptr;
        const SettingsRow r = AddSettingsRow(*content, reminders, "PushNotificationsToggle", "ID_PUSH_NOTIFICATIONS", -2.2f,
                                             "TogglePush", "ID_OPTION_ON", "ID_OPTION_OFF");
        reminders->enabledState = r.firstState;
        reminders->disabledState = r.secondState;
        // The menus' settings lead on to the account screen.
        content::MenuButton(*content, "AccountButton", {0.0f, -3.2f, 0.0f}, root.AddComponent<zorvik::TZUIHelpers>(),
                            "TZUIHelpers", "DisplayAccountSettingsMenu", "ID_ACCOUNT_SETTINGS");
    }
    popup->background = Bubble(root, "Background", content->GetTransform(), {0.4f, 0.4f, 0.0f}, 0.05f);
    popup->dismissButton =
        SoakTarget(Button(root, "DismissButton", {}, {0.8f, 0.8f, 0.2f}, popup, "SimplePopup", "Dismiss", nullptr))
            ->GetGameObject();
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// The language choice: a button per language of the localisation manager, each showing whether it
// is the one in use; the main menu's background shows behind it.
void BuildLanguagePopup(engine::GameObject& root) {
    AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::SimplePopup>();
    root.AddComponent<zorvik::LanguagePopup>();
    engine::GameObject* content = Child(root, "Content");
    popup->heading = LocalisedLabel(*content, "Heading", kHeadingSize, {0.0f, 1.4f, -0.02f}, "ID_LANGUAGE");
    const engine::GameObject* localisation = engine::Templates::Get("LocalisationManager");
    const auto* manager = localisation ? localisation->GetComponent<zorvik::LocalisationManager>() : nullptr;
    float y = 0.4f;
    if (manager)
        for (const auto& language : manager->languages) {
            engine::GameObject* holder = Child(*content, "Language_" + language.languageCode, {0.0f, y, 0.0f});
            auto* choice = holder->AddComponent<zorvik::LanguageButton>();
            choice->language = language.languageAsset;
            engine::Ref<engine::RichText> label;
            Button(*holder, "Button", {}, {2.6f, 0.9f, 0.2f}, choice, "LanguageButton", "SetLanguage", &label);
            choice->buttonText = label;
            choice->selected = Child(*holder, "Selected", {-1.1f, 0.0f, -0.02f});
            choice->notSelected = Child(*holder, "NotSelected", {-1.1f, 0.0f, -0.02f});
            y -= 1.1f;
        }
    popup->background = Bubble(root, "Background", content->GetTransform(), {0.4f, 0.4f, 0.0f}, 0.05f);
    popup->dismissButton =
        SoakTarget(Button(root, "DismissButton", {}, {0.8f, 0.8f, 0.2f}, popup, "SimplePopup", "Dismiss", nullptr))
            ->GetGameObject();
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// The main menu's currency bar: the energy countdown beside the balance, which explains the rules
// when tapped.
void BuildCurrencyBar(engine::GameObject& menu) {
    engine::GameObject* bar = Child(menu, "CurrencyBar", {0.0f, 4.0f, 0.0f});
    engine::GameObject* widget = Child(*bar, "EnergyTimer", {3.0f, 0.0f, 0.0f});
    auto* display = widget->AddComponent<zorvik::EnergyTimerDisplay>();
    display->timerText = Label(*widget, "TimerText", kInfoSize, {0.0f, 0.0f, -0.01f});
    widget->AddComponent<engine::BoxCollider>()->SetSize({2.4f, 0.6f, 0.2f});
    widget->AddComponent<zorvik::UIElement>();
    Bind(widget->AddComponent<zorvik::UIButton>()->onTappedEvent, display, "EnergyTimerDisplay", "OnPressed");
}

// The companion's speech bubble, taken from the object pool for each showing: an On and an Off
// state, the text on a bubble with a speech tag, a portrait frame, the countdown timer and a
// dismiss button bound to the bubble.
void BuildSpeechBubble(engine::GameObject& root) {
    constexpr float kPopSeconds = 0.25f;
    engine::AnimationClip* on = engine::AnimationClip::Create("SpeechBubbleOn", kPopSeconds);
    engine::AnimationClip* off = engine::AnimationClip::Create("SpeechBubbleOff", kPopSeconds);
    // Show zeroes the scale node; the on state grows it to full size and the off state shrinks it.
    const engine::AnimationCurve grow = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, kPopSeconds, 1.0f);
    const engine::AnimationCurve shrink = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, kPopSeconds, 0.0f);
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"}) {
        on->SetCurve({"ScaleNode", "Transform", axis}, grow);
        off->SetCurve({"ScaleNode", "Transform", axis}, shrink);
    }
    engine::AnimatorController* controller = engine::AnimatorController::Create("SpeechBubbleController");
    controller->AddState(on->GetName(), on);
    controller->AddState(off->GetName(), off);
    auto* animator = root.AddComponent<engine::Animator>();
    // A bubble may pause the game while it is up; its off clip's length is waited in real time.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(controller);
    auto* speech = root.AddComponent<zorvik::SpeechBubble>();
    speech->animator = animator;
    speech->onAnimation = on;
    speech->offAnimation = off;

    engine::GameObject* scaleNode = Child(root, "ScaleNode");
    engine::GameObject* bubble = Child(*scaleNode, "Bubble");
    speech->scaleNode = scaleNode->GetTransform();
    speech->bubble = bubble->GetTransform();
    speech->speechText = Label(*bubble, "Text", kInfoSize, {0.0f, 0.0f, -0.02f});
    speech->speechText->SetWordWrapping(true);
    speech->speechText->SetWrapWidth(kInfoWrapWidth);

    StretchyBubbleBackground* background = Bubble(*bubble, "Background", speech->speechText->GetTransform(),
                                                  {0.3f, 0.2f, 0.0f}, 0.02f);
    engine::GameObject* tag = Child(*background->GetGameObject(), "Tag");
    auto* tagRenderer = tag->AddComponent<engine::MeshRenderer>();
    tagRenderer->SetSharedMaterial(BubbleMaterial());
    background->speechBubbleTagRenderer = tagRenderer;
    speech->background = background;

    engine::GameObject* frame = Child(*bubble, "PortraitFrame", {0.0f, 0.0f, -0.03f});
    speech->portraitImage = Child(*frame, "Portrait")->AddComponent<engine::MeshRenderer>();
    auto* timer = Child(*bubble, "Timer", {0.0f, 0.0f, -0.03f})->AddComponent<engine::MeshRenderer>();
    timer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("SpeechBubbleTimer"));
    speech->timer = timer;
    speech->dismissButton = SoakTarget(Button(*bubble, "DismissButton", {}, {0.8f, 0.8f, 0.2f}, speech, "SpeechBubble",
                                              "Dismiss", nullptr));
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UI));
}

// The debug panel of development builds: level skip, currency boosts and the soak switches. Its
// components remove the panel outside debug builds.
void BuildDebugPanel(engine::GameObject& root) {
    engine::GameObject* panel = Child(root, "DebugPanel", {-5.0f, 2.0f, 0.0f});
    auto* skip = panel->AddComponent<zorvik::SkipLevel>();
    auto* boost = panel->AddComponent<zorvik::DebugBoostCoins>();
    auto* soak = panel->AddComponent<zorvik::DebugEnableSoakMode>();
    const engine::Vector3 size{1.6f, 0.5f, 0.2f};
    engine::Ref<engine::RichText> label;
    const auto add = [&](const char* name, float y, engine::Component* target, const char* component, const char* method) {
        Button(*panel, name, {0.0f, y, 0.0f}, size, target, component, method, &label);
        label->SetText(name);
    };
    add("Skip", 0.0f, skip, "SkipLevel", "Skip");
    add("UnlockAll", -0.6f, skip, "SkipLevel", "UnlockAllLevels");
    add("EarnCase", -1.2f, skip, "SkipLevel", "EarnCase");
    add("Coins", -1.8f, boost, "DebugBoostCoins", "BoostCoins");
    add("Energy", -2.4f, boost, "DebugBoostCoins", "BoostRevives");
    add("Gems", -3.0f, boost, "DebugBoostCoins", "BoostEagles");
    add("Soak", -3.6f, soak, "DebugEnableSoakMode", "StartGameplaySoak");
    add("LoadSoak", -4.2f, soak, "DebugEnableSoakMode", "StartLoadingSoak");
    add("StopSoak", -4.8f, soak, "DebugEnableSoakMode", "StopSoak");
    // The currency symbols as prices, checked against the currency font; the language checker
    // holds the same label.
    engine::RichText* symbols = Label(*panel, "CurrencySymbols", kButtonLabelSize, {0.0f, -5.6f, 0.0f});
    auto* currency = symbols->GetGameObject()->AddComponent<zorvik::CurrencySymbolsTest>();
    currency->currencySymbols = "Debug/CurrencySymbols";
    currency->currencyFont = CurrencyFont();
    auto* language = panel->AddComponent<zorvik::LanguageCharacterSetTest>();
    language->testAlphabet = zorvik::LocalisationManager::AlphabetType::Latin;
    language->fonts.emplace_back(symbols);
    // Not offered to the soak's own taps.
    panel->AddComponent<zorvik::DebugDisableInSoakTest>();
}

// A button bound to one of the scene-bound UI actions, labelled with a localised text.
zorvik::UIElement* ActionButton(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                                zorvik::TZUIHelpers* helpers, const char* method, const char* key) {
    engine::Ref<engine::RichText> label;
    zorvik::UIElement* element = Button(parent, name, at, {2.6f, 0.9f, 0.2f}, helpers, "TZUIHelpers", method, &label);
    label->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
    return element;
}

// The rate prompt: a heading, the question and its three answers.
void BuildRateGamePopup(engine::GameObject& root) {
    AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::SimplePopup>();
    auto* helpers = root.AddComponent<zorvik::TZUIHelpers>();
    engine::GameObject* content = Child(root, "Content");
    popup->heading = LocalisedLabel(*content, "Heading", kHeadingSize, {0.0f, 1.4f, -0.02f}, "ID_RATE_GAME_TITLE");
    engine::RichText* body = LocalisedLabel(*content, "Info", kInfoSize, {0.0f, 0.6f, -0.02f}, "ID_RATE_GAME_BODY");
    body->SetWordWrapping(true);
    body->SetWrapWidth(kInfoWrapWidth);
    ActionButton(*content, "RateButton", {0.0f, -0.4f, 0.0f}, helpers, "RateGame", "ID_RATE");
    ActionButton(*content, "NeverButton", {-1.5f, -1.5f, 0.0f}, helpers, "SetNeverRate", "ID_NEVER");
    // The prompt shows no dismiss button, and rating does nothing in a soak: "Later" is the soak's
    // way on.
    SoakTarget(ActionButton(*content, "LaterButton", {1.5f, -1.5f, 0.0f}, helpers, "DelayRate", "ID_LATER"));
    popup->background = Bubble(root, "Background", content->GetTransform(), {0.4f, 0.4f, 0.0f}, 0.05f);
    popup->dismissButton =
        SoakTarget(Button(root, "DismissButton", {}, {0.8f, 0.8f, 0.2f}, popup, "SimplePopup", "Dismiss", nullptr))
            ->GetGameObject();
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// Until the continue screen is built: a heading and the button that revives.
void BuildContinueMenu(engine::GameObject& root) {
    AddMenu(root, 0.25f, 0.25f);
    auto* screen = root.AddComponent<zorvik::ContinueMenu>();
    screen->reviveSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/UIBlip");
    screen->heartBeatSound = engine::Resources::Load<engine::AudioClip>("SoundClips/UIBlip");
    screen->gameOverSound = engine::Resources::Load<engine::AudioClip>("SoundClips/ExplosionTail");
    screen->bubbleTemplate = engine::Templates::Get("SpeechBubble")->GetComponent<zorvik::SpeechBubble>();
    LocalisedLabel(root, "Heading", kHeadingSize, {0.0f, 1.6f, -0.02f}, "ID_CONTINUE_TITLE");
    // The count swells across each number and turns red on the last.
    screen->counter = Label(root, "Counter", kHeadingSize * 2.0f, {0.0f, 0.5f, -0.02f});
    screen->timerLowMaterial = engine::World::CreateAsset<engine::Material>("ContinueTimerLow");
    screen->timerLowMaterial->SetColor(engine::Color(1.0f, 0.2f, 0.2f, 1.0f));
    screen->scaleCurve = engine::AnimationCurve({{0.0f, 1.3f}, {0.3f, 1.0f}, {1.0f, 1.0f}});
    screen->proTipText = Label(root, "ProTip", kInfoSize, {0.0f, -0.6f, -0.02f});
    // A tap anywhere on the screen ends the current number.
    Button(root, "SpeedUp", {0.0f, 0.0f, 0.1f}, {8.0f, 6.0f, 0.1f}, screen, "ContinueMenu", "SpeedUpCountDown", nullptr);
    engine::Ref<engine::RichText> label;
    SoakTarget(Button(root, "ContinueButton", {0.0f, -2.0f, -0.05f}, {2.6f, 0.9f, 0.2f}, screen, "ContinueMenu",
                      "BuyRevivePressed", &label));
    screen->buttonText = label;
    // On the revive button while a video can pay for a revive the energy does not cover.
    engine::GameObject* notifier = Child(root, "AdNotifier", {1.1f, -1.6f, -0.06f});
    notifier->AddComponent<engine::MeshFilter>();
    notifier->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(BubbleMaterial());
    notifier->SetActive(false);
    screen->adNotifier = notifier;
    engine::Ref<engine::RichText> giveUp;
    SoakTarget(Button(root, "GiveUpButton", {2.4f, -2.0f, -0.05f}, {1.8f, 0.7f, 0.2f}, screen, "ContinueMenu", "GameOver", &giveUp));
    giveUp->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = "ID_NO_THANKS";
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UI));
}

// A skip button in the HUD's top corner; its component shows or hides the holder per level.
template <class T>
void SkipButton(engine::GameObject& hud, const char* name, const char* componentName, const engine::Vector3& at) {
    engine::GameObject* holder = Child(hud, name, at);
    auto* skip = holder->AddComponent<T>();
    engine::Ref<engine::RichText> label;
    Button(*holder, "Button", {}, {1.6f, 0.6f, 0.2f}, skip, componentName, "Skip", &label);
    label->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = "ID_SKIP";
    // Touches reach the menus through the UI camera's layer.
    SetLayerInChildren(*holder, engine::Layers::NameToLayer(Constants::Layers::UI));
}

// The HUD's pause button: pushes the pause menu over the HUD. The soak taps it now and then, not
// at every touch, so that it mostly plays.
void AddPauseButton(engine::GameObject& hud, UIMenu* menu) {
    zorvik::UIElement* element =
        Button(hud, "PauseButton", {-5.2f, 3.2f, 0.0f}, {0.9f, 0.9f, 0.2f}, menu, "UIMenu", "TransitionToMenu", nullptr);
    zorvik::Invoker::Parameter name;
    name.stringParameter(Constants::Menus::PauseMenu);
    zorvik::Invoker::Parameter type;
    type.SetEnumParameter(UIMenuManager::TransitionType::Forward);
    zorvik::Invoker::Parameter stack;
    stack.SetEnumParameter(UIMenuManager::StackOptions::Push);
    element->GetGameObject()->GetComponent<zorvik::UIButton>()->onTappedEvent.listeners.back().parameters({name, type, stack});
    SoakTarget(element)->GetGameObject()->GetComponent<zorvik::DebugSoakTestButton>()->clickChance = 0.05f;
}

void RegisterMenu(const char* name, float onSeconds, float offSeconds) {
    engine::Templates::Register(name, [onSeconds, offSeconds](engine::GameObject& root) {
        AddMenu(root, onSeconds, offSeconds);
    });
}

}  // namespace

// A menu with its on and off transition clips, its labels and buttons, for the other menu families.
zorvik::UIMenu* content::AddMenu(engine::GameObject& root, const float onSeconds, const float offSeconds) {
    return ::AddMenu(root, onSeconds, offSeconds);
}

engine::RichText* content::MenuLabel(engine::GameObject& parent, const std::string& name, const float size,
                                     const engine::Vector3& at) {
    return ::Label(parent, name, size, at);
}

// A button calling a component's method by name, labelled with a localised text.
void content::MenuButton(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                         engine::Component* target, const std::string& componentName, const std::string& method,
                         const char* key) {
    engine::Ref<engine::RichText> label;
    ::Button(parent, name, at, {2.6f, 0.9f, 0.2f}, target, componentName, method, &label);
    label->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
}

// The armoury's ways on: into the story through the level map and into the daily survival run.
// The soak taps the map mostly and the survival run now and then.
void content::AddArmouryButtons(engine::GameObject& root) {
    auto* helpers = root.AddComponent<zorvik::TZUIHelpers>();
    // On the armoury the way on is the start-mission button, which may first remind of a case.
    zorvik::UIElement* map = nullptr;
    if (auto* armoury = root.GetComponent<zorvik::ArmouryMenu>()) {
        engine::Ref<engine::RichText> label;
        map = SoakTarget(Button(root, "LevelMapButton", {0.0f, -2.0f, 0.0f}, {2.6f, 0.9f, 0.2f}, armoury, "ArmouryMenu",
                                "TryStartMission", &label));
        label->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = "ID_MODE_STORY";
    } else {
        map = SoakTarget(ActionButton(root, "LevelMapButton", {0.0f, -2.0f, 0.0f}, helpers, "LevelMap", "ID_MODE_STORY"));
    }
    SetLayerInChildren(*map->GetGameObject(), engine::Layers::NameToLayer(Constants::Layers::UI));
    zorvik::UIElement* survival = SoakTarget(ActionButton(root, "SurvivalButton", {3.0f, -2.0f, 0.0f}, helpers, "SurvivalMenu", "ID_MODE_SURVIVAL"));
    survival->GetGameObject()->GetComponent<zorvik::DebugSoakTestButton>()->clickChance = 0.5f;
    SetLayerInChildren(*survival->GetGameObject(), engine::Layers::NameToLayer(Constants::Layers::UI));
}

// The story and survival tabs of the two mode menus: each switches to its menu at once; the tab of
// the selected mode is off.
void content::AddGameModeMenu(engine::GameObject& root) {
    engine::GameObject* tabs = Child(root, "GameModeMenu", {-3.6f, 3.2f, 0.0f});
    auto* modes = tabs->AddComponent<zorvik::GameModeMenu>();
    auto* helpers = tabs->AddComponent<zorvik::TZUIHelpers>();
    modes->storyModeButton = ActionButton(*tabs, "StoryModeButton", {}, helpers, "LevelMapInstant", "ID_MODE_STORY");
    modes->survivalModeButton =
        ActionButton(*tabs, "SurvivalModeButton", {2.8f, 0.0f, 0.0f}, helpers, "SurvivalMenuInstant", "ID_MODE_SURVIVAL");
    // The soak comes back to the story from a survival menu; it enters survival from the armoury.
    SoakTarget(modes->storyModeButton.Get())->GetGameObject()->GetComponent<zorvik::DebugSoakTestButton>()->clickChance = 0.5f;
    engine::GameObject* hint = Child(*tabs, "SurvivalObjectiveHint", {3.9f, 0.4f, -0.02f});
    hint->SetActive(false);
    modes->survivalObjectiveHint = hint;
    SetLayerInChildren(*tabs, engine::Layers::NameToLayer(Constants::Layers::UI));
}

namespace {

// Registered at the first reset, once every static table of the game exists; the scene and template
// tables keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.MenuTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterMenu(Constants::Menus::LoadingMenu, 0.25f, 0.25f);
    // The HUD of the tutorial, the briefings and the cut scenes, which are the levels they skip.
    engine::Templates::Register(Constants::Menus::HUDSimpleMenu, [](engine::GameObject& root) {
        AddMenu(root, 0.25f, 0.25f);
        SkipButton<zorvik::SkipTutorial>(root, "SkipTutorial", "SkipTutorial", {3.2f, 2.6f, 0.0f});
        SkipButton<zorvik::SkipBriefing>(root, "SkipBriefing", "SkipBriefing", {3.2f, 1.8f, 0.0f});
    });
    engine::Templates::Register(Constants::Menus::HUDMenu, [](engine::GameObject& root) {
        UIMenu* hud = AddMenu(root, 0.25f, 0.25f);
        content::AddHudScoreAndCombo(root);
        content::AddHudWidgets(root);
        content::AddPowerUpBar(root);
        AddPauseButton(root, hud);
        SetLayerInChildren(*root.GetTransform()->Find("PauseButton")->GetGameObject(),
                           engine::Layers::NameToLayer(Constants::Layers::UI));
        // A mission suspended by the device comes back paused, under the pause menu its button opens.
        if (const engine::GameObject* pause = engine::Templates::Get(Constants::Menus::PauseMenu))
            root.AddComponent<zorvik::ShowMenuOnSuspend>()->menu = pause->GetComponent<UIMenu>();
    });
    engine::Templates::Register(Constants::Menus::PauseMenu, [](engine::GameObject& root) {
        UIMenu* menu = AddMenu(root, 0.2f, 0.2f);
        // Game time stands still while the pause menu shows.
        root.AddComponent<zorvik::TimeControllerHelper>()->pauseWhenEnabled = true;
        engine::Ref<engine::RichText> resume;
        SoakTarget(Button(root, "ResumeButton", {0.0f, 2.4f, 0.0f}, {2.6f, 0.9f, 0.2f}, menu, "UIMenu",
                          "PopTransitionMenu", &resume));
        resume->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = "ID_RESUME";
        auto* helpers = root.AddComponent<zorvik::TZUIHelpers>();
        ActionButton(root, "AbortButton", {0.0f, 1.2f, 0.0f}, helpers, "ShowAbortMissionConfirmationDialog",
                     "ID_ABORT_MISSION");
        ActionButton(root, "RestartButton", {0.0f, 0.0f, 0.0f}, helpers, "ShowRestartMissionConfirmationDialog",
                     "ID_RESTART");
        ActionButton(root, "SettingsButton", {0.0f, -1.2f, 0.0f}, helpers, "DisplayInGameSettingsMenu",
                     "ID_IN_GAME_SETTINGS");
        BuildDebugPanel(root);
        content::AddPauseMissionDisplay(root);
        // Its buttons take touches through the UI camera's layers.
        SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UI));
    });
    engine::Templates::Register(Constants::Menus::ContinueMenu, BuildContinueMenu);
    engine::Templates::Register(Constants::Popups::RateGamePopup, BuildRateGamePopup);
    engine::Templates::Register(Constants::Popups::GenericPopup, BuildGenericPopup);
    engine::Templates::Register(Constants::Popups::NotEnoughCurrencyOptionsPopup, BuildNotEnoughCurrencyOptionsPopup);
    engine::Templates::Register(Constants::Popups::NotEnoughCurrencyPopup, BuildNotEnoughCurrencyPopup);
    engine::Templates::Register(Constants::Popups::SettingsPopupInGame,
                                [](engine::GameObject& root) { BuildSettings(root, "ID_IN_GAME_SETTINGS", false); });
    engine::Templates::Register("SpeechBubble", BuildSpeechBubble);
    engine::Templates::Register(Constants::Popups::SettingsPopup,
                                [](engine::GameObject& root) { BuildSettings(root, "ID_SETTINGS", true); });
    engine::Templates::Register(Constants::Popups::LanguagePopup, BuildLanguagePopup);
    // Behind the language choice.
    RegisterMenu(Constants::Menus::LanguageLoadingMenu, 0.2f, 0.2f);

    engine::Templates::Register(Constants::Menus::MainMenu, [](engine::GameObject& root) {
        UIMenu* menu = AddMenu(root, 0.5f, 0.25f);
        // The logo lands as the title's transition on ends.
        engine::AnimationEvent landed;
        landed.time = 0.5f;
        landed.functionName = "LogoImpact";
        menu->transitions.front().onAnimations.front()->AddEvent(landed);
        engine::GameObject* prompt = engine::GameObject::Create("StartGameIndicator");
        prompt->GetTransform()->SetParent(root.GetTransform(), false);
        // The title's music: the menu loop over the city, applied when the logo lands.
        auto* theme = root.AddComponent<zorvik::AudioTheme>();
        theme->musicThemes.emplace_back(engine::Resources::Load<engine::AudioClip>("MusicClips/MenuLoop"));
        theme->ambientSound = engine::Resources::Load<engine::AudioClip>("MusicClips/AmbientCity");
        auto* title = root.AddComponent<zorvik::MainMenu>();
        title->startGameIndicator = prompt;
        title->audioTheme = theme;
        title->transitionOffEffect = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/UIBlip");
        title->lightningStrikeSoundEffect =
            engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/LightningStrike");
        title->lightningInterval = zorvik::MinMaxValue(2.0f, 5.0f);
        if (engine::GameObject* bolt = engine::Templates::Get("Effects.TitleLightning"))
            title->lightningEffect = bolt->GetComponent<zorvik::LightningBolt>();
        auto* helpers = root.AddComponent<zorvik::TZUIHelpers>();
        content::AddDailyGiftButton(root);
        SoakTarget(ActionButton(root, "StartButton", {0.0f, -2.0f, 0.0f}, helpers, "StartGame", "ID_START_GAME"));
        ActionButton(root, "SettingsButton", {-3.0f, -3.2f, 0.0f}, helpers, "DisplaySettingsMenu", "ID_SETTINGS");
        ActionButton(root, "LanguageButton", {3.0f, -3.2f, 0.0f}, helpers, "DisplayLanguagePopup", "ID_LANGUAGE");
        BuildCurrencyBar(root);
        content::AddStoreButton(root, {0.0f, -3.2f, 0.0f}, 0.1f);
        title->lightningArc = zorvik::MinMaxValue(-30.0f, 30.0f);
        // The title's buttons take touches through the UI camera's layers.
        SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UI));
    });
}, -100};

}  // namespace
