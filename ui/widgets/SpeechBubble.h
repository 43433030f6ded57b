#pragma once

#include <cstdint>
#include <string>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "levels/Companion.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class Camera;
class Material;
class Renderer;
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class UIElement;

// The companion's comic bubble in front of the UI camera: one localised text on a fitted
// background, with an optional tag, portrait, countdown timer and dismiss button. It keeps the
// text up for a minimum reading time (on real time, so also while the game is paused), can pause
// the game and swallow touches, and returns to its pool when dismissed.
class SpeechBubble : public engine::Behaviour {
public:
    SpeechBubble() = default;
    SpeechBubble(const SpeechBubble& other) = default;

    void Show(const std::string& textId, const engine::Vector3& viewportPosition, bool showTag,
              SpeechBubbleTagPosition tagPosition, SpeechBubbleTagPosition tagDirection, PopupAvatarType avatarType,
              float minReadTime, bool dismissable, bool autoDismiss, int32_t portraitAlignment);
    void Show(const std::string& textId, const engine::Vector3& viewportPosition, bool showTag,
              SpeechBubbleTagPosition tagPosition, SpeechBubbleTagPosition tagDirection, engine::Material* portrait,
              float minReadTime, bool dismissable, bool autoDismiss, int32_t portraitAlignment);
    void ForceDismiss(bool instant);
    void Dismiss();
    bool Dismissable() const { return dismissable; }
    void Dismissable(bool value) { dismissable = value; }
    bool Dismissed() const { return dismissed; }
    void Dismissed(bool value) { dismissed = value; }
    float MinReadTime() const { return minReadTime; }
    void OnEndOfLevelAutoPool();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    engine::Event<> onDismiss;

    // Template data.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> onAnimation;
    engine::Ref<engine::AnimationClip> offAnimation;
    engine::Ref<engine::Transform> scaleNode;
    engine::Ref<engine::Transform> bubble;
    engine::Ref<engine::RichText> speechText;
    engine::Ref<StretchyBubbleBackground> background;
    engine::Ref<engine::Renderer> portraitImage;
    engine::Ref<engine::AudioClip> onSound;
    engine::Ref<engine::AudioClip> offSound;
    engine::Ref<UIElement> dismissButton;
    engine::Ref<engine::Renderer> timer;
    bool pauseGame = false;
    bool blockInput = true;
    float depthFromCamera = 18.0f;

private:
    void ReleasePause();
    void UpdateTimer();

    engine::Ref<engine::Camera> uiCamera;
    bool autoDismiss = false;
    bool dismissable = false;
    float minReadTime = 1.0f;
    float startMinReadTime = 1.0f;
    bool dismissed = false;
    bool paused = false;
};

}  // namespace zorvik
