#pragma once

#include "ui/localisation/Language.h"

namespace zorvik {

// A code-defined language without texts of its own.
class LanguageEnglishUS : public Language {
public:
    LanguageEnglishUS() : Language("ENG_", "EnglishUS") {}
};

}  // namespace zorvik
