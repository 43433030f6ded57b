#pragma once

#include <functional>
#include <string>

namespace zorvik {

using StringFieldVisitor = std::function<void(const std::string& key, const std::string& value)>;

// Base of the code-defined languages. A language hands out its public text fields as key and text
// pairs, so it can be loaded like a language file.
class Language {
public:
    explicit Language(std::string debugString_ = "DEF_", std::string languageName_ = "Default");
    virtual ~Language() = default;

    // Every public text field, the derived class's first, then debugString and languageName.
    virtual void ForEachStringField(const StringFieldVisitor& visit) const;

    std::string debugString;
    std::string languageName;
};

}  // namespace zorvik
