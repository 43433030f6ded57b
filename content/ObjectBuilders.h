#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Object;
class RichText;
}  // namespace engine

namespace content {

// A new object under `parent`, at a local position.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, const engine::Vector3& at = {});
// A centred text on a new child of `parent`.
engine::RichText* Label(engine::GameObject& parent, const std::string& name, const engine::Vector3& at);

// An asset that scene builders share across loads. Assets live until the program's reset, so a
// builder that made its meshes, materials or clips anew at every load of its scene would grow the
// program by a copy each time; `make` runs only while no live asset is kept under `key`.
engine::Object* SharedAsset(const std::string& key, const std::function<engine::Object*()>& make);
template <class T, class F>
T* Shared(const std::string& key, F make) {
    return static_cast<T*>(SharedAsset(key, [&make]() -> engine::Object* { return make(); }));
}

}  // namespace content
