/*
 * Checks how a scrolling menu lays out its items, passes focus between them and drives its drag
 * scroller. Items with known boxes are made first and then handed over in one Initialise call,
 * which places them under the scroller's contents and sets landing points and scroll limits. The
 * layout runs downward from y 0, so the expected numbers follow from the item sizes.
 */
#include "ui/widgets/ScrollingMenu.h"

#include <string>
#include <vector>

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/input/UIDragScroll.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace {

using zorvik::ScrollingMenu;
using zorvik::ScrollingMenuElement;

// An item that reports a fixed box centred on its pivot.
class FixedItem : public ScrollingMenuElement {
public:
    engine::Vector3 GetDimensions() override { return size; }
    engine::Vector3 GetCenter() override { return {}; }
    engine::Vector3 size;
};
// Built before the tests run, so the engine knows the class by the time a test adds it as a
// component.
const engine::ClassRegistration<FixedItem> itemRegistration{"FixedItem"};

class ScrollingMenuTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        engine::GameObject* go = engine::GameObject::Create("List");
        engine::GameObject* contents = engine::GameObject::Create("Contents");
        contents->GetTransform()->SetParent(go->GetTransform(), false);
        scroller = go->AddComponent<zorvik::UIDragScroll>();
        scroller->contents = contents->GetTransform();
        scroller->lockToLimits = false;
        menu = go->AddComponent<ScrollingMenu>();
        menu->dragScroll = scroller;
    }

    // Names count up from Item0 with the size of the list, and the focus test tells items apart by
    // them. The menu does not know a new item until the list is passed to Initialise.
    FixedItem* Item(float width, float height, bool canStack) {
        auto* item = engine::GameObject::Create("Item" + std::to_string(items.size()))->AddComponent<FixedItem>();
        item->size = {width, height, 1.0f};
        item->canStack = canStack;
        items.push_back(item);
        return item;
    }

    static engine::Vector3 At(const ScrollingMenuElement* item) { return item->GetTransform()->GetLocalPosition(); }

    zorvik::UIDragScroll* scroller = nullptr;
    ScrollingMenu* menu = nullptr;
    std::vector<ScrollingMenuElement*> items;
};

TEST_F(ScrollingMenuTest, StackableItemsShareCentredRowsUpToMaxWidth) {
    // Two items of width 4 make a row of 8, which fits a limit of 10 and also one of exactly 8. A
    // third would need 12 and starts a new row. Centred on x 0, the pair sits at -2 and 2.
    for (const float maxWidth : {10.0f, 8.0f}) {
        SCOPED_TRACE(maxWidth);
        items.clear();
        menu->HideElements();
        menu->maxWidth = maxWidth;
        Item(4, 1, true);
        Item(4, 1, true);
        Item(4, 1, true);
        menu->Initialise(items);
        EXPECT_FLOAT_EQ(At(items[0]).x, -2.0f);
        EXPECT_FLOAT_EQ(At(items[1]).x, 2.0f);
        EXPECT_FLOAT_EQ(At(items[2]).x, 0.0f);
        EXPECT_FLOAT_EQ(At(items[2]).y, -1.5f) << "the second row starts one row height down";
        EXPECT_EQ(items[0]->GetTransform()->GetParent(), scroller->contents.Get());
    }
}

TEST_F(ScrollingMenuTest, UnstackableItemsStackDownwardWithOneLandingPointEach) {
    Item(1, 2, false);
    Item(1, 3, false);
    menu->Initialise(items);
    EXPECT_FLOAT_EQ(At(items[0]).y, -1.0f);
    EXPECT_FLOAT_EQ(At(items[1]).y, -3.5f);
    // A landing point is the scroll offset that lifts an item's top to the top of the list, so the
    // second one equals the height of the first item, 2.
    ASSERT_EQ(scroller->landingPoints.size(), 2u);
    EXPECT_EQ(scroller->landingPoints[0], engine::Vector3(0, 0, 0));
    EXPECT_EQ(scroller->landingPoints[1], engine::Vector3(0, 2, 0));
    // The list spans y -5 .. 0: at the lower limit its bottom meets the window's bottom.
    EXPECT_FLOAT_EQ(scroller->useLowerScrollLimit.y, 0.0f);
    EXPECT_FLOAT_EQ(scroller->useUpperScrollLimit.y, 5.0f);
}

TEST_F(ScrollingMenuTest, InactiveItemsInsideARowStayHiddenAndRowHeadsAreActivated) {
    Item(4, 1, true);
    Item(4, 1, true)->GetGameObject()->SetActive(false);
    Item(4, 1, true);
    // The hidden item takes no width: two items of 4 end at x 2, while a row of three would put
    // the last one at 4.
    menu->Initialise(items);
    EXPECT_FALSE(items[1]->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(At(items[2]).x, 2.0f) << "the third item joins the first one's row";

    menu->HideElements();
    EXPECT_FALSE(items[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(menu->FocusElement(), nullptr);
    menu->Initialise(items);
    for (ScrollingMenuElement* item : items) EXPECT_TRUE(item->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(At(items[1]).y, -1.5f) << "reactivated items each head their own row";
}

TEST_F(ScrollingMenuTest, FocusMovesFromOneItemToTheNextInOrder) {
    Item(1, 1, false);
    Item(1, 1, false);
    menu->Initialise(items);
    menu->Initialise({});  // a second initialisation must not add handlers twice
    std::vector<std::string> calls;
    for (ScrollingMenuElement* item : items) {
        const std::string name = item->GetGameObject()->GetName();
        item->onFocus.Add(nullptr, [&calls, name](ScrollingMenuElement*) { calls.push_back(name + " focus"); });
        item->onFocusLost.Add(nullptr, [&calls, name](ScrollingMenuElement*) { calls.push_back(name + " lost"); });
        item->onFocusChanged.Add(nullptr, [&calls, name](ScrollingMenuElement*) { calls.push_back(name + " changed"); });
    }
    // This focus only prepares the scene. Its calls are cleared so that the list holds just the
    // handover.
    items[0]->Focus();
    calls.clear();
    items[1]->Focus();
    // The menu's own onFocus handler, added first, unfocuses the old item before later listeners hear.
    EXPECT_EQ(calls, (std::vector<std::string>{"Item0 lost", "Item0 changed", "Item1 focus", "Item1 changed"}));
    EXPECT_EQ(menu->FocusElement(), items[1]);
    EXPECT_FALSE(items[0]->InFocus());
}

TEST_F(ScrollingMenuTest, OffTheTopIsStrictAndCentringBringsTheItemBack) {
    Item(1, 2, false);
    Item(1, 2, false);
    Item(1, 2, false);
    // Items 2 high would give landing points at 0, 2 and 4, but the rest position expected below
    // is 3, so the items must not act as landing points here.
    menu->setItemsAsAnchorPoints = false;
    // The visible area spans y -2 to 0, which is exactly the box of the first item.
    scroller->visiableArea = engine::Bounds({0.0f, -1.0f, 0.0f}, {4.0f, 2.0f, 1.0f});
    menu->Initialise(items);
    EXPECT_FALSE(menu->IsOffTheTop(items[0], 0.0f)) << "its top lies exactly on the visible top";
    EXPECT_FALSE(menu->IsOffTheBottom(items[0], 0.0f));
    menu->CenterOnElement(items[0]);
    EXPECT_FLOAT_EQ(scroller->GetFinalRestPosition().y, 0.0f) << "an item in view causes nothing";

    // The third item spans y -6 .. -4: the blend goes to (5 - 1) - 1.
    EXPECT_TRUE(menu->IsOffTheBottom(items[2], 0.0f));
    menu->CenterOnElement(items[2]);
    EXPECT_FLOAT_EQ(scroller->GetFinalRestPosition().y, 3.0f);
    // The rest position is known as soon as CenterOnElement returns, but the current position
    // needs frames to get there.
    RunFrames(60);
    EXPECT_NEAR(scroller->GetCurrentScrollPosition().y, 3.0f, 1e-3f);
}

}  // namespace
