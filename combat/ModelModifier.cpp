/*
 * Swaps up to four attachment models on a weapon and then repairs the references that pointed into
 * the old ones. The link between old and new parts is their name, so all names are read before the
 * first model is destroyed. A replacement model therefore needs children named like the old muzzle
 * and particle objects.
 */
#include "combat/ModelModifier.h"

#include "audiofx/SharedParticleEmitter.h"
#include "combat/Weapon.h"
#include "core/util/TransformExtensions.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ModelModifier> registration{"ModelModifier", [](auto& c) {
    c.Field("modelPrimary", &ModelModifier::modelPrimary)
        .Field("modelSecondary", &ModelModifier::modelSecondary)
        .Field("dualModelPrimary", &ModelModifier::dualModelPrimary)
        .Field("dualModelSecondary", &ModelModifier::dualModelSecondary);
}};

// An empty result stands for a part that is not there, and FindParts then leaves that reference
// alone.
template <class T>
std::string NameOf(const engine::Ref<T>& part) {
    const T* live = part.Get();
    return live ? live->GetGameObject()->GetName() : std::string();
}

// The muzzle and fire particles of one hand, found again under its new model.
void FindParts(engine::Transform* model, const std::string& muzzleName, const std::string& particlesName,
               engine::Ref<engine::Transform>& muzzle, engine::Ref<SharedParticleEmitter>& particles) {
    // With a name given, the reference takes the result of the search, so a model lacking that
    // child does not keep the old muzzle.
    if (!muzzleName.empty()) muzzle = TransformExtensions::FindChildRecursive(model, muzzleName);
    if (!particlesName.empty()) {
        engine::Transform* found = TransformExtensions::FindChildRecursive(model, particlesName);
        particles = found ? found->GetGameObject()->GetComponent<SharedParticleEmitter>() : nullptr;
    }
}
}  // namespace

// The names are held as strings because Replace destroys the objects they come from. Both hands
// are read before either is changed.
void ModelModifier::ModifyInternal(Weapon& weapon) {
    const std::string muzzleName = NameOf(weapon.muzzel);
    const std::string dualMuzzleName = NameOf(weapon.dualMuzzel);
    const std::string particlesName = NameOf(weapon.fireParticles);
    const std::string dualParticlesName = NameOf(weapon.dualFireParticles);

    if (modelPrimary)
        FindParts(Replace(weapon, modelPrimary, weapon.primaryAttachment), muzzleName, particlesName, weapon.muzzel,
                  weapon.fireParticles);
    // The returned model is not needed here, since no muzzle or particles are looked up under a
    // secondary part.
    if (modelSecondary) Replace(weapon, modelSecondary, weapon.secondaryAttachment);
    if (dualModelPrimary)
        FindParts(Replace(weapon, dualModelPrimary, weapon.dualPrimaryAttachment), dualMuzzleName, dualParticlesName,
                  weapon.dualMuzzel, weapon.dualFireParticles);
    if (dualModelSecondary) Replace(weapon, dualModelSecondary, weapon.dualSecondaryAttachment);
}

// The new model is placed at the weapon's own position and rotation and becomes its child; the old
// part's placement is not taken over. Without an old part, the model keeps the name it was created
// with.
engine::Transform* ModelModifier::Replace(Weapon& weapon, const engine::Ref<engine::GameObject>& model,
                                          engine::Ref<engine::Transform>& attachment) {
    engine::Transform* own = weapon.GetTransform();
    engine::GameObject* made = engine::Instantiate(model.Get(), own->GetPosition(), own->GetRotation(), own);
    if (engine::Transform* old = attachment.Get()) {
        made->SetName(old->GetGameObject()->GetName());
        // At once, so that the searches by name meet only the new model.
        engine::Object::DestroyImmediate(old->GetGameObject());
    }
    // `attachment` refers to the weapon's own field, so this points the weapon at the new part.
    attachment = made->GetTransform();
    return made->GetTransform();
}

}  // namespace zorvik
