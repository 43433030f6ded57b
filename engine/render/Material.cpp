/*
 * Keeps one slot per property id, holding a number, a vector, a texture, an offset and a scale
 * side by side. Setters go through Slot, which creates a missing entry; getters go through Find,
 * which does not, so reading never makes HasProperty true.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace engine {

Material* Material::Clone(const Material& original) { return World::CreateAsset<Material>(original); }

int Material::MainTexId() {
    // The name is looked up on the first call only; later calls reuse the id.
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

int Material::ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

const Material::Property* Material::Find(int id) const {
    const auto it = properties.find(id);
    return it == properties.end() ? nullptr : &it->second;
}

void Material::SetFloat(int id, float value) { Slot(id).number = value; }
float Material::GetFloat(int id) const {
    const Property* p = Find(id);
    return p ? p->number : 0.0f;
}

void Material::SetVector(int id, const Vector4& value) { Slot(id).vector = value; }
Vector4 Material::GetVector(int id) const {
    const Property* p = Find(id);
    return p ? p->vector : Vector4::Zero();
}

void Material::SetTexture(int id, Texture* value) { Slot(id).texture = value; }
Texture* Material::GetTexture(int id) const {
    const Property* p = Find(id);
    return p ? p->texture.Get() : nullptr;
}

void Material::SetTextureOffset(int id, const Vector2& offset) { Slot(id).offset = offset; }
Vector2 Material::GetTextureOffset(int id) const {
    const Property* p = Find(id);
    return p ? p->offset : Vector2();
}

void Material::SetTextureScale(int id, const Vector2& scale) { Slot(id).scale = scale; }
Vector2 Material::GetTextureScale(int id) const {
    const Property* p = Find(id);
    return p ? p->scale : Vector2(1.0f, 1.0f);
}

// Slot inserts the entry as a side effect, so its result is dropped. A property that already
// exists keeps its values.
void Material::DeclareProperty(std::string_view name) { Slot(Shader::PropertyToID(name)); }

}  // namespace engine
