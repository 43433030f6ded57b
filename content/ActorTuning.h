#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace content {

// Lays an actor template's tuned values over what its builder made: data/Actors/<name>.json holds an
// array of component entries ({"class": "Enemy", "hatChance": 0.3}) read by registered field names.
// A bad entry or value is logged with the file and its JSON path, and the builder's value stays.
void ApplyTuning(engine::GameObject& root, std::string_view name);

}  // namespace content
