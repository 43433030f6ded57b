/*
 * Registers the vest's looks and copies them between vests. `Copy` assigns field by field, so a
 * look added to the class needs a line there as well as in the registration.
 */
#include "combat/Kevlar.h"

#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Kevlar> registration{"Kevlar", [](auto& c) {
    c.Field("kevlarMesh", &Kevlar::kevlarMesh)
        .Field("kevlarWrap", &Kevlar::kevlarWrap)
        .Field("kevlarMaterial", &Kevlar::kevlarMaterial)
        .Field("impactEffect", &Kevlar::impactEffect);
}};
}  // namespace

void Kevlar::Copy(const Kevlar& other) {
    kevlarMesh = other.kevlarMesh;
    kevlarWrap = other.kevlarWrap;
    kevlarMaterial = other.kevlarMaterial;
    impactEffect = other.impactEffect;
}

}  // namespace zorvik
