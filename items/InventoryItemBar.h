#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class Material;
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;

// The parts progress bar under an item: parts held toward the next level against the parts it
// needs, with a counter text. Three looks: parts still missing, enough parts but too few coins, and
// an upgrade that can be bought now. A gain of parts slides the fill while the counter ticks up one
// part at a time with a rising click; both run on real time, so a paused game still animates.
class InventoryItemBar : public engine::Behaviour {
public:
    static constexpr float initialAnimationDelay = 0.0f;
    static constexpr float unitBlendTime = 0.1f;

    void Hide();
    void SetMaterials(int current, int total, bool canAfford);
    void SetBar(int current, int total, bool canAfford, const std::string& textID);
    void AnimateBar(int total, int start, int end, bool canAfford, const std::string& textID);

    // The share of the bar a count fills, 0 to 1; a total of 0 or less reads as full.
    static float Fill(int current, int total);
    // What the fill shows now.
    float ShownFill() const { return shownFill; }

    void OnDisable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::RichText> upgradeBarText;
    engine::Ref<engine::Renderer> fillRenderer;
    engine::Ref<engine::Renderer> backgroundRenderer;
    engine::Ref<engine::Renderer> iconRenderer;
    engine::Ref<engine::Animator> iconAnimator;
    engine::Ref<engine::Animator> barAnimator;
    engine::Ref<engine::Material> noUpgradeFill;
    engine::Ref<engine::Material> noUpgradeBackground;
    engine::Ref<engine::Material> noUpgradeIcon;
    engine::Ref<engine::Material> availableUpgradeFill;
    engine::Ref<engine::Material> availableUpgradeBackground;
    engine::Ref<engine::Material> availableUpgradeIcon;
    engine::Ref<engine::Material> affordableUpgradeFill;
    engine::Ref<engine::Material> affordableUpgradeBackground;
    engine::Ref<engine::Material> affordableUpgradeIcon;
    engine::Ref<SoundEffectDefinition> counterSound;
    engine::Ref<SoundEffectDefinition> counterFullSound;

private:
    engine::Task FillTask(int total, int start, int end, bool canAfford);
    engine::Task CounterTask(int total, int start, int end, std::string textID);
    void ShowFill(float p);
    void SetCounter(const std::string& textID, int current, int total);
    // Gives the fill renderer its own copy of the material; the copy of the last look is dropped.
    void SetFillMaterial(engine::Material* material);

    float shownFill = 0.0f;
    engine::Ref<engine::Material> fillSource;
    engine::Ref<engine::Material> fillInstance;
    engine::TaskHandle fillTask;
    engine::TaskHandle counterTask;
};

}  // namespace zorvik
