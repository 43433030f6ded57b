/*
 * Builds template trees on demand and remembers each by the id of its root. Get returns the
 * remembered tree while its root can still be found; otherwise it runs the registered builder
 * through Build, whose TemplateScope covers the objects made there. Registered builders survive a
 * reset only if they were present at the first one.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
struct State {
    std::map<std::string, Templates::Builder, std::less<>> builders;
    std::map<std::string, Templates::Builder, std::less<>> baseline;
    bool baselineTaken = false;
    std::map<std::string, ObjectId, std::less<>> built;
};

State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"Templates", [] { Templates::Reset(); }, -56};
}  // namespace

TemplateScope::TemplateScope() { World::BeginTemplate(); }
TemplateScope::~TemplateScope() { World::EndTemplate(); }

void Templates::Register(std::string name, Builder builder) { S().builders[std::move(name)] = std::move(builder); }
bool Templates::IsRegistered(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    names.reserve(S().builders.size());
    for (const auto& entry : S().builders) names.push_back(entry.first);
    return names;
}

GameObject* Templates::Get(std::string_view name) {
    State& s = S();
    // The id may outlast its object: once the root is destroyed the lookup gives null, and the
    // template is built again below.
    if (auto it = s.built.find(name); it != s.built.end())
        if (auto* go = static_cast<GameObject*>(detail::Lookup(it->second))) return go;
    auto builder = s.builders.find(name);
    if (builder == s.builders.end()) {
        Log::Error("No template named " + std::string(name) + ".");
        return nullptr;
    }
    return Build(std::string(name), builder->second);
}

GameObject* Templates::Build(std::string name, const Builder& builder) {
    // Must open before the root is created and stay open while the builder runs, or the objects
    // would land in a scene.
    TemplateScope scope;
    GameObject* root = GameObject::Create(name);
    builder(*root);
    // Replaces the id of an earlier template of the same name.
    S().built[std::move(name)] = root->GetInstanceId();
    return root;
}

void Templates::Reset() {
    State& s = S();
    if (!s.baselineTaken) {
        s.baselineTaken = true;
        s.baseline = s.builders;
    }
    s.builders = s.baseline;
    s.built.clear();
}

}  // namespace engine
