#pragma once

#include <string>

namespace engine {
class Collider;
}

namespace zorvik {

class Hero;
class Projectile;

// The rule by which every enemy danger projectile decides whether it hits the hero or counts as
// dodged, once it has found him: the six conditions, the proximity report and the dodge event.
// Each projectile kind brings its own trigger distance, tip and detonation.
class DangerBulletHitTest {
public:
    // What a miss shows beyond the proximity report.
    enum class Miss { CloseShaveAndDodge, CloseShaveOnly, ProximityOnly };

    // Not deflected, the hero on screen, not invulnerable, not dodging, not in cover (unless the
    // projectile ignores cover), and his targeting index unchanged since the launch.
    static bool WillImpact(const Projectile& projectile, const Hero& hero, bool deflected, bool ignoreCover);
    // Reports the outcome to the hero; by default a miss shows a close shave where one is due and
    // raises "DodgeDanger".
    static void Report(Projectile& projectile, Hero& hero, bool willImpact, bool deflected,
                       Miss miss = Miss::CloseShaveAndDodge);
    // The hit itself: the death tip, then a bullet impact from the projectile's pose (facing, force,
    // the normal from the hero's collider toward it, the shot record) on the hero's shootable.
    static void HitHero(Projectile& projectile, Hero& hero, const engine::Collider& heroCollider, float force,
                        const std::string& deathTip);
};

}  // namespace zorvik
