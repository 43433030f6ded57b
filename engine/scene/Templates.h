#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Object trees kept outside the scenes, built once from their registered builder on first use and
// cloned with Instantiate. A template's objects are never created or stepped.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // Every registered name, in ordinal order.
    static std::vector<std::string> Names();
    // The template's root; null (logged) when no template has that name.
    static GameObject* Get(std::string_view name);
    // A template built in place by the caller (tests, tools); named by its root.
    static GameObject* Build(std::string name, const Builder& builder);
    static void Reset();
};

// While alive, new game objects are template objects (belong to no scene).
struct TemplateScope {
    TemplateScope();
    ~TemplateScope();
    TemplateScope(const TemplateScope&) = delete;
    TemplateScope& operator=(const TemplateScope&) = delete;
};

}  // namespace engine
