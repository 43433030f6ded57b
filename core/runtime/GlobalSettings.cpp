/*
 * Holds a movement vector and an air resistance shared by the whole game, moves the vector towards
 * its target and passes the accumulated offset to the shaders. Awake copies the scene's values
 * into the static ones, so the latest instance to wake decides them. BlendGlobalMovement only sets
 * the target and speed; the change itself happens in Update, so a blend needs a live instance.
 */
#include "core/runtime/GlobalSettings.h"

#include "core/runtime/ShaderManager.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"

namespace zorvik {

engine::Vector3 GlobalSettings::GlobalMovement;
float GlobalSettings::AirResistance = 0.0f;
engine::Vector3 GlobalSettings::globalMovementTarget;
float GlobalSettings::globalMovementBlendSpeed = 1.0f;

namespace {
const engine::ClassRegistration<GlobalSettings> registration{"GlobalSettings", [](auto& c) {
    c.Field("globalMovement", &GlobalSettings::globalMovement).Field("airResistance", &GlobalSettings::airResistance);
}};
const engine::Statics::Registration reset{"GlobalSettings", [] {
    GlobalSettings::GlobalMovement = engine::Vector3();
    GlobalSettings::AirResistance = 0.0f;
    GlobalSettings::globalMovementTarget = engine::Vector3();
    GlobalSettings::globalMovementBlendSpeed = 1.0f;
}};
}  // namespace

void GlobalSettings::BlendGlobalMovement(const engine::Vector3& newSpeed, float blendTime) {
    if (blendTime > 0.0f) {
        // The speed is chosen so that the blend ends after `blendTime`: a distance of 6 over 2
        // seconds gives 3 units per second.
        globalMovementBlendSpeed = engine::Vector3::Distance(newSpeed, GlobalMovement) / blendTime;
        globalMovementTarget = newSpeed;
    } else {
        // Both are set, or Update would pull the movement back towards the old target. This branch
        // also avoids a division by zero.
        globalMovementTarget = newSpeed;
        GlobalMovement = newSpeed;
    }
}

void GlobalSettings::Awake() {
    GlobalMovement = globalMovement;
    // Set along with the current value so that a target from an earlier blend does not carry over.
    globalMovementTarget = globalMovement;
    AirResistance = airResistance;
    globalMovementAbsoluteOffset = engine::Vector3();
}

void GlobalSettings::Update() {
    const float dt = engine::Time::DeltaTime();
    GlobalMovement = engine::Vector3::MoveTowards(GlobalMovement, globalMovementTarget, globalMovementBlendSpeed * dt);
    // The offset is summed up frame by frame, so a change of speed alters its rate without making
    // it jump, as multiplying the speed by the total time would.
    globalMovementAbsoluteOffset += GlobalMovement * dt;
    engine::Shader::SetGlobalVector(ShaderManager::GlobalMovementOffsetId,
                                    engine::Vector4(globalMovementAbsoluteOffset, 0.0f));
}

}  // namespace zorvik
