#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace zorvik {
class Weapon;
}

namespace content {

// Builds the named weapon of the "Weapons." family (its parts, muzzle, clip, reload, projectile and
// warhead) on `root`, as its template has it; null (logged) for a name with no weapon.
zorvik::Weapon* BuildWeapon(engine::GameObject& root, std::string_view name);

}  // namespace content
