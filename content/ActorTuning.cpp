#include "content/ActorTuning.h"

#include <string>

#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/Resources.h"

namespace content {

void ApplyTuning(engine::GameObject& root, std::string_view name) {
    const std::string path = "Actors/" + std::string(name);
    std::string text;
    // A missing file is logged where it is looked for.
    if (!engine::Resources::LoadText(path, text)) return;
    engine::JsonValue tuning;
    std::string error;
    if (!engine::JsonValue::Parse(text, tuning, &error)) {
        engine::Log::Error(path + ".json: $: not JSON (" + error + ")");
        return;
    }
    engine::ObjectTreeReader reader{path + ".json"};
    reader.ReadInto(root, tuning);
}

}  // namespace content
