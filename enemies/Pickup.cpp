/*
 * Turns a world object to the camera each frame and handles the touch that collects it. OnEnable
 * sets its size and timeout. OnInputDown opens the interaction, raises onPickedUp and hides the
 * object, while the end of the touch hands it to the recycler. OnDisable makes it visible again
 * for its next use.
 */
#include "enemies/Pickup.h"

#include <cmath>

#include "audiofx/EffectManager.h"
#include "audiofx/RendererExtra.h"
#include "core/runtime/RecycleObject.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "missions/ComboCounter.h"
#include "missions/TutorialManager.h"
#include "screens/Callout.h"
#include "ui/input/UIElementInputData.h"
#include "ui/widgets/Blinker.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Pickup> registration{"Pickup", [](auto& c) {
    c.Method("OnInputDown", &Pickup::OnInputDown)
        .Method("OnInputUp", &Pickup::OnInputUp)
        .Method("OnInputCanceled", &Pickup::OnInputCanceled)
        .Method("OnInputMoved", &Pickup::OnInputMoved)
        .Method("OnInputStationary", &Pickup::OnInputStationary)
        .Field("swaySpeed", &Pickup::swaySpeed).Range(0, 1000)
        .Field("swayDegrees", &Pickup::swayDegrees).Range(0, 360)
        .Field("globalScalar", &Pickup::globalScalar);
}};

// A missing hero counts as a dead one, so touches are ignored then.
bool HeroAlive() {
    const Hero* hero = Hero::GetHero();
    return hero && hero->IsAlive();
}
}  // namespace

void Pickup::OnEnable() {
    engine::Camera* main = engine::Camera::Main();
    cam = main;
    // EndTouch leaves this set, so a reused pickup has to start by clearing it.
    interacting = false;
    engine::Transform* transform = GetTransform();
    if (main) {
        const engine::Vector3 away = transform->GetPosition() - main->GetTransform()->GetPosition();
        const float distance = away.Magnitude();
        // At distance 0 there is no direction to face, so the old one stays and nothing is divided
        // by zero.
        if (distance > 0.0f) transform->SetForward(away / distance);
        // Growing with the distance cancels the shrinking by perspective. With the default values
        // a pickup 30 units away gets scale 1.3, and one 60 units away 2.6.
        const float s = globalScalar * distance * globalDistanceScalar * inverseDefaultDistance;
        transform->SetLocalScale(engine::Vector3(s, s, s));
    }
    // Leaving here skips both the blinking and the timed recycling.
    if (TutorialManager::TutorialLevelActive()) return;
    Blinker* blinker = Blinker::Blink(timeoutBlinker.Get(), rendererExtra.Get());
    // The blinker's length is also the pickup's remaining life; without a blinker no timed
    // recycling is set up.
    if (RecycleObject* own = recycler.Get(); own && blinker) own->RecycleInSeconds(blinker->Length());
}

void Pickup::Update() {
    // Covers a pickup enabled before there was a main camera, or one whose camera has gone.
    if (!cam) cam = engine::Camera::Main();
    const engine::Camera* camera = cam.Get();
    if (!camera) return;
    engine::Transform* transform = GetTransform();
    const engine::Vector3 away = (transform->GetPosition() - camera->GetTransform()->GetPosition()).Normalized();
    // The sine swings between -1 and 1, so the default 30 degrees sway 30 to either side, and a
    // speed of 2 repeats about every 3.14 seconds.
    const float degrees = swayDegrees * std::sin(static_cast<float>(engine::Time::GameTime()) * swaySpeed);
    // Turning about the camera's up axis makes the sway run sideways on screen. It is applied to a
    // fresh direction each frame, so it does not add up.
    const engine::Quaternion sway = engine::Quaternion::AngleAxis(degrees, camera->GetTransform()->Up());
    transform->SetForward(sway * away);
}

void Pickup::OnDisable() {
    if (visible) return;
    visible = true;
    if (RendererExtra* extra = rendererExtra.Get()) extra->SetVisible(true);
}

void Pickup::OnInputDown(UIElementInputData* input) {
    if (!HeroAlive()) return;
    // Has to come before MarkProcessed, which does nothing while this is false.
    interacting = true;
    MarkProcessed(input);
    // The input is already marked by now, so a pickup without listeners still takes the touch, but
    // shows no effect and stays visible.
    if (!onPickedUp.HasSubscribers()) return;
    const engine::Vector3 at = GetTransform()->GetPosition();
    EffectManager::SpawnEffect(pickedUpEffect.Get(), at, engine::Quaternion::Identity(), nullptr);
    if (const Callout* callout = pickupCallout.Get())
        EffectManager::SpawnEffect(callout->GetGameObject(), at, engine::Quaternion::Identity(), nullptr);
    if (ComboCounter::IsComboActive()) ComboCounter::ResetComboTimer();
    onPickedUp.Raise();
    if (visible) {
        visible = false;
        if (RendererExtra* extra = rendererExtra.Get()) extra->SetVisible(false);
    }
}

void Pickup::OnInputUp(UIElementInputData* input) { EndTouch(input); }
void Pickup::OnInputCanceled(UIElementInputData* input) { EndTouch(input); }
void Pickup::OnInputMoved(UIElementInputData* input) { MarkProcessed(input); }
void Pickup::OnInputStationary(UIElementInputData* input) { MarkProcessed(input); }

void Pickup::MarkProcessed(UIElementInputData* input) const {
    // Inputs are claimed only after a touch that OnInputDown accepted from a live hero.
    if (interacting && input) input->processed = true;
}

void Pickup::EndTouch(UIElementInputData* input) {
    MarkProcessed(input);
    if (RecycleObject* own = recycler.Get()) own->Recycle();
}

}  // namespace zorvik
