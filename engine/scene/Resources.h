#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// Resource folders: named sets of assets (data records, templates) made on first load and kept.
// A folder yields its assets in the ordinal order of their names.
class Resources {
public:
    using Factory = std::function<std::unique_ptr<Object>()>;

    static void Register(std::string folder, std::string name, Factory factory);
    // An entry that yields a registered template's root (owned by the template table), so a folder
    // can list scene-object templates; two entries may name the same template.
    static void RegisterTemplate(std::string folder, std::string name, std::string templateName);
    static std::vector<Object*> LoadAll(std::string_view folder);
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> typed;
        for (Object* o : LoadAll(folder))
            if (auto* t = dynamic_cast<T*>(o)) typed.push_back(t);
        return typed;
    }
    // "Folder/Name"; null when there is none.
    static Object* Load(std::string_view path);
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path));
    }
    // A text asset under the content folder's data/ (the path with or without its extension);
    // false (logged) when missing.
    static bool LoadText(std::string_view path, std::string& text);
    static void Reset();
};

}  // namespace engine
