#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class RichText;
}  // namespace engine

namespace content {

// A new object under `parent`, at a local position.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, const engine::Vector3& at = {});
// A centred text on a new child of `parent`.
engine::RichText* Label(engine::GameObject& parent, const std::string& name, const engine::Vector3& at);

}  // namespace content
