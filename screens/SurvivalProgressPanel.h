#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class SurvivalLevelNode;

// The row of a survival run's level nodes joined by connectors: four level nodes and the boss node,
// placed and centred for the run's level count. It plays one clip on one node at a time and tells
// the caller how long to wait.
class SurvivalProgressPanel : public engine::Behaviour {
public:
    void HideLevels();
    // The row for `count` levels with the player at `currentLevel` (from 0); the longest time the
    // nodes need for their first state.
    float DisplayLevels(int count, int currentLevel);
    float FillConnector(int index);
    float LevelComplete(int index);
    float LevelSelect(int index);
    float LevelDeath(int index);
    void ShowTitle(bool complete);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::GameObject> levelNodeTemplate;
    engine::Ref<engine::GameObject> bossLevelNodeTemplate;
    engine::Ref<engine::Transform> centerTransform;
    engine::Ref<engine::GameObject> completeTitle;
    engine::Ref<engine::GameObject> failedTitle;
    float spacing = 2.5f;

    const std::vector<engine::Ref<SurvivalLevelNode>>& DisplayedLevels() const { return displayedLevels; }
    SurvivalLevelNode* Boss() const;

    static constexpr int kLevelNodes = 4;

private:
    // The displayed node at the index, or none with the warning.
    SurvivalLevelNode* Displayed(int index) const;
    void HideTitles();

    std::vector<engine::Ref<SurvivalLevelNode>> levels;
    engine::Ref<SurvivalLevelNode> boss;
    std::vector<engine::Ref<SurvivalLevelNode>> displayedLevels;
};

}  // namespace zorvik
