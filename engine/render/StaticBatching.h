#pragma once

namespace engine {

class GameObject;

// Static batching: the mesh renderers below a root that share a material are drawn as one combined
// mesh. Headless there is nothing to draw; each renderer of a batch carries the batch's number.
class StaticBatching {
public:
    // Combines the active mesh renderers with a mesh below `root` (itself included), one batch per
    // shared material; renderers already in a batch stay in theirs. Returns the batches made.
    static int Combine(GameObject* root);
};

}  // namespace engine
