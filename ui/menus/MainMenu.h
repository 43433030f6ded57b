#pragma once

#include "core/util/MinMaxValue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/menus/UIMenuManager.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace zorvik {

class AudioTheme;
class LightningBolt;
class SoundEffectDefinition;
class UIMenu;

// The title screen beside its menu: the music fades when it shows, the logo's landing sound and the
// title's music theme, lightning strikes with their sound at random intervals once the logo has
// landed, and the start prompt blinking half a second on, half off in real time.
class MainMenu : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Called by the logo animation when the logo lands.
    void LogoImpact();
    void OnTransitionOn(UIMenuManager::TransitionType type);
    void OnTransitionOff(UIMenuManager::TransitionType type);

    // Scene data.
    engine::Ref<engine::AudioClip> logoImpactSound;
    engine::Ref<AudioTheme> audioTheme;
    engine::Ref<SoundEffectDefinition> transitionOffEffect;
    engine::Ref<SoundEffectDefinition> lightningStrikeSoundEffect;
    engine::Ref<LightningBolt> lightningEffect;
    engine::Ref<engine::GameObject> screenFlashEffect;
    MinMaxValue lightningInterval;
    MinMaxValue lightningArc;
    engine::Ref<engine::GameObject> startGameIndicator;

    float blinkTime = 0.0f;
    float nextLightningTimer = 100.0f;

private:
    void Strike();
    engine::Ref<UIMenu> menu;
};

}  // namespace zorvik
