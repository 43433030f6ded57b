#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Camera;
class Material;
class Renderer;
class Spline;
class Transform;
}  // namespace engine

namespace zorvik {

class Coin;
class LevelDefinition;
class MapLevelSelector;
class MapObjectives;
class Objective;
class UIMenu;
class YouAreHereTag;

// The story level map: a camera that slides along one authored spline past a node per level. A
// finger drags it, a release glides on and settles on the nearest node, and the camera may rest
// only within the unlocked part of the path. A jump of the logical parameter becomes a visual offset
// that decays, so every move is a glide. After a mission a progression sequence plays the run's
// rewards and unlocks on the map before it takes touches again.
class LevelMapController : public engine::Behaviour {
public:
    static void EarnMissionProgress() { HasEarnedMissionProgress = true; }
    static engine::Camera* GetMapCamera();
    static bool IsMapInteractable();
    // The map shows on top with nothing over it, so a tap on a node reaches it.
    bool NodesAnswer() const { return nodesAnswer; }
    // Whether the map's menu is the main menu on top. The map stays in the menu scene under every
    // other menu, and under no menu at all while a scene change runs: its nodes answer only then.
    bool MenuShowing() const;
    bool ZoomingToLevel() const { return static_cast<bool>(zoomTarget); }
    void ZoomInToLevel(engine::Transform* node);
    MapLevelSelector* GetMapLevelSelector(const LevelDefinition* level) const;
    bool ExtendUnlockedDistance(const engine::Vector3& position);
    void SetPosition(const engine::Vector3& position);
    void BlendToTarget(const engine::Vector3& position);
    void BlendToPosition(float target);
    void BlendToPosition(float target, float tVelocity);
    void AddLandingPoint(const MapLevelSelector* selector);
    int GetNearestLandingPoint(float point) const;
    int GetNearestLandingPoint(float point, float direction) const;
    void ProjectLanding();
    void ProgressMap();
    void ResetMap();
    void ResetUnlockedDistance();
    void SampleGradients(float t);
    // The spline parameter nearest the point within the range.
    float ClosestParameter(const engine::Vector3& position, float from, float to) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::Transform> cameraPositionNode;
    engine::Ref<engine::Camera> mapCamera;
    engine::Ref<YouAreHereTag> youAreHereTemplate;
    engine::Ref<YouAreHereTag> youAreHerePin;
    engine::Ref<engine::Spline> cameraSpline;
    engine::Ref<engine::Transform> startNode;
    engine::Ref<engine::Transform> endNode;
    engine::Gradient moonColor;
    engine::Gradient skyColour1;
    engine::Gradient skyColour2;
    engine::Gradient starsFade;
    engine::AnimationCurve starsScroll;
    engine::AnimationCurve starsDistance;
    engine::Ref<engine::Material> defaultSkyMaterial;
    engine::Ref<engine::Material> skyMaterial;
    engine::Ref<engine::Renderer> skyRenderer;
    engine::Ref<UIMenu> mapMenu;
    std::vector<engine::Ref<engine::Renderer>> moonRenderers;
    int iterations = 2;
    float step = 0.001f;

    float startT = 0.0f;
    float endT = 1.0f;
    float currentT = 0.0f;
    float blendingTOffset = 0.0f;
    float velocity = 0.0f;
    float blendingTVelocity = 0.0f;
    float friction = 0.1f;
    float blendTime = 0.3f;
    bool scrollingMap = false;
    float furthestUnlockedT = 0.0f;
    float scrollSpeed = 0.01f;
    engine::Event<> onResetMap;
    engine::Ref<Coin> xpToken;
    engine::Ref<MapObjectives> mapObjectives;
    std::vector<engine::Ref<MapLevelSelector>> mapLevelSelectors;
    engine::Vector3 skyDefaultLocalPosition;
    engine::MaterialPropertyBlock moonBlock;
    engine::Ref<MapLevelSelector> currentLevelSelector;
    bool mapCameraPositionSet = false;
    float objectivesShift = 1.0f;
    bool showingYouAreHere = true;
    bool youAreHerePinActive = false;
    float zoomStart = 0.0f;
    engine::Ref<engine::Transform> zoomTarget;
    std::vector<float> landingPoints;
    bool nodesAnswer = false;

    static engine::Ref<LevelMapController> instance;
    static bool ShowingProgrssionSequence;
    static bool HasEarnedMissionProgress;

private:
    bool MapOnTop() const;
    void OnTransitionOn();
    void OnTransitionOff();
    void OnEnableMap();
    void OnObjectiveComplete(Objective* objective);
    void ReadDrag();
    void DecayOffset(float deltaTime);
    void PlaceCamera();
    void UpdateYouAreHere();
    bool HidesTagFor(const LevelDefinition* level) const;
    void StartProgression();
    engine::Task ProgressionSequence();

    bool initialised = false;
    engine::TaskHandle progression;
    uint64_t menuOnToken = 0;
    uint64_t menuOffToken = 0;
};

}  // namespace zorvik
