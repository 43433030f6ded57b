/*
 * Runs a prop's death sequence when its Health reports death. Start subscribes once; OnDeath plays
 * the sound, frees the body, starts the blink and schedules DestroyMe, so the object stays active
 * until the delay is over.
 */
#include "combat/DestructibleObject.h"

#include "audiofx/SoundEffectManager.h"
#include "combat/Health.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/Blinker.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DestructibleObject> registration{"DestructibleObject", [](auto& c) {
    c.Method("DestroyMe", &DestructibleObject::DestroyMe)
        .Field("health", &DestructibleObject::health)
        .Field("joint", &DestructibleObject::joint)
        .Field("rigidbody", &DestructibleObject::rigidbody)
        .Field("dynamicOnDeath", &DestructibleObject::dynamicOnDeath)
        .Field("rendererExtra", &DestructibleObject::rendererExtra)
        .Field("deathClip", &DestructibleObject::deathClip)
        .Field("blinkoutEffect", &DestructibleObject::blinkoutEffect)
        .Field("disableDelay", &DestructibleObject::disableDelay);
}};

// The push a body torn from its joint gets along the component's forward axis.
constexpr float kJointBreakSpeed = 5.0f;
}  // namespace

void DestructibleObject::Start() {
    // The flag keeps a repeated Start from subscribing twice, which would run the whole sequence
    // twice.
    if (zorvik::Health* target = health.Get(); target && !subscribed) {
        target->onDeath.Add(this, &DestructibleObject::OnDeath);
        subscribed = true;
    }
}

void DestructibleObject::OnDeath() {
    if (engine::AudioClip* clip = deathClip.Get()) SoundEffectManager::Play(clip, GetGameObject());
    engine::Rigidbody* body = rigidbody.Get();
    if (body && dynamicOnDeath) {
        body->SetIsKinematic(false);
        // Unparented with its world pose kept. A body that is a child of this object would
        // otherwise disappear with it when DestroyMe deactivates the object.
        body->GetTransform()->SetParent(nullptr, true);
    }
    if (engine::Joint* held = joint.Get()) {
        // At once, so that the push below moves a free body.
        engine::Object::DestroyImmediate(held);
        // A velocity change ignores mass, so light and heavy bodies gain the same speed.
        if (body) body->AddForce(GetTransform()->Forward() * kJointBreakSpeed, engine::ForceMode::VelocityChange);
    }
    if (blinkoutEffect && rendererExtra) {
        Blinker* blinker = ObjectPoolManager::InstantiatePooled(blinkoutEffect.Get(), GetTransform()->GetPosition(),
                                                                GetTransform()->GetRotation());
        if (blinker) {
            blinker->Blink(rendererExtra.Get());
            // Switching off sooner would cut the blink short. If the pool hands back no blinker,
            // the tuned delay stands.
            disableDelay = blinker->Length();
        }
    }
    // The string is the name the method is registered under above, so the two have to change
    // together.
    Invoke("DestroyMe", disableDelay);
}

void DestructibleObject::DestroyMe() { GetGameObject()->SetActive(false); }

}  // namespace zorvik
