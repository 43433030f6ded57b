/*
 * Gives danger projectiles one shared decision on hitting or missing the hero. A projectile asks
 * WillImpact, passes the answer to Report, and on a hit calls HitHero, which delivers the damage
 * through the hero's shootable.
 */
#include "enemies/DangerBulletHitTest.h"

#include "combat/Projectile.h"
#include "combat/Shootable.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "missions/Objective.h"

namespace zorvik {

bool DangerBulletHitTest::WillImpact(const Projectile& projectile, const Hero& hero, const bool deflected,
                                     const bool ignoreCover) {
    const zorvik::Shootable* shootable = hero.Shootable.Get();
    // The index is compared with the one stored in the shot's targeting info; a hero without a
    // shootable compares as 0.
    const int32_t index = shootable ? shootable->TargetingIndex : 0;
    return !deflected && hero.IsOnScreen && !hero.IsInvulnerable() && !hero.IsDodging && (!hero.InCover || ignoreCover) &&
           index == projectile.projectileInfo.targetingInfo.targetingIndex;
}

void DangerBulletHitTest::Report(Projectile& projectile, Hero& hero, const bool willImpact, const bool deflected,
                                 const Miss miss) {
    // The hero hears of the projectile on a hit as well as on a miss; what follows is for misses.
    hero.OnDangerBulletInProximity(&projectile, willImpact);
    if (willImpact || miss == Miss::ProximityOnly) return;
    // A deflected shot, or a hero who is off screen or invulnerable, gives no close shave, yet the
    // dodge event below does not depend on this test.
    if (!deflected && hero.IsOnScreen && !hero.IsInvulnerable()) hero.CheckCloseShave(projectile.GetTransform()->GetPosition());
    if (miss == Miss::CloseShaveAndDodge) Objective::TriggerObjectiveEvent("DodgeDanger", 1.0f);
}

void DangerBulletHitTest::HitHero(Projectile& projectile, Hero& hero, const engine::Collider& heroCollider,
                                  const float force, const std::string& deathTip) {
    // Set before the impact, which may kill the hero, so the tip is already in place by then.
    Projectile::SetProTipId(deathTip);
    const engine::Vector3 position = projectile.GetTransform()->GetPosition();
    ImpactInfo& impact = projectile.impactInfo;
    // The projectile's own impact record is reused, so it is cleared before the fields of this hit
    // are filled in.
    impact.Reset();
    impact.type = ImpactType::Bullet;
    impact.direction = projectile.GetTransform()->Forward();
    impact.force = force;
    impact.surfaceNormal = (position - heroCollider.GetTransform()->GetPosition()).Normalized();
    impact.point = position;
    impact.impactTime = static_cast<float>(engine::Time::GameTime());
    impact.weaponProjectileInfo = projectile.projectileInfo;
    if (zorvik::Shootable* target = hero.Shootable.Get()) target->Impact(impact);
}

}  // namespace zorvik
