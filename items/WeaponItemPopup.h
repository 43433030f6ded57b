#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/menus/UIMenuManager.h"

namespace engine {
class AnimationClip;
class Animator;
class GameObject;
class Material;
class Renderer;
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class InventoryItemBar;
class RarityGraphicDefinition;
class SoundEffectDefinition;
class WeaponItem;
class WeaponUpgradePopup;

// One stat row of the weapon details: heading, value, gain of the next level and icon.
class WeaponStatDisplay : public engine::Behaviour {
public:
    void DisplayStat(const std::string& valueText, const std::string& upgradeText, const std::string& headingId,
                     engine::Material* icon);
    void Hide();

    engine::Ref<engine::RichText> statName;
    engine::Ref<engine::RichText> value;
    engine::Ref<engine::RichText> upgradeValue;
    engine::Ref<engine::Renderer> iconRenderer;
};

// One attribute row: unlocked (tick, white), unlocked by the next upgrade that can be made now (lock,
// its name and help), or locked (lock, locked background, the level it needs, no help).
class WeaponAttributeDisplay : public engine::Behaviour {
public:
    void DisplayAttribute(const std::string& headingId, engine::Material* icon, bool unlocked, bool canUpgrade,
                          int requiredLevel);
    void Hide();
    void ShowHelpTip();

    void Awake() override;

    engine::Ref<engine::RichText> statName;
    engine::Ref<engine::Renderer> backgroundRenderer;
    engine::Ref<engine::Material> backgroundLocked;
    engine::Ref<engine::Material> backgroundUnlocked;
    engine::Ref<engine::Renderer> iconRenderer;
    engine::Ref<engine::GameObject> tickIcon;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> helpTipObject;
    std::string helpTip;
    engine::Color lockedColour = engine::Color::White();
};

// "WeaponItemPopup": one weapon in detail, where coins assemble a blueprint into a level-1 weapon or
// upgrade an owned one, and where it is equipped. After paying, the 3D display plays the assembly
// (the weapon is equipped and the popup closes) or the upgrade (the popup refreshes and stays).
class WeaponItemPopup : public engine::Behaviour {
public:
    static constexpr const char* popupName = "WeaponItemPopup";
    static constexpr float assembledHoldSeconds = 0.5f;
    static constexpr float upgradeSeconds = 2.3f;

    static WeaponItemPopup* ShowWeapon(WeaponItem* weapon, UIMenuManager::StackOptions stackOption);
    // How long a help bubble stays up, in real seconds.
    static constexpr float helpTipSeconds = 2.5f;
    void Show(WeaponItem* weapon);
    void UpdatePopup();
    void Dismiss();
    void EquipWeapon();
    void TryUpgradeWeapon();
    void UpgradeWeapon();
    void UpgradeWeaponHelpTip();
    bool Upgrading() const { return upgrading; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::Animator> menuAnimator;
    engine::Ref<engine::AnimationClip> menuOff;
    engine::Ref<WeaponUpgradePopup> weaponDisplay;
    engine::Ref<engine::Transform> centerAnchor;
    engine::Ref<engine::Transform> panelAnchor;
    engine::Ref<engine::GameObject> leftPanel;
    engine::Ref<engine::GameObject> rightPanel;
    engine::Ref<engine::GameObject> blueprintsHelp;
    engine::Ref<engine::RichText> weaponTitle;
    engine::Ref<engine::RichText> weaponTier;
    engine::Ref<engine::Renderer> teirIcon;
    engine::Ref<engine::Material> weaponTierBackground;
    engine::Ref<engine::RichText> weaponLevel;
    engine::Ref<engine::RichText> weaponLevelCount;
    engine::Ref<engine::RichText> weaponLevelTotal;
    engine::Ref<engine::GameObject> equip;
    engine::Ref<engine::GameObject> equipDisabled;
    engine::Ref<engine::RichText> upgradePrice;
    engine::Ref<engine::RichText> upgradeButtonText;
    engine::Ref<engine::RichText> upgradeButtonText2;
    engine::Ref<engine::GameObject> buyUpgrade;
    engine::Ref<engine::RichText> lockedPrice;
    engine::Ref<engine::GameObject> lockedUpgrade;
    engine::Ref<InventoryItemBar> partsBar;
    engine::Ref<engine::RichText> xpMultiplier;
    engine::Ref<engine::RichText> xpMultiplier2;
    engine::Ref<engine::GameObject> xpMultiplierUpgrade;
    engine::Ref<engine::Material> damageStatIcon;
    engine::Ref<engine::Material> bulletsPerSecondIcon;
    engine::Ref<engine::Material> capacityIcon;
    engine::Ref<engine::Material> bulletSpeedIcon;
    engine::Ref<engine::Material> chargeTimeIcon;
    engine::Ref<SoundEffectDefinition> upgrade_VFX_sequence;
    engine::Ref<SoundEffectDefinition> weapon_assemble;
    std::vector<engine::Ref<RarityGraphicDefinition>> tierDefinition;

    // Runtime.
    std::vector<engine::Ref<WeaponStatDisplay>> displayStats;
    std::vector<engine::Ref<WeaponAttributeDisplay>> displayAttributes;
    engine::Ref<WeaponItem> currentItem;
    bool Dismissed = false;

private:
    // The assembly: the popup's panels glide off over the hidden armoury, the display plays the
    // weapon's unlock, then the weapon is equipped and the armoury comes back. Brought back from
    // under a popup that covered it, it plays again from the glide.
    engine::Task UnlockWeaponAnimation(bool resumed);
    engine::Task UpgradeWeaponAnimation();
    // The assembly's end without its display: the weapon equipped, the armoury back.
    void EquipAndShowTheArmoury();
    void FillStats(const WeaponItem& shown);
    void FillAttributes(const WeaponItem& shown);

    bool upgrading = false;
    // An assembly or upgrade has begun and not yet ended; a cover stops its task on the way.
    bool assembling = false;
    bool upgradingOwned = false;
    // The empty menu the assembly pushed over the armoury is still there.
    bool armouryHidden = false;
};

}  // namespace zorvik
