/*
 * Holds the two global generators and registers a callback that puts both back to their own seeds.
 */
#include "engine/math/Random.h"

#include "engine/core/Statics.h"

namespace engine {

namespace {
const Statics::Registration reset{"Random", [] {
    Random::Shared().InitState(Random::DefaultSeed);
    Random::Cosmetic().InitState(Random::CosmeticSeed);
}};
}  // namespace

// Built on first call, so it is already seeded when other static initialisers draw from it.
RandomGenerator& Random::Shared() {
    static RandomGenerator shared(DefaultSeed);
    return shared;
}

RandomGenerator& Random::Cosmetic() {
    static RandomGenerator cosmetic(CosmeticSeed);
    return cosmetic;
}

}  // namespace engine
