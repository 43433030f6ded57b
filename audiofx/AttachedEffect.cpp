/*
 * Makes an effect follow a transform without being parented to it. Attach stores the offset in the
 * parent's rotated space, and LateUpdate rebuilds the position and rotation from it each frame
 * until the parent is gone or inactive, when the effect recycles itself. The static liveEffects
 * list lets a new effect find and recycle an older one on the same parent. OnEnable and OnDisable
 * both clear the attachment, so a reused object starts without its old parent.
 */
#include "audiofx/AttachedEffect.h"

#include <algorithm>

#include "audiofx/RendererExtra.h"
#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "core/runtime/RecycleObject.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "levels/LevelController.h"

namespace zorvik {

std::vector<engine::Ref<AttachedEffect>> AttachedEffect::liveEffects;

namespace {
const engine::ClassRegistration<AttachedEffect> registration{"AttachedEffect", [](auto& c) {
    c.Method("Recycle", &AttachedEffect::Recycle).Method("OnEndOfLevelAutoPool", &AttachedEffect::OnEndOfLevelAutoPool);
}};
const engine::Statics::Registration reset{"AttachedEffect", [] { AttachedEffect::liveEffects.clear(); }};

// Does nothing when the effect is not listed, so callers need not check first.
void Forget(const AttachedEffect* effect) {
    auto& list = AttachedEffect::liveEffects;
    const auto found = std::find(list.begin(), list.end(), effect);
    if (found != list.end()) list.erase(found);
}
}  // namespace

void AttachedEffect::Attach(engine::Transform* parent) {
    if (!parent) {
        engine::Log::Error("attachParent transform to attach to is null", GetGameObject());
        return;
    }
    if (!recycler) {
        engine::Log::Warning(GetGameObject()->GetName() + " AttachedEffect has no recycler set; looking up its RecycleObject",
                             GetGameObject());
        recycler = GetComponent<RecycleObject>();
    }
    attached = true;

    if (!allowMultipleInstances) {
        // Walks backwards so that erasing an entry does not shift those still to be visited.
        for (size_t i = liveEffects.size(); i-- > 0;) {
            AttachedEffect* other = liveEffects[i].Get();
            if (!other) {
                liveEffects.erase(liveEffects.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (other == this || other->attachedTo != parent) continue;
            // Cleared before the recycle, so code that runs during it no longer finds the other
            // effect on this parent.
            other->attachedTo = nullptr;
            other->Recycle();
            // The recycle may have changed the list; drop the entry wherever it is now.
            Forget(other);
            // Keeps the index inside a list that may have shrunk. With i at 4 and three entries
            // left, i becomes 3 and the next pass looks at entry 2.
            i = std::min(i, liveEffects.size());
        }
    }

    if (!visibilityRenderers.empty()) {
        // The old controller has to let go of the renderers before the new parent's controller
        // takes them, or both would control them.
        if (RendererExtra* previous = visibilityController.Get()) previous->StopControllingVisibility(visibilityRenderers);
        visibilityController = parent->GetGameObject()->GetComponentInParent<RendererExtra>(true);
        if (RendererExtra* controller = visibilityController.Get()) controller->ControlVisibility(visibilityRenderers);
    }

    engine::Transform* own = GetTransform();
    // Undoing the parent's rotation makes the offset turn with it later; scale plays no part. With
    // an unrotated parent at x 10 and the effect at x 12 the offset is 2, so a parent moved to x
    // 20 puts the effect at x 22.
    const engine::Quaternion inverseParent = engine::Quaternion::Inverse(parent->GetRotation());
    offsetPosition = inverseParent * (own->GetPosition() - parent->GetPosition());
    offsetRotation = inverseParent * own->GetRotation();

    attachedTo = parent;
    // Attaching again must not list the effect twice, since Forget removes a single entry.
    if (std::find(liveEffects.begin(), liveEffects.end(), this) == liveEffects.end()) liveEffects.emplace_back(this);
}

void AttachedEffect::Recycle() {
    if (RecycleObject* recycle = recycler.Get())
        recycle->Recycle();
    else
        engine::Object::Destroy(GetGameObject());
}

void AttachedEffect::OnEnable() {
    Detach();
    if (attachToTaggedObject && !taggedAttachToObject.empty()) {
        if (engine::GameObject* target = CachedUniqueTagObjectMap::GetObject(taggedAttachToObject)) {
            engine::Transform* to = target->GetTransform();
            GetTransform()->SetPositionAndRotation(to->GetPosition(), to->GetRotation());
            Attach(to);
        }
    }
    // Removing first keeps one subscription at most, however often the object is enabled.
    LevelController::onLevelStart.Remove(this, &AttachedEffect::Recycle);
    if (destroyOnSceneChange) LevelController::onLevelStart.Add(this, &AttachedEffect::Recycle);
}

void AttachedEffect::LateUpdate() {
    if (!attached) return;
    const engine::Transform* parent = attachedTo.Get();
    // An inactive parent counts as gone, so hiding it in the hierarchy also ends the effect.
    if (!parent || !parent->GetGameObject()->ActiveInHierarchy()) {
        attachedTo = nullptr;
        Forget(this);
        Recycle();
        return;
    }
    engine::Transform* own = GetTransform();
    const engine::Quaternion parentRotation = parent->GetRotation();
    if (followPosition) own->SetPosition(parentRotation * offsetPosition + parent->GetPosition());
    if (followRotation) own->SetRotation(parentRotation * offsetRotation);
}

void AttachedEffect::OnDisable() {
    LevelController::onLevelStart.Remove(this, &AttachedEffect::Recycle);
    Detach();
    if (RendererExtra* controller = visibilityController.Get()) controller->StopControllingVisibility(visibilityRenderers);
    visibilityController = nullptr;
}

void AttachedEffect::Detach() {
    offsetPosition = engine::Vector3::Zero();
    offsetRotation = engine::Quaternion::Identity();
    attachedTo = nullptr;
    attached = false;
}

}  // namespace zorvik
