/*
 * Fills, places and times one speech bubble, from Show until it goes back to the pool. Show lays
 * out the content first and then resets the timing state, so a reused bubble starts afresh. Update
 * counts minReadTime down and, once it is spent, closes the bubble by itself or on an ended touch,
 * while Dismiss applies the same time check to outside calls. These paths meet in ForceDismiss,
 * which ignores a bubble already dismissed, releases the pause and raises onDismiss.
 */
#include "ui/widgets/SpeechBubble.h"

#include "audiofx/SoundEffectManager.h"
#include "core/runtime/InputManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/time/TimeController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SpeechBubble> registration{"SpeechBubble", [](auto& c) {
    c.Method("Dismiss", &SpeechBubble::Dismiss)
        .Method("ForceDismiss", &SpeechBubble::ForceDismiss)
        .Method("OnEndOfLevelAutoPool", &SpeechBubble::OnEndOfLevelAutoPool);
}};

// The timer is shown for a bubble that can be dismissed once read; it ends a quarter second late.
constexpr float kTimerExtraTime = 1.25f;
constexpr float kTimerEnd = -0.25f;
constexpr float kTimerStartOffset = 0.3f;
constexpr float kTimerSweep = 0.2f;
}  // namespace

void SpeechBubble::Awake() { uiCamera = UIMenuManager::UICamera(); }

void SpeechBubble::Show(const std::string& textId, const engine::Vector3& viewportPosition, bool showTag,
                        SpeechBubbleTagPosition tagPosition, SpeechBubbleTagPosition tagDirection,
                        PopupAvatarType avatarType, float readTime, bool canDismiss, bool dismissByItself,
                        int32_t portraitAlignment) {
    const Companion* companion = Companion::GetCurrentCompanion();
    // Without a companion the portrait is null, and the other overload then leaves the portrait's
    // material unchanged.
    engine::Material* portrait = companion ? companion->GetPopupAvatar(avatarType) : nullptr;
    Show(textId, viewportPosition, showTag, tagPosition, tagDirection, portrait, readTime, canDismiss, dismissByItself,
         portraitAlignment);
}

void SpeechBubble::Show(const std::string& textId, const engine::Vector3& viewportPosition, bool showTag,
                        SpeechBubbleTagPosition tagPosition, SpeechBubbleTagPosition tagDirection,
                        engine::Material* portrait, float readTime, bool canDismiss, bool dismissByItself,
                        int32_t portraitAlignment) {
    // Looked up again in case there was no camera yet when Awake ran.
    if (!uiCamera) uiCamera = UIMenuManager::UICamera();
    if (speechText) {
        speechText->GetGameObject()->SetActive(!textId.empty());
        speechText->SetText(LocalisationManager::GetLocalisedString(textId));
        // The background is fitted to the content further down in this same call, so the text mesh
        // has to be current by then.
        speechText->ForceMeshUpdate();
    }
    // Only x and y of viewportPosition count, as the depth comes from depthFromCamera. Without a
    // camera the bubble stays where it is.
    const engine::Vector3 anchor =
        uiCamera ? uiCamera->ViewportToWorldPoint({viewportPosition.x, viewportPosition.y, depthFromCamera})
                 : GetTransform()->GetPosition();

    if (background) {
        background->speechBubbleTag = showTag;
        background->speechBubbleTagPosition = tagPosition;
        background->speechBubbleTagDirection = tagDirection;
        background->MakeBubbleFitContent();
    }
    engine::GameObject* portraitFrame =
        portraitImage && portraitImage->GetTransform()->GetParent() ? portraitImage->GetTransform()->GetParent()->GetGameObject()
                                                                    : nullptr;
    GenericPopup::CenterPopup(GetGameObject(), background.Get(), portraitFrame, portraitAlignment, nullptr);

    GetTransform()->SetPosition(anchor);
    if (scaleNode) scaleNode->SetLocalPosition(engine::Vector3::Zero());
    if (bubble && background) {
        // The tag tip, or the background's origin, comes to the anchor point.
        const engine::Transform* reference = background->speechBubbleTagRenderer && showTag
                                                 ? background->speechBubbleTagRenderer->GetTransform()
                                                 : background->GetTransform();
        // With the reference 2 units below the bubble, the local y becomes 2, which lifts the
        // bubble by that much.
        bubble->SetLocalPosition(bubble->GetPosition() - reference->GetPosition());
    }

    const engine::MeshFilter* holder = background ? background->GetMeshFilter() : nullptr;
    const engine::Renderer* drawn = holder ? holder->GetGameObject()->GetComponent<engine::Renderer>() : nullptr;
    // Read after the bubble has moved, because the button below is placed from these bounds in
    // world space.
    const engine::Bounds drawnBounds = drawn ? drawn->GetBounds() : engine::Bounds();
    const engine::Vector3 e = drawnBounds.extents;
    if (timer && background) timer->GetTransform()->SetPosition(background->GetTransform()->GetPosition() + engine::Vector3(e.x, -e.y, e.z));
    if (dismissButton) {
        // With centre y 10 and half height 2 the button lands at y 7, one unit under the lower
        // edge.
        dismissButton->GetTransform()->SetPosition(drawnBounds.center + engine::Vector3(e.x, -1.5f * e.y, e.z));
        dismissButton->GetGameObject()->SetActive(canDismiss);
    }
    if (uiCamera && bubble) {
        const engine::Vector3 away = bubble->GetPosition() - uiCamera->GetTransform()->GetPosition();
        // A bubble exactly at the camera has no direction to face, so its rotation is kept.
        if (away.SqrMagnitude() > 0.0f) GetTransform()->SetForward(away.Normalized());
    }
    // Comes after the measuring above, which a zero scale would collapse.
    if (scaleNode) scaleNode->SetLocalScale(engine::Vector3::Zero());
    if (portraitImage && portrait) portraitImage->SetSharedMaterial(portrait);

    dismissed = false;
    if (animator && onAnimation) animator->Play(onAnimation->GetName(), -1, 0.0f);
    // A read time of 2 becomes 3.25 when there is a timer. Zero stays zero, so such a bubble can
    // be dismissed at once.
    if (readTime > 0.0f && timer) readTime += kTimerExtraTime;
    minReadTime = startMinReadTime = readTime;
    dismissable = canDismiss;
    SoundEffectManager::PlayUISound(onSound.Get());
    autoDismiss = dismissByItself;
    // The paused flag keeps a second Show on an open bubble from pausing twice, as ReleasePause
    // resumes only once.
    if (pauseGame && !paused) {
        paused = true;
        TimeController::PauseStatic(true, false);
    }
    if (timer) timer->SetEnabled(startMinReadTime > 0.0f && dismissable);
}

void SpeechBubble::UpdateTimer() {
    if (!timer) return;
    engine::Material* material = timer->GetSharedMaterial();
    if (!material) return;
    // Starting from 5, t is 0 at 5, 0.5 at 2.375 and 1 at -0.25, so the offset runs from 0.3
    // through 0.4 to 0.5. The clamp holds it there as the count goes on below zero.
    const float t = engine::Mathf::Clamp01(engine::Mathf::InverseLerp(startMinReadTime, kTimerEnd, minReadTime));
    material->SetMainTextureOffset({kTimerStartOffset + kTimerSweep * t, 0.0f});
}

void SpeechBubble::Update() {
    // With neither flag set the countdown stands still, and the bubble stays until ForceDismiss is
    // called.
    if (!dismissable && !autoDismiss) return;
    const std::vector<InputData*>& samples = InputManager::inputData();
    bool dismiss = false;
    if (!dismissed) {
        minReadTime -= TimeController::largestDeltaTime();
        UpdateTimer();
        if (minReadTime <= 0.0f) {
            if (autoDismiss) {
                dismiss = true;
            } else if (blockInput) {
                for (InputData* sample : samples) {
                    // A touch already claimed elsewhere does not close the bubble. With a
                    // dismissButton set, an ended touch is used up here without closing it.
                    if (sample->processed || sample->phase != engine::TouchPhase::Ended) continue;
                    sample->processed = true;
                    if (!dismissButton) dismiss = true;
                }
            }
        }
    }
    // Nothing under the bubble hears a touch, also while its off state plays.
    if (dismissable && blockInput)
        for (InputData* sample : samples) sample->processed = true;
    // Left until the touch loops are done, so onDismiss listeners run after the touches have been
    // marked.
    if (dismiss) ForceDismiss(false);
}

void SpeechBubble::ReleasePause() {
    if (!paused) return;
    paused = false;
    TimeController::PauseStatic(false, false);
}

void SpeechBubble::ForceDismiss(bool instant) {
    if (dismissed) return;
    if (pauseGame) ReleasePause();
    // Set before the event is raised, so a listener that calls ForceDismiss again returns at once.
    dismissed = true;
    if (instant) {
        ObjectPoolManager::DestroyPooled(GetGameObject());
    } else {
        if (animator && offAnimation) animator->Play(offAnimation->GetName(), -1, 0.0f);
        // The return to the pool waits for the off clip's length, or has no delay without a clip.
        ObjectPoolManager::DestroyPooled(GetGameObject(), offAnimation ? offAnimation->GetLength() : 0.0f, true);
        SoundEffectManager::PlayUISound(offSound.Get());
    }
    onDismiss.Raise();
    // Listeners serve one showing only. A reused bubble would otherwise call those of its earlier
    // use, so subscribe again for each Show.
    onDismiss.Clear();
}

void SpeechBubble::Dismiss() {
    // A call made too early is dropped, not remembered for when the time runs out.
    if (dismissable && minReadTime <= 0.0f) ForceDismiss(false);
}

// The instant path skips the off animation and its sound.
void SpeechBubble::OnEndOfLevelAutoPool() { ForceDismiss(true); }

void SpeechBubble::OnDestroy() {
    // Covers a bubble destroyed without being dismissed, which would otherwise leave the game
    // paused. After a normal dismissal the paused flag makes it do nothing.
    if (pauseGame) ReleasePause();
}

}  // namespace zorvik
