#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

class SequencedEnemy;

// One focus moment, copied whole when it starts.
struct CameraFocusMomentParameters {
    enum class FocusMethod : int32_t { Pan = 0, Rotate = 1 };

    static CameraFocusMomentParameters Default() { return {}; }

    float duration = 2.0f;  // 0 or less lasts until ended
    float blendSpeed = 0.5f;  // length of the blend in and of the blend out
    float distanceFromSubject = 40.0f;
    bool realTime = true;
    std::vector<engine::Ref<engine::Transform>> subjects;
    std::vector<engine::Ref<SequencedEnemy>> enemySubjects;
    bool heroSubject = false;
    bool restrictY = true;
    FocusMethod focusMethod = FocusMethod::Pan;
    bool alterInfluence = false;
    float influenceScalar = 1.0f;
    bool dampCamera = false;
};

// Briefly pulls the camera node toward, or turns it to face, the average position of a moment's
// subjects, blending in and out. It works only relative to its parent node, so the normal camera
// behaviour continues underneath; with no moment running the node rests on its parent.
class CameraFocusMoment : public engine::Behaviour {
public:
    // Nothing without an instance.
    static void StartFocusMomentStatic(const CameraFocusMomentParameters& moment);
    // Replaces a running moment at once; its blend starts again from 0.
    void StartFocusMoment(const CameraFocusMomentParameters& moment);
    // Starts the blend out now, unless the moment is already over.
    static void EndFocusMomentNow();
    // Real time since start-up, or game time, as the moment asks.
    float GetTime() const;
    // The blend weight of the running moment now.
    float Weight() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    CameraFocusMomentParameters parameters;
    float startTime = -100.0f;
    std::vector<engine::Vector3> lastPositions;
    engine::Vector3 cameraPanVelocity;
    float xVelocity = 0.0f;
    float yVelocity = 0.0f;

    static engine::Ref<CameraFocusMoment> instance;

private:
    // False when no subject counts.
    bool GetAveragePosition(engine::Vector3& average);

    // Subjects seen during the running moment; one never seen is left out of the average.
    std::vector<bool> seenSubjects;
};

}  // namespace zorvik
