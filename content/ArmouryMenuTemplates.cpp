// The armoury's own parts of the "ArmouryMenu" template: its component with the bubble template, and
// the weapon carousel down the left of the screen, which the menu fills with one tile per weapon.
#include "content/ObjectBuilders.h"
#include "core/save/Constants.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "items/ArmouryMenu.h"
#include "items/InventoryItemCarouselElement.h"
#include "ui/input/UIDragScroll.h"
#include "ui/input/UIElement.h"
#include "ui/widgets/ScrollingMenu.h"
#include "ui/widgets/ScrollingMenuElement.h"
#include "ui/widgets/SpeechBubble.h"

namespace content {

namespace {
// The carousel's top left corner on the menu, and the window the tiles scroll through.
const engine::Vector3 kCarouselAt{-7.6f, 2.9f, 0.0f};
const engine::Vector3 kWindowSize{3.4f, 6.2f, 1.0f};
}  // namespace

// Before the start-mission button, which binds to the component.
void AddArmouryCarousel(engine::GameObject& root) {
    auto* armoury = root.AddComponent<zorvik::ArmouryMenu>();
    if (engine::GameObject* bubble = engine::Templates::Get("SpeechBubble"))
        armoury->tutorialBubbleTemplate = bubble->GetComponent<zorvik::SpeechBubble>();
    if (engine::GameObject* tile = engine::Templates::Get("InventoryItemCarouselElement"))
        armoury->weaponCarouselElementTemplate = tile->GetComponent<zorvik::InventoryItemCarouselElement>();

    engine::GameObject* carousel = Child(root, "WeaponCarousel", kCarouselAt);
    engine::GameObject* contents = Child(*carousel, "Contents");
    // Drags between and behind the tiles move the list.
    carousel->AddComponent<engine::BoxCollider>()->SetSize(kWindowSize);
    carousel->GetComponent<engine::BoxCollider>()->SetCenter({0.0f, -kWindowSize.y * 0.5f, 0.5f});
    carousel->AddComponent<zorvik::UIElement>();
    auto* scroller = carousel->AddComponent<zorvik::UIDragScroll>();
    scroller->contents = contents->GetTransform();
    scroller->visiableArea = engine::Bounds({0.0f, -kWindowSize.y * 0.5f, 0.0f}, kWindowSize);
    auto* list = carousel->AddComponent<zorvik::ScrollingMenu>();
    list->dragScroll = scroller;
    armoury->scrollingMenu = list;
    zorvik::SceneObjectExtensions::SetLayerRecursively(carousel, engine::Layers::NameToLayer(zorvik::Constants::Layers::UI));
}

}  // namespace content
