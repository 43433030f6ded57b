/*
 * Swaps the shared mesh for a renamed clone on the first GetMesh; later calls return that clone
 * until SetSharedMesh clears the flag.
 */
#include "engine/render/MeshFilter.h"
#include "engine/reflect/Registration.h"

namespace engine {

namespace {
const ClassRegistration<MeshFilter> registration{"MeshFilter", [](auto&) {}};
}  // namespace

Mesh* MeshFilter::GetMesh() {
    if (!sharedMesh) return nullptr;
    if (!instanced.value) {
        Mesh* copy = Mesh::Clone(*sharedMesh);
        copy->SetName(sharedMesh->GetName() + " (Instance)");
        sharedMesh = copy;
        instanced.value = true;
    }
    return sharedMesh.Get();
}

}  // namespace engine
