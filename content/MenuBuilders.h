#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Component;
class GameObject;
class RichText;
}  // namespace engine

namespace zorvik {
class UIMenu;
}

namespace content {

// The menu on `root`, sliding on and off over the given seconds.
zorvik::UIMenu* AddMenu(engine::GameObject& root, float onSeconds, float offSeconds);
// A text of the given size on a new child of `parent`.
engine::RichText* MenuLabel(engine::GameObject& parent, const std::string& name, float size, const engine::Vector3& at);
// A button that calls `method` of `componentName` on `target`, labelled with the text of `key`.
void MenuButton(engine::GameObject& parent, const std::string& name, const engine::Vector3& at, engine::Component* target,
                const std::string& componentName, const std::string& method, const char* key);
// The store button with its badge, tapped by the soak at the given chance.
// A tap on the box of `go` calls `method` of `componentName` on `target` by name.
void TapCalls(engine::GameObject& go, const engine::Vector3& size, engine::Component* target,
              const std::string& componentName, const std::string& method);

void AddStoreButton(engine::GameObject& menu, const engine::Vector3& at, float soakChance);
// The gem, coin and energy shortcuts to the store or the currency's packs.
void AddCurrencyShortcuts(engine::GameObject& menu, const engine::Vector3& at);

}  // namespace content
