/*
 * Stores the global shader values in one map per type, keyed by the id hashed from a name. The
 * types are separate, so one id can hold a float, a vector and a texture together.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/core/Statics.h"
#include "engine/math/Hash.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace {
struct Globals {
    std::map<int, float> floats;
    std::map<int, Vector4> vectors;
    std::map<int, Ref<Texture>> textures;
};

Globals& G() {
    static Globals g;
    return g;
}

const Statics::Registration reset{"ShaderGlobals", [] { G() = Globals{}; }};
}  // namespace

int Shader::PropertyToID(std::string_view name) { return static_cast<int>(NameHash(name)); }

void Shader::SetGlobalFloat(int id, float value) { G().floats[id] = value; }
// Looks up with find because operator[] would insert an entry, and HasGlobal would then report an
// id that was only read.
float Shader::GetGlobalFloat(int id) {
    const auto it = G().floats.find(id);
    return it == G().floats.end() ? 0.0f : it->second;
}

void Shader::SetGlobalVector(int id, const Vector4& value) { G().vectors[id] = value; }
Vector4 Shader::GetGlobalVector(int id) {
    const auto it = G().vectors.find(id);
    return it == G().vectors.end() ? Vector4::Zero() : it->second;
}

// Setting null still leaves an entry: HasGlobal is then true while GetGlobalTexture returns null.
void Shader::SetGlobalTexture(int id, Texture* value) { G().textures[id] = value; }
Texture* Shader::GetGlobalTexture(int id) {
    const auto it = G().textures.find(id);
    return it == G().textures.end() ? nullptr : it->second.Get();
}

bool Shader::HasGlobal(int id) {
    return G().floats.count(id) || G().vectors.count(id) || G().textures.count(id);
}

}  // namespace engine
