#include "levels/SurvivalLevelNode.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SurvivalLevelNode> registration{"SurvivalLevelNode"};
}  // namespace

float SurvivalLevelNode::Play(const engine::AnimationClip* clip) {
    if (!clip) return 0.0f;
    if (engine::Animator* clips = animator.Get()) clips->Play(clip->GetName(), 0, 0.0f);
    return clip->GetLength();
}

float SurvivalLevelNode::SetLevelIndex(const int levelIndex, const int currentLevel, const int /*levelCount*/) {
    if (engine::GameObject* link = connector.Get()) link->SetActive(levelIndex != 0);
    if (engine::RichText* counter = levelCounter.Get())
        counter->SetText(LocalisationManager::GetLocalisedString("ID_SURVIVAL_LEVEL_COUNTER",
                                                                 {std::to_string(levelIndex + 1)}));
    if (levelIndex < currentLevel) return Play(filledAnimation.Get());
    if (levelIndex == currentLevel) return Play(selectedAnimation.Get());
    return Play(defaultAnimation.Get());
}

}  // namespace zorvik
