// Tuning files: any text laid over an actor template is taken where it fits and refused with a
// message where it does not; afterwards every limited field of the actor is within its limits.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "content/ActorTuning.h"
#include "engine/io/Paths.h"
#include "engine/reflect/ClassDB.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"

namespace {

// Walks the reflected fields of each component on the object. Fields without limits or without a
// getter are passed over, and so are kinds other than Int and Float, which have no number to
// compare. Both ends of the range are allowed.
void CheckLimits(engine::GameObject& object) {
    for (engine::Component* component : object.GetComponents<engine::Component>()) {
        for (const engine::FieldInfo& field : engine::ClassDB::Of(*component).fields) {
            if (!field.limits || !field.get) continue;
            const engine::Value value = field.get(*component);
            if (value.GetKind() != engine::Value::Kind::Int && value.GetKind() != engine::Value::Kind::Float) continue;
            const double number = value.AsDouble();
            // The test is written as a negated "inside" and not as "below or above", because a NaN
            // fails both comparisons and is so reported too.
            if (!(number >= field.limits->least && number <= field.limits->most))
                fuzz::Fail("a tuned field left its limits", field.name + " = " + std::to_string(number));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::EngineForInput fresh;
    const std::filesystem::path content = std::filesystem::path(fuzz::DataFolder()) / "content";
    std::filesystem::create_directories(content / "data" / "Actors");
    std::ofstream(content / "data" / "Actors" / "Fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The template is fetched while the content path still points at the shipped content; the
    // folder made above holds nothing but the tuning file.
    const engine::GameObject* henchman = engine::Templates::Get("HattedHenchman");
    if (!henchman) fuzz::Fail("no actor template to tune");
    engine::InstantiateOptions options;
    options.inactive = true;
    engine::GameObject* actor = engine::Instantiate(henchman, options);

    const std::string shipped = engine::Paths::ContentPath();
    // The path is switched only around ApplyTuning, so that the name "Fuzz" is found in the
    // input's folder, and is put back before the limits are checked.
    engine::Paths::SetContentPath(content.string());
    content::ApplyTuning(*actor, "Fuzz");
    engine::Paths::SetContentPath(shipped);
    CheckLimits(*actor);
    return 0;
}
