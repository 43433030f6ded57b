/*
 * Checks how a focus moment moves or turns a camera node toward its subjects and back. A test
 * fills in parameters and starts the moment through a static call, which acts on the focus
 * component made in SetUp. Frames are then run, and the node's weight, position or direction is
 * read. The parent stays at the origin, so world positions can be compared directly.
 */
#include "hero/CameraFocusMoment.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using zorvik::CameraFocusMoment;
using zorvik::CameraFocusMomentParameters;

class CameraFocusMomentTest : public testing_support::EngineTest {
protected:
    // The focus node hangs below a parent because idle position and lowest height are both
    // measured from that parent.
    void SetUp() override {
        EngineTest::SetUp();
        parent = engine::GameObject::Create("Shake");
        engine::GameObject* node = engine::GameObject::Create("Focus");
        node->GetTransform()->SetParent(parent->GetTransform(), false);
        focus = node->AddComponent<CameraFocusMoment>();
    }

    // Gives back the transform, which is what a moment's subject list takes.
    engine::Transform* Subject(const char* name, const Vector3& position) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        return object->GetTransform();
    }

    Vector3 NodePosition() const { return focus->GetTransform()->GetPosition(); }

    engine::GameObject* parent = nullptr;
    CameraFocusMoment* focus = nullptr;
};

TEST_F(CameraFocusMomentTest, ATwoSecondMomentBlendsInHoldsAndBlendsOut) {
    CameraFocusMomentParameters moment = CameraFocusMomentParameters::Default();
    moment.subjects.emplace_back(Subject("Chopper", {10.0f, 0.0f, 50.0f}));
    CameraFocusMoment::StartFocusMomentStatic(moment);
    // The weight reaches 1 after 0.5 s, holds, and falls over the last 0.5 s of 2, so it is one
    // half at 0.25 s and 1.75 s.
    const struct {
        double at;
        float weight;
    } samples[] = {{0.25, 0.5f}, {0.5, 1.0f}, {1.0, 1.0f}, {1.5, 1.0f}, {1.75, 0.5f}, {2.0, 0.0f}, {3.0, 0.0f}};
    double now = 0.0;
    for (const auto& sample : samples) {
        // The sample times count from the start, so only the difference to the last one is run. A
        // frame of 1/120 s moves the weight by about 0.017, within the tolerance of 0.03.
        RunSeconds(sample.at - now, 1.0f / 120.0f);
        now = sample.at;
        EXPECT_NEAR(focus->Weight(), sample.weight, 0.03f) << "at " << sample.at;
    }
    EXPECT_EQ(NodePosition(), parent->GetTransform()->GetPosition()) << "idle, the node rests on its parent";

    // Two blends of 0.5 s need a full second, which 0.6 s does not offer. The 80 frames below last
    // 0.67 s and so cover the whole moment.
    moment.duration = 0.6f;
    CameraFocusMoment::StartFocusMomentStatic(moment);
    float highest = 0.0f;
    for (int frame = 0; frame < 80; ++frame) {
        RunFrame(1.0f / 120.0f);
        highest = std::max(highest, focus->Weight());
    }
    EXPECT_LT(highest, 0.99f) << "a moment shorter than two blends never reaches full weight";
}

TEST_F(CameraFocusMomentTest, PanModeStandsBackFromTheAverageAndNeverDropsBelowTheParent) {
    CameraFocusMomentParameters moment;
    moment.blendSpeed = 0.1f;
    moment.duration = 0.0f;  // until ended
    moment.subjects.emplace_back(Subject("Left", {-10.0f, -6.0f, 50.0f}));
    moment.subjects.emplace_back(Subject("Right", {10.0f, -4.0f, 50.0f}));
    CameraFocusMoment::StartFocusMomentStatic(moment);
    RunSeconds(0.5);
    // The subjects average to (0, -5, 50). The height is raised to the parent's 0, and the node
    // stops 40 short of the subjects, at z = 10.
    EXPECT_NEAR(Vector3::Distance(NodePosition(), {0.0f, 0.0f, 10.0f}), 0.0f, 1e-3f);

    CameraFocusMoment::EndFocusMomentNow();
    RunSeconds(0.2);
    EXPECT_EQ(NodePosition(), Vector3::Zero());
    // Read after the first end, so the second call can be shown to change nothing.
    const float duration = focus->parameters.duration;
    CameraFocusMoment::EndFocusMomentNow();
    EXPECT_FLOAT_EQ(focus->parameters.duration, duration) << "an ended moment stays ended";
}

TEST_F(CameraFocusMomentTest, ALostSubjectKeepsItsLastPlaceAndOneNeverSeenIsLeftOut) {
    engine::Transform* tank = Subject("Tank", {20.0f, 0.0f, 40.0f});
    CameraFocusMomentParameters moment;
    moment.blendSpeed = 0.1f;
    moment.duration = 0.0f;
    // With no distance to keep, the node lands on the subject itself, and its position shows which
    // place was used.
    moment.distanceFromSubject = 0.0f;
    moment.subjects.emplace_back(tank);
    CameraFocusMoment::StartFocusMomentStatic(moment);
    RunSeconds(0.3);
    EXPECT_NEAR(Vector3::Distance(NodePosition(), {20.0f, 0.0f, 40.0f}), 0.0f, 1e-3f);
    tank->GetGameObject()->SetActive(false);
    RunSeconds(0.1);
    EXPECT_NEAR(Vector3::Distance(NodePosition(), {20.0f, 0.0f, 40.0f}), 0.0f, 1e-3f) << "its last seen position";

    // A new moment whose first subject was never seen: it adds nothing, not a stale or zero place.
    engine::Transform* wreck = Subject("Wreck", {-30.0f, 0.0f, 60.0f});
    CameraFocusMomentParameters next = moment;
    // The tank is inactive since before this moment began, so only the wreck counts. Using the
    // tank's old place would average to (-5, 0, 50), and a zero place to (-15, 0, 30).
    next.subjects = {tank, wreck};
    CameraFocusMoment::StartFocusMomentStatic(next);
    RunSeconds(0.3);
    EXPECT_NEAR(Vector3::Distance(NodePosition(), {-30.0f, 0.0f, 60.0f}), 0.0f, 1e-3f);

    CameraFocusMomentParameters empty = moment;
    empty.subjects.clear();
    CameraFocusMoment::StartFocusMomentStatic(empty);
    RunSeconds(0.3);
    EXPECT_EQ(NodePosition(), Vector3::Zero()) << "no subjects leave the node on its parent";
}

TEST_F(CameraFocusMomentTest, RotateModeTurnsTowardTheSubjectWithoutMoving) {
    CameraFocusMomentParameters moment;
    moment.focusMethod = CameraFocusMomentParameters::FocusMethod::Rotate;
    moment.blendSpeed = 0.1f;
    moment.duration = 0.0f;
    moment.realTime = false;
    moment.subjects.emplace_back(Subject("Boss", {10.0f, 0.0f, 10.0f}));
    CameraFocusMoment::StartFocusMomentStatic(moment);
    RunSeconds(0.3);
    // The subject lies 45 degrees to the right, and at full weight the node must face it entirely.
    EXPECT_NEAR(Vector3::Angle(focus->GetTransform()->Forward(), Vector3{1.0f, 0.0f, 1.0f}), 0.0f, 0.1f);
    EXPECT_EQ(NodePosition(), Vector3::Zero());
}

}  // namespace
