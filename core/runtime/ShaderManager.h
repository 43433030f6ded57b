#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The shader property ids the game uses, resolved from the names in Constants::ShaderProperties.
// Ids are stable hashes of the names, so they are valid before the manager exists as well.
class ShaderManager : public engine::Behaviour {
public:
    static int ColourId;
    static int MuzzleLightTextureId;
    static int MuzzleLightStengthId;
    static int DamageColourStrengthId;
    static int GlobalMovementOffsetId;
    static int FloorYId;
    static int DepthScaleId;
    static int FailDesaturationId;
    static int EmissionStrengthId;
    static int LegsFlailId;
    static int ArmsFlailId;
    static int GradientTopId;
    static int GradientBottomId;
    static int GreyScalarId;

    static void ResolveIds();

    void Awake() override;
};

}  // namespace zorvik
