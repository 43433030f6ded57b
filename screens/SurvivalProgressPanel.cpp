/*
 * Builds a row of level nodes once at waking, then shows, places and animates as much of it as a
 * run needs. DisplayLevels must come before the four clip methods, because it fills
 * displayedLevels, the list their indices refer to. Those methods go through Displayed, start a
 * clip and return a wait in seconds, which is 0 when the node is missing. Enabling quiets the
 * music and disabling restores it and hides the row.
 */
#include "screens/SurvivalProgressPanel.h"

#include "audiofx/AudioMixerController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "levels/SurvivalLevelNode.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SurvivalProgressPanel> registration{"SurvivalProgressPanel"};

constexpr float kQuietMusic = -7.0f;
constexpr float kMusicBlend = 1.0f;

SurvivalLevelNode* MakeNode(const engine::GameObject* nodeTemplate, engine::Transform* parent) {
    if (!nodeTemplate) return nullptr;
    engine::InstantiateOptions underCentre;
    underCentre.parent = parent;
    engine::GameObject* made = engine::Instantiate(nodeTemplate, underCentre);
    return made ? made->GetComponent<SurvivalLevelNode>() : nullptr;
}

void Show(SurvivalLevelNode* node, const bool shown) {
    if (node) node->GetGameObject()->SetActive(shown);
}

}  // namespace

// Without a centerTransform the nodes hang from the panel's own transform, and DisplayLevels then
// leaves the row uncentred.
void SurvivalProgressPanel::Awake() {
    engine::Transform* centre = centerTransform.Get();
    if (!centre) centre = GetTransform();
    for (int i = 0; i < kLevelNodes; ++i) {
        SurvivalLevelNode* node = MakeNode(levelNodeTemplate.Get(), centre);
        // Stored even when no node could be made, because DisplayLevels indexes all kLevelNodes
        // entries.
        levels.emplace_back(node);
        if (!node) continue;
        node->GetTransform()->SetLocalScale(engine::Vector3::One());
        node->GetTransform()->SetLocalPosition({static_cast<float>(i) * spacing, 0.0f, 0.0f});
    }
    boss = MakeNode(bossLevelNodeTemplate.Get(), centre);
    HideLevels();
}

SurvivalLevelNode* SurvivalProgressPanel::Boss() const { return boss.Get(); }

void SurvivalProgressPanel::HideLevels() {
    for (const engine::Ref<SurvivalLevelNode>& node : levels) Show(node.Get(), false);
    Show(boss.Get(), false);
}

// The boss stands for the last level, so `count` levels need count - 1 ordinary nodes. With count
// 4 and spacing 2.5, three nodes sit at 0, 2.5 and 5, the boss at 7.5, and the centre moves to
// -3.75 times its own x scale.
float SurvivalProgressPanel::DisplayLevels(const int count, const int currentLevel) {
    displayedLevels.clear();
    for (int i = 0; i < kLevelNodes; ++i) {
        SurvivalLevelNode* node = levels[static_cast<size_t>(i)].Get();
        const bool shown = i < count - 1;
        Show(node, shown);
        if (shown && node) displayedLevels.emplace_back(node);
    }
    if (SurvivalLevelNode* last = boss.Get()) {
        Show(last, true);
        displayedLevels.emplace_back(last);
    }
    float longest = 0.0f;
    const int shown = static_cast<int>(displayedLevels.size());
    // Runs after the list is complete, since each node is told its place and the number shown.
    for (int j = 0; j < shown; ++j)
        if (SurvivalLevelNode* node = displayedLevels[static_cast<size_t>(j)].Get())
            longest = engine::Mathf::Max(longest, node->SetLevelIndex(j, currentLevel, shown));
    const float rowEnd = static_cast<float>(count - 1) * spacing;
    if (SurvivalLevelNode* last = boss.Get()) last->GetTransform()->SetLocalPosition({rowEnd, 0.0f, 0.0f});
    if (engine::Transform* centre = centerTransform.Get())
        centre->SetLocalPosition(engine::Vector3::Scale({rowEnd * -0.5f, 0.0f, 0.0f}, centre->GetLocalScale()));
    return longest;
}

// The index counts displayed nodes, not entries of `levels`, so the boss has the last index.
SurvivalLevelNode* SurvivalProgressPanel::Displayed(const int index) const {
    if (index < 0 || index >= static_cast<int>(displayedLevels.size())) {
        engine::Log::Warning("level index out of range", GetGameObject());
        return nullptr;
    }
    return displayedLevels[static_cast<size_t>(index)].Get();
}

// Returns a quarter of what Play reports, so a result of 2.0 makes the caller wait 0.5 and go on
// sooner.
float SurvivalProgressPanel::FillConnector(const int index) {
    SurvivalLevelNode* node = Displayed(index);
    return node ? node->Play(node->connectorFillClip.Get()) * 0.25f : 0.0f;
}

float SurvivalProgressPanel::LevelComplete(const int index) {
    SurvivalLevelNode* node = Displayed(index);
    return node ? node->Play(node->completeAnimation.Get()) * 0.5f : 0.0f;
}

float SurvivalProgressPanel::LevelSelect(const int index) {
    SurvivalLevelNode* node = Displayed(index);
    return node ? node->Play(node->selectedAnimation.Get()) * 0.5f : 0.0f;
}

// Unlike the other clips, the death clip is waited for at its full reported length.
float SurvivalProgressPanel::LevelDeath(const int index) {
    SurvivalLevelNode* node = Displayed(index);
    return node ? node->Play(node->failedAnimation.Get()) : 0.0f;
}

void SurvivalProgressPanel::ShowTitle(const bool complete) {
    engine::GameObject* title = complete ? completeTitle.Get() : failedTitle.Get();
    if (title) title->SetActive(true);
}

void SurvivalProgressPanel::HideTitles() {
    for (engine::GameObject* title : {completeTitle.Get(), failedTitle.Get()})
        if (title) title->SetActive(false);
}

void SurvivalProgressPanel::OnEnable() {
    HideTitles();
    AudioMixerController::SetMusicMixerVolumeStatic(kQuietMusic, kMusicBlend);
}

void SurvivalProgressPanel::OnDisable() {
    HideTitles();
    AudioMixerController::RestoreMusicMixerVolumeStatic(kMusicBlend);
    HideLevels();
}

}  // namespace zorvik
