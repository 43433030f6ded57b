#pragma once

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

class RecycleObject;
class RendererExtra;

// An effect that follows a parent without being its child, so it keeps its own pooled life: it
// keeps the offset it had when attached, turns with the parent, hides with the parent's counted
// visibility and recycles itself when the parent goes away. A parent carries one attached effect
// at a time unless the effect allows several.
class AttachedEffect : public engine::Behaviour {
public:
    void Attach(engine::Transform* parent);
    // Leaves through the recycler, or destroys the object when there is none.
    void Recycle();
    void OnEndOfLevelAutoPool() { Recycle(); }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<RecycleObject> recycler;
    bool followPosition = true;
    bool followRotation = true;
    bool allowMultipleInstances = false;
    bool attachToTaggedObject = false;
    std::string taggedAttachToObject;
    std::vector<engine::Ref<engine::Renderer>> visibilityRenderers;
    bool destroyOnSceneChange = false;

    // Runtime.
    engine::Ref<engine::Transform> attachedTo;
    engine::Vector3 offsetPosition;
    engine::Quaternion offsetRotation = engine::Quaternion::Identity();
    bool attached = false;
    engine::Ref<RendererExtra> visibilityController;

    // The effects now following a parent; entries whose object is gone read as none.
    static std::vector<engine::Ref<AttachedEffect>> liveEffects;

private:
    void Detach();
};

}  // namespace zorvik
