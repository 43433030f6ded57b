#pragma once

#include <vector>

namespace engine {

// One value as {"content":…}. A text that parses but has no "content" reads as content's zero value.
template <class T>
struct JsonWrapper {
    T content{};

    template <class V>
    void Fields(V& v) {
        v("content", content);
    }
};

// One list as {"list":[…]}.
template <class T>
struct ListContainer {
    std::vector<T> list;

    template <class V>
    void Fields(V& v) {
        v("list", list);
    }
};

}  // namespace engine
