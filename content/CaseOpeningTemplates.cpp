// The case opening as the popup layer shows it: the item progress bar with its three looks, the
// opening popup (the container's flight to the centre, the lightning and flashes, the reward panel
// whose clips burst its particles and play its sound, the coin and gem icons, the tier looks) and
// the reward summary with its prize slots, bonus buttons and rows; and the sounds they play. Every
// animator here runs on real time, so an opening plays the same while the game is paused.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audiofx/AnimationEvent.h"
#include "audiofx/QFLineRenderer.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/LightningBolt.h"
#include "content/ActorTuning.h"
#include "content/CaseContent.h"
#include "content/InterfaceMaterials.h"
#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/runtime/Invoker.h"
#include "core/runtime/RecycleObject.h"
#include "core/save/Constants.h"
#include "core/util/SceneObjectExtensions.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/CornerGradient.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "items/BlueprintPrize.h"
#include "items/CrateRewardPopup.h"
#include "items/CrateRewardSummaryPopup.h"
#include "items/InventoryItemBar.h"
#include "items/RaritySettings.h"
#include "items/WeaponUIMount.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/menus/UIMenu.h"

namespace content {


namespace {

using zorvik::Constants;
using zorvik::SoundEffectDefinition;

// The larger size goes to reward amounts, item names in the reveal and counters; the smaller one
// to tier names, button labels, slot names and the bar's counter.
constexpr float kText = 0.4f;
constexpr float kSmallText = 0.3f;

// Keys carry the "CaseOpening/" prefix while the created asset keeps the bare name. Two calls with
// one name are meant to yield one asset, so the material a renderer starts with and the one a
// field holds for a later swap can be the same object. Animator controllers take keys under the
// same prefix, so keep the names distinct.
template <class T>
T* Asset(const std::string& name) {
    return Shared<T>("CaseOpening/" + name, [&name] { return engine::World::CreateAsset<T>(name); });
}

// Definitions are found by path, so the name must match an entry registered under
// "SoundDefinitions". RegisterSounds fills that folder from its table, and a misspelt name still
// compiles.
SoundEffectDefinition* Sound(const char* name) {
    return engine::Resources::Load<SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

// A tap on the box calls `method` of `target` by name; the soak's taps reach it too.
zorvik::UIElement* Tappable(engine::GameObject& go, const engine::Vector3& size, engine::Component* target,
                            const char* type, const char* method) {
    // The collider gives the touch its area, in the object's own units, so the size has to cover
    // the label or model drawn there.
    go.AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* element = go.AddComponent<zorvik::UIElement>();
    zorvik::Invoker::Listener listener;
    listener.listener = target->GetGameObject();
    listener.subListener = target;
    // The type and method are plain strings. Renaming a handler such as OnPressed, BonusPressed or
    // Dismiss means changing the string at its call too, since the compiler can't tie the two
    // together.
    listener.subListenerTypeName = type;
    listener.methodName = listener.methodNameSimple = method;
    go.AddComponent<zorvik::UIButton>()->onTappedEvent.listeners.push_back(listener);
    go.AddComponent<zorvik::DebugSoakTestButton>();
    return element;
}

// A screen-wide box behind the popup's content: touches meant for the menu below stop here.
void AddBlocker(engine::GameObject& root) {
    // Larger z lies farther from the viewer here, so at 2 the box sits behind content placed
    // around 0 and buttons in front get the touch first.
    engine::GameObject* blocker = Child(root, "InputBlocker", {0.0f, 0.0f, 2.0f});
    blocker->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 24.0f, 0.1f});
    // An element with no button: it can take a touch but has no listener to pass it on to.
    blocker->AddComponent<zorvik::UIElement>();
}

using ClipEntry = CaseClip;

// An animator on real time whose controller has one state per clip, the first the default.
engine::Animator* AddAnimator(engine::GameObject& go, const std::string& key, const std::vector<ClipEntry>& clips,
                              const std::function<void(engine::AnimationClip&)>& dress = nullptr) {
    // One key must stand for one list of clips and one dress function, because the controller is
    // shared under it. The five prize slots and the bonus blueprint all pass "Prize" with the same
    // single clip. A second list under a used key would not be reliably built.
    auto* controller = Shared<engine::AnimatorController>("CaseOpening/" + key, [&] {
        engine::AnimatorController* made = engine::AnimatorController::Create(key + "Controller");
        for (const ClipEntry& clipEntry : clips) {
            // The clip's name joins key and state: key "RewardPanel" with state "RewardOn" gives
            // "RewardPanelRewardOn". The dress functions compare against this joined name, so
            // changing a key means changing their strings.
            engine::AnimationClip* clip = engine::AnimationClip::Create(key + clipEntry.name, clipEntry.length, clipEntry.loop);
            if (dress) dress(*clip);
            // The state keeps the short name, which is what code that plays it has to use.
            // Dressing comes first, so the clip has its events and curves before it joins the
            // controller.
            made->AddState(clipEntry.name, clip);
        }
        return made;
    });
    auto* animator = go.AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(controller);
    return animator;
}

engine::AnimationEvent Event(float time, const char* function) {
    engine::AnimationEvent event;
    event.time = time;
    event.functionName = function;
    return event;
}

// The material is set as a shared one: editing it would show on other quads that use it, so a
// change of look should swap the material instead.
engine::MeshRenderer* Quad(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                           engine::Material* material) {
    engine::GameObject* go = Child(parent, name, at);
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// A 3D icon mount: an anchor with its mount point and icon points, and the interface materials.
zorvik::WeaponUIMount* AddMount(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                                const engine::Vector3& bounds) {
    // The anchor sets the place and carries the component. Mount hangs below it with the two icon
    // points as its children, so moving or turning Mount carries both points along while the
    // anchor stays put.
    engine::GameObject* anchor = Child(parent, name, at);
    engine::GameObject* mountObject = Child(*anchor, "Mount");
    auto* mount = anchor->AddComponent<zorvik::WeaponUIMount>();
    mount->mount = mountObject->GetTransform();
    mount->primaryMount = Child(*mountObject, "PrimaryMount")->GetTransform();
    mount->secondaryMount = Child(*mountObject, "SecondaryMount")->GetTransform();
    // The box is centred on the local origin. Callers choose its size by use: 2.4 by 1.2 for the
    // blueprint reveal, 0.8 by 0.8 for the coins and gems in the summary.
    mount->iconBounds = engine::Bounds({}, bounds);
    mount->outlineMaterial = InterfaceMaterial("Outline");
    mount->blueprintMaterial = InterfaceMaterial("Blueprint");
    return mount;
}

// One burst at time zero, with a count between min and max, such as 12 to 20 for the coins.
// Looping and play on awake are both off, so nothing shows until something plays the system, and
// each play gives one burst. The z of -0.5 puts the particles in front of the panel.
engine::ParticleSystem* Burst(engine::GameObject& parent, const std::string& name, int min, int max) {
    auto* system = Child(parent, name, {0.0f, 0.0f, -0.5f})->AddComponent<engine::ParticleSystem>();
    system->main.loop = false;
    system->main.playOnAwake = false;
    system->main.startLifetime = 0.8f;
    system->main.startSpeed = 3.0f;
    system->main.startSize = 0.2f;
    system->emission.bursts.push_back(engine::ParticleBurst(0.0f, min, max));
    return system;
}

// The four tier looks: badge, name colours and name.
std::vector<engine::Ref<zorvik::RarityGraphicDefinition>> TierLooks(engine::GameObject& parent) {
    struct Look {
        const char* name;
        engine::Color top;
        engine::Color bottom;
        const char* stringID;
    };
    // The returned list keeps this order, from Standard up to Elite. Code that picks a look by
    // position depends on it, so a new tier must go in at its rank.
    const Look looks[] = {
        {"Standard", {0.92f, 0.92f, 0.92f, 1.0f}, {0.65f, 0.65f, 0.7f, 1.0f}, "ID_STANDARD"},
        {"Heroic", {0.35f, 0.8f, 1.0f, 1.0f}, {0.1f, 0.45f, 0.95f, 1.0f}, "ID_HEROIC"},
        {"Epic", {0.85f, 0.5f, 1.0f, 1.0f}, {0.55f, 0.2f, 0.9f, 1.0f}, "ID_EPIC"},
        {"Elite", {1.0f, 0.88f, 0.35f, 1.0f}, {0.95f, 0.55f, 0.1f, 1.0f}, "ID_ELITE"},
    };
    engine::GameObject* holder = Child(parent, "TierLooks");
    std::vector<engine::Ref<zorvik::RarityGraphicDefinition>> made;
    for (const Look& look : looks) {
        // The definitions are components, so each needs an object to live on. Hanging them under
        // the parent ties their lifetime to the popup that refers to them.
        auto* definition = Child(*holder, look.name)->AddComponent<zorvik::RarityGraphicDefinition>();
        definition->iconMaterial = Asset<engine::Material>(std::string("TierIcon") + look.name);
        // Top and bottom are passed twice each, so the left and right corners match and the name
        // shades from top to bottom only.
        definition->textGradient = engine::CornerGradient(look.top, look.top, look.bottom, look.bottom);
        definition->stringID = look.stringID;
        made.emplace_back(definition);
    }
    return made;
}

// --- The item progress bar ---

void BuildInventoryItemBar(engine::GameObject& root, const engine::Vector3& size) {
    auto* bar = root.AddComponent<zorvik::InventoryItemBar>();
    // Depth decides what covers what: background at 0.01, fill at 0, icon at -0.01 and counter at
    // -0.02, each a step nearer the viewer. Equal depths could flicker.
    bar->backgroundRenderer = Quad(root, "Background", {0.0f, 0.0f, 0.01f}, Asset<engine::Material>("ItemBarNoUpgradeBackground"));
    bar->backgroundRenderer->GetTransform()->SetLocalScale({size.x, size.y, 1.0f});
    engine::GameObject* area = Child(root, "FillArea");
    // The area carries the bar's size so that the fill can work in fractions: a local x scale of 1
    // on the fill spans the whole bar and 0.5 spans half of it, whatever size the caller gave.
    area->GetTransform()->SetLocalScale({size.x, size.y, 1.0f});
    bar->fillRenderer = Quad(*area, "Fill", {}, Asset<engine::Material>("ItemBarNoUpgradeFill"));
    // The icon's centre lies one bar height beyond the left end. For a bar of 3.0 by 0.35 that is
    // -1.5 - 0.35 = -1.85.
    engine::GameObject* icon = Child(root, "Icon", {-size.x * 0.5f - size.y, 0.0f, -0.01f});
    icon->AddComponent<engine::MeshFilter>();
    auto* iconRenderer = icon->AddComponent<engine::MeshRenderer>();
    iconRenderer->SetSharedMaterial(Asset<engine::Material>("ItemBarNoUpgradeIcon"));
    bar->iconRenderer = iconRenderer;
    // The icon has an animator apart from the bar's, so it can go on looping its upgrade state
    // while the bar pulses on its own.
    bar->iconAnimator = AddAnimator(*icon, "ItemBarIcon", {{"Default", 1.0f, true}, {"UpgradeAvailable", 0.8f, true}});
    bar->barAnimator = AddAnimator(root, "ItemBarPulse", {{"Idle", 1.0f, true}, {"Full", 0.25f}});
    bar->upgradeBarText = MenuLabel(root, "Counter", kSmallText, {0.0f, 0.0f, -0.02f});
    // Each look is a set of fill, background and icon. The renderers above start with the
    // no-upgrade set, and these nine references are what a change of look swaps in, so the three
    // materials of a set should change together.
    bar->noUpgradeFill = Asset<engine::Material>("ItemBarNoUpgradeFill");
    bar->noUpgradeBackground = Asset<engine::Material>("ItemBarNoUpgradeBackground");
    bar->noUpgradeIcon = Asset<engine::Material>("ItemBarNoUpgradeIcon");
    bar->availableUpgradeFill = Asset<engine::Material>("ItemBarAvailableUpgradeFill");
    bar->availableUpgradeBackground = Asset<engine::Material>("ItemBarAvailableUpgradeBackground");
    bar->availableUpgradeIcon = Asset<engine::Material>("ItemBarAvailableUpgradeIcon");
    bar->affordableUpgradeFill = Asset<engine::Material>("ItemBarAffordableUpgradeFill");
    bar->affordableUpgradeBackground = Asset<engine::Material>("ItemBarAffordableUpgradeBackground");
    bar->affordableUpgradeIcon = Asset<engine::Material>("ItemBarAffordableUpgradeIcon");
    bar->counterSound = Sound("ItemBarCounter");
    bar->counterFullSound = Sound("ItemBarFull");
}

// --- The opening popup ---

// The icons the coin and gem reveals mount: a flat coin, a taller gem.
void BuildCurrencyIcon(engine::GameObject& root, const engine::Vector3& size) { IconModelPart(root, "Icon", size); }

// The reward panel: each "RewardOn" bursts the particles and plays the sound the popup hands its
// animation event before the reveal.
engine::Animator* RewardPanel(engine::GameObject& panel) {
    // The component sits on the same object as the animator, because animation events are
    // delivered to components of that object. Moving either one elsewhere would cut "Emit" and
    // "PlaySound" off from their receiver.
    panel.AddComponent<zorvik::AnimationEvent>();
    // RewardOff comes first and is therefore the default, so the panel starts hidden from view of
    // the reveal states. RewardTally loops because a count can last longer than its 0.4 seconds.
    return AddAnimator(panel, "RewardPanel", {{"RewardOff", 0.35f}, {"RewardOn", 0.8f}, {"RewardTally", 0.4f, true}},
                       [](engine::AnimationClip& clip) {
                           // The other two clips carry no events, so hiding the panel or tallying
                           // sets off neither particles nor sound.
                           if (clip.GetName() != "RewardPanelRewardOn") return;
                           // Both events fall 0.35 seconds into a clip of 0.8, so particles and
                           // sound start together, partway through the reveal. The particles and
                           // the sound have to be handed over before that moment, or the event
                           // fires with those of the reveal before.
                           clip.AddEvent(Event(0.35f, "Emit"));
                           clip.AddEvent(Event(0.35f, "PlaySound"));
                       });
}

// The builder makes the tree from the back to the front and fills the popup's fields as it goes.
// The reward panel holds three windows (blueprints, coins, gems) that share one animator, one
// event component and one mount for currency icons.
void BuildCrateRewardPopup(engine::GameObject& root) {
    AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::CrateRewardPopup>();

    // The whole screen hurries the reveals along.
    engine::GameObject* tap = Child(root, "TapTarget", {0.0f, 0.0f, 1.0f});
    // At z 1 the target lies behind the panel and the container, and its 40 by 24 box reaches past
    // the content on all sides.
    Tappable(*tap, {40.0f, 24.0f, 0.1f}, popup, "CrateRewardPopup", "OnPressed");

    popup->containerGraphicParent = Child(root, "ContainerGraphicParent", {0.0f, 0.4f, -1.0f})->GetTransform();
    // The locator carries a scale as well as a place: a container brought to this pose is half the
    // size it has at the centre.
    engine::GameObject* corner = Child(root, "CornerLocator", {-3.6f, 2.4f, -1.0f});
    corner->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    popup->cornerLocator = corner->GetTransform();

    engine::GameObject* panel = Child(root, "RewardPanel", {0.8f, -0.4f, -0.5f});
    // RewardPanel adds the AnimationEvent component as well as the animator, so the lookup that
    // follows must stay after this call.
    popup->rewardAnimator = RewardPanel(*panel);
    popup->animationEvent = panel->GetComponent<zorvik::AnimationEvent>();
    popup->coinParticles = Burst(*panel, "CoinParticles", 12, 20);
    popup->gemParticles = Burst(*panel, "GemParticles", 6, 10);
    popup->blueprintParticles = Burst(*panel, "BlueprintParticles", 8, 14);

    engine::GameObject* blueprints = Child(*panel, "BlueprintsWindow");
    popup->blueprintsWindow = blueprints;
    popup->weaponUIMount = AddMount(*blueprints, "BlueprintMount", {0.0f, 0.6f, -0.2f}, {2.4f, 1.2f, 1.0f});
    // Count, name and tier hang under an object of their own. Switching it off hides them together
    // and leaves the mounted icon and the parts bar in the same window untouched.
    engine::GameObject* blueprintReward = Child(*blueprints, "BlueprintsReward");
    popup->blueprintsReward = blueprintReward;
    popup->blueprintsRewardText = MenuLabel(*blueprintReward, "Count", kText, {1.8f, 0.6f, -0.02f});
    popup->blueprintItemName = MenuLabel(*blueprintReward, "ItemName", kText, {0.0f, -0.3f, -0.02f});
    popup->blueprintTeir = MenuLabel(*blueprintReward, "Tier", kSmallText, {0.0f, -0.75f, -0.02f});
    // The badge starts with the Standard material, the same asset name that the first entry of
    // TierLooks uses.
    popup->teirIcon = Quad(*blueprintReward, "TierIcon", {-1.8f, -0.75f, -0.02f}, Asset<engine::Material>("TierIconStandard"));
    popup->tierDefinition = TierLooks(root);
    engine::GameObject* barObject = Child(*blueprints, "PartsBar", {0.0f, -1.3f, -0.02f});
    // The builder is called directly and returns nothing, so the bar component is fetched from the
    // object afterwards.
    BuildInventoryItemBar(*barObject, {3.0f, 0.35f, 1.0f});
    popup->partsBar = barObject->GetComponent<zorvik::InventoryItemBar>();

    popup->currencyUIMount = AddMount(*panel, "CurrencyMount", {0.0f, 0.6f, -0.2f}, {1.2f, 1.2f, 1.0f});
    // Fills four popup fields through references. For "Coins" it makes the window Coins with the
    // children CoinsReward, which holds the amount, and CoinsTotal, an empty object one unit
    // lower. Reward and total can then be shown separately within one window.
    const auto window = [&](const char* name, engine::Ref<engine::GameObject>& windowField,
                            engine::Ref<engine::GameObject>& reward, engine::Ref<engine::GameObject>& total,
                            engine::Ref<engine::RichText>& text) {
        engine::GameObject* go = Child(*panel, name);
        windowField = go;
        engine::GameObject* rewardObject = Child(*go, std::string(name) + "Reward");
        reward = rewardObject;
        text = MenuLabel(*rewardObject, "Amount", kText, {0.0f, -0.4f, -0.02f});
        total = Child(*go, std::string(name) + "Total", {0.0f, -1.0f, 0.0f});
    };
    window("Coins", popup->coinsWindow, popup->coinsReward, popup->coinsTotal, popup->coinsRewardText);
    window("Gems", popup->gemsWindow, popup->gemsReward, popup->gemsTotal, popup->gemsRewardText);

    // These are the templates themselves, not copies in the scene, so they must be instantiated
    // before anything is moved or shown.
    popup->coinsIcon = engine::Templates::Get("CaseOpening.CoinIcon");
    popup->gemIcon = engine::Templates::Get("CaseOpening.GemIcon");
    // The field wants the component, so the template has to be checked before it is asked for one.
    // With no such template the field stays empty and the popup is still built.
    if (engine::GameObject* bolt = engine::Templates::Get("Effects.CaseLightning"))
        popup->lightningEffect = bolt->GetComponent<zorvik::LightningBolt>();
    popup->screenFlashEffect = engine::Templates::Get("Effects.CaseScreenFlash");

    popup->lightning_strike = Sound("LightningStrike");
    popup->chest_rattle_and_open = Sound("CaseChestRattleAndOpen");
    popup->reward_slide_in = Sound("CaseRewardSlideIn");
    popup->coins_reward_VFX = Sound("CaseCoinsReward");
    popup->UI_leave_screen_whoosh_down = Sound("CaseLeaveScreenWhooshDown");
    popup->UI_enter_screen_right_to_centre = Sound("CaseEnterScreenRightToCentre");
    popup->blueprint_revealed_VFX = Sound("CaseBlueprintRevealed");
    // This has to come last: the walk reaches the children that exist now, and an object added
    // later would keep its own layer and might not be drawn or touched with the popup.
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// --- The summary ---

zorvik::BlueprintPrize* Prize(engine::GameObject& parent, const std::string& name, const engine::Vector3& at) {
    // A slot is a mount with a counter and a name. "Popup" is its animator's single state and so
    // the default, which means that a slot switched on starts with its pop.
    engine::GameObject* go = Child(parent, name, at);
    auto* prize = go->AddComponent<zorvik::BlueprintPrize>();
    prize->mount = AddMount(*go, "Mount", {0.0f, 0.3f, -0.2f}, {1.4f, 0.8f, 1.0f});
    prize->counter = MenuLabel(*go, "Counter", kText, {0.6f, -0.2f, -0.02f});
    prize->itemName = MenuLabel(*go, "ItemName", kSmallText, {0.0f, -0.6f, -0.02f});
    prize->Animator = AddAnimator(*go, "Prize", {{"Popup", 0.3f}});
    return prize;
}

// The popup component sits on the root while its animator sits on Content. Curve paths are
// therefore relative to Content, and the blocker, a child of the root, stays outside what the
// animator can reach.
void BuildCrateRewardSummaryPopup(engine::GameObject& root) {
    AddMenu(root, 0.2f, 0.2f);
    AddBlocker(root);
    engine::GameObject* content = Child(root, "Content");
    // The name and the place directly under Content matter, since the curve below finds this
    // object by the path "Buttons".
    engine::GameObject* buttons = Child(*content, "Buttons");
    // The close button comes on with "EnableButtons", once every slot has popped up.
    auto* animator = AddAnimator(*content, "Summary", {{"Idle", 1.0f, true}, {"EnableButtons", 0.2f}},
                                 [](engine::AnimationClip& clip) {
                                     const bool on = clip.GetName() == "SummaryEnableButtons";
                                     // A constant curve: 0 throughout Idle and 1 throughout
                                     // EnableButtons. While Idle plays it keeps writing 0, so
                                     // switching the object on from code would not last; the
                                     // change has to go through the animator state.
                                     clip.SetCurve({"Buttons", "GameObject", "active"},
                                                   [on](float) { return on ? 1.0f : 0.0f; });
                                 });
    auto* popup = root.AddComponent<zorvik::CrateRewardSummaryPopup>();
    popup->Animator = animator;
    popup->topRowPosition = Child(*content, "TopRow", {0.0f, 1.0f, 0.0f})->GetTransform();
    popup->bottomRowPosition = Child(*content, "BottomRow", {0.0f, -1.2f, 0.0f})->GetTransform();

    engine::GameObject* coins = Child(*content, "Coins");
    AddMount(*coins, "Mount", {0.0f, 0.3f, -0.2f}, {0.8f, 0.8f, 1.0f});
    popup->currencyCounter = MenuLabel(*coins, "Counter", kText, {0.0f, -0.6f, -0.02f});
    AddAnimator(*coins, "Coins", {{"Popup", 0.3f}});
    popup->coins = coins;
    // Two slots a spacing apart, as the layout measures them, then three more.
    for (int i = 0; i < 5; ++i)
        popup->blueprintPrizes.emplace_back(Prize(*content, "BlueprintPrize" + std::to_string(i), {2.2f * static_cast<float>(i), 0.0f, 0.0f}));

    // The offer button, the bonus blueprint and the bonus gems all sit at this one point, so they
    // would overlap if shown together. Moving this object moves all three.
    engine::GameObject* bonus = Child(*content, "BonusPosition");
    popup->bonusPosition = bonus->GetTransform();
    engine::GameObject* bonusButton = Child(*bonus, "BonusBlueprintButton");
    Tappable(*bonusButton, {1.6f, 1.4f, 0.2f}, popup, "CrateRewardSummaryPopup", "BonusPressed");
    // The label is made without its final words; the component added to its object names the
    // string to show, so the text follows the language.
    MenuLabel(*bonusButton, "Label", kSmallText, {0.0f, 0.0f, -0.02f})
        ->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = "ID_WATCH_AD";
    AddAnimator(*bonusButton, "BonusButton", {{"Popup", 0.3f}});
    popup->bonusBlueprintButton = bonusButton;
    popup->bonusBlueprint = Prize(*bonus, "BonusBlueprint", {});
    engine::GameObject* gems = Child(*bonus, "BonusGems");
    AddMount(*gems, "Mount", {0.0f, 0.3f, -0.2f}, {0.8f, 0.8f, 1.0f});
    popup->gemsCounter = MenuLabel(*gems, "Counter", kText, {0.0f, -0.6f, -0.02f});
    AddAnimator(*gems, "BonusGems", {{"Popup", 0.3f}});
    popup->bonusGems = gems;

    // A second, wider offer below the rows. It calls the same handler and shows the same string as
    // the first, but lies outside BonusPosition and has no pop animation.
    engine::GameObject* offer = Child(*content, "BonusBlueprintButton2", {0.0f, -2.6f, -0.02f});
    Tappable(*offer, {2.6f, 0.9f, 0.2f}, popup, "CrateRewardSummaryPopup", "BonusPressed");
    MenuLabel(*offer, "Label", kSmallText, {0.0f, 0.0f, -0.02f})
        ->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = "ID_WATCH_AD";
    popup->bonusBlueprintButton2 = offer;

    engine::GameObject* close = Child(*buttons, "CloseButton", {4.2f, 2.6f, -0.02f});
    Tappable(*close, {0.8f, 0.8f, 0.2f}, popup, "CrateRewardSummaryPopup", "Dismiss");
    // Off from the start, so the close button can't appear or be tapped before the animator has
    // written its first value.
    buttons->SetActive(false);

    popup->blueprintPopupSound = Sound("CasePrizePopup");
    popup->bonusBlueprintSound = Sound("CaseBonusBlueprint");
    popup->bonusGemsSound = Sound("CaseBonusGems");
    popup->bonusOfferSound = Sound("CaseBonusOffer");
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// --- Effects ---

void BuildCaseLightning(engine::GameObject& root) {
    root.AddComponent<engine::MeshFilter>();
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Asset<engine::Material>("CaseLightning"));
    auto* line = root.AddComponent<zorvik::QFLineRenderer>();
    // The normal is fixed along -z, toward the viewer, so the ribbon stays face on whichever way
    // the bolt runs.
    line->normalType = zorvik::QFLineRenderer::NormalType::Custom;
    line->normal = {0.0f, 0.0f, -1.0f};
    // Points are taken as world positions, so the ends of a strike should be given in world space
    // and not relative to this object.
    line->pointSpace = engine::Space::World;
    line->updateSelf = false;
    auto* bolt = root.AddComponent<zorvik::LightningBolt>();
    bolt->lineRenderer = line;
    bolt->flipBookFrameCount = 4;
    bolt->randomiseFrames = true;
    // The curves repeat and have different lengths, 0.1 and 0.14, so the two ends flicker out of
    // step. They line up again after 0.7, which is seven rounds of the first and five of the
    // second.
    bolt->alphaCurveSampleType = zorvik::LightningBolt::AlphaCurveSampleType::Repeat;
    bolt->startAlpha = engine::AnimationCurve{{0.0f, 1.0f}, {0.05f, 0.4f}, {0.1f, 1.0f}};
    bolt->endAlpha = engine::AnimationCurve{{0.0f, 0.8f}, {0.07f, 0.2f}, {0.14f, 0.8f}};
    // Tuning follows the values set above, so a number from the data replaces the one in code. It
    // needs the components to be there already.
    ApplyTuning(root, "CaseLightning");
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// A white quad over the popup that puts itself back in the pool after a blink of real time.
void BuildCaseScreenFlash(engine::GameObject& root) {
    root.AddComponent<engine::MeshFilter>();
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Asset<engine::Material>("CaseScreenFlash"));
    // The same 40 by 24 as the touch boxes, so the flash covers the whole popup.
    root.GetTransform()->SetLocalScale({40.0f, 24.0f, 1.0f});
    auto* recycle = root.AddComponent<zorvik::RecycleObject>();
    // Of the three triggers only the timeout is on. The object has neither particles nor a sound
    // whose end could send it back.
    recycle->onEmitterLifetime = false;
    recycle->onSoundEnd = false;
    recycle->onTimeout = true;
    recycle->timeout = 0.15f;
    recycle->realtime = true;
    root.SetLayer(engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// --- Sounds ---

struct SoundEntry {
    const char* name;
    std::vector<std::pair<const char*, float>> clips;
    float pitchMin = 1.0f;
    float pitchMax = 1.0f;
    bool sequential = false;
};

void RegisterSounds() {
    // Fields are filled by position, so the prize pop has to spell out its pitch of 1 to 1 just to
    // reach the sequential flag. The counter's range of 0.9 to 1.5 leaves room for its click to
    // change in pitch.
    const SoundEntry sounds[] = {
        {"CaseChestRattleAndOpen", {{"CaseChestRattle", 1.4f}}},
        {"CaseRewardSlideIn", {{"CaseSlideIn", 0.4f}}},
        {"CaseCoinsReward", {{"CaseCoinsBurst", 0.9f}}},
        {"CaseLeaveScreenWhooshDown", {{"CaseWhooshDown", 0.35f}}},
        {"CaseEnterScreenRightToCentre", {{"CaseWhooshIn", 0.35f}}},
        {"CaseBlueprintRevealed", {{"CaseBlueprintChime", 0.8f}}},
        {"ItemBarCounter", {{"ItemBarClick", 0.06f}}, 0.9f, 1.5f},
        {"ItemBarFull", {{"ItemBarFullChime", 0.7f}}},
        {"CasePrizePopup", {{"CasePrizePop1", 0.2f}, {"CasePrizePop2", 0.2f}, {"CasePrizePop3", 0.2f}}, 1.0f, 1.0f, true},
        {"CaseBonusBlueprint", {{"CaseBonusBlueprintChime", 0.9f}}},
        {"CaseBonusGems", {{"CaseBonusGemsChime", 0.9f}}},
        {"CaseBonusOffer", {{"CaseBonusOfferChime", 0.5f}}},
        {"CaseExplode", {{"CaseCrateExplode", 1.1f}}},
        {"CaseMultiplierEarned", {{"CaseMultiplierChime", 0.8f}}},
    };
    for (const SoundEntry& entry : sounds) {
        // Clips and definitions are registered in separate folders, and a definition looks its
        // clips up by name. The factories may run long after this loop, so the clip's name and
        // length are copied into the lambda.
        for (const auto& [clip, length] : entry.clips)
            engine::Resources::Register("SoundClips", clip, [clip = std::string(clip), length = length]() -> std::unique_ptr<engine::Object> {
                return std::make_unique<engine::AudioClip>(clip, length);
            });
        // The entry is captured by value because the table is local and gone by the time the
        // factory may run. The name pointers inside it stay valid, as they point to string
        // literals.
        engine::Resources::Register("SoundDefinitions", entry.name, [entry]() -> std::unique_ptr<engine::Object> {
            auto definition = std::make_unique<SoundEffectDefinition>(entry.name);
            // Without a mixer the definition is still made, just with no group assigned.
            if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"))
                definition->audioMixerGroup = mixer->FindGroup("UI");
            for (const auto& [clip, length] : entry.clips)
                definition->clips.emplace_back(engine::Resources::Load<engine::AudioClip>(std::string("SoundClips/") + clip));
            definition->pitchRange.SetMinMax(entry.pitchMin, entry.pitchMax);
            // The clips are taken in the order listed, so the prize slots step through pops 1, 2
            // and 3 as they appear.
            if (entry.sequential) definition->clipSelectionMethod = SoundEffectDefinition::ClipSelectionType::SequentialManualReset;
            return definition;
        });
    }
}

// Registered at the first reset, once every static table of the game exists; the template and
// resource tables keep what is registered then across later resets.
const engine::Statics::Registration registration{"Content.CaseOpeningTemplates", [] {
    // The registration runs at every reset, and this flag turns all runs after the first into
    // nothing, so no name is registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    // Sounds go first and the two popups last, because the builders ask by name for sounds, and
    // the reward popup also for the coin icon, the gem icon, the lightning and the flash.
    RegisterSounds();
    engine::Templates::Register("InventoryItemBar", [](engine::GameObject& root) {
        BuildInventoryItemBar(root, {3.0f, 0.35f, 1.0f});
    });
    engine::Templates::Register("CaseOpening.CoinIcon", [](engine::GameObject& root) { BuildCurrencyIcon(root, {0.8f, 0.8f, 0.2f}); });
    engine::Templates::Register("CaseOpening.GemIcon", [](engine::GameObject& root) { BuildCurrencyIcon(root, {0.6f, 0.8f, 0.6f}); });
    engine::Templates::Register("Effects.CaseLightning", BuildCaseLightning);
    engine::Templates::Register("Effects.CaseScreenFlash", BuildCaseScreenFlash);
    engine::Templates::Register(Constants::Popups::CrateRewardPopup, BuildCrateRewardPopup);
    engine::Templates::Register(Constants::Popups::CrateRewardSummaryPopup, BuildCrateRewardSummaryPopup);
}, -100};

}  // namespace

// From here on, thin doors to the helpers above, which the unnamed namespace hides from other
// files.
zorvik::UIElement* CaseTappable(engine::GameObject& go, const engine::Vector3& size, engine::Component* target,
                                const char* type, const char* method) {
    return Tappable(go, size, target, type, method);
}
void CaseInputBlocker(engine::GameObject& root) { AddBlocker(root); }
// Keys share one pool with the controllers made above, so "Prize", "Summary", "Coins" and the like
// are taken. A caller with other clips needs a key of its own.
engine::Animator* CaseAnimator(engine::GameObject& go, const std::string& key, const std::vector<CaseClip>& clips,
                               const std::function<void(engine::AnimationClip&)>& dress) {
    return AddAnimator(go, key, clips, dress);
}
zorvik::WeaponUIMount* CaseIconMount(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                                     const engine::Vector3& bounds) {
    return AddMount(parent, name, at, bounds);
}
// Takes the material by name and resolves it through Asset, so a caller naming "TierIconEpic" is
// asking for the same asset the tier looks use.
engine::MeshRenderer* CaseQuad(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                               const std::string& material) {
    return Quad(parent, name, at, Asset<engine::Material>(material));
}
// Swaps which material the renderer points at and leaves the material itself alone, so other
// renderers keep their look.
void CaseMaterial(engine::MeshRenderer& renderer, const std::string& material) {
    renderer.SetSharedMaterial(Asset<engine::Material>(material));
}
engine::ParticleSystem* CaseBurst(engine::GameObject& parent, const std::string& name, int min, int max) {
    return Burst(parent, name, min, max);
}
std::vector<engine::Ref<zorvik::RarityGraphicDefinition>> CaseTierLooks(engine::GameObject& parent) { return TierLooks(parent); }
SoundEffectDefinition* CaseSound(const char* name) { return Sound(name); }

}  // namespace content
