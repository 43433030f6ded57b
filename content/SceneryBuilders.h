#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace content {

// One tile of a scrolling strip.
struct TileEntry {
    const char* name;
    float width;
    float height;
    // A tile whose deck loose things can land on.
    bool deck;
};

// The scenery material of that name, shared across loads.
engine::Material* SceneryMaterial(const std::string& name);
// A box standing on the strip, as wide as the tile and as tall as its scenery.
engine::Mesh* BoxMesh(const std::string& key, const engine::Vector3& size);
// The tile on `root`: its box, its material and, where it has one, the deck things land on.
void BuildTile(const TileEntry& entry, engine::GameObject& root);

}  // namespace content
