#include "content/ObjectBuilders.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"

namespace content {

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
