/*
 * Fixed keys under which event arguments are sent, kept in one place so that loggers agree on the
 * spelling. The texts are the contract with whatever reads the events: changing one starts a new
 * key, while renaming only the constant changes nothing that is sent.
 */
#pragma once

namespace zorvik {

// The parameter names of the analytics events.
class CustomEventParametersName {
public:
    static constexpr const char* ProductId = "product_id";
    static constexpr const char* StoreType = "store_type";
    static constexpr const char* AdViewOption = "ad_view_option";
    // Same text as the standard advert argument listed in AnalyticsManager, as are "rewarded" and
    // "item_id" below, so in those cases a custom and a standard argument share one key.
    static constexpr const char* Placement = "placement";
    // Written in camel case, unlike the underscored keys around it; the spelling has to be kept
    // exactly.
    static constexpr const char* AdNetwork = "advertisingNetwork";
    static constexpr const char* AdRewarded = "rewarded";
    // A key of its own, distinct from the general "error" further down.
    static constexpr const char* AdError = "ad_error";
    static constexpr const char* RegistrationMethod = "method";
    static constexpr const char* GameMode = "game_mode";
    static constexpr const char* PrimaryWeapon = "primary_weapon";
    static constexpr const char* PrimaryWeaponSkin = "primary_weapon_skin";
    static constexpr const char* Helmet = "helmet";
    static constexpr const char* Kevlar = "kevlar";
    static constexpr const char* Restarted = "restarted";
    static constexpr const char* LevelIndex = "level_index";
    static constexpr const char* LevelScore = "level_score";
    static constexpr const char* LevelDeaths = "level_deaths";
    static constexpr const char* LevelCoins = "level_coins";
    static constexpr const char* LevelTime = "level_time";
    static constexpr const char* TotalCoins = "total_coins";
    static constexpr const char* TotalGems = "total_gems";
    static constexpr const char* TotalEnergy = "total_energy";
    static constexpr const char* VirtualCurrencyType = "virtual_currency_type";
    static constexpr const char* SourceType = "source_type";
    static constexpr const char* ItemId = "item_id";
    // One key serves both directions, sink and source, so the key alone does not tell whether the
    // amount was spent or gained.
    static constexpr const char* SinkSourceValue = "value";
    static constexpr const char* ItemCategory = "item_category";
    static constexpr const char* ItemRarity = "item_rarity";
    static constexpr const char* ItemLevel = "item_level";
    static constexpr const char* RewardContainerId = "reward_container_id";
    static constexpr const char* ContainerRewardId = "container_reward_id";
    static constexpr const char* ContainerRewardValue = "container_reward_value";
    // The constants of this group say Count while the texts end in "_total"; search for the text
    // when matching received data.
    static constexpr const char* WeaponUnlockCount = "weapon_unlocked_total";
    static constexpr const char* WeaponUpgradeCount = "weapon_upgrade_total";
    static constexpr const char* WeaponSkinUnlockCount = "weapon_skin_unlocked_total";
    static constexpr const char* HelmetUnlockCount = "helmet_unlocked_total";
    static constexpr const char* KevlarUnlockCount = "kevlar_unlocked_total";
    static constexpr const char* UnlockMethod = "unlock_method";
    static constexpr const char* TutorialStep = "tutorial_step";
    static constexpr const char* Error = "error";
    static constexpr const char* UserGroup = "user_group";
    static constexpr const char* AppBuildDate = "app_build_date";
    static constexpr const char* PlayFabUser = "PlayFabUser";
};

}  // namespace zorvik
