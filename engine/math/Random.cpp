#include "engine/math/Random.h"

#include "engine/core/Statics.h"

namespace engine {

namespace {
const Statics::Registration reset{"Random", [] { Random::Shared().InitState(Random::DefaultSeed); }};
}  // namespace

RandomGenerator& Random::Shared() {
    static RandomGenerator shared(DefaultSeed);
    return shared;
}

}  // namespace engine
