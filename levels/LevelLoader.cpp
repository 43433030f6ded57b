#include "levels/LevelLoader.h"

#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/Resources.h"

namespace zorvik {

namespace {

void Fault(std::vector<std::string>& faults, std::string_view source, std::string_view path, std::string_view what) {
    std::string text = std::string(source) + ": " + std::string(path) + ": " + std::string(what);
    engine::Log::Error(text);
    faults.push_back(std::move(text));
}

engine::JsonValue Numbers(float x, float y, float z) {
    engine::JsonValue v = engine::JsonValue::Array();
    v.Add(engine::JsonValue::Number(x));
    v.Add(engine::JsonValue::Number(y));
    v.Add(engine::JsonValue::Number(z));
    return v;
}

engine::JsonValue Component(const char* className) {
    engine::JsonValue c = engine::JsonValue::Object();
    c.Set("class", engine::JsonValue::String(className));
    return c;
}

// A mission parameter of the expected kind, or its default (a wrong kind is a fault).
double Number(const engine::JsonValue& parameters, std::string_view key, double fallback, std::string_view source,
              std::vector<std::string>& faults) {
    const engine::JsonValue* value = parameters.Find(key);
    if (!value) return fallback;
    if (value->IsNumber()) return value->AsDouble();
    Fault(faults, source, "$.mission." + std::string(key), "expected a number");
    return fallback;
}

constexpr int kMaxMissionEnemies = 50;

}  // namespace

std::vector<std::string> LevelLoader::Load(std::string_view sceneName) {
    const std::string path = std::string(Folder) + "/" + std::string(sceneName);
    std::string text;
    // A missing file is logged where it is looked for.
    if (!engine::Resources::LoadText(path, text)) return {path + ".json: $: no level file"};
    return LoadText(path + ".json", text);
}

std::vector<std::string> LevelLoader::LoadText(std::string_view source, std::string_view text) {
    std::vector<std::string> faults;
    engine::JsonValue file;
    std::string error;
    if (!engine::JsonValue::Parse(text, file, &error)) {
        Fault(faults, source, "$", "not JSON (" + error + ")");
        return faults;
    }
    if (!file.IsObject()) {
        Fault(faults, source, "$", "expected an object with \"objects\" and \"mission\"");
        return faults;
    }
    engine::JsonValue objects = engine::JsonValue::Array();
    for (size_t i = 0; i < file.Size(); ++i) {
        const std::string& key = file.KeyAt(i);
        if (key != "objects" && key != "mission") Fault(faults, source, "$." + key, "unknown key");
    }
    if (const engine::JsonValue* authored = file.Find("objects")) {
        if (authored->IsArray()) objects = *authored;
        else Fault(faults, source, "$.objects", "expected an array of objects");
    }
    if (const engine::JsonValue* mission = file.Find("mission")) {
        engine::JsonValue generated = MissionObjects(*mission, source, faults);
        for (size_t i = 0; i < generated.Size(); ++i) objects.Add(generated.At(i));
    }
    engine::ObjectTreeReader reader{std::string(source)};
    reader.Read(objects);
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
    return faults;
}

engine::JsonValue LevelLoader::MissionObjects(const engine::JsonValue& parameters, std::string_view source,
                                              std::vector<std::string>& faults) {
    engine::JsonValue objects = engine::JsonValue::Array();
    if (!parameters.IsObject()) {
        Fault(faults, source, "$.mission", "expected an object of mission parameters");
        return objects;
    }
    for (size_t i = 0; i < parameters.Size(); ++i) {
        const std::string& key = parameters.KeyAt(i);
        if (key != "enemies" && key != "start" && key != "spacing" && key != "enemyTemplate" && key != "attackLimit")
            Fault(faults, source, "$.mission." + key, "unknown mission parameter");
    }
    int enemies = static_cast<int>(Number(parameters, "enemies", 3, source, faults));
    if (enemies < 0 || enemies > kMaxMissionEnemies) {
        Fault(faults, source, "$.mission.enemies", "expected 0 to " + std::to_string(kMaxMissionEnemies));
        enemies = 3;
    }
    const float start = static_cast<float>(Number(parameters, "start", 16, source, faults));
    const float spacing = static_cast<float>(Number(parameters, "spacing", 6, source, faults));
    const int attackLimit = static_cast<int>(Number(parameters, "attackLimit", 3, source, faults));
    std::string enemyTemplate = "Henchman";
    if (const engine::JsonValue* name = parameters.Find("enemyTemplate")) {
        if (name->IsString()) enemyTemplate = name->AsString();
        else Fault(faults, source, "$.mission.enemyTemplate", "expected a template name");
    }

    engine::JsonValue steps = engine::JsonValue::Array();
    for (int i = 0; i < enemies; ++i) {
        engine::JsonValue request = engine::JsonValue::Object();
        engine::JsonValue templateRef = engine::JsonValue::Object();
        templateRef.Set("template", engine::JsonValue::String(enemyTemplate));
        request.Set("enemyTemplate", std::move(templateRef));
        request.Set("attackLimit", engine::JsonValue::Integer(attackLimit));
        engine::JsonValue step = Component("SequencedEnemy");
        step.Set("enemyParameters", std::move(request));
        engine::JsonValue components = engine::JsonValue::Array();
        components.Add(std::move(step));

        engine::JsonValue spot = engine::JsonValue::Object();
        spot.Set("name", engine::JsonValue::String("MissionEnemy" + std::to_string(i + 1)));
        // Enemies stand on the path facing back toward the hero.
        spot.Set("position", Numbers(start + spacing * static_cast<float>(i), 0.0f, 0.0f));
        spot.Set("rotation", Numbers(0.0f, -90.0f, 0.0f));
        spot.Set("components", std::move(components));
        steps.Add(std::move(spot));
    }

    engine::JsonValue root = Component("LevelSequence");
    root.Set("startSelf", engine::JsonValue::Bool(true));
    engine::JsonValue rootComponents = engine::JsonValue::Array();
    rootComponents.Add(std::move(root));
    engine::JsonValue sequence = engine::JsonValue::Object();
    sequence.Set("name", engine::JsonValue::String("MissionSequence"));
    sequence.Set("components", std::move(rootComponents));
    sequence.Set("children", std::move(steps));
    objects.Add(std::move(sequence));
    return objects;
}

}  // namespace zorvik
