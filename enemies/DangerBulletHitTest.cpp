#include "enemies/DangerBulletHitTest.h"

#include "combat/Projectile.h"
#include "combat/Shootable.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "missions/Objective.h"

namespace zorvik {

bool DangerBulletHitTest::WillImpact(const Projectile& projectile, const Hero& hero, const bool deflected,
                                     const bool ignoreCover) {
    const zorvik::Shootable* shootable = hero.Shootable.Get();
    const int32_t index = shootable ? shootable->TargetingIndex : 0;
    return !deflected && hero.IsOnScreen && !hero.IsInvulnerable() && !hero.IsDodging && (!hero.InCover || ignoreCover) &&
           index == projectile.projectileInfo.targetingInfo.targetingIndex;
}

void DangerBulletHitTest::Report(Projectile& projectile, Hero& hero, const bool willImpact, const bool deflected) {
    hero.OnDangerBulletInProximity(&projectile, willImpact);
    if (willImpact) return;
    if (!deflected && hero.IsOnScreen && !hero.IsInvulnerable()) hero.CheckCloseShave(projectile.GetTransform()->GetPosition());
    Objective::TriggerObjectiveEvent("DodgeDanger", 1.0f);
}

}  // namespace zorvik
