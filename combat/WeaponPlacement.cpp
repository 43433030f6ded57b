// Where a weapon's models sit: on the hero's hands and body, on a menu mount, mirrored and hidden
// with the hero, and destroyed together.
#include <cmath>

#include "combat/Weapon.h"
#include "core/runtime/LayerManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {

// Under the mount at its origin, keeping the sign of the part's x scale so a mirrored part stays so.
void Seat(engine::Transform* part, engine::Transform* mount) {
    // A weapon without this part, or a caller without this mount, leaves things as they are.
    if (!part || !mount) return;
    part->SetParent(mount, false);
    part->SetLocalPosition(engine::Vector3::Zero());
    part->SetLocalRotation(engine::Quaternion::Identity());
    // The sign of x is read before the scale is overwritten: an x of -0.8 becomes -1 and 0.8
    // becomes 1, while y and z go back to 1.
    part->SetLocalScale({part->GetLocalScale().x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
}

// Destroys the part at once and clears the reference, so later tests of it find no part. An empty
// reference passes through unharmed.
void DestroyPart(engine::Ref<engine::Transform>& part) {
    if (engine::Transform* transform = part.Get()) engine::Object::DestroyImmediate(transform->GetGameObject());
    part.Reset();
}

}  // namespace

// The dual pair is seated crosswise, its primary on the secondary mount. Without dual wield that
// pair is destroyed here, so the activation type has to be settled before the first call.
void Weapon::AttachToTransforms(engine::Transform* primaryMount, engine::Transform* secondaryMount, Hero* hero) {
    Seat(primaryAttachment.Get(), primaryMount);
    Seat(secondaryAttachment.Get(), secondaryMount);
    if (triggerActivationType == zorvik::TriggerActivationType::DualWield) {
        Seat(dualPrimaryAttachment.Get(), secondaryMount);
        Seat(dualSecondaryAttachment.Get(), primaryMount);
    } else {
        DestroyPart(dualPrimaryAttachment);
        DestroyPart(dualSecondaryAttachment);
    }
    for (AttachTransform& part : attachments) {
        engine::Transform* transform = part.attach.Get();
        if (!transform) continue;
        // Without a hero there are no attach points, so the extra parts are switched off and keep
        // their parent.
        if (!hero) {
            transform->GetGameObject()->SetActive(false);
            continue;
        }
        const float scale = hero->WeaponScale();
        transform->SetParent(hero->GetAttachPoint(part.attachPoint), false);
        transform->SetLocalScale({scale, scale, scale});
    }
}

// Reuses the seating above with one mount for both sides, including the removal of unused dual
// parts. The null hero switches the extra parts off, so the loop has to turn them on again.
void Weapon::DetachTransformsTo(engine::Transform* parent) {
    AttachToTransforms(parent, parent, nullptr);
    for (AttachTransform& part : attachments)
        if (engine::Transform* transform = part.attach.Get()) {
            transform->GetGameObject()->SetActive(true);
            transform->SetParent(parent, false);
            transform->SetLocalScale(engine::Vector3::One());
        }
}

void Weapon::SetMirror(const float mirrorScale) {
    if (!enableMirror) return;
    for (engine::Transform* part : {primaryAttachment.Get(), secondaryAttachment.Get()})
        if (part) {
            engine::Vector3 scale = part->GetLocalScale();
            // Taking the absolute value first makes repeated calls agree: with a mirrorScale of
            // -1, an x of 1 or -1 ends as -1.
            scale.x = std::fabs(scale.x) * mirrorScale;
            part->SetLocalScale(scale);
        }
}

void Weapon::Hidden(const bool value) {
    // Both tests compare with the old state, so the field is written last; setting the same value
    // twice touches no layer.
    if (hidden && !value) Show();
    if (!hidden && value) Hide();
    hidden = value;
}

void Weapon::Show() {
    for (const engine::Ref<engine::Transform>& transform : weaponTransforms)
        if (transform) transform->GetGameObject()->SetLayer(LayerManager::heroLayer);
}

// The objects stay active and change just their layer, which Show sets back to the hero's.
void Weapon::Hide() {
    for (const engine::Ref<engine::Transform>& transform : weaponTransforms)
        if (transform) transform->GetGameObject()->SetLayer(LayerManager::GetDisabledLayer());
}

void Weapon::DestroyMe() {
    // Attached parts can hang under the hero's mounts, outside this object, so destroying the
    // weapon's own object would leave them behind. A part that is the weapon's own transform is
    // left for the last line.
    for (engine::Ref<engine::Transform>* part :
         {&primaryAttachment, &secondaryAttachment, &dualPrimaryAttachment, &dualSecondaryAttachment})
        if (engine::Transform* transform = part->Get(); transform && transform != GetTransform()) {
            transform->SetParent(nullptr, true);
            engine::Object::Destroy(transform->GetGameObject());
        }
    for (AttachTransform& part : attachments)
        if (engine::Transform* transform = part.attach.Get()) {
            transform->SetParent(nullptr, true);
            engine::Object::Destroy(transform->GetGameObject());
        }
    engine::Object::Destroy(GetGameObject());
}

}  // namespace zorvik
