/*
 * Builds the case buttons once, in Awake, by swapping placeholder children for copies of one
 * template and telling each copy its slot number. After that the buttons follow RewardCaseManager
 * by themselves, and this class just holds references to them. Update serves a debug key that
 * earns a case.
 */
#include "items/CaseMenu.h"

#include "core/startup/DebugTarloZorvik.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "items/CaseMenuItem.h"
#include "items/RewardCaseManager.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CaseMenu> registration{"CaseMenu", [](auto& c) {
    c.Field("caseMenuElement", &CaseMenu::caseMenuElement).Field("caseMenuElementParent", &CaseMenu::caseMenuElementParent);
}};
}  // namespace

void CaseMenu::Awake() {
    if (!caseMenuElement || !caseMenuElementParent) return;
    engine::Transform* parent = caseMenuElementParent.Get();
    // Placeholders are looked up before any is replaced, so child i stays slot i.
    std::vector<engine::Transform*> placeholders;
    for (int i = 0; i < RewardCaseManager::MAX_CASE_SLOTS && i < parent->GetChildCount(); ++i)
        placeholders.push_back(parent->GetChild(i));
    for (size_t i = 0; i < placeholders.size(); ++i) {
        engine::Transform* placeholder = placeholders[i];
        engine::InstantiateOptions options;
        // The copy stays inactive until its slot and transform are set. CaseMenuItem refreshes
        // when enabled and returns at once while caseSlot is -1, so an earlier start would leave
        // its faces unset.
        options.inactive = true;
        auto* item = engine::Instantiate(caseMenuElement.Get(), options);
        // A failed copy keeps its placeholder and adds nothing to the lists, so find a button's
        // slot by caseSlot, not by its list index.
        if (!item) continue;
        item->caseSlot = static_cast<int>(i);
        engine::Transform* made = item->GetTransform();
        made->SetParent(parent, true);
        made->SetPosition(placeholder->GetPosition());
        made->SetRotation(placeholder->GetRotation());
        made->SetLocalScale(placeholder->GetLocalScale());
        caseItems.emplace_back(item);
        caseMenuItems.emplace_back(item->GetGameObject()->GetComponent<ScrollingMenuElement>());
        engine::Object::Destroy(placeholder->GetGameObject());
        item->GetGameObject()->SetActive(true);
    }
}

void CaseMenu::Update() {
    if (!DebugTarloZorvik::IsDebugBuild() || !engine::Input::GetKeyDown(engine::KeyCode::E)) return;
    // Full slots are cleared first, so the case earned next has a place to go.
    if (!RewardCaseManager::HasEmptyCaseSlot()) RewardCaseManager::ClearCases();
    RewardCaseManager::CaseEarned();
}

}  // namespace zorvik
