/*
 * Throws the rigid bodies of a structure outward from the step's own position when the step
 * starts. Both constructors hook Explode to onSequenceStart, so the base class decides when the
 * blast happens, and Explode ends the step in the same call.
 */
#include "levels/SequencedExplodingStructure.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedExplodingStructure> registration{
    "SequencedExplodingStructure", [](auto& c) {
        c.Field("structureRoot", &SequencedExplodingStructure::structureRoot)
            .Field("explosionForce", &SequencedExplodingStructure::explosionForce)
            .Field("explosionRadias", &SequencedExplodingStructure::explosionRadias)
            .Field("upwardsModifer", &SequencedExplodingStructure::upwardsModifer);
    }};
}  // namespace

SequencedExplodingStructure::SequencedExplodingStructure() {
    onSequenceStart.Add(this, &SequencedExplodingStructure::Explode);
}

SequencedExplodingStructure::SequencedExplodingStructure(const SequencedExplodingStructure& other)
    : LevelSequence(other),
      structureRoot(other.structureRoot),
      explosionForce(other.explosionForce),
      explosionRadias(other.explosionRadias),
      upwardsModifer(other.upwardsModifer) {
    onSequenceStart.Add(this, &SequencedExplodingStructure::Explode);
}

void SequencedExplodingStructure::Explode(LevelSequence* /*sequence*/) {
    if (const engine::GameObject* root = structureRoot.Get()) {
        // The blast starts where this step stands, not at the structure root, so moving the step
        // changes the direction in which the pieces fly.
        const engine::Vector3 centre = GetTransform()->GetPosition();
        for (engine::Rigidbody* body : root->GetComponentsInChildren<engine::Rigidbody>()) {
            // A kinematic body does not react to forces, so this switch has to come before the
            // push.
            body->SetIsKinematic(false);
            body->AddExplosionForce(explosionForce, centre, explosionRadias, upwardsModifer,
                                    engine::ForceMode::VelocityChange);
        }
    }
    // Outside the null check, so a step without a structure root still ends instead of holding up
    // the sequence.
    EndSequence();
}

std::string SequencedExplodingStructure::EditorLabel() const {
    const engine::GameObject* root = structureRoot.Get();
    return root ? "SequencedExplodingStructure - " + root->GetName()
                : "SequencedExplodingStructure - Null structure root";
}

}  // namespace zorvik
