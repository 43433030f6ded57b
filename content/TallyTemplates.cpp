// The "TallyMenu": the score panel with its heading and three medal stars, the rewards panel with
// the coin, gem and point counters, the doubled banner, the Zorvik meter and the coins meter, the
// Continue, doubler and decline buttons, the sounds, the particle emitters, and the flying coin and
// gem icon templates, all wired to the tally screen.
#include <string>
#include <vector>

#include "audiofx/EffectDefinition.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "content/ObjectBuilders.h"
#include "core/runtime/Invoker.h"
#include "core/save/Constants.h"
#include "core/util/SceneObjectExtensions.h"
#include "enemies/Coin.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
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
#include "core/save/StatID.h"
#include "screens/StatDisplay.h"
#include "screens/TallyScreen.h"
#include "screens/TallyStar.h"
#include "debug/DebugSoakTestButton.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace content {

namespace {

using zorvik::Constants;
using zorvik::SoundEffectDefinition;
using zorvik::TallyScreen;

// A number bound to a stat counter; the tally moves the counters itself, so the numbers follow at once.
void Stat(engine::GameObject& parent, const std::string& name, zorvik::StatID stat, const engine::Vector3& at) {
    // The object is off while the display is put together, so the component goes active only with
    // its stat, blend time and text already set. Filling a field after the last line would break
    // that order.
    engine::GameObject* go = Child(parent, name, at);
    go->SetActive(false);
    auto* display = go->AddComponent<zorvik::StatDisplay>();
    display->displayStat = stat;
    display->blendTime = 0.0f;
    // The text is a child object named after its parent, so "EarnedCoins" gets a label called
    // "EarnedCoinsText" at the parent's own position.
    display->textMesh.emplace_back(Label(*go, name + "Text", {}));
    go->SetActive(true);
}

// Turns a bare name into a resource path, so "UIBlip" is looked up as "SoundDefinitions/UIBlip".
SoundEffectDefinition* Sound(const char* name) {
    return engine::Resources::Load<SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

// A box that calls `method` of the tally screen when tapped.
zorvik::UIElement* Tappable(engine::GameObject& go, const engine::Vector3& size, TallyScreen* screen, const char* method) {
    // The collider gives the element its touchable area, so the size passed here decides where a
    // tap counts, whatever size the graphic or caption has.
    go.AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* element = go.AddComponent<zorvik::UIElement>();
    // The tap is bound by text: the listener holds the screen's game object, the screen component,
    // its type name and the method name. The compiler checks neither string, so renaming the class
    // or one of its handlers means changing the strings here and in the calls below as well.
    zorvik::Invoker::Listener listener;
    listener.listener = screen->GetGameObject();
    listener.subListener = screen;
    listener.subListenerTypeName = "TallyScreen";
    listener.methodName = listener.methodNameSimple = method;
    go.AddComponent<zorvik::UIButton>()->onTappedEvent.listeners.push_back(listener);
    return element;
}

// Puts a caption and a tap box on one new child and returns its UIElement, which is what the
// screen keeps. The box has a fixed size, so a longer caption does not widen it.
zorvik::UIElement* Button(engine::GameObject& parent, const char* name, const engine::Vector3& at, TallyScreen* screen,
                          const char* method, const char* caption) {
    engine::GameObject* go = Child(parent, name, at);
    Label(*go, std::string(name) + "Label", {0.0f, 0.0f, -0.01f})->SetText(caption);
    return Tappable(*go, {2.6f, 0.9f, 0.2f}, screen, method);
}

// Makes one state for each clip, named after the clip, and adds no transitions. Nothing in the
// controller leads from one clip to the next, so code has to start each one.
engine::Animator* AddAnimator(engine::GameObject& go, const std::vector<engine::AnimationClip*>& clips) {
    engine::AnimatorController* controller = engine::AnimatorController::Create(go.GetName() + "Controller");
    controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float, 1.0f);
    // All states read their speed from the same "Speed" parameter, which starts at 1, so setting
    // that single float changes the pace of every clip on this animator.
    for (engine::AnimationClip* clip : clips) controller->AddState(clip->GetName(), clip)->SetSpeedParameter("Speed");
    auto* animator = go.AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

// Builds an emitter that borrows a shared particle system: "Sparks" is looked up as the template
// "SharedParticles.Sparks".
zorvik::SharedParticleEmitter* Emitter(engine::GameObject& parent, const char* name, const char* system,
                                       const engine::Vector3& at) {
    auto* emitter = Child(parent, name, at)->AddComponent<zorvik::SharedParticleEmitter>();
    // If the template is not registered, the emitter is still created and returned, but its
    // particle system field stays as the component left it.
    if (engine::GameObject* shared = engine::Templates::Get(std::string("SharedParticles.") + system))
        emitter->particleSystemTemplate = shared->GetComponent<engine::ParticleSystem>();
    // Both automatic triggers are off, so showing the menu sets off no burst and the screen
    // decides when particles appear.
    emitter->emitOnStart = false;
    emitter->emitOnEnable = false;
    return emitter;
}

// Gives null when no template has this name, so a missing effect does not stop the menu from being
// built.
zorvik::EffectDefinition* Effect(const char* name) {
    engine::GameObject* effect = engine::Templates::Get(name);
    return effect ? effect->GetComponent<zorvik::EffectDefinition>() : nullptr;
}

// A star fills from its bottom edge: the fill graphic is a child scaled and moved by the star.
zorvik::TallyStar* Star(engine::GameObject& parent, int index, const engine::Vector3& at, TallyScreen* screen,
                        const char* method) {
    // The index only makes names distinct: star 2 becomes "Medal2" with the clip "StarFilled2" and
    // the controller "Medal2Controller".
    engine::GameObject* go = Child(parent, "Medal" + std::to_string(index), at);
    engine::GameObject* fill = Child(*go, "StarFill");
    fill->AddComponent<engine::MeshFilter>();
    auto* renderer = fill->AddComponent<engine::MeshRenderer>();
    // Each star creates a material of its own, unlike the two bars further down, which are handed
    // the same one.
    renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("Star/Filled"));
    auto* star = go->AddComponent<zorvik::TallyStar>();
    star->starRenderer = renderer;
    // The same clip pointer goes to the controller and to the star, so the clip the star asks for
    // is one its animator has a state for.
    engine::AnimationClip* filled = engine::AnimationClip::Create("StarFilled" + std::to_string(index), 0.4f);
    star->animator = AddAnimator(*go, {filled});
    star->starFilledAnimation = filled;
    star->notFilledShader = "Star/Partial";
    star->notFilledAlpha = 0.6f;
    // The tap box sits on the star and not on the fill child, so it keeps its full size while the
    // fill is scaled. Stars stand 1.5 apart and boxes are 1.0 wide, which leaves a gap of 0.5
    // between neighbours.
    Tappable(*go, {1.0f, 1.0f, 0.2f}, screen, method);
    return star;
}

// A bar whose fill child is scaled along x; both bars share one material copy made by the screen.
engine::Transform* BarFill(engine::GameObject& bar, engine::Ref<engine::Renderer>& renderer, engine::Material* material) {
    // Hands back two things: the fill's transform as the result, for scaling, and its renderer
    // through the reference argument, which the callers point at a field of the screen.
    engine::GameObject* fill = Child(bar, "Fill");
    fill->AddComponent<engine::MeshFilter>();
    auto* meshRenderer = fill->AddComponent<engine::MeshRenderer>();
    meshRenderer->SetSharedMaterial(material);
    renderer = meshRenderer;
    return fill->GetTransform();
}

// The order matters: the root goes off first, the screen component is added before the stars and
// buttons that take a pointer to it, and the layer is set last, when all the children exist.
void BuildTallyMenu(engine::GameObject& root) {
    // Kept off so that no part of the menu runs half built. Nothing in this builder switches the
    // root on again.
    root.SetActive(false);
    engine::AnimationClip* on = engine::AnimationClip::Create("TallyMenuOn", 0.3f);
    engine::AnimationClip* off = engine::AnimationClip::Create("TallyMenuOff", 0.3f);
    engine::AnimationClip* highScore = engine::AnimationClip::Create("TallyHighScore", 1.0f);
    engine::AnimationClip* doubledClip = engine::AnimationClip::Create("TallyRewardsDoubled", 0.8f);
    // All four clips share the root's animator: the menu uses the first two to come and go, and
    // the screen uses the other two for the high score and the doubled rewards.
    engine::Animator* animator = AddAnimator(root, {on, off, highScore, doubledClip});
    auto* menu = root.AddComponent<zorvik::UIMenu>();
    menu->animatorComponent = animator;
    menu->transitions.emplace_back(zorvik::UIMenuManager::TransitionType::Forward,
                                   std::vector<engine::Ref<engine::AnimationClip>>{on},
                                   std::vector<engine::Ref<engine::AnimationClip>>{off});

    // Must exist before the first star or button is made, because their listeners store this
    // pointer and its game object.
    auto* screen = root.AddComponent<TallyScreen>();
    screen->animator = animator;
    screen->highScoreAnimation = highScore;
    screen->rewardsDoubledAnimation = doubledClip;

    engine::GameObject* scores = Child(root, "ScoresPanel", {0.0f, 1.0f, 0.0f});
    screen->scoresPanel = scores;
    screen->highScoreHeading = Label(*scores, "HighScoreHeading", {0.0f, 1.6f, -0.01f});
    // The object is named for a target score, but the number it shows is the tally's high score
    // stat.
    Stat(*scores, "TargetScore", zorvik::StatID::TallyScreenHighscore, {0.0f, 1.1f, -0.01f});
    Stat(*scores, "EarnedScore", zorvik::StatID::TallyScreenEarnedScore, {0.0f, 0.3f, -0.01f});
    Stat(*scores, "RunScore", zorvik::StatID::ModeRunScore, {0.0f, -1.3f, -0.01f});
    // Each star reports to its own handler, so the number in the method name has to agree with the
    // index and with the medal field.
    screen->medal1 = Star(*scores, 1, {-1.5f, -0.6f, -0.01f}, screen, "TargetScore1StarPressed");
    screen->medal2 = Star(*scores, 2, {0.0f, -0.6f, -0.01f}, screen, "TargetScore2StarPressed");
    screen->medal3 = Star(*scores, 3, {1.5f, -0.6f, -0.01f}, screen, "TargetScore3StarPressed");
    // Stays switched off after the build, so no gem shows until the screen makes use of the icon.
    engine::GameObject* gemIcon = Child(*scores, "GemMedalRewardIcon");
    gemIcon->SetActive(false);
    gemIcon->AddComponent<engine::MeshFilter>();
    gemIcon->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("GemIcon"));
    screen->gemMedalRewardIcon = gemIcon;

    engine::GameObject* rewards = Child(root, "RewardsPanel", {0.0f, 0.5f, 0.0f});
    screen->rewardsPanel = rewards;
    // Counters line up in columns: coins at x -2, gems at 0 and Zorvik at 2. The run totals sit
    // 0.4 above the earned ones, and the Zorvik column has no run total.
    Stat(*rewards, "EarnedCoins", zorvik::StatID::TallyScreenEarnedCoins, {-2.0f, 0.8f, -0.01f});
    Stat(*rewards, "EarnedGems", zorvik::StatID::TallyScreenEarnedGems, {0.0f, 0.8f, -0.01f});
    Stat(*rewards, "EarnedZorvik", zorvik::StatID::TallyScreenEarnedZorvik, {2.0f, 0.8f, -0.01f});
    Stat(*rewards, "RunCoins", zorvik::StatID::ModeRunCoins, {-2.0f, 1.2f, -0.01f});
    Stat(*rewards, "RunGems", zorvik::StatID::ModeRunGems, {0.0f, 1.2f, -0.01f});
    engine::GameObject* doubled = Child(*rewards, "RewardsDoubled", {0.0f, 1.5f, -0.02f});
    Label(*doubled, "Banner", {})->SetText("x2");
    screen->rewardsDoubledObject = doubled;
    // The pile shares the coin column's x and lies 0.6 below the earned counter. The screen holds
    // it twice, as an object and as a transform, and both must stay the same pile.
    engine::GameObject* pile = Child(*rewards, "CoinPile", {-2.0f, 0.2f, -0.01f});
    pile->AddComponent<engine::MeshRenderer>();
    screen->coinPile = pile;
    screen->coinsTransform = pile->GetTransform();

    // Created once and given to both bars, so a change made to this material itself shows on each
    // of them.
    engine::Material* barMaterial = engine::World::CreateAsset<engine::Material>("TallyBarFill");
    engine::GameObject* xpPanel = Child(root, "XPPanel", {0.0f, -0.8f, 0.0f});
    screen->xpPanelObject = xpPanel;
    screen->xpBarFill = BarFill(*xpPanel, screen->xpBarFillRenderer, barMaterial);
    screen->xpBarText = Label(*xpPanel, "XPBarText", {0.0f, 0.0f, -0.02f});
    screen->particles = Emitter(*xpPanel, "MeterParticles", "Sparks", {2.0f, 0.0f, -0.03f});
    screen->levelUpXPReachedParticles = Emitter(*xpPanel, "CaseEarnedParticles", "Sparks", {2.5f, 0.0f, -0.03f});

    // This panel has the same position as the XP panel, so the two meters cover each other when
    // both are shown.
    engine::GameObject* coinsMeter = Child(root, "ZorvikCoinsPanel", {0.0f, -0.8f, 0.0f});
    screen->zorvikCoinsObject = coinsMeter;
    screen->zorvikCoinsFill = BarFill(*coinsMeter, screen->zorvikCoinsBarRenderer, barMaterial);
    screen->zorvikCoinsText = Label(*coinsMeter, "ZorvikCoinsText", {0.0f, 0.0f, -0.02f});
    Stat(*coinsMeter, "CoinsMeterValue", zorvik::StatID::TallyCoinsZorvikMeter, {0.0f, 0.5f, -0.02f});
    screen->zorvikCoinsParticles = Emitter(*coinsMeter, "CoinsMeterParticles", "Sparks", {2.0f, 0.0f, -0.03f});

    // Switched off before its components are added, so the template coin itself neither shows nor
    // flies. The screen keeps it by its Coin component.
    engine::GameObject* coin = Child(root, "FlyingCoin");
    coin->SetActive(false);
    coin->AddComponent<engine::MeshFilter>();
    coin->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("Coin"));
    screen->coinTemplate = coin->AddComponent<zorvik::Coin>();
    screen->coinsPayoffEffect = Effect("NewWeaponEffect");

    screen->continueButton = Button(root, "ContinueButton", {0.0f, -2.4f, 0.0f}, screen, "ContinuePressed", "Continue");
    // The soak test taps its way through the tally.
    screen->continueButton->GetGameObject()->AddComponent<zorvik::DebugSoakTestButton>();
    // The pair stands at x -1.5 and 1.5 with boxes 2.6 wide, covering -2.8 to -0.2 and 0.2 to 2.8,
    // so a tap cannot hit both. The Continue box covers -1.3 to 1.3 at the same height and
    // overlaps each of them.
    screen->doublerButton = Button(root, "DoublerButton", {-1.5f, -2.4f, 0.0f}, screen, "RewardDoublerClicked", "x2");
    screen->noThanksButton = Button(root, "NoThanksButton", {1.5f, -2.4f, 0.0f}, screen, "DoublerNoThanksPressed", "No thanks");
    // Declining carries the soak test past the offer. The doubler button gets no such component.
    screen->noThanksButton->GetGameObject()->AddComponent<zorvik::DebugSoakTestButton>();

    engine::GameObject* scoreVoice = Child(root, "ScoreCounterSound");
    engine::GameObject* coinVoice = Child(root, "CoinCounterSound");
    screen->scoreCounterSoundObject = scoreVoice;
    screen->coinCounterSoundObject = coinVoice;
    SoundEffectDefinition* blip = Sound("UIBlip");
    // The sounds are set in two loops because the fields have two different reference types. The
    // lists hold pointers to the fields, so each assignment writes straight into the screen.
    for (engine::Ref<engine::Object>* plain :
         {&screen->scoresOnSound, &screen->missionBestSound, &screen->continueButtonOnSound,
          &screen->continueButtonPressedSound, &screen->doubleButtonOnSound, &screen->noThanksClickedSound,
          &screen->doublerSound, &screen->xpCounterOnSound, &screen->xpLevelUpSound})
        *plain = blip;
    for (engine::Ref<SoundEffectDefinition>* tick :
         {&screen->tallyScoreSound, &screen->medalSound, &screen->tallyCoinSound, &screen->tallyGemSound,
          &screen->earnCoinSound, &screen->earnGemSound, &screen->zorvikCoinsCollectedSound})
        *tick = blip;
    screen->xpChargeSound = Sound("MeterCharge");

    // Has to come last: it reaches only the children that exist at this moment, and a child added
    // later would need its layer set separately.
    zorvik::SceneObjectExtensions::SetLayerRecursively(&root, engine::Layers::NameToLayer(Constants::Layers::UI));
}

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration registration{"Content.TallyTemplates", [] {
    // The flag outlives a reset, so when this runs again it returns before registering the menu a
    // second time.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register(Constants::Menus::TallyMenu, BuildTallyMenu);
}, -100};

}  // namespace

}  // namespace content
