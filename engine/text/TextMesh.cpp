/*
 * Registers the TextMesh component under its name, with an empty callback.
 */
#include "engine/text/TextMesh.h"

#include "engine/reflect/Registration.h"

namespace engine {

namespace {
const ClassRegistration<TextMesh> registration{"TextMesh", [](auto&) {}};
}  // namespace

}  // namespace engine
