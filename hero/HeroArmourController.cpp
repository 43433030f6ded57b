/*
 * Turns hits and pickups into changes of the worn armour slots, and rebuilds the hero's look from
 * those slots. A hit runs through Damage to DamageInternal, which either strips the top layer or
 * marks the hero dead and schedules GameOver. The add and remove helpers change slots alone, so
 * the methods that use them call ApplyArmourToHero afterwards. Awake has to run before the layer
 * loops, since it sets their bounds. The static level is refreshed after layer changes, and Start
 * reads it to dress the next hero.
 */
#include "hero/HeroArmourController.h"

#include "audiofx/EffectManager.h"
#include "audiofx/RendererExtra.h"
#include "combat/Shootable.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/ShaderManager.h"
#include "core/save/StatHelper.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"
#include "hero/HeroGamePlayState.h"
#include "hero/HeroInvulnerability.h"
#include "items/HeroAvatar.h"
#include "items/HeroCostume.h"
#include "items/LoadoutManager.h"
#include "levels/GameModeController.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/LevelController.h"
#include "missions/ComboCounter.h"
#include "missions/Objective.h"
#include "screens/Callout.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

int HeroArmourController::currentArmourLevel = 3;

namespace {
const engine::ClassRegistration<HeroArmourController> registration{"HeroArmourController", [](auto& c) {
    c.Method("GameOver", &HeroArmourController::GameOver);
}};
const engine::Statics::Registration reset{"HeroArmourController", [] { HeroArmourController::currentArmourLevel = 3; }};

constexpr int Slot(const ArmourPieceId id) { return HeroArmourHelper::Int(id); }
constexpr int Slot(const WigId id) { return HeroArmourHelper::Int(id); }
constexpr int pieceCount = Slot(ArmourPieceId::Count);
constexpr int wigCount = Slot(WigId::Count);

// A costume list shorter than the slot gives null instead of an out-of-range read, and the add
// methods then leave that slot empty.
ArmourPiece* Template(const std::vector<engine::Ref<ArmourPiece>>& list, const int slot) {
    return slot >= 0 && slot < static_cast<int>(list.size()) ? list[static_cast<size_t>(slot)].Get() : nullptr;
}
}  // namespace

bool HeroArmourController::HasArmourPiece(const ArmourPieceId id) const {
    const int slot = Slot(id);
    return slot >= 0 && slot < pieceCount && armourPieces[static_cast<size_t>(slot)];
}

// Searches from the helmet slot down to the kevlar slot, so the slot number of the outermost worn
// layer is itself the level. A helmet worn without kevlar still counts as 3.
int HeroArmourController::ArmourLevel() const {
    for (int slot = fullArmourIndex; slot >= lastArmourIndex; --slot)
        if (armourPieces[static_cast<size_t>(slot)]) return slot;
    return 1;
}

void HeroArmourController::Damage() {
    Hero* target = hero.Get();
    if (!target) {
        engine::Log::Error("Trying to damage null hero?", this);
        return;
    }
    const engine::Transform* at = target->GetAttachPoint(HeroAttachPointId::Chest);
    const HeroCamera* rig = HeroCamera::Instance();
    // The hero camera's own node is preferred over the main camera. With no camera or no chest
    // point the effect is skipped, but the hit below still counts.
    const engine::Camera* view = rig && rig->cameraNode ? rig->cameraNode.Get() : engine::Camera::Main();
    if (view && at)
        ImpactEffect(at->GetPosition(), engine::Quaternion::LookRotation(view->GetTransform()->Forward()));
    // Has to come after the effect: it can destroy the piece whose impact effect is wanted, and it
    // can clear isAlive, which the plain hurt effect depends on.
    DamageInternal();
}

void HeroArmourController::ImpactEffect(const engine::Vector3& position, const engine::Quaternion& rotation) {
    Hero* target = hero.Get();
    // The hurt effect is the fallback for a living, vulnerable hero. The loop below replaces it
    // with the effect of the highest worn slot that has one, and that also applies while the hero
    // is invincible.
    engine::GameObject* effect = target && isAlive && !Invincible() ? target->hurtEffect.Get() : nullptr;
    for (int slot = pieceCount - 1; slot >= 0; --slot) {
        const ArmourPiece* piece = armourPieces[static_cast<size_t>(slot)].Get();
        if (piece && piece->impactEffect) {
            effect = piece->impactEffect.Get();
            break;
        }
    }
    if (effect) EffectManager::SpawnEffect(effect, position, rotation, target ? target->GetTransform() : nullptr);
}

// Starting at level 3, the first hit that counts takes the helmet, the second the kevlar, and the
// third finds no kevlar and kills. Hits that stop at the guards below touch neither the statistics
// nor the combo.
void HeroArmourController::DamageInternal() {
    // A won level stays won: a shot still on its way or a fallen boss's bite after the end changes nothing.
    if (invincibleCounter >= 1 || !isAlive || LevelController::PlayedLevelCompleted()) return;
    Hero* target = hero.Get();
    if (target && (target->GamePlayState() == HeroGamePlayState::Revive || target->GamePlayState() == HeroGamePlayState::Podium))
        return;
    // Placed ahead of the armour test, so the lost combo is shown for a hit that costs a layer as
    // well as for a deadly one.
    if (ComboCounter::IsComboActive() && comboLost && target) {
        const engine::Transform* origin = target->aimOrigin ? target->aimOrigin.Get() : target->GetTransform();
        ObjectPoolManager::InstantiatePooled(comboLost.Get(), origin->GetPosition(), engine::Quaternion::Identity());
    }
    Objective::TriggerObjectiveEvent("HeroDamage", 1.0f);
    StatHelper::IncrementStat(StatID::LevelHeroDamage);
    if (HasArmour()) {
        if (HeroInvulnerability* window = invulnerability.Get()) window->Invulnerable();
        RemoveTopLayerArmour(true);
        if (target) target->Hurt();
        return;
    }
    // The empty entry takes the HUD off screen while the hero dies.
    if (UIMenuManager* menus = UIMenuManager::GetInstance())
        menus->TransitionToMenu("", UIMenuManager::TransitionType::Forward, UIMenuManager::StackOptions::Push);
    StatHelper::IncrementStat(StatID::LevelHeroDeaths);
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    engine::Log::Info("The hero died in " + (scene ? scene->GetName() : std::string("no level")));
    // Cleared before the hero's death calls, so another hit from here on stops at the guard at the
    // top, and a pickup takes the revive branch of AddLowestLayerArmour.
    isAlive = false;
    if (target) {
        target->Hurt();
        target->PlayDeathAnimation();
        target->Death();
    }
    // The name must match the one passed to CancelInvoke elsewhere in this class, or a revive or a
    // completed level could not stop the pending game over.
    Invoke("GameOver", gameOverDelay);
}

void HeroArmourController::GameOver() { GameModeController::GameOver(); }

void HeroArmourController::RemoveTopLayerArmour(const bool flyOffEffect) {
    for (int slot = fullArmourIndex; slot >= lastArmourIndex; --slot)
        if (armourPieces[static_cast<size_t>(slot)]) {
            RemoveArmourPiece(static_cast<ArmourPieceId>(slot), flyOffEffect);
            break;
        }
    // The look and the static level are brought up to date before the event, so a listener of
    // onLostArmour sees the reduced armour.
    ApplyArmourToHero();
    currentArmourLevel = ArmourLevel();
    onLostArmour.Raise();
}

// While alive, it fills the lowest empty layer: level 1 gains kevlar, level 2 gains the helmet. At
// level 3 the loop finds no gap, yet the look is still rebuilt and the event still raised. While
// dead, this code adds no layer and the pickup is spent on the checkpoint revive.
void HeroArmourController::AddLowestLayerArmour() {
    // Comes first so that a death whose delay is still running cannot end the game after the
    // pickup.
    CancelInvoke("GameOver");
    if (isAlive) {
        for (int slot = lastArmourIndex; slot <= fullArmourIndex; ++slot)
            if (!armourPieces[static_cast<size_t>(slot)]) {
                AddArmourPiece(static_cast<ArmourPieceId>(slot));
                break;
            }
    } else {
        isAlive = true;
        HeroMovementStateTrigger::TriggerCheckpoint(true);
    }
    ApplyArmourToHero();
    currentArmourLevel = ArmourLevel();
    onGainedArmour.Raise();
}

void HeroArmourController::ResetArmour() {
    CancelInvoke("GameOver");
    // Stops below the suit's slot, because the suit belongs to the invincibility counter. Worn
    // pieces are replaced by fresh copies.
    for (int slot = 0; slot < Slot(ArmourPieceId::RoboZorvik); ++slot) AddArmourPiece(static_cast<ArmourPieceId>(slot));
    AddWigs();
    currentArmourLevel = ArmourLevel();
    ApplyArmourToHero();
}

// Slots above the level are emptied without the fly-off effect and gaps up to it are filled;
// pieces already worn stay as they are. Level 2, for example, removes slot 3 and completes slots 0
// to 2. Neither onGainedArmour nor onLostArmour is raised.
void HeroArmourController::SetArmourLevel(const int level) {
    for (int slot = 0; slot <= Slot(ArmourPieceId::Helmet); ++slot) {
        const auto id = static_cast<ArmourPieceId>(slot);
        if (slot > level) RemoveArmourPiece(id, false);
        else if (!armourPieces[static_cast<size_t>(slot)]) AddArmourPiece(id);
    }
    ApplyArmourToHero();
    // Read back from the slots rather than copied from the argument, since a costume without the
    // wanted piece leaves a lower level.
    currentArmourLevel = ArmourLevel();
}

void HeroArmourController::Revive() {
    isAlive = true;
    if (Hero* target = hero.Get()) target->Revive();
}

// Two overlapping requests count 0, 1, 2 and put the suit on at the first step. The first release
// goes back to 1 and keeps it; the second reaches 0 and takes it off. A release without a request
// is ignored, so the counter stays at zero or above.
void HeroArmourController::Invincible(const bool value) {
    if (value) {
        const bool wasOff = invincibleCounter <= 0;
        ++invincibleCounter;
        if (wasOff && invincibleCounter >= 1) {
            AddArmourPiece(ArmourPieceId::RoboZorvik);
            ApplyArmourToHero();
        }
        return;
    }
    if (invincibleCounter <= 0) return;
    if (--invincibleCounter == 0) {
        RemoveArmourPiece(ArmourPieceId::RoboZorvik, false);
        ApplyArmourToHero();
    }
}

void HeroArmourController::AddArmourPiece(const ArmourPieceId id) {
    const int slot = Slot(id);
    if (slot < 0 || slot >= pieceCount) return;
    // The old copy goes before the template is looked up, so a costume that lacks this piece
    // leaves the slot empty rather than showing the previous costume's piece.
    if (armourPieces[static_cast<size_t>(slot)]) RemoveArmourPiece(id, false);
    const ArmourPiece* piece = costume ? Template(costume->ArmourPieces, slot) : nullptr;
    if (!piece) return;
    // The copy starts under this object and moves to the hero's attach point in AttachArmourPiece,
    // which reads it from the slot. That is why the slot is filled first.
    ArmourPiece* copy = engine::Instantiate(piece, engine::Vector3::Zero(), engine::Quaternion::Identity(), GetTransform());
    armourPieces[static_cast<size_t>(slot)] = copy;
    AttachArmourPiece(id);
}

// Expects a valid slot, as the index is not checked here. An empty slot is skipped, which lets
// AttachAllArmour call this for the whole range.
void HeroArmourController::AttachArmourPiece(const ArmourPieceId id) {
    ArmourPiece* piece = armourPieces[static_cast<size_t>(Slot(id))].Get();
    Hero* target = hero.Get();
    if (!piece || !target) return;
    engine::Transform* at = target->GetAttachPoint(piece->attachPoint);
    if (id == ArmourPieceId::Helmet) {
        const HeroAvatar* avatar = target->CurrentAvatar();
        engine::Vector3 offset;
        // The helmet's offset depends on the avatar and on whether the piece sits on the Head or
        // on another attach point.
        if (avatar) offset = piece->attachPoint == HeroAttachPointId::Head ? avatar->headOffset : avatar->helmetOffset;
        piece->Attach(at, offset);
    } else {
        piece->Attach(at);
    }
    // Hands the renderers to the hero's visibility control; RemoveArmourPiece and DetachAllArmour
    // take them back.
    if (RendererExtra* visibility = target->rendererExtra.Get()) visibility->ControlVisibility(piece->renderers);
}

void HeroArmourController::RemoveArmourPiece(const ArmourPieceId id, const bool flyOffEffect) {
    const int slot = Slot(id);
    if (slot < 0 || slot >= pieceCount) return;
    ArmourPiece* piece = armourPieces[static_cast<size_t>(slot)].Get();
    if (!piece) return;
    Hero* target = hero.Get();
    // The effect is spawned from the piece itself, so it must come before the piece is destroyed.
    if (flyOffEffect && target) piece->SpawnFlyOffEffect(*target);
    if (target)
        if (RendererExtra* visibility = target->rendererExtra.Get()) visibility->StopControllingVisibility(piece->renderers);
    engine::Object::Destroy(piece->GetGameObject());
    // Emptying the slot makes the level and look code that runs next treat the layer as gone.
    armourPieces[static_cast<size_t>(slot)].Reset();
}

// Follows the same replace, copy, store and attach order as AddArmourPiece, but takes its template
// from the costume's wig list.
void HeroArmourController::AddWig(const WigId id) {
    const int slot = Slot(id);
    if (slot < 0 || slot >= wigCount) return;
    if (wigs[static_cast<size_t>(slot)]) RemoveWig(id);
    const ArmourPiece* wig = costume ? Template(costume->Wigs, slot) : nullptr;
    if (!wig) return;
    wigs[static_cast<size_t>(slot)] = engine::Instantiate(wig, engine::Vector3::Zero(), engine::Quaternion::Identity(), GetTransform());
    AttachWig(id);
}

void HeroArmourController::AttachWig(const WigId id) {
    ArmourPiece* wig = wigs[static_cast<size_t>(Slot(id))].Get();
    Hero* target = hero.Get();
    if (!wig || !target) return;
    wig->Attach(target->GetAttachPoint(wig->attachPoint));
    if (RendererExtra* visibility = target->rendererExtra.Get()) visibility->ControlVisibility(wig->renderers);
}

void HeroArmourController::RemoveWig(const WigId id) {
    const int slot = Slot(id);
    if (slot < 0 || slot >= wigCount) return;
    ArmourPiece* wig = wigs[static_cast<size_t>(slot)].Get();
    if (!wig) return;
    if (const Hero* target = hero.Get())
        if (RendererExtra* visibility = target->rendererExtra.Get()) visibility->StopControllingVisibility(wig->renderers);
    engine::Object::Destroy(wig->GetGameObject());
    wigs[static_cast<size_t>(slot)].Reset();
}

// Creates a copy for each wig the costume has; ApplyArmourToHero then shows at most one, so a
// change of armour switches visibility without creating wigs.
void HeroArmourController::AddWigs() {
    for (int slot = 0; slot < wigCount; ++slot) AddWig(static_cast<WigId>(slot));
}

// Slots are read from low to high with different winners: the lowest piece with an avatar decides
// the avatar, while the highest piece with a material or mesh decides both of those.
void HeroArmourController::ApplyArmourToHero() {
    const bool invincibleLook = HasArmourPiece(ArmourPieceId::RoboZorvik);
    HeroAvatar* chosenAvatar = nullptr;
    const engine::Material* chosenMaterial = nullptr;
    engine::Mesh* chosenMesh = nullptr;
    int chosenWig = -1;
    for (int slot = 0; slot < pieceCount; ++slot) {
        ArmourPiece* piece = armourPieces[static_cast<size_t>(slot)].Get();
        if (!piece) continue;
        if (!chosenAvatar && piece->heroAvatar) chosenAvatar = piece->heroAvatar.Get();
        // Material and mesh are taken as a pair. If slot 2 has both and slot 3 has just a mesh,
        // the material becomes null again and comes from the default armour below.
        if (piece->material || piece->heroMesh) {
            chosenMaterial = piece->material.Get();
            chosenMesh = piece->heroMesh.Get();
        }
        // Under the suit the other pieces are hidden but keep their slots, so the armour level
        // does not change.
        piece->ShowAttachment(!invincibleLook || slot == Slot(ArmourPieceId::RoboZorvik));
        // The highest worn piece has the last word on the wig; an id that matches no wig slot
        // hides them all.
        chosenWig = HeroArmourHelper::Int(piece->wigId);
    }
    for (int slot = 0; slot < wigCount; ++slot)
        if (ArmourPiece* wig = wigs[static_cast<size_t>(slot)].Get()) wig->ShowAttachment(slot == chosenWig);

    Hero* target = hero.Get();
    if (chosenAvatar) chosenAvatar->SetAvatar();
    else if (target) target->ResetHeroAvatar();

    const ArmourPiece* fallback = defaultArmour.Get();
    if (!chosenMaterial && fallback) chosenMaterial = fallback->material.Get();
    if (!chosenMesh && fallback) chosenMesh = fallback->heroMesh.Get();
    // Read after the avatar switch above, so the look goes onto the renderer the hero refers to at
    // that point.
    if (engine::SkinnedMeshRenderer* body = target ? target->bodyRenderer.Get() : nullptr) {
        if (chosenMaterial) ApplyBodyMaterial(chosenMaterial);
        body->SetSharedMesh(chosenMesh);
    }
    onArmourChanged.Raise();
}

// Needs a hero with a body renderer; ApplyArmourToHero checks both before calling.
void HeroArmourController::ApplyBodyMaterial(const engine::Material* chosen) {
    engine::SkinnedMeshRenderer* body = hero->bodyRenderer.Get();
    // The muzzle light lives on the worn material; carry it over to the new look.
    engine::Texture* muzzleLight = nullptr;
    float muzzleLightStrength = 0.0f;
    // Read before anything is written, because after the first rebuild the worn material can be
    // the very one overwritten below.
    if (const engine::Material* worn = body->GetSharedMaterial()) {
        muzzleLight = worn->GetTexture(ShaderManager::MuzzleLightTextureId);
        muzzleLightStrength = worn->GetFloat(ShaderManager::MuzzleLightStengthId);
    }
    engine::Material* own = bodyMaterial.Get();
    if (!own) {
        // Working on a clone keeps the muzzle light values out of the material shared by the
        // armour piece.
        own = engine::Material::Clone(*chosen);
        bodyMaterial = own;
    } else {
        own->SetShader(chosen->GetShader());
        own->renderQueue = chosen->renderQueue;
        own->CopyPropertiesFromMaterial(*chosen);
    }
    // Written last, since the clone or the property copy brings in the chosen material's own
    // values. With no worn material these are null and 0.
    own->SetTexture(ShaderManager::MuzzleLightTextureId, muzzleLight);
    own->SetFloat(ShaderManager::MuzzleLightStengthId, muzzleLightStrength);
    body->SetSharedMaterial(own);
}

// The slots keep their references while the pieces wait under this object, so AttachAllArmour can
// put the same copies back without creating new ones.
void HeroArmourController::DetachAllArmour() {
    RendererExtra* visibility = hero ? hero->rendererExtra.Get() : nullptr;
    auto detach = [&](ArmourPiece* piece) {
        if (!piece) return;
        piece->Attach(GetTransform());
        if (visibility) visibility->StopControllingVisibility(piece->renderers);
    };
    for (const auto& piece : armourPieces) detach(piece.Get());
    for (const auto& wig : wigs) detach(wig.Get());
}

void HeroArmourController::AttachAllArmour() {
    for (int slot = 0; slot < pieceCount; ++slot) AttachArmourPiece(static_cast<ArmourPieceId>(slot));
    for (int slot = 0; slot < wigCount; ++slot) AttachWig(static_cast<WigId>(slot));
}

void HeroArmourController::Awake() {
    // These bounds drive the layer loops, and ArmourLevel returns a slot between them or 1.
    lastArmourIndex = Slot(ArmourPieceId::Kevlar);
    fullArmourIndex = Slot(ArmourPieceId::Helmet);
    LoadoutManager::onKevlarChanged.Add(this, &HeroArmourController::OnArmourItemChanged);
    LoadoutManager::onHelmetChanged.Add(this, &HeroArmourController::OnArmourItemChanged);
    // A death just before the level's end does not turn the win into a game over.
    LevelController::onLevelComplete.Add(this, &HeroArmourController::OnLevelComplete);
}

void HeroArmourController::Start() {
    if (Shootable* target = shootable.Get()) target->onImpact.Add(this, &HeroArmourController::OnShootableImpact);
    if (HeroCostume* dress = costume.Get()) dress->onCostumeChanged.Add(this, &HeroArmourController::OnCostumeChanged);
    // Saved first because ResetArmour overwrites the static level. With 2 carried over, the reset
    // dresses the hero fully and stores 3, then SetArmourLevel removes the helmet and stores 2
    // again.
    const int carried = currentArmourLevel;
    ResetArmour();
    SetArmourLevel(carried);
}

void HeroArmourController::OnDestroy() {
    // The loadout and level events are static and outlive this object, so its handlers must be
    // taken off them.
    LoadoutManager::onKevlarChanged.Remove(this, &HeroArmourController::OnArmourItemChanged);
    LoadoutManager::onHelmetChanged.Remove(this, &HeroArmourController::OnArmourItemChanged);
    LevelController::onLevelComplete.Remove(this, &HeroArmourController::OnLevelComplete);
    if (Shootable* target = shootable.Get()) target->onImpact.Remove(this, &HeroArmourController::OnShootableImpact);
    if (HeroCostume* dress = costume.Get()) dress->onCostumeChanged.Remove(this, &HeroArmourController::OnCostumeChanged);
    // The clone made in ApplyBodyMaterial belongs to this object, so it is destroyed here.
    if (engine::Material* own = bodyMaterial.Get()) engine::Object::Destroy(own);
}

void HeroArmourController::OnShootableImpact(const ImpactResult& /*result*/) { Damage(); }

void HeroArmourController::OnCostumeChanged() {
    // Just the worn slots are swapped for the new costume's pieces; bare slots stay bare, so a
    // change of costume gives no extra layer.
    for (int slot = 0; slot < pieceCount; ++slot)
        if (armourPieces[static_cast<size_t>(slot)]) AddArmourPiece(static_cast<ArmourPieceId>(slot));
    AddWigs();
    ApplyArmourToHero();
}

// Passing the present level fills gaps beneath the top layer and rebuilds the look, but does not
// raise the level.
void HeroArmourController::OnArmourItemChanged(bool /*newItemEffect*/) { SetArmourLevel(ArmourLevel()); }

void HeroArmourController::OnLevelComplete() { CancelInvoke("GameOver"); }

}  // namespace zorvik
