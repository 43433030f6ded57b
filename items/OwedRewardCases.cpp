/*
 * Keeps a stored record of every reward case opening from the moment its contents are rolled until
 * it is paid out. Owe rolls and stores a record, the Grant methods pay its parts, coins and gems
 * one by one and mark each as granted, and Finish settles the currency and removes the record. The
 * marks are what stop a reward being paid twice when an opening is resumed. OfferNext shows a
 * popup for a record that has none, while a menu is idle. The popups and the refused ids live in
 * memory alone; the records go through OwedRecords to the save.
 */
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

// Find and FindMutable hand out pointers into this vector, so they must not be kept across Owe,
// Finish or a load.
std::vector<OwedRewardCase> OwedRewardCases::owed;
OwedRecords::Shared OwedRewardCases::shared;
// Cases whose currency the wallet would not take. OfferNext passes over them until a load or a
// reset empties the set.
std::set<int> OwedRewardCases::refused;

namespace {
std::map<int, engine::Ref<CrateRewardPopup>> showing;

const engine::Statics::Registration reset{"OwedRewardCases", [] { OwedRewardCases::Reset(); }};

// The model a case kind shows: the first child of its template.
engine::GameObject* CaseModel(const std::string& caseId) {
    // An empty id, an unknown kind and a template without children all give null.
    const RewardCase* kind = caseId.empty() ? nullptr : RewardCaseManager::GetCaseById(caseId);
    const engine::Transform* root = kind ? kind->GetTransform() : nullptr;
    return root && root->GetChildCount() > 0 ? root->GetChild(0)->GetGameObject() : nullptr;
}

// What an opening can pay: the wallet's largest amount, an item's part range, each item once.
bool Readable(const OwedRewardCase& record) {
    const auto paid = [](const int amount) { return amount >= 0 && amount <= VirtualCurrencyManager::largestExactAmount; };
    // Finish casts guaranteed back to a tier and names it, so 0 to 3 pass and Count, 4, does not.
    if (!paid(record.coins) || !paid(record.gems) || record.revision < 0 || record.guaranteed < 0 ||
        record.guaranteed >= static_cast<int>(ItemRarity::Count))
        return false;
    for (size_t i = 0; i < record.parts.size(); ++i) {
        const OwedParts& parts = record.parts[i];
        if (parts.count < 0 || parts.count > InventoryItem::MostParts()) return false;
        for (size_t j = 0; j < i; ++j)
            if (record.parts[j].itemId == parts.itemId) return false;
    }
    return true;
}

std::string Dropped(const int id) { return "Owed reward case " + std::to_string(id) + " does not read; it is dropped"; }
}  // namespace

int OwedRewardCases::Owe(const RewardContainer& container, const std::string& caseId) {
    bool hasCurrency = false;
    // The roll happens once, here. Its result is stored, so a resumed opening pays the same
    // contents.
    const RewardsCrateRewards rolled = CrateRewardPopup::Roll(container, &hasCurrency);
    OwedRewardCase record;
    record.id = OwedRecords::NextId(owed, shared);
    record.device = OwedRecords::Maker();
    record.name = container.GetGameObject() ? container.GetGameObject()->GetName() : std::string();
    record.caseId = caseId;
    record.guaranteed = static_cast<int>(container.atLeastOneOfTeir);
    record.coins = rolled.coins;
    record.gems = rolled.gems;
    std::string contents = std::to_string(rolled.coins) + " coins, " + std::to_string(rolled.gems) + " gems";
    for (const RewardItem& reward : rolled.rewardItems) {
        if (!reward.item) continue;
        // The id is kept beside the reference so that ItemOf can still look the item up when the
        // reference is empty.
        record.parts.push_back({reward.item->ItemId, reward.count, false, reward.item});
        contents += ", " + std::to_string(reward.count) + " parts of " + reward.item->ItemId;
    }
    engine::Log::Info("The reward case holds " + contents);
    owed.push_back(record);
    // Stored before the id is returned, so no caller can show or pay a case that has not been
    // recorded.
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

// Lists the full contents, parts already granted included. Items that cannot be found are left
// out, while GrantParts takes its index from the record's own parts.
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
    // Marked before AddParts, so a call that comes back here for the same parts pays nothing.
    // Parts without an item are marked too, and so do not come up again.
    parts.granted = true;
    if (item) item->AddParts(parts.count);
    Changed(*record);
    return item != nullptr;
}

bool OwedRewardCases::GrantCoins(const int id) { return GrantCurrency(id, StatID::CurrencyCoins); }

bool OwedRewardCases::GrantGems(const int id) { return GrantCurrency(id, StatID::CurrencyGems); }

bool OwedRewardCases::GrantCurrency(const int id, const StatID currency) {
    OwedRewardCase* record = FindMutable(id);
    if (!record) return false;
    const bool coins = currency == StatID::CurrencyCoins;
    // A reference, so setting it below marks the record itself. A currency other than coins is
    // treated as gems.
    bool& granted = coins ? record->coinsGranted : record->gemsGranted;
    if (granted) return false;
    const int amount = coins ? record->coins : record->gems;
    // Tested before the mark is set: a refused amount stays unpaid and can be tried again later.
    if (!VirtualCurrencyManager::CanSource(currency, amount)) {
        engine::Log::Warning("Owed reward case " + std::to_string(id) + ": the wallet cannot take " + std::to_string(amount) +
                             (coins ? " coins" : " gems") + "; they stay owed");
        return false;
    }
    granted = true;
    // A zero amount counts as granted without a wallet transaction, so a case with no gems can
    // still finish.
    if (amount >= 1)
        VirtualCurrencyManager::SourceCurrency(currency, amount, VirtualCurrencyManager::VirutalCurrencySourceType::Reward);
    Changed(*record);
    return true;
}

// Parts must have been granted before this call: they are not checked, and the record goes with
// them.
void OwedRewardCases::Finish(const int id) {
    const OwedRewardCase* record = FindMutable(id);
    if (!record) return;
    if (!record->coinsGranted || !record->gemsGranted) {
        GrantCoins(id);
        GrantGems(id);
        // The marks are read instead of the results, because a grant also returns false when it
        // was paid earlier. If 500 coins are paid and 20 gems refused, the record stays with coins
        // marked, and a later Finish tries the gems alone.
        if (!record->coinsGranted || !record->gemsGranted) {
            refused.insert(id);
            showing.erase(id);
            return;
        }
    }
    // Copied out first, since record points at an element that the erase below removes.
    const ItemRarity guaranteed = static_cast<ItemRarity>(record->guaranteed);
    std::erase_if(owed, [id](const OwedRewardCase& r) { return r.id == id; });
    showing.erase(id);
    Store();
    // Raised after the record is erased and stored, so whatever these events set off no longer
    // finds the case owed.
    Objective::TriggerObjectiveEvent("OpenRewardCase", 1.0f);
    Objective::TriggerObjectiveEvent("OpenRewardCase" + ItemRarityName(guaranteed), 1.0f);
}

void OwedRewardCases::SetShowing(const int id, CrateRewardPopup* popup) { showing[id] = popup; }

CrateRewardPopup* OwedRewardCases::Showing(const int id) {
    // Looked up with find, as indexing the map would add an empty entry for each id asked about.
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
    // A menu still in transition does not count as idle, even if it is one of those named below.
    if (!top || menus->Transitioning()) return false;
    const std::string& name = top->GetGameObject()->GetName();
    return name == Constants::Menus::MainMenu || name == Constants::Menus::ArmouryMenu ||
           name == Constants::Menus::SurvivalMenu;
}

CrateRewardPopup* OwedRewardCases::OfferNext() {
    if (owed.empty() || !MenuIdle() || OwedRecords::OffersHeld()) return nullptr;
    for (const OwedRewardCase& record : owed) {
        // Takes the first record that qualifies and offers one per call: with 4 on show and 5
        // refused, 6 is offered.
        if (Showing(record.id) || refused.contains(record.id)) continue;
        engine::Log::Info("An unfinished reward case opening is offered again");
        return CrateRewardPopup::ShowOwed(record.id, CaseModel(record.caseId));
    }
    return nullptr;
}

void OwedRewardCases::OnSave() { Store(); }

void OwedRewardCases::Store() { OwedRecords::Store(OWED_REWARD_CASES, owed, shared); }

void OwedRewardCases::Changed(OwedRewardCase& record) { OwedRecords::Changed(OWED_REWARD_CASES, record, owed, shared); }

// Live popups keep showing; their grants go through the records loaded here.
void OwedRewardCases::OnPostLoad() {
    OwedRecords::Load(OWED_REWARD_CASES, owed, shared, Readable, Dropped);
    // Refusals reflect the wallet before the load, so every record may be offered again.
    refused.clear();
}

// The live records are not passed on, so the merge works on the saved data.
void OwedRewardCases::OnCustomMerge(const PrivateSaveData& cloud, PrivateSaveData& patch) {
    OwedRecords::OnCustomMerge(OWED_REWARD_CASES, cloud, patch);
}

void OwedRewardCases::OnNewGame() { Reset(); }

// Clears memory and does not call Store, so nothing is written here. With showing emptied, a popup
// still open no longer counts as showing its case.
void OwedRewardCases::Reset() {
    owed.clear();
    shared = {};
    refused.clear();
    showing.clear();
}

}  // namespace zorvik
