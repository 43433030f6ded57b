#pragma once

#include <map>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"

namespace engine {

// Per-renderer overrides of material values, by property id or name. A renderer keeps a copy of
// the block it is given, so one block may be applied to many renderers; an empty block clears
// a renderer's overrides.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { floats[id] = value; }
    void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
    void SetVector(int id, const Vector4& value) { vectors[id] = value; }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColor(int id, const Color& value) { vectors[id] = value.ToVector4(); }
    void SetTexture(std::string_view name, Texture* value) { SetTexture(Shader::PropertyToID(name), value); }
    void SetTexture(int id, Texture* value) { textures[id] = value; }

    // Values not in the block read as zero (or none).
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return Color::FromVector4(GetVector(id)); }
    Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    Texture* GetTexture(int id) const;

    bool HasFloat(int id) const { return floats.count(id) != 0; }
    bool HasVector(int id) const { return vectors.count(id) != 0; }
    bool HasTexture(int id) const { return textures.count(id) != 0; }
    bool HasProperty(int id) const { return HasFloat(id) || HasVector(id) || HasTexture(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    bool IsEmpty() const { return floats.empty() && vectors.empty() && textures.empty(); }
    void Clear();

private:
    std::map<int, float> floats;
    std::map<int, Vector4> vectors;
    std::map<int, Ref<Texture>> textures;
};

}  // namespace engine
