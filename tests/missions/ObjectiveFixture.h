/*
 * Gives the mission tests short helpers to build an objective with one criterion, to hang event
 * trackers on it and to raise events on the shared bus. Criterion and trackers sit on the
 * objective's own game object. Nothing here initialises or activates the objective; the test or a
 * manager above it does that.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "missions/Objective.h"
#include "missions/ObjectiveCriteria.h"
#include "missions/ObjectiveTrackerEvent.h"
#include "support/EngineTest.h"

namespace missions_test {

using zorvik::Objective;
using zorvik::ObjectiveTrackerEvent;
using ValueMethod = zorvik::ObjectiveTrackerEvent::ValueMethod;

class ObjectiveTest : public testing_support::EngineTest {
protected:
    // An objective object with a greater-or-equal (or less-or-equal) criterion, under a parent when given.
    static Objective* MakeObjective(const std::string& name, float target, bool lessOrEqual = false,
                                    engine::GameObject* parent = nullptr) {
        // The object's name is also the id by which the manager finds the objective.
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        auto* objective = go->AddComponent<Objective>();
        if (lessOrEqual)
            go->AddComponent<zorvik::LessThanOrEqualToValue>()->target = target;
        else
            go->AddComponent<zorvik::GreaterThanOrEqualToValue>()->target = target;
        return objective;
    }
    static ObjectiveTrackerEvent* AddTracker(Objective* objective, const std::string& eventId,
                                             ValueMethod method = ValueMethod::EventCount) {
        // The tracker is returned so that a test can set further requirements on it, such as a
        // weapon or a world.
        auto* tracker = objective->GetGameObject()->AddComponent<ObjectiveTrackerEvent>();
        tracker->eventId = eventId;
        tracker->valueMethod = method;
        return tracker;
    }
    static void Raise(const std::string& id, float value = 1.0f) { Objective::TriggerObjectiveEvent(id, value); }
};

}  // namespace missions_test
