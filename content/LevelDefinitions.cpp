// The level records: one JSON file per level scene under data/LevelDefinitions/, named after its
// scene, registered in the resource folder "LevelDefinitions". A file is read when the folder is
// first loaded; one that does not read as a record is logged and left out.
#include <string>

#include "core/save/Constants.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Resources.h"
#include "levels/LevelDefinition.h"

namespace {

constexpr const char* kFolder = zorvik::Constants::ResourceFolders::LevelDefinitions;
constexpr std::string_view kExtension = ".json";

// Registered at the first reset, once every static table of the game exists; the resource table
// keeps what is registered then across later resets.
const engine::Statics::Registration content{"Content.LevelDefinitions", [] {
    static bool done = false;
    if (done) return;
    done = true;
    const std::string folder = engine::Paths::Join(engine::Paths::Join(engine::Paths::ContentPath(), "data"), kFolder);
    for (const std::string& file : engine::Files::ListFiles(folder)) {
        if (file.size() <= kExtension.size() || !file.ends_with(kExtension)) continue;
        const std::string name = file.substr(0, file.size() - kExtension.size());
        engine::Resources::Register(kFolder, name, [name]() -> std::unique_ptr<engine::Object> {
            std::string text;
            if (!engine::Resources::LoadText(std::string(kFolder) + "/" + name, text)) return nullptr;
            return zorvik::LevelDefinition::FromJson(name, text);
        });
    }
}, -100};

}  // namespace
