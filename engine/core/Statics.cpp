/*
 * Collects reset callbacks from Registration objects and runs them all on request. The table is
 * built on first use, because registrations can run before this file's own statics exist.
 */
#include "engine/core/Statics.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
struct Entry {
    std::string name;
    std::function<void()> reset;
    int order;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

Statics::Registration::Registration(std::string name, std::function<void()> reset, int order) {
    Entries().push_back({std::move(name), std::move(reset), order});
}

void Statics::ResetAll() {
    std::vector<Entry*> sorted;
    for (Entry& e : Entries()) sorted.push_back(&e);
    // Sorts pointers, leaving the table itself in registration order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    for (Entry* e : sorted) e->reset();
}

}  // namespace engine
