#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Holds one mesh that several components share by referring to this holder.
class ProxyMesh : public engine::Behaviour {
public:
    engine::Ref<engine::Mesh> mesh;
};

}  // namespace zorvik
