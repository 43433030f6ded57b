/*
 * Measures once, in Awake, how long the object's effects last, and counts that time down after
 * each Start until the object is put away. Update runs the countdown; the end-of-level message and
 * outside callers can reach Recycle directly, and the recycled flag lets only the first call
 * through. Putting away means deactivating, returning to the pool or fast pooling, depending on
 * pooled and fastPool.
 */
#include "core/runtime/RecycleObject.h"

#include <limits>
#include <string>

#include "audiofx/RendererExtra.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffect.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/time/TimeController.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"
#include "ui/widgets/Blinker.h"

namespace zorvik {

namespace {
// The pool sends its messages by name, so Start, OnDisable and OnEndOfLevelAutoPool have to be
// registered here to be reached on reuse and reclaim.
const engine::ClassRegistration<RecycleObject> registration{"RecycleObject", [](auto& c) {
    c.Method("Start", &RecycleObject::Start)
        .Method("OnDisable", &RecycleObject::OnDisable)
        .Method("OnEndOfLevelAutoPool", &RecycleObject::OnEndOfLevelAutoPool)
        .Method("Recycle", &RecycleObject::Recycle)
        .Method("RecycleInSeconds", &RecycleObject::RecycleInSeconds);
}};

void WarnLookup(const engine::GameObject* object, const char* type) {
    engine::Log::Warning(object->GetName() + " RecycleObject " + type, object);
}
}  // namespace

void RecycleObject::Awake() { CalculateDelay(); }

void RecycleObject::CalculateDelay() {
    engine::GameObject* object = GetGameObject();
    float longest = 0.0f;
    // Starts at the largest float so that the first counted duration replaces it.
    float shortest = std::numeric_limits<float>::max();
    bool counted = false;
    const auto count = [&](float seconds) {
        if (seconds > longest) longest = seconds;
        if (seconds < shortest) shortest = seconds;
        counted = true;
    };

    // The component lookups are a fallback for references left empty in the scene, and each logs a
    // warning whether or not it finds something.
    if (onSoundEnd && !soundEffect && !audioSource) {
        WarnLookup(object, "SoundEffect");
        soundEffect = object->GetComponent<SoundEffect>();
        if (!soundEffect) audioSource = object->GetComponent<engine::AudioSource>();
    }
    if (onEmitterLifetime && !sharedEmitter) {
        WarnLookup(object, "SharedParticleEmitter");
        sharedEmitter = object->GetComponent<SharedParticleEmitter>();
    }
    if (blinker && !rendererExtra) rendererExtra = object->GetComponent<RendererExtra>();

    if (onEmitterLifetime && !emitter) {
        if (sharedEmitter && sharedEmitter->particleSystemTemplate) {
            emitter = sharedEmitter->particleSystemTemplate;
        } else {
            WarnLookup(object, "ParticleSystem");
            emitter = object->GetComponent<engine::ParticleSystem>();
        }
    }
    // onEmitterLifetime governs only the lookups above; an emitter that is already set counts even
    // with the flag off.
    if (emitter) count(emitter->main.startLifetime.Constant());

    if (onSoundEnd) {
        if (soundEffect)
            count(soundEffect->GetMaxLength());
        else if (audioSource && audioSource->clip)
            count(audioSource->clip->GetLength());
    }
    if (animationClip) count(animationClip->GetLength());
    if (blinker) count(blinker->Length());
    if (onTimeout) count(timeout);

    // With an emitter of 2 s and a sound of 3.5 s, Longest waits 3.5 s and Shortest 2 s. Custom
    // also gets a delay here, but Start does not arm it.
    delay = shortest;
    delayShortest = shortest;
    delayLongest = longest;
    if (recycleWhen == RecycleWhen::Longest) {
        delay = longest;
    } else if (!counted) {
        // With nothing counted the delay would still be the largest float and the object would
        // never go away; 0 recycles it at the first Update.
        delay = 0.0f;
        delayShortest = 0.0f;
    }
}

void RecycleObject::Start() {
    // Start runs again on reuse, and without this reset the object could not be recycled in its
    // second life. In Custom mode the countdown is left alone, so a time set before Start
    // survives.
    recycled = false;
    if (recycleWhen != RecycleWhen::Custom) {
        autoRecycle = true;
        recycleTimer = delay;
    }
    if (blinker && rendererExtra) Blinker::Blink(blinker.Get(), rendererExtra.Get());
    if (fastPool && speedAnimator) {
        speedAnimator->SetEnabled(true);
        // Recycle switched the animator off, so it is enabled first and its current state on layer
        // 0 is then played from the beginning.
        speedAnimator->Play(speedAnimator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
    }
}

void RecycleObject::Update() {
    if (!autoRecycle) return;
    recycleTimer -= realtime ? TimeController::deltaRealtime : engine::Time::DeltaTime();
    if (recycleTimer <= 0.0f) {
        autoRecycle = false;
        Recycle();
    }
}

// Being enabled again does not resume the countdown; Start or RecycleInSeconds has to arm it.
void RecycleObject::OnDisable() { autoRecycle = false; }

void RecycleObject::RecycleInSeconds(float delaySeconds) {
    autoRecycle = true;
    recycleTimer = delaySeconds;
}

void RecycleObject::Recycle() {
    if (recycled) return;
    // Set before the object is handed over, so a message that leads back here during the hand-over
    // returns at once.
    recycled = true;
    engine::GameObject* object = GetGameObject();
    if (!pooled) {
        object->SetActive(false);
    } else if (!fastPool) {
        ObjectPoolManager::DestroyPooled(object);
    } else {
        if (speedAnimator) speedAnimator->SetEnabled(false);
        ObjectPoolManager::SpeedPool(object);
    }
}

}  // namespace zorvik
