/*
 * Checks how a strip of items is laid out, selected, animated and cleared. The fixture joins a
 * scroller, a body object and a Carousel; Item builds the elements, and Initialise gives them
 * slots 2 units apart. The scroller's position then drives the carousel, so the tests run a frame
 * after a move before they read the selection or the animator values, whereas a tap selects at
 * once. Activated indices are collected in order in selected.
 */
#include "ui/widgets/Carousel.h"

#include <string>
#include <vector>

#include "core/time/TimeController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/input/UIDragScroll.h"
#include "ui/widgets/CarouselElement.h"

namespace {

using zorvik::Carousel;
using zorvik::CarouselElement;

class CarouselTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        engine::GameObject* go = engine::GameObject::Create("Carousel");
        // Kept inactive until the fields are set, so the components are not enabled with the
        // scroller or body missing. The listener can follow later because there are no elements
        // yet.
        go->SetActive(false);
        engine::GameObject* contents = engine::GameObject::Create("Strip");
        contents->GetTransform()->SetParent(go->GetTransform(), false);
        scroller = go->AddComponent<zorvik::UIDragScroll>();
        scroller->contents = contents->GetTransform();
        scroller->scrollAxis = {1.0f, 0.0f, 0.0f};
        scroller->lockToLimits = false;
        scroller->dynamicExtents = false;
        scroller->lowerScrollLimit = {-100.0f, 0.0f, 0.0f};
        scroller->upperScrollLimit = {100.0f, 0.0f, 0.0f};
        body = engine::GameObject::Create("Body");
        body->GetTransform()->SetParent(go->GetTransform(), false);
        carousel = go->AddComponent<Carousel>();
        carousel->dragScroll = scroller;
        carousel->activateObject = body;
        carousel->carouselOnClip = engine::AnimationClip::Create("CarouselAppear", 0.5f);
        carousel->elementSpacingVector = {2.0f, 0.0f, 0.0f};
        go->SetActive(true);
        carousel->onActivateElement.Add(nullptr, [this](CarouselElement* e) { selected.push_back(e->index); });
    }

    CarouselElement* Item() {
        engine::GameObject* go = engine::GameObject::Create("Item" + std::to_string(items.size()));
        go->SetActive(false);
        engine::AnimatorController* controller = engine::AnimatorController::Create(go->GetName() + "Controller");
        controller->AddParameter("MovementT", engine::AnimatorControllerParameterType::Float, 0.0f);
        // The state names must match those the tests pass to Plays, which compares the animator's
        // current state by name.
        for (const char* state : {"CarouselItemOff", "CarouselItemPopOn", "CarouselItemPopOff"})
            controller->AddState(state, engine::AnimationClip::Create(state, 0.25f));
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(controller);
        auto* item = go->AddComponent<CarouselElement>();
        item->animator = animator;
        go->SetActive(true);
        items.push_back(item);
        return item;
    }

    static bool Plays(const CarouselElement* item, const char* state) {
        return item->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    zorvik::UIDragScroll* scroller = nullptr;
    engine::GameObject* body = nullptr;
    Carousel* carousel = nullptr;
    std::vector<CarouselElement*> items;
    std::vector<int> selected;
};

TEST_F(CarouselTest, TheRestPositionSelectsTheNearestSlot) {
    for (int i = 0; i < 4; ++i) Item();
    carousel->Initialise(items, false);
    EXPECT_FLOAT_EQ(items[3]->GetTransform()->GetLocalPosition().x, 6.0f);
    // Slots lie at 0, 2, 4 and 6, and a negative rest moves the strip towards later items: 2.9 / 2
    // = 1.45 rounds to slot 1, 3.1 / 2 = 1.55 to slot 2. Rests beyond the ends, 2.9 and -40, clamp
    // to the first and last item.
    const struct {
        float rest;
        int item;
    } cases[] = {{-2.9f, 1}, {-3.1f, 2}, {2.9f, 0}, {-40.0f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rest);
        // Position and blend target get the same point, so the scroller rests there instead of
        // gliding on during the frame.
        scroller->SetScrollerPosition({c.rest, 0.0f, 0.0f}, false);
        scroller->BlendToPosition({c.rest, 0.0f, 0.0f});
        RunFrame();
        EXPECT_EQ(carousel->LastActivatedElement(), items[static_cast<size_t>(c.item)]);
    }
}

TEST_F(CarouselTest, ATapGlidesToTheItemAndFreezesTheSelectionUntilTheNextTouch) {
    for (int i = 0; i < 3; ++i) Item();
    carousel->Initialise(items, false);
    RunFrame();
    ASSERT_EQ(carousel->LastActivatedElement(), items[0]);
    items[2]->OnClick();
    EXPECT_EQ(carousel->LastActivatedElement(), items[2]);
    RunFrames(60);
    EXPECT_NEAR(scroller->GetCurrentScrollPosition().x, -4.0f, 1e-2f);

    scroller->SetScrollerPosition({-2.0f, 0.0f, 0.0f}, false);
    scroller->BlendToPosition({-2.0f, 0.0f, 0.0f});
    RunFrame();
    EXPECT_EQ(carousel->LastActivatedElement(), items[2]) << "frozen after the tap";
    // At -2 the nearest slot is 1, but the tapped item 2 holds until a touch begins; then the
    // position decides again. The collected list also shows that the frozen frame reported no
    // activation.
    TouchDown(0, {10.0f, 10.0f});
    RunFrame();
    EXPECT_EQ(carousel->LastActivatedElement(), items[1]);
    EXPECT_EQ(selected, (std::vector<int>{0, 2, 1}));
}

TEST_F(CarouselTest, ItemsPopOnInAWaveAfterTheBodyClipOnRealTime) {
    for (int i = 0; i < 3; ++i) Item();
    carousel->Initialise(items, false);
    zorvik::TimeController::PauseStatic(true, false);
    carousel->AnimateOn(1);
    EXPECT_TRUE(carousel->IsActive());
    // The body clip lasts 0.5 s and the chosen item 1 follows at 0.8 s; its neighbours on both
    // sides wait 0.1 s longer.
    EXPECT_FLOAT_EQ(items[0]->popOnTimer, 0.9f);
    EXPECT_FLOAT_EQ(items[1]->popOnTimer, 0.8f);
    EXPECT_FLOAT_EQ(items[2]->popOnTimer, 0.9f);
    RunSeconds(0.7);
    EXPECT_TRUE(Plays(items[1], "CarouselItemOff"));
    // The total is now 0.85 s, past the 0.8 s of item 1 but short of the 0.9 s of item 0.
    RunSeconds(0.15);
    EXPECT_TRUE(Plays(items[1], "CarouselItemPopOn")) << "game time is paused; real time runs";
    EXPECT_TRUE(Plays(items[0], "CarouselItemOff"));
    zorvik::TimeController::PauseStatic(false, false);

    items[0]->PopOnElement(0.0f);
    RunFrame();
    EXPECT_TRUE(Plays(items[0], "CarouselItemPopOn"));
    EXPECT_FLOAT_EQ(items[0]->popOnTimer, 0.0f);
}

TEST_F(CarouselTest, MovementTFollowsTheDistanceFromTheCentre) {
    for (int i = 0; i < 3; ++i) Item();
    carousel->Initialise(items, false);
    // Scaling distance 2 × 0.666 × 1.
    scroller->SetScrollerPosition({-2.0f, 0.0f, 0.0f}, false);
    RunFrame();
    // Scrolled by -2, item 1 sits at the centre and gets half of 0.99. Items 0 and 2 are 2 units
    // away, beyond the scaling distance of 1.332, so they end at the limits 0 and 0.99.
    EXPECT_NEAR(items[1]->animator->GetFloat("MovementT"), 0.495f, 1e-4f);
    EXPECT_NEAR(items[2]->animator->GetFloat("MovementT"), 0.99f, 1e-4f);
    EXPECT_NEAR(items[0]->animator->GetFloat("MovementT"), 0.0f, 1e-4f);
}

TEST_F(CarouselTest, ClearingLosesFocusAndSkippedItemsTakeNoSlot) {
    Item();
    Item()->GetGameObject()->SetActive(false);
    Item();
    std::vector<int> lost;
    items[0]->onFocusLost.Add(nullptr, [&lost](int index) { lost.push_back(index); });
    carousel->Initialise(items, false);
    EXPECT_FLOAT_EQ(items[2]->GetTransform()->GetLocalPosition().x, 2.0f) << "the next active item takes the gap";
    RunFrame();
    // The frame before gave item 0 the focus; clearing must report that loss once and deactivate
    // the item's object.
    carousel->ClearElements();
    EXPECT_EQ(lost, (std::vector<int>{0}));
    EXPECT_FALSE(items[0]->GetGameObject()->ActiveSelf());
}

}  // namespace
