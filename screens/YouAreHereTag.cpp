/*
 * Places the tag beside a map node and switches it between two animator states, whose hashed names
 * Show and Hide play.
 */
#include "screens/YouAreHereTag.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "screens/MapLevelSelector.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<YouAreHereTag> registration{"YouAreHereTag"};
}  // namespace

void YouAreHereTag::Awake() {
    onAnimationId = engine::Animator::StringToHash("On");
    offAnimationId = engine::Animator::StringToHash("Off");
}

void YouAreHereTag::Show(const MapLevelSelector* selector) {
    if (!selector) {
        Hide();
        return;
    }
    const bool left = selector->youAreHereTagSide == YouAreHereTagSide::Left;
    if (leftSide) leftSide->SetActive(left);
    if (rightSide) rightSide->SetActive(!left);
    if (animator) animator->Play(onAnimationId);
    const engine::Transform* node = selector->GetTransform();
    // The offset is added apart from the node's rotation, so a turned node does not turn it: a
    // node at x 2 puts a left tag at x 1.65.
    GetTransform()->SetPosition(node->GetPosition() + engine::Vector3(left ? -0.35f : 0.35f, 0.0f, 0.0f));
    GetTransform()->SetRotation(node->GetRotation());
    GetTransform()->SetLocalScale({0.75f, 0.75f, 0.75f});
}

void YouAreHereTag::Hide() {
    // The sides stay as the last Show set them.
    if (animator) animator->Play(offAnimationId);
}

}  // namespace zorvik
