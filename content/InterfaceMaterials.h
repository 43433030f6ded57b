#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace content {

// The materials of the 3D icons in menus, in the resource folder "InterfaceMaterials": "UIModel"
// (what icon models draw with), "Outline" (the shells behind them) and "Blueprint" (the wireframe
// look). Menus set the last two on their icon mounts.
constexpr const char* kInterfaceMaterials = "InterfaceMaterials";
engine::Material* InterfaceMaterial(const std::string& name);

// A box-shaped part of an icon model under `parent`, drawn with the UI model material, with its
// smooth outline mesh prepared beside it so that mounting it never smooths at run time.
engine::GameObject* IconModelPart(engine::GameObject& parent, const std::string& name, const engine::Vector3& size,
                                  const engine::Vector3& at = {});
// Prepares the outline mesh of an object that already shows a mesh.
void PrepareOutlineMesh(engine::GameObject& meshObject);

}  // namespace content
