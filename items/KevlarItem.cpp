#include "items/KevlarItem.h"

#include "core/runtime/ObjectPoolManager.h"
#include "engine/scene/GameObject.h"
#include "items/LoadoutManager.h"
#include "items/WeaponUIMount.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<KevlarItem> kevlarItemRegistration{"KevlarItem"};
const engine::ClassRegistration<HelmetItem> helmetItemRegistration{"HelmetItem"};
}  // namespace

namespace {
// The piece's fly-off object is thrown still at the mount, copied into it, and goes back to its
// pool: the mount keeps only its own copy.
void MountPiece(ArmourPiece* piece, WeaponUIMount* mount) {
    if (!piece || !mount) return;
    engine::GameObject* thrown = piece->SpawnFlyOffEffect(mount->GetTransform(), {}, true);
    if (!thrown) return;
    mount->MountInstanceOfTemplate(thrown, false);
    ObjectPoolManager::DestroyPooled(thrown);
}
}  // namespace

void KevlarItem::MountIcon(WeaponUIMount* mount) { MountPiece(kevlar.Get(), mount); }

void HelmetItem::MountIcon(WeaponUIMount* mount) { MountPiece(helmet.Get(), mount); }

void KevlarItem::Equip(bool saveToProfile, bool newItemEffect) {
    LoadoutManager::SetEquippedKevlar(this, saveToProfile, newItemEffect);
}

// By id, so two objects of the same item count as one.
bool KevlarItem::IsEquipped() const {
    const KevlarItem* equipped = LoadoutManager::EquippedKevlar();
    return equipped != nullptr && equipped->ItemId == ItemId;
}

void HelmetItem::Equip(bool saveToProfile, bool newItemEffect) {
    LoadoutManager::SetEquippedHelmet(this, saveToProfile, newItemEffect);
}

bool HelmetItem::IsEquipped() const {
    const HelmetItem* equipped = LoadoutManager::EquippedHelmet();
    return equipped != nullptr && equipped->ItemId == ItemId;
}

}  // namespace zorvik
