#pragma once

#include <cstddef>
#include <string_view>

namespace engine {
class GameObject;
}

namespace content {

// Lays an actor template's tuned values over what its builder made: data/Actors/<name>.json holds an
// array of component entries ({"class": "Enemy", "hatChance": 0.3}) read by registered field names.
// A bad entry or value (of the wrong kind, outside its field's limits) is logged with the file and its
// JSON path, and the builder's value stays; a count above its most is lowered to it. A file larger
// than MaxTuningFileBytes is not read.
void ApplyTuning(engine::GameObject& root, std::string_view name);

// The shipped tuning files hold under 1 KB.
inline constexpr size_t MaxTuningFileBytes = 256 * 1024;

}  // namespace content
