/*
 * Copies the application's long version string into the referenced label once, at Awake; with no
 * label present it does nothing.
 */
#include "core/startup/VersionNumberDisplay.h"

#include "core/startup/ApplicationVariables.h"
#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<VersionNumberDisplay> registration{"VersionNumberDisplay"};
}  // namespace

void VersionNumberDisplay::Awake() {
    if (engine::RichText* text = versionText.Get()) text->SetText(ApplicationVariables::LongVersion());
}

}  // namespace zorvik
