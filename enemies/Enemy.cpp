#include "enemies/Enemy.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Enemy> registration{"Enemy"};
}  // namespace

}  // namespace zorvik
