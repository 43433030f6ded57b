#include "hero/Hero.h"

namespace zorvik {

void Hero::PlayDeathAnimation() {}

void Hero::RestoreTimeScale() {}

void Hero::Death() { onDeath.Raise(); }

void Hero::Hurt() { onHurt.Raise(); }

void Hero::Revive() { onRevive.Raise(); }

void Hero::RespawnStarted() {
    IsReviving = true;
    Respawn();
}

void Hero::Respawn() {
    DeathTrigger = false;
    lastClosestPointParam = -1.0f;
    isTriggerable = true;
    onRespawn.Raise();
}

void Hero::RespawnFinished() { IsReviving = false; }

void Hero::PlaceBloodPool() {}

}  // namespace zorvik
