// The case slots as the armoury shows them: the slot button with its four faces, timer, multiplier,
// price and advert hint; the case menu that puts one button on each of three placeholders; and
// the case details popup with its tier looks and its action buttons.
#include <string>

#include "content/CaseContent.h"
#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/save/Constants.h"
#include "core/util/SceneObjectExtensions.h"
#include "audiofx/SoundEffectDefinition.h"
#include "engine/animation/Animator.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/CaseItemPopup.h"
#include "items/CaseMenu.h"
#include "items/CaseMenuItem.h"
#include "items/WeaponUIMount.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/widgets/ScrollingMenuElement.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace content {


namespace {

using zorvik::Constants;

// Of the labels built below, the slot's timer and the popup's title use this larger size; the rest
// use kSmallText.
constexpr float kText = 0.35f;
constexpr float kSmallText = 0.25f;

// A face of the button: an object with a caption in the given language key.
engine::GameObject* Face(engine::GameObject& parent, const std::string& name, const char* key, const engine::Vector3& at) {
    engine::GameObject* go = Child(parent, name);
    // A null key gives a bare face with no caption, and `at` then goes unused. "Locked",
    // "Unlocking" and "Unlocked" are made this way because they only group children. The language
    // component goes on the label's own object, next to its text.
    if (key) MenuLabel(*go, "Caption", kSmallText, at)->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
    return go;
}

// The placement is stored as data in the component's offset fields; the new child's own transform
// is not set from it. One scale value is used for all three axes.
zorvik::WeaponUIMountOffset* Placement(engine::GameObject& parent, const std::string& name, const engine::Vector3& position,
                                       const engine::Vector3& rotation, float scale) {
    auto* offset = Child(parent, name)->AddComponent<zorvik::WeaponUIMountOffset>();
    offset->positionOffset = position;
    offset->rotationOffset = rotation;
    offset->scale = {scale, scale, scale};
    return offset;
}

// Builds the slot button with its faces side by side under one root and hands each to the
// CaseMenuItem component. No face is chosen or hidden here, so several overlap as built. Larger z
// lies further back: the backing is at 0.05, captions are at -0.02 and the icon mount is at -0.3.
void BuildCaseMenuItem(engine::GameObject& root) {
    auto* item = root.AddComponent<zorvik::CaseMenuItem>();
    // The component has to exist before this call, as it is the target of the tap. The type and
    // method are given as strings, so renaming OnClick means changing the text here too. The 2.6
    // by 2.2 box reaches 0.1 past the 2.4 by 2.0 backing on each side.
    CaseTappable(root, {2.6f, 2.2f, 0.2f}, item, "CaseMenuItem", "OnClick");
    root.AddComponent<zorvik::ScrollingMenuElement>();
    CaseQuad(root, "Backing", {0.0f, 0.0f, 0.05f}, "CaseSlotBacking")->GetTransform()->SetLocalScale({2.4f, 2.0f, 1.0f});
    item->uiMount = CaseIconMount(root, "CaseMount", {0.0f, 0.25f, -0.3f}, {1.6f, 1.0f, 1.0f});

    item->empty = Face(root, "Empty", "ID_EMPTY_SLOT", {0.0f, 0.0f, -0.02f});
    engine::GameObject* locked = Face(root, "Locked", nullptr, {});
    item->locked = locked;
    // The prompt and the locked text share one spot, so they would draw over each other if both
    // were shown. Both hang under `locked`, as does the total time, so hiding that face hides them
    // with it.
    item->unlockPrompt = Face(*locked, "UnlockPrompt", "ID_CASE_AVAILABLE_TO_UNLOCK", {0.0f, -0.75f, -0.02f});
    item->lockedText = Face(*locked, "LockedText", "ID_LOCKED", {0.0f, -0.75f, -0.02f});
    item->totalTime = MenuLabel(*locked, "TotalTime", kSmallText, {0.0f, 0.85f, -0.02f});

    engine::GameObject* unlocking = Face(root, "Unlocking", nullptr, {});
    item->unlocking = unlocking;
    item->timer = MenuLabel(*unlocking, "Timer", kText, {0.0f, 0.85f, -0.02f});
    item->timerMultiplier = MenuLabel(*unlocking, "Multiplier", kSmallText, {0.75f, 0.5f, -0.02f});
    // The animator sits on the multiplier label's own object, so its clips act on that label and
    // not on the timer. Idle must stay first in the list because the first clip is the default
    // state; it loops, while MultiplierEarned runs once for 0.6.
    item->multiplierAnimator = CaseAnimator(*item->timerMultiplier->GetGameObject(), "CaseSlotMultiplier",
                                            {{"Idle", 1.0f, true}, {"MultiplierEarned", 0.6f}});
    item->price = MenuLabel(*unlocking, "Price", kSmallText, {0.0f, -0.75f, -0.02f});

    engine::GameObject* unlocked = Face(root, "Unlocked", nullptr, {});
    item->unlocked = unlocked;
    item->openPrompt = Face(*unlocked, "OpenPrompt", "ID_CASE_AVAILABLE_TO_OPEN", {0.0f, -0.75f, -0.02f});

    engine::GameObject* hint = Child(root, "AdNotifier", {1.0f, 0.8f, -0.03f});
    CaseQuad(*hint, "Icon", {}, "CaseSlotAdHint")->GetTransform()->SetLocalScale({0.4f, 0.4f, 1.0f});
    item->adNotifier = hint;

    item->lockedIconOffset = Placement(root, "LockedIconOffset", {0.0f, 0.0f, 0.0f}, {10.0f, -20.0f, 0.0f}, 0.9f);
    item->unlockingIconOffset = Placement(root, "UnlockingIconOffset", {0.0f, -0.1f, 0.0f}, {10.0f, -10.0f, 0.0f}, 0.8f);
    item->unlockedIconOffset = Placement(root, "UnlockedIconOffset", {0.0f, 0.1f, 0.0f}, {15.0f, -25.0f, 0.0f}, 1.0f);
    // Must stay last: the walk reaches the children that exist at this moment, so one added below
    // this line would be missed.
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UI));
}

// --- The details popup ---

engine::GameObject* PopupButton(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                                zorvik::CaseItemPopup* popup, const char* method, const char* key,
                                engine::Ref<engine::RichText>* text = nullptr) {
    // A button takes its words in one of two ways. With a key, the label is localised here; with a
    // null key, `text` hands the label back so that the popup can fill it in.
    engine::GameObject* go = Child(parent, name, at);
    CaseTappable(*go, {2.2f, 0.7f, 0.2f}, popup, "CaseItemPopup", method);
    CaseQuad(*go, "Backing", {0.0f, 0.0f, 0.02f}, "CasePopupButton")->GetTransform()->SetLocalScale({2.2f, 0.7f, 1.0f});
    engine::RichText* label = MenuLabel(*go, "Label", kSmallText, {0.0f, 0.0f, -0.02f});
    if (key) label->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
    if (text) *text = label;
    return go;
}

// The slot, labels and buttons go under "Content", which is what the bubble measures. The bubble
// and the tier looks hang on the root instead, so they do not count towards its size.
void BuildCaseItemPopup(engine::GameObject& root) {
    AddMenu(root, 0.2f, 0.2f);
    CaseInputBlocker(root);
    auto* popup = root.AddComponent<zorvik::CaseItemPopup>();
    engine::GameObject* content = Child(root, "Content");
    // The bubble sits behind the content and fits itself around it.
    engine::GameObject* bubble = Child(root, "Bubble", {0.0f, 0.0f, 0.5f});
    bubble->AddComponent<engine::MeshFilter>();
    CaseMaterial(*bubble->AddComponent<engine::MeshRenderer>(), "CasePopupBubble");
    popup->background = bubble->AddComponent<zorvik::StretchyBubbleBackground>();
    popup->background->content = content->GetTransform();
    popup->background->padding = {0.4f, 0.4f, 0.0f};

    // The same slot button as the menu's, without its own tap.
    engine::GameObject* slot = engine::Instantiate(engine::Templates::Get("CaseMenuItem"), content->GetTransform());
    slot->GetTransform()->SetLocalPosition({-2.2f, 0.3f, 0.0f});
    popup->caseItem = slot->GetComponent<zorvik::CaseMenuItem>();
    // These four make up the slot's tap and are removed from this copy, leaving the template as it
    // was. CaseMenuItem stays, since popup->caseItem points at it. If CaseTappable comes to add
    // another component for taps, it has to be removed here as well.
    engine::Object::Destroy(slot->GetComponent<zorvik::DebugSoakTestButton>());
    engine::Object::Destroy(slot->GetComponent<zorvik::UIButton>());
    engine::Object::Destroy(slot->GetComponent<zorvik::UIElement>());
    engine::Object::Destroy(slot->GetComponent<engine::BoxCollider>());

    popup->title = MenuLabel(*content, "Title", kText, {1.2f, 1.6f, -0.02f});
    popup->coinsCount = MenuLabel(*content, "CoinsCount", kSmallText, {1.2f, 0.9f, -0.02f});
    popup->blueprintsCount = MenuLabel(*content, "BlueprintsCount", kSmallText, {1.2f, 0.4f, -0.02f});
    engine::GameObject* tier = Child(*content, "TierObjects", {1.2f, -0.1f, -0.02f});
    popup->teirObjects = tier;
    popup->teirText = MenuLabel(*tier, "TierText", kSmallText, {0.3f, 0.0f, 0.0f});
    // Positions add up through the parents: -1.2 under a tier object at 1.2 puts the icon at x 0
    // of the content, and the text at 0.3 lands at 1.5.
    popup->teirIcons.emplace_back(CaseQuad(*tier, "TierIcon", {-1.2f, 0.0f, 0.0f}, "TierIconStandard"));
    popup->rarityDefinitions = CaseTierLooks(root);

    // Several buttons share a place because they belong to different states of the case.
    // UnlockButton, both faster-unlock buttons and TimerSpeedMaxed sit at -1.2, 0; the two
    // start-unlock advert buttons sit at -1.2, -0.8. Buttons are 2.2 wide but 1.2 apart, so
    // OpenButton in the middle overlaps both neighbours, while the outer two clear each other by
    // 0.2.
    engine::GameObject* buttons = Child(*content, "Buttons", {1.2f, -1.1f, -0.02f});
    popup->unlockButton = PopupButton(*buttons, "UnlockButton", {-1.2f, 0.0f, 0.0f}, popup, "StartUnlock", "ID_CASE_START_UNLOCK");
    popup->openButton = PopupButton(*buttons, "OpenButton", {0.0f, 0.0f, 0.0f}, popup, "OpenWhenTimerZero", "ID_OPEN");
    popup->openNowButton = PopupButton(*buttons, "OpenNowButton", {1.2f, 0.0f, 0.0f}, popup, "TryOpenNow", nullptr,
                                       &popup->openNowButtonText);
    // The button's own label holds text set at run time, so the fixed wording goes in a second
    // label. At 0.5 it sits above the backing, whose top edge is at 0.35.
    MenuLabel(*popup->openNowButton, "Caption", kSmallText, {0.0f, 0.5f, -0.02f})
        ->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = "ID_CASE_OPEN_NOW";
    // The advert and no-advert versions look alike, with the same place and wording, and differ in
    // the method they call.
    popup->startUnlockAdWatchButton = PopupButton(*buttons, "StartUnlockAdWatchButton", {-1.2f, -0.8f, 0.0f}, popup,
                                                  "TryStartUnlockAd", "ID_WATCH_AD");
    popup->startUnlockAdWatchButtonNoAd = PopupButton(*buttons, "StartUnlockAdWatchButtonNoAd", {-1.2f, -0.8f, 0.0f}, popup,
                                                      "StartUnlockNoAd", "ID_WATCH_AD");
    popup->fasterUnlockAdWatchButton = PopupButton(*buttons, "FasterUnlockAdWatchButton", {-1.2f, 0.0f, 0.0f}, popup,
                                                   "TryFasterUnlockAd", nullptr, &popup->fasterUnlockAdWatchButtonText);
    popup->fasterUnlockAdWatchButtonNoAd = PopupButton(*buttons, "FasterUnlockAdWatchButtonNoAd", {-1.2f, 0.0f, 0.0f}, popup,
                                                       "TryFasterUnlockNoAd", nullptr,
                                                       &popup->fasterUnlockAdWatchButtonNoAdText);
    // A plain caption with no tap box, standing where the faster-unlock buttons are.
    popup->timerSpeedMaxed = Face(*buttons, "TimerSpeedMaxed", "ID_CASE_TIMER_SPEED_MAXED", {-1.2f, 0.0f, 0.0f});

    engine::GameObject* close = Child(*content, "DismissButton", {4.0f, 2.2f, -0.02f});
    CaseTappable(*close, {0.8f, 0.8f, 0.2f}, popup, "CaseItemPopup", "Dismiss");
    popup->dismissButton = close;
    popup->multiplierEarnedSound = CaseSound("CaseMultiplierEarned");
    // The copied slot arrives on the UI layer from its own builder; this walk moves it to the
    // popup layer with the rest.
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

}  // namespace

// Three slot buttons on `root`, a row centred at `at`.
void AddCaseMenu(engine::GameObject& root, const engine::Vector3& at) {
    engine::GameObject* go = Child(root, "CaseMenu", at);
    engine::GameObject* slots = Child(*go, "CaseSlots");
    // For i = 0, 1, 2 the placeholders land at x = -3, 0 and 3, so the middle one is on `at`. With
    // tap boxes 2.6 wide, neighbours stay 0.4 apart.
    for (int i = 0; i < 3; ++i) Child(*slots, "Placeholder" + std::to_string(i), {3.0f * static_cast<float>(i - 1), 0.0f, 0.0f});
    engine::GameObject* element = engine::Templates::Get("CaseMenuItem");
    // The buttons are made when the menu wakes, once it knows its template and placeholders.
    go->SetActive(false);
    auto* menu = go->AddComponent<zorvik::CaseMenu>();
    // If the template gives no object, the menu gets a null element instead of this line reading
    // through a null pointer.
    menu->caseMenuElement = element ? element->GetComponent<zorvik::CaseMenuItem>() : nullptr;
    menu->caseMenuElementParent = slots->GetTransform();
    go->SetActive(true);
}

namespace {

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration registration{"Content.CaseMenuTemplates", [] {
    // The registration can run again on later resets; the flag makes the two templates register
    // once per process.
    static bool done = false;
    if (done) return;
    done = true;
    // The popup's builder and AddCaseMenu both look this template up by the same text, so the
    // three must change together.
    engine::Templates::Register("CaseMenuItem", BuildCaseMenuItem);
    engine::Templates::Register(Constants::Popups::CaseItemPopup, BuildCaseItemPopup);
}, -100};

}  // namespace

}  // namespace content
