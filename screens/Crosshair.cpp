/*
 * Drives one on-screen mark through static calls, with its live state in statics and the scene
 * object reached through instance. Awake binds the object, its material and the UI camera; Show,
 * Pulse and Hide set flags, times, alpha and the renderer's switch, and Update turns them into
 * fade, scale and position. Show and Pulse do nothing while CrosshairActivated is false, whereas
 * Hide works regardless. Fade and pulse are both measured in game time.
 */
#include "screens/Crosshair.h"

#include "engine/core/Statics.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

bool Crosshair::CrosshairActivated = false;
engine::Ref<Crosshair> Crosshair::instance;
engine::Ref<engine::Camera> Crosshair::uiCamera;
engine::Ref<engine::Material> Crosshair::material;
bool Crosshair::hide = false;
float Crosshair::hideTime = 0.0f;
engine::Color Crosshair::color = engine::Color::White();
float Crosshair::crosshairDepth = 10.0f;
float Crosshair::displayTime = 0.0f;

namespace {
const engine::ClassRegistration<Crosshair> registration{"Crosshair", [](auto& c) {
    c.Field("pulseDuration", &Crosshair::pulseDuration).Field("fadeDuration", &Crosshair::fadeDuration);
}};
// Repeats the starting values of the definitions above, so a static added there needs a line here
// as well.
const engine::Statics::Registration reset{"Crosshair", [] {
    Crosshair::CrosshairActivated = false;
    Crosshair::instance.Reset();
    Crosshair::uiCamera.Reset();
    Crosshair::material.Reset();
    Crosshair::hide = false;
    Crosshair::hideTime = 0.0f;
    Crosshair::color = engine::Color::White();
    Crosshair::crosshairDepth = 10.0f;
    Crosshair::displayTime = 0.0f;
}};

// At or below this alpha the fade counts as finished and Update switches the renderer off.
constexpr float kHiddenAlpha = 0.01f;

float Now() { return static_cast<float>(engine::Time::GameTime()); }

engine::Renderer* Mark() {
    const Crosshair* crosshair = Crosshair::instance.Get();
    return crosshair ? crosshair->Renderer.Get() : nullptr;
}

// Only alpha changes; red, green and blue stay as they are in the shared colour, which is updated
// even when there is no material.
void WriteAlpha(float alpha) {
    Crosshair::color.a = alpha;
    if (engine::Material* own = Crosshair::material.Get()) own->SetColor(Crosshair::color);
}
}  // namespace

void Crosshair::Show() {
    if (!CrosshairActivated) return;
    WriteAlpha(1.0f);
    if (engine::Renderer* mark = Mark()) mark->SetEnabled(true);
    // Cancels a fade in progress, which would otherwise lower the alpha again in the next Update.
    hide = false;
}

void Crosshair::Pulse() {
    if (!CrosshairActivated) return;
    // Restarts the scale curve. Unlike Show, this leaves hide and the alpha alone, so a fade
    // already running goes on.
    displayTime = Now();
    if (engine::Renderer* mark = Mark()) mark->SetEnabled(true);
}

void Crosshair::Hide() {
    // A second call during a fade must not move hideTime, or calls made every frame would keep the
    // fade from ending.
    if (hide) return;
    hide = true;
    hideTime = Now();
}

engine::Vector3 Crosshair::Offset() {
    const Crosshair* crosshair = instance.Get();
    return crosshair ? crosshair->offsetInches : engine::Vector3::Zero();
}

void Crosshair::Offset(const engine::Vector3& value) {
    Crosshair* crosshair = instance.Get();
    if (!crosshair) return;
    crosshair->offsetInches = value;
    if (engine::Renderer* mark = crosshair->Renderer.Get()) mark->GetTransform()->SetLocalPosition(GetOffsetValue());
}

engine::Vector3 Crosshair::GetOffsetValue() {
    if (!CrosshairActivated) return engine::Vector3::Zero();
    const Crosshair* crosshair = instance.Get();
    const engine::Camera* camera = uiCamera.Get();
    if (!crosshair || !camera) return crosshair ? crosshair->offsetInches : engine::Vector3::Zero();
    const float height = static_cast<float>(engine::Screen::Height());
    // One inch at 320 dots per inch on a screen 1280 pixels high is 320 / 1280 = 0.25 of the
    // viewport.
    const float inchToViewport = height > 0.0f ? engine::Screen::Dpi() / height : 0.0f;
    const engine::Vector3 centre(0.5f, 0.5f, crosshairDepth);
    // Subtracting the centre point removes the camera's own position and leaves a pure offset.
    return camera->ViewportToWorldPoint(centre + crosshair->offsetInches * inchToViewport) -
           camera->ViewportToWorldPoint(centre);
}

engine::Vector3 Crosshair::GetCrosshairOffsetViewportPosition() {
    const Crosshair* crosshair = instance.Get();
    const engine::Camera* camera = uiCamera.Get();
    if (!crosshair || !camera) return engine::Vector3::Zero();
    return camera->WorldToViewportPoint(crosshair->GetTransform()->GetPosition()) + GetOffsetValue();
}

void Crosshair::SetPosition(const engine::Vector2& screenPosition) {
    const Crosshair* crosshair = instance.Get();
    const engine::Camera* camera = uiCamera.Get();
    if (!crosshair || !camera) return;
    crosshair->GetTransform()->SetPosition(
        camera->ScreenToWorldPoint(engine::Vector3(screenPosition.x, screenPosition.y, crosshairDepth)));
}

void Crosshair::Awake() {
    instance = this;
    engine::Renderer* mark = Renderer.Get();
    material = mark ? mark->GetMaterial() : nullptr;
    uiCamera = UIMenuManager::UICamera();
    // The distance at which the object was placed becomes the depth for later conversions into
    // world space, so it is set before Offset below needs it.
    if (const engine::Camera* camera = uiCamera.Get())
        crosshairDepth = engine::Vector3::Distance(GetTransform()->GetPosition(), camera->GetTransform()->GetPosition());
    Offset(offsetInches);
    Hide();
    // Hide only starts a fade; switching the renderer off here keeps that fade from being seen at
    // startup.
    if (mark) mark->SetEnabled(false);
}

void Crosshair::OnDestroy() {
    // A newer object may have taken instance already, and its reference has to stay.
    if (instance == this) instance.Reset();
}

void Crosshair::Update() {
    const float now = Now();
    if (hide) {
        // With the ends swapped the value falls from 1 to 0: at a fadeDuration of 0.1, 0.05 s
        // after Hide gives 0.5. A duration of 0 hides at once.
        float alpha = fadeDuration > 0.0f ? engine::Mathf::InverseLerp(fadeDuration, 0.0f, now - hideTime) : 0.0f;
        if (alpha <= kHiddenAlpha) {
            hide = false;
            // The renderer goes off here, so full alpha is restored unseen for the next Pulse,
            // which does not write it.
            alpha = 1.0f;
            if (engine::Renderer* mark = Renderer.Get()) mark->SetEnabled(false);
        }
        WriteAlpha(alpha);
    }
    engine::Renderer* mark = Renderer.Get();
    if (mark && mark->IsEnabled()) {
        // Halfway through the pulse, 0.15 s of 0.3, t is 0.5. A duration of 0 goes straight to the
        // curve's value at 1.
        const float t = pulseDuration > 0.0f ? engine::Mathf::InverseLerp(0.0f, pulseDuration, now - displayTime) : 1.0f;
        const float scale = scaleCurve.Evaluate(t);
        mark->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
        mark->GetTransform()->SetLocalPosition(GetOffsetValue());
    }
}

}  // namespace zorvik
