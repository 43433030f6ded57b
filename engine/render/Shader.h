#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

// Shader property ids and the global shader values. An id is a stable hash of the name, the same
// in every run, so callers may resolve it once and keep it.
class Shader {
public:
    static int PropertyToID(std::string_view name);

    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    static void SetGlobalFloat(int id, float value);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static float GetGlobalFloat(int id);

    static void SetGlobalVector(std::string_view name, const Vector4& value) { SetGlobalVector(PropertyToID(name), value); }
    static void SetGlobalVector(int id, const Vector4& value);
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    static Vector4 GetGlobalVector(int id);

    static void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalColor(PropertyToID(name), value); }
    static void SetGlobalColor(int id, const Color& value) { SetGlobalVector(id, value.ToVector4()); }
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
    static Color GetGlobalColor(int id) { return Color::FromVector4(GetGlobalVector(id)); }

    static void SetGlobalTexture(std::string_view name, Texture* value) { SetGlobalTexture(PropertyToID(name), value); }
    static void SetGlobalTexture(int id, Texture* value);
    static Texture* GetGlobalTexture(std::string_view name) { return GetGlobalTexture(PropertyToID(name)); }
    static Texture* GetGlobalTexture(int id);

    // True once any global value of that id was set.
    static bool HasGlobal(int id);
};

}  // namespace engine
