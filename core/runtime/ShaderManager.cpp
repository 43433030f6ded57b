/*
 * Caches the integer ids of the shader properties, so that callers need no lookup by name. The ids
 * are filled during static initialisation and looked up again by ResolveIds on a statics reset and
 * whenever a manager awakes.
 */
#include "core/runtime/ShaderManager.h"

#include "core/save/Constants.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Shader.h"

namespace zorvik {

namespace {
using Names = Constants::ShaderProperties;
// Turns a property name into the id the engine uses for it in the current process; such ids should
// not be saved or sent elsewhere.
int Id(const char* name) { return engine::Shader::PropertyToID(name); }
}  // namespace

// Initialised here as well as in ResolveIds, so the ids can be read before a manager awakes or in
// a scene without one.
int ShaderManager::ColourId = Id(Names::Colour);
int ShaderManager::MuzzleLightTextureId = Id(Names::MuzzleLightTexture);
int ShaderManager::MuzzleLightStengthId = Id(Names::MuzzleLightStrength);
int ShaderManager::DamageColourStrengthId = Id(Names::DamageColourStrength);
int ShaderManager::GlobalMovementOffsetId = Id(Names::GlobalMovementOffset);
int ShaderManager::FloorYId = Id(Names::FloorY);
int ShaderManager::DepthScaleId = Id(Names::DepthScale);
int ShaderManager::FailDesaturationId = Id(Names::FailDesaturation);
int ShaderManager::EmissionStrengthId = Id(Names::EmissionStrength);
int ShaderManager::LegsFlailId = Id(Names::LegsFlail);
int ShaderManager::ArmsFlailId = Id(Names::ArmsFlail);
int ShaderManager::GradientTopId = Id(Names::GradientTop);
int ShaderManager::GradientBottomId = Id(Names::GradientBottom);
int ShaderManager::GreyScalarId = Id(Names::GreyScalar);

namespace {
const engine::ClassRegistration<ShaderManager> registration{"ShaderManager"};
// The reset resolves the ids anew instead of clearing them, so readers find usable values straight
// after it.
const engine::Statics::Registration reset{"ShaderManager", [] { ShaderManager::ResolveIds(); }};
}  // namespace

// Has to name the same properties as the definitions above: an id added there but left out here
// would keep its earlier value through a reset. Running it repeatedly does no harm, as it only
// overwrites each id with a fresh lookup.
void ShaderManager::ResolveIds() {
    ColourId = Id(Names::Colour);
    MuzzleLightTextureId = Id(Names::MuzzleLightTexture);
    MuzzleLightStengthId = Id(Names::MuzzleLightStrength);
    DamageColourStrengthId = Id(Names::DamageColourStrength);
    GlobalMovementOffsetId = Id(Names::GlobalMovementOffset);
    FloorYId = Id(Names::FloorY);
    DepthScaleId = Id(Names::DepthScale);
    FailDesaturationId = Id(Names::FailDesaturation);
    EmissionStrengthId = Id(Names::EmissionStrength);
    LegsFlailId = Id(Names::LegsFlail);
    ArmsFlailId = Id(Names::ArmsFlail);
    GradientTopId = Id(Names::GradientTop);
    GradientBottomId = Id(Names::GradientBottom);
    GreyScalarId = Id(Names::GreyScalar);
}

void ShaderManager::Awake() { ResolveIds(); }

}  // namespace zorvik
