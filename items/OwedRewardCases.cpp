#include "items/OwedRewardCases.h"

#include <algorithm>
#include <map>

#include "core/save/Constants.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/OwedRecords.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "items/CrateRewardPopup.h"
#include "items/InventoryItem.h"
#include "items/LoadoutManager.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "items/RewardContainer.h"
#include "missions/Objective.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

std::vector<OwedRewardCase> OwedRewardCases::owed;

namespace {
std::map<int, engine::Ref<CrateRewardPopup>> showing;

const engine::Statics::Registration reset{"OwedRewardCases", [] { OwedRewardCases::Reset(); }};

// The model a case kind shows: the first child of its template.
engine::GameObject* CaseModel(const std::string& caseId) {
    const RewardCase* kind = caseId.empty() ? nullptr : RewardCaseManager::GetCaseById(caseId);
    const engine::Transform* root = kind ? kind->GetTransform() : nullptr;
    return root && root->GetChildCount() > 0 ? root->GetChild(0)->GetGameObject() : nullptr;
}

bool Readable(const OwedRewardCase& record) {
    if (record.coins < 0 || record.gems < 0 || record.guaranteed < 0 ||
        record.guaranteed >= static_cast<int>(ItemRarity::Count))
        return false;
    return std::all_of(record.parts.begin(), record.parts.end(), [](const OwedParts& p) { return p.count >= 0; });
}
}  // namespace

int OwedRewardCases::Owe(const RewardContainer& container, const std::string& caseId) {
    bool hasCurrency = false;
    const RewardsCrateRewards rolled = CrateRewardPopup::Roll(container, &hasCurrency);
    OwedRewardCase record;
    record.id = OwedRecords::NextId(owed);
    record.name = container.GetGameObject() ? container.GetGameObject()->GetName() : std::string();
    record.caseId = caseId;
    record.guaranteed = static_cast<int>(container.atLeastOneOfTeir);
    record.coins = rolled.coins;
    record.gems = rolled.gems;
    std::string contents = std::to_string(rolled.coins) + " coins, " + std::to_string(rolled.gems) + " gems";
    for (const RewardItem& reward : rolled.rewardItems) {
        if (!reward.item) continue;
        record.parts.push_back({reward.item->ItemId, reward.count, false, reward.item});
        contents += ", " + std::to_string(reward.count) + " parts of " + reward.item->ItemId;
    }
    engine::Log::Info("The reward case holds " + contents);
    owed.push_back(record);
    Store();
    return record.id;
}

OwedRewardCase* OwedRewardCases::FindMutable(const int id) { return OwedRecords::Find(owed, id); }

const OwedRewardCase* OwedRewardCases::Find(const int id) { return FindMutable(id); }

InventoryItem* OwedRewardCases::ItemOf(const OwedParts& parts) {
    if (InventoryItem* known = parts.item.Get()) return known;
    const auto it = LoadoutManager::inventoryItemMap.find(parts.itemId);
    return it != LoadoutManager::inventoryItemMap.end() ? it->second : nullptr;
}

RewardsCrateRewards OwedRewardCases::Rewards(const OwedRewardCase& record) {
    RewardsCrateRewards rewards;
    rewards.coins = record.coins;
    rewards.gems = record.gems;
    for (const OwedParts& parts : record.parts)
        if (InventoryItem* item = ItemOf(parts)) rewards.rewardItems.emplace_back(item, parts.count);
    return rewards;
}

bool OwedRewardCases::GrantParts(const int id, const size_t index) {
    OwedRewardCase* record = FindMutable(id);
    if (!record || index >= record->parts.size() || record->parts[index].granted) return false;
    OwedParts& parts = record->parts[index];
    InventoryItem* item = ItemOf(parts);
    if (!item) engine::Log::Warning("Owed reward case: no item " + parts.itemId + "; its parts are dropped");
    parts.granted = true;
    if (item) item->AddParts(parts.count);
    Store();
    return item != nullptr;
}

bool OwedRewardCases::GrantCoins(const int id) { return GrantCurrency(id, StatID::CurrencyCoins); }

bool OwedRewardCases::GrantGems(const int id) { return GrantCurrency(id, StatID::CurrencyGems); }

bool OwedRewardCases::GrantCurrency(const int id, const StatID currency) {
    OwedRewardCase* record = FindMutable(id);
    if (!record) return false;
    const bool coins = currency == StatID::CurrencyCoins;
    bool& granted = coins ? record->coinsGranted : record->gemsGranted;
    if (granted) return false;
    granted = true;
    const int amount = coins ? record->coins : record->gems;
    if (amount >= 1)
        VirtualCurrencyManager::SourceCurrency(currency, amount, VirtualCurrencyManager::VirutalCurrencySourceType::Reward);
    Store();
    return true;
}

void OwedRewardCases::Finish(const int id) {
    const OwedRewardCase* record = FindMutable(id);
    if (!record) return;
    const ItemRarity guaranteed = static_cast<ItemRarity>(record->guaranteed);
    std::erase_if(owed, [id](const OwedRewardCase& r) { return r.id == id; });
    showing.erase(id);
    Store();
    Objective::TriggerObjectiveEvent("OpenRewardCase", 1.0f);
    Objective::TriggerObjectiveEvent("OpenRewardCase" + ItemRarityName(guaranteed), 1.0f);
}

void OwedRewardCases::SetShowing(const int id, CrateRewardPopup* popup) { showing[id] = popup; }

CrateRewardPopup* OwedRewardCases::Showing(const int id) {
    const auto it = showing.find(id);
    CrateRewardPopup* popup = it != showing.end() ? it->second.Get() : nullptr;
    // A popup covered by another goes on when it is back on top; one off the popup stack runs no
    // more of its opening.
    const bool held = popup && (popup->IsActiveAndEnabled() || UIPopupMananger::IsInStack(popup->GetGameObject()));
    return held && !popup->Dismissed() ? popup : nullptr;
}

// The menus from which cases are opened (the survival menu hands out its prizes' cases), with
// nothing over them.
bool OwedRewardCases::MenuIdle() {
    if (UIPopupMananger::IsShowingPopup()) return false;
    const UIMenuManager* menus = UIMenuManager::GetInstance();
    const UIMenu* top = menus ? menus->GetCurrentMenu() : nullptr;
    if (!top || menus->Transitioning()) return false;
    const std::string& name = top->GetGameObject()->GetName();
    return name == Constants::Menus::MainMenu || name == Constants::Menus::ArmouryMenu ||
           name == Constants::Menus::SurvivalMenu;
}

CrateRewardPopup* OwedRewardCases::OfferNext() {
    if (owed.empty() || !MenuIdle()) return nullptr;
    for (const OwedRewardCase& record : owed) {
        if (Showing(record.id)) continue;
        engine::Log::Info("An unfinished reward case opening is offered again");
        return CrateRewardPopup::ShowOwed(record.id, CaseModel(record.caseId));
    }
    return nullptr;
}

void OwedRewardCases::OnSave() { Store(); }

void OwedRewardCases::Store() { OwedRecords::Store(OWED_REWARD_CASES, owed); }

// Live popups keep showing; their grants go through the records loaded here.
void OwedRewardCases::OnPostLoad() {
    owed = OwedRecords::Load<OwedRewardCase>(OWED_REWARD_CASES, Readable, [](const OwedRewardCase& record) {
        return "Owed reward case " + std::to_string(record.id) + " does not read; it is dropped";
    });
}

void OwedRewardCases::OnNewGame() { Reset(); }

void OwedRewardCases::Reset() {
    owed.clear();
    showing.clear();
}

}  // namespace zorvik
