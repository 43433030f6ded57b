/*
 * Drives one renderer's emission strength from a timer: Update advances blinkTimer, restarts it at
 * a random limit, and writes 1 or 0 into a property block that it hands to the renderer.
 */
#include "enemies/EnemyEyes.h"

#include "combat/Health.h"
#include "core/save/Constants.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyEyes> registration{"EnemyEyes", [](auto& c) {
    c.Field("Renderer", &EnemyEyes::Renderer).Field("health", &EnemyEyes::health);
}};

int EmissionStrengthId() {
    static const int id = engine::Shader::PropertyToID(Constants::ShaderProperties::EmissionStrength);
    return id;
}
}  // namespace

void EnemyEyes::Start() {
    propertyBlock = engine::MaterialPropertyBlock{};
    if (!Renderer) {
        engine::Log::Warning(GetGameObject()->GetName() + " GetComponent<Renderer>()", GetGameObject());
        Renderer = GetComponent<engine::Renderer>();
    }
}

void EnemyEyes::Update() {
    blinkTimer += engine::Time::DeltaTime();
    if (blinkTimer > nextBlink) {
        blinkTimer = 0.0f;
        // The shortest interval, 0.3, is longer than darkSeconds, 0.1, so the eyes are lit for a
        // while between two blinks.
        nextBlink = engine::Random::Range(0.3f, 3.0f);
    }
    const Health* own = health.Get();
    const bool alive = !own || own->IsAlive();
    // The dark part opens each interval: with nextBlink at 1.2 the eyes are dark up to 0.1, then
    // lit until the timer passes 1.2.
    propertyBlock.SetFloat(EmissionStrengthId(), blinkTimer > darkSeconds && alive ? 1.0f : 0.0f);
    if (engine::Renderer* renderer = Renderer.Get()) renderer->SetPropertyBlock(propertyBlock);
}

}  // namespace zorvik
