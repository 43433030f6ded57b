/*
 * Hands the component's own object to the engine's static batching once, at Awake, and keeps no
 * state.
 */
#include "core/startup/StaticBatch.h"

#include "engine/reflect/Registration.h"
#include "engine/render/StaticBatching.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<StaticBatch> registration{"StaticBatch"};
}  // namespace

void StaticBatch::Awake() { engine::StaticBatching::Combine(GetGameObject()); }

}  // namespace zorvik
