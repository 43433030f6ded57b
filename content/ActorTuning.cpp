/*
 * Loads an actor's JSON by name, checks its size and syntax, and then has the tree reader write
 * the values onto the built objects. Each early return leaves the root untouched.
 */
#include "content/ActorTuning.h"

#include <string>

#include "engine/io/JsonDocument.h"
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
    // The text is already in memory here; the limit keeps it from the parser. 262144 bytes still
    // pass, 262145 do not.
    if (text.size() > MaxTuningFileBytes) {
        engine::Log::Error(path + ".json: $: the file holds " + std::to_string(text.size()) + " bytes, more than the " +
                           std::to_string(MaxTuningFileBytes) + " a tuning file may; the built values stay");
        return;
    }
    engine::JsonDocument tuning;
    std::string error;
    if (!tuning.Parse(text, &error)) {
        engine::Log::Error(path + ".json: $: not JSON (" + error + ")");
        return;
    }
    // Repeated keys are logged without stopping, and the values are still applied below.
    for (const std::string& at : tuning.RepeatedKeys())
        engine::Log::Error(path + ".json: " + at + ": the key is given more than once; the last value counts");
    engine::ObjectTreeReader reader{path + ".json"};
    reader.ReadInto(root, tuning.Root());
}

}  // namespace content
