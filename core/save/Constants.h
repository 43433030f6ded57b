/*
 * Gathers literal texts as compile-time C strings, grouped by the kind of thing they name, so that
 * code looking something up by name shares one spelling. The nested structs hold no data and serve
 * only as scopes, as in Constants::Layers::Ground. Nothing here checks a text against what it
 * refers to, so a wrong one still compiles and the lookup fails only at run time. Shader property
 * names take one step more, since ShaderManager turns them into integer ids. Keys of the key-value
 * store are kept apart, in GlobalDataKeys.
 */
#pragma once

namespace zorvik {

// Fixed names used across the game. The texts must match the scenes, shaders and models letter for
// letter, odd spellings included.
struct Constants {
    // The entries are const char pointers, so == between two of them compares addresses, not
    // letters. Turn one side into a std::string or std::string_view before comparing.
    struct Menus {
        static constexpr const char* None = "";
        static constexpr const char* MainMenu = "MainMenu";
        static constexpr const char* HUDMenu = "HUDMenu";
        static constexpr const char* LoadingMenu = "LoadingMenu";
        static constexpr const char* TallyMenu = "TallyMenu";
        static constexpr const char* PauseMenu = "PauseMenu";
        static constexpr const char* GameOverMenu = "GameOverMenu";
        static constexpr const char* ContinueMenu = "ContinueMenu";
        static constexpr const char* LevelMapMenu = "LevelMapMenu";
        static constexpr const char* ArmouryMenu = "ArmouryMenu";
        static constexpr const char* ShopMenu = "ShopMenu";
        static constexpr const char* CostumeMenu = "CostumeMenu";
        static constexpr const char* MissionObjectiveMenu = "MissionObjectiveMenu";
        static constexpr const char* HUDSimpleMenu = "HUDSimpleMenu";
        static constexpr const char* CrateMenu = "CrateMenu";
        static constexpr const char* ArmouryMenuBackground = "ArmouryMenuBackground";
        static constexpr const char* ClearLevelMapMenu = "ClearLevelMapMenu";
        static constexpr const char* SurvivalMenu = "SurvivalMenu";
        static constexpr const char* SurvivalLoadingMenu = "SurvivalLoadingMenu";
        static constexpr const char* SurvivalProgressTally = "SurvivalProgressTally";
        // The text differs from the identifier, so a search of the scenes for
        // "LanguageLoadingMenu" will not lead here; the name looked up is "MainMenuBackground".
        static constexpr const char* LanguageLoadingMenu = "MainMenuBackground";
    };

    // Apart from StorePopup, each text repeats its identifier. The two are still independent:
    // renaming a constant leaves the lookup as it was, while changing the text redirects it.
    struct Popups {
        static constexpr const char* GenericPopup = "GenericPopup";
        static constexpr const char* NotEnoughCurrencyPopup = "NotEnoughCurrencyPopup";
        static constexpr const char* NotEnoughCurrencyOptionsPopup = "NotEnoughCurrencyOptionsPopup";
        static constexpr const char* RewardDoublerUpsellPopup = "RewardDoublerUpsellPopup";
        static constexpr const char* CrateRewardPopup = "CrateRewardPopup";
        static constexpr const char* StartLevelPopup = "StartLevelPopup";
        static constexpr const char* WeaponItemPopup = "WeaponItemPopup";
        static constexpr const char* WeaponUpgradePopup = "WeaponUpgradePopup";
        static constexpr const char* CaseItemPopup = "CaseItemPopup";
        static constexpr const char* DailyBlueprintsPopup = "DailyBlueprintsPopup";
        // The one entry here whose text differs from its identifier, and it ends in "Menu"
        // although it is listed with the popups. Building the text from the constant's name would
        // give "StorePopup", which is another name.
        static constexpr const char* StorePopup = "StoreMenu";
        static constexpr const char* SettingsPopup = "SettingsPopup";
        static constexpr const char* SettingsPopupInGame = "SettingsPopupInGame";
        static constexpr const char* RateGamePopup = "RateGamePopup";
        static constexpr const char* WeaponOfferPopup = "WeaponOfferPopup";
        static constexpr const char* LevelLockedPopup = "LevelLockedPopup";
        static constexpr const char* FreeOfferPopup = "FreeOfferPopup";
        static constexpr const char* LoginPopup = "LoginPopup";
        static constexpr const char* LeaderboardPrizePopup = "LeaderboardPrizePopup";
        static constexpr const char* LeaderboardConsolationPopup = "LeaderboardConsolationPopup";
        static constexpr const char* LeaderboardPopup = "LeaderboardPopup";
        static constexpr const char* LanguagePopup = "LanguagePopup";
        static constexpr const char* AccountPopup = "AccountPopup";
        static constexpr const char* SupportPopup = "SupportPopup";
        static constexpr const char* HeroRatingPopup = "HeroRatingPopup";
        static constexpr const char* CrateRewardSummaryPopup = "CrateRewardSummaryPopup";
    };

    // Neither text appears among the Layers below; a tag and a layer are looked up separately, so
    // one cannot stand in for the other.
    struct Tags {
        static constexpr const char* UICamera = "UICamera";
        static constexpr const char* MapCamera = "MapCamera";
    };

    struct Layers {
        static constexpr const char* Default = "Default";
        static constexpr const char* Disabled = "Disabled";
        static constexpr const char* UI = "UI";
        static constexpr const char* TransparentFX = "TransparentFX";
        // The text has a space, which an identifier cannot have. Without it the name would not
        // match.
        static constexpr const char* IgnoreRaycast = "Ignore Raycast";
        static constexpr const char* Hero = "Hero";
        static constexpr const char* Enemy = "Enemy";
        static constexpr const char* EnemyDangerBullet = "EnemyDangerBullet";
        static constexpr const char* BulletTravel = "BulletTravel";
        static constexpr const char* EnemyBulletTravel = "EnemyBulletTravel";
        static constexpr const char* PodiumBackground = "PodiumBackground";
        static constexpr const char* HeroCover = "HeroCover";
        static constexpr const char* UIPopup = "UIPopup";
        static constexpr const char* UIOverlay = "UIOverlay";
        static constexpr const char* Ground = "Ground";
        static constexpr const char* Props = "Props";
        static constexpr const char* CollisionFX = "CollisionFX";
        // The only integer in Constants: a layer number, not a layer name, so it cannot be passed
        // where the other entries of this group go. It does not follow if the layers are
        // renumbered.
        static constexpr int HeroTriggerLayerInt = 2;
    };

    struct ResourceFolders {
        static constexpr const char* ObjectPools = "ObjectPools";
        // The folder name is shorter than the identifier: "SharedParticles", without "Systems".
        static constexpr const char* SharedParticleSystems = "SharedParticles";
        static constexpr const char* Weapons = "Weapons";
        static constexpr const char* ArmouryItems = "ArmouryItems";
        static constexpr const char* LevelDefinitions = "LevelDefinitions";
    };

    // Each text equals its identifier, capitals and underscores included. Where a flag has been
    // stored under its text, changing that text makes the stored flag unreachable, whereas
    // renaming only the constant does no harm.
    struct TutorialFlags {
        static constexpr const char* TUTORIAL_LEVEL = "TUTORIAL_LEVEL";
        static constexpr const char* TUTORIAL_WEAPON_AUTOMATIC = "TUTORIAL_WEAPON_AUTOMATIC";
        static constexpr const char* TUTORIAL_DANGER_SHOT = "TUTORIAL_DANGER_SHOT";
        static constexpr const char* TUTORIAL_GRENADE = "TUTORIAL_GRENADE";
        static constexpr const char* TUTORIAL_HOSTAGE_RESCUE = "TUTORIAL_HOSTAGE_RESCUE";
        static constexpr const char* TUTORIAL_JUMP = "TUTORIAL_JUMP";
        static constexpr const char* TUTORIAL_MISSILE = "TUTORIAL_MISSILE";
        static constexpr const char* TUTORIAL_REVIVE = "TUTORIAL_REVIVE";
        static constexpr const char* TUTORIAL_GAME_COMPLETE = "TUTORIAL_GAME_COMPLETE";
    };

    // A shader, its materials and this list have to agree on each text, leading underscore
    // included. The clock property "_RealTime" is not listed, as ShaderRealTime names it itself.
    struct ShaderProperties {
        // ShaderManager declares an id for each of the other fourteen names but none for this one,
        // so code that wants it has only the name to work with.
        static constexpr const char* MainTexture = "_MainTex";
        static constexpr const char* Colour = "_Color";
        // The text lacks the "r" of "Strength", and the id in ShaderManager is spelled the same
        // way. Correct it here alone and the id would belong to a property the shader does not
        // declare.
        static constexpr const char* MuzzleLightStrength = "_MuzzleLightStength";
        // The text is just "_MuzzleLight", without the "Texture" of the identifier, unlike the
        // strength entry, which carries its full suffix.
        static constexpr const char* MuzzleLightTexture = "_MuzzleLight";
        // Identifiers in this group use the spelling "Colour" while the texts use "Color", as in
        // "_Color" above; keep the two apart when adding a property.
        static constexpr const char* DamageColourStrength = "_DamageColorStrength";
        static constexpr const char* GlobalMovementOffset = "_GlobalMovementOffset";
        static constexpr const char* FloorY = "_FloorY";
        static constexpr const char* DepthScale = "_DepthScale";
        // This text has a second underscore inside it, which the other properties do not.
        static constexpr const char* FailDesaturation = "_Fail_Desaturation";
        static constexpr const char* EmissionStrength = "_EmissionStrength";
        static constexpr const char* LegsFlail = "_LegsFlail";
        static constexpr const char* ArmsFlail = "_ArmsFlail";
        static constexpr const char* GradientTop = "_GradientTop";
        static constexpr const char* GradientBottom = "_GradientBottom";
        static constexpr const char* GreyScalar = "_GreyScalar";
    };

    struct HeroBones {
        // Left and right are not mirror images in spelling: this text begins "Wapon", the right
        // one "Weapon". Deriving one side's name from the other by swapping "Left" and "Right"
        // would therefore miss the bone.
        static constexpr const char* WeaponAttatchLeft = "WaponAttatchLeft";
        static constexpr const char* WeaponAttatchRight = "WeaponAttatchRight";
        // This entry and RootNode are named for their use, while the texts name the bones. Another
        // bone can take over a role by changing only the text.
        static constexpr const char* AimOrigin = "Chest";
        static constexpr const char* RootNode = "Hip";
    };

    struct Animations {
        static constexpr const char* MirrorToken = "Mirror";
    };

    struct HackStrings {
        // A complete, self-closed markup tag with position and width at zero. It only works as one
        // piece, so insert it whole and do not split or escape it.
        static constexpr const char* HackQuad = "<quad material=1 x=0 y=0 width=0 />";
    };

    struct InAppPurchaseIds {
        // Separate from the text of Popups::RewardDoublerUpsellPopup; neither is derived from the
        // other, so a change to one has to be weighed for both.
        static constexpr const char* RewardDoubler = "RewardDoubler";
    };
};

}  // namespace zorvik
