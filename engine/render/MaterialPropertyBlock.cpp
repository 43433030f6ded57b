/*
 * Looks values up in separate float, vector and texture maps, so one id can hold all three kinds
 * at once. Lookups use find, so reading a missing id leaves an empty block empty.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Texture.h"

namespace engine {

float MaterialPropertyBlock::GetFloat(int id) const {
    const auto it = floats.find(id);
    return it == floats.end() ? 0.0f : it->second;
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
    const auto it = vectors.find(id);
    return it == vectors.end() ? Vector4::Zero() : it->second;
}

Texture* MaterialPropertyBlock::GetTexture(int id) const {
    const auto it = textures.find(id);
    return it == textures.end() ? nullptr : it->second.Get();
}

void MaterialPropertyBlock::Clear() {
    floats.clear();
    vectors.clear();
    textures.clear();
}

}  // namespace engine
