#pragma once

#include <string>

namespace zorvik {

// Editor display text for a field; no run-time effect.
struct ButtonAttribute {
    explicit ButtonAttribute(std::string newText) : text(std::move(newText)) {}
    std::string text;
};

}  // namespace zorvik
