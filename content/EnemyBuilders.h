#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The henchman's body, animator and enemy on `root`; armed variants add their launcher on top.
void BuildHenchman(engine::GameObject& root);

}  // namespace content
