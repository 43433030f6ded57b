#pragma once

namespace engine::detail {

// A field that a copy (a clone made by Instantiate) does not take over: the copy starts from the
// default value.
template <class T>
struct NotCopied {
    T value{};
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};

}  // namespace engine::detail
