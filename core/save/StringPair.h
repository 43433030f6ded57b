/*
 * Keeps two strings as one value: two pairs are equal when both members match exactly, and a
 * visitor receives each member with its label.
 */
#pragma once

#include <string>
#include <utility>

namespace zorvik {

// A serialisable pair of texts.
struct StringPair {
    std::string key;
    std::string value;

    StringPair() = default;
    StringPair(std::string key_, std::string value_) : key(std::move(key_)), value(std::move(value_)) {}

    bool operator==(const StringPair&) const = default;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

}  // namespace zorvik
