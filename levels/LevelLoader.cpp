#include "levels/LevelLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/io/JsonDocument.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"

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

std::string Shown(double value) {
    char buffer[32];
    const auto result = std::trunc(value) == value && std::fabs(value) < 1e15
                            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A mission parameter of the expected kind within [least, most], or its default: a wrong kind or a
// number below `least` is a fault; a count above `most` is a fault and lowered to it.
double Number(const engine::JsonValue& parameters, std::string_view key, double fallback, double least, double most,
              std::string_view source, std::vector<std::string>& faults) {
    const engine::JsonValue* value = parameters.Find(key);
    if (!value) return fallback;
    const std::string path = "$.mission." + std::string(key);
    if (!value->IsNumber()) {
        Fault(faults, source, path, "expected a number");
        return fallback;
    }
    const double number = value->AsDouble();
    if (number < least) {
        Fault(faults, source, path, "expected " + Shown(least) + " to " + Shown(most));
        return fallback;
    }
    if (number > most) {
        Fault(faults, source, path, value->ToText() + " is above the most of " + Shown(most) + "; the most is used");
        return most;
    }
    return number;
}

// A whole-number parameter, as Number.
int Whole(const engine::JsonValue& parameters, std::string_view key, int fallback, int least, int most,
          std::string_view source, std::vector<std::string>& faults) {
    const engine::JsonValue* value = parameters.Find(key);
    if (value && value->IsNumber() && std::trunc(value->AsDouble()) != value->AsDouble()) {
        Fault(faults, source, "$.mission." + std::string(key), "expected a whole number");
        return fallback;
    }
    return static_cast<int>(Number(parameters, key, fallback, least, most, source, faults));
}

// A template name parameter, or its default: a wrong kind or a name no template has is a fault
// (found here, the fault names the parameter rather than the objects made from it).
std::string TemplateName(const engine::JsonValue& parameters, std::string_view key, const char* fallback,
                         std::string_view source, std::vector<std::string>& faults) {
    const engine::JsonValue* value = parameters.Find(key);
    if (!value) return fallback;
    const std::string path = "$.mission." + std::string(key);
    if (!value->IsString()) {
        Fault(faults, source, path, "expected a template name");
        return fallback;
    }
    if (!engine::Templates::IsRegistered(value->AsString())) {
        Fault(faults, source, path, "no template named " + value->ToJson() + "; " + fallback + " is used");
        return fallback;
    }
    return value->AsString();
}

engine::JsonValue TemplateRef(const std::string& name) {
    engine::JsonValue ref = engine::JsonValue::Object();
    ref.Set("template", engine::JsonValue::String(name));
    return ref;
}

// An object holding one step.
engine::JsonValue Step(const std::string& name, engine::JsonValue component, engine::JsonValue position,
                       engine::JsonValue rotation) {
    engine::JsonValue components = engine::JsonValue::Array();
    components.Add(std::move(component));
    engine::JsonValue step = engine::JsonValue::Object();
    step.Set("name", engine::JsonValue::String(name));
    step.Set("position", std::move(position));
    step.Set("rotation", std::move(rotation));
    step.Set("components", std::move(components));
    return step;
}

constexpr int kMaxMissionEnemies = 50;
constexpr int kMaxAttackLimit = 1000;
// Along the hero's path, in metres: far beyond any level, and well inside the float range.
constexpr double kMaxDistance = 100000;

}  // namespace

std::vector<std::string> LevelLoader::Load(std::string_view sceneName) {
    std::vector<std::string> faults = LoadFile(sceneName);
    // The rig comes last: its level controller places the hero as soon as it wakes, so the level's
    // own objects must exist by then.
    std::vector<std::string> rig = LoadFile(RigFile);
    faults.insert(faults.end(), rig.begin(), rig.end());
    return faults;
}

std::vector<std::string> LevelLoader::LoadFile(std::string_view name) {
    const std::string path = std::string(Folder) + "/" + std::string(name);
    std::string text;
    // A missing file is logged where it is looked for.
    if (!engine::Resources::LoadText(path, text)) return {path + ".json: $: no level file"};
    return LoadText(path + ".json", text);
}

std::vector<std::string> LevelLoader::LoadText(std::string_view source, std::string_view text) {
    std::vector<std::string> faults;
    if (text.size() > MaxFileBytes) {
        Fault(faults, source, "$", "the file holds " + std::to_string(text.size()) + " bytes, more than the " +
                                       std::to_string(MaxFileBytes) + " a level file may; it is not loaded");
        return faults;
    }
    // Read in place: no tree of the file is built, so its memory stays a small multiple of its size.
    engine::JsonDocument document;
    std::string error;
    if (!document.Parse(text, &error)) {
        Fault(faults, source, "$", "not JSON (" + error + ")");
        return faults;
    }
    for (const std::string& path : document.RepeatedKeys())
        Fault(faults, source, path, "the key is given more than once; the last value counts");
    const engine::JsonNode file = document.Root();
    if (!file.IsObject()) {
        Fault(faults, source, "$", "expected an object with \"objects\" and \"mission\"");
        return faults;
    }
    for (engine::JsonNode member = file.First(); member.Exists(); member = member.Following()) {
        const std::string_view key = member.Key();
        if (key != "objects" && key != "mission") Fault(faults, source, "$." + std::string(key), "unknown key");
    }
    std::vector<engine::JsonNode> arrays;
    std::vector<std::string> roots;
    if (const engine::JsonNode authored = file.FindLast("objects"); authored.Exists()) {
        if (authored.IsArray()) {
            arrays.push_back(authored);
            roots.emplace_back("$.objects");
        }
        else Fault(faults, source, "$.objects", "expected an array of objects");
    }
    // The generated mission comes after the authored objects, as one array with them.
    engine::JsonDocument missionDocument;
    std::string missionText;
    if (const engine::JsonNode mission = file.FindLast("mission"); mission.Exists()) {
        engine::JsonValue parameters;
        std::vector<std::string> repeated;  // reported above
        engine::JsonValue::Parse(mission.ToJson(), parameters, nullptr, &repeated);
        missionText = MissionObjects(parameters, source, faults).ToJson();
        if (missionDocument.Parse(missionText)) {
            arrays.push_back(missionDocument.Root());
            roots.emplace_back("$.mission");
        }
    }
    engine::ObjectTreeReader reader{std::string(source)};
    reader.Read(arrays, nullptr, roots);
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
        if (key != "enemies" && key != "start" && key != "spacing" && key != "enemyTemplate" && key != "attackLimit" &&
            key != "hostage" && key != "hostageTemplate")
            Fault(faults, source, "$.mission." + key, "unknown mission parameter");
    }
    const int enemies = Whole(parameters, "enemies", 3, 0, kMaxMissionEnemies, source, faults);
    const float start = static_cast<float>(Number(parameters, "start", 16, -kMaxDistance, kMaxDistance, source, faults));
    const float spacing = static_cast<float>(Number(parameters, "spacing", 6, 0, kMaxDistance, source, faults));
    // -1: no limit.
    const int attackLimit = Whole(parameters, "attackLimit", 3, -1, kMaxAttackLimit, source, faults);
    const std::string enemyTemplate = TemplateName(parameters, "enemyTemplate", "Henchman", source, faults);
    const std::string hostageTemplate = TemplateName(parameters, "hostageTemplate", "Hostage", source, faults);
    bool hostage = true;
    if (const engine::JsonValue* value = parameters.Find("hostage")) {
        if (value->IsBool()) hostage = value->AsBool();
        else Fault(faults, source, "$.mission.hostage", "expected true or false");
    }

    // The fight: the enemies at once, along the hero's path facing back toward him, and the hostage
    // among them, freed once they are gone.
    engine::JsonValue fighters = engine::JsonValue::Array();
    for (int i = 0; i < enemies; ++i) {
        engine::JsonValue request = engine::JsonValue::Object();
        request.Set("enemyTemplate", TemplateRef(enemyTemplate));
        request.Set("attackLimit", engine::JsonValue::Integer(attackLimit));
        engine::JsonValue step = Component("SequencedEnemy");
        // An enemy that leaves unshot also moves the mission on, so any scene plays to its end.
        step.Set("sequenceProgressionEvent", engine::JsonValue::String("OnEnemyDisabled"));
        step.Set("enemyParameters", std::move(request));
        fighters.Add(Step("MissionEnemy" + std::to_string(i + 1), std::move(step),
                          Numbers(start + spacing * static_cast<float>(i), 0.0f, 0.0f), Numbers(0.0f, -90.0f, 0.0f)));
    }
    if (hostage) {
        engine::JsonValue request = engine::JsonValue::Object();
        request.Set("hostageTemplate", TemplateRef(hostageTemplate));
        request.Set("faceHero", engine::JsonValue::Bool(true));
        engine::JsonValue step = Component("SequencedHostage");
        step.Set("spawnParameters", std::move(request));
        const float behind = start + spacing * static_cast<float>(std::max(enemies, 1)) - spacing * 0.5f;
        fighters.Add(Step("MissionHostage", std::move(step), Numbers(behind, 0.0f, 1.5f), Numbers(0.0f, -90.0f, 0.0f)));
    }
    engine::JsonValue fight = Component("LevelSequence");
    fight.Set("subSequenceExecution", engine::JsonValue::String("Simultaneous"));
    engine::JsonValue fightObject = Step("MissionFight", std::move(fight), Numbers(0.0f, 0.0f, 0.0f), Numbers(0.0f, 0.0f, 0.0f));
    fightObject.Set("children", std::move(fighters));

    engine::JsonValue steps = engine::JsonValue::Array();
    // A start step that runs while the scene is still loading never ends; game time stands still
    // during a load, so a short delay lets it start once the level is in.
    engine::JsonValue startStep = Component("SequencedStartLevel");
    engine::JsonValue delay = engine::JsonValue::Array();
    delay.Add(engine::JsonValue::Number(0.5));
    delay.Add(engine::JsonValue::Number(0.5));
    startStep.Set("startDelay", std::move(delay));
    steps.Add(Step("MissionStart", std::move(startStep), Numbers(0.0f, 0.0f, 0.0f), Numbers(0.0f, 0.0f, 0.0f)));
    steps.Add(std::move(fightObject));
    // The end every mission shares: the hero on the podium, then the level completed.
    engine::JsonValue end = engine::JsonValue::Object();
    end.Set("name", engine::JsonValue::String("MissionEnd"));
    end.Set("template", engine::JsonValue::String("Sequences.PodiumEnd"));
    steps.Add(std::move(end));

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
