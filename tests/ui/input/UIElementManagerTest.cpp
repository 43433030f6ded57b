#include "ui/input/UIElementManager.h"

#include <string>
#include <tuple>
#include <vector>

#include "engine/reflect/Registration.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/input/UIElement.h"

namespace {

using zorvik::UIElement;
using zorvik::UIElementInputData;
using zorvik::UIElementManager;

std::vector<std::string> pressed;

class PressLog : public engine::Behaviour {
public:
    void OnInputDown(UIElementInputData*) { pressed.push_back(GetGameObject()->GetName()); }
};
const engine::ClassRegistration<PressLog> registration{"PressLog", [](auto& c) { c.Method("OnInputDown", &PressLog::OnInputDown); }};

using UIElementManagerTest = testing_support::EngineTest;

TEST_F(UIElementManagerTest, PriorityLayersWinOverNearerHitsAndDistanceBreaksTies) {
    struct Case {
        const char* what;
        int nearLayer;
        int farLayer;
        const char* winner;
    };
    const Case cases[] = {
        {"listed layer behind an unlisted one", 5, 7, "Far"},
        {"same listed layer", 7, 7, "Near"},
        {"earlier priority entry", 8, 7, "Far"},
        {"neither listed", 5, 5, "Near"},
    };
    for (const Case& c : cases) {
        engine::Statics::ResetAll();
        pressed.clear();
        ui_scene::MakeFrameServices();
        engine::Camera* camera = ui_scene::MakeCamera();
        engine::GameObject* routerObject = engine::GameObject::Create("UIRouter");
        routerObject->SetActive(false);
        auto* router = routerObject->AddComponent<UIElementManager>();
        router->inputCameras.push_back({camera, "", 0xFFFFFFFFu, true});
        router->priorityLayers = {1u << 7, 1u << 8};
        routerObject->SetActive(true);
        for (const auto& [name, z, layer] : {std::tuple{"Near", 0.0f, c.nearLayer}, std::tuple{"Far", 2.0f, c.farLayer}}) {
            engine::GameObject* go = engine::GameObject::Create(name);
            ui_scene::AddBox(go, {0.0f, 0.0f, z}, {1.0f, 1.0f, 0.2f});
            go->SetLayer(layer);
            go->AddComponent<UIElement>();
            go->AddComponent<PressLog>();
        }
        RunFrame();
        TouchDown(0, ui_scene::ScreenPointOf(camera, {0.0f, 0.0f, 0.0f}));
        RunFrame();
        EXPECT_EQ(pressed, std::vector<std::string>{c.winner}) << c.what;
    }
}

}  // namespace
