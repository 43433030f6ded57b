/*
 * Holds the tag set and the layer names in one State and restores both together: Tags::Reset and
 * Layers::Reset run the same ResetAll, so resetting one resets the other.
 */
#include "engine/scene/TagsAndLayers.h"

#include <array>
#include <cstdint>
#include <set>

#include "engine/core/Statics.h"

namespace engine {

namespace {
struct State {
    std::set<std::string, std::less<>> tags{"Untagged", "MainCamera", "Player", "Respawn", "Finish", "EditorOnly"};
    std::array<std::string, Layers::Count> layers{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

struct Baseline {
    bool taken = false;
    State state;
};

State& S() {
    static State s;
    return s;
}

Baseline& B() {
    static Baseline b;
    return b;
}

void ResetAll() {
    // The first reset saves whatever has been defined by then; later resets return to that, not to
    // the built-in lists alone.
    if (!B().taken) {
        B().taken = true;
        B().state = S();
    }
    S() = B().state;
}

const Statics::Registration reset{"TagsAndLayers", [] { ResetAll(); }, -90};
}  // namespace

void Tags::Define(std::string tag) { S().tags.insert(std::move(tag)); }
bool Tags::IsDefined(std::string_view tag) { return S().tags.find(tag) != S().tags.end(); }
void Tags::Reset() { ResetAll(); }

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < Count) S().layers[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first unnamed layer.
    if (name.empty()) return -1;
    // The lowest layer wins when two share a name.
    for (int i = 0; i < Count; ++i)
        if (S().layers[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return S().layers[static_cast<size_t>(layer)];
}

void Layers::Reset() { ResetAll(); }

}  // namespace engine
