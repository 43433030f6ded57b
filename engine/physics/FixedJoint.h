#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Holds the two bodies in the relative pose they had when the joint took hold.
class FixedJoint : public Joint {
public:
    JointType GetJointType() const override { return JointType::Fixed; }
};

}  // namespace engine
