/*
 * Moves the level map's camera along a spline and plays what has changed on the map. The camera is
 * shown at currentT plus blendingTOffset, so code can jump currentT to its goal and let the offset
 * run down to 0. Update reads the drag, applies speed and limits, shrinks the offset, then places
 * camera, sky and tag. ProgressionSequence runs beside it as a task, shuts out drags through
 * ShowingProgrssionSequence and waits on the offset that Update reduces. Awake prepares range and
 * nodes; opening the map menu sets instance and starts the sequence.
 */
#include "screens/LevelMapController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/time/TimeController.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/core/Statics.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelType.h"
#include "levels/SplineExtentions.h"
#include "missions/HeroRatingManager.h"
#include "missions/MissionObjectivesManager.h"
#include "screens/MapLevelSelector.h"
#include "screens/MapObjectives.h"
#include "screens/YouAreHereTag.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

engine::Ref<LevelMapController> LevelMapController::instance;
bool LevelMapController::ShowingProgrssionSequence = false;
bool LevelMapController::HasEarnedMissionProgress = false;

namespace {
const engine::ClassRegistration<LevelMapController> registration{"LevelMapController"};
const engine::Statics::Registration reset{"LevelMapController", [] {
    LevelMapController::instance.Reset();
    LevelMapController::ShowingProgrssionSequence = false;
    LevelMapController::HasEarnedMissionProgress = false;
}};

// 0 counts as positive.
float Sign(const float value) { return value >= 0.0f ? 1.0f : -1.0f; }

bool MenusTransitioning() {
    const UIMenuManager* manager = UIMenuManager::GetInstance();
    return manager && manager->Transitioning();
}

// A map camera point seen on the UI layer: through the map camera to the viewport, back out
// through the UI camera.
engine::Vector3 MapToUI(const engine::Vector3& position) {
    engine::Camera* map = LevelMapController::GetMapCamera();
    engine::Camera* ui = UIMenuManager::UICamera();
    if (!map || !ui) return position;
    return ui->ViewportToWorldPoint(map->WorldToViewportPoint(position));
}

// Waits out what is left of a game-time timer, which is spent after.
engine::Task WaitTimer(float& timer) {
    // The timer is taken by reference and set to 0, so a later wait on the same timer passes
    // straight through. ProgressionSequence relies on this to spend its opening delay only once.
    if (timer > 0.0f) co_await engine::WaitSeconds{timer};
    timer = 0.0f;
}

// The parameter lives in this coroutine's frame, which keeps the reference held by WaitTimer valid
// across the wait.
engine::Task WaitGameSeconds(float seconds) { co_await WaitTimer(seconds); }
}  // namespace

// Null until the map menu has been opened once, because OnEnableMap sets instance, not Awake.
engine::Camera* LevelMapController::GetMapCamera() { return instance ? instance->mapCamera.Get() : nullptr; }

bool LevelMapController::IsMapInteractable() {
    return !ShowingProgrssionSequence && !(instance && instance->ZoomingToLevel());
}

void LevelMapController::ZoomInToLevel(engine::Transform* node) {
    // PlaceCamera measures the one-second zoom from this time, and ZoomingToLevel is part of the
    // test that stops drags meanwhile.
    zoomStart = TimeController::largestTimeSinceStartUp;
    zoomTarget = node;
}

MapLevelSelector* LevelMapController::GetMapLevelSelector(const LevelDefinition* level) const {
    if (!level) return nullptr;
    for (const auto& selector : mapLevelSelectors)
        if (selector && selector->levelDefinition.Get() == level) return selector.Get();
    return nullptr;
}

float LevelMapController::ClosestParameter(const engine::Vector3& position, const float from, const float to) const {
    // Without a spline the lower end of the range stands in for the answer.
    if (!cameraSpline) return from;
    return SplineExtentions::GetClosestPointParamOptimised(*cameraSpline, position, iterations, from, to, step);
}

// Only ever moves the limit forward; the result tells whether it moved. Going back needs ResetMap
// or ResetUnlockedDistance.
bool LevelMapController::ExtendUnlockedDistance(const engine::Vector3& position) {
    const float p = ClosestParameter(position, startT, endT);
    if (p <= furthestUnlockedT) return false;
    furthestUnlockedT = p;
    return true;
}

// A jump without a glide: the offset is dropped, so the next Update shows the new place at once.
// The place is held to the unlocked stretch, so extend that first.
void LevelMapController::SetPosition(const engine::Vector3& position) {
    scrollingMap = false;
    blendingTOffset = 0.0f;
    currentT = std::min(ClosestParameter(position, startT, furthestUnlockedT), furthestUnlockedT);
}

void LevelMapController::BlendToTarget(const engine::Vector3& position) {
    scrollingMap = false;
    BlendToPosition(std::min(ClosestParameter(position, startT, furthestUnlockedT), furthestUnlockedT));
}

// Goes to the landing point nearest the target, not to the target itself. The jump of currentT is
// taken up by the offset: from 0.30 to a landing at 0.40 the offset becomes -0.10, the camera is
// still shown at 0.30, and DecayOffset then brings it to 0.40.
void LevelMapController::BlendToPosition(const float target) {
    if (landingPoints.empty()) return;
    const float landing = landingPoints[static_cast<size_t>(GetNearestLandingPoint(target))];
    blendingTOffset += currentT - landing;
    currentT = landing;
}

void LevelMapController::BlendToPosition(const float target, const float tVelocity) {
    if (landingPoints.empty()) return;
    const float landing = landingPoints[static_cast<size_t>(GetNearestLandingPoint(target, tVelocity))];
    blendingTOffset += currentT - landing;
    currentT = landing;
    // The drag's speed is handed to the blend, so the glide starts as fast as the map was moving.
    blendingTVelocity += tVelocity;
}

void LevelMapController::AddLandingPoint(const MapLevelSelector* selector) {
    if (!selector) return;
    landingPoints.push_back(ClosestParameter(selector->GetTransform()->GetPosition(), startT, endT));
}

// Gives 0 for an empty list, so callers have to test for that before indexing. Of two equally near
// points the earlier one wins.
int LevelMapController::GetNearestLandingPoint(const float point) const {
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(landingPoints.size()); ++i)
        if (std::abs(landingPoints[static_cast<size_t>(i)] - point) <
            std::abs(landingPoints[static_cast<size_t>(nearest)] - point))
            nearest = i;
    return nearest;
}

int LevelMapController::GetNearestLandingPoint(const float point, const float direction) const {
    int chosen = GetNearestLandingPoint(point);
    bool onSide = false;
    for (int i = 0; i < static_cast<int>(landingPoints.size()); ++i) {
        const float landing = landingPoints[static_cast<size_t>(i)];
        if (Sign(landing - currentT) != Sign(direction)) continue;
        // The first point on the right side replaces the starting choice however far away it is,
        // since that choice may lie on the wrong side.
        if (!onSide || std::abs(landing - point) < std::abs(landingPoints[static_cast<size_t>(chosen)] - point)) {
            chosen = i;
            onSide = true;
        }
    }
    return chosen;
}

void LevelMapController::ProjectLanding() {
    // Looks a little ahead of the release: a velocity of 0.5 with friction 0.1 aims 0.5 * 0.9 *
    // 0.2 = 0.09 further on.
    const float target = currentT + velocity * (1.0f - friction) * 0.2f;
    if (std::abs(velocity) > 0.01f)
        BlendToPosition(target, velocity);
    else
        BlendToPosition(target);
    // The speed now lives in the blend; left here as well, it would move currentT off its landing
    // point.
    velocity = 0.0f;
}

void LevelMapController::ProgressMap() { StartProgression(); }

// While the map menu is on, OnEnableMap listens to this event, so loading a save also restarts the
// progression, which extends the unlocked stretch again.
void LevelMapController::ResetMap() {
    furthestUnlockedT = startT;
    onResetMap.Raise();
}

void LevelMapController::ResetUnlockedDistance() { furthestUnlockedT = startT; }

void LevelMapController::SampleGradients(const float t) {
    if (skyMaterial) {
        skyMaterial->SetColor("_Gradient1", skyColour1.Evaluate(t));
        skyMaterial->SetColor("_Gradient2", skyColour2.Evaluate(t));
        skyMaterial->SetFloat("_StarsFade", starsFade.Evaluate(t).a);
        skyMaterial->SetFloat("_StarsScroll", starsScroll.Evaluate(t));
    }
    if (!moonRenderers.empty()) {
        moonBlock.SetColor("_Color", moonColor.Evaluate(t));
        for (const auto& moon : moonRenderers)
            if (moon) moon->SetPropertyBlock(moonBlock);
    }
    // Scales from the position stored in Awake, not the current one, so the factor does not build
    // up from frame to frame.
    if (skyRenderer)
        skyRenderer->GetTransform()->SetLocalPosition(
            {skyDefaultLocalPosition.x, skyDefaultLocalPosition.y, skyDefaultLocalPosition.z * starsDistance.Evaluate(t)});
}

// ---- life cycle

void LevelMapController::Awake() {
    if (skyRenderer && defaultSkyMaterial) {
        // A private copy of the material takes the colours written each frame and leaves the
        // shared asset untouched. OnDestroy destroys it.
        skyMaterial = engine::World::CreateAsset<engine::Material>(*defaultSkyMaterial);
        skyRenderer->SetSharedMaterial(skyMaterial.Get());
        skyDefaultLocalPosition = skyRenderer->GetTransform()->GetLocalPosition();
    }
    // These first searches cover the whole spline, 0 to 1; later ones use the range found here.
    // The unlocked stretch starts empty, at startT.
    startT = currentT = furthestUnlockedT = startNode ? ClosestParameter(startNode->GetPosition(), 0.0f, 1.0f) : 0.0f;
    blendingTOffset = 0.0f;
    endT = endNode ? ClosestParameter(endNode->GetPosition(), 0.0f, 1.0f) : 1.0f;

    LoadSaveManager::onPostLoad.Add(this, &LevelMapController::ResetMap);
    if (mapMenu) {
        menuOnToken = mapMenu->onActivated.Add(this, [this](UIMenuManager::TransitionType) { OnTransitionOn(); });
        menuOffToken = mapMenu->onDeactivated.Add(this, [this](UIMenuManager::TransitionType) { OnTransitionOff(); });
    }
    for (MapLevelSelector* selector : GetGameObject()->GetComponentsInChildren<MapLevelSelector>())
        mapLevelSelectors.emplace_back(selector);
    if (!youAreHerePin && youAreHereTemplate)
        if (engine::GameObject* tag = engine::Instantiate(youAreHereTemplate->GetGameObject(), GetTransform()))
            youAreHerePin = tag->GetComponent<YouAreHereTag>();
    initialised = true;
    // Raised last, when range, nodes and tag are ready for listeners.
    furthestUnlockedT = startT;
    onResetMap.Raise();
}

void LevelMapController::OnEnable() { MissionObjectivesManager::onGoalComplete.Add(this, &LevelMapController::OnObjectiveComplete); }

void LevelMapController::OnDisable() {
    MissionObjectivesManager::onGoalComplete.Remove(this, &LevelMapController::OnObjectiveComplete);
}

void LevelMapController::OnDestroy() {
    LoadSaveManager::onPostLoad.Remove(this, &LevelMapController::ResetMap);
    if (skyMaterial) engine::Object::Destroy(skyMaterial.Get());
    if (instance.Get() == this) instance.Reset();
}

void LevelMapController::OnTransitionOn() {
    // Subscribed only while the menu is on, so a reset with the map closed does not make this
    // object the instance or start a sequence.
    onResetMap.Add(this, &LevelMapController::OnEnableMap);
    OnEnableMap();
}

void LevelMapController::OnTransitionOff() { onResetMap.Remove(this, &LevelMapController::OnEnableMap); }

void LevelMapController::OnEnableMap() {
    instance = this;
    zoomTarget.Reset();
    if (!mapCameraPositionSet) {
        // A level the story has not reached (one played in a survival run) would open the map in
        // locked ground where no node can be tapped: the story's furthest level stands in for it.
        const LevelDefinition* selected = LevelController::CurrentLevel();
        currentLevelSelector = selected && selected->IsUnlocked() ? GetMapLevelSelector(selected) : nullptr;
        if (!currentLevelSelector) currentLevelSelector = GetMapLevelSelector(LevelController::GetHighestUnlockedLevel());
        if (currentLevelSelector) {
            const MapLevelSelector* furthest = currentLevelSelector->furthestLevelInCurrentWorld
                                                   ? currentLevelSelector->furthestLevelInCurrentWorld.Get()
                                                   : currentLevelSelector.Get();
            // The stretch is extended first because SetPosition limits the camera to it; the other
            // way round the map would open at the old limit.
            ExtendUnlockedDistance(furthest->GetTransform()->GetPosition());
            SetPosition(currentLevelSelector->GetTransform()->GetPosition());
        }
        mapCameraPositionSet = true;
    }
    if (youAreHerePin) youAreHerePin->Hide();
    StartProgression();
}

void LevelMapController::OnObjectiveComplete(Objective* /*objective*/) {
    // A restart would stop the running sequence halfway, so a goal completed during it starts
    // nothing.
    if (!ShowingProgrssionSequence) StartProgression();
}

void LevelMapController::StartProgression() {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // At most one sequence may run, since two would both move the camera and the shared flags.
    StopTask(progression);
    progression = StartTask(ProgressionSequence());
}

// ---- per frame

bool LevelMapController::MenuShowing() const {
    if (!mapMenu) return true;
    const UIMenuManager* menus = UIMenuManager::GetInstance();
    return menus && menus->GetCurrentMenu() && menus->IsCurrentMenu(mapMenu.Get());
}

bool LevelMapController::MapOnTop() const {
    return IsMapInteractable() && !UIPopupMananger::IsShowingPopup() && MenuShowing();
}

void LevelMapController::Update() {
    // The soak is offered the nodes only while they answer: a tap on a node under a popup closes it.
    if (const bool answer = MapOnTop(); answer != nodesAnswer) {
        nodesAnswer = answer;
        for (const auto& selector : mapLevelSelectors)
            if (selector) selector->Refresh();
    }
    ReadDrag();
    currentT = std::clamp(currentT + velocity * TimeController::deltaRealtime, startT, endT);
    // A drag may pull past the unlocked stretch, up to endT, but on release the map glides back.
    // With currentT 0.62 and the limit 0.55, currentT becomes 0.55 and the offset grows by 0.07,
    // so the picture does not jump.
    if (!scrollingMap && currentT > furthestUnlockedT) {
        blendingTVelocity = velocity;
        velocity = 0.0f;
        blendingTOffset += currentT - furthestUnlockedT;
        currentT = furthestUnlockedT;
    }
    // The blend uses game time while speed and friction use real time, so with game time stopped
    // the map can still be dragged but an offset stays where it is.
    DecayOffset(engine::Time::DeltaTime());
    const float shownT = currentT + blendingTOffset;
    if (cameraPositionNode && cameraSpline) {
        cameraPositionNode->SetPosition(cameraSpline->GetPosition(shownT));
        cameraPositionNode->SetRotation(cameraSpline->GetOrientation(shownT));
    }
    // Friction is the share lost per sixtieth of a second, so the glide is the same at any frame rate.
    const float before = velocity;
    // With friction 0.1 a frame of 1/60 s keeps 0.9 of the speed and one of 1/30 s keeps 0.9 * 0.9
    // = 0.81.
    velocity = before * std::pow(std::max(0.0f, 1.0f - friction), TimeController::deltaRealtime * 60.0f);
    if (Sign(velocity) != Sign(before)) velocity = 0.0f;
    SampleGradients(shownT);
    PlaceCamera();
    // Comes after PlaceCamera because it measures the distance to the camera and turns the tag
    // towards its new view.
    UpdateYouAreHere();
}

void LevelMapController::ReadDrag() {
    InputManager* input = InputManager::GetInstance();
    if (!input) return;
    std::vector<InputData*>& samples = input->inputDataList;
    // Runs backwards so that erasing a sample does not shift those still to be checked. It comes
    // before the early return, so these samples leave the shared list even while the map ignores
    // touches.
    for (size_t i = samples.size(); i-- > 0;)
        if (samples[i] && samples[i]->type == InputData::InputDataType::SoakModeTouch)
            samples.erase(samples.begin() + static_cast<std::ptrdiff_t>(i));
    if (ShowingProgrssionSequence || MenusTransitioning() || ZoomingToLevel() || samples.empty() || !samples.front() ||
        samples.front()->processed)
        return;
    InputData& sample = *samples.front();
    // Claims the sample, so the map does not handle it a second time in a later frame.
    sample.processed = true;
    float moved = currentT;
    switch (sample.phase) {
        case engine::TouchPhase::Began:
            scrollingMap = true;
            // A touch stops a glide where it is seen: the offset is folded into currentT, which
            // leaves the shown position unchanged.
            currentT += blendingTOffset;
            blendingTOffset = 0.0f;
            blendingTVelocity = 0.0f;
            moved = currentT;
            break;
        case engine::TouchPhase::Moved:
            if (engine::Screen::Height() > 0)
                moved += scrollSpeed * sample.deltaPosition.y / static_cast<float>(engine::Screen::Height());
            break;
        case engine::TouchPhase::Ended:
            // The last stretch of the drag, then the glide from the speed it had.
            if (engine::Screen::Height() > 0)
                currentT += scrollSpeed * sample.deltaPosition.y / static_cast<float>(engine::Screen::Height());
            scrollingMap = false;
            ProjectLanding();
            return;
        default: break;
    }
    // A frame of no real time carries no speed: its inverse would be unbounded.
    if (scrollingMap && TimeController::deltaRealtime > 0.0f)
        velocity = -(moved - currentT) * TimeController::inverseDeltaRealtime;
}

// Pulls the offset to 0 like a critically damped spring, without overshoot. With no game time
// passed nothing changes; a blendTime of 0 or less drops the offset at once.
void LevelMapController::DecayOffset(const float deltaTime) {
    if (deltaTime <= 0.0f || blendTime <= 0.0f) {
        if (blendTime <= 0.0f && deltaTime > 0.0f) {
            blendingTOffset = 0.0f;
            blendingTVelocity = 0.0f;
        }
        return;
    }
    const float w = 2.0f / blendTime;
    const float x = w * deltaTime;
    // Approximates exp(-x) with a polynomial. For blendTime 0.5 and a frame of 0.1 s, w is 4, x is
    // 0.4 and k about 0.67; an offset of 0.1 at rest then becomes (0.1 + 0.04) * 0.67, about
    // 0.094.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float c = blendingTOffset;
    const float s = (blendingTVelocity + w * c) * deltaTime;
    const float rate = (blendingTVelocity - w * s) * k;
    const float offset = (c + s) * k;
    // Crossing 0 ends the blend exactly there. ProgressionSequence waits for an offset within
    // 0.001 and depends on it settling.
    if ((c > 0.0f && offset < 0.0f) || (c < 0.0f && offset > 0.0f)) {
        blendingTOffset = 0.0f;
        blendingTVelocity = 0.0f;
        return;
    }
    blendingTOffset = offset;
    blendingTVelocity = rate;
}

void LevelMapController::PlaceCamera() {
    if (!mapCamera) return;
    engine::Transform* camera = mapCamera->GetTransform();
    const engine::Vector3 forward = camera->Forward();
    const engine::Vector3 right = camera->Right();
    const engine::Vector3 parent = camera->GetParent() ? camera->GetParent()->GetPosition() : camera->GetPosition();
    const float shift = mapObjectives ? mapObjectives->mapCameraMoveScalar : 0.0f;
    // The resting place is 6 units back from the parent along the view, moved sideways by the
    // shift for the objectives.
    const engine::Vector3 base = parent - forward * 6.0f + right * (objectivesShift * shift);
    if (!zoomTarget) {
        camera->SetPosition(base);
        return;
    }
    // Progress of the zoom, 0 to 1 over one real second; it stays at 1 until zoomTarget is cleared
    // when the map is next enabled.
    const float k = std::clamp(
        engine::Mathf::InverseLerp(zoomStart, zoomStart + 1.0f, TimeController::largestTimeSinceStartUp), 0.0f, 1.0f);
    const engine::Vector3 target = zoomTarget->GetPosition();
    const engine::Vector3 far = target - forward * 6.0f;
    const engine::Vector3 near = target - forward * 0.5f;
    const float half = std::numbers::pi_v<float> * 0.5f;
    // Two eased moves overlap: the slide in front of the node starts fast, the approach starts
    // slowly. At k 0.5 the slide is about 0.71 done and the approach 0.29; at k 1 the camera
    // stands 0.5 units from the node.
    const engine::Vector3 slid = base + (far - base) * std::sin(k * half);
    camera->SetPosition(slid + (near - slid) * (1.0f - std::cos(k * half)));
}

// The tag points to the next level to play, so it is left out at the final cut scene and once a
// final boss is beaten.
bool LevelMapController::HidesTagFor(const LevelDefinition* level) const {
    return level && (level->levelType == LevelType::FinalCutScene || (level->isFinalBoss && level->IsComplete()));
}

void LevelMapController::UpdateYouAreHere() {
    if (!youAreHerePin || !youAreHerePinActive || !mapCamera) return;
    engine::Transform* tag = youAreHerePin->GetTransform();
    engine::Transform* camera = mapCamera->GetTransform();
    const float distance = (tag->GetPosition() - camera->GetPosition()).Magnitude();
    if (showingYouAreHere) {
        // Hiding beyond 20 units but showing only under 18 keeps the tag from flickering when the
        // camera rests near one limit: at 19 it stays as it was.
        if (distance > 20.0f) {
            youAreHerePin->Hide();
            showingYouAreHere = false;
        }
    } else if (distance < 18.0f) {
        const LevelDefinition* highest = LevelController::GetHighestUnlockedLevel();
        if (HidesTagFor(highest)) {
            // Turns this check off until the next progression sequence decides again.
            youAreHerePinActive = false;
        } else {
            youAreHerePin->Show(GetMapLevelSelector(highest));
            showingYouAreHere = youAreHerePinActive = true;
        }
    }
    tag->LookAt(tag->GetPosition() + camera->Forward(), camera->Up());
}

// ---- the progression sequence

engine::Task LevelMapController::ProgressionSequence() {
    MapLevelSelector* nextLevelSelector = nullptr;
    float delay = 0.0f;
    float onScreenDelay = 0.5f;
    bool heroRatingTallied = false;
    if (youAreHerePin) youAreHerePin->Hide();
    youAreHerePinActive = false;
    // Set before the first wait, so drags are already ignored while the menu is still moving in.
    ShowingProgrssionSequence = true;
    while (MenusTransitioning()) co_await engine::NextFrame{};
    if (MapLevelSelector* selected = GetMapLevelSelector(LevelController::CurrentLevel())) currentLevelSelector = selected;

    for (size_t i = 0; i < mapLevelSelectors.size(); ++i) {
        MapLevelSelector* selector = mapLevelSelectors[i].Get();
        if (!selector) continue;
        selector->Refresh();
        const MapLevelSelector* furthest =
            selector->furthestLevelInCurrentWorld ? selector->furthestLevelInCurrentWorld.Get() : selector;
        // Rebuilds the unlocked stretch after a reset, node by node, up to the furthest level of
        // each unlocked node's world.
        if (selector->IsUnlocked()) ExtendUnlockedDistance(furthest->GetTransform()->GetPosition());
        if (selector == currentLevelSelector.Get()) {
            if (LevelController::SelectedLevelCompleted()) {
                // Spends the opening half second before the effect, so the same wait below then
                // passes at once. If the level was not completed, the wait below is the one that
                // counts.
                co_await WaitTimer(onScreenDelay);
                if (selector->levelCompletedEffect)
                    engine::Instantiate(selector->levelCompletedEffect.Get(), selector->GetTransform()->GetPosition(),
                                        selector->GetTransform()->GetRotation(), nullptr);
                delay = 0.5f;
            }
            co_await WaitTimer(onScreenDelay);
            if (HasEarnedMissionProgress) {
                // Cleared before the waits that follow, so a sequence restarted during the tally
                // does not award the same progress twice.
                HasEarnedMissionProgress = false;
                if (xpToken)
                    xpToken->SpawnCoins(CoinTweenTarget::HeroRatingTweenTarget(),
                                        MapToUI(selector->GetTransform()->GetPosition()), 5, 0.05f, true,
                                        UIMenuManager::UICamera(), false);
                co_await WaitGameSeconds(0.3f);
                co_await HeroRatingManager::StartTally();
                heroRatingTallied = true;
            }
            if (mapObjectives) co_await mapObjectives->GoalCompleteSequence();
        }
        // Half a second after a completed level's effect and goals, before a new level opens;
        // spent once, it does not slow the remaining nodes.
        co_await WaitTimer(delay);
        if (!selector->IsUnlocked() && selector->IsUnlockCriteriaMet()) {
            ExtendUnlockedDistance(furthest->GetTransform()->GetPosition());
            while (std::abs(blendingTOffset) > 0.001f) co_await engine::NextFrame{};
            co_await WaitGameSeconds(0.5f);
            // Several levels may unlock in one run; the camera finally goes to the first of them.
            if (!nextLevelSelector) nextLevelSelector = selector;
            co_await selector->LevelUnlockSequence(false);
        }
    }
    for (const auto& selector : mapLevelSelectors)
        if (selector) selector->Refresh();
    if (nextLevelSelector) {
        BlendToTarget(nextLevelSelector->GetTransform()->GetPosition());
        while (std::abs(blendingTOffset) > 0.001f) co_await engine::NextFrame{};
    }
    // Cleared only at the end, so a run stopped before this point plays the completion effect
    // again when restarted.
    LevelController::SelectedLevelCompleted(false);
    ShowingProgrssionSequence = false;
    if (HidesTagFor(LevelController::GetHighestUnlockedLevel())) {
        youAreHerePinActive = false;
    } else {
        if (youAreHerePin) youAreHerePin->Hide();
        showingYouAreHere = false;
        // Only allows the tag; UpdateYouAreHere shows it once the camera is near enough.
        youAreHerePinActive = true;
    }
    // Tallies progress that no level award has covered. The flag is already down, so this tally
    // does not hold up dragging the map.
    if (!heroRatingTallied && HeroRatingManager::PendingProgress >= 1 && HeroRatingManager::ProgressPercent() < 1.0f)
        co_await HeroRatingManager::StartTally();
}

}  // namespace zorvik
