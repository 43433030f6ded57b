#pragma once

#include "audiofx/PlayWhen.h"
#include "audiofx/SoundEffectDefinition.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/menus/UIMenuManager.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

class SoundEffectInstance;
class UIElementInputData;
class UIMenu;

// The lighter twin of SoundEffect: a definition only, no volume shaping, no visibility or contact
// moments. Play count, repeats, the held voice and menu and input moments work as there.
class SimpleSoundEffect : public engine::Behaviour {
public:
    using TransitionType = UIMenuManager::TransitionType;

    float Play();
    float AttemptPlay(PlayWhen moment);
    // 0 unless active and enabled with a definition.
    float PlaySound(SoundEffectDefinition* definition);
    void PlaySoundEffect(SoundEffectDefinition* definition) { PlaySound(definition); }
    void PlayProxyClip(SoundEffectDefinition* definition) { PlaySound(definition); }
    void Stop();
    float GetMaxLength();

    void OnInputDown(UIElementInputData* input);
    void OnInputUp(UIElementInputData* input);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<SoundEffectDefinition> soundEffectDefinition;
    PlayWhen playWhen = PlayWhen::OnStart;
    bool canPlayMultipleTimes = true;
    int playcount = 0;
    float maxLengthCache = -1.0f;
    engine::Ref<UIMenu> menu;
    engine::Ref<engine::GameObject> sourceObject;
    bool started = false;
    bool reserved = true;
    engine::Ref<SoundEffectInstance> soundEffectInstance;

private:
    void OnMenuActivated(TransitionType type);
    void OnMenuTransitionOff(TransitionType type);

    engine::Ref<UIMenu> subscribedMenu;
};

}  // namespace zorvik
