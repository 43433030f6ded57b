// The mission goals as the menus show them. On the level map menu: the objectives panel beside the
// map, slid in and out on its tab (its slide states also shift the map camera aside), three goal
// lines that set the hint when tapped, the reroll button with its price, the completed-goal counter
// and the set prize, with the experience and gem tokens and the counters they fly to. On the pause
// menu: the mission's title and subtitle and its current goals. The experience and gem token
// templates are registered here.
#include <string>

#include "audiofx/SoundEffectDefinition.h"
#include "content/MissionDisplayBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/runtime/Invoker.h"
#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "core/util/SceneObjectExtensions.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Statics.h"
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
#include "screens/MapObjectives.h"
#include "screens/ObjectiveUIElement.h"
#include "screens/PauseMissionHeading.h"
#include "screens/PauseObjectivesDisplay.h"
#include "screens/StatDisplay.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisedRichText.h"

namespace content {

namespace {

constexpr int kGoalLines = 3;
constexpr float kPanelOnX = 4.0f;
constexpr float kPanelOffX = 8.0f;
constexpr float kSlideSeconds = 0.3f;

zorvik::SoundEffectDefinition* Sound(const char* name) {
    return engine::Resources::Load<zorvik::SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

template <class T>
T* TemplateComponent(const char* name) {
    engine::GameObject* original = engine::Templates::Get(name);
    return original ? original->GetComponent<T>() : nullptr;
}

// A tap on `go` calls `method` of `target`, with an int argument when one is given. The soak plays
// the map through its nodes; the panel, which keeps clear of them, offers it nothing to tap.
void Tappable(engine::GameObject& go, const engine::Vector3& size, engine::Component* target, const char* type,
              const char* method, const int* argument = nullptr) {
    go.AddComponent<engine::BoxCollider>()->SetSize(size);
    go.AddComponent<zorvik::UIElement>();
    zorvik::Invoker::Listener listener;
    listener.listener = target->GetGameObject();
    listener.subListener = target;
    listener.subListenerTypeName = type;
    listener.methodName = listener.methodNameSimple = method;
    if (argument) {
        zorvik::Invoker::Parameter parameter;
        parameter.intParameter(*argument);
        listener.parameters({parameter});
    }
    go.AddComponent<zorvik::UIButton>()->onTappedEvent.listeners.push_back(listener);
}

engine::RichText* LocalisedLabel(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                                 const char* key) {
    engine::RichText* text = Label(parent, name, at);
    text->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
    return text;
}

engine::MeshRenderer* Quad(engine::GameObject& parent, const std::string& name, const engine::Vector3& at) {
    engine::GameObject* go = Child(parent, name, at);
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(Shared<engine::Material>("MissionDisplay/" + name, [&name] {
        return engine::World::CreateAsset<engine::Material>("MissionDisplay" + name);
    }));
    return renderer;
}

// A line's "Pop" when its goal is ticked, from a resting state.
engine::Animator* PopAnimator(engine::GameObject& go) {
    auto* controller = Shared<engine::AnimatorController>("MissionDisplay/GoalLine", [] {
        engine::AnimatorController* made = engine::AnimatorController::Create("GoalLineController");
        made->AddState("Idle", engine::AnimationClip::Create("GoalLineIdle", 0.1f, true));
        engine::AnimationClip* pop = engine::AnimationClip::Create("GoalLinePop", 0.3f);
        pop->SetCurve({"", "Transform", "localScale.x"}, [](float t) { return 1.0f + 0.2f * (1.0f - t / 0.3f); });
        pop->SetCurve({"", "Transform", "localScale.y"}, [](float t) { return 1.0f + 0.2f * (1.0f - t / 0.3f); });
        made->AddState("Pop", pop);
        return made;
    });
    auto* animator = go.AddComponent<engine::Animator>();
    animator->SetController(controller);
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    return animator;
}

// One goal line: its texts in the open and the completed look, the tick, the experience prize, the
// hint marker and the point its experience tokens fly from.
zorvik::ObjectiveUIElement* GoalLine(engine::GameObject& parent, int index, const engine::Vector3& at,
                                     zorvik::MapObjectives* panel) {
    engine::GameObject* go = Child(parent, "Goal" + std::to_string(index + 1), at);
    auto* line = go->AddComponent<zorvik::ObjectiveUIElement>();
    line->goalText = Label(*go, "GoalText", {-0.2f, 0.0f, -0.01f});
    line->goalTextComplete = Label(*go, "GoalTextComplete", {-0.2f, 0.0f, -0.01f});
    line->tick = Quad(*go, "Tick", {1.7f, 0.0f, -0.01f});
    line->prize = Label(*go, "Prize", {1.5f, 0.0f, -0.01f});
    line->xpSpawn = Child(*go, "XPSpawn", {1.5f, 0.0f, -0.02f})->GetTransform();
    line->animator = PopAnimator(*go);
    if (panel) {
        // A tap makes the line's goal the hint.
        line->hintOn = Quad(*go, "HintOn", {-1.9f, 0.0f, -0.01f})->GetGameObject();
        line->hintOff = Quad(*go, "HintOff", {-1.9f, 0.0f, -0.01f})->GetGameObject();
        Tappable(*go, {3.8f, 0.8f, 0.2f}, panel, "MapObjectives", "Hint", &index);
    } else {
        // The pause menu shows every completed goal ticked; its ticks play on the map.
        line->showUnshownAsComplete = true;
    }
    return line;
}

// The panel's states. The slides move it in from the right and shift the map camera right with
// it, so the map's nodes move out from under it; the others hold it in.
engine::AnimatorController* PanelController() {
    return Shared<engine::AnimatorController>("MissionDisplay/Panel", [] {
        engine::AnimatorController* made = engine::AnimatorController::Create("MapObjectivesController");
        const auto state = [made](const char* name, float length, float fromIn, float toIn) {
            engine::AnimationClip* clip = engine::AnimationClip::Create(std::string("MapObjectives") + name, length);
            const auto in = [fromIn, toIn, length](float t) { return fromIn + (toIn - fromIn) * (length > 0.0f ? t / length : 1.0f); };
            clip->SetCurve({"", "MapObjectives", "mapCameraMoveScalar"}, in);
            clip->SetCurve({"", "Transform", "localPosition.x"},
                           [in](float t) { return kPanelOffX + (kPanelOnX - kPanelOffX) * in(t); });
            made->AddState(name, clip);
            return clip;
        };
        state("SnapOff", 0.05f, 0.0f, 0.0f);
        state("SnapOn", 0.05f, 1.0f, 1.0f);
        state("SlideOn", kSlideSeconds, 0.0f, 1.0f);
        state("SlideOff", kSlideSeconds, 1.0f, 0.0f);
        state("Rerolled", 0.4f, 1.0f, 1.0f);
        engine::AnimationClip* complete = state("ObjectivesComplete", 0.8f, 1.0f, 1.0f);
        engine::AnimationEvent cheer;
        cheer.time = 0.2f;
        cheer.functionName = "PlayCompleteSound";
        complete->AddEvent(cheer);
        state("PrizeSlideOff", 0.5f, 1.0f, 1.0f);
        state("ObjectivesSlideOn", 0.4f, 1.0f, 1.0f);
        made->SetDefaultState(0, "SnapOff");
        return made;
    });
}

void BuildToken(engine::GameObject& root, const char* material) {
    root.AddComponent<engine::MeshFilter>();
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>(material));
    auto* token = root.AddComponent<zorvik::Coin>();
    token->pickupSound = Sound("UIBlip");
    token->tweenTime = 0.3f;
}

// A counter tokens fly to, on real time since menus move while the game is paused.
void AddTweenTarget(engine::GameObject& go, zorvik::CoinTweenTarget::TweenTarget kind, zorvik::StatDisplay* counter) {
    const bool wasActive = go.ActiveSelf();
    go.SetActive(false);
    auto* target = go.AddComponent<zorvik::CoinTweenTarget>();
    target->target = kind;
    target->realTime = true;
    target->counter = counter;
    go.SetActive(wasActive);
}

const engine::Statics::Registration registration{"Content.MissionDisplayTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("Tokens.Experience", [](engine::GameObject& root) { BuildToken(root, "ExperienceToken"); });
    engine::Templates::Register("Tokens.Gem", [](engine::GameObject& root) { BuildToken(root, "GemToken"); });
}, -100};

}  // namespace

void AddMapObjectivesPanel(engine::GameObject& menu) {
    engine::GameObject* go = Child(menu, "MapObjectives", {kPanelOffX, 0.0f, 0.0f});
    go->SetActive(false);
    auto* panel = go->AddComponent<zorvik::MapObjectives>();
    panel->animator = go->AddComponent<engine::Animator>();
    panel->animator->SetController(PanelController());
    panel->animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;

    panel->objectiveCounter = Label(*go, "ObjectiveCounter", {1.6f, 2.0f, -0.01f});
    for (int i = 0; i < kGoalLines; ++i)
        panel->goalUiElements.emplace_back(GoalLine(*go, i, {0.0f, 1.0f - static_cast<float>(i), 0.0f}, panel));

    engine::GameObject* reroll = Child(*go, "RerollButton", {0.0f, -2.2f, 0.0f});
    Tappable(*reroll, {2.6f, 0.8f, 0.2f}, panel, "MapObjectives", "RerollGoalsPressed");
    LocalisedLabel(*reroll, "RerollLabel", {-0.5f, 0.0f, -0.01f}, "ID_REROLL_ITEM_NAME");
    panel->rerollButtonText = Label(*reroll, "RerollPrice", {0.8f, 0.0f, -0.01f});
    panel->rerollButton = reroll;

    engine::GameObject* prize = Child(*go, "Prize", {0.0f, -3.1f, 0.0f});
    panel->prizeText = Label(*prize, "PrizeText", {0.0f, 0.0f, -0.01f});
    // The set prize's tokens fly to this gem balance.
    engine::GameObject* gems = Child(*go, "GemCounter", {1.6f, 2.6f, 0.0f});
    gems->SetActive(false);
    auto* gemCount = gems->AddComponent<zorvik::StatDisplay>();
    gemCount->displayStat = zorvik::StatID::CurrencyGems;
    gemCount->textMesh.emplace_back(Label(*gems, "Count", {0.0f, 0.0f, -0.01f}));
    AddTweenTarget(*gems, zorvik::CoinTweenTarget::TweenTarget::ArmouryGems, gemCount);
    gems->SetActive(true);

    // The tab sticks out of the panel's inner edge, so it can be tapped while the panel is out.
    engine::GameObject* tab = Child(*go, "Tab", {-2.6f, 0.0f, 0.0f});
    Quad(*tab, "TabIcon", {0.0f, 0.0f, -0.01f});
    Tappable(*tab, {0.8f, 1.6f, 0.2f}, panel, "MapObjectives", "ToggleSlideOnOff");

    panel->xpToken = TemplateComponent<zorvik::Coin>("Tokens.Experience");
    panel->gemToken = TemplateComponent<zorvik::Coin>("Tokens.Gem");
    panel->slideOnSound = Sound("UIBlip");
    panel->slideOffSound = Sound("UIBlip");
    panel->rerollSound = Sound("UIBlip");
    panel->goalsCompleteSound = Sound("CounterTick");
    panel->gemPrizeAwardSound = Sound("PackPurchased");
    panel->allGoalsCompleteSound = Sound("PackPurchased");

    // The experience tokens of the goals (and of the map's own progress) fly to the rank display.
    if (engine::Transform* rating = menu.GetTransform()->Find("HeroRatingDisplay"))
        AddTweenTarget(*rating->GetGameObject(), zorvik::CoinTweenTarget::TweenTarget::HeroRating, nullptr);
    // Drawn and tapped through the UI camera.
    zorvik::SceneObjectExtensions::SetLayerRecursively(go, engine::Layers::NameToLayer(zorvik::Constants::Layers::UI));
    go->SetActive(true);
}

void AddPauseMissionDisplay(engine::GameObject& menu) {
    engine::GameObject* heading = Child(menu, "MissionHeading", {0.0f, 3.8f, 0.0f});
    auto* title = heading->AddComponent<zorvik::PauseMissionHeading>();
    title->richText = Label(*heading, "Title", {0.0f, 0.0f, -0.01f});
    title->subtitleText = Label(*heading, "Subtitle", {0.0f, -0.5f, -0.01f});

    engine::GameObject* goals = Child(menu, "MissionGoals", {4.6f, 1.2f, 0.0f});
    auto* display = goals->AddComponent<zorvik::PauseObjectivesDisplay>();
    for (int i = 0; i < kGoalLines; ++i)
        display->objectiveUIElements.emplace_back(GoalLine(*goals, i, {0.0f, 1.0f - static_cast<float>(i), 0.0f}, nullptr));
}

}  // namespace content
