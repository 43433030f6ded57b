/*
 * Spawns an effect object through EffectManager on the start event and ends without waiting for
 * the effect to finish. Position and rotation are read once, at the moment of the call.
 */
#include "levels/SequencedEffect.h"

#include "audiofx/EffectManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedEffect> registration{
    "SequencedEffect", [](auto& c) {
        c.Field("effect", &SequencedEffect::effect).Field("spawnTransform", &SequencedEffect::spawnTransform);
    }};
}  // namespace

SequencedEffect::SequencedEffect() {
    onSequenceStart.Add(this, &SequencedEffect::Spawn);
}

SequencedEffect::SequencedEffect(const SequencedEffect& other)
    : LevelSequence(other), effect(other.effect), spawnTransform(other.spawnTransform) {
    onSequenceStart.Add(this, &SequencedEffect::Spawn);
}

void SequencedEffect::Spawn(LevelSequence* /*sequence*/) {
    // Falls back to the step's own transform, so the pointer used below comes from one of the two
    // and spawnTransform may stay unset.
    const engine::Transform* at = spawnTransform ? spawnTransform.Get() : GetTransform();
    EffectManager::SpawnEffect(effect.Get(), at->GetPosition(), at->GetRotation(), nullptr);
    EndSequence();
}

std::string SequencedEffect::EditorLabel() const {
    const engine::GameObject* spawned = effect.Get();
    // An unset effect is shown in the label, which makes the gap visible while editing.
    return spawned ? "SequencedEffect - " + spawned->GetName() : "SequencedEffect - Null effect";
}

}  // namespace zorvik
