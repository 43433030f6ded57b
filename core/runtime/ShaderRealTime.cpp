/*
 * Resolves the property id once in Awake, then packs the clock into one vector on each Update and
 * sets it globally, so no material needs its own copy.
 */
#include "core/runtime/ShaderRealTime.h"

#include "engine/reflect/Registration.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ShaderRealTime> registration{"ShaderRealTime"};
}  // namespace

void ShaderRealTime::Awake() { realTimeId = engine::Shader::PropertyToID("_RealTime"); }

void ShaderRealTime::Update() {
    const float t = static_cast<float>(engine::Time::RealTime());
    // At t = 10 this gives (0.5, 10, 20, 30).
    realTimePackedVector = engine::Vector4(0.05f * t, t, 2.0f * t, 3.0f * t);
    engine::Shader::SetGlobalVector(realTimeId, realTimePackedVector);
}

}  // namespace zorvik
