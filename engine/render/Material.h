#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class Texture;

// A material asset: a shader name, a render queue and named shader values. A property exists once
// it was authored or set; reading one that does not exist gives zero (or none).
class Material : public Object {
public:
    Material() : Object("Material") {}
    explicit Material(std::string shaderName) : Object("Material"), shader(std::move(shaderName)) {}
    // A copy is a new, independent material with the same values.
    Material(const Material& other) = default;
    // A run-time copy owned by the engine (freed by Object::Destroy).
    static Material* Clone(const Material& original);

    const std::string& GetShader() const { return shader; }
    void SetShader(std::string shaderName) { shader = std::move(shaderName); }
    int renderQueue = 2000;

    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
    void SetVector(int id, const Vector4& value);
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;

    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColor(int id, const Color& value) { SetVector(id, value.ToVector4()); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return Color::FromVector4(GetVector(id)); }

    void SetTexture(std::string_view name, Texture* value) { SetTexture(Shader::PropertyToID(name), value); }
    void SetTexture(int id, Texture* value);
    Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    Texture* GetTexture(int id) const;

    // Offset and scale of a texture property (0,0 and 1,1 until set).
    void SetTextureOffset(std::string_view name, const Vector2& offset) { SetTextureOffset(Shader::PropertyToID(name), offset); }
    void SetTextureOffset(int id, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(Shader::PropertyToID(name)); }
    Vector2 GetTextureOffset(int id) const;
    void SetTextureScale(std::string_view name, const Vector2& scale) { SetTextureScale(Shader::PropertyToID(name), scale); }
    void SetTextureScale(int id, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(Shader::PropertyToID(name)); }
    Vector2 GetTextureScale(int id) const;

    // The main texture (_MainTex) and main colour (_Color).
    Texture* GetMainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(Texture* value) { SetTexture(MainTexId(), value); }
    Vector2 GetMainTextureOffset() const { return GetTextureOffset(MainTexId()); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(MainTexId(), offset); }
    Vector2 GetMainTextureScale() const { return GetTextureScale(MainTexId()); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(MainTexId(), scale); }
    Color GetColor() const { return GetColor(ColorId()); }
    void SetColor(const Color& value) { SetColor(ColorId(), value); }

    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const { return properties.count(id) != 0; }
    // Makes a property exist with a zero value, as a shader declares it.
    void DeclareProperty(std::string_view name);
    // Takes every value of another material, keeping this one's shader.
    void CopyPropertiesFromMaterial(const Material& other) { properties = other.properties; }

    static int MainTexId();
    static int ColorId();

private:
    struct Property {
        float number = 0.0f;
        Vector4 vector;
        Ref<Texture> texture;
        Vector2 offset;
        Vector2 scale = Vector2(1.0f, 1.0f);
    };
    Property& Slot(int id) { return properties[id]; }
    const Property* Find(int id) const;

    std::string shader;
    std::map<int, Property> properties;
};

}  // namespace engine
