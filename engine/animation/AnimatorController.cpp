/*
 * Builds an animator's state graph by name and answers lookups by hash. States must be added
 * before the transitions or default state that name them, since those resolve names to indices
 * through FindState and store the index. States are only appended here, so a stored index keeps
 * meaning the same state. A build call that can't resolve its layer or names logs an error and
 * leaves the graph as it was. AnimationClips works on any controller kind through the virtual
 * Graph and ClipFor.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/io/Log.h"
#include "engine/scene/World.h"

namespace engine {

std::vector<AnimationClip*> RuntimeAnimatorController::AnimationClips() const {
    std::vector<AnimationClip*> clips;
    const AnimatorController* graph = Graph();
    if (!graph) return clips;
    for (int l = 0; l < graph->LayerCount(); ++l)
        for (const auto& state : graph->GetLayer(l)->states) {
            // ClipFor is virtual, so an override controller lists its replacements here, not the
            // clips of the base graph.
            AnimationClip* clip = ClipFor(*state);
            // States without a clip are skipped, and a clip shared by several states is listed
            // once, at its first use.
            if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
        }
    return clips;
}

AnimatorController* AnimatorController::Create(std::string name) {
    return World::CreateAsset<AnimatorController>(std::move(name));
}

AnimationClip* AnimatorController::ClipFor(const AnimatorState& state) const { return state.motion.Get(); }

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
    auto layer = std::make_unique<AnimatorControllerLayer>();
    layer->name = std::move(name);
    layer->defaultWeight = defaultWeight;
    layers.push_back(std::move(layer));
    return LayerCount() - 1;
}

AnimatorState* AnimatorController::AddState(int layer, std::string name, AnimationClip* clip) {
    // Only layer 0 is made on demand: asking for layer 1 on an empty controller still fails below
    // and leaves it empty.
    if (layers.empty() && layer == 0) AddLayer("Base Layer");
    if (layer < 0 || layer >= LayerCount()) {
        Log::Error("Controller '" + GetName() + "' has no layer " + std::to_string(layer) + " for state '" + name + "'.", this);
        return nullptr;
    }
    AnimatorControllerLayer& l = *layers[static_cast<size_t>(layer)];
    auto state = std::make_unique<AnimatorState>();
    // Both hashes read the name, so they must be taken before it is moved into the state. "Run" on
    // "Base Layer" is hashed as "Run" and as "Base Layer.Run".
    state->nameHash = AnimatorHash(name);
    state->fullPathHash = AnimatorHash(l.name + "." + name);
    state->name = std::move(name);
    state->motion = clip;
    // The layer holds its states through unique_ptr, so this pointer stays good when the vector
    // grows.
    AnimatorState* raw = state.get();
    l.states.push_back(std::move(state));
    return raw;
}

bool AnimatorController::SetDefaultState(int layer, std::string_view state) {
    const int index = FindState(layer, AnimatorHash(state));
    if (index < 0) {
        Log::Error("Controller '" + GetName() + "' has no state '" + std::string(state) + "'.", this);
        return false;
    }
    layers[static_cast<size_t>(layer)]->defaultState = index;
    return true;
}

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue) {
    AnimatorControllerParameter p;
    p.nameHash = AnimatorHash(name);
    p.name = std::move(name);
    p.type = type;
    p.defaultFloat = defaultValue;
    // One default fills all three forms whatever the type: 2.7 gives float 2.7, int 2 and bool
    // true.
    p.defaultInt = static_cast<int>(defaultValue);
    p.defaultBool = defaultValue != 0.0f;
    for (AnimatorControllerParameter& existing : parameters)
        if (existing.nameHash == p.nameHash) {
            // Declaring a name again replaces the entry in place, so the order and count of
            // parameters don't change.
            existing = std::move(p);
            return;
        }
    parameters.push_back(std::move(p));
}

AnimatorStateTransition* AnimatorController::AddTransition(int layer, std::string_view from, std::string_view to) {
    const int source = FindState(layer, AnimatorHash(from));
    const int destination = FindState(layer, AnimatorHash(to));
    if (source < 0 || destination < 0) {
        Log::Error("Controller '" + GetName() + "' can't join '" + std::string(from) + "' to '" + std::string(to) + "'.", this);
        return nullptr;
    }
    // The deque's emplace_back leaves references to earlier elements valid, so the returned
    // pointer survives further additions.
    AnimatorStateTransition& t = layers[static_cast<size_t>(layer)]->states[static_cast<size_t>(source)]->transitions.emplace_back();
    t.destinationState = destination;
    return &t;
}

AnimatorStateTransition* AnimatorController::AddAnyStateTransition(int layer, std::string_view to) {
    const int destination = FindState(layer, AnimatorHash(to));
    if (destination < 0) {
        Log::Error("Controller '" + GetName() + "' has no state '" + std::string(to) + "'.", this);
        return nullptr;
    }
    AnimatorStateTransition& t = layers[static_cast<size_t>(layer)]->anyStateTransitions.emplace_back();
    t.destinationState = destination;
    return &t;
}

const AnimatorControllerLayer* AnimatorController::GetLayer(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[static_cast<size_t>(layer)].get() : nullptr;
}

AnimatorState* AnimatorController::GetState(int layer, std::string_view name) const {
    const int index = FindState(layer, AnimatorHash(name));
    return index < 0 ? nullptr : layers[static_cast<size_t>(layer)]->states[static_cast<size_t>(index)].get();
}

// The first match wins, so of two states with the same short name the earlier one is found. A bad
// layer gives -1 too, which lets callers index the layer unchecked once the result is not
// negative.
int AnimatorController::FindState(int layer, uint32_t hash) const {
    const AnimatorControllerLayer* l = GetLayer(layer);
    if (!l) return -1;
    for (size_t i = 0; i < l->states.size(); ++i)
        if (l->states[i]->nameHash == hash || l->states[i]->fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
