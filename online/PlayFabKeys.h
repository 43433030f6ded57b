#pragma once

namespace zorvik {

// The back end's shared names: the cloud save entry, the gift currencies and the account flag.
class PlayFabKeys {
public:
    static constexpr const char* PrivateUserData = "PrivateUserData";
    static constexpr const char* CurrencyGemsCode = "CG";
    static constexpr const char* CurrencyCoinsCode = "CC";
    static constexpr const char* CurrencyEnergyCode = "CE";
    static constexpr const char* PLAYFAB_ACTIVATED = "PLAYFAB_ACTIVATED";
};

}  // namespace zorvik
