#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class EnemyBulletLauncher;
class Health;
class Hero;

// A walking mech boss with a turning body, two aiming arms that punch, gun turrets and beams. Each
// frame it bends body and arms toward the hero and pushes its fists out by the amounts its animation
// sets in the blend weights; the animation's events call the attacks by name. Turret shots and
// punches happen only while the boss step has activated it; beam hits do not wait for that. Its
// parts wake invincible: only the boss step's fight, which clears the flag, lets them be shot apart.
class BossBear : public engine::Behaviour {
public:
    // Animation events.
    void PrepareShot(int index);
    void Punch(int armIndex);
    void BeamHit(int index);
    void Explosion();

    void UpdateAim(engine::Transform* pivot, float t, float flip);
    void UpdatePunch(engine::Transform* fist, float t);

    void Awake() override;
    void LateUpdate() override;

    bool BossActivated = false;
    // Scene data.
    engine::Ref<Hero> hero;
    engine::Ref<engine::Transform> bodyLook;
    engine::Ref<engine::Transform> leftArmAim;
    engine::Ref<engine::Transform> rightArmAim;
    engine::Ref<engine::Transform> leftArmFist;
    engine::Ref<engine::Transform> rightArmFist;
    // How far from the hero a full punch stops.
    float firstSize = 5.0f;
    // Driven by the animation, 0..1.
    float blendLookAtHero = 0.0f;
    float blendLeftAim = 0.0f;
    float blendRightAim = 0.0f;
    float blendLeftPunch = 0.0f;
    float blendRightPunch = 0.0f;
    std::vector<engine::Ref<EnemyBulletLauncher>> turrets;
    std::vector<engine::Ref<Health>> punchingArms;
    engine::Ref<engine::GameObject> punchEffect;
    std::vector<engine::Ref<Health>> beamWeapons;
    std::vector<engine::Ref<engine::Transform>> explosionNodes;
    float randomOffset = 0.0f;
    engine::Ref<engine::GameObject> explosionTemplate;

private:
    // The part at `index` is alive; an index outside the list is logged once per call.
    bool PartAlive(const std::vector<engine::Ref<Health>>& parts, int index, const char* what) const;
    Hero* AimHero();
};

}  // namespace zorvik
