#include "ui/widgets/Blinker.h"

#include "core/runtime/ObjectPoolManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Blinker> registration{"Blinker", [](auto& c) {
    c.Method("OnEnable", &Blinker::OnEnable)
        .Method("OnDisable", &Blinker::OnDisable)
        .Method("OnEndOfLevelAutoPool", &Blinker::OnEndOfLevelAutoPool)
        .Method("EndBlink", &Blinker::EndBlink);
}};
}  // namespace

Blinker* Blinker::Blink(const Blinker* blinkerTemplate, RendererExtra* blinkable) {
    if (!blinkerTemplate) return nullptr;
    Blinker* made = ObjectPoolManager::InstantiatePooled(blinkerTemplate, engine::Vector3(), engine::Quaternion::Identity());
    if (made) made->Blink(blinkable);
    return made;
}

void Blinker::Blink(RendererExtra* target) {
    blinkable = target;
    blinkStartTime = GetTime();
    wasVisible = true;
    ended = false;
    BlinkUpdate();
}

float Blinker::Length() {
    if (cachedLength < 0.0f) cachedLength = blink ? SceneObjectExtensions::Duration(blink->curve) : 0.0f;
    return cachedLength;
}

float Blinker::GetTime() const {
    return static_cast<float>(realTime ? engine::Time::RealTime() : engine::Time::GameTime());
}

void Blinker::OnEnable() {
    if (!startSelf) return;
    if (!rendererExtra) {
        engine::Log::Warning(GetGameObject()->GetName() + " Blinker has no RendererExtra set; taking its own",
                             GetGameObject());
        rendererExtra = GetGameObject()->GetComponent<RendererExtra>();
    }
    Blink(rendererExtra.Get());
}

void Blinker::Update() {
    if (!ended) BlinkUpdate();
}

void Blinker::OnDisable() { EndBlink(); }

void Blinker::BlinkUpdate() {
    RendererExtra* target = blinkable.Get();
    if (!target || !target->GetGameObject()->ActiveInHierarchy()) {
        EndBlink();
        return;
    }
    const float length = Length();
    float t = GetTime() - blinkStartTime;
    if (loop && length > 0.0f) t = engine::Mathf::Repeat(t, length);
    visible = blink && blink->curve.Evaluate(t) > 0.5f;
    // Cinematics and a paused game always show the model.
    if (DebugTarloZorvik::CinematicMode()) visible = true;
    if (!realTime && engine::Time::DeltaTime() <= 0.0f) visible = true;
    if (visible != wasVisible) {
        wasVisible = visible;
        target->SetVisible(visible);
    }
    if (!loop && t > length) EndBlink();
}

void Blinker::EndBlink() {
    if (ended) return;
    ended = true;
    if (RendererExtra* target = blinkable.Get(); target && !wasVisible) {
        wasVisible = true;
        target->SetVisible(true);
    }
    blinkable = nullptr;
    ObjectPoolManager::DestroyPooled(GetGameObject());
}

}  // namespace zorvik
