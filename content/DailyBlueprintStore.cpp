// The daily blueprint store's manager, one of the long-lived managers of the initialisation scene;
// its tuning (stock and prices per tier) is the class's own.
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "items/DailyBlueprintItemsManager.h"

namespace {

const engine::Statics::Registration content{"Content.DailyBlueprintStore", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("DailyBlueprintItemsManager", [](engine::GameObject& root) {
        root.AddComponent<zorvik::DailyBlueprintItemsManager>();
    });
}, -100};

}  // namespace
