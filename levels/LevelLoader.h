#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonValue;
}

namespace zorvik {

// Builds a level scene from its data file, data/Levels/<scene>.json, then the rig every level shares,
// data/Levels/LevelRig.json (controller, difficulty, world settings, hero, camera, music, callouts,
// start location). A file reads as
//   {"objects": [...], "mission": {...}}
// "objects" are authored objects (see engine::ObjectTreeReader); "mission" adds a small generated
// mission: a root sequence that starts itself and runs the start step, a fight (a row of enemy
// steps along the hero's path with a hostage among them) and the end on the podium, read from a few
// parameters ("enemies", "start", "spacing", "enemyTemplate", "attackLimit", "hostage",
// "hostageTemplate"; at most 50 enemies and an attack limit of at most 1000). Faults are logged with
// the file name and the JSON path of the bad value; what is sound still loads. A file larger than
// MaxFileBytes is not loaded.
class LevelLoader {
public:
    // The faults found in the level's file and the rig's; a missing or unreadable file is one.
    static std::vector<std::string> Load(std::string_view sceneName);
    // One file of the folder, without the rig.
    static std::vector<std::string> LoadFile(std::string_view name);
    // The same from a file's text, named `source` in reports.
    static std::vector<std::string> LoadText(std::string_view source, std::string_view text);
    // The objects a "mission" entry stands for.
    static engine::JsonValue MissionObjects(const engine::JsonValue& parameters, std::string_view source,
                                            std::vector<std::string>& faults);

    static constexpr const char* Folder = "Levels";
    static constexpr const char* RigFile = "LevelRig";
    // The shipped levels hold under 20 KB.
    static constexpr size_t MaxFileBytes = 1024 * 1024;
};

}  // namespace zorvik
