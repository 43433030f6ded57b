#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The henchman's body, animator and enemy on `root`; armed variants add their launcher on top.
void BuildHenchman(engine::GameObject& root);

// The plain henchman of the "Henchman" template: the body above with the launcher his attacks fire.
void BuildPlainHenchman(engine::GameObject& root);

}  // namespace content
