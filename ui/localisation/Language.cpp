/*
 * Holds a language's two base texts and passes them to a visitor under keys spelled like the
 * fields.
 */
#include "ui/localisation/Language.h"

#include <utility>

namespace zorvik {

Language::Language(std::string debugString_, std::string languageName_)
    : debugString(std::move(debugString_)), languageName(std::move(languageName_)) {}

void Language::ForEachStringField(const StringFieldVisitor& visit) const {
    visit("debugString", debugString);
    visit("languageName", languageName);
}

}  // namespace zorvik
