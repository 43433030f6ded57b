#pragma once

#include <string>

#include "combat/WeaponModifier.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

// Replaces the weapon's attachment models. Each new model takes the name of the part it replaces,
// which is destroyed at once; the muzzles and fire particles are found again by name under the new
// primary models.
class ModelModifier : public WeaponModifier {
public:
    // Scene data: templates, each empty slot keeping its part.
    engine::Ref<engine::GameObject> modelPrimary;
    engine::Ref<engine::GameObject> modelSecondary;
    engine::Ref<engine::GameObject> dualModelPrimary;
    engine::Ref<engine::GameObject> dualModelSecondary;

protected:
    void ModifyInternal(Weapon& weapon) override;

private:
    // Puts the model in the attachment's place and returns the new part.
    static engine::Transform* Replace(Weapon& weapon, const engine::Ref<engine::GameObject>& model,
                                      engine::Ref<engine::Transform>& attachment);
};

}  // namespace zorvik
