#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "engine/scene/Object.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

// A texture as data: its size and sampling settings. No pixels are kept.
class Texture : public Object {
public:
    Texture() = default;
    Texture(std::string name, int width_, int height_) : Object(std::move(name)), width(width_), height(height_) {}

    int width = 0;
    int height = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    float mipMapBias = 0.0f;
};

class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width_, int height_) : Texture("Texture2D", width_, height_) {}
    Texture2D(std::string name, int width_, int height_) : Texture(std::move(name), width_, height_) {}

    // Reads the size from PNG or JPEG bytes (a downloaded image). Anything else is logged and
    // leaves the texture as it was.
    bool LoadImage(std::span<const uint8_t> bytes);
};

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, RGB565 = 4, ARGBHalf = 2 };

// An off-screen colour target: state only.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width_, int height_, int depth_, RenderTextureFormat format_ = RenderTextureFormat::ARGB32)
        : Texture("RenderTexture", width_, height_), depth(depth_), format(format_) {}

    bool Create() { return created = width > 0 && height > 0; }
    void Release() { created = false; }
    bool IsCreated() const { return created; }
    void DiscardContents() { ++discards; }
    int DiscardCount() const { return discards; }

    int depth = 24;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;

private:
    bool created = false;
    int discards = 0;
};

}  // namespace engine
