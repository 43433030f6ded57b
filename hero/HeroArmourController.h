#pragma once

#include <array>

#include "engine/events/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/ArmourPart.h"
#include "hero/ArmourPartId.h"

namespace engine {
class Material;
}  // namespace engine

namespace zorvik {

class Callout;
class Hero;
class HeroCostume;
class HeroInvulnerability;
class Shootable;
struct ImpactResult;

// The hero's life: it has no hit points, only armour layers worn as pieces on its model. A hit
// takes the outermost layer (helmet, then kevlar) and throws it off; a hit without kevlar kills and
// schedules the game-over, which armour added in time cancels. It also dresses the hero from the
// costume (pieces, wigs, body material, mesh and avatar) and shows the invincibility suit while
// invincibility is requested. The armour level carries over between levels.
class HeroArmourController : public engine::Behaviour {
public:
    static constexpr float gameOverDelay = 2.0f;

    bool IsAlive() const { return isAlive; }
    void IsAlive(bool value) { isAlive = value; }
    bool Invincible() const { return invincibleCounter > 0; }
    // Counted: each true needs its false before the suit comes off.
    void Invincible(bool value);
    // The kevlar is on: one more hit can be absorbed.
    bool HasArmour() const { return HasArmourPiece(ArmourPieceId::Kevlar); }
    // The helmet is on.
    bool FullArmour() const { return HasArmourPiece(ArmourPieceId::Helmet); }
    bool HasArmourPiece(ArmourPieceId id) const;
    // 3 with the helmet, 2 with kevlar only, 1 without armour.
    int ArmourLevel() const;
    const std::array<engine::Ref<ArmourPiece>, 5>& ArmourPieces() const { return armourPieces; }

    // One hit from any source, with its hit effect at the hero's chest.
    void Damage();
    void DamageInternal();
    void ImpactEffect(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Medipack and pickups: the next layer while alive; a revive at the checkpoint while dead.
    void AddLowestLayerArmour();
    void ResetArmour();
    void SetArmourLevel(int level);
    void Revive();
    // Around an avatar swap: pieces move to this object and back onto the new model's bones.
    void DetachAllArmour();
    void AttachAllArmour();
    void GameOver();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Set in the scene.
    engine::Ref<ArmourPiece> defaultArmour;
    engine::Ref<Hero> hero;
    engine::Ref<HeroCostume> costume;
    engine::Ref<HeroInvulnerability> invulnerability;
    engine::Ref<Shootable> shootable;
    engine::Event<> onGainedArmour;
    engine::Event<> onLostArmour;
    // Raised after every rebuild of the hero's look.
    engine::Event<> onArmourChanged;
    engine::Ref<Callout> comboLost;
    // Runtime.
    int invincibleCounter = 0;
    std::array<engine::Ref<ArmourPiece>, 4> wigs;
    std::array<engine::Ref<ArmourPiece>, 5> armourPieces;
    int lastArmourIndex = 0;
    int fullArmourIndex = 0;
    bool isAlive = true;

    // The level a new hero starts with; 3 when the program starts.
    static int currentArmourLevel;

private:
    void AddArmourPiece(ArmourPieceId id);
    void AttachArmourPiece(ArmourPieceId id);
    void RemoveArmourPiece(ArmourPieceId id, bool flyOffEffect);
    void AddWig(WigId id);
    void RemoveWig(WigId id);
    void AddWigs();
    void AttachWig(WigId id);
    void ApplyArmourToHero();
    void RemoveTopLayerArmour(bool flyOffEffect);
    void ApplyBodyMaterial(const engine::Material* chosen);

    void OnShootableImpact(const ImpactResult& result);
    void OnCostumeChanged();
    void OnArmourItemChanged(bool newItemEffect);
    void OnLevelComplete();

    // The hero's one body material: every rebuild overwrites it, so armour changes make no new one.
    engine::Ref<engine::Material> bodyMaterial;
};

}  // namespace zorvik
