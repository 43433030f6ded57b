/*
 * Builds child objects and centred labels for the scene builders, and keeps one live asset per key
 * in a map that is emptied at each statics reset.
 */
#include "content/ObjectBuilders.h"

#include <unordered_map>

#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"

namespace content {

namespace {
// The map is made on first use, so it exists whenever another file's static code asks for it.
std::unordered_map<std::string, engine::Ref<engine::Object>>& SharedAssets() {
    static std::unordered_map<std::string, engine::Ref<engine::Object>> assets;
    return assets;
}
const engine::Statics::Registration reset{"Content.SharedAssets", [] { SharedAssets().clear(); }};
}  // namespace

engine::Object* SharedAsset(const std::string& key, const std::function<engine::Object*()>& make) {
    // A new key gets an empty slot. References into an unordered_map survive rehashing, so `slot`
    // stays valid even if `make` adds assets under other keys.
    engine::Ref<engine::Object>& slot = SharedAssets()[key];
    if (!slot) slot = make();
    return slot.Get();
}

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, const engine::Vector3& at) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    child->GetTransform()->SetLocalPosition(at);
    return child;
}

engine::RichText* Label(engine::GameObject& parent, const std::string& name, const engine::Vector3& at) {
    auto* text = Child(parent, name, at)->AddComponent<engine::RichText>();
    text->SetAlignment(engine::TextAlignment::Center);
    return text;
}

}  // namespace content
