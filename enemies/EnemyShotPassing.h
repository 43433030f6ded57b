#pragma once

namespace engine {
class Collider;
}

namespace zorvik {

// Enemy shots of every kind pass the enemies and one another; only the hero's shots and the hero's
// own hit tests end them on an enemy or a shot. The layer matrix keeps the shots' own layers off the
// enemy layer and apart, but a shot that collides on the default layer (the arcing shell) meets
// both there, and a landed grenade lies on it: their contact handlers ask this rule first.
class EnemyShotPassing {
public:
    // Whether an enemy shot's contact with `other` goes through: an object on the enemy layer, or
    // another enemy shot.
    static bool PassesThrough(const engine::Collider& other);
};

}  // namespace zorvik
